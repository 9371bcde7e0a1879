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


if __name__ == "__main__":
    unittest.main()
