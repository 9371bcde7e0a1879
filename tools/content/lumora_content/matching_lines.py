"""The matching line scenes (Matching1, 2, 3, 5, 7, 8): their activities, drawn from
content/matching_sets.json with a generator seeded by set ID, and their scenes, laid out for a
16:9 screen with the questions at the left and the answers at the right.

Basic and advanced sets go in three stages: the same picture twice, a picture and its shadow,
then things that go together. Within a stage the distractor (one line) or the other pairs of an
activity (two and four lines) come from further away first and closer later."""
import random

from . import activity_frame, layouts, sources
from .line_scenes import (Shapes, Z, check_keys, line_fields, line_objects, picture,
                          write_scene)
from .scene import ref

ACTIVITIES = 5
FOUR_LINE_ACTIVITIES = 3
LEFT_X, RIGHT_X = -5.2, 5.2
ROWS = {1: [-0.55], 2: [1.3, -2.4], 4: [2.5, 0.55, -1.4, -3.35]}
SCALE = {1: 0.5, 2: 0.5, 4: 0.36}
HALF_X = 3.6  # the halves stand nearer the middle: each shows only its own half
STAGES = ["same", "shadow", "partner"]


class Nouns:
    """The matching nouns with their groups, and the keys of their baked shadows."""

    def __init__(self, pictures, config):
        self.pictures = pictures
        self.groups = {}
        for group, keys in config["groups"].items():
            for k in keys:
                pictures.require(k, "matching_sets.json")
                if k not in config["shadows"]:
                    raise SystemExit(f"matching_sets.json: '{k}' has no shadow in shadows")
                self.groups[k] = group
        self.all = list(self.groups)
        self.partners = [(pictures.require(a, "matching_sets.json"),
                          pictures.require(b, "matching_sets.json"))
                         for a, b in config["partners"]]

    def near(self, key, pool, close):
        """The pool's keys of key's group when close, of the other groups otherwise."""
        same = [k for k in pool if k != key and self.groups.get(k) == self.groups.get(key)]
        other = [k for k in pool if k != key and self.groups.get(k) != self.groups.get(key)]
        return (same or other) if close else (other or same)


def _stage(k, count):
    """The stage of set k (0-based) of count, and how far into its stage it is (0 to 1)."""
    block = count / len(STAGES)
    stage = min(int(k / block), len(STAGES) - 1)
    return STAGES[stage], (k - stage * block) / block


def _pair(stage, a, b=None):
    """Question and answer keys of a pair in a stage (b: the partner, for "partner")."""
    if stage == "same":
        return a, a
    if stage == "shadow":
        return a, a + "_shadow"
    return a, b


def _spread(rng, pool):
    """ACTIVITIES items of pool, each once before any comes again."""
    out = []
    while len(out) < ACTIVITIES:
        out += rng.sample(pool, len(pool))
    return out[:ACTIVITIES]


def one_line_sets(nouns, stages, first_id, count):
    """Matching1: a question, its answer and a distractor that grows closer set by set."""
    sets = []
    order = list(nouns.all)
    random.Random(first_id).shuffle(order)
    cursor = 0
    for k in range(count):
        stage, far = _stage(k, count)
        rng = random.Random(first_id + k)
        activities = []
        partners = rng.sample(nouns.partners, ACTIVITIES)
        for a in range(ACTIVITIES):
            if stage == "partner":
                q, ans = partners[a]
                others = [p for p in nouns.partners if p != partners[a]]
                option = rng.choice(others)[1]
            else:
                q = order[cursor % len(order)]
                cursor += 1
                ans = _pair(stage, q)[1]
                d = rng.choice(nouns.near(q, nouns.all, close=far >= 0.4))
                option = _pair(stage, d)[1]
            activities.append({"question1": q, "answer1": ans, "option1": option,
                               "instruction": stages[stage]["one"].replace(
                                   "{word}", nouns.pictures.word(q))})
        sets.append(activities)
    return sets


def pairs_sets(nouns, stages, first_id, count, lines, per_set):
    """Matching2 and Matching3: lines pairs an activity; the pictures of one activity come from
    different groups first and from one group later."""
    sets = []
    for k in range(count):
        stage, far = _stage(k, count)
        rng = random.Random(first_id + k)
        activities = []
        for _ in range(per_set):
            if stage == "partner":
                pairs = rng.sample(nouns.partners, lines)
            else:
                first = rng.choice(nouns.all)
                chosen = [first]
                while len(chosen) < lines:
                    pool = [x for x in nouns.near(first, nouns.all, close=far >= 0.5)
                            if x not in chosen]
                    if not pool:
                        pool = [x for x in nouns.all if x not in chosen]
                    chosen.append(rng.choice(pool))
                pairs = [_pair(stage, x) for x in chosen]
            record = {}
            for i, (q, a) in enumerate(pairs, start=1):
                record[f"question{i}"] = q
                record[f"answer{i}"] = a
            record["instruction"] = stages[stage]["many"]
            activities.append(record)
        sets.append(activities)
    return sets


def same_shape_sets(shapes, config, first_id, count):
    """Matching8: a shape to the same shape, beside another shape; in the later half the answer
    and the distractor are in another colour than the question."""
    where = "matching_sets.json Matching8"
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        recoloured = k >= count // 2
        pool = config["basic"] + (config["later"] if k % (count // 2) >= count // 4 else [])
        activities = []
        for form in _spread(rng, pool):
            near = config["alike"].get(form)
            other = near if near in pool and rng.random() < 0.5 else rng.choice(
                [f for f in pool if f != form])
            top = rng.choice(config["colours"])
            bottom = rng.choice([c for c in config["colours"] if c != top]) if recoloured else top
            activities.append({
                "question1": shapes.shape(form, top, where),
                "answer1": shapes.shape(form, bottom, where),
                "option1": shapes.shape(other, bottom, where),
                "instruction": config["instruction"].replace("{shape}", form),
            })
        sets.append(activities)
    return sets


def shape_thing_sets(pictures, shapes, config, first_id, count):
    """Matching5: a shape to a thing of that shape, beside a thing of another shape."""
    where = "matching_sets.json Matching5"
    things = {s: [pictures.require(t, "shapes.json") for t in ts]
              for s, ts in shapes.things.items()}
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        pool = config["basic"] + (config["later"] if k >= count // 2 else [])
        activities = []
        for form in _spread(rng, pool):
            if form not in things:
                raise SystemExit(f"{where}: no things of the shape {form}")
            other = rng.choice([f for f in pool if f != form and f in things])
            activities.append({
                "question1": shapes.shape(form, None, where),
                "answer1": rng.choice(things[form]),
                "option1": rng.choice(things[other]),
                "instruction": config["instruction"].replace("{shape}", form),
            })
        sets.append(activities)
    return sets


def halves_sets(pictures, config, first_id, count):
    """Matching7: the halves of two different pictures an activity."""
    halves = [pictures.require(k, "matching_sets.json halves") for k in config["halves"]]
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        activities = []
        for _ in range(ACTIVITIES):
            a, b = rng.sample(halves, 2)
            activities.append({
                "left1": a + "_half_left", "right1": a + "_half_right", "final1": a,
                "left2": b + "_half_left", "right2": b + "_half_right", "final2": b,
                "instruction": config["Matching7"]["instruction"],
            })
        sets.append(activities)
    return sets


# --- Scenes


def write_one_line_scene(writer, scene, label, sets, baked, pictures, shapes, more_fields=None):
    check_keys(pictures, shapes, scene, sets, baked)
    targets = [[RIGHT_X, 1.3, Z], [RIGHT_X, -2.4, Z]]
    fields = activity_frame.base_fields(ACTIVITIES, label, "lineDraw")
    fields.update(more_fields or {})
    fields.update(line_fields(1))
    fields.update({"question": ref("Question"), "answer": ref("Answer"),
                   "option": ref("Option"), "optionPos": targets})
    objects = [picture("Question", [LEFT_X, -0.55, Z], 0.6),
               picture("Answer", targets[0], SCALE[1]),
               picture("Option", targets[1], SCALE[1])]
    write_scene(writer, scene, fields, sets, objects + line_objects(1))


def write_pairs_scene(writer, scene, label, sets, baked, pictures, shapes, lines, names,
                      lists, x=(LEFT_X, RIGHT_X), more=None):
    """more(first, second), given, returns fields and objects the scene has besides (the
    places of the first and the second pictures)."""
    check_keys(pictures, shapes, scene, sets, baked)
    first = [[x[0], y, Z] for y in ROWS[lines]]
    second = [[x[1], y, Z] for y in ROWS[lines]]
    dots = len(sets[0])
    fields = activity_frame.base_fields(dots, label, "lineDraw")
    fields.update(line_fields(lines))
    fields.update({lists[0]: first, lists[1]: second})
    objects = []
    if more:
        more_fields, objects = more(first, second)
        fields.update(more_fields)
    for k in range(1, lines + 1):
        for name, at in ((names[0], first), (names[1], second)):
            fields[f"{name}{k}"] = ref(f"{name.capitalize()}{k}")
            objects.append(picture(f"{name.capitalize()}{k}", at[k - 1], SCALE[lines]))
    write_scene(writer, scene, fields, sets, objects + line_objects(lines), dots=dots)


class _Sources:
    def __init__(self, content_dir, pictures):
        config = sources.load_json(content_dir, "matching_sets.json")
        self.config = config
        self.shapes = Shapes(content_dir)
        self.nouns = Nouns(pictures, config)
        self.stages = config["stages"]
        baked = {k + "_shadow" for k in config["shadows"]}
        baked |= {f"{k}_half_{side}" for k in config["halves"] for side in ("left", "right")}
        self.baked = baked


def _sources(ctx):
    return ctx.shared("matching", lambda: _Sources(ctx.content, ctx.pictures))


def _register_one_line(name, label, sets_of):
    """A one-line layout; sets_of(ctx, sources, scene, first, count) draws its sets."""
    def write_one(ctx, scene):
        s = _sources(ctx)
        first, count = sources.scene_range(scene)
        write_one_line_scene(ctx.writer, scene, label, sets_of(ctx, s, scene, first, count),
                             s.baked, ctx.pictures, s.shapes)
    layouts.layout(name)(write_one)


_register_one_line("matching.oneLine", "Pictures", lambda ctx, s, scene, first, count:
                   one_line_sets(s.nouns, s.stages, first, count))
_register_one_line("matching.shapeLine", "Shapes", lambda ctx, s, scene, first, count:
                   same_shape_sets(s.shapes, s.config[scene], first, count))
_register_one_line("matching.shapeThingLine", "Shapes", lambda ctx, s, scene, first, count:
                   shape_thing_sets(ctx.pictures, s.shapes, s.config[scene], first, count))


def _register_pairs(name, lines, activities):
    def write_one(ctx, scene):
        s = _sources(ctx)
        first, count = sources.scene_range(scene)
        write_pairs_scene(ctx.writer, scene, "Pictures",
                          pairs_sets(s.nouns, s.stages, first, count, lines, activities),
                          s.baked, ctx.pictures, s.shapes, lines, ("question", "answer"),
                          ("optionPosQues", "optionPosAns"))
    layouts.layout(name)(write_one)


_register_pairs("matching.twoLines", 2, ACTIVITIES)
_register_pairs("matching.fourLines", 4, FOUR_LINE_ACTIVITIES)


@layouts.layout("matching.halves")
def _halves(ctx, scene):
    s = _sources(ctx)
    first, count = sources.scene_range(scene)
    write_pairs_scene(ctx.writer, scene, "Halves",
                      halves_sets(ctx.pictures, s.config, first, count), s.baked, ctx.pictures,
                      s.shapes, 2, ("left", "right"), ("optionPosLeft", "optionPosRight"),
                      x=(-HALF_X, HALF_X))
