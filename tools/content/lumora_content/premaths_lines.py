"""The pre-maths line scenes (PreMaths3, 5, 7, 8, 10): their activities, drawn from
content/premaths_sets.json with a generator seeded by set ID, and their scenes, laid out for a
16:9 screen with the questions at the left and the answers at the right."""
import random

from . import activity_frame, layouts, sources
from .line_scenes import (ACTIVITIES_PER_SET, Shapes, Z, check_keys, line_fields,
                          line_objects, picture, write_scene)
from .scene import ref

QUESTION_X, ANSWER_X = -5.2, 5.2
ROWS = {3: [2.1, -0.55, -3.2], 4: [2.5, 0.55, -1.4, -3.35]}
PICTURE = {3: 0.46, 4: 0.36}


def _rng(set_id, activity):
    return random.Random(set_id * 10 + activity)


def _pairs_record(pairs, instruction):
    record = {}
    for k, (q, a) in enumerate(pairs, start=1):
        record[f"question{k}"] = q
        record[f"answer{k}"] = a
    record["instruction"] = instruction
    return record


def _distinct_draws(rng, pool, n, count):
    """count draws of n different items of pool, no two draws alike where the pool allows."""
    draws, seen = [], set()
    for _ in range(count):
        for _try in range(20):
            d = tuple(sorted(rng.sample(pool, n)))
            if d not in seen or len(seen) >= 20:
                break
        seen.add(d)
        draws.append(list(d))
    return draws


def sizes_sets(pictures, config, first_id, count):
    """PreMaths3: one picture at three sizes; question K and answer K are the same size. The
    questions are shown at 1.5, the answers at 1, so a question's factor is its size / 1.5."""
    nouns = [pictures.require(k, "premaths_sets.json PreMaths3") for k in config["nouns"]]
    if len(config["sizes"]) != count:
        raise SystemExit(f"premaths_sets.json PreMaths3: {count} size rows needed")
    order = list(nouns)
    random.Random(first_id).shuffle(order)
    sets, cursor = [], 0
    for k in range(count):
        sizes = config["sizes"][k]
        activities = []
        for a in range(ACTIVITIES_PER_SET):
            noun = order[cursor % len(order)]
            cursor += 1
            record = {}
            for i, size in enumerate(sizes, start=1):
                record[f"question{i}"] = noun
                record[f"question{i}Scale"] = round(size / 1.5, 4)
                record[f"answer{i}"] = noun
                record[f"answer{i}Scale"] = size
            word = pictures.word(noun)
            record["instruction"] = config["instruction"].replace("{word}", word)
            activities.append(record)
        sets.append(activities)
    return sets


def _colour_things(facts, colour, groups, pictures):
    allowed = {key for g in groups for key in pictures.group(g)} if groups else None
    return [k for k in facts.fact(colour).yes if allowed is None or k in allowed]


def _drawn_sets(config, first_id, count, where, pool, n, make):
    """One list per set row of config: each activity draws n different items of the row's pool
    (no two activities alike where the pool allows) and make(rng, row, items) gives its record."""
    if len(config["sets"]) != count:
        raise SystemExit(f"{where}: {count} sets needed")
    sets = []
    for k, row in enumerate(config["sets"]):
        set_id = first_id + k
        draws = _distinct_draws(random.Random(set_id), row[pool], n, ACTIVITIES_PER_SET)
        activities = []
        for a, items in enumerate(draws):
            rng = _rng(set_id, a)
            rng.shuffle(items)
            activities.append(make(rng, row, items))
        sets.append(activities)
    return sets


def colour_pairs_sets(pictures, facts, shapes, config, first_id, count):
    """PreMaths7: four paint drops to shapes of their colours, then food to its paint drop."""
    where = "premaths_sets.json PreMaths7"

    def make(rng, row, colours):
        if row["kind"] == "paint":
            forms = rng.sample(row["shapes"], 4)
            pairs = [(shapes.paint(c, where), shapes.shape(f, c, where))
                     for c, f in zip(colours, forms)]
            return _pairs_record(pairs, config["paintInstruction"])
        pairs = []
        for c in colours:
            things = _colour_things(facts, c, config["food"], pictures)
            if not things:
                raise SystemExit(f"{where}: no {config['food']} picture is {c}")
            pairs.append((rng.choice(things), shapes.paint(c, where)))
        return _pairs_record(pairs, config["foodInstruction"])

    return _drawn_sets(config, first_id, count, where, "colours", 4, make)


def same_shape_sets(shapes, config, first_id, count):
    """PreMaths8: three shapes in one colour, each to the same shape in another colour."""
    where = "premaths_sets.json PreMaths8"

    def make(rng, row, forms):
        top, bottom = rng.sample(config["colours"], 2)
        pairs = [(shapes.shape(f, top, where), shapes.shape(f, bottom, where)) for f in forms]
        return _pairs_record(pairs, config["instruction"])

    return _drawn_sets(config, first_id, count, where, "shapes", 3, make)


def thing_shape_sets(pictures, shapes, config, first_id, count):
    """PreMaths10: a thing to its shape."""
    where = "premaths_sets.json PreMaths10"
    things = {s: [pictures.require(t, "shapes.json") for t in ts]
              for s, ts in shapes.things.items()}

    def make(rng, row, forms):
        pairs = []
        for f in forms:
            if f not in things:
                raise SystemExit(f"{where}: no things of the shape {f}")
            pairs.append((rng.choice(things[f]), shapes.shape(f, None, where)))
        return _pairs_record(pairs, config["instruction"])

    return _drawn_sets(config, first_id, count, where, "shapes", 3, make)


def colour_target_sets(pictures, facts, shapes, config, first_id, count):
    """PreMaths5: a paint drop, the one thing of its colour and two things of other colours
    (alike colours in the later sets)."""
    where = "premaths_sets.json PreMaths5"
    if len(config["sets"]) != count:
        raise SystemExit(f"{where}: {count} sets needed")
    sets = []
    for k, row in enumerate(config["sets"]):
        set_id = first_id + k
        for c in row["colours"]:
            shapes.colour_name(c, where)
        order = list(row["colours"])
        random.Random(set_id).shuffle(order)
        activities = []
        for a in range(ACTIVITIES_PER_SET):
            rng = _rng(set_id, a)
            colour = order[a % len(order)]
            others = [c for c in row["colours"] if c != colour]
            if row.get("alike"):
                near = [c for c in config["alike"][colour] if c in others]
                others = near + [c for c in others if c not in near]
                wrong = others[:2]
            else:
                wrong = rng.sample(others, 2)
            answer = rng.choice(_colour_things(facts, colour, None, pictures))
            options = []
            for c in wrong:
                pool = [t for t in _colour_things(facts, c, None, pictures)
                        if t != answer and t not in options and facts.differ(t, answer)]
                options.append(rng.choice(pool))
            activities.append({
                "question": shapes.paint(colour, where),
                "answer": answer, "option1": options[0], "option2": options[1],
                "instruction": config["instruction"].replace("{colour}", colour),
            })
        sets.append(activities)
    return sets


# --- Scenes


def write_pairs_scene(writer, pictures, shapes, scene, label, sets, pairs, scale):
    check_keys(pictures, shapes, scene, sets)
    rows = ROWS[pairs]
    ques = [[QUESTION_X, y, Z] for y in rows]
    ans = [[ANSWER_X, y, Z] for y in rows]
    fields = activity_frame.base_fields(ACTIVITIES_PER_SET, label, "lineDraw")
    fields.update(line_fields(pairs))
    fields.update({"optionPosQues": ques, "optionPosAns": ans})
    objects = []
    for k in range(1, pairs + 1):
        fields[f"question{k}"] = ref(f"Question{k}")
        fields[f"answer{k}"] = ref(f"Answer{k}")
        objects.append(picture(f"Question{k}", ques[k - 1], scale))
        objects.append(picture(f"Answer{k}", ans[k - 1], scale))
    write_scene(writer, scene, fields, sets, objects + line_objects(pairs))


def write_target_scene(writer, pictures, shapes, scene, sets, label="Colors"):
    check_keys(pictures, shapes, scene, sets)
    targets = [[ANSWER_X, y, Z] for y in ROWS[3]]
    fields = activity_frame.base_fields(ACTIVITIES_PER_SET, label, "lineDraw")
    fields.update(line_fields(1))
    fields.update({"question": ref("Question"), "answer": ref("Answer"),
                   "option1": ref("Option1"), "option2": ref("Option2"),
                   "optionPos": targets})
    objects = [picture("Question", [QUESTION_X, -0.55, Z], 0.62),
               picture("Answer", targets[0], PICTURE[3]),
               picture("Option1", targets[1], PICTURE[3]),
               picture("Option2", targets[2], PICTURE[3])]
    write_scene(writer, scene, fields, sets, objects + line_objects(1))


def _sources(ctx):
    return ctx.shared("premaths lines", lambda: (
        sources.load_json(ctx.content, "premaths_sets.json"), Shapes(ctx.content)))


@layouts.layout("premaths.sizeLines")
def _size_lines(ctx, scene):
    config, shapes = _sources(ctx)
    first, count = sources.scene_range(scene)
    write_pairs_scene(ctx.writer, ctx.pictures, shapes, scene, "Pictures",
                      sizes_sets(ctx.pictures, config[scene], first, count), 3, PICTURE[3])


@layouts.layout("premaths.colourLines")
def _colour_lines(ctx, scene):
    config, shapes = _sources(ctx)
    first, count = sources.scene_range(scene)
    write_pairs_scene(ctx.writer, ctx.pictures, shapes, scene, "Colors",
                      colour_pairs_sets(ctx.pictures, ctx.facts, shapes, config[scene], first,
                                        count), 4, PICTURE[4])


@layouts.layout("premaths.shapeLines")
def _shape_lines(ctx, scene):
    config, shapes = _sources(ctx)
    first, count = sources.scene_range(scene)
    write_pairs_scene(ctx.writer, ctx.pictures, shapes, scene, "Shapes",
                      same_shape_sets(shapes, config[scene], first, count), 3, PICTURE[3])


@layouts.layout("premaths.thingShapeLines")
def _thing_shape_lines(ctx, scene):
    config, shapes = _sources(ctx)
    first, count = sources.scene_range(scene)
    write_pairs_scene(ctx.writer, ctx.pictures, shapes, scene, "Shapes",
                      thing_shape_sets(ctx.pictures, shapes, config[scene], first, count), 3,
                      PICTURE[3])


@layouts.layout("premaths.colourTarget")
def _colour_target(ctx, scene):
    config, shapes = _sources(ctx)
    first, count = sources.scene_range(scene)
    write_target_scene(ctx.writer, ctx.pictures, shapes, scene,
                       colour_target_sets(ctx.pictures, ctx.facts, shapes, config[scene], first,
                                          count))
