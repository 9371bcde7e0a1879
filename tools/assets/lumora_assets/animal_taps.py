"""The pictures and sounds of the animal tap and card games (content/animal_taps.json, with the
animals of content/animals.json):

- animal_found_<animal>: an animal of the colour game with a tick, once it is tapped;
- animal_sound_<animal>: the animal's sound said by espeak-ng ("Moo! Moo!");
- animal_card_<animal>, animal_card_shadow_<animal>, animal_card_food_<food>,
  animal_card_home_<home>: the faces of the card game, each picture on a white card.

Runs after the nouns and the animal pictures: its cards carry pictures baked before."""
import json
import os

from . import memory_cards, pictures, sounds, svg

SIZE = pictures.SIZE
LABELS = ["Animals"]


def _load(content_dir, name):
    with open(os.path.join(content_dir, name), encoding="utf-8") as f:
        return json.load(f)


def found(code):
    """The animal, a little smaller, with a white tick in a green ring at its top right."""
    body = svg.emoji(code, SIZE * 0.46, SIZE - pictures.MARGIN, SIZE * 0.8)
    cx, cy, r = SIZE - 96, 96, 70
    body += ('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="#FFFFFF" stroke-width="10"/>'
             % (cx, cy, r, svg.CORRECT))
    body += svg.tick(cx, cy, 76, colour="#FFFFFF", width=16)
    return svg.doc(SIZE, SIZE, body)


def write(cat, content_dir):
    data = _load(content_dir, "animal_taps.json")
    animals = _load(content_dir, "animals.json")
    emoji = {p["key"]: p["emoji"] for p in pictures.load_nouns(content_dir)}
    for colour in data["colourTaps"]["colours"].values():
        for a in colour["animals"]:
            if a not in emoji:
                raise SystemExit("animal_taps.json: picture '%s' is not in pictures.json" % a)
            cat.svg_picture("animal_found_" + a, "animals", found(emoji[a]), SIZE, SIZE, LABELS)
    for a, sound in sorted(data["soundTaps"]["sounds"].items()):
        file = "sounds/animals/%s.wav" % a
        cat.job(sounds._spoken(file, sound["say"]))
        cat.add("animal_sound_" + a, file, "audio", LABELS)
    # The card faces: each picture the lines and drags already bake, on a card.
    faces = {}
    for a in animals["animals"]:
        faces["animal_card_" + a["key"]] = a["key"]
        faces["animal_card_shadow_" + a["key"]] = "animal_shadow_" + a["key"]
    faces.update({"animal_card_food_" + f: "animal_food_" + f for f in animals["foods"]})
    faces.update({"animal_card_home_" + h: "animal_home_" + h for h in animals["homes"]})
    for key, source in sorted(faces.items()):
        picture = cat.svg_of(source)
        if picture is None:
            raise SystemExit("animal cards: picture '%s' is not baked before the cards" % source)
        cat.svg_picture(key, "animals", memory_cards.picture_card(picture), memory_cards.W,
                        memory_cards.H, LABELS)
