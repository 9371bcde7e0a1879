"""The faces of the memory cards: a white card (the size of the card back) carrying a picture, a
word in Andika, a capital or a small letter, a numeral or a sum. The keys:

- card_<picture key>: a baked picture on a card (the nouns of the groups content/
  memory_pairs.json names, and the pictures its scenes pair, such as paint drops or counting
  pictures);
- word_<noun>: the noun's word, for the words memory_pairs.json lists;
- card_upper_<letter> and card_lower_<letter>: a capital and a small letter, a-z;
- card_num_<n>: a numeral, 0-20; card_sum_<a>_<b>: "a + b", a and b from 1, a + b up to 10;
- card_color_<colour> and card_shape_<shape>_<colour>: a paint drop, a shape in a colour (the
  colours and shapes memory_pairs.json names);
- memory_count_<noun>_<n>: n pictures of the noun to count, 1-10 (the countingNouns of
  memory_pairs.json).
"""
import math
import json
import os
import re

from . import svg
from .pictures import load_nouns

W, H = 384, 512
PAD = 20
PICTURE = 300          # the side of a picture on its card
GLYPH = 300            # font size of a letter or a one-digit numeral
BASELINE = 352         # shared by letters and numerals, so they sit as in a book
SUM_SIZE = 120
WORD_WIDTH = 300       # the widest a word may be drawn
MAX_SUM = 10
MAX_NUMERAL = 20
MAX_COUNT = 10
LABELS = ["MemoryCards"]


def _load_pairs(content_dir):
    with open(os.path.join(content_dir, "memory_pairs.json"), encoding="utf-8") as f:
        return json.load(f)


def _ground():
    return svg.rounded_tile(PAD, PAD, W - 2 * PAD, H - 2 * PAD - 10, 44, svg.TILE,
                            border=svg.TILE_BORDER, border_width=12)


def _card(body):
    return svg.doc(W, H, _ground() + body, defs=svg.shadow_filter())


def nested(picture_svg, x, y, size, prefix):
    """A square picture document drawn at (x, y), `size` units on a side; its ids take the
    prefix so that they cannot meet the card's own."""
    m = re.match(r'\s*<svg[^>]*viewBox="([^"]+)"[^>]*>(.*)</svg>\s*$', picture_svg, re.S)
    if not m:
        raise ValueError("not an SVG picture document")
    view, inner = m.group(1), m.group(2)
    inner = re.sub(r'\bid="([^"]+)"', r'id="%s\1"' % prefix, inner)
    inner = re.sub(r'url\(#([^)]+)\)', r'url(#%s\1)' % prefix, inner)
    inner = re.sub(r'href="#([^"]+)"', r'href="#%s\1"' % prefix, inner)
    return ('<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s">%s</svg>'
            % (svg.fmt(x), svg.fmt(y), svg.fmt(size), svg.fmt(size), view, inner))


def picture_card(picture_svg):
    top = (H - 10 - PICTURE) / 2
    return _card(nested(picture_svg, (W - PICTURE) / 2, top, PICTURE, "p"))


def counting_card(picture_svg, n):
    """n pictures in rows: one column for one, two up to six, three above; the last row is
    centred."""
    cols = 1 if n == 1 else 2 if n <= 6 else 3
    rows = math.ceil(n / cols)
    left, top = PAD + 16, PAD + 16
    width, height = W - 2 * left, H - 10 - 2 * top
    cell = min(width / cols, height / rows)
    size = cell * 0.88
    body = ""
    y0 = top + (height - rows * cell) / 2
    for i in range(n):
        row, col = divmod(i, cols)
        in_row = min(cols, n - row * cols)
        x0 = left + (width - in_row * cell) / 2
        body += nested(picture_svg, x0 + col * cell + (cell - size) / 2,
                       y0 + row * cell + (cell - size) / 2, size, "c%d_" % i)
    return _card(body)


def text_card(content, size, baseline):
    return _card(svg.text(W / 2, baseline, size, content, weight="bold"))


def word_size(word):
    # Andika's small letters run about 0.56 em wide on average.
    return min(140.0, WORD_WIDTH / (0.56 * len(word)))


def write(cat, content_dir):
    pairs = _load_pairs(content_dir)
    nouns = {p["key"]: p for p in load_nouns(content_dir)}
    for key, p in nouns.items():
        if p["group"] in pairs["pictureGroups"]:
            cat.svg_picture("card_" + key, "cards", picture_card(cat.svg_of(key)), W, H, LABELS)
    def baked(key):
        picture = cat.svg_of(key)
        if picture is None:
            raise SystemExit("memory_pairs.json: no baked picture '%s' to put on a card" % key)
        return picture
    for colour in pairs["colours"]:
        cat.svg_picture("card_color_" + colour, "cards", picture_card(baked("color_" + colour)),
                        W, H, LABELS)
        for shape in pairs["shapes"]:
            key = "shape_%s_%s" % (shape, colour)
            cat.svg_picture("card_" + key, "cards", picture_card(baked(key)), W, H, LABELS)
    for noun in pairs["countingNouns"]:
        picture = baked(noun)
        for n in range(1, MAX_COUNT + 1):
            cat.svg_picture("memory_count_%s_%d" % (noun, n), "cards", counting_card(picture, n),
                            W, H, LABELS)
    for length, words in sorted(pairs["words"].items()):
        for noun in words:
            if noun not in nouns:
                raise SystemExit("memory_pairs.json: the word '%s' has no picture" % noun)
            word = nouns[noun].get("word", noun)
            size = word_size(word)
            cat.svg_picture("word_" + noun, "cards", text_card(word, size, H / 2 + size * 0.3),
                            W, H, LABELS)
    for i in range(26):
        lower = chr(ord("a") + i)
        cat.svg_picture("card_upper_" + lower, "cards", text_card(lower.upper(), GLYPH, BASELINE),
                        W, H, LABELS)
        cat.svg_picture("card_lower_" + lower, "cards", text_card(lower, GLYPH, BASELINE),
                        W, H, LABELS)
    for n in range(MAX_NUMERAL + 1):
        size = GLYPH if n < 10 else 230
        cat.svg_picture("card_num_%d" % n, "cards", text_card(str(n), size, BASELINE), W, H,
                        LABELS)
    for a in range(1, MAX_SUM):
        for b in range(1, MAX_SUM - a + 1):
            cat.svg_picture("card_sum_%d_%d" % (a, b), "cards",
                            text_card("%d + %d" % (a, b), SUM_SIZE, H / 2 + SUM_SIZE * 0.3),
                            W, H, LABELS)
