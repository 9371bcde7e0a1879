#!/usr/bin/env python3
"""The animal game classes' frame tuning: every class the levels play gets its row as the
controller's field; a class with no row, a row for no class, a word the games do not know and
a flag that is no flag stop the content build and say where."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from changed_content import CONTENT, ROOT, ChangedContent, load  # noqa: E402

sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
from lumora_content import animal_classes  # noqa: E402


class AnimalClasses(unittest.TestCase):
    def test_every_class_gets_its_row_as_the_controllers_field(self):
        animal_classes.read(CONTENT)
        rows = load("animals.json")["classes"]
        for g in load("levels.json")["animalGames"]:
            with self.subTest(g["scene"]):
                self.assertEqual(animal_classes.controller_fields(g["scene"]),
                                 {"animalClass": rows[g["scene"]]})

    def test_rows_the_games_cannot_read_are_refused(self):
        def row(scene, **change):
            return lambda d: d["classes"][scene].update(change)

        cases = [
            (lambda d: d["classes"].pop("AnimalsBasicSet39To42"), "AnimalsBasicSet39To42"),
            (lambda d: d["classes"].update({"AnimalsBasicSet1To6": {}}), "AnimalsBasicSet1To6"),
            (row("AnimalsBasicSet6To10", confetti="top"), "top"),
            (row("AnimalsBasicSet6To10", praise="cheer"), "cheer"),
            (row("AnimalsBasicSet6To10", win="medium"), "medium"),
            (row("AnimalsBasicSet6To10", speakTitle="yes"), "speakTitle"),
            (row("AnimalsBasicSet6To10", shortWinFirstWait=-1), "shortWinFirstWait"),
            (row("AnimalsBasicSet6To10", shake=True), "shake"),
            (lambda d: d["classes"]["AnimalsBasicSet6To10"].pop("win"), "AnimalsBasicSet6To10"),
        ]
        for change, word in cases:
            with self.subTest(word=word), ChangedContent("animals.json", change) as c:
                with self.assertRaises(SystemExit) as e:
                    animal_classes.read(c)
                self.assertIn(word, str(e.exception))

    def test_a_scene_of_no_class_is_refused(self):
        animal_classes.read(CONTENT)
        with self.assertRaises(SystemExit) as e:
            animal_classes.controller_fields("AnimalsBasicSet1To6")
        self.assertIn("AnimalsBasicSet1To6", str(e.exception))


if __name__ == "__main__":
    unittest.main()
