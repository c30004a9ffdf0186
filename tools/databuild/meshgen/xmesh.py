"""Triangle meshes with subsets, built from simple solids, written as DirectX .x text.

A Mesh is a list of parts; each part has vertices (position, normal, uv) and triangles
and belongs to one subset (material id). Units are the client's world units (a chess
cell is 200); y is up. Front faces wind clockwise, as Direct3D expects.
"""
import math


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
        pos, nrm, uv, tris, ids = [], [], [], [], []
        for p in self.parts:
            base = len(pos)
            pos += p.pos
            nrm += p.nrm
            uv += p.uv
            tris += [tuple(base + k for k in t) for t in p.tris]
            ids += [p.subset] * len(p.tris)
        f = lambda x: "%.3f" % x
        out = ["xof 0303txt 0032", "", "Mesh %s {" % name, " %d;" % len(pos)]
        out += [" %s;%s;%s;%s" % (f(a), f(b), f(c), "," if i < len(pos) - 1 else ";")
                for i, (a, b, c) in enumerate(pos)]
        out.append(" %d;" % len(tris))
        out += [" 3;%d,%d,%d;%s" % (t + ("," if i < len(tris) - 1 else ";",)) for i, t in enumerate(tris)]
        out += ["", " MeshNormals {", "  %d;" % len(nrm)]
        out += ["  %s;%s;%s;%s" % ("%.4f" % a, "%.4f" % b, "%.4f" % c, "," if i < len(nrm) - 1 else ";")
                for i, (a, b, c) in enumerate(nrm)]
        out.append("  %d;" % len(tris))
        out += ["  3;%d,%d,%d;%s" % (t + ("," if i < len(tris) - 1 else ";",)) for i, t in enumerate(tris)]
        out += [" }", "", " MeshTextureCoords {", "  %d;" % len(uv)]
        out += ["  %s;%s;%s" % ("%.4f" % a, "%.4f" % b, "," if i < len(uv) - 1 else ";")
                for i, (a, b) in enumerate(uv)]
        out += [" }", "", " MeshMaterialList {", "  %d;" % self.subsets, "  %d;" % len(ids)]
        out += ["  %d%s" % (m, "," if i < len(ids) - 1 else ";") for i, m in enumerate(ids)]
        for _ in range(self.subsets):
            out += ["  Material {", "   1.000000;1.000000;1.000000;1.000000;;", "   0.000000;",
                    "   0.000000;0.000000;0.000000;;", "   0.000000;0.000000;0.000000;;", "  }"]
        out += [" }", "}", ""]
        with open(path, "w") as fh:
            fh.write("\n".join(out))
