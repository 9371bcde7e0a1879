"""The animal games played by dragging a picture onto another: an animal onto its shadow
(AnimalsBasicSet16To20), food to the animal (21To24), an animal to its home (25To27 and
AnimalsIntermediateSet5To8), a little one to its big one (35To38), what an animal gives
(51To54), and the two halves of an animal (28To34). Activities come from content/animals.json
with a generator seeded by game number; the later games of a class set animals that look
alike side by side."""
import random

from . import activity_frame, animal_classes, animal_lines, layouts
from .animal_lines import Z, game_numbers, picture, _pick_others, _alike_now
from .scene import comp, obj, ref

PICTURE = 0.56  # the scale of an unsized picture
QUESTION = [-4.6, -0.4, Z]
WIN = [0, -0.4, Z]
PLACES = [[4.6, 1.9, Z], [4.6, -2.6, Z]]
# The places of the halves: apart on one line, then on two.
HALF_PLACES = [[-4.8, -0.4, Z], [4.8, -0.4, Z], [-4.8, 1.9, Z], [4.8, -2.6, Z],
               [4.8, 1.9, Z], [-4.8, -2.6, Z]]


def seeded_games(animals, numbers):
    """For each game: its index, a generator seeded by its number, and every animal in an
    order drawn from that generator."""
    for g, number in enumerate(numbers):
        rng = random.Random(number)
        order = list(animals.keys)
        rng.shuffle(order)
        yield g, rng, order


def check(pictures, animals, scene, sets, lists, extra=()):
    """Every key is baked (`extra`: further keys the bake draws), every index lies in its list
    (`lists`: field -> its list), and the dots cover the longest game."""
    baked = animals.baked() | set(extra)
    for activities in sets:
        for a in activities:
            for field, value in a.items():
                if field in ("instruction", "completed") or field.endswith("Scale"):
                    continue
                if field in lists:
                    if not isinstance(value, int) or not 0 <= value < len(lists[field]):
                        raise SystemExit(f"{scene}: {field} {value} is outside its place list")
                elif field.endswith("Pos"):
                    continue
                elif value not in baked:
                    pictures.require(value, scene)
    return max(len(a) for a in sets)


def write_game(writer, scene, own, sets, dots, fields, objects, anim="dragObject"):
    """The scene of an animal drag game: the frame, the objects, the controller."""
    base = activity_frame.base_fields(dots, "Animals", anim)
    base.update(animal_classes.controller_fields(scene))
    base.update(fields)
    for n, activities in zip(own, sets):
        base[f"_activitiesSet{n}"] = activities
    writer.scene(scene, activity_frame.world(dots) + objects + [
        obj("Controller", components=[comp(scene, **base)]),
        activity_frame.frame_instance("Controller"),
    ])


def _onto(animals, scene, number, g, rng, cfg, animal):
    """One drag-onto-target activity of `animal`."""
    alike = _alike_now(rng, cfg["alike"][g])
    a = animals.animals[animal]
    fill = {"animal": animal}
    size = animals.size(animal)
    if scene == "AnimalsBasicSet16To20":
        (other,) = _pick_others(rng, animals, animal, 1, alike, lambda x, c: True)
        rec = {"question": f"animal_shadow_{animal}", "questionScale": size,
               "answer": animal, "answerScale": size,
               "option2": other, "option2Scale": animals.size(other), "final": animal}
    elif scene == "AnimalsBasicSet21To24":
        food, code = animals.thing(animal, "food")
        (other,) = _pick_others(rng, animals, animal, 1, alike,
                                lambda x, c: animals.thing(x, "food")[1] != code)
        rec = {"question": animal, "answer": food, "option2": animals.thing(other, "food")[0],
               "final": f"animal_{animal}_food"}
        fill["food"] = animals.foods[a["food"]]["plural"]
    elif scene in ("AnimalsBasicSet25To27", "AnimalsIntermediateSet5To8"):
        home, code = animals.thing(animal, "home")
        (other,) = _pick_others(rng, animals, animal, 1, alike,
                                lambda x, c: animals.thing(x, "home")[1] != code)
        rec = {"question": home, "answer": animal, "option2": other,
               "final": f"animal_{animal}_home"}
        if scene == "AnimalsBasicSet25To27":
            rec.update(questionScale=animals.sizes["big"], answerScale=size,
                       option2Scale=animals.size(other))
        fill["home"] = animals.homes[a["home"]]["name"]
    elif scene == "AnimalsBasicSet35To38":
        (other,) = _pick_others(rng, animals, animal, 1, alike, lambda x, c: True)
        rec = {"question": animal, "answer": f"animal_little_{animal}",
               "option2": f"animal_little_{other}", "final": f"animal_{animal}_family"}
    else:  # AnimalsBasicSet51To54: what an animal gives
        gift = animals.gifts[animal]
        others = sorted({g2["gift"] for g2 in animals.gifts.values()} - {gift["gift"]})
        rec = {"question": animal, "answer": f"animal_gift_{gift['gift']}",
               "option2": f"animal_gift_{rng.choice(others)}", "final": f"animal_{animal}_gives"}
        fill["gift"] = gift["words"]
    place = rng.randrange(2)
    out = {"question": rec["question"]}
    if "questionScale" in rec:
        out["questionScale"] = rec["questionScale"]
    out["answer"] = rec["answer"]
    if "answerScale" in rec:
        out["answerScale"] = rec["answerScale"]
    out["answerPos"] = place
    out["option2"] = rec["option2"]
    if "option2Scale" in rec:
        out["option2Scale"] = rec["option2Scale"]
    out["option2Pos"] = 1 - place
    out["final"] = rec["final"]
    out["instruction"] = cfg["instruction"].format(**fill)
    out["completed"] = cfg["completed"].format(**fill)
    return out


def onto_sets(animals, scene, numbers):
    cfg = animals.drag_games[scene]
    givers = sorted(animals.gifts)
    sets = []
    for g, number in enumerate(numbers):
        rng = random.Random(number)
        pool = list(givers if scene == "AnimalsBasicSet51To54" else animals.keys)
        rng.shuffle(pool)
        count = min(cfg["activities"], len(pool))
        sets.append([_onto(animals, scene, number, g, rng, cfg, pool[k]) for k in range(count)])
    return sets


def write_onto(writer, pictures, animals, scene):
    numbers, own = game_numbers(scene)
    sets = onto_sets(animals, scene, numbers)
    dots = check(pictures, animals, scene, sets, {"answerPos": PLACES, "option2Pos": PLACES})
    objects = [picture("Question", QUESTION, PICTURE, (WIN, QUESTION)),
               picture("Answer", PLACES[0], PICTURE),
               picture("Option2", PLACES[1], PICTURE)]
    fields = {"question": ref("Question"), "answer": ref("Answer"), "option": ref("Option2"),
              "optionPos": PLACES}
    write_game(writer, scene, own, sets, dots, fields, objects)


def halves_sets(animals, scene, numbers):
    """Each half at its own place; the later games swap the sides and set them on two
    lines."""
    cfg = animals.drag_games[scene]
    sets = []
    for g, rng, order in seeded_games(animals, numbers):
        activities = []
        for animal in order[:cfg["activities"]]:
            hard = _alike_now(rng, cfg["alike"][g])
            pairs = [(0, 1), (2, 3)] if not hard else [(1, 0), (4, 5), (3, 2)]
            left, right = rng.choice(pairs)
            activities.append({
                "left": f"animal_{animal}_half_left", "leftPos": left,
                "right": f"animal_{animal}_half_right", "rightPos": right,
                "final": animal,
                "instruction": cfg["instruction"].format(animal=animal),
                "completed": cfg["completed"].format(animal=animal),
            })
        sets.append(activities)
    return sets


def write_halves(writer, pictures, animals, scene):
    numbers, own = game_numbers(scene)
    sets = halves_sets(animals, scene, numbers)
    dots = check(pictures, animals, scene, sets, {"leftPos": HALF_PLACES, "rightPos": HALF_PLACES})
    objects = [picture("Left", HALF_PLACES[0], PICTURE, (WIN, HALF_PLACES[0])),
               picture("Right", HALF_PLACES[1], PICTURE)]
    fields = {"left": ref("Left"), "right": ref("Right"), "optionPos": HALF_PLACES}
    write_game(writer, scene, own, sets, dots, fields, objects)


@layouts.layout("animals.dragOnto")
def _drag_onto(ctx, scene):
    write_onto(ctx.writer, ctx.pictures, animal_lines.animals_of(ctx), scene)


@layouts.layout("animals.dragHalves")
def _drag_halves(ctx, scene):
    write_halves(ctx.writer, ctx.pictures, animal_lines.animals_of(ctx), scene)
