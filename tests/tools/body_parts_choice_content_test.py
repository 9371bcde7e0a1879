"""The body-parts picture choices' content: every set ID of the six scenes plays five activities
with a right option, never a wrong option a child could argue is right, the wrong options
nearer the right one set by set; a list naming a missing picture, or an activity without a
right option, stops the build."""
import copy
import json
import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

from lumora_content import body_parts_choice, layouts, sources  # noqa: E402
from lumora_content.pictures import Pictures  # noqa: E402

CONTENT = os.path.join(ROOT, "content")
SCENES = {"BodyParts3": 3, "BodyParts4": 5, "BodyParts9": 3, "BodyParts10": 3, "BodyParts11": 3,
          "BodyParts12": 3}


class Scenes:
    """A writer that keeps the scenes it is given."""

    def __init__(self):
        self.written = {}

    def scene(self, name, objects):
        self.written[name] = objects


def write(content_dir):
    sources.read_scene_ranges(content_dir)
    writer = Scenes()
    ctx = layouts.Context(writer, content_dir, Pictures(content_dir), None)
    for row in sources.levels(content_dir)["scenes"]:
        if row["scene"] in SCENES:
            layouts.write_row(ctx, row)
    return writer.written


def sets_of(objects):
    fields = next(o for o in objects if o["name"] == "Controller")["components"][0]["fields"]
    count = sum(1 for k in fields if k.startswith("_activitiesSet"))
    return [fields[f"_activitiesSet{k}"] for k in range(1, count + 1)]


def part(key):
    return key[len("body_"):].removesuffix("_white")


class BodyPartsChoiceSets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.data = sources.load_json(CONTENT, "body_parts_choice.json")
        cls.scenes = {name: sets_of(objects) for name, objects in write(CONTENT).items()}
        cls.group = {p: v["group"] for p, v in cls.data["parts"].items()}

    def options(self, scene, a):
        n = SCENES[scene]
        keys = [a[f"option{i}"] for i in range(1, n + 1)]
        right = [a[f"option{i}"] for i in range(1, n + 1) if a[f"option{i}Ans"]]
        return keys, right, [k for k in keys if k not in right]

    def test_every_set_id_plays_five_activities_each_with_a_right_option(self):
        for scene, n in SCENES.items():
            first, count = sources.scene_range(scene)
            sets = self.scenes[scene]
            self.assertEqual(len(sets), count, scene)
            for activities in sets:
                self.assertEqual(len(activities), 5, scene)
                for a in activities:
                    keys, right, wrong = self.options(scene, a)
                    self.assertEqual(len(set(keys)), n, a)
                    self.assertIn(len(right), (1, 2), a)
                    self.assertTrue(a["instruction"], a)

    def test_no_wrong_option_is_one_a_child_could_argue_for(self):
        apart = [set(p) for p in self.data["apart"]]
        fits = {item["thing"]: set(item.get("alsoFits", ())) for scene in ("BodyParts10",
                "BodyParts12") for item in self.data[scene]["wears" if scene == "BodyParts10"
                                                         else "usedFor"]}
        goes_on = {"body_" + i["part"]: set(i["right"]) | set(i.get("alsoFits", ()))
                   for i in self.data["BodyParts11"]["goesOn"]}
        for scene in SCENES:
            for activities in self.scenes[scene]:
                for a in activities:
                    _, right, wrong = self.options(scene, a)
                    if scene == "BodyParts11":
                        self.assertFalse(set(wrong) & goes_on[a["question"]], a)
                        continue
                    for r in right:
                        for w in wrong:
                            self.assertNotIn({part(r), part(w)}, apart, a)
                    if "question" in a:
                        self.assertFalse({part(w) for w in wrong} & fits[a["question"]], a)

    def test_named_parts_are_the_right_ones_and_the_tint_comes_from_the_palette(self):
        tints = list(self.data["tints"].values())
        for scene, said in (("BodyParts3", "Tap the {}."), ("BodyParts9", "Which one is the {}?")):
            for activities in self.scenes[scene]:
                for a in activities:
                    _, right, _ = self.options(scene, a)
                    self.assertEqual(a["instruction"], said.format(part(right[0])))
                    if scene == "BodyParts9":
                        self.assertTrue(right[0].endswith("_white"), a)
                        self.assertIn(a["optionColor"], tints)

    def test_the_five_part_sets_ask_for_one_part_then_two(self):
        sets = self.scenes["BodyParts4"]
        rights = [{len(self.options("BodyParts4", a)[1]) for a in s} for s in sets]
        self.assertEqual(rights, [{1}, {1}, {2}, {2}, {2}])
        for a in sets[2]:
            _, right, wrong = self.options("BodyParts4", a)
            self.assertEqual(a["instruction"], "Tap a part of your face.")
            self.assertEqual({self.group[part(r)] for r in right}, {"face"})
            self.assertEqual({self.group[part(w)] for w in wrong}, {"limbs"})

    def test_the_wrong_parts_grow_closer_set_by_set(self):
        for scene in ("BodyParts3", "BodyParts9", "BodyParts10", "BodyParts12"):
            sets = self.scenes[scene]

            def same_group(activities):
                n = 0
                for a in activities:
                    _, right, wrong = self.options(scene, a)
                    n += sum(self.group[part(w)] == self.group[part(right[0])] for w in wrong)
                return n
            self.assertEqual(same_group(sets[0]), 0, scene)
            self.assertGreater(same_group(sets[-1]), 5, scene)
        far = set(self.data["BodyParts11"]["far"])
        sets = self.scenes["BodyParts11"]
        self.assertTrue(all(set(self.options("BodyParts11", a)[2]) <= far for a in sets[0]))
        self.assertFalse(any(set(self.options("BodyParts11", a)[2]) & far for a in sets[-1]))


class RefusedLists(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        for name in ("levels.json", "pictures.json", "counting_pictures.json",
                     "body_parts_choice.json"):
            shutil.copy(os.path.join(CONTENT, name), self.dir)
        self.data = sources.load_json(CONTENT, "body_parts_choice.json")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def save(self, data):
        with open(os.path.join(self.dir, "body_parts_choice.json"), "w", encoding="utf-8") as f:
            json.dump(data, f)

    def test_a_list_naming_a_missing_picture_stops_the_build(self):
        for scene, field, key in (("BodyParts10", "wears", "thing"),
                                  ("BodyParts11", "goesOn", "part"),
                                  ("BodyParts12", "usedFor", "thing")):
            with self.subTest(scene=scene):
                data = copy.deepcopy(self.data)
                for item in data[scene][field]:
                    item[key] = "monocle"
                self.save(data)
                with self.assertRaises(SystemExit) as stop:
                    write(self.dir)
                self.assertIn("monocle", str(stop.exception))
                self.assertIn(scene, str(stop.exception))

    def test_an_activity_without_a_right_option_stops_the_build(self):
        pictures = Pictures(CONTENT)
        activity = {"option1": "body_eye", "option1Ans": False, "option2": "body_ear",
                    "option2Ans": False, "option3": "body_nose", "option3Ans": False,
                    "instruction": "Tap the nose."}
        with self.assertRaises(SystemExit) as stop:
            body_parts_choice.check(pictures, "BodyParts3", [[activity] * 5], 1, 3)
        self.assertIn("without a right option", str(stop.exception))


if __name__ == "__main__":
    unittest.main()
