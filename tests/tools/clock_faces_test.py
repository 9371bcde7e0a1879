#!/usr/bin/env python3
"""The baked analog faces read at a glance: read back from each face's SVG, no two numerals
touch, every numeral stands inside the minute ticks, and neither hand reaches a numeral at any
time of the clock sets."""
import itertools
import math
import os
import re
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))

from lumora_assets import pictures  # noqa: E402

# Andika's digits, in em: each advances 0.586, and stands 0.725 above the baseline.
DIGIT_ADVANCE = 0.586
DIGIT_HEIGHT = 0.725
GAP = 4  # the least space between two numerals, in pixels of the 512 square

ATTR = re.compile(r'([\w-]+)="([^"]*)"')
TEXT = re.compile(r"<text ([^>]*)>([^<]*)</text>")
LINE = re.compile(r"<line ([^>]*)/>")
FACE = re.compile(r'<circle ([^>]*fill="#FFFFFF"[^>]*)/>')


def attrs(s):
    return dict(ATTR.findall(s))


class Face:
    """The geometry of one face: its centre, the numerals' boxes, the ticks and the hands."""

    def __init__(self, doc):
        face = attrs(FACE.search(doc).group(1))
        self.cx, self.cy = float(face["cx"]), float(face["cy"])
        self.numerals = {}  # text -> (left, top, right, bottom, font size, baseline x, y)
        for a, content in TEXT.findall(doc):
            a = attrs(a)
            assert a["text-anchor"] == "middle", a
            x, y, size = float(a["x"]), float(a["y"]), float(a["font-size"])
            half = len(content) * DIGIT_ADVANCE * size / 2
            self.numerals[content] = (x - half, y - DIGIT_HEIGHT * size, x + half, y, size)
        self.ticks, self.hands = [], []
        for a in LINE.findall(doc):
            a = attrs(a)
            ends = [(float(a["x1"]), float(a["y1"])), (float(a["x2"]), float(a["y2"]))]
            line = ([self.radius(p) for p in ends], float(a["stroke-width"]))
            # A hand starts just behind the centre; a tick lies out by the rim.
            (self.hands if min(line[0]) < 30 else self.ticks).append(line)

    def radius(self, p):
        return math.hypot(p[0] - self.cx, p[1] - self.cy)

    def nearest(self, box):
        """How far the box's nearest point lies from the centre."""
        left, top, right, bottom = box[:4]
        dx = max(left - self.cx, 0, self.cx - right)
        dy = max(top - self.cy, 0, self.cy - bottom)
        return math.hypot(dx, dy)

    def farthest(self, box):
        left, top, right, bottom = box[:4]
        return max(self.radius(p) for p in itertools.product((left, right), (top, bottom)))


def faces():
    for hour in range(1, 13):
        for minute in range(0, 60, 5):
            yield "clock_%d_%02d" % (hour, minute), Face(pictures._analog_clock(hour, minute))


class AnalogFaces(unittest.TestCase):
    def test_the_numerals_stand_apart_inside_the_ticks(self):
        face = Face(pictures._analog_clock(10, 10))
        self.assertEqual(sorted(face.numerals, key=int), [str(h) for h in range(1, 13)])
        for (a, p), (b, q) in itertools.combinations(face.numerals.items(), 2):
            apart = max(q[0] - p[2], p[0] - q[2], q[1] - p[3], p[1] - q[3])
            self.assertGreaterEqual(apart, GAP, "%s and %s" % (a, b))
        ticks_begin = min(min(r) - width / 2 for r, width in face.ticks)
        for n, box in face.numerals.items():
            self.assertLess(face.farthest(box), ticks_begin, n)

    def test_no_hand_reaches_a_numeral_at_any_time(self):
        for key, face in faces():
            with self.subTest(key):
                self.assertEqual(len(face.hands), 2)
                clear = min(face.nearest(box) for box in face.numerals.values())
                for radii, width in face.hands:
                    tip = max(radii)
                    self.assertLess(tip + width / 2, clear)
                    # Shorter than the numerals' ring less half a numeral, wherever it points.
                    for box in face.numerals.values():
                        ring = face.radius(((box[0] + box[2]) / 2, (box[1] + box[3]) / 2))
                        self.assertLess(tip, ring - box[4] / 2)


if __name__ == "__main__":
    unittest.main()
