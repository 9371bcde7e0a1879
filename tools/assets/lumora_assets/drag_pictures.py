"""The pictures of the drag and pre-maths sets: counting pictures (one to ten of a noun) and
the ringed form <key>_right of every picture a child taps as right, from
content/premaths_drag.json; and the steps of the picture sequences, seq_<key>, from
content/drag_sorting.json."""
import json
import math
import os

from . import pictures, svg
from .svg import fmt

SIZE = pictures.SIZE
MAX_COUNT = 10
# Where n copies stand in the 448 px drawing area: rows of this many, top to bottom.
ROWS = {1: [1], 2: [2], 3: [3], 4: [2, 2], 5: [3, 2], 6: [3, 3], 7: [4, 3], 8: [4, 4],
        9: [3, 3, 3], 10: [4, 3, 3]}


def load(content_dir, name="premaths_drag.json"):
    with open(os.path.join(content_dir, name), encoding="utf-8") as f:
        return json.load(f)


def _emoji_of(content_dir):
    return {p["key"]: p["emoji"] for p in pictures.load_nouns(content_dir)}


def _count_body(code, n):
    rows = ROWS[n]
    inner = SIZE - 2 * pictures.MARGIN
    cell = inner / max(max(rows), len(rows))
    size = cell * 0.86
    top = (SIZE - cell * len(rows)) / 2
    body = ""
    for r, in_row in enumerate(rows):
        left = (SIZE - cell * in_row) / 2
        for c in range(in_row):
            body += svg.emoji(code, left + cell * (c + 0.5), top + cell * (r + 1) - cell * 0.07,
                              size)
    return body


def _shape_body(name, colour):
    edge = "#D9D2C3" if colour == "#FFFFFF" else "none"
    return ('<g fill="%s" stroke="%s" stroke-width="10">%s</g>'
            % (colour, edge, pictures._shape_path(name)))


def _ringed(body):
    """The picture drawn a little smaller inside a green ring, a white tick on green at its top
    right: the look of a right answer."""
    c = SIZE / 2
    k = 0.8
    out = ('<circle cx="%s" cy="%s" r="236" fill="#FFFFFF" opacity="0.9"/>' % (fmt(c), fmt(c)))
    out += ('<g transform="translate(%s %s) scale(%s)">%s</g>'
            % (fmt(c * (1 - k)), fmt(c * (1 - k)), fmt(k), body))
    out += ('<circle cx="%s" cy="%s" r="236" fill="none" stroke="%s" stroke-width="20"/>'
            % (fmt(c), fmt(c), svg.CORRECT))
    out += '<circle cx="424" cy="88" r="64" fill="%s" stroke="#FFFFFF" stroke-width="10"/>' % (
        svg.CORRECT)
    out += svg.tick(424, 92, 70, width=16)
    return svg.doc(SIZE, SIZE, out)


def _noun_body(code):
    inner = SIZE - 2 * pictures.MARGIN
    return svg.emoji(code, SIZE / 2, SIZE - pictures.MARGIN, inner)


def sequence_steps(cat, content_dir):
    for key, code in sorted(load(content_dir, "drag_sorting.json")["steps"].items()):
        cat.svg_picture("seq_" + key, "sequences", svg.doc(SIZE, SIZE, _noun_body(code)), SIZE,
                        SIZE, ["Sequences"])


def write(cat, content_dir):
    sequence_steps(cat, content_dir)
    data = load(content_dir)
    emoji = _emoji_of(content_dir)

    def code_of(noun):
        if noun not in emoji:
            raise SystemExit("premaths_drag.json: picture '%s' is not in pictures.json" % noun)
        return emoji[noun]

    shapes, colours = pictures.load_shapes(content_dir)
    for name in data["shapes"]:
        if name not in shapes:
            raise SystemExit("premaths_drag.json: no shape '%s' to draw" % name)
    for name in data["colours"]:
        if name not in colours:
            raise SystemExit("premaths_drag.json: no colour '%s' to draw" % name)

    labels = ["PreMaths"]
    for noun in data["more"]["nouns"]:
        code = code_of(noun)
        for n in range(1, MAX_COUNT + 1):
            key = "drag_count_%s_%d" % (noun, n)
            body = _count_body(code, n)
            cat.svg_picture(key, "premaths", svg.doc(SIZE, SIZE, body), SIZE, SIZE, labels)
            cat.svg_picture(key + "_right", "premaths", _ringed(body), SIZE, SIZE, labels)
    nouns = set(data["sizes"]["nouns"])
    for things in list(data["colourThings"].values()) + list(data["shapeThings"].values()):
        nouns.update(things)
    for noun in sorted(nouns):
        cat.svg_picture(noun + "_right", "premaths", _ringed(_noun_body(code_of(noun))), SIZE,
                        SIZE, labels)
    for name in data["shapes"]:
        for cname in data["colours"]:
            key = "shape_%s_%s_right" % (name, cname)
            cat.svg_picture(key, "premaths", _ringed(_shape_body(name, colours[cname])),
                            SIZE, SIZE, labels)
        key = "shape_%s_right" % name
        cat.svg_picture(key, "premaths", _ringed(_shape_body(name, colours["blue"])),
                        SIZE, SIZE, labels)
