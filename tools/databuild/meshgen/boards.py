"""Game meshes: the grid-game boards with their tables, the marks, the pieces, the
backgammon table, chips and dice, and the tournament cup. Board coordinates: the
corner of cell (0, 0) at the origin, the board in the plane y = 0, the floor of the
raised podium 1350 below (1500 for the room floor minus the podium's 150)."""
import math

from shapes import box, cylinder, disc, lathe, quad_y, sphere
from xmesh import Mesh, Part

TABLE_FLOOR = -1350          # grid games: podium top in board coordinates
BGM_FLOOR = -940             # backgammon: the room stands 1090 below the board
LINE_V = (0.985, 0.995)      # texture rows of the dark band baked into board woods


def cells(colour, count=8, size=200):
    m = Mesh()
    k = 0
    for r in range(count):
        for c in range(count):
            if (c + r) % 2 != colour:
                continue
            ou, ov = (c * 0.37) % 0.5, (r * 0.61) % 0.5
            part = m.add(Part(k))
            x0, z0 = c * size, r * size
            part.quad((x0, 0, z0), (x0, 0, z0 + size), (x0 + size, 0, z0 + size), (x0 + size, 0, z0), (0, 1, 0),
                      ((ou, ov + 0.45), (ou, ov), (ou + 0.45, ov), (ou + 0.45, ov + 0.45)))
            k += 1
    return m


def grid_board(lines, step, margin, offset=0.0):
    """A board of one subset: the wood plate and, in the texture's dark band, the grid
    lines lifted a hair above it."""
    m = Mesh()
    lo, hi = offset - margin, offset + (lines - 1) * step + margin
    part = quad_y(m, 0, lo, lo, hi, hi, 0)
    part.uv = [(u * 0.98, v * 0.98) for (u, v) in part.uv]
    for i in range(lines):
        p = offset + i * step
        for quad in (((lo + margin, 1, p - 4), (lo + margin, 1, p + 4), (hi - margin, 1, p + 4), (hi - margin, 1, p - 4)),
                     ((p - 4, 1, lo + margin), (p - 4, 1, hi - margin), (p + 4, 1, hi - margin), (p + 4, 1, lo + margin))):
            part_uv = ((0.1, LINE_V[0]), (0.1, LINE_V[1]), (0.9, LINE_V[1]), (0.9, LINE_V[0]))
            i0 = len(part.pos)
            for corner, uv in zip(quad, part_uv):
                part.vertex(corner, (0, 1, 0), uv)
            part.tris += [(i0, i0 + 1, i0 + 2), (i0, i0 + 2, i0 + 3)]
    return m


def table(m, sub_top, sub_legs, lo, hi, floor=TABLE_FLOOR, thickness=140):
    box(m, sub_top, (lo, -thickness - 40, lo), (hi, -40, hi), tile=900)
    for x in (lo + 120, hi - 220):
        for z in (lo + 120, hi - 220):
            box(m, sub_legs, (x, floor, z), (x + 100, -thickness - 40, z + 100), tile=900)


def frame(m, sub, lo, hi, width, y0=-40, y1=30, tile=800):
    for (x0, z0, x1, z1) in [(lo - width, lo - width, hi + width, lo), (lo - width, hi, hi + width, hi + width),
                             (lo - width, lo, lo, hi), (hi, lo, hi + width, hi)]:
        box(m, sub, (x0, y0, z0), (x1, y1, z1), tile=tile)


def chess_frame(n):
    m = Mesh()
    frame(m, 0, 0, 1600, 40, -20, 6)            # light inlay around the cells
    frame(m, 1, -40, 1640, 180, -40, 30)        # dark frame
    for (x, z) in ((-220, -220), (1640, -220), (-220, 1640), (1640, 1640)):
        box(m, 3, (x + 20, 30, z + 20), (x + 160, 36, z + 160))     # corner inlays
    frame(m, 7, -220, 1820, 80, -60, 20)        # outer edge
    table(m, 10, 13, -500, 2100)
    return m


def reversi_frame(n):
    m = Mesh()
    frame(m, 0, 0, 1600, 150, -40, 30)
    table(m, 4, 4, -350, 1950)
    return m


def go_frame(n):
    m = Mesh()
    frame(m, 0, -170, 1370, 100, -60, 20)
    table(m, 2, 2, -400, 1600)
    return m


def gomoku_frame(n):
    m = Mesh()
    frame(m, 0, -175, 1575, 90, -60, 20)
    table(m, 1, 1, -400, 1800)
    return m


def halma_frame(n):
    m = Mesh()
    frame(m, 0, 0, 1000, 131, -40, 25)
    table(m, 0, 0, -350, 1350)
    return m


def halma_ornament(n):
    m = Mesh()
    for k, (c, r) in enumerate(((0, 0), (6, 0), (0, 6), (6, 6))):
        quad_y(m, k, c * 100, r * 100, c * 100 + 400, r * 100 + 400, 2)
    return m


def mark(size):
    def build(n):
        m = Mesh()
        quad_y(m, 0, -size / 2, -size / 2, size / 2, size / 2, 3)
        return m
    return build


def piece(profile, scale=1.0, segments=24):
    def build(n):
        m = Mesh()
        lathe(m, 0, [(r * scale, h * scale) for r, h in profile], (0, 0, 0), segments)
        return m
    return build


BASE = [(0, 0), (78, 0), (80, 14), (70, 24), (58, 30)]
CHESS = {
    "Pawn": BASE + [(36, 60), (26, 120), (34, 138), (24, 146), (40, 168), (44, 190), (36, 210), (18, 218), (0, 218)],
    "Rook": BASE + [(46, 70), (42, 200), (54, 210), (54, 270), (40, 270), (40, 250), (0, 250)],
    "Bishop": BASE + [(36, 70), (26, 180), (40, 196), (24, 206), (36, 250), (30, 290), (12, 318), (16, 330), (0, 334)],
    "Queen": BASE + [(40, 70), (28, 230), (46, 246), (30, 258), (44, 330), (52, 360), (30, 372), (14, 384), (0, 388)],
    "King": BASE + [(42, 70), (30, 250), (48, 266), (32, 278), (46, 350), (40, 370), (12, 376), (12, 420), (6, 430), (0, 432)],
    "Knight": BASE + [(40, 70), (34, 140), (50, 200), (56, 260), (40, 300), (20, 312), (0, 314)],
}


def chess_piece(name):
    return piece(CHESS[name])


def coin(n):
    m = Mesh()
    lathe(m, 0, [(0, 15), (80, 15), (85, 22), (80, 30), (0, 30)], (0, 0, 0), 28)   # top face
    lathe(m, 1, [(0, 0), (80, 0), (85, 8), (80, 15), (0, 15)], (0, 0, 0), 28)
    return m


def moku_cross(n):
    m = Mesh()
    for a in (math.pi / 4, -math.pi / 4):
        part = box(m, 0, (-60, 0, -14), (60, 24, 14))
        ca, sa = math.cos(a), math.sin(a)
        part.pos = [(x * ca - z * sa, y, x * sa + z * ca) for (x, y, z) in part.pos]
        part.nrm = [(x * ca - z * sa, y, x * sa + z * ca) for (x, y, z) in part.nrm]
    return m


def moku_nought(n):
    m = Mesh()
    lathe(m, 0, [(30, 0), (50, 0), (50, 24), (30, 24), (30, 0)], (0, 0, 0), 24)
    return m


# --- backgammon: 13 x 11 cells of 100, the bar in column 7 (x 600..700)
def flat(x0, z0, x1, z1, y=0, tile=None):
    def build(n):
        m = Mesh()
        quad_y(m, 0, x0, z0, x1, z1, y, tile=tile)
        return m
    return build


def bgm_frame(n):
    m = Mesh()
    frame(m, 0, 0, 1300, 60, -30, 40)
    box(m, 0, (600, -30, 0), (700, 40, 1100))
    return m


def bgm_border(n):
    m = Mesh()
    frame(m, 0, -160, 1460, 90, -60, 50, tile=600)
    return m


def bgm_border_corners(n):
    m = Mesh()
    for (x, z) in ((-250, -250), (1460, -250), (-250, 1260), (1460, 1260)):
        box(m, 0, (x, -60, z), (x + 90, 60, z + 90))
    return m


def bgm_plate(n):
    m = Mesh()
    box(m, 0, (-330, -200, -330), (1630, -60, 1430), tile=900)
    return m


def bgm_plate_corners(n):
    m = Mesh()
    for (x, z) in ((-360, -360), (1560, -360), (-360, 1360), (1560, 1360)):
        cylinder(m, 0, (x + 35, -210, z + 35), 70, 160, 16)
    return m


def bgm_legs(n):
    m = Mesh()
    for (x, z) in ((-250, -250), (1450, -250), (-250, 1350), (1450, 1350)):
        lathe(m, 0, [(60, 0), (45, 300), (70, 400), (50, 500), (60, -BGM_FLOOR - 200)], (x, BGM_FLOOR, z), 12)
    return m


def bgm_pillows(n):
    m = Mesh()
    box(m, 0, (-300, -60, -330), (1600, 20, -250), tile=500)
    box(m, 0, (-300, -60, 1350), (1600, 20, 1430), tile=500)
    return m


def chip(n):
    m = Mesh()
    lathe(m, 0, [(0, -8), (44, -8), (46, -4), (46, 4), (44, 8), (0, 8)], (0, 0, 0), 28)
    return m


def dice(n, red=False):
    m = Mesh()
    s = 25
    part = box(m, 0, (-s, -s, -s), (s, s, s))
    # one face per sixth of the texture, laid out in a row: +y 1, -y 6, -z 2, +z 5, -x 4, +x 3
    # (the view turns a die a quarter roll for 3, so +x comes up; minus a quarter for 4);
    # both dice share one texture, the white faces in its upper half and the red below
    face_of = [0, 5, 1, 4, 3, 2]
    for f in range(6):
        k = face_of[f]
        for v in range(4):
            u, w = part.uv[f * 4 + v]
            part.uv[f * 4 + v] = ((k + u) / 6.0, (w + (1 if red else 0)) / 2.0)
    return m


def diamond(n):
    m = Mesh()
    lathe(m, 0, [(0, 0), (35, 40), (0, 80)], (0, 20, 0), 4)
    return m


def cup(n):
    m = Mesh()
    profile = [(0, 0), (260, 0), (260, 60), (200, 90), (200, 180), (120, 220), (60, 300), (50, 520),
               (90, 560), (60, 600), (120, 640), (260, 760), (320, 980), (330, 1100), (310, 1100),
               (300, 990), (240, 780), (0, 760)]
    for k in range(len(profile) - 1):
        lathe(m, k, profile[k:k + 2], (0, 0, 0), 28)
    for side in (-1, 1):
        for k in range(5):
            a = math.pi * (0.15 + 0.7 * k / 4)
            sphere(m, 17 + k + (5 if side > 0 else 0), (side * (330 + 120 * math.sin(a)), 820 + 160 * math.cos(a), 0), 30, 8)
    box(m, 27, (-300, -60, -300), (300, 0, 300))
    return m
