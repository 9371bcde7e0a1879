"""The maths scenes' content: every set ID of the fourteen option-choice scenes and of the six
line scenes has sensible sums, and the generator refuses sources that name a picture the bake
does not make."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")
GENERATE = os.path.join(ROOT, "tools", "content", "generate.py")

SCENES = [f"Maths{kind}{n}" for n in (1, 2, 3, 5, 6, 8, 9) for kind in ("Addition", "Subtraction")]
LINE_SCENES = [f"Maths{kind}{n}" for n in (4, 7, 10) for kind in ("Addition", "Subtraction")]
NUMBER = re.compile(r"^(?:num_(\d+)(?:_white)?|count_([a-z]+)_(\d+))$")


def number_of(key):
    m = NUMBER.match(key)
    if not m:
        raise AssertionError(f"not a number picture: {key}")
    return int(m.group(1) if m.group(1) is not None else m.group(3))


def generate(content, out):
    return subprocess.run([sys.executable, GENERATE, "--content", content, "--out", out],
                          capture_output=True, text=True)


class GeneratedMathsSets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp()
        run = generate(CONTENT, cls.out)
        if run.returncode != 0:
            raise AssertionError(run.stderr)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out)

    def controller(self, scene):
        with open(os.path.join(self.out, "scenes", scene + ".json"), encoding="utf-8") as f:
            doc = json.load(f)
        node = next(o for o in doc["objects"] if o.get("name") == "Controller")
        return node["components"][0]["fields"]

    def test_every_set_holds_five_sums_that_add_up_with_one_right_option(self):
        for scene in SCENES:
            fields = self.controller(scene)
            adds = "Addition" in scene
            for k in range(1, 16):
                activities = fields[f"_activitiesSet{k}"]
                self.assertEqual(len(activities), 5, f"{scene} set {k}")
                blanks = []
                for a in activities:
                    where = f"{scene} set {k}: {a}"
                    options = [number_of(a[f"option{i}"]) for i in (1, 2, 3)]
                    right = [i for i in (1, 2, 3) if a[f"option{i}Ans"]]
                    self.assertEqual(len(right), 1, where)
                    self.assertEqual(len(set(options)), 3, where)
                    self.assertTrue(all(n >= 0 for n in options), where)
                    chosen = options[right[0] - 1]
                    if "question3" in a and a.get("question3"):
                        self.assertNotEqual(a["isQuestion1"], a["isQuestion2"], where)
                        blanks.append(a["isQuestion1"])
                        x = chosen if a["isQuestion1"] else number_of(a["question1"])
                        y = chosen if a["isQuestion2"] else number_of(a["question2"])
                        z = number_of(a["question3"])
                        self.assertEqual(a["instruction"], "Which number is missing?")
                    else:
                        x, y = number_of(a["question1"]), number_of(a["question2"])
                        z = chosen
                        word = "plus" if adds else "take away"
                        self.assertRegex(a["instruction"], rf"^What is [a-z]+ {word} [a-z]+\?$")
                    self.assertEqual(x + y if adds else x - y, z, where)
                    self.assertTrue(min(x, y, z) >= 1, where)
                    # Counting pictures show one noun an activity.
                    nouns = {m.group(2) for key in a.values() if isinstance(key, str)
                             for m in [NUMBER.match(key)] if m and m.group(2)}
                    self.assertLessEqual(len(nouns), 1, where)
                if blanks:
                    self.assertIn(True, blanks, f"{scene} set {k}")
                    self.assertIn(False, blanks, f"{scene} set {k}")

    def test_the_numbers_grow_across_a_scenes_sets_and_stay_in_their_level(self):
        limits = {1: 5, 2: 5, 3: 5, 5: 10, 6: 10, 8: 20, 9: 20}
        for scene in SCENES:
            fields = self.controller(scene)
            n = int(re.search(r"(\d+)$", scene).group(1))

            def largest(k):
                return max(number_of(a[key]) for a in fields[f"_activitiesSet{k}"]
                           for key in ("question1", "question2", "question3", "answer")
                           if a.get(key))
            self.assertLessEqual(largest(1), largest(15), scene)
            self.assertLessEqual(max(largest(k) for k in range(1, 16)), limits[n], scene)
            if n in (8, 9):
                for k in range(1, 16):
                    for a in fields[f"_activitiesSet{k}"]:
                        terms = [number_of(a[key]) for key in
                                 ("question1", "question2", "question3", "answer") if a.get(key)]
                        self.assertTrue(any(t >= 10 for t in terms), f"{scene}: {a}")

    def test_every_line_set_joins_three_sums_to_three_different_numerals(self):
        limits = {4: 5, 7: 10, 10: 20}
        for scene in LINE_SCENES:
            fields = self.controller(scene)
            adds = "Addition" in scene
            n = int(re.search(r"(\d+)$", scene).group(1))
            self.assertEqual(fields["symbolOperator"], "sign_plus" if adds else "sign_minus")
            self.assertEqual(fields["bgQuesAns"], "block_yellow")
            tops = []
            for k in range(1, 16):
                activities = fields[f"_activitiesSet{k}"]
                self.assertEqual(len(activities), 5, f"{scene} set {k}")
                top = 0
                for a in activities:
                    where = f"{scene} set {k}: {a}"
                    self.assertEqual(a["instruction"], "Join each sum to its answer." if adds
                                     else "Join each take-away to its answer.")
                    results = []
                    for i in (1, 2, 3):
                        x, y = number_of(a[f"question{i}a"]), number_of(a[f"question{i}b"])
                        self.assertTrue(a[f"answer{i}"].startswith("num_"), where)
                        z = number_of(a[f"answer{i}"])
                        self.assertEqual(x + y if adds else x - y, z, where)
                        self.assertTrue(min(x, y, z) >= 1, where)
                        if n == 10:
                            self.assertTrue(max(x, y, z) >= 10, where)
                        results.append(z)
                        top = max(top, x, y, z)
                    self.assertEqual(len(set(results)), 3, where)
                    operands = [a[f"question{i}{s}"] for i in (1, 2, 3) for s in "ab"]
                    if n == 4:
                        nouns = {NUMBER.match(key).group(2) for key in operands}
                        self.assertEqual(len(nouns), 1, where)
                        self.assertNotIn(None, nouns, where)
                    else:
                        self.assertTrue(all(key.startswith("num_") for key in operands), where)
                tops.append(top)
            self.assertLessEqual(max(tops), limits[n], scene)
            self.assertLess(sum(tops[:5]), sum(tops[-5:]), f"{scene}: the numbers grow")


class RefusedSources(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.content = os.path.join(self.dir, "content")
        shutil.copytree(CONTENT, self.content)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def edit(self, name, change):
        path = os.path.join(self.content, name)
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        change(data)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f)

    def test_a_sum_whose_counting_picture_is_not_baked_stops_the_build_naming_scene_and_key(self):
        self.edit("counting_pictures.json", lambda d: d.update(largest=3))
        run = generate(self.content, os.path.join(self.dir, "out"))
        self.assertNotEqual(run.returncode, 0)
        self.assertRegex(run.stderr, r"Maths(Addition|Subtraction)\d+: \w+: picture 'count_\w+_\d+'")

    def test_a_line_sum_whose_counting_picture_is_not_baked_stops_the_build(self):
        def count_double_digits(d):
            d["levels"]["maAdditionDoubleDigits"].update(countedLines=True, nouns=["duck"])
        self.edit("maths_levels.json", count_double_digits)
        run = generate(self.content, os.path.join(self.dir, "out"))
        self.assertNotEqual(run.returncode, 0)
        self.assertRegex(run.stderr,
                         r"MathsAddition10: question[123][ab]: picture 'count_duck_\d+' is not")

    def test_a_level_naming_a_noun_without_counting_pictures_stops_the_build(self):
        self.edit("maths_levels.json",
                  lambda d: d["levels"]["maAdditionUsingObjects"]["nouns"].append("unicorn"))
        run = generate(self.content, os.path.join(self.dir, "out"))
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("'unicorn'", run.stderr)


if __name__ == "__main__":
    unittest.main()
