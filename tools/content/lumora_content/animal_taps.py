"""The animal games answered by a tap (AnimalsIntermediateSet1To4: the animal of a named colour;
19To22: the biggest or the smallest; 40To42: the animal that makes a sound) and the animal card
game (23To27), from content/animal_taps.json and content/animals.json, seeded by game number.
Later games of a class are harder: closer colours, closer sizes, animals alike side by side."""
import random

from . import activity_frame, animal_classes, layouts, memory_scenes, sources, ui
from .animal_lines import Animals, game_numbers
from .scene import comp, obj, ref, stretch

Z = 2
PICTURE_COLLIDER = [4.6, 4.6]
THREE_PLACES = [[-5.8, -0.9, Z], [0, -0.9, Z], [5.8, -0.9, Z]]
TWO_PLACES = [[-3.6, -0.9, Z], [3.6, -0.9, Z]]
WIN_AT = [0, -0.6, Z]
OUT_AT = [0, 8, Z]
PICTURE_SCALE = 0.72
SIZED_PARENT = 0.3     # the sized pictures' parent: base (2, 2, 1) is 3 units across
BLOCK_SCALE = 1.0      # a block is 5.12 units across, room for the biggest picture
BLOCK = "bg_block_yellow_F3"
WON_BLOCK = "bg_block_yellow_F5"
CARD_BACK = "bg_card_blue"


def found_key(animal):
    """The picture of a tapped animal of the colour game: the animal with a tick."""
    return f"animal_found_{animal}"


def sound_key(animal):
    return f"animal_sound_{animal}"


def card_key(kind, name):
    """A card face of the card game: an animal, its shadow, a food or a home."""
    return f"animal_card_{name}" if kind == "animal" else f"animal_card_{kind}_{name}"


class TapContent:
    """content/animal_taps.json, checked: every picture is a noun the bake draws, every colour
    a colour game names has animals, every sound animal is in animals.json."""

    def __init__(self, content_dir, pictures):
        self.data = sources.load_json(content_dir, "animal_taps.json")
        self.animals = Animals(content_dir, pictures)
        colours = self.data["colourTaps"]["colours"]
        for name, c in colours.items():
            if not c["animals"]:
                raise SystemExit(f"animal_taps.json: colour {name} has no animal")
            for a in c["animals"]:
                pictures.require(a, "animal_taps.json")
            for n in c["near"]:
                if n not in colours:
                    raise SystemExit(f"animal_taps.json: {name} is near '{n}', not a colour")
        for a in self.data["sizeTaps"]["animals"]:
            pictures.require(a, "animal_taps.json")
        for a in self.data["soundTaps"]["sounds"]:
            if a not in self.animals.animals:
                raise SystemExit(f"animal_taps.json: {a} makes a sound but is not in animals.json")

    def baked(self):
        """Every key the bake makes for these games."""
        keys = {BLOCK, WON_BLOCK, CARD_BACK}
        for c in self.data["colourTaps"]["colours"].values():
            keys |= {found_key(a) for a in c["animals"]}
        keys |= {sound_key(a) for a in self.data["soundTaps"]["sounds"]}
        for a in self.animals.keys:
            keys |= {card_key("animal", a), card_key("shadow", a)}
        keys |= {card_key("food", f) for f in self.animals.foods}
        keys |= {card_key("home", h) for h in self.animals.homes}
        return keys


def colour_sets(tc, numbers):
    cfg = tc.data["colourTaps"]
    colours = cfg["colours"]
    names = sorted(colours)
    sets = []
    for g, number in enumerate(numbers):
        rng = random.Random(number)
        order = list(names)
        rng.shuffle(order)
        activities = []
        for a in range(cfg["activities"]):
            colour = order[a % len(order)]
            answer = rng.choice(colours[colour]["animals"])
            others = []
            for _ in range(2):
                near = [n for n in colours[colour]["near"] if n not in others]
                far = [n for n in names if n != colour and n not in others
                       and n not in colours[colour]["near"]]
                pool = near if near and rng.random() < cfg["nearChance"][g] else far or near
                others.append(rng.choice(pool))
            distractors = [rng.choice(colours[n]["animals"]) for n in others]
            places = [0, 1, 2]
            rng.shuffle(places)
            word = colour
            activities.append({
                "option1": distractors[0], "option1Pos": places[0],
                "option2": distractors[1], "option2Pos": places[1],
                "answer": answer, "answerPos": places[2], "final": found_key(answer),
                "colorName": word.capitalize(), "colorVal": ui.rgb(colours[colour]["ink"]),
                "instruction": cfg["instruction"].format(colour=word),
                "completed": cfg["completed"].format(animal=answer, colour=word),
            })
        sets.append(activities)
    return sets


def size_sets(tc, numbers):
    cfg = tc.data["sizeTaps"]
    sets = []
    for g, number in enumerate(numbers):
        rng = random.Random(number)
        order = list(cfg["animals"])
        rng.shuffle(order)
        small, middle, big = sorted(cfg["scales"][g])
        activities = []
        for a in range(cfg["activities"]):
            animal = order[a % len(order)]
            ask = rng.choice(cfg["asks"][g])
            right, wrong = (big, [small, middle]) if ask == "biggest" else (small, [middle, big])
            rng.shuffle(wrong)
            places = [0, 1, 2]
            rng.shuffle(places)
            fill = {"ask": ask, "animal": animal}
            activities.append({
                "option1": animal, "option1Pos": places[0], "option1Scale": wrong[0],
                "option2": animal, "option2Pos": places[1], "option2Scale": wrong[1],
                "answer": animal, "answerPos": places[2], "answerScale": right,
                "instruction": cfg["instruction"].format(**fill),
                "completed": cfg["completed"].format(**fill),
            })
        sets.append(activities)
    return sets


def sound_sets(tc, numbers):
    cfg = tc.data["soundTaps"]
    sounds = cfg["sounds"]
    animals = tc.animals
    sets = []
    for g, number in enumerate(numbers):
        rng = random.Random(number)
        order = sorted(sounds)
        rng.shuffle(order)
        activities = []
        for a in range(cfg["activities"]):
            answer = order[a % len(order)]
            alike = rng.random() < cfg["alikeChance"][g]
            near = [k for k in sorted(sounds) if k != answer and animals.alike(k, answer)]
            far = [k for k in sorted(sounds) if k != answer and not animals.alike(k, answer)]
            option = rng.choice(near if alike and near else far)
            place = rng.randrange(2)
            activities.append({
                "option": option, "optionPos": 1 - place,
                "answer": answer, "answerPos": place, "answerSound": sound_key(answer),
                "instruction": cfg["instruction"],
                "completed": cfg["completed"].format(animal=answer, word=sounds[answer]["word"]),
            })
        sets.append(activities)
    return sets


def card_sets(tc, numbers):
    cfg = tc.data["cardGames"]
    animals = tc.animals
    sets = []
    for g, number in enumerate(numbers):
        kind = cfg["kinds"][g]
        rng = random.Random(number)
        order = list(animals.keys)
        rng.shuffle(order)
        # The second game of the same cards, and the shadows, set look-alikes side by side.
        alike = g == 1 or kind == "shadow"
        activities = []
        used = set()  # each animal once in a game
        for a in range(cfg["activities"]):
            first = next(k for k in order if k not in used)
            chosen = [first]
            free = [k for k in order if k != first and k not in used]
            near = [k for k in free if animals.alike(k, first)]
            far = [k for k in free if not animals.alike(k, first)]
            for k in (near + far if alike else far + near):
                if len(chosen) == 3:
                    break
                if kind in ("food", "home") and any(
                        animals.thing(k, kind)[1] == animals.thing(c, kind)[1] for c in chosen):
                    continue  # two cards of an activity never show the same thing
                chosen.append(k)
            if len(chosen) < 3:
                raise SystemExit(f"animals.json: too few animals for the card game {number}")
            used.update(chosen)
            places = list(range(6))
            rng.shuffle(places)
            record = {}
            for k, animal in enumerate(chosen, start=1):
                if kind == "same":
                    answer = card_key("animal", animal)
                elif kind == "shadow":
                    answer = card_key("shadow", animal)
                else:
                    answer = card_key(kind, animals.animals[animal][kind])
                record[f"question{k}"] = card_key("animal", animal)
                record[f"question{k}Pos"] = places[2 * k - 2]
                record[f"answer{k}"] = answer
                record[f"answer{k}Pos"] = places[2 * k - 1]
            record["instruction"] = cfg["instruction"][kind]
            record["completed"] = cfg["completed"]
            activities.append(record)
        sets.append(activities)
    return sets


def check(tc, pictures, scene, sets, places):
    """Every key is baked, every index lies in its place list; the dots cover the longest
    list."""
    baked = tc.baked()
    for activities in sets:
        if not activities:
            raise SystemExit(f"{scene}: a game without activities")
        for a in activities:
            for field, value in a.items():
                if field in ("instruction", "completed", "colorName", "colorVal"):
                    continue
                if field.endswith("Pos"):
                    if not isinstance(value, int) or not 0 <= value < places:
                        raise SystemExit(f"{scene}: {field} {value} is outside its place list")
                elif field.endswith("Scale"):
                    if not 0 < value <= 2:
                        raise SystemExit(f"{scene}: {field} {value} is not a drawable size")
                elif value not in baked:
                    pictures.require(value, scene)
    return max(len(a) for a in sets)


def picture(name, at, scale, moving=False, collider=True):
    comps = [comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=3)]
    if collider:
        comps.append(comp("BoxCollider2D", enabled=False, size=PICTURE_COLLIDER))
    comps.append(comp("FadingSprite"))
    if moving:
        comps.append(comp("MovingGO", moveInTo=WIN_AT, moveOutTo=OUT_AT))
    return obj(name, position=at, scale=(scale, scale, 1), components=comps)


def block(name, at):
    return obj(name, position=[at[0], at[1], at[2] + 1], scale=(BLOCK_SCALE, BLOCK_SCALE, 1),
               components=[comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=1),
                           comp("FadingSprite")])


def colour_text():
    """The colour's name, big, under the instruction; hidden until a show writes it."""
    return obj("ColourCanvas", rect=stretch(),
               components=[comp("Canvas", sortingOrder=9)],
               children=[ui.text("ColourName", "", 120, ui.INK, pos=(0, -300), box=(1200, 170),
                                 place=ui.TOP, active=False)])


def write_scene(writer, scene, own, sets, dots, fields, objects, anim, player=False):
    base = activity_frame.base_fields(dots, "Animals", anim)
    base.update(animal_classes.controller_fields(scene))
    base.update(fields)
    for n, activities in zip(own, sets):
        base[f"_activitiesSet{n}"] = activities
    controller = [comp(scene, **base)]
    if player:
        controller.append(comp("AudioSource"))  # the scene's own player of the animal sound
    writer.scene(scene, activity_frame.world(dots) + objects + [
        obj("Controller", components=controller),
        activity_frame.frame_instance("Controller"),
    ])


# The three-picture games' objects and their fields.
THREE_NAMES = [("Option1", "option1"), ("Option2", "option2"), ("Answer", "answer")]


def write_colour_taps(writer, pictures, tc, scene):
    numbers, own = game_numbers(scene)
    sets = colour_sets(tc, numbers)
    dots = check(tc, pictures, scene, sets, len(THREE_PLACES))
    names = THREE_NAMES
    objects = [picture(n, THREE_PLACES[i], PICTURE_SCALE, moving=n == "Answer")
               for i, (n, _) in enumerate(names)] + [colour_text()]
    fields = {f: ref(n) for n, f in names}
    fields.update({"optionPos": THREE_PLACES, "quesColorName": ref("ColourCanvas/ColourName")})
    write_scene(writer, scene, own, sets, dots, fields, objects, "clickOption")


def write_size_taps(writer, pictures, tc, scene):
    numbers, own = game_numbers(scene)
    sets = size_sets(tc, numbers)
    dots = check(tc, pictures, scene, sets, len(THREE_PLACES))
    names = THREE_NAMES
    children = [picture(n, [p / SIZED_PARENT for p in THREE_PLACES[i][:2]] + [Z], 2,
                        moving=n == "Answer") for i, (n, _) in enumerate(names)]
    objects = [block(n + "Bg", THREE_PLACES[i]) for i, (n, _) in enumerate(names)]
    objects.append(obj("Pictures", scale=(SIZED_PARENT, SIZED_PARENT, 1), children=children))
    fields = {}
    for n, f in names:
        fields.update({f: ref("Pictures/" + n), f + "Bg": ref(n + "Bg")})
    fields["optionPos"] = THREE_PLACES
    write_scene(writer, scene, own, sets, dots, fields, objects, "clickOption")


def write_sound_taps(writer, pictures, tc, scene):
    numbers, own = game_numbers(scene)
    sets = sound_sets(tc, numbers)
    dots = check(tc, pictures, scene, sets, len(TWO_PLACES))
    names = [("Option", "option"), ("Answer", "answer")]
    objects = []
    fields = {"optionPos": TWO_PLACES}
    for i, (n, f) in enumerate(names):
        objects += [block(n + "Bg", TWO_PLACES[i]),
                    picture(n, TWO_PLACES[i], PICTURE_SCALE, moving=n == "Answer")]
        fields.update({f: ref(n), f + "Bg": ref(n + "Bg")})
    write_scene(writer, scene, own, sets, dots, fields, objects, "clickOption", player=True)


def write_cards(writer, pictures, tc, scene):
    numbers, own = game_numbers(scene)
    sets = card_sets(tc, numbers)
    scale, places = memory_scenes.LAYOUTS[3]
    dots = check(tc, pictures, scene, sets, len(places))
    cards = [memory_scenes.card(name, at, scale)
             for name, at in zip(memory_scenes.card_names(3), places)]
    fields = memory_scenes.card_fields(3)
    fields.update({"cardBack": CARD_BACK, "optionPos": places})
    write_scene(writer, scene, own, sets, dots, fields, cards, "cardFlip")


def _register(name, write):
    def write_one(ctx, scene):
        tc = ctx.shared("animal taps", lambda: TapContent(ctx.content, ctx.pictures))
        write(ctx.writer, ctx.pictures, tc, scene)
    layouts.layout(name)(write_one)


_register("animals.tapColour", write_colour_taps)
_register("animals.tapSize", write_size_taps)
_register("animals.tapSound", write_sound_taps)
_register("animals.cards", write_cards)
