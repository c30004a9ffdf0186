#!/usr/bin/python3
"""Holds the tree's includes to its layering:

- a file includes nothing from a layer below its own in the README's layout table;
- the engine's subsystem folders (engine/render, engine/scene, ...) include each other
  without a cycle, so each can be built and read on top of the ones it uses.

Includes are the quoted ones spelled from the repository root ("engine/base/x.h"); one
without a folder is its own folder's. Prints each fault with the lines that make it and
exits 1 when there is any.

    tools/layers/check_layers.py [ROOT]
"""
import collections
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
CYCLE_FREE_LAYERS = ("engine",)
LAYER_ROW = re.compile(r"^\|\s*`([a-z0-9_]+)/`\s*\|")

Include = collections.namedtuple("Include", "source line target")


def read_layers(root):
    """The layer folders in the order of the README's layout table, highest first."""
    layers, in_layout = [], False
    with open(os.path.join(root, "README.md"), encoding="utf-8") as readme:
        for text in readme:
            if text.startswith("## "):
                in_layout = text.strip() == "## Layout"
            elif in_layout and (row := LAYER_ROW.match(text)):
                layers.append(row.group(1))
    if not layers:
        raise SystemExit("check_layers: no layout table in README.md")
    return layers


def read_includes(root, layers):
    """Every quoted include with a folder path, from the source files of every layer."""
    found = []
    for layer in layers:
        for folder, subfolders, files in os.walk(os.path.join(root, layer)):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    found.extend(includes_of(root, os.path.join(folder, name)))
    return found


def includes_of(root, path):
    source = os.path.relpath(path, root).replace(os.sep, "/")
    with open(path, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            if (match := INCLUDE.match(line)) and "/" in match.group(1):
                yield Include(source, number, match.group(1))


def layer_faults(includes, layers):
    rank = {layer: i for i, layer in enumerate(layers)}
    faults = []
    for inc in includes:
        own, used = inc.source.split("/")[0], inc.target.split("/")[0]
        if used in rank and rank[used] > rank[own]:
            faults.append(f"{inc.source}:{inc.line}: includes \"{inc.target}\", but layer "
                          f"{used}/ lies below {own}/ in the README's layout table")
    return faults


def folder_of(path):
    """The subsystem folder a path lies in (layer/subsystem), or None at a layer's top."""
    parts = path.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 else None


def folder_graph(includes):
    """Folder -> folder of the same cycle-free layer it includes -> the includes that make
    the edge."""
    graph = collections.defaultdict(lambda: collections.defaultdict(list))
    for inc in includes:
        own, used = folder_of(inc.source), folder_of(inc.target)
        if own and used and own != used and own.split("/")[0] == used.split("/")[0] and \
                own.split("/")[0] in CYCLE_FREE_LAYERS:
            graph[own][used].append(inc)
    return graph


def shortest_cycle(graph, start):
    """The shortest folder cycle through start (start ... start), or None."""
    paths, queue = {start: [start]}, collections.deque([start])
    while queue:
        node = queue.popleft()
        for used in sorted(graph[node]):
            if used == start:
                return paths[node] + [start]
            if used not in paths:
                paths[used] = paths[node] + [used]
                queue.append(used)
    return None


def cycle_faults(graph):
    """One shortest cycle through each folder that has one, each cycle reported once."""
    faults, seen = [], set()
    for folder in sorted(graph):
        cycle = shortest_cycle(graph, folder)
        if not cycle or frozenset(cycle) in seen:
            continue
        seen.add(frozenset(cycle))
        lines = [f"include cycle between folders: {' -> '.join(cycle)}"]
        for own, used in zip(cycle, cycle[1:]):
            inc = graph[own][used][0]
            more = len(graph[own][used]) - 1
            lines.append(f"  {inc.source}:{inc.line}: includes \"{inc.target}\""
                         + (f" (and {more} more)" if more else ""))
        faults.append("\n".join(lines))
    return faults


def check(root):
    layers = read_layers(root)
    includes = read_includes(root, layers)
    return layer_faults(includes, layers) + cycle_faults(folder_graph(includes))


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    faults = check(root)
    for fault in faults:
        print(f"layers: {fault}")
    print(f"layers: {len(faults)} fault(s)" if faults else "layers: ok")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
