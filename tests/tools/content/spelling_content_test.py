"""The spelling sets' generator: its word table and the records it refuses."""
import copy
import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

from lumora_content import sources, spelling_content  # noqa: E402
from lumora_content.pictures import Pictures  # noqa: E402
from lumora_content.spelling_content import BOX, COPY, FILL  # noqa: E402

CONTENT = os.path.join(ROOT, "content")
PLACES = 12


def letters_of(record):
    return "".join(record[f"answer{k}"] or " " for k in range(1, record["wordCount"] + 1))


class SpellingContent(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        sources.read_scene_ranges(CONTENT)
        cls.pictures = Pictures(CONTENT)
        with open(os.path.join(CONTENT, "spelling_words.json"), encoding="utf-8") as f:
            cls.doc = json.load(f)
        cls.table = spelling_content.WordTable(CONTENT, cls.pictures)

    def table_with(self, change):
        doc = copy.deepcopy(self.doc)
        change(doc)
        folder = tempfile.mkdtemp()
        with open(os.path.join(folder, "spelling_words.json"), "w", encoding="utf-8") as f:
            json.dump(doc, f)
        return spelling_content.WordTable(folder, self.pictures)

    def sets(self, scene):
        return spelling_content.level_sets(self.table, scene, PLACES)

    def test_the_table_refuses_words_a_child_cannot_spell_from_a_picture(self):
        cases = {
            "quokka": lambda d: d["stages"][0]["words"].append("quokka"),       # no picture
            "library": lambda d: d["stages"][2]["words"].append("tile_library"),  # a screen
            "fish": lambda d: d["stages"][0]["words"].append("fish"),         # four letters
            "apple": lambda d: d["stages"][2]["words"].append("apple"),       # a repeated p
            "lion": lambda d: d["stages"][3]["words"].append("lion"),         # none repeated
        }
        for word, change in cases.items():
            with self.subTest(word=word), self.assertRaises(SystemExit) as e:
                self.table_with(change)
            self.assertIn(word, str(e.exception))

    def test_every_level_is_accepted_as_generated_and_rises_to_two_word_names(self):
        for scene, kinds in (("SpellingsBasicSet1To20", COPY), ("SpellingsBasicSet21To37", COPY),
                             ("SpellingsIntermediateSet1To55", FILL),
                             ("SpellingsAdvancedSet1To19", FILL)):
            with self.subTest(scene=scene):
                sets = self.sets(scene)
                spelling_content.check_sets(scene, kinds, sets, PLACES, self.pictures)
                self.assertTrue(all(len(letters_of(r)) == 3 for r in sets[0]))
                self.assertTrue(any(" " in letters_of(r) for r in sets[-1]))
                words = [letters_of(r) for r in sets[-2] + sets[-1]]
                self.assertTrue(any(len(set(w)) < len(w.replace(" ", "")) for w in words))

    def test_a_repeated_letter_lets_each_of_its_tiles_fill_each_of_its_slots(self):
        record = spelling_content.copy_record("apple", "apple", "x", "ghost", _Rng(), PLACES)
        self.assertEqual(record["repeat2"], [2, 3])
        self.assertEqual(record["repeat3"], [2, 3])
        self.assertEqual(record["repeat1"], [])
        self.assertEqual(record["question2"], "sp_ghost_p")

    def test_the_fill_level_brings_words_back_with_more_letters_to_fill(self):
        sets = self.sets("SpellingsIntermediateSet1To55")
        # Within each stage of the level, a word that comes back has as many boxes or more.
        boxes = {}
        for n, records in enumerate(sets):
            stage = self.table.stage_of(n, len(sets))
            for r in records:
                count = sum(r[f"question{k}"] == BOX for k in range(1, 16))
                boxes.setdefault((stage, r["completed"]), []).append(count)
        came_back = [counts for counts in boxes.values() if len(counts) > 1]
        self.assertTrue(came_back)
        self.assertTrue(all(counts == sorted(counts) for counts in came_back))
        self.assertTrue(any(counts[-1] > counts[0] for counts in came_back))
        # The first set leaves one letter, the last one.
        first = sets[0][0]
        self.assertEqual([k for k in range(1, 16) if first[f"question{k}"] == BOX],
                         [first["wordCount"]])

    def test_the_spell_level_shows_only_the_first_letter_and_only_at_first(self):
        sets = self.sets("SpellingsAdvancedSet1To19")
        first, last = sets[0][0], sets[-1][0]
        self.assertEqual(first["question1"], first["answer1"])
        self.assertTrue(all(first[f"question{k}"] == BOX for k in range(2, first["wordCount"] + 1)))
        self.assertTrue(all(last[f"question{k}"] in (BOX, "") for k in range(1, 16)))

    def test_records_the_board_could_never_complete_are_refused(self):
        def base(kinds):
            scene = ("SpellingsBasicSet21To37" if kinds == COPY
                     else "SpellingsIntermediateSet1To55")
            return [copy.deepcopy(self.sets(scene)[0])]

        def set_field(k, value):
            return lambda r: r.__setitem__(k, value)

        cases = [
            ("unknown field", COPY, set_field("answer16", "a"), "unknown"),
            ("tile outside the places", COPY, set_field("answer1Pos", PLACES), "outside"),
            ("slot without a tile", COPY, set_field("answer2", ""), "no tile can fill slot 2"),
            ("missing picture", COPY, set_field("questionImage", "quokka"), "quokka"),
            ("slot of no kind", FILL, set_field("question1", "b"), "neither"),
            ("box without a tile", FILL, set_field(f"answer{3}", ""), "no tile"),
            ("box tile is a box", FILL, set_field("answer3", BOX), "both"),
            ("repeat names a prefilled slot", FILL, set_field("repeat3", [1, 3]), "not"),
        ]
        for name, kinds, change, message in cases:
            with self.subTest(case=name):
                sets = base(kinds)
                record = sets[0][0]
                if kinds == FILL:
                    # A three-letter word with its last letter left to fill.
                    self.assertEqual(record["question3"], BOX)
                change(record)
                with self.assertRaises(SystemExit) as e:
                    spelling_content.check_sets("Scene", kinds, sets, PLACES, self.pictures)
                self.assertIn(message, str(e.exception))


class _Rng:
    def sample(self, population, n):
        return list(population)[:n]


if __name__ == "__main__":
    unittest.main()
