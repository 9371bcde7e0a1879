#!/usr/bin/env python3
"""The content build refuses animal drag lists that name what the bake does not draw: a scene
line with an animal off the animal list, a shadow on a spot the scene lacks, a row game whose
fixed block is not drawn; the bake refuses a fixed picture it has no recipe for. The unchanged
lists build."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATE = os.path.join(ROOT, "tools", "content", "generate.py")
sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))

from lumora_assets import animal_scene_pictures  # noqa: E402
from lumora_assets.catalog import Catalog  # noqa: E402


def animal_off_the_list(data):
    data["spotGames"]["AnimalsIntermediateSet34To39"]["games"]["36"][1][1] = "unicorn"
    return "AnimalsIntermediateSet34To39", "unicorn"


def spot_outside_the_scene(data):
    data["spotGames"]["AnimalsIntermediateSet43To46"]["games"]["45"][0][4] = 9
    return "AnimalsIntermediateSet43To46", "spot 9"


def block_not_drawn(data):
    data["dragPictures"]["keys"].remove("grass1")
    return "AnimalsBasicSet43To47", "grass1"


class AnimalDragLists(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.content = os.path.join(cls.tmp, "content")
        shutil.copytree(os.path.join(ROOT, "content"), cls.content)
        cls.path = os.path.join(cls.content, "animals.json")
        with open(cls.path, encoding="utf-8") as f:
            cls.original = json.load(f)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def generate(self, data, name):
        with open(self.path, "w", encoding="utf-8") as f:
            json.dump(data, f)
        return subprocess.run([sys.executable, GENERATE, "--content", self.content,
                               "--out", os.path.join(self.tmp, name)],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def test_the_unchanged_lists_build(self):
        done = self.generate(self.original, "unchanged")
        self.assertEqual(done.returncode, 0, done.stdout)

    def test_a_list_naming_what_is_not_drawn_stops_the_build_and_says_where(self):
        for case in (animal_off_the_list, spot_outside_the_scene, block_not_drawn):
            with self.subTest(case.__name__):
                data = json.loads(json.dumps(self.original))
                scene, what = case(data)
                done = self.generate(data, case.__name__)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(scene, done.stdout)
                self.assertIn(what, done.stdout)

    def test_the_bake_refuses_a_fixed_picture_without_a_recipe(self):
        data = json.loads(json.dumps(self.original))
        data["dragPictures"]["keys"].append("bg_block_purple")
        with open(self.path, "w", encoding="utf-8") as f:
            json.dump(data, f)
        with self.assertRaises(SystemExit) as refused:
            animal_scene_pictures.write(Catalog(), self.content)
        self.assertIn("bg_block_purple", str(refused.exception))


if __name__ == "__main__":
    unittest.main()
