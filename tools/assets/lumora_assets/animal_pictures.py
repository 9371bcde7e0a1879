"""The pictures of the animal games, from content/animals.json: each food and home
(animal_food_<name>, animal_home_<name>), each animal's shadow (animal_shadow_<key>), and the
final pictures of an animal with its food (animal_<key>_food) and at its home
(animal_<key>_home)."""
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
