"""The clock scenes' content: every set ID of Time1, Time2 and Time5 asks for one right clock
among three different ones, says the time in words, and moves from o'clock to half past to the
quarters; every Time3 activity joins a clock to its own time beside two other times."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

from lumora_content import time_scenes  # noqa: E402

GENERATE = os.path.join(ROOT, "tools", "content", "generate.py")
FACE = re.compile(r"^(clock|digital)_(\d+)_(\d\d)$")
LATER = re.compile(r"^later_(\d+)_(\d\d)_(hour|half|quarter)$")


class ClockSets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp()
        run = subprocess.run([sys.executable, GENERATE, "--content", os.path.join(ROOT, "content"),
                              "--out", cls.out], capture_output=True, text=True)
        if run.returncode != 0:
            raise AssertionError(run.stderr)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out)

    def sets(self, scene):
        with open(os.path.join(self.out, "scenes", scene + ".json"), encoding="utf-8") as f:
            doc = json.load(f)
        fields = next(o for o in doc["objects"] if o.get("name") == "Controller")[
            "components"][0]["fields"]
        count = sum(1 for k in fields if k.startswith("_activitiesSet"))
        return [fields[f"_activitiesSet{k}"] for k in range(1, count + 1)]

    def right_time(self, a, face):
        times = []
        for i in (1, 2, 3):
            m = FACE.match(a[f"option{i}"])
            self.assertIsNotNone(m, a)
            self.assertEqual(m.group(1), face, a)
            times.append((int(m.group(2)), int(m.group(3))))
        self.assertEqual(len(set(times)), 3, a)
        right = [t for i, t in enumerate(times, start=1) if a[f"option{i}Ans"]]
        self.assertEqual(len(right), 1, a)
        return right[0]

    def test_reading_sets_name_the_right_clock_and_go_from_oclock_to_the_quarters(self):
        for scene, face, count in (("Time1", "digital", 20), ("Time2", "clock", 25)):
            sets = self.sets(scene)
            self.assertEqual(len(sets), count)
            for k, activities in enumerate(sets):
                self.assertEqual(len(activities), 5)
                for a in activities:
                    hour, minute = self.right_time(a, face)
                    self.assertEqual(a["instruction"],
                                     f"Tap the clock that shows {time_scenes.words(hour, minute)}.")
            minutes = lambda s: {self.right_time(a, face)[1] for a in s}  # noqa: E731
            self.assertEqual(minutes(sets[0]), {0}, scene)
            self.assertEqual(minutes(sets[len(sets) // 2]), {30}, scene)
            self.assertLessEqual(minutes(sets[-1]), {15, 45}, scene)

    def test_later_sets_ask_for_the_time_the_question_clock_leads_to(self):
        steps = {"hour": 60, "half": 30, "quarter": 15}
        for activities in self.sets("Time5"):
            for a in activities:
                m = LATER.match(a["question"])
                self.assertIsNotNone(m, a)
                hour, minute, step = int(m.group(1)), int(m.group(2)), m.group(3)
                self.assertEqual(self.right_time(a, "digital"),
                                 time_scenes.later(hour, minute, steps[step]), a)
                self.assertIn(time_scenes.words(hour, minute), a["instruction"])

    def test_one_line_sets_join_a_clock_to_its_time_beside_two_others(self):
        sets = self.sets("Time3")
        self.assertEqual(len(sets), 10)
        stages = []
        for activities in sets:
            self.assertEqual(len(activities), 5)
            for a in activities:
                q, ans = FACE.match(a["question"]), FACE.match(a["answer"])
                self.assertEqual((q.group(1), ans.group(1)), ("clock", "digital"), a)
                self.assertEqual(q.groups()[1:], ans.groups()[1:], a)
                others = {a["option1"], a["option2"]}
                self.assertEqual(len(others), 2, a)
                self.assertNotIn(a["answer"], others, a)
                self.assertTrue(all(FACE.match(o).group(1) == "digital" for o in others), a)
            stages.append({int(FACE.match(a["question"]).group(3)) for a in activities})
        self.assertEqual(stages[0], {0})
        self.assertEqual(stages[5], {30})
        self.assertLessEqual(stages[-1], {15, 45})

    def test_words(self):
        for (h, m), said in {(3, 0): "three o'clock", (3, 30): "half past three",
                             (4, 15): "quarter past four", (12, 45): "quarter to one"}.items():
            self.assertEqual(time_scenes.words(h, m), said)


if __name__ == "__main__":
    unittest.main()
