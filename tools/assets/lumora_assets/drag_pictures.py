"""The pictures of the drag and pre-maths sets: the ringed form <key>_right of every picture a
child taps as right (content/premaths_drag.json; the counting pictures themselves are the
maths bake's count_<noun>_<n>), and the steps of the picture sequences, seq_<key>, from
content/drag_sorting.json."""
import json
import math
import os

from . import maths_pictures, pictures, svg
from .svg import fmt

SIZE = pictures.SIZE
def load(content_dir, name="premaths_drag.json"):
    with open(os.path.join(content_dir, name), encoding="utf-8") as f:
        return json.load(f)


def _emoji_of(content_dir):
    return {p["key"]: p["emoji"] for p in pictures.load_nouns(content_dir)}


def _count_body(code, n):
    """The drawing of the counting picture count_<noun>_<n>, for its ringed form."""
    centres, item = maths_pictures.count_layout(n)
    return "".join(svg.emoji(code, x, y + item / 2, item) for x, y in centres)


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
            raise SystemExit("premaths_drag.json: no shape '%s' in shapes.json" % name)
    for name in data["colours"]:
        if name not in colours:
            raise SystemExit("premaths_drag.json: no colour '%s' in shapes.json" % name)

    labels = ["PreMaths"]
    counted, largest = maths_pictures.load_counting(content_dir)
    for noun in data["more"]["nouns"]:
        if noun not in counted:
            raise SystemExit("premaths_drag.json: no counting pictures of '%s' "
                             "(counting_pictures.json)" % noun)
        code = code_of(noun)
        for n in range(1, largest + 1):
            cat.svg_picture("count_%s_%d_right" % (noun, n), "premaths",
                            _ringed(_count_body(code, n)), SIZE, SIZE, labels)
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
