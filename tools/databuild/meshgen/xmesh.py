"""Triangle meshes with subsets, built from simple solids, written as binary DirectX .x files.

A Mesh is a list of parts; each part has vertices (position, normal, uv) and triangles
and belongs to one subset (material id). Units are the client's world units (a chess
cell is 200); y is up. Front faces wind clockwise, as Direct3D expects.
"""
import math
import struct


class Part:
    def __init__(self, subset):
        self.subset = subset
        self.pos, self.nrm, self.uv, self.tris = [], [], [], []

    def vertex(self, p, n, uv):
        self.pos.append(tuple(p))
        self.nrm.append(tuple(n))
        self.uv.append(tuple(uv))
        return len(self.pos) - 1

    def quad(self, a, b, c, d, n, uvs=((0, 0), (1, 0), (1, 1), (0, 1))):
        """Corners a, b, c, d clockwise as seen from the side n points to."""
        i = [self.vertex(p, n, t) for p, t in zip((a, b, c, d), uvs)]
        self.tris += [(i[0], i[1], i[2]), (i[0], i[2], i[3])]

    def subdivided(self):
        """The same surface with every triangle split in four (for subsets that need
        their own faces)."""
        out = Part(self.subset)
        for t in self.tris:
            mids = {}
            idx = [out.vertex(self.pos[k], self.nrm[k], self.uv[k]) for k in t]
            for a, b in ((0, 1), (1, 2), (2, 0)):
                pa, pb = self.pos[t[a]], self.pos[t[b]]
                mids[(a, b)] = out.vertex([(x + y) / 2 for x, y in zip(pa, pb)],
                                          norm([(x + y) / 2 for x, y in zip(self.nrm[t[a]], self.nrm[t[b]])]),
                                          [(x + y) / 2 for x, y in zip(self.uv[t[a]], self.uv[t[b]])])
            m01, m12, m20 = mids[(0, 1)], mids[(1, 2)], mids[(2, 0)]
            out.tris += [(idx[0], m01, m20), (m01, idx[1], m12), (m20, m12, idx[2]), (m01, m12, m20)]
        return out

    def split(self, count):
        """Splits the triangles into count parts (same look, consecutive subsets)."""
        part = self
        while len(part.tris) < count:
            part = part.subdivided()
        chunks = []
        per = len(part.tris) / count
        for k in range(count):
            piece = Part(part.subset + k)
            lo, hi = int(round(k * per)), int(round((k + 1) * per))
            remap = {}
            for t in part.tris[lo:hi]:
                nt = []
                for v in t:
                    if v not in remap:
                        remap[v] = piece.vertex(part.pos[v], part.nrm[v], part.uv[v])
                    nt.append(remap[v])
                piece.tris.append(tuple(nt))
            chunks.append(piece)
        return chunks


def norm(v):
    length = math.sqrt(sum(x * x for x in v)) or 1.0
    return [x / length for x in v]


class Mesh:
    def __init__(self):
        self.parts = []

    def add(self, part):
        self.parts.append(part)
        return part

    def finish(self, subsets):
        """Gives exactly `subsets` subsets, each with faces: a subset with no part of its
        own takes a share of the nearest lower subset's faces. A subset without its own
        texture is drawn with the texture bound before it, so the look stays the same."""
        by_subset = {}
        for p in self.parts:
            if p.subset >= subsets:
                p.subset = subsets - 1
            by_subset.setdefault(p.subset, []).append(p)
        if 0 not in by_subset:
            raise ValueError("subset 0 has no faces")
        parts = []
        s = 0
        while s < subsets:
            gap = 1
            while s + gap < subsets and (s + gap) not in by_subset:
                gap += 1
            group = by_subset[s]
            if gap == 1:
                parts += group
            else:
                biggest = max(group, key=lambda p: len(p.tris))
                group.remove(biggest)
                parts += group + biggest.split(gap)
            s += gap
        self.parts = parts
        self.subsets = subsets
        return self

    def write(self, path, name):
        """Writes the mesh as a binary .x file (32-bit floats). Every number is rounded
        as the text form of earlier builds wrote it (positions to 0.1, normals to 0.001,
        texture coordinates to 0.0001), so the geometry stays the same to the bit."""
        pos, nrm, uv, tris, ids = [], [], [], [], []
        for p in self.parts:
            base = len(pos)
            pos += p.pos
            nrm += p.nrm
            uv += p.uv
            tris += [tuple(base + k for k in t) for t in p.tris]
            ids += [p.subset] * len(p.tris)
        faces = [len(tris)] + [k for t in tris for k in (3,) + tuple(t)]
        rounded = lambda values, fmt: [float(fmt % x) for v in values for x in v]
        x = XBinary()
        x.open("Mesh", name)
        x.ints([len(pos)])
        x.floats(rounded(pos, "%.1f"))
        x.ints(faces)
        x.open("MeshNormals")
        x.ints([len(nrm)])
        x.floats(rounded(nrm, "%.3f"))
        x.ints(faces)
        x.close()
        x.open("MeshTextureCoords")
        x.ints([len(uv)])
        x.floats(rounded(uv, "%.4f"))
        x.close()
        x.open("MeshMaterialList")
        x.ints([self.subsets, len(ids)] + ids)
        for _ in range(self.subsets):
            x.open("Material")  # white face colour, power 0, black specular and emissive
            x.floats([1.0, 1.0, 1.0, 1.0, 0.0] + [0.0] * 6)
            x.close()
        x.close()
        x.close()
        with open(path, "wb") as fh:
            fh.write(x.data())


class XBinary:
    """The token stream of a binary .x file: little-endian 16-bit tokens, names and
    lists carrying a 32-bit count before their data."""
    NAME, INTEGER_LIST, FLOAT_LIST, OBRACE, CBRACE = 1, 6, 7, 10, 11

    def __init__(self):
        self.out = [b"xof 0303bin 0032"]

    def token(self, token, *records):
        self.out.append(struct.pack("<H", token))
        self.out += records

    def name(self, text):
        raw = text.encode("ascii")
        self.token(self.NAME, struct.pack("<I", len(raw)), raw)

    def open(self, template, instance=None):
        self.name(template)
        if instance:
            self.name(instance)
        self.token(self.OBRACE)

    def close(self):
        self.token(self.CBRACE)

    def ints(self, values):
        self.token(self.INTEGER_LIST, struct.pack("<I%dI" % len(values), len(values), *values))

    def floats(self, values):
        self.token(self.FLOAT_LIST, struct.pack("<I%df" % len(values), len(values), *values))

    def data(self):
        return b"".join(self.out)
