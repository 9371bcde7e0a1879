"""The body-part line scenes' content: BodyParts1 joins a part to the same part, BodyParts7 a
part to what we wear on it, BodyParts13 two parts each to what it does, never to a thing that
fits both; every set ID of each scene has its activities."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATE = os.path.join(ROOT, "tools", "content", "generate.py")


class BodyPartLines(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp()
        run = subprocess.run([sys.executable, GENERATE, "--content", os.path.join(ROOT, "content"),
                              "--out", cls.out], capture_output=True, text=True)
        if run.returncode != 0:
            raise AssertionError(run.stderr)
        with open(os.path.join(ROOT, "content", "body_part_lines.json"), encoding="utf-8") as f:
            cls.parts = json.load(f)["parts"]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out)

    def fields(self, scene):
        with open(os.path.join(self.out, "scenes", scene + ".json"), encoding="utf-8") as f:
            doc = json.load(f)
        return next(o for o in doc["objects"] if o.get("name") == "Controller")[
            "components"][0]["fields"]

    def sets(self, scene, count):
        fields = self.fields(scene)
        sets = [fields[f"_activitiesSet{k}"] for k in range(1, count + 1)]
        self.assertNotIn(f"_activitiesSet{count + 1}", fields)
        for activities in sets:
            self.assertEqual(len(activities), 5, scene)
        return [a for activities in sets for a in activities]

    def part(self, key):
        self.assertTrue(key.startswith("body_"), key)
        self.assertIn(key[5:], self.parts)
        return key[5:]

    def fits(self, part):
        p = self.parts[part]
        return set(p.get("with", [])) | set(p.get("alsoFits", []))

    def test_the_same_part_beside_another_part(self):
        regions = []
        for a in self.sets("BodyParts1", 5):
            part = self.part(a["question"])
            self.assertEqual(a["answer"], a["question"])
            other = self.part(a["option"])
            self.assertNotEqual(other, part)
            regions.append(self.parts[part]["region"] == self.parts[other]["region"])
            self.assertEqual(a["instruction"], f"Draw a line from the {part} to the same {part}.")
        self.assertFalse(any(regions[:10]))  # the first sets: a part of the other region
        self.assertTrue(all(regions[10:]))
        fields = self.fields("BodyParts1")
        self.assertEqual((fields["label"], fields["bodyPartsLabel"]), ("", "BodyParts"))

    def test_a_part_and_what_we_wear_on_it(self):
        for a in self.sets("BodyParts7", 5):
            part = self.part(a["question"])
            self.assertIn(a["answer"], self.parts[part]["wears"], a)
            self.assertNotIn(a["option"], self.parts[part]["wears"], a)
            self.assertTrue(any(a["option"] in p.get("wears", []) for p in self.parts.values()))
            self.assertIn(self.parts[part]["plural"], a["instruction"])

    def test_two_parts_and_what_they_do_never_a_thing_that_fits_both(self):
        for a in self.sets("BodyParts13", 4):
            p1, p2 = self.part(a["question1"]), self.part(a["question2"])
            self.assertNotEqual(p1, p2)
            self.assertIn(a["answer1"], self.parts[p1]["with"], a)
            self.assertIn(a["answer2"], self.parts[p2]["with"], a)
            self.assertNotIn(a["answer1"], self.fits(p2), a)
            self.assertNotIn(a["answer2"], self.fits(p1), a)
            for part in (p1, p2):
                self.assertIn(f"the {part} to what we {self.parts[part]['does']}",
                              a["instruction"])
        fields = self.fields("BodyParts13")
        self.assertEqual(fields["bgAnswer"], "tile_white")


if __name__ == "__main__":
    unittest.main()
