"""The pictures of the animal games, from content/animals.json: each food and home
(animal_food_<name>, animal_home_<name>), each animal's shadow (animal_shadow_<key>), and the
final pictures of an animal with its food (animal_<key>_food) and at its home
(animal_<key>_home); for the drag games each animal little (animal_little_<key>), with its
little one (animal_<key>_family) and in two halves (animal_<key>_half_left and _right), and
what an animal gives (animal_gift_<gift>, animal_<key>_gives)."""
import json
import os
import re

from . import pictures, svg

SIZE = pictures.SIZE
LABELS = ["Animals"]
SHADOW = "#3E3A52"


def load(content_dir):
    with open(os.path.join(content_dir, "animals.json"), encoding="utf-8") as f:
        return json.load(f)


def _whole(code):
    inner = SIZE - 2 * pictures.MARGIN
    return svg.emoji(code, SIZE / 2, SIZE - pictures.MARGIN, inner)


def shadow_body(code):
    """The animal in one dark colour: every fill and stroke of its drawing made the same."""
    drawing = svg.twemoji_inner(code)
    drawing = re.sub(r'fill="#[0-9A-Fa-f]{3,8}"', 'fill="%s"' % SHADOW, drawing)
    drawing = re.sub(r'stroke="#[0-9A-Fa-f]{3,8}"', 'stroke="%s"' % SHADOW, drawing)
    inner = SIZE - 2 * pictures.MARGIN
    k = inner / 36.0
    return '<g fill="%s" transform="translate(%s %s) scale(%s)">%s</g>' % (
        SHADOW, svg.fmt((SIZE - inner) / 2), svg.fmt(pictures.MARGIN), svg.fmt(k), drawing)


def with_food(animal, food):
    """The animal, a little smaller, with its food in front at the bottom right."""
    body = svg.emoji(animal, SIZE * 0.42, SIZE - pictures.MARGIN - 20, SIZE * 0.72)
    body += svg.emoji(food, SIZE * 0.74, SIZE - pictures.MARGIN, SIZE * 0.4)
    return body


def at_home(animal, home):
    """The animal in front of its home."""
    body = svg.emoji(home, SIZE / 2, SIZE - pictures.MARGIN - 30, SIZE * 0.8, opacity=0.95)
    body += svg.emoji(animal, SIZE * 0.5, SIZE - pictures.MARGIN, SIZE * 0.5)
    return body


def little(animal):
    """The animal drawn small, standing on the picture's ground line."""
    return svg.emoji(animal, SIZE / 2, SIZE - pictures.MARGIN, SIZE * 0.5)


def family(animal):
    """The animal with its little one in front of it."""
    body = svg.emoji(animal, SIZE * 0.42, SIZE - pictures.MARGIN - 24, SIZE * 0.74)
    body += svg.emoji(animal, SIZE * 0.76, SIZE - pictures.MARGIN, SIZE * 0.38)
    return body


def half(animal, side):
    """One half of the animal's picture, the other half left empty."""
    x = 0 if side == "left" else SIZE // 2
    clip = ('<clipPath id="half"><rect x="%d" y="0" width="%d" height="%d"/></clipPath>'
            % (x, SIZE // 2, SIZE))
    return '<g clip-path="url(#half)">%s</g>' % _whole(animal), clip


def gives(animal, gift):
    """The animal with what it gives in front of it."""
    body = svg.emoji(animal, SIZE * 0.42, SIZE - pictures.MARGIN - 20, SIZE * 0.72)
    body += svg.emoji(gift, SIZE * 0.75, SIZE - pictures.MARGIN, SIZE * 0.38)
    return body


def write(cat, content_dir):
    data = load(content_dir)
    emoji = {p["key"]: p["emoji"] for p in pictures.load_nouns(content_dir)}
    foods, homes = data["foods"], data["homes"]
    for name, f in sorted(foods.items()):
        cat.svg_picture("animal_food_" + name, "animals", svg.doc(SIZE, SIZE, _whole(f["emoji"])),
                        SIZE, SIZE, LABELS)
    for name, h in sorted(homes.items()):
        cat.svg_picture("animal_home_" + name, "animals", svg.doc(SIZE, SIZE, _whole(h["emoji"])),
                        SIZE, SIZE, LABELS)
    for a in data["animals"]:
        key = a["key"]
        if key not in emoji:
            raise SystemExit("animals.json: picture '%s' is not in pictures.json" % key)
        if a["food"] not in foods or a["home"] not in homes:
            raise SystemExit("animals.json: %s has no food or home to draw" % key)
        code = emoji[key]
        cat.svg_picture("animal_shadow_" + key, "animals", svg.doc(SIZE, SIZE, shadow_body(code)),
                        SIZE, SIZE, LABELS)
        cat.svg_picture("animal_%s_food" % key, "animals",
                        svg.doc(SIZE, SIZE, with_food(code, foods[a["food"]]["emoji"])), SIZE,
                        SIZE, LABELS)
        cat.svg_picture("animal_%s_home" % key, "animals",
                        svg.doc(SIZE, SIZE, at_home(code, homes[a["home"]]["emoji"])), SIZE,
                        SIZE, LABELS)
        cat.svg_picture("animal_little_" + key, "animals", svg.doc(SIZE, SIZE, little(code)),
                        SIZE, SIZE, LABELS)
        cat.svg_picture("animal_%s_family" % key, "animals", svg.doc(SIZE, SIZE, family(code)),
                        SIZE, SIZE, LABELS)
        for side in ("left", "right"):
            body, clip = half(code, side)
            cat.svg_picture("animal_%s_half_%s" % (key, side), "animals",
                            svg.doc(SIZE, SIZE, body, defs=clip), SIZE, SIZE, LABELS)
    gifts = {k: v for k, v in data.get("gifts", {}).items() if k != "about"}
    for name, code in sorted({g["gift"]: g["emoji"] for g in gifts.values()}.items()):
        cat.svg_picture("animal_gift_" + name, "animals", svg.doc(SIZE, SIZE, _whole(code)),
                        SIZE, SIZE, LABELS)
    for giver, g in sorted(gifts.items()):
        if giver not in emoji:
            raise SystemExit("animals.json: the giver '%s' is not in pictures.json" % giver)
        cat.svg_picture("animal_%s_gives" % giver, "animals",
                        svg.doc(SIZE, SIZE, gives(emoji[giver], g["emoji"])), SIZE, SIZE, LABELS)
