"""The animal games played by drawing lines (AnimalsBasicSet1To5, 6To10, 11To15, 48To50 and
AnimalsIntermediateSet16To18): their activities, drawn from content/animals.json with a
generator seeded by game number, and their scenes. Within a class the later games set animals
that look alike side by side."""
import random
import re

from . import activity_frame, animal_classes, layouts, sources
from .premaths_lines import line_fields, line_objects
from .scene import comp, obj, ref

GAMES_PER_LEVEL = 54
Z = 2
PICTURE_COLLIDER = [4.6, 4.6]
LEFT_X, RIGHT_X = -5.2, 5.2
SINGLE_PLACES = [[RIGHT_X, 1.6, Z], [RIGHT_X, -2.6, Z]]
SINGLE_QUESTION = [LEFT_X, -0.5, Z]
SINGLE_WIN = [0, -0.5, Z]
PAIR_PLACES = [[LEFT_X, 1.4, Z], [LEFT_X, -2.5, Z], [RIGHT_X, 1.4, Z], [RIGHT_X, -2.5, Z]]
FOUR_ROWS = [2.5, 0.55, -1.4, -3.35]
SCALE = {1: 0.56, 2: 0.6, 4: 0.36}


def game_numbers(scene):
    """The Animals numbers a class plays, and its games' own numbers, read from its name."""
    m = re.fullmatch(r"Animals(Basic|Intermediate)Set(\d+)To(\d+)", scene)
    if not m:
        raise SystemExit(f"{scene}: not an animal game class name")
    first, last = int(m.group(2)), int(m.group(3))
    offset = 0 if m.group(1) == "Basic" else GAMES_PER_LEVEL
    return [offset + n for n in range(first, last + 1)], list(range(first, last + 1))


class Animals:
    """content/animals.json, checked against the pictures the bake makes."""

    def __init__(self, content_dir, pictures):
        data = sources.load_json(content_dir, "animals.json")
        self.foods, self.homes = data["foods"], data["homes"]
        self.games = data["lineGames"]
        self.drag_games = data.get("dragGames", {})
        self.sizes = {k: v for k, v in data.get("sizes", {}).items() if k != "about"}
        self.gifts = {k: v for k, v in data.get("gifts", {}).items() if k != "about"}
        self.animals = {}
        for a in data["animals"]:
            pictures.require(a["key"], "animals.json")
            if a["food"] not in self.foods:
                raise SystemExit(f"animals.json: {a['key']} eats '{a['food']}', not in foods")
            if a["home"] not in self.homes:
                raise SystemExit(f"animals.json: {a['key']} lives in '{a['home']}', not in homes")
            if self.sizes and a.get("size") not in self.sizes:
                raise SystemExit(f"animals.json: {a['key']} has no size of the sizes list")
            self.animals[a["key"]] = a
        self.keys = sorted(self.animals)
        for giver in self.gifts:
            if giver not in self.animals:
                raise SystemExit(f"animals.json: the giver '{giver}' is not an animal of the list")

    def baked(self):
        """Every key of the animal pictures the bake makes."""
        keys = {"animal_food_" + f for f in self.foods} | {"animal_home_" + h for h in self.homes}
        for k in self.animals:
            keys |= {"animal_shadow_" + k, f"animal_{k}_food", f"animal_{k}_home",
                     f"animal_little_{k}", f"animal_{k}_family", f"animal_{k}_half_left",
                     f"animal_{k}_half_right"}
        for k, g in self.gifts.items():
            keys |= {f"animal_gift_{g['gift']}", f"animal_{k}_gives"}
        return keys

    def size(self, animal):
        """The size factor of an animal in the sized games."""
        return self.sizes[self.animals[animal]["size"]]

    def thing(self, animal, kind):
        """(picture key, emoji) of an animal's food or home."""
        name = self.animals[animal][kind]
        table = self.foods if kind == "food" else self.homes
        return f"animal_{kind}_{name}", table[name]["emoji"]

    def alike(self, a, b):
        return self.animals[a]["group"] == self.animals[b]["group"]


def _pick_others(rng, animals, first, n, alike, differ):
    """n animals besides first: from first's group when alike (as many as it has), else from
    other groups; differ(a, chosen) must hold for each."""
    chosen = [first]
    near = [k for k in animals.keys if k != first and animals.alike(k, first)]
    far = [k for k in animals.keys if not animals.alike(k, first)]
    rng.shuffle(near)
    rng.shuffle(far)
    pool = near + far if alike else far + near
    for k in pool:
        if len(chosen) == n + 1:
            break
        if all(differ(k, c) for c in chosen):
            chosen.append(k)
    if len(chosen) < n + 1:
        raise SystemExit(f"animals.json: too few animals to stand beside {first}")
    return chosen[1:]


def _alike_now(rng, level):
    return rng.random() < level


def single_sets(animals, scene, numbers):
    """Shadows (1-5) or foods (11-15): the question, the answer at one of two places and a
    distractor at the other."""
    cfg = animals.games[scene]
    shadows = scene == "AnimalsBasicSet1To5"
    sets = []
    for g, number in enumerate(numbers):
        rng = random.Random(number)
        order = list(animals.keys)
        rng.shuffle(order)
        activities = []
        for a in range(cfg["activities"]):
            animal = order[a]
            alike = _alike_now(rng, cfg["alike"][g])
            word = animals.animals[animal]["key"]
            if shadows:
                (other,) = _pick_others(rng, animals, animal, 1, alike, lambda x, c: True)
                question, answer, option2, final = f"animal_shadow_{animal}", animal, other, animal
                fill = {"animal": word}
            else:
                food, code = animals.thing(animal, "food")
                (other,) = _pick_others(rng, animals, animal, 1, alike,
                                        lambda x, c: animals.thing(x, "food")[1] != code)
                question, answer = animal, food
                option2 = animals.thing(other, "food")[0]
                final = f"animal_{animal}_food"
                fill = {"animal": word,
                        "food": animals.foods[animals.animals[animal]["food"]]["plural"]}
            place = rng.randrange(2)
            activities.append({
                "question": question, "answer": answer, "answerPos": place,
                "option2": option2, "option2Pos": 1 - place, "final": final,
                "instruction": cfg["instruction"].format(**fill),
                "completed": cfg["completed"].format(**fill),
            })
        sets.append(activities)
    return sets


def pair_sets(animals, scene, numbers, pairs):
    """Two pairs (food or home, with final pictures) or four pairs (homes): each animal to its
    own thing, no two things of an activity alike."""
    cfg = animals.games[scene]
    sets = []
    for g, number in enumerate(numbers):
        rng = random.Random(number)
        order = list(animals.keys)
        rng.shuffle(order)
        kind = cfg["kinds"][g] if "kinds" in cfg else "home"
        instruction = cfg["instruction"]
        if isinstance(instruction, dict):
            instruction = instruction[kind]
        activities = []
        for a in range(cfg["activities"]):
            first = order[a]
            alike = _alike_now(rng, cfg["alike"][g])
            chosen = [first] + _pick_others(
                rng, animals, first, pairs - 1, alike,
                lambda x, c: animals.thing(x, kind)[1] != animals.thing(c, kind)[1])
            record = {}
            if pairs == 2:
                places = list(range(2))
                rng.shuffle(places)
                answers = [2 + p for p in range(2)]
                rng.shuffle(answers)
            else:
                places = list(range(4))
                rng.shuffle(places)
                answers = list(range(4))
                rng.shuffle(answers)
            for k, animal in enumerate(chosen, start=1):
                record[f"question{k}"] = animal
                record[f"question{k}Pos"] = places[k - 1]
                record[f"answer{k}"] = animals.thing(animal, kind)[0]
                record[f"answer{k}Pos"] = answers[k - 1]
            if pairs == 2:
                for k, animal in enumerate(chosen, start=1):
                    record[f"final{k}"] = f"animal_{animal}_{kind}"
            record["instruction"] = instruction
            record["completed"] = cfg["completed"]
            activities.append(record)
        sets.append(activities)
    return sets


def check(pictures, animals, scene, sets, places):
    """Every key is baked, every index lies in its place list, and the dots cover the longest
    list."""
    baked = animals.baked()
    for activities in sets:
        for a in activities:
            for field, value in a.items():
                if field in ("instruction", "completed"):
                    continue
                if field.endswith("Pos"):
                    lst = places[0] if len(places) == 1 or field.startswith("question") else places[1]
                    if not 0 <= value < len(lst):
                        raise SystemExit(f"{scene}: {field} {value} is outside its place list")
                elif value not in baked:
                    pictures.require(value, scene)
    return max(len(a) for a in sets)


def picture(name, at, scale, moving=None):
    comps = [comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=2),
             comp("BoxCollider2D", enabled=False, size=PICTURE_COLLIDER),
             comp("FadingSprite")]
    if moving:
        comps.append(comp("MovingGO", moveInTo=moving[0], moveOutTo=moving[1]))
    return obj(name, position=at, scale=(scale, scale, 1), components=comps)


def write_scene(writer, scene, numbers, own, sets, dots, fields, objects, lines):
    fields = dict(fields)
    for n, activities in zip(own, sets):
        fields[f"_activitiesSet{n}"] = activities
    base = activity_frame.base_fields(dots, "Animals", "lineDraw")
    base.update(animal_classes.controller_fields(scene))
    base.update(line_fields(lines))
    base.update(fields)
    writer.scene(scene, activity_frame.world(dots) + objects + line_objects(lines) + [
        obj("Controller", components=[comp(scene, **base)]),
        activity_frame.frame_instance("Controller"),
    ])


def write_single(writer, pictures, animals, scene):
    numbers, own = game_numbers(scene)
    sets = single_sets(animals, scene, numbers)
    dots = check(pictures, animals, scene, sets, [SINGLE_PLACES])
    s = SCALE[1]
    objects = [picture("Question", SINGLE_QUESTION, s, (SINGLE_WIN, SINGLE_QUESTION)),
               picture("Answer", SINGLE_PLACES[0], s),
               picture("Option2", SINGLE_PLACES[1], s)]
    fields = {"question": ref("Question"), "answer": ref("Answer"), "option2": ref("Option2"),
              "optionPos": SINGLE_PLACES}
    write_scene(writer, scene, numbers, own, sets, dots, fields, objects, 1)


def write_pairs(writer, pictures, animals, scene, pairs):
    numbers, own = game_numbers(scene)
    sets = pair_sets(animals, scene, numbers, pairs)
    fields, objects = {}, []
    if pairs == 2:
        lists = [PAIR_PLACES]
        fields["optionPos"] = PAIR_PLACES
        starts = {"Question": PAIR_PLACES[0:2], "Answer": PAIR_PLACES[2:4]}
    else:
        ques = [[LEFT_X, y, Z] for y in FOUR_ROWS]
        ans = [[RIGHT_X, y, Z] for y in FOUR_ROWS]
        lists = [ques, ans]
        fields.update({"optionPosQues": ques, "optionPosAns": ans})
        starts = {"Question": ques, "Answer": ans}
    dots = check(pictures, animals, scene, sets, lists)
    for k in range(1, pairs + 1):
        for role in ("Question", "Answer"):
            fields[f"{role.lower()}{k}"] = ref(f"{role}{k}")
            objects.append(picture(f"{role}{k}", starts[role][k - 1], SCALE[pairs]))
    write_scene(writer, scene, numbers, own, sets, dots, fields, objects, pairs)


def animals_of(ctx):
    """content/animals.json, read once for all the animal games."""
    return ctx.shared("animals", lambda: Animals(ctx.content, ctx.pictures))


@layouts.layout("animals.oneLine")
def _one_line(ctx, scene):
    write_single(ctx.writer, ctx.pictures, animals_of(ctx), scene)


@layouts.layout("animals.twoLines")
def _two_lines(ctx, scene):
    write_pairs(ctx.writer, ctx.pictures, animals_of(ctx), scene, 2)


@layouts.layout("animals.fourLines")
def _four_lines(ctx, scene):
    write_pairs(ctx.writer, ctx.pictures, animals_of(ctx), scene, 4)
