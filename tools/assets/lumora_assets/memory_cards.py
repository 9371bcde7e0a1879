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
- card_count_<noun>_<n>: the counting picture count_<noun>_<n> on a card (the countingNouns of
  memory_pairs.json, 1 to counting_pictures.json's largest);
- the speaker card (memory_pairs.json's cardFront): the face of every card that says a word.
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


def speaker_card():
    """A speaker sending out sound, in the middle of the card."""
    cx, cy = W / 2 - 30, (H - 10) / 2
    body = ('<path d="M%s %s h44 l64 -56 v192 l-64 -56 h-44 z" fill="%s" stroke="%s" '
            'stroke-width="14" stroke-linejoin="round"/>'
            % (svg.fmt(cx - 70), svg.fmt(cy - 40), svg.PRIMARY, svg.PRIMARY))
    for r in (46, 86):
        body += ('<path d="M%s %s a%d %d 0 0 1 0 %d" fill="none" stroke="%s" stroke-width="16" '
                 'stroke-linecap="round"/>'
                 % (svg.fmt(cx + 60), svg.fmt(cy - r), r, r, 2 * r, svg.PRIMARY))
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
    cat.svg_picture(pairs["cardFront"], "cards", speaker_card(), W, H, LABELS)
    with open(os.path.join(content_dir, "counting_pictures.json"), encoding="utf-8") as f:
        largest = json.load(f)["largest"]
    for noun in pairs["countingNouns"]:
        for n in range(1, largest + 1):
            key = "count_%s_%d" % (noun, n)
            cat.svg_picture("card_" + key, "cards", picture_card(baked(key)), W, H, LABELS)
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
