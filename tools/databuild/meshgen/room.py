"""The pub hall: walls, floor, bar, lamps, sofas, boards. Room coordinates: x across
the hall (0 under the board), y up from the floor, z from the back wall (bar side,
z = -7000) to the entrance (z = 13000); the board stands near z = 1800 and the
player's camera looks from high z toward the bar."""
import math

from shapes import box, cylinder, disc, lathe, quad_x, quad_y, quad_z, shadow, sphere
from xmesh import Mesh

X0, X1, Z0, Z1, H = -9000, 9000, -7000, 13000, 8000
WALLS = [  # (axis, fixed coordinate, from, to, facing)
    ("z", Z0, -9000, -3000, 1), ("z", Z0, -3000, 3000, 1), ("z", Z0, 3000, 9000, 1),
    ("x", X0, -7000, -333, 1), ("x", X0, -333, 6333, 1), ("x", X0, 6333, 13000, 1),
    ("x", X1, -7000, -333, -1), ("x", X1, -333, 6333, -1), ("x", X1, 6333, 13000, -1),
    ("z", Z1, -9000, 0, -1), ("z", Z1, 0, 9000, -1),
]
# Pillars stand between the things on the walls, never behind a board, a logo's handler
# or a lamp: the bar's back wall stays free from the buffet to the bar roof's end.
PILLARS = [(-9000, -7000), (-750, -7000), (4950, -7000), (7950, -7000), (9000, -1250), (9000, 6750),
           (9000, -7000), (9000, 3900), (9000, 13000), (6250, 13000), (2750, 13000), (-3000, 13000),
           (-9000, 9050), (-9000, 13000), (-9000, 3000), (-9000, -1500)]
# Where along its wall (Wall_Lamp_NN hangs on wall NN - 1) each lamp hangs: over a board or
# between a board and the logo above it, clear of the pillars and the far room's arch.
WALL_LAMP_ALONG = [0.5, 0.85, 0.633, 0.5, 0.3, 0.1, 0.5, 0.5, 0.5, 0.576, 0.5]


def wall_point(w, t, inset=0):
    """Point along wall w at fraction t, moved `inset` into the room."""
    axis, c, a, b, facing = w
    s = a + (b - a) * t
    return (s, c + facing * inset) if axis == "z" else (c + facing * inset, s)


def floor(n):
    m = Mesh()
    quad_y(m, 0, X0, Z0, X1, Z1, 0, tile=1600)
    return m


def ceil(n):
    m = Mesh()
    quad_y(m, 0, X0, Z0, X1, Z1, H, tile=2000, down=True)
    return m


FAR_OPENING = (9500, 12000, 5000)  # z from, z to, height: the arch into the far room


def wall(n):
    axis, c, a, b, facing = WALLS[n - 1]
    m = Mesh()
    if n == 6:  # the left wall's last segment leaves the opening to the far room
        za, zb, top = FAR_OPENING
        quad_x(m, 0, a, 0, za, H, c, facing=facing, tile=2400)
        quad_x(m, 0, zb, 0, b, H, c, facing=facing, tile=2400)
        quad_x(m, 0, za, top, zb, H, c, facing=facing, tile=2400)
        return m
    if axis == "z":
        quad_z(m, 0, a, 0, b, H, c, facing=facing, tile=2400)
    else:
        quad_x(m, 0, a, 0, b, H, c, facing=facing, tile=2400)
    return m


def wall_lamp(n):
    w = WALLS[n - 1]
    x, z = wall_point(w, WALL_LAMP_ALONG[n - 1], 0)
    m = Mesh()
    dx, dz = (0, w[4]) if w[0] == "z" else (w[4], 0)
    box(m, 0, (x - 220 - abs(dz) * 0 + (-80 if dx else 0), 4500, z - (80 if dz else 220)),
        (x + (80 if dx else 220), 5300, z + (80 if dz else 220)))
    sphere(m, 0, (x + dx * 260, 5050, z + dz * 260), 230, 12)
    return m


def pillar(n):
    x, z = PILLARS[n - 1]
    m = Mesh()
    box(m, 0, (x - 420, 0, z - 420), (x + 420, 600, z + 420), tile=800)
    box(m, 1, (x - 330, 600, z - 330), (x + 330, H - 700, z + 330), tile=1200)
    box(m, 2, (x - 450, H - 700, z - 450), (x + 450, H, z + 450), tile=900)
    return m


def arc(n):
    axis, c, a, b, facing = WALLS[n - 1]
    m = Mesh()
    for sub, (y0, y1, depth) in enumerate([(H - 900, H - 700, 350), (H - 700, H - 150, 250), (H - 150, H, 450)]):
        if axis == "z":
            box(m, sub, (a, y0, min(c, c + facing * depth)), (b, y1, max(c, c + facing * depth)), tile=1500)
        else:
            box(m, sub, (min(c, c + facing * depth), y0, a), (max(c, c + facing * depth), y1, b), tile=1500)
    return m


def door(n):
    m = Mesh()
    box(m, 0, (-2300, 0, Z1 - 250), (-1900, 5200, Z1), tile=1500)
    box(m, 0, (1900, 0, Z1 - 250), (2300, 5200, Z1), tile=1500)
    box(m, 0, (-2300, 5200, Z1 - 250), (2300, 5700, Z1), tile=1500)
    box(m, 1, (-1900, 0, Z1 - 80), (-30, 5200, Z1 - 20))
    box(m, 1, (30, 0, Z1 - 80), (1900, 5200, Z1 - 20))
    return m


def podium_side(n):
    m = Mesh()
    r, h = 3000, 150
    for (x0, z0, x1, z1) in [(-r, -r, r, -r + 40), (-r, r - 40, r, r), (-r, -r, -r + 40, r), (r - 40, -r, r, r)]:
        box(m, 0, (x0, 0, z0), (x1, h - 30, z1), tile=600)
    rim = 80
    for k, (x0, z0, x1, z1) in enumerate([(-r - rim, -r - rim, r + rim, -r + rim), (-r - rim, r - rim, r + rim, r + rim),
                                         (-r - rim, -r, -r + rim, r), (r - rim, -r, r + rim, r)]):
        box(m, 1, (x0, h - 30, z0), (x1, h + 10, z1), tile=1200)
    for k in range(31):  # brass studs along the skirt, one subset each
        a = 2 * math.pi * k / 31
        x, z = (r + 15) * math.cos(a), (r + 15) * math.sin(a)
        s = max(abs(x), abs(z)) / (r + 15)
        box(m, 2 + k, (x / s - 25, 40, z / s - 25), (x / s + 25, 90, z / s + 25))
    return m


def podium_top(n, half=2960):
    m = Mesh()
    quad_y(m, 0, -half, -half, half, half, 150, tile=1600)
    return m


def podium_shadow(n):
    m = Mesh()
    shadow(m, 0, -3600, -3600, 3600, 3600, 2)
    return m


# --- the bar along the back wall
BAR_X0, BAR_X1, BAR_Z0, BAR_Z1 = -7600, -1400, -5600, -4800


def bar(n):
    m = Mesh()
    box(m, 0, (BAR_X0, 250, BAR_Z1 - 60), (BAR_X1, 1900, BAR_Z1), tile=1000)        # padded front
    box(m, 1, (BAR_X0 - 100, 1900, BAR_Z0 - 100), (BAR_X1 + 100, 2050, BAR_Z1 + 120), tile=1500)  # counter
    box(m, 2, (BAR_X0, 0, BAR_Z0), (BAR_X1, 250, BAR_Z1 - 60), tile=1000)          # kick board
    cylinder(m, 3, (BAR_X0, 350, BAR_Z1 + 220), 45, BAR_X1 - BAR_X0, 12, axis="x")  # foot rail
    for k in range(12):
        x = BAR_X0 + 250 + k * (BAR_X1 - BAR_X0 - 500) / 11
        box(m, 4, (x - 30, 1700, BAR_Z1), (x + 30, 1760, BAR_Z1 + 20))              # studs
        box(m, 5, (x - 20, 300, BAR_Z1), (x + 20, 400, BAR_Z1 + 220))               # rail brackets
    return m


def bar_shadow(n):
    m = Mesh()
    shadow(m, 0, BAR_X0 - 300, BAR_Z1, BAR_X1 + 300, BAR_Z1 + 900)
    return m


def bar_roof(n):
    m = Mesh()
    y = 5600
    box(m, 0, (BAR_X0 - 300, y, BAR_Z1 - 200), (BAR_X1 + 300, y + 500, BAR_Z1 + 100), tile=1000)  # fascia
    for k in range(6):
        x = BAR_X0 + 400 + k * (BAR_X1 - BAR_X0 - 800) / 5
        disc(m, 1, (x, y - 2, BAR_Z1 - 700), 160, 0, 16, up=False)                 # spots
        cylinder(m, 7, (x, y + 500, BAR_Z1 - 700), 25, H - y - 500, 8)              # hanging rods
    box(m, 2, (BAR_X0 - 300, y, Z0), (BAR_X1 + 300, y + 40, BAR_Z1 - 200), tile=800)  # grille
    box(m, 8, (BAR_X0 - 300, y + 40, Z0), (BAR_X1 + 300, y + 120, BAR_Z1 - 200), tile=1200)
    return m


def buffet(n):
    m = Mesh()
    z = Z0 + 500
    box(m, 0, (BAR_X0 - 200, 0, Z0), (BAR_X1 + 200, 1600, z), tile=1000)             # cabinet
    for k, y in enumerate((2300, 3100, 3900)):
        box(m, 2, (BAR_X0 - 200, y, Z0), (BAR_X1 + 200, y + 60, Z0 + 420))           # glass shelves
    for k in range(4):
        x = BAR_X0 + k * (BAR_X1 - BAR_X0) / 3
        sphere(m, 3, (x, 4500, Z0 + 300), 160, 12)                                   # shelf lamps
        cylinder(m, 7 + k, (x, 1600, Z0 + 300), 40, 2900, 8)                          # uprights
    return m


def bottle(m, sub, x, y, z, k):
    h = 380 + (k % 4) * 40
    r = 60 + (k % 3) * 10
    lathe(m, sub, [(0, 0), (r, 0), (r, h * 0.62), (r * 0.45, h * 0.8), (r * 0.3, h * 0.85), (r * 0.3, h), (0, h)],
          (x, y, z), 12)


def bottles(n):
    m = Mesh()
    for k in range(31):
        shelf, slot = divmod(k, 11)
        bottle(m, k, BAR_X0 + 200 + slot * 540, 2360 + shelf * 800, Z0 + 250, k)
    return m


def bottles_mirror(n):
    # Drawn through the shelf placement (scaled 0.95, 0.9, 1; raised 140, moved 80
    # back): a faded second row of bottles, as the mirror behind the shelves shows it.
    m = Mesh()
    for k in range(29):
        shelf, slot = divmod(k, 10)
        bottle(m, k, BAR_X0 + 450 + slot * 560, 2360 / 0.9 - 140 + shelf * 890, Z0 + 180, k + 3)
    return m


def beer_tap(n):
    m = Mesh()
    x0, y0, z = -4500, 2050, BAR_Z0 + 300
    box(m, 0, (x0 - 500, y0, z - 120), (x0 + 500, y0 + 40, z + 120))                 # drip tray
    cylinder(m, 1, (x0 - 400, y0 + 40, z), 50, 650, 12)                             # column
    cylinder(m, 2, (x0 - 400, y0 + 690, z), 140, 60, 16)
    for k in range(4):
        x = x0 - 300 + k * 220
        cylinder(m, 3 + k * 3, (x, y0 + 500, z), 30, 180, 8)
        box(m, 4 + k * 3, (x - 20, y0 + 680, z - 20), (x + 20, y0 + 900, z + 20))
        cylinder(m, 5 + k * 3, (x, y0 + 900, z), 35, 60, 8)
    box(m, 18, (x0 - 420, y0 + 760, z - 130), (x0 + 420, y0 + 1000, z - 110))          # emblem
    cylinder(m, 19, (x0 - 420, y0 + 440, z - 60), 20, 840, 8, axis="x")
    for k in range(11):
        sphere(m, 20 + k, (x0 - 400 + k * 80, y0 + 60, z + 60), 25, 6)
    return m


def beer_tap_shadow(n):
    m = Mesh()
    shadow(m, 0, -5100, BAR_Z0 + 50, -3900, BAR_Z0 + 550, 2052)
    return m


def bar_chair(n):
    x, z = BAR_X0 + 600 + (n - 1) * 1000, BAR_Z1 + 700
    m = Mesh()
    disc(m, 0, (x, 8, z), 260, 0, 20)
    cylinder(m, 0, (x, 0, z), 260, 8, 20, caps=False)
    cylinder(m, 1, (x, 8, z), 45, 1250, 12)
    lathe(m, 2, [(200, 0), (230, 60)], (x, 1260, z), 20)
    lathe(m, 3, [(0, 0), (230, 0), (240, 80), (200, 140), (0, 150)], (x, 1320, z), 20)
    lathe(m, 4, [(170, 0), (170, 30), (190, 30), (190, 0)], (x, 600, z), 20)
    disc(m, 7, (x, 1258, z), 230, 0, 20, up=False)
    return m


def bar_chair_shadow(n):
    x, z = BAR_X0 + 600 + (n - 1) * 1000, BAR_Z1 + 700
    m = Mesh()
    shadow(m, 0, x - 420, z - 420, x + 420, z + 420)
    shadow(m, 1, x - 300, z - 300, x + 300, z + 300, 4)
    return m


# --- the jukebox in the back right corner
JX, JZ = 6800, Z0 + 450


def jukebox(n):
    m = Mesh()
    box(m, 0, (JX - 700, 2900, JZ - 300), (JX + 700, 3300, JZ + 250))                # top logo
    box(m, 1, (JX - 700, 0, JZ - 350), (JX + 700, 1400, JZ + 350), tile=900)          # cabinet
    quad_z(m, 2, JX - 550, 1500, JX + 550, 2300, JZ - 351, facing=1)                  # record window
    quad_z(m, 3, JX - 550, 300, JX + 550, 1200, JZ + 351, facing=1)                   # speaker grille
    cylinder(m, 4, (JX - 700, 1400, JZ + 300), 35, 1500, 8)
    quad_z(m, 5, JX - 550, 2350, JX + 550, 2850, JZ + 301, facing=1)                  # title strip
    box(m, 6, (JX - 650, 1400, JZ - 300), (JX + 650, 2900, JZ + 300))                 # lit body
    cylinder(m, 7, (JX + 700, 1400, JZ + 300), 35, 1500, 8)
    quad_z(m, 8, JX - 300, 1250, JX + 300, 1380, JZ + 352, facing=1)                  # buttons
    box(m, 10, (JX - 720, 0, JZ + 340), (JX + 720, 120, JZ + 380), tile=900)          # plinth
    return m


def jukebox_shadow(n):
    m = Mesh()
    shadow(m, 0, JX - 1000, JZ - 300, JX + 1000, JZ + 900)
    return m


# --- lounge on the left: two sofas, tables with lamps and ash trays
def sofa_at(n):
    return -8300, (1000 if n == 1 else 7100)


def sofa(n):
    x, z = sofa_at(n)
    m = Mesh()
    w = 1300  # half length along z
    box(m, 0, (x - 350, 380, z - w), (x + 450, 620, z + w), tile=700)                 # seat cushion
    box(m, 1, (x - 500, 0, z - w - 150), (x + 500, 380, z + w + 150), tile=700)       # base
    box(m, 3, (x - 550, 380, z - w), (x - 300, 1400, z + w), tile=700)                # back
    box(m, 5, (x - 550, 380, z - w - 150), (x + 500, 900, z - w), tile=700)           # arms
    box(m, 7, (x - 550, 380, z + w), (x + 500, 900, z + w + 150), tile=700)
    for k in range(9):  # buttoned back, one subset per button row piece
        zz = z - w + 150 + k * (2 * w - 300) / 8
        box(m, 9 + 2 * k, (x - 310, 1000, zz - 40), (x - 280, 1080, zz + 40))
    return m


def sofa_shadow(n):
    x, z = sofa_at(n)
    m = Mesh()
    shadow(m, 0, x - 800, z - 1700, x + 900, z + 1700)
    return m


TABLES = {1: (-6300, 1000), 2: (-6300, 7100)}
SMALL_TABLE = (7300, 5600)


def round_table(m, x, z, top=1150, radius=550, subsets=(0, 1, 4, 6)):
    s_top, s_foot, s_rim, s_pipe = subsets
    lathe(m, s_top, [(0, 0), (radius, 0), (radius, 60), (0, 60)], (x, top, z), 28)
    lathe(m, s_foot, [(0, 0), (300, 0), (300, 30), (0, 30)], (x, 0, z), 24)
    lathe(m, s_rim, [(radius + 5, -20), (radius + 5, 70)], (x, top, z), 28)
    cylinder(m, s_pipe, (x, 30, z), 50, top - 30, 12)


def hall_table(n):
    m = Mesh()
    round_table(m, *TABLES[n])
    return m


def hall_table_shadow(n):
    x, z = TABLES[n]
    m = Mesh()
    shadow(m, 0, x - 800, z - 800, x + 800, z + 800)
    return m


def hall_small_table(n):
    m = Mesh()
    round_table(m, *SMALL_TABLE, top=900, radius=400, subsets=(0, 1, 2, 3))
    return m


def hall_small_table_shadow(n):
    x, z = SMALL_TABLE
    m = Mesh()
    shadow(m, 0, x - 600, z - 600, x + 600, z + 600)
    shadow(m, 1, x - 350, z - 350, x + 350, z + 350, 4)
    return m


def table_lamp(n):
    x, z = TABLES[n]
    x, z = x + 200, z - 250
    m = Mesh()
    y = 1210
    lathe(m, 0, [(0, 0), (130, 0), (130, 25), (0, 25)], (x, y, z), 16)
    cylinder(m, 1, (x, y + 25, z), 18, 420, 8)
    glass = (3, 4, 5, 6, 7) if n == 1 else (2, 3, 4, 5, 9)
    for k, sub in enumerate(glass):
        r = 200 - k * 25
        sphere(m, sub, (x, y + 640 + k * 4, z), r, 14, squash=0.9 if k < 4 else 0.3)
    cylinder(m, 8 if n == 1 else 6, (x, y + 850, z), 12, 60, 6)
    return m


def ash_tray(n):
    x, z = [(TABLES[1][0] - 200, TABLES[1][1] + 200), (TABLES[2][0] - 150, TABLES[2][1] + 150),
            (SMALL_TABLE[0], SMALL_TABLE[1]), (BAR_X0 + 1400, BAR_Z0 + 400)][n - 1]
    y = [1210, 1210, 960, 2050][n - 1]
    m = Mesh()
    lathe(m, 0, [(0, 0), (110, 0), (120, 40), (80, 40), (80, 15), (0, 15)], (x, y, z), 20)
    cig = {1: (1,), 2: (1,), 3: (1, 5), 4: (3,)}[n]
    for k, sub in enumerate(cig):
        box(m, sub, (x - 10 + k * 30, y + 40, z - 140), (x + 10 + k * 30, y + 60, z + 20))
    if n != 4:
        disc(m, 3, (x, y + 16, z), 80, 0, 16)
    return m


def ash_tray_shadow(n):
    m = Mesh()
    tray = ash_tray(n).parts[0]
    x, y, z = tray.pos[0]
    shadow(m, 0, x - 180, z - 180, x + 180, z + 180, y + 2)
    return m


# --- right side: spectator chairs, cue stand, darts
def chair_at(n):
    return 7900, (1200 if n == 1 else 3000)


def billiard_chair(n):
    x, z = chair_at(n)
    m = Mesh()
    box(m, 0, (x - 380, 1100, z - 380), (x + 300, 1250, z + 380))                    # seat (logo)
    box(m, 1, (x - 380, 0, z - 380), (x - 300, 1100, z - 300))                       # legs
    box(m, 2, (x + 300, 1250, z - 380), (x + 380, 2300, z + 380))                    # back (logo)
    box(m, 3, (x + 220, 0, z + 300), (x + 300, 1100, z + 380))
    box(m, 4, (x - 380, 0, z + 300), (x - 300, 1100, z + 380))
    box(m, 5, (x + 220, 0, z - 380), (x + 300, 1100, z - 300))
    cylinder(m, 6, (x - 380, 500, z - 340), 25, 720, 8, axis="z")                    # foot bar
    box(m, 16, (x - 400, 1250, z - 420), (x + 380, 1600, z - 380))                   # arm rests
    box(m, 17, (x - 400, 1250, z + 380), (x + 380, 1600, z + 420))
    return m


def billiard_chair_shadow(n):
    x, z = chair_at(n)
    m = Mesh()
    shadow(m, 0, x - 600, z - 600, x + 600, z + 600)
    shadow(m, 1, x - 450, z - 450, x + 450, z + 450, 4)
    return m


CUE_Z = 8200


def cue_poster_face():
    return ("x", X1 - 125, CUE_Z - 900, CUE_Z + 900, 1200, 4200, -1)


def cue_stand(n):
    m = Mesh()
    x = X1 - 120
    picture(m, 0, cue_poster_face())                                                   # poster behind cues
    for k in range(9):
        sub = (1, 2, 4, 1, 2, 4, 1, 2, 4)[k]
        zz = CUE_Z - 700 + k * 175
        lathe(m, sub, [(18, 0), (14, 1400), (8, 2900)], (x - 100, 300, zz), 8)
    box(m, 6, (x - 250, 1250, CUE_Z - 1000), (x, 1450, CUE_Z + 1000))                  # felt rack
    box(m, 7, (x - 260, 0, CUE_Z - 1000), (x, 300, CUE_Z + 1000), tile=900)            # base
    box(m, 16, (x - 60, 4300, CUE_Z - 900), (x, 4800, CUE_Z + 900))                    # logo header
    box(m, 17, (x - 120, 300, CUE_Z - 1000), (x, 4300, CUE_Z - 900), tile=900)         # side posts
    box(m, 17, (x - 120, 300, CUE_Z + 900), (x, 4300, CUE_Z + 1000), tile=900)
    return m


def cue_stand_shadow(n):
    m = Mesh()
    shadow(m, 0, X1 - 700, CUE_Z - 1200, X1, CUE_Z + 1200)
    return m


def cue_along(n):
    m = Mesh()
    lathe(m, 0, [(18, 0), (14, 1400), (8, 2900)], (BAR_X1 - 300, 2062, BAR_Z0 + 150), 8, axis="x")
    m.parts[0].pos = [(x - 2900, y, z) for (x, y, z) in m.parts[0].pos]
    return m


DARTS = (X1 - 30, 3300, 5600)


def darts_face():
    x, y, z = DARTS
    return ("x", x - 20, z - 650, z + 650, y - 650, y + 650, -1)


def darts_board(n):
    x, y, z = DARTS
    m = Mesh()
    cylinder(m, 0, (x - 60, y, z), 450, 60, 32, axis="x")
    box(m, 1, (x - 20, y - 650, z - 650), (x, y + 650, z + 650), tile=1300)            # backboard
    return m


def darts_board_shadow(n):
    x, y, z = DARTS
    m = Mesh()
    quad_x(m, 0, z - 800, y - 800, z + 800, y + 800, x - 2, facing=-1)
    return m


def dart(n):
    x, y, z = DARTS
    m = Mesh()
    cylinder(m, 0, (x - 260, y + 120, z - 80), 6, 100, 6, axis="x")                    # tip
    cylinder(m, 1, (x - 380, y + 120, z - 80), 14, 120, 8, axis="x")                   # barrel
    cylinder(m, 2, (x - 450, y + 120, z - 80), 5, 70, 6, axis="x")                     # shaft
    box(m, 3, (x - 520, y + 80, z - 82), (x - 450, y + 160, z - 78))                   # flights
    box(m, 4, (x - 520, y + 118, z - 120), (x - 450, y + 122, z - 40))
    box(m, 5, (x - 250, y + 119, z - 81), (x - 160, y + 121, z - 79))
    return m


# --- advertising boards: (wall, fraction along it, centre height, width, height)
BOARDS_1X1 = [(4, 0.3, 3300, 1400, 1400), (4, 0.7, 3300, 1400, 1400), (7, 0.3, 3300, 1400, 1400), (6, 0.6, 3300, 1400, 1400)]
# The 4x1 boards hang high, clear of the bar roof and under the ceiling trims; the 2x1
# boards at eye height, the first under the first 4x1 board, the third beside the far
# room's arch (not across it), the big one free-standing by the entrance.
BOARDS_4X1 = [(1, 0.85, 6400, 4800, 1200), (8, 0.52, 6400, 4800, 1200)]
BOARDS_2X1 = [(1, 0.85, 3500, 2800, 1400), (3, 0.384, 3500, 2800, 1400), (5, 0.1, 3500, 2800, 1400),
              (9, 1 / 3, 4200, 3000, 1500)]
# A logo's handler and wall shadow reach 200 past its ends: they keep clear of the pillars.
LOGOS_4X1 = [(3, 0.55), (4, 0.77), (5, 0.685), (6, 0.5), (7, 0.245), (10, 0.5)]


def board_face(spec, inset=60):
    """Corners of a board's picture on its wall, facing into the room."""
    wall_index, t, cy, w, h = spec
    axis, c, a, b, facing = WALLS[wall_index]
    s = a + (b - a) * t
    if axis == "z":
        return ("z", c + facing * inset, s - w / 2, s + w / 2, cy - h / 2, cy + h / 2, facing)
    return ("x", c + facing * inset, s - w / 2, s + w / 2, cy - h / 2, cy + h / 2, facing)


def picture(m, sub, face, grow=0, push=0):
    axis, c, s0, s1, y0, y1, facing = face
    c = c + facing * push
    if axis == "z":
        return quad_z(m, sub, s0 - grow, y0 - grow, s1 + grow, y1 + grow, c, facing=facing)
    return quad_x(m, sub, s0 - grow, y0 - grow, s1 + grow, y1 + grow, c, facing=facing)


def frame_box(m, sub, face, border=90, depth=60):
    axis, c, s0, s1, y0, y1, facing = face
    c0, c1 = sorted((c - facing * 60, c + facing * depth * 0.2))
    for (a0, b0, a1, b1) in [(s0 - border, y0 - border, s1 + border, y0), (s0 - border, y1, s1 + border, y1 + border),
                             (s0 - border, y0, s0, y1), (s1, y0, s1 + border, y1)]:
        if axis == "z":
            box(m, sub, (a0, b0, c0), (a1, b1, c1 + 10))
        else:
            box(m, sub, (c0, b0, a0), (c1 + 10, b1, a1))


def adv_board(specs, subsets_extra):
    def build(n):
        m = Mesh()
        face = board_face(specs[n - 1])
        picture(m, 0, face)
        frame_box(m, 1, face)
        for sub in subsets_extra:
            frame_box(m, sub, face, border=30, depth=120)
        return m
    return build


def adv_board_1x1(n):
    m = adv_board(BOARDS_1X1, ())(n)
    face = board_face(BOARDS_1X1[n - 1])
    axis, c, s0, s1, y0, y1, facing = face
    logo = (axis, c, (s0 + s1) / 2 - 250, (s0 + s1) / 2 + 250, y0 - 330, y0 - 80, facing)
    picture(m, 12, logo, push=20)
    return m


def dummy(specs, inset=60):
    def build(n):
        m = Mesh()
        picture(m, 0, board_face(specs[n - 1], inset))
        return m
    return build


def logo_face(n):
    wall_index, t = LOGOS_4X1[n - 1]
    return board_face((wall_index, t, 6300, 2400, 600), inset=420)


def adv_logo_handler(n):
    m = Mesh()
    axis, c, s0, s1, y0, y1, facing = logo_face(n)
    s = (s0 + s1) / 2
    wall_c = c - facing * 360
    if axis == "z":
        disc(m, 0, (s, y1 + 200, wall_c), 120, 0, 16, axis="z", up=facing > 0)
        cylinder(m, 1, (s, y1 + 200, min(wall_c, c)), 25, abs(c - wall_c), 8, axis="z")
    else:
        disc(m, 0, (wall_c, y1 + 200, s), 120, 0, 16, axis="x", up=facing > 0)
        cylinder(m, 1, (min(wall_c, c), y1 + 200, s), 25, abs(c - wall_c), 8, axis="x")
    return m


def adv_logo_4x1(n):
    m = Mesh()
    face = logo_face(n)
    picture(m, 0, face)
    frame_box(m, 1, face, border=40, depth=40)
    return m


def adv_logo_shadow(n):
    m = Mesh()
    axis, c, s0, s1, y0, y1, facing = logo_face(n)
    picture(m, 0, (axis, c - facing * 355, s0 - 200, s1 + 200, y0 - 300, y1 + 100, facing))
    return m


def adv_board_2x1_04(n):
    # The big free-standing board near the entrance: poster, score board and slider.
    m = Mesh()
    face = board_face(BOARDS_2X1[3])
    axis, c, s0, s1, y0, y1, facing = face
    picture(m, 0, face)
    frame_box(m, 1, face, border=60)
    frame_box(m, 2, face, border=120, depth=120)
    sc = (axis, c, s0 + 300, s1 - 300, y0 - 900, y0 - 250, facing)
    picture(m, 12, (axis, c, s0 + 900, s1 - 900, y1 + 150, y1 + 450, facing), push=20)
    cylinder(m, 13, (s0, 0, c - facing * 40) if axis == "z" else (c, 0, s0), 30, y1, 8)
    frame_box(m, 15, sc, border=60)
    picture(m, 20, sc, push=15)
    frame_box(m, 21, sc, border=20, depth=100)
    picture(m, 29, (axis, c, s0 + 500, s0 + 700, y0 - 850, y0 - 300, facing), push=30)
    box(m, 33, (s0 - 200, 0, c - 300), (s1 + 200, 150, c + 300)) if axis == "z" else \
        box(m, 33, (c - 300, 0, s0 - 200), (c + 300, 150, s1 + 200))
    return m


def adv_board_2x1_04_shadow(n):
    m = Mesh()
    axis, c, s0, s1, y0, y1, facing = board_face(BOARDS_2X1[3])
    picture(m, 0, (axis, c - facing * 55, s0 - 250, s1 + 250, y0 - 1100, y1 + 200, facing))
    picture(m, 1, (axis, c - facing * 54, s0 - 100, s1 + 100, y0 - 950, y1 + 100, facing))
    return m


# --- the far room seen through the left entrance arch
def far_room(n):
    m = Mesh()
    z0, z1, x0, x1 = 9500, 12000, X0 - 3000, X0
    quad_y(m, 0, x0, z0, x1, z1, 0, tile=1600)
    quad_x(m, 1, z0, 0, z1, 5000, x0, facing=1)
    quad_z(m, 2, x0, 0, x1, 5000, z0, facing=1, tile=2400)
    quad_z(m, 3, x0, 0, x1, 5000, z1, facing=-1, tile=2400)
    quad_y(m, 4, x0, z0, x1, z1, 5000, tile=2000, down=True)
    return m
