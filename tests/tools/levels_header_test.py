#!/usr/bin/env python3
"""The C++ view of content/levels.json: the real file gives its headers, and a table the
program would misread (overlapping set ranges, animal game runs with a gap or an overlap, or a
class whose name tells other games than its row) stops the build with the row named."""
import copy
import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "tools", "content", "levels_header.py")
with open(os.path.join(ROOT, "content", "levels.json"), encoding="utf-8") as f:
    LEVELS = json.load(f)


def run(levels):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "levels.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(levels, f)
        out = subprocess.run([sys.executable, SCRIPT, "--levels", path,
                              "--out", os.path.join(d, "levels.inc"),
                              "--animal-out", os.path.join(d, "animal_games.inc")],
                             capture_output=True, text=True)
        games = None
        if out.returncode == 0:
            with open(os.path.join(d, "animal_games.inc"), encoding="utf-8") as f:
                games = f.read()
        return out, games


def changed(edit):
    levels = copy.deepcopy(LEVELS)
    edit(levels)
    return levels


class LevelsHeader(unittest.TestCase):
    def test_the_real_table_gives_every_animal_run(self):
        out, games = run(LEVELS)
        self.assertEqual(out.returncode, 0, out.stderr)
        self.assertIn('X("AnimalsBasicSet1To5", 1, 5)', games)
        self.assertIn('X("AnimalsIntermediateSet51To54", 105, 108)', games)
        self.assertEqual(games.count("X(\""), 25)

    def test_tables_the_program_would_misread_are_refused(self):
        def overlap(l):
            l["scenes"][1]["first"] = l["scenes"][0]["last"]

        def gap(l):
            l["animalGames"][1]["first"] += 1

        def named_otherwise(l):
            l["animalGames"][0]["scene"] = "AnimalsBasicSet1To6"

        def intermediate_as_basic(l):
            l["animalGames"][12]["scene"] = "AnimalsBasicSet1To4"

        for edit, says in [(overlap, "overlap"), (gap, "does not follow on"),
                           (named_otherwise, "AnimalsBasicSet1To6 does not play"),
                           (intermediate_as_basic, "AnimalsBasicSet1To4 does not play")]:
            with self.subTest(edit.__name__):
                out, _ = run(changed(edit))
                self.assertNotEqual(out.returncode, 0)
                self.assertIn(says, out.stderr)


if __name__ == "__main__":
    unittest.main()
