#!/usr/bin/env python3
"""The generator writes every activity scene with the layout its row in content/levels.json
names: a new row of a known layout gets its scene with nothing else added, and rows without a
layout, or with one no module lays out, stop the build, each named."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATE = os.path.join(ROOT, "tools", "content", "generate.py")
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

from lumora_content import layouts  # noqa: E402


def generate(change):
    """Runs the generator on a copy of content/ with levels.json changed; the run and the
    scene files."""
    with tempfile.TemporaryDirectory() as tmp:
        content, out = os.path.join(tmp, "content"), os.path.join(tmp, "out")
        shutil.copytree(os.path.join(ROOT, "content"), content)
        path = os.path.join(content, "levels.json")
        with open(path, encoding="utf-8") as f:
            levels = json.load(f)
        change(levels)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(levels, f)
        run = subprocess.run([sys.executable, GENERATE, "--content", content, "--out", out],
                             capture_output=True, text=True)
        scenes = {}
        folder = os.path.join(out, "scenes")
        for name in os.listdir(folder) if os.path.isdir(folder) else ():
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                scenes[name[:-len(".json")]] = json.load(f)
        return run, scenes


def row(levels, scene):
    return next(r for r in levels["scenes"] + levels["animalGames"] if r["scene"] == scene)


def controller(scene):
    objects = {o.get("name"): o for o in scene["objects"]}
    return objects["Controller"]["components"][0]


def others(scene):
    return [o for o in scene["objects"] if o.get("name") != "Controller"]


class SceneLayouts(unittest.TestCase):
    def test_a_new_row_of_a_known_layout_gets_its_scene_with_its_own_sets(self):
        def add(levels):
            last = max(r["last"] for r in levels["scenes"])
            levels["scenes"].append({"scene": "PreMaths12", "layout": "premaths.tapAllShapes",
                                     "first": last + 1, "last": last + 4})

        run, scenes = generate(add)
        self.assertEqual(run.returncode, 0, run.stderr)
        mine, theirs = controller(scenes["PreMaths12"]), controller(scenes["PreMaths11"])
        self.assertEqual(mine["type"], "PreMaths12")
        sets = [k for k in mine["fields"] if k.startswith("_activitiesSet")]
        self.assertEqual(len(sets), 4)
        # Same layout, own set IDs: the objects match the old scene's, the activities do not.
        self.assertEqual(others(scenes["PreMaths12"]), others(scenes["PreMaths11"]))
        self.assertNotEqual(mine["fields"]["_activitiesSet1"],
                            theirs["fields"]["_activitiesSet1"])

    def test_rows_without_a_known_layout_stop_the_build_each_named(self):
        def break_two(levels):
            del row(levels, "Memory7")["layout"]
            row(levels, "AnimalsBasicSet6To10")["layout"] = "animals.threeLines"

        run, _ = generate(break_two)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("scene Memory7 names no layout", run.stderr)
        self.assertIn("scene AnimalsBasicSet6To10 has the unknown layout 'animals.threeLines'",
                      run.stderr)

    def test_a_layout_registered_twice_is_refused(self):
        layouts.layout("test.once")(lambda ctx, scene: None)
        with self.assertRaises(SystemExit) as e:
            layouts.layout("test.once")(lambda ctx, scene: None)
        self.assertIn("test.once", str(e.exception))


if __name__ == "__main__":
    unittest.main()
