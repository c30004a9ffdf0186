"""Simple solids added to a Mesh as parts: boxes, cylinders, cones, spheres, discs."""
import math

from xmesh import Part


def box(mesh, subset, lo, hi, tile=None, inward=False):
    """Axis-aligned box from corner lo to corner hi. tile: world units per texture
    repeat (None stretches the texture once over each face). inward: faces look in
    (a room seen from inside)."""
    part = mesh.add(Part(subset))
    x0, y0, z0 = lo
    x1, y1, z1 = hi
    faces = [  # normal, four corners clockwise seen from outside, (u extent, v extent)
        ((0, 1, 0), [(x0, y1, z0), (x0, y1, z1), (x1, y1, z1), (x1, y1, z0)], (x1 - x0, z1 - z0)),
        ((0, -1, 0), [(x0, y0, z1), (x0, y0, z0), (x1, y0, z0), (x1, y0, z1)], (x1 - x0, z1 - z0)),
        ((0, 0, -1), [(x0, y0, z0), (x0, y1, z0), (x1, y1, z0), (x1, y0, z0)], (x1 - x0, y1 - y0)),
        ((0, 0, 1), [(x1, y0, z1), (x1, y1, z1), (x0, y1, z1), (x0, y0, z1)], (x1 - x0, y1 - y0)),
        ((-1, 0, 0), [(x0, y0, z1), (x0, y1, z1), (x0, y1, z0), (x0, y0, z0)], (z1 - z0, y1 - y0)),
        ((1, 0, 0), [(x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)], (z1 - z0, y1 - y0)),
    ]
    for n, corners, (eu, ev) in faces:
        su, sv = (eu / tile, ev / tile) if tile else (1, 1)
        uvs = [(0, sv), (0, 0), (su, 0), (su, sv)]
        if inward:
            n = tuple(-c for c in n)
            corners = corners[::-1]
            uvs = uvs[::-1]
        part.quad(*corners, n=n, uvs=uvs)
    return part


def quad_y(mesh, subset, x0, z0, x1, z1, y, tile=None, down=False):
    """A horizontal rectangle at height y, facing up (or down)."""
    part = mesh.add(Part(subset))
    su, sv = ((x1 - x0) / tile, (z1 - z0) / tile) if tile else (1, 1)
    if down:
        part.quad((x0, y, z1), (x0, y, z0), (x1, y, z0), (x1, y, z1), (0, -1, 0),
                  ((0, 0), (0, sv), (su, sv), (su, 0)))
    else:
        part.quad((x0, y, z0), (x0, y, z1), (x1, y, z1), (x1, y, z0), (0, 1, 0),
                  ((0, sv), (0, 0), (su, 0), (su, sv)))
    return part


def quad_z(mesh, subset, x0, y0, x1, y1, z, facing=-1, tile=None, flip_u=False):
    """A vertical rectangle in the plane z, facing -z (toward a viewer at lower z)
    or +z."""
    part = mesh.add(Part(subset))
    su, sv = ((x1 - x0) / tile, (y1 - y0) / tile) if tile else (1, 1)
    u0, u1 = (su, 0) if flip_u else (0, su)
    if facing < 0:
        part.quad((x0, y0, z), (x0, y1, z), (x1, y1, z), (x1, y0, z), (0, 0, -1),
                  ((u0, sv), (u0, 0), (u1, 0), (u1, sv)))
    else:
        part.quad((x1, y0, z), (x1, y1, z), (x0, y1, z), (x0, y0, z), (0, 0, 1),
                  ((u0, sv), (u0, 0), (u1, 0), (u1, sv)))
    return part


def quad_x(mesh, subset, z0, y0, z1, y1, x, facing=1, tile=None):
    part = mesh.add(Part(subset))
    su, sv = ((z1 - z0) / tile, (y1 - y0) / tile) if tile else (1, 1)
    if facing > 0:
        part.quad((x, y0, z0), (x, y1, z0), (x, y1, z1), (x, y0, z1), (1, 0, 0),
                  ((0, sv), (0, 0), (su, 0), (su, sv)))
    else:
        part.quad((x, y0, z1), (x, y1, z1), (x, y1, z0), (x, y0, z0), (-1, 0, 0),
                  ((0, sv), (0, 0), (su, 0), (su, sv)))
    return part


def lathe(mesh, subset, profile, centre=(0, 0, 0), segments=24, axis="y", u_turns=1.0):
    """A surface of revolution: profile is a list of (radius, height) from bottom to top."""
    part = mesh.add(Part(subset))
    cx, cy, cz = centre
    rings = []
    for j, (r, h) in enumerate(profile):
        # profile normal from the neighbouring points
        r0, h0 = profile[max(j - 1, 0)]
        r1, h1 = profile[min(j + 1, len(profile) - 1)]
        dr, dh = r1 - r0, h1 - h0
        nr, nh = dh, -dr
        ln = math.hypot(nr, nh) or 1.0
        nr, nh = nr / ln, nh / ln
        ring = []
        for i in range(segments + 1):
            a = 2 * math.pi * i / segments
            ca, sa = math.cos(a), math.sin(a)
            if axis == "y":
                p = (cx + r * ca, cy + h, cz + r * sa)
                n = (nr * ca, nh, nr * sa)
            elif axis == "z":
                p = (cx + r * ca, cy + r * sa, cz + h)
                n = (nr * ca, nr * sa, nh)
            else:
                p = (cx + h, cy + r * ca, cz + r * sa)
                n = (nh, nr * ca, nr * sa)
            ring.append(part.vertex(p, n, (u_turns * i / segments, 1 - j / max(len(profile) - 1, 1))))
        rings.append(ring)
    for j in range(len(rings) - 1):
        for i in range(segments):
            a, b, c, d = rings[j][i], rings[j + 1][i], rings[j + 1][i + 1], rings[j][i + 1]
            part.tris += [(a, c, b), (a, d, c)] if axis == "y" else [(a, b, c), (a, c, d)]
    return part


def cylinder(mesh, subset, centre, radius, height, segments=20, caps=True, axis="y"):
    part = lathe(mesh, subset, [(radius, 0), (radius, height)], centre, segments, axis)
    if caps:
        disc(mesh, subset, centre, radius, 0, segments, axis, up=False)
        disc(mesh, subset, centre, radius, height, segments, axis, up=True)
    return part


def disc(mesh, subset, centre, radius, offset, segments=20, axis="y", up=True):
    part = mesh.add(Part(subset))
    cx, cy, cz = centre
    sign = 1 if up else -1
    if axis == "y":
        c = part.vertex((cx, cy + offset, cz), (0, sign, 0), (0.5, 0.5))
    elif axis == "z":
        c = part.vertex((cx, cy, cz + offset), (0, 0, sign), (0.5, 0.5))
    else:
        c = part.vertex((cx + offset, cy, cz), (sign, 0, 0), (0.5, 0.5))
    ring = []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        ca, sa = math.cos(a), math.sin(a)
        uv = (0.5 + 0.5 * ca, 0.5 - 0.5 * sa)
        if axis == "y":
            ring.append(part.vertex((cx + radius * ca, cy + offset, cz + radius * sa), (0, sign, 0), uv))
        elif axis == "z":
            ring.append(part.vertex((cx + radius * ca, cy + radius * sa, cz + offset), (0, 0, sign), uv))
        else:
            ring.append(part.vertex((cx + offset, cy + radius * ca, cz + radius * sa), (sign, 0, 0), uv))
    for i in range(segments):
        a, b = ring[i], ring[(i + 1) % segments]
        part.tris.append((c, b, a) if (up == (axis == "y")) else (c, a, b))
    return part


def sphere(mesh, subset, centre, radius, segments=16, squash=1.0):
    profile = []
    for j in range(segments // 2 + 1):
        t = math.pi * j / (segments // 2)
        profile.append((radius * math.sin(t), -radius * math.cos(t) * squash + radius * squash))
    cx, cy, cz = centre
    return lathe(mesh, subset, profile, (cx, cy - radius * squash, cz), segments)


def shadow(mesh, subset, x0, z0, x1, z1, y=3):
    """A flat shadow quad laid just above the floor."""
    return quad_y(mesh, subset, x0, z0, x1, z1, y)
