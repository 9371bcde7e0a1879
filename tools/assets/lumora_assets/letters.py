"""Pictures of the letter sets: the capitals under their own keys "A" ... "Z" (sharing the
files of "a_upper" ...), white glyphs for letters tinted in the scenes, the bubble that carries
a letter, and each letter noun's picture with its word written under it, the set's letter in
colour."""
import json
import os
import string

from . import svg
from .pictures import SIZE, glyph_picture

BUBBLE_FILL = "#BFE3FF"
BUBBLE_EDGE = "#7CC3F5"
WORD_LETTER = "#EB5757"  # the letter of the set stands out in the word


def _table(content_dir):
    with open(os.path.join(content_dir, "letters.json"), encoding="utf-8") as f:
        return json.load(f)["letters"]


def _nouns(content_dir):
    with open(os.path.join(content_dir, "pictures.json"), encoding="utf-8") as f:
        return {p["key"]: p for p in json.load(f)["pictures"]}


def _bubble():
    c = SIZE / 2
    body = ('<circle cx="%s" cy="%s" r="214" fill="%s" opacity="0.18" filter="url(#soft)"/>'
            % (svg.fmt(c), svg.fmt(c + 10), svg.SHADOW))
    body += ('<circle cx="%s" cy="%s" r="210" fill="%s" stroke="%s" stroke-width="14"/>'
             % (svg.fmt(c), svg.fmt(c), BUBBLE_FILL, BUBBLE_EDGE))
    body += ('<ellipse cx="170" cy="150" rx="56" ry="30" fill="#FFFFFF" opacity="0.8" '
             'transform="rotate(-35 170 150)"/>')
    return svg.doc(SIZE, SIZE, body, defs=svg.shadow_filter())


def _word_picture(emoji, word, letter):
    """The noun's picture above its word; every letter of the word that is the set's letter
    is drawn in colour."""
    body = svg.emoji(emoji, SIZE / 2, 350, 320)
    shown = "".join('<tspan fill="%s">%s</tspan>' % (WORD_LETTER, ch) if ch == letter else ch
                    for ch in word)
    size = min(120, 820 / max(1, len(word)))
    body += svg.text(SIZE / 2, 468, size, shown, weight="bold")
    return svg.doc(SIZE, SIZE, body)


# The stages of a picture coming into colour: stage k of n (k < n) is the picture at this
# opacity; stage n is the picture itself.
STAGE_COUNTS = (2, 3, 4)


def stage_opacity(k, n):
    return 0.2 + 0.8 * k / n


def _stage_picture(emoji, opacity):
    margin = 32
    return svg.doc(SIZE, SIZE, svg.emoji(emoji, SIZE / 2, SIZE - margin, SIZE - 2 * margin,
                                         opacity=opacity))


def write(cat, content_dir):
    for small in string.ascii_lowercase:
        capital = small.upper()
        cat.add(capital, "letters/%s_upper.png" % small, "sprite", ["Letters", "LettersUpper"])
        cat.svg_picture(small + "_white", "letters", glyph_picture(small, fill="#FFFFFF"), SIZE,
                        SIZE, ["Letters", "LettersWhite"])
        cat.svg_picture(capital + "_white", "letters", glyph_picture(capital, fill="#FFFFFF"),
                        SIZE, SIZE, ["Letters", "LettersWhite"])
    cat.svg_picture("al_bubble", "letters", _bubble(), SIZE, SIZE, ["Letters"])
    nouns = _nouns(content_dir)
    for row in _table(content_dir):
        noun = nouns[row["noun"]]
        word = noun.get("word", noun["key"])
        letter = row["letter"]
        cat.svg_picture("al_word_" + noun["key"], "letters/words",
                        _word_picture(noun["emoji"], word, letter), SIZE, SIZE, ["Letters"])
        cat.svg_picture("al_word_%s_upper" % noun["key"], "letters/words",
                        _word_picture(noun["emoji"], word.upper(), letter.upper()), SIZE, SIZE,
                        ["Letters"])
        for n in STAGE_COUNTS:
            for k in range(n):
                cat.svg_picture("al_stage_%s_%dof%d" % (noun["key"], k, n), "letters/stages",
                                _stage_picture(noun["emoji"], stage_opacity(k, n)), SIZE, SIZE,
                                ["Letters"], share=True)
