"""The animal colouring games (AnimalsBasicSet39To42: one region, the right colour and a
distractor; AnimalsIntermediateSet51To54: two regions, a blob for each), from
content/animal_colours.json with the paint palette of content/shapes.json, seeded by game
number. Later games offer closer colours."""
import random

from . import activity_frame, animal_classes, layouts, sources, ui
from .animal_lines import game_numbers
from .scene import comp, obj, ref

Z = 2
PICTURE_AT = [-2.6, -0.7, Z]
PICTURE_SCALE = 1.25
WIN_AT = [0, -0.5, Z]
BLOB_PLACES = [[4.4, 0.9, 0], [4.4, -2.3, 0], [7.2, 0.9, 0], [7.2, -2.3, 0]]
BLOB_SCALE = 0.42
BLOB_SPRITE = "color_white"   # the white paint drop, tinted by the game
HINT_SCALE = 0.5
COLLIDER = [4.6, 4.6]


def outline_key(animal):
    return f"animal_colour_{animal}_outline"


def fill_key(animal, region=None):
    return f"animal_colour_{animal}_fill" + (f"_{region}" if region else "")


class ColourContent:
    """content/animal_colours.json and the palette, checked: every colour a list names is a
    paint, every animal a game paints is a colouring picture with its regions."""

    def __init__(self, content_dir):
        self.data = sources.load_json(content_dir, "animal_colours.json")
        self.palette = list(sources.load_json(content_dir, "shapes.json")["colours"].items())
        self.names = [name for name, _ in self.palette]
        self.pictures = self.data["pictures"]
        for colour, near in self.data["near"].items():
            for c in [colour] + near:
                self.index(c, "near")
        for animal, colours in self.data["oneRegion"]["animals"].items():
            self.picture(animal)
            for c in colours:
                self.index(c, animal)
                if c not in self.data["near"]:
                    raise SystemExit(f"animal_colours.json: no near colours for {c}")
        for animal, levels in self.data["twoRegions"]["animals"].items():
            if len(self.picture(animal)["regions"]) != 2:
                raise SystemExit(f"animal_colours.json: {animal} has not two regions")
            for pair in levels:
                if len(pair) != 2 or pair[0] == pair[1]:
                    raise SystemExit(f"animal_colours.json: {animal}: two colours apart")
                for c in pair:
                    self.index(c, animal)

    def picture(self, animal):
        if animal not in self.pictures:
            raise SystemExit(f"animal_colours.json: '{animal}' is not a colouring picture")
        return self.pictures[animal]

    def index(self, colour, where):
        if colour not in self.names:
            raise SystemExit(f"animal_colours.json ({where}): '{colour}' is not a paint of "
                             "shapes.json")
        return self.names.index(colour)

    def option_colors(self):
        return [ui.rgb(hex_text) for _, hex_text in self.palette]

    def baked(self):
        keys = {BLOB_SPRITE}
        for animal, p in self.pictures.items():
            keys |= {outline_key(animal), fill_key(animal)}
            keys |= {fill_key(animal, r) for r in p["regions"]}
        return keys


def one_region_sets(cc, numbers):
    cfg = cc.data["oneRegion"]
    animals = sorted(cfg["animals"])
    sets = []
    for g, number in enumerate(numbers):
        rng = random.Random(number)
        order = list(animals)
        rng.shuffle(order)
        activities = []
        for a in range(cfg["activities"]):
            animal = order[a % len(order)]
            colour = rng.choice(cfg["animals"][animal])
            near = cc.data["near"][colour]
            far = [c for c in cc.data["near"] if c != colour and c not in near]
            other = rng.choice(near if rng.random() < cfg["nearChance"][g] else far)
            place = rng.sample(range(len(BLOB_PLACES)), 2)
            word = cc.pictures[animal]["word"]
            activities.append({
                "questionBg": fill_key(animal), "questionEmpty": outline_key(animal),
                "answerPos": place[0], "answerColor": cc.index(colour, animal),
                "option2Pos": place[1], "option2Color": cc.index(other, animal),
                "instruction": cfg["instruction"].format(animal=word, colour=colour),
                "completed": cfg["completed"].format(animal=word, colour=colour),
            })
        sets.append(activities)
    return sets


def two_region_sets(cc, numbers):
    cfg = cc.data["twoRegions"]
    animals = sorted(cfg["animals"])
    sets = []
    for g, number in enumerate(numbers):
        rng = random.Random(number)
        order = list(animals)
        rng.shuffle(order)
        activities = []
        for a in range(cfg["activities"]):
            animal = order[a % len(order)]
            levels = cfg["animals"][animal]
            c1, c2 = levels[min(g, len(levels) - 1)]
            r1, r2 = cc.pictures[animal]["regions"]
            place = rng.sample(range(len(BLOB_PLACES)), 2)
            activities.append({
                "questionFill1": fill_key(animal, r1), "questionFill2": fill_key(animal, r2),
                "questionEmpty": outline_key(animal),
                "answer1Pos": place[0], "answer1Color": cc.index(c1, animal),
                "answer2Pos": place[1], "answer2Color": cc.index(c2, animal),
                "instruction": cfg["instruction"].format(region1=r1, colour1=c1, region2=r2,
                                                         colour2=c2),
                "completed": cfg["completed"].format(animal=cc.pictures[animal]["word"]),
            })
        sets.append(activities)
    return sets


def check(cc, pictures, scene, sets):
    """Every key is baked, every place and colour index lies in its list; the dots cover the
    longest list."""
    baked = cc.baked()
    colours = len(cc.palette)
    for activities in sets:
        if not activities:
            raise SystemExit(f"{scene}: a game without activities")
        for a in activities:
            for field, value in a.items():
                if field in ("instruction", "completed"):
                    continue
                if field.endswith("Pos") or field.endswith("Color"):
                    size = len(BLOB_PLACES) if field.endswith("Pos") else colours
                    if not isinstance(value, int) or not 0 <= value < size:
                        raise SystemExit(f"{scene}: {field} {value} is outside its list")
                elif value not in baked:
                    pictures.require(value, scene)
    return max(len(a) for a in sets)


def _world(point):
    """A point of the 512-pixel picture in the world, where the picture stands."""
    k = PICTURE_SCALE / 100
    return [PICTURE_AT[0] + (point[0] - 256) * k, PICTURE_AT[1] - (point[1] - 256) * k, Z]


def _layer(name, order, collider=False):
    comps = [comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=order)]
    if collider:
        comps.append(comp("BoxCollider2D", enabled=False, size=COLLIDER))
    comps += [comp("FadingSprite"), comp("MovingGO", moveInTo=WIN_AT, moveOutTo=PICTURE_AT)]
    return obj(name, position=PICTURE_AT, scale=(PICTURE_SCALE, PICTURE_SCALE, 1),
               components=comps)


def _hint(name, point):
    return obj(name, position=_world(point), scale=(HINT_SCALE, HINT_SCALE, 1), components=[
        comp("SpriteRenderer", sprite=ui.CIRCLE, color=[1, 1, 1, 0], sortingOrder=5),
        comp("FadingSprite")])


def _blob(name, at):
    return obj(name, position=at, scale=(BLOB_SCALE, BLOB_SCALE, 1), components=[
        comp("SpriteRenderer", sprite=BLOB_SPRITE, color=[1, 1, 1, 0], sortingOrder=6),
        comp("BoxCollider2D", enabled=False, size=COLLIDER),
        comp("FadingSprite")])


def write_scene(writer, cc, scene, own, sets, dots, fields, objects):
    base = activity_frame.base_fields(dots, "Animals", "dragObject")
    base.update(animal_classes.controller_fields(scene))
    base.update(fields)
    base.update({"optionPos": BLOB_PLACES, "optionColors": cc.option_colors()})
    for n, activities in zip(own, sets):
        base[f"_activitiesSet{n}"] = activities
    writer.scene(scene, activity_frame.world(dots) + objects + [
        obj("Controller", components=[comp(scene, **base)]),
        activity_frame.frame_instance("Controller"),
    ])


def write_one_region(writer, pictures, cc, scene):
    hint1 = cc.data["hint1"]
    numbers, own = game_numbers(scene)
    sets = one_region_sets(cc, numbers)
    dots = check(cc, pictures, scene, sets)
    objects = [_layer("Question", 2, collider=True), _layer("Outline", 3),
               _hint("Hint", hint1), _blob("Answer", BLOB_PLACES[0]),
               _blob("Option", BLOB_PLACES[1])]
    fields = {"questionBg": ref("Question"), "questionEmpty": ref("Outline"),
              "questionColor": ref("Hint"), "answer": ref("Answer"), "option": ref("Option")}
    write_scene(writer, cc, scene, own, sets, dots, fields, objects)


def write_two_regions(writer, pictures, cc, scene):
    hint1, hint2 = cc.data["hint1"], cc.data["hint2"]
    numbers, own = game_numbers(scene)
    sets = two_region_sets(cc, numbers)
    dots = check(cc, pictures, scene, sets)
    objects = [_layer("Fill1", 2), _layer("Fill2", 2), _layer("Question", 3, collider=True),
               _hint("Hint1", hint1), _hint("Hint2", hint2),
               _blob("Answer1", BLOB_PLACES[0]), _blob("Answer2", BLOB_PLACES[1])]
    fields = {"questionFill1": ref("Fill1"), "questionFill2": ref("Fill2"),
              "questionEmpty": ref("Question"), "questionColor1": ref("Hint1"),
              "questionColor2": ref("Hint2"), "answerColor1": ref("Answer1"),
              "answerColor2": ref("Answer2")}
    write_scene(writer, cc, scene, own, sets, dots, fields, objects)


def _register(name, write):
    def write_one(ctx, scene):
        write(ctx.writer, ctx.pictures, ctx.shared("animal colours",
                                                   lambda: ColourContent(ctx.content)), scene)
    layouts.layout(name)(write_one)


_register("animals.colourOneRegion", write_one_region)
_register("animals.colourTwoRegions", write_two_regions)
