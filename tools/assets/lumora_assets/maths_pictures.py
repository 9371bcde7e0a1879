"""Pictures of the sums: counting pictures, the signs, and numerals baked white for tinting.

count_<noun>_<n> shows n of one noun (1 to content/counting_pictures.json's "largest") in
short centred rows, each row at most four, in patterns a child knows from dice and dominoes,
so the things can be counted at a glance or one by one. All pictures of a noun use the
same grid, so counts side by side look alike but for their number.
"""
import json
import os

from . import pictures, svg
from .svg import fmt

SIZE = pictures.SIZE
AREA = SIZE - 2 * pictures.MARGIN

# Rows from top to bottom for each count.
ROWS = {
    1: [1], 2: [2], 3: [1, 2], 4: [2, 2], 5: [2, 1, 2], 6: [3, 3], 7: [2, 3, 2],
    8: [3, 2, 3], 9: [3, 3, 3], 10: [3, 4, 3],
}
# The largest a counted thing is drawn, so one duck is not a giant beside three.
ITEM_MAX = 230
ITEM_SHARE = 0.88   # of its cell, leaving a gap between neighbours

SIGN_COLOUR = "#F2994A"     # plus, minus and equals: warm orange, apart from the numerals
QUESTION_COLOUR = svg.PRIMARY
WHITE = "#FFFFFF"


def load_counting(content_dir):
    with open(os.path.join(content_dir, "counting_pictures.json"), encoding="utf-8") as f:
        data = json.load(f)
    return data["nouns"], int(data["largest"])


def count_layout(n):
    """Centres (x, y) of the n things and the size each is drawn at."""
    rows = ROWS[n]
    cell = min(AREA / max(rows), AREA / len(rows))
    item = min(ITEM_MAX, cell * ITEM_SHARE)
    top = SIZE / 2 - cell * len(rows) / 2
    centres = []
    for r, count in enumerate(rows):
        left = SIZE / 2 - cell * count / 2
        for c in range(count):
            centres.append((left + cell * (c + 0.5), top + cell * (r + 0.5)))
    return centres, item


def counting_picture(emoji_code, n):
    centres, item = count_layout(n)
    body = "".join(svg.emoji(emoji_code, x, y + item / 2, item) for x, y in centres)
    return svg.doc(SIZE, SIZE, body)


def counting(cat, content_dir):
    nouns, largest = load_counting(content_dir)
    codes = {p["key"]: p["emoji"] for p in pictures.load_nouns(content_dir)}
    for noun in nouns:
        if noun not in codes:
            raise SystemExit("counting_pictures.json: '%s' is not in pictures.json" % noun)
        for n in range(1, largest + 1):
            cat.svg_picture("count_%s_%d" % (noun, n), "counting", counting_picture(codes[noun], n),
                            SIZE, SIZE, ["Counting", "Counting_" + noun])


def _bar(cx, cy, w, h, colour):
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
            % (fmt(cx - w / 2), fmt(cy - h / 2), fmt(w), fmt(h), fmt(min(w, h) / 2), colour))


def _sign(kind, colour):
    c = SIZE / 2
    long_side, thick = 300, 64
    if kind == "plus":
        body = _bar(c, c, long_side, thick, colour) + _bar(c, c, thick, long_side, colour)
    elif kind == "minus":
        body = _bar(c, c, long_side, thick, colour)
    else:
        body = _bar(c, c - 62, long_side, thick, colour) + _bar(c, c + 62, long_side, thick, colour)
    return svg.doc(SIZE, SIZE, body)


def signs(cat):
    """sign_plus, sign_minus, sign_equals, sign_question (blue) and sign_question_white."""
    for kind in ("plus", "minus", "equals"):
        cat.svg_picture("sign_" + kind, "signs", _sign(kind, SIGN_COLOUR), SIZE, SIZE, ["Signs"])
    cat.svg_picture("sign_question", "signs", pictures.glyph_picture("?", fill=QUESTION_COLOUR),
                    SIZE, SIZE, ["Signs"])
    cat.svg_picture("sign_question_white", "signs", pictures.glyph_picture("?", fill=WHITE), SIZE,
                    SIZE, ["Signs", "White"])


# The tile a sum stands on where it is joined to its result: three pictures wide, one high.
SUM_TILE_W, SUM_TILE_H = 3 * SIZE, SIZE


def sum_tile(cat):
    """maths_sum_tile: a wide white tile that one sum (operand, sign, operand) stands on."""
    pad = 24
    body = svg.rounded_tile(pad, pad, SUM_TILE_W - 2 * pad, SUM_TILE_H - 2 * pad - 12, 72,
                            svg.TILE, border=svg.TILE_BORDER, border_width=12)
    cat.svg_picture("maths_sum_tile", "signs",
                    svg.doc(SUM_TILE_W, SUM_TILE_H, body, defs=svg.shadow_filter()), SUM_TILE_W,
                    SUM_TILE_H, ["Signs"])


def white_numbers(cat):
    """num_<n>_white: the numerals of num_<n> in white, for scenes that tint them."""
    for n in range(21):
        cat.svg_picture("num_%d_white" % n, "numbers", pictures.number_picture(n, fill=WHITE),
                        SIZE, SIZE, ["Numbers", "White"])


# How much later a question clock asks about, by the key's last part.
LATER = {"hour": "one hour later", "half": "half an hour later",
         "quarter": "a quarter hour later"}
LATER_CLOCK = 0.74  # the face's share of the picture, above its words


def later_face(hour, minute, step):
    """An analog face with how much later written under it."""
    shift = SIZE * (1 - LATER_CLOCK) / 2
    body = ('<g transform="translate(%s 0) scale(%s)">%s</g>'
            % (fmt(shift), fmt(LATER_CLOCK), pictures.analog_clock_body(hour, minute)))
    body += svg.text(SIZE / 2, SIZE - 38, 46, LATER[step], weight="bold")
    return svg.doc(SIZE, SIZE, body, defs=svg.shadow_filter())


def later_faces(cat):
    """later_<h>_<mm>_<hour|half|quarter>: the question clocks of "what time will it be", at
    every quarter hour."""
    for hour in range(1, 13):
        for minute in (0, 15, 30, 45):
            for step in LATER:
                cat.svg_picture("later_%d_%02d_%s" % (hour, minute, step), "clocks",
                                later_face(hour, minute, step), SIZE, SIZE,
                                ["Clocks", "ClocksLater"])


def write(cat, content_dir):
    counting(cat, content_dir)
    signs(cat)
    sum_tile(cat)
    white_numbers(cat)
    later_faces(cat)
