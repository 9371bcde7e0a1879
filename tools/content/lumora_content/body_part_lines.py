"""The body-part line scenes (BodyParts1, 7, 13): their activities, drawn from
content/body_part_lines.json with a generator seeded by set ID, and their scenes, laid out as
the matching lines with the parts at the left and their partners at the right."""
import random

from . import layouts, matching_lines, sources
from .line_scenes import Shapes, Z
from .scene import comp, obj, ref

ACTIVITIES = matching_lines.ACTIVITIES
LABEL = "BodyParts"
BACKGROUND = 0.62  # the answers' background tiles, a little larger than the pictures
BG_ANSWER = "tile_white"  # one of the tiles the bake always makes


class Parts:
    """The parts of the list, each checked against the baked body-part pictures, and the
    things they wear and do."""

    def __init__(self, pictures, data):
        where = "body_part_lines.json"
        body = set(pictures.group("body"))
        self.parts = data["parts"]
        for part, p in self.parts.items():
            if part not in body:
                raise SystemExit(f"{where}: '{part}' is no picture of the body group")
            for thing in p.get("wears", []) + p.get("with", []) + p.get("alsoFits", []):
                pictures.require(thing, f"{where}: {part}")

    def key(self, part):
        return "body_" + part

    def fits(self, part):
        p = self.parts[part]
        return set(p.get("with", [])) | set(p.get("alsoFits", []))


def same_part_sets(parts, conf, first_id, count):
    """BodyParts1: a part to the same part, beside a part of the other region in the first
    sets and of its own region later."""
    names = list(parts.parts)
    order = list(names)
    random.Random(first_id).shuffle(order)
    sets, cursor = [], 0
    for k in range(count):
        rng = random.Random(first_id + k)
        far = k < conf["farSets"]
        activities = []
        for _ in range(ACTIVITIES):
            part = order[cursor % len(order)]
            cursor += 1
            region = parts.parts[part]["region"]
            pool = [p for p in names if p != part and (parts.parts[p]["region"] != region) == far]
            option = rng.choice(pool)
            activities.append({"question": parts.key(part), "answer": parts.key(part),
                               "option": parts.key(option),
                               "instruction": conf["instruction"].replace("{part}", part)})
        sets.append(activities)
    return sets


def worn_sets(parts, conf, first_id, count):
    """BodyParts7: a part to a thing we wear on it, beside a thing worn on another part."""
    pairs = [(part, thing) for part, p in parts.parts.items() for thing in p.get("wears", [])]
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        activities = []
        for part, thing in rng.sample(pairs, min(ACTIVITIES, len(pairs))):
            others = [t for p, t in pairs if p != part]
            activities.append({
                "question": parts.key(part), "answer": thing, "option": rng.choice(others),
                "instruction": conf["instruction"].replace("{part}", part).replace(
                    "{plural}", parts.parts[part]["plural"])})
        sets.append(activities)
    return sets


def _apart(parts, a, b):
    """The answers part a may take beside part b: its own things that do not fit b."""
    return [t for t in parts.parts[a]["with"] if t not in parts.fits(b)]


def doing_sets(parts, conf, first_id, count):
    """BodyParts13: two parts, each to a thing it does, never a thing that fits both."""
    doers = [p for p in parts.parts if "does" in parts.parts[p]]
    couples = [(a, b) for i, a in enumerate(doers) for b in doers[i + 1:]
               if _apart(parts, a, b) and _apart(parts, b, a)]
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        activities = []
        for a, b in rng.sample(couples, ACTIVITIES):
            if rng.random() < 0.5:
                a, b = b, a
            record = {"question1": parts.key(a), "answer1": rng.choice(_apart(parts, a, b)),
                      "question2": parts.key(b), "answer2": rng.choice(_apart(parts, b, a))}
            record["instruction"] = (
                conf["instruction"].replace("{part1}", a).replace("{part2}", b)
                .replace("{does1}", parts.parts[a]["does"])
                .replace("{does2}", parts.parts[b]["does"]))
            activities.append(record)
        sets.append(activities)
    return sets


def check(parts, scene, sets):
    """Every activity has one right partner for each part, and no other picture fits it."""
    by_key = {parts.key(p): p for p in parts.parts}
    for activities in sets:
        for a in activities:
            if scene == "BodyParts1":
                ok = a["answer"] == a["question"] != a["option"]
            elif scene == "BodyParts7":
                worn = parts.parts[by_key[a["question"]]]["wears"]
                ok = a["answer"] in worn and a["option"] not in worn
            else:
                p1, p2 = by_key[a["question1"]], by_key[a["question2"]]
                ok = (p1 != p2 and a["answer1"] in parts.parts[p1]["with"]
                      and a["answer2"] in parts.parts[p2]["with"]
                      and a["answer1"] not in parts.fits(p2)
                      and a["answer2"] not in parts.fits(p1))
            if not ok:
                raise SystemExit(f"{scene}: an activity without one right partner: {a}")


def answer_backgrounds(key):
    """The two answers' background tiles, at the answers' first places, behind them."""
    def more(first, second):
        fields = {"bgAnswer": key}
        objects = []
        for k in (1, 2):
            fields[f"answer{k}Bg"] = ref(f"Answer{k}Bg")
            at = [second[k - 1][0], second[k - 1][1], Z + 0.5]
            objects.append(obj(f"Answer{k}Bg", position=at, scale=(BACKGROUND, BACKGROUND, 1),
                               components=[
                comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=1),
                comp("FadingSprite"),
            ]))
        return fields, objects
    return more


def _sources(ctx):
    def read():
        data = sources.load_json(ctx.content, "body_part_lines.json")
        parts = Parts(ctx.pictures, data)
        return data, parts, Shapes(ctx.content), {parts.key(p) for p in parts.parts}
    return ctx.shared("body part lines", read)


def write_one_line(ctx, scene, make, own_label):
    data, parts, shapes, baked = _sources(ctx)
    first, count = sources.scene_range(scene)
    sets = make(parts, data[scene], first, count)
    check(parts, scene, sets)
    # BodyParts1 finds its pictures under a label of its own.
    label, more = ("", {"bodyPartsLabel": LABEL}) if own_label else (LABEL, None)
    matching_lines.write_one_line_scene(ctx.writer, scene, label, sets, baked, ctx.pictures,
                                        shapes, more_fields=more)


@layouts.layout("bodyparts.samePartLine")
def _same_part_line(ctx, scene):
    write_one_line(ctx, scene, same_part_sets, True)


@layouts.layout("bodyparts.wornLine")
def _worn_line(ctx, scene):
    write_one_line(ctx, scene, worn_sets, False)


@layouts.layout("bodyparts.doingLines")
def _doing_lines(ctx, scene):
    data, parts, shapes, baked = _sources(ctx)
    first, count = sources.scene_range(scene)
    sets = doing_sets(parts, data[scene], first, count)
    check(parts, scene, sets)
    matching_lines.write_pairs_scene(ctx.writer, scene, LABEL, sets, baked, ctx.pictures, shapes,
                                     2, ("question", "answer"), ("optionPosQues", "optionPosAns"),
                                     more=answer_backgrounds(BG_ANSWER))
