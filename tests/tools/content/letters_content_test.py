"""The letter sets' generator refuses sources and records that name a missing picture."""
import copy
import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

from lumora_content import letters_content  # noqa: E402
from lumora_content.pictures import Pictures  # noqa: E402

CONTENT = os.path.join(ROOT, "content")


class LettersContent(unittest.TestCase):
    def setUp(self):
        self.pictures = Pictures(CONTENT)
        with open(os.path.join(CONTENT, "letters.json"), encoding="utf-8") as f:
            self.table = json.load(f)

    def table_with(self, change):
        doc = copy.deepcopy(self.table)
        change(doc["letters"])
        folder = tempfile.mkdtemp()
        with open(os.path.join(folder, "letters.json"), "w", encoding="utf-8") as f:
            json.dump(doc, f)
        return letters_content.LetterTable(folder, self.pictures)

    def test_a_letter_noun_without_a_picture_is_refused(self):
        def unknown(rows):
            rows[16]["noun"] = "quokka"
        with self.assertRaises(SystemExit) as e:
            self.table_with(unknown)
        self.assertIn("quokka", str(e.exception))

    def test_a_look_alike_that_is_the_letter_itself_is_refused(self):
        def itself(rows):
            rows[1]["like"] = ["b"]
        with self.assertRaises(SystemExit):
            self.table_with(itself)

    def test_a_record_naming_an_unknown_picture_is_refused(self):
        table = letters_content.LetterTable(CONTENT, self.pictures)
        sets = [letters_content.spot_set(table, 1)]
        letters_content.check_keys(table, "Spot", sets)  # as generated: accepted
        sets[0][2]["act3question"] = "no_such_noun"
        with self.assertRaises(SystemExit) as e:
            letters_content.check_keys(table, "Spot", sets)
        self.assertIn("no_such_noun", str(e.exception))

    def test_every_set_brings_look_alikes_into_the_harder_activities(self):
        table = letters_content.LetterTable(CONTENT, self.pictures)
        for set_id in range(1, 53):
            tap, two, drag, three, find = letters_content.spot_set(table, set_id)
            letter, far, like, _ = table.sides(tap["answerChar"].lower(), set_id > 26)
            self.assertEqual(two["act2option"], far + "_white")
            self.assertIn(three["act4option1"][:-len("_white")], like)
            shown = [find["act5question%d" % k] for k in range(1, 7)]
            self.assertTrue(set(shown) & set(like), set_id)

    def test_a_word_that_cannot_be_won_is_refused(self):
        sets = letters_content.within_words_sets(self.pictures, 32)
        letters_content.check_words("Words", sets)  # as generated: accepted
        for change in ({"question2": "", "question2Ans": True},  # a gap to find
                       {"question1": "lion"},                    # not a letter
                       {"answerChar": "z", **{f"question{k}Ans": False for k in range(1, 13)}}):
            broken = [[dict(sets[0][0], **change)]]
            with self.assertRaises(SystemExit, msg=change):
                letters_content.check_words("Words", broken)

    def test_the_words_come_from_the_groups_of_things_only(self):
        three, repeated, two = letters_content.word_pools(self.pictures)
        words = {w for w, _ in three + repeated + two}
        self.assertIn("ice cream", words)
        self.assertNotIn("library", words)  # a screen picture
        self.assertTrue(all(len(w) <= 10 for w in words))

    def wizard_with(self, change):
        doc = copy.deepcopy(self.table)
        change(doc["wizard"])
        folder = tempfile.mkdtemp()
        with open(os.path.join(folder, "letters.json"), "w", encoding="utf-8") as f:
            json.dump(doc, f)
        return folder

    def test_the_wizard_pairs_rise_from_same_letters_to_capitals_among_look_alikes(self):
        sets = letters_content.pairs_sets(CONTENT, 24)
        self.assertEqual(len(sets), 24)
        first, capitals, alike = sets[0][0], sets[6][0], sets[18][0]
        pairs = lambda a: [(a["question%d" % k], a["answer%d" % k]) for k in range(1, 5)]
        self.assertEqual(pairs(first), [(c + "_white", c + "_white") for c in "abcd"])
        self.assertEqual(pairs(capitals), [(c.upper() + "_white", c + "_white") for c in "abcd"])
        self.assertEqual(pairs(alike), [(c.upper() + "_white", c + "_white") for c in "bdpq"])

    def test_wizard_lists_that_are_not_four_letters_or_miss_the_range_are_refused(self):
        def not_letters(w):
            w["pairs"]["groups"][0] = "ab1d"
        def repeated(w):
            w["pairs"]["alike"][0] = "bbpq"
        def short(w):
            w["pairs"]["stages"][0]["sets"] = 5
        for change in (not_letters, repeated, short):
            with self.assertRaises(SystemExit, msg=change.__name__):
                letters_content.pairs_sets(self.wizard_with(change), 24)

    def test_the_tap_sets_find_one_letter_then_both_forms_then_among_look_alikes(self):
        table = letters_content.LetterTable(CONTENT, self.pictures)
        sets = letters_content.tap_sets(table, CONTENT, 16)
        letters_content.check_tap(table, "Tap", sets)  # as generated: accepted
        shown = lambda a: [(a["option%d" % k], a["option%d" % k + "Ans"]) for k in range(1, 5)]
        one = sets[0][0]
        self.assertEqual([key for key, right in shown(one) if right], [one["answerChar"]])
        both = sets[5][0]
        self.assertEqual({key for key, right in shown(both) if right},
                         {both["answerChar"], both["answerChar"].upper()})
        alike = sets[11][0]
        like = table.row(alike["answerChar"])["like"]
        self.assertTrue({key for key, right in shown(alike) if not right} & set(like))

    def test_a_tap_activity_a_child_cannot_play_is_refused(self):
        table = letters_content.LetterTable(CONTENT, self.pictures)
        a = letters_content.tap_sets(table, CONTENT, 16)[0][0]
        wrong = next(k for k in range(1, 5) if not a["option%d" % k + "Ans"])
        for change in ({"option%dAns" % k: False for k in range(1, 5)},  # nothing to find
                       {"option%d" % wrong: "apple"},                     # not a letter
                       {"option%dAns" % wrong: True}):                     # marked wrongly
            with self.assertRaises(SystemExit, msg=change):
                letters_content.check_tap(table, "Tap", [[dict(a, **change)]])


if __name__ == "__main__":
    unittest.main()
