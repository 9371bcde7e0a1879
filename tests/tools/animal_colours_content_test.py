#!/usr/bin/env python3
"""The colouring animal games' content: the distractor is another colour, closer in later
games; two regions are named with two colours; each hint mark stands on its own region of the
baked masks; and the generator and the bake refuse lists naming what they cannot paint or
draw, or an index outside its list."""
import copy
import os
import struct
import sys
import unittest
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
# The baked assets (the build passes its folder).
ASSETS = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ROOT, "build", "assets")

from lumora_content import animal_colours  # noqa: E402
from lumora_content.animal_lines import game_numbers  # noqa: E402
from lumora_assets import animal_colours as colour_bake  # noqa: E402
from changed_content import ChangedContent, load  # noqa: E402


def alpha_at(path, x, y):
    """The alpha of one pixel of a baked 8-bit RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    i, idat, width = 8, b"", 0
    while i < len(data):
        n, kind = struct.unpack(">I4s", data[i:i + 8])
        if kind == b"IHDR":
            width, _, depth, colour = struct.unpack(">IIBB", data[i + 8:i + 18])
            assert (depth, colour) == (8, 6), path
        elif kind == b"IDAT":
            idat += data[i + 8:i + 8 + n]
        i += 12 + n
    raw, stride, prev = zlib.decompress(idat), 4 * width, bytearray(4 * width)
    for row in range(y + 1):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for k in range(stride):
            a = line[k - 4] if k >= 4 else 0
            b, c = prev[k], prev[k - 4] if k >= 4 else 0
            if kind == 1:
                line[k] = (line[k] + a) & 255
            elif kind == 2:
                line[k] = (line[k] + b) & 255
            elif kind == 3:
                line[k] = (line[k] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[k] = (line[k] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
    return prev[4 * x + 3]


class ColourGames(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cc = animal_colours.ColourContent(CONTENT)

    def test_the_distractor_is_another_colour_and_closer_later(self):
        numbers, _ = game_numbers("AnimalsBasicSet39To42")
        sets = animal_colours.one_region_sets(self.cc, numbers)
        names = self.cc.names
        near = []
        for activities in sets:
            n = 0
            for a in activities:
                right, other = names[a["answerColor"]], names[a["option2Color"]]
                self.assertNotEqual(right, other)
                self.assertIn(right, a["instruction"])
                self.assertNotEqual(a["answerPos"], a["option2Pos"])
                n += other in self.cc.data["near"][right]
            near.append(n)
        self.assertEqual(near[0], 0)
        self.assertEqual(near[-1], len(sets[-1]))

    def test_two_regions_two_colours_each_named(self):
        numbers, _ = game_numbers("AnimalsIntermediateSet51To54")
        for activities in animal_colours.two_region_sets(self.cc, numbers):
            said = [a["instruction"] for a in activities]
            self.assertEqual(len(set(said)), len(said))  # each instruction is spoken
            for a in activities:
                c1, c2 = self.cc.names[a["answer1Color"]], self.cc.names[a["answer2Color"]]
                self.assertNotEqual(c1, c2)
                self.assertIn(f"{c1} and", a["instruction"])
                self.assertTrue(a["instruction"].endswith(f"{c2}."))

    def test_an_index_outside_its_list_is_refused(self):
        numbers, _ = game_numbers("AnimalsBasicSet39To42")
        for field, value in (("answerColor", len(self.cc.palette)), ("option2Pos", -1)):
            sets = animal_colours.one_region_sets(self.cc, numbers)
            sets[0][0][field] = value
            with self.subTest(field=field), self.assertRaises(SystemExit) as e:
                animal_colours.check(self.cc, None, "AnimalsBasicSet39To42", sets)
            self.assertIn(field, str(e.exception))

    def test_lists_naming_what_cannot_be_painted_are_refused(self):
        cases = [
            (lambda d: d["oneRegion"]["animals"].update({"whale": ["blue"]}), "whale"),
            (lambda d: d["oneRegion"]["animals"]["fish"].append("gold"), "gold"),
            (lambda d: d["twoRegions"]["animals"]["fish"].append(["red", "red"]), "fish"),
        ]
        for change, word in cases:
            with self.subTest(word=word), ChangedContent("animal_colours.json", change) as c:
                with self.assertRaises(SystemExit) as e:
                    animal_colours.ColourContent(c)
                self.assertIn(word, str(e.exception))

    def test_the_hint_marks_stand_on_their_regions(self):
        data = self.cc.data
        folder = os.path.join(ASSETS, "animals")
        for animal in data["oneRegion"]["animals"]:
            with self.subTest(animal=animal):
                whole = os.path.join(folder, animal_colours.fill_key(animal) + ".png")
                self.assertEqual(alpha_at(whole, *data["hint1"]), 255)
        for animal in data["twoRegions"]["animals"]:
            r1, r2 = self.cc.pictures[animal]["regions"]
            for region, other, at in ((r1, r2, data["hint1"]), (r2, r1, data["hint2"])):
                with self.subTest(animal=animal, region=region):
                    mine = os.path.join(folder, animal_colours.fill_key(animal, region) + ".png")
                    theirs = os.path.join(folder, animal_colours.fill_key(animal, other) + ".png")
                    self.assertEqual(alpha_at(mine, *at), 255)
                    self.assertEqual(alpha_at(theirs, *at), 0)

    def test_the_bake_draws_every_layer_and_refuses_a_picture_without_template(self):
        class Catalog:
            def __init__(self):
                self.keys = []

            def svg_picture(self, key, *args, **kw):
                self.keys.append(key)

        cat = Catalog()
        colour_bake.write(cat, CONTENT)
        for animal, p in load("animal_colours.json")["pictures"].items():
            for key in [animal_colours.outline_key(animal), animal_colours.fill_key(animal)] + [
                    animal_colours.fill_key(animal, r) for r in p["regions"]]:
                self.assertIn(key, cat.keys)

        def whale(d):
            d["pictures"]["whale"] = copy.deepcopy(d["pictures"]["fish"])

        with ChangedContent("animal_colours.json", whale) as content:
            with self.assertRaises(SystemExit) as e:
                colour_bake.write(Catalog(), content)
            self.assertIn("whale", str(e.exception))


if __name__ == "__main__":
    unittest.main()
