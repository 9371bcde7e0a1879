#!/usr/bin/env python3
"""The tap and card animal games' content: the generated games make sense for a child (one
answer of the named colour, the size asked for, closer choices in later games), and the
generator refuses lists that name what the bake does not make or an index outside its list."""
import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

from lumora_content import animal_taps, sources  # noqa: E402
from lumora_content.animal_lines import game_numbers  # noqa: E402
from lumora_content.pictures import Pictures  # noqa: E402
from changed_content import ChangedContent  # noqa: E402


class TapGames(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        sources.read_scene_ranges(CONTENT)
        cls.pictures = Pictures(CONTENT)
        cls.tc = animal_taps.TapContent(CONTENT, cls.pictures)

    def test_one_animal_of_the_named_colour_among_others(self):
        colours = self.tc.data["colourTaps"]["colours"]
        colour_of = {a: c for c, v in colours.items() for a in v["animals"]}
        numbers, _ = game_numbers("AnimalsIntermediateSet1To4")
        sets = animal_taps.colour_sets(self.tc, numbers)
        near = []
        for activities in sets:
            n = 0
            for a in activities:
                colour = a["colorName"].lower()
                self.assertEqual(colour_of[a["answer"]], colour)
                others = {colour_of[a["option1"]], colour_of[a["option2"]]}
                self.assertNotIn(colour, others)
                self.assertEqual(len(others), 2)
                self.assertEqual(sorted([a["option1Pos"], a["option2Pos"], a["answerPos"]]),
                                 [0, 1, 2])
                self.assertIn(colour, a["instruction"])
                n += len(others & set(colours[colour]["near"]))
            near.append(n)
        self.assertLess(near[0], near[-1])  # later games set closer colours beside

    def test_the_size_asked_for_and_closer_sizes_later(self):
        numbers, _ = game_numbers("AnimalsIntermediateSet19To22")
        sets = animal_taps.size_sets(self.tc, numbers)
        gaps = []
        for activities in sets:
            for a in activities:
                scales = [a["option1Scale"], a["option2Scale"]]
                if "biggest" in a["instruction"]:
                    self.assertGreater(a["answerScale"], max(scales))
                else:
                    self.assertLess(a["answerScale"], min(scales))
                self.assertEqual(a["option1"], a["answer"])
            gaps.append(max(scales + [a["answerScale"]]) - min(scales + [a["answerScale"]]))
        self.assertGreater(gaps[0], gaps[-1])

    def test_the_sound_is_the_answers_and_the_other_animal_differs(self):
        numbers, _ = game_numbers("AnimalsIntermediateSet40To42")
        for activities in animal_taps.sound_sets(self.tc, numbers):
            for a in activities:
                self.assertNotEqual(a["option"], a["answer"])
                self.assertEqual(a["answerSound"], "animal_sound_" + a["answer"])
                self.assertEqual(a["optionPos"] + a["answerPos"], 1)

    def test_the_cards_pair_an_animal_with_its_own_and_no_two_alike(self):
        numbers, _ = game_numbers("AnimalsIntermediateSet23To27")
        sets = animal_taps.card_sets(self.tc, numbers)
        kinds = self.tc.data["cardGames"]["kinds"]
        for kind, activities in zip(kinds, sets):
            seen = set()
            for a in activities:
                answers = [a[f"answer{k}"] for k in (1, 2, 3)]
                questions = [a[f"question{k}"] for k in (1, 2, 3)]
                self.assertEqual(len(set(answers)), 3)
                self.assertTrue(seen.isdisjoint(questions))
                seen.update(questions)
                self.assertEqual(sorted(a[f] for f in a if f.endswith("Pos")), list(range(6)))
                for q, ans in zip(questions, answers):
                    animal = q[len("animal_card_"):]
                    if kind == "same":
                        self.assertEqual(q, ans)
                    elif kind == "shadow":
                        self.assertEqual(ans, "animal_card_shadow_" + animal)
                    else:
                        thing = self.tc.animals.animals[animal][kind]
                        self.assertEqual(ans, f"animal_card_{kind}_{thing}")

    def test_a_place_index_outside_its_list_is_refused(self):
        numbers, _ = game_numbers("AnimalsIntermediateSet40To42")
        sets = animal_taps.sound_sets(self.tc, numbers)
        sets[1][0]["optionPos"] = 2
        with self.assertRaises(SystemExit) as e:
            animal_taps.check(self.tc, self.pictures, "AnimalsIntermediateSet40To42", sets, 2)
        self.assertIn("optionPos 2", str(e.exception))

    def test_lists_naming_what_the_bake_lacks_are_refused(self):
        cases = [
            ("animal_taps.json",
             lambda d: d["colourTaps"]["colours"]["green"]["animals"].append("yeti"),
             "yeti"),
            ("animal_taps.json",
             lambda d: d["soundTaps"]["sounds"].update({"zebra": {"say": "Hee!", "word": "hee"}}),
             "zebra"),
            ("animal_taps.json", lambda d: d["sizeTaps"]["animals"].append("griffin"), "griffin"),
        ]
        for name, change, word in cases:
            with self.subTest(word=word), ChangedContent(name, change) as content:
                with self.assertRaises(SystemExit) as e:
                    animal_taps.TapContent(content, Pictures(content))
                self.assertIn(word, str(e.exception))


if __name__ == "__main__":
    unittest.main()
