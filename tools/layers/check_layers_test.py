#!/usr/bin/python3
"""The layering check on small trees: it passes a tree that keeps to its layers and names
the include that breaks them, whether it reaches a lower layer or closes a folder cycle."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

README = """# Tree

## Layout

| folder | what lives there |
|---|---|
| `engine/` | the engine |
| `client/` | a client |
| `tools/` | tools |

## Other

| `misc/` | not a layer |
"""

# A tree that keeps to its layers: each include reaches its own layer or one above it.
CLEAN = {
    "engine/base/base.h": "#pragma once\n",
    "engine/render/render.h": '#include "engine/base/base.h"\n#include <vector>\n',
    "engine/render/render.cpp": '#include "render.h"\n#include "engine/render/render.h"\n',
    "engine/scene/scene.cpp": '#include "engine/render/render.h"\n#include "gtest/gtest.h"\n',
    "client/app/app.cpp": '#include "engine/scene/scene.h"\n#include "client/game/game.h"\n',
    "client/game/game.h": '#include "client/app/app_port.h"\n',
    "tools/lobby/lobby.cpp": '#include "client/app/app.h"\n',
    "misc/x.cpp": '#include "tools/lobby/lobby.h"\n',
}


def check_tree(changes):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {"README.md": README, **CLEAN, **changes}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        return check_layers.check(root)


class CheckLayersTest(unittest.TestCase):
    def test_layers_come_from_the_readme_layout_table_in_order(self):
        with tempfile.TemporaryDirectory() as root:
            with open(os.path.join(root, "README.md"), "w", encoding="utf-8") as out:
                out.write(README)
            self.assertEqual(check_layers.read_layers(root), ["engine", "client", "tools"])

    def test_a_tree_that_keeps_to_its_layers_passes(self):
        self.assertEqual(check_tree({}), [])

    def test_an_include_from_a_lower_layer_is_named_with_its_line(self):
        cases = [
            ("engine/scene/scene.cpp", "client", "client/app/app.h"),
            ("engine/base/base.h", "tools", "tools/lobby/lobby.h"),
            ("client/game/game.cpp", "tools", "tools/lobby/lobby.h"),
        ]
        for source, layer, target in cases:
            with self.subTest(source=source, target=target):
                faults = check_tree({source: f'// why\n  #  include "{target}"  // it\n'})
                self.assertEqual(len(faults), 1)
                self.assertTrue(faults[0].startswith(f'{source}:2: includes "{target}"'))
                self.assertIn(f"layer {layer}/ lies below {source.split('/')[0]}/", faults[0])

    def test_an_include_cycle_between_engine_folders_is_named_with_each_edge(self):
        cases = [
            ({"engine/base/base.h": '#include "engine/render/render.h"\n'},
             "engine/base -> engine/render -> engine/base"),
            ({"engine/base/late.inc": '#include "engine/scene/scene.h"\n'},
             "engine/base -> engine/scene -> engine/render -> engine/base"),
        ]
        for changes, cycle in cases:
            with self.subTest(cycle=cycle):
                faults = check_tree(changes)
                self.assertEqual(len(faults), 1)
                lines = faults[0].splitlines()
                self.assertEqual(lines[0], f"include cycle between folders: {cycle}")
                self.assertEqual(len(lines), 1 + cycle.count("->"))

    def test_each_cycle_is_reported_once(self):
        faults = check_tree({"engine/base/base.h": '#include "engine/render/render.h"\n',
                             "engine/base/more.h": '#include "engine/render/render.h"\n'})
        self.assertEqual(len(faults), 1)
        self.assertIn("(and 1 more)", faults[0])

    def test_folders_of_a_client_layer_may_use_each_other(self):
        self.assertEqual(check_tree({"client/app/app_port.h": '#include "client/game/game.h"\n'}),
                         [])


if __name__ == "__main__":
    unittest.main()
