"""The body-parts picture choices: tap the part named among three (BodyParts3) or five
(BodyParts4, later two right ones asked by where they are), the parts drawn in one colour
(BodyParts9), and a question picture with three options: the part a thing goes on
(BodyParts10), what goes on a part (BodyParts11), the part we use for a thing (BodyParts12, its
question on a board). The lists come from content/body_parts_choice.json; every set is drawn
with a generator seeded by its set ID, the wrong options nearer the right one set by set."""
import random

from . import activity_frame, identify_scenes, layouts, sources, time_scenes
from .scene import comp, obj, ref

DOTS = 5
ACTIVITIES = 5
LABEL = "BodyParts"
Z = identify_scenes.Z
PRAISE_DELAY = 1.0  # the chime, a second, then the praise
CONFETTI_AT = [0, 0, 1]

# Three parts in a row; a right one glides to the middle.
ROW_POS = identify_scenes.LEVEL1_POS
ROW_FOCUS = identify_scenes.LEVEL1_FOCUS
# Five parts in a row; each right one glides to its own place of a closer row.
FIVE_POS = [[x, -0.5, Z] for x in (-7.0, -3.5, 0, 3.5, 7.0)]
FIVE_FOCUS = [[x, 0.3, Z] for x in (-5.6, -2.8, 0, 2.8, 5.6)]
FIVE_TILE = 0.6
FIVE_PICTURE = 0.42
# The question at the left, three options at the right; a right option glides onto the
# question's place (and in BodyParts11 then leaves the screen to the left).
QUESTION_AT = [-5.2, -0.5, Z]
QUESTION_PICTURE = 0.7
QUESTION_BOARD = 0.95
QUESTION_POS = [[x, -0.5, Z] for x in (-0.7, 3.3, 7.3)]
QUESTION_TILE = 0.55
QUESTION_OPTION = 0.4
OUT_AT = [-12.5, -0.5, Z]


def part_key(part):
    return "body_" + part


class Parts:
    """The parts of the list, and how to draw wrong options for one."""

    def __init__(self, data, pictures):
        self.parts = data["parts"]
        self.apart = [set(pair) for pair in data["apart"]]
        for part in self.parts:
            for key in (part_key(part), part_key(part) + "_white"):
                pictures.require(key, "body_parts_choice.json: parts")
            for other in self.parts[part]["near"]:
                if other not in self.parts:
                    raise SystemExit(f"body_parts_choice.json: {part} is near unknown {other}")

    def word(self, part):
        return self.parts[part]["word"]

    def allowed(self, right, part, exclude):
        return (part not in right and part not in exclude and
                not any({r, part} <= pair for r in right for pair in self.apart))

    def wrongs(self, rng, right, count, near, exclude=()):
        """`count` wrong parts for the right ones, `near` of them near the first right part
        (its near list, then the rest of its group), the others from the other group."""
        first = right[0]
        group = self.parts[first]["group"]
        close = [p for p in self.parts[first]["near"] if self.allowed(right, p, exclude)]
        close += [p for p in self.parts if self.parts[p]["group"] == group and p not in close
                  and self.allowed(right, p, exclude)]
        far = [p for p in self.parts if self.parts[p]["group"] != group and
               self.allowed(right, p, exclude)]
        near = min(near, len(close))
        picked = close[:near] if near else []
        rng.shuffle(far)
        picked += far[:count - len(picked)]
        if len(picked) < count:
            picked += [p for p in close[near:] if p not in picked][:count - len(picked)]
        if len(picked) < count:
            raise SystemExit(f"body_parts_choice.json: too few wrong parts for {right}")
        return picked


def options_record(rng, right, wrong, key=part_key):
    """option1 .. optionN, the right and wrong pictures in a shuffled order."""
    pictures = [(p, True) for p in right] + [(p, False) for p in wrong]
    rng.shuffle(pictures)
    record = {}
    for i, (p, is_right) in enumerate(pictures, start=1):
        record[f"option{i}"] = key(p)
        record[f"option{i}Ans"] = is_right
    return record


def targets(rng, pool, count):
    """`count` picks from pool, each once before any comes again."""
    out = []
    while len(out) < count:
        round_ = list(pool)
        rng.shuffle(round_)
        out += [p for p in round_ if len(pool) == 1 or not out or p != out[-1]]
    return out[:count]


def named_sets(parts, scene, data, first, count, instruction, key=part_key, tints=None):
    """BodyParts3 and BodyParts9: three parts, the one named to tap."""
    near_by_set = data[scene]["nearBySet"]
    sets = []
    for k in range(count):
        rng = random.Random(first + k)
        near = near_by_set[min(k, len(near_by_set) - 1)]
        activities = []
        colours = targets(rng, sorted(tints), ACTIVITIES) if tints else []
        for i, part in enumerate(targets(rng, sorted(parts.parts), ACTIVITIES)):
            record = options_record(rng, [part], parts.wrongs(rng, [part], 2, near), key)
            if tints:
                record["optionColor"] = tints[colours[i]]
            record["instruction"] = instruction.format(parts.word(part))
            activities.append(record)
        sets.append(activities)
    return sets


def five_sets(parts, data, first, count):
    """BodyParts4: five parts; first one named, then two asked by where they are."""
    config = data["BodyParts4"]
    sets = []
    for k in range(count):
        rng = random.Random(first + k)
        stage = config["sets"][min(k, len(config["sets"]) - 1)]
        activities = []
        if stage["right"] == 1:
            for part in targets(rng, sorted(parts.parts), ACTIVITIES):
                record = options_record(rng, [part], parts.wrongs(rng, [part], 4, stage["near"]))
                record["instruction"] = f"Tap the {parts.word(part)}."
                activities.append(record)
        else:
            for ask in targets(rng, stage["asks"], ACTIVITIES):
                a = config["asks"][ask]
                right = rng.sample(a["right"], 2)
                wrong = rng.sample([p for p in a["wrong"] if parts.allowed(right, p, ())], 3)
                record = options_record(rng, right, wrong)
                record["instruction"] = a["instruction"]
                activities.append(record)
        sets.append(activities)
    return sets


def question_parts_sets(parts, items, near_by_set, first, count):
    """BodyParts10 and BodyParts12: a thing as the question, three parts, the one it goes
    with to tap."""
    sets = []
    for k in range(count):
        rng = random.Random(first + k)
        near = near_by_set[min(k, len(near_by_set) - 1)]
        activities = []
        for item in targets(rng, range(len(items)), ACTIVITIES):
            item = items[item]
            wrong = parts.wrongs(rng, [item["part"]], 2, near, item.get("alsoFits", ()))
            record = {"question": item["thing"]}
            record.update(options_record(rng, [item["part"]], wrong))
            record["instruction"] = item["ask"]
            activities.append(record)
        sets.append(activities)
    return sets


def goes_on_sets(data, first, count):
    """BodyParts11: a part as the question, three things, the one that goes on it to tap."""
    config = data["BodyParts11"]
    near_by_set = config["nearBySet"]
    sets = []
    for k in range(count):
        rng = random.Random(first + k)
        near = near_by_set[min(k, len(near_by_set) - 1)]
        activities = []
        for item in targets(rng, range(len(config["goesOn"])), ACTIVITIES):
            item = config["goesOn"][item]
            right = rng.choice(item["right"])
            fits = set(item["right"]) | set(item.get("alsoFits", ()))
            close = [t for t in config["near"] if t not in fits]
            far = [t for t in config["far"] if t not in fits]
            wrong = rng.sample(close, near) + rng.sample(far, 2 - near)
            record = {"question": part_key(item["part"])}
            record.update(options_record(rng, [right], wrong, key=lambda t: t))
            record["instruction"] = item["ask"]
            activities.append(record)
        sets.append(activities)
    return sets


def check(pictures, scene, sets, count, options):
    """Every set filled, every picture baked, and every activity with a right option."""
    if len(sets) != count or any(len(a) != ACTIVITIES for a in sets):
        raise SystemExit(f"{scene}: {count} sets of {ACTIVITIES} activities expected")
    for activities in sets:
        for a in activities:
            if "question" in a:
                pictures.require(a["question"], f"{scene}: question")
            for i in range(1, options + 1):
                pictures.require(a[f"option{i}"], f"{scene}: option{i}")
            if not any(a[f"option{i}Ans"] for i in range(1, options + 1)):
                raise SystemExit(f"{scene}: an activity without a right option: {a}")


def with_focus(objects, focus, out_at=None):
    """Gives each option picture its own focus place (and far place)."""
    pictures = [o for o in objects if o["name"].startswith("Option") and
                not o["name"].endswith("Bg")]
    for picture, at in zip(pictures, focus):
        for c in picture["components"]:
            if c["type"] == "MovingGO":
                c["fields"]["moveInTo"] = at
                if out_at is not None:
                    c["fields"]["moveOutTo"] = out_at
    return objects


def question_objects(board):
    objects = []
    if board:
        objects.append(obj("QuestionBg", position=QUESTION_AT,
                           scale=(QUESTION_BOARD, QUESTION_BOARD, 1), components=[
            comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=0),
            comp("FadingSprite"),
        ]))
    objects.append(obj("Question", position=QUESTION_AT,
                       scale=(QUESTION_PICTURE, QUESTION_PICTURE, 1), components=[
        comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=2),
        comp("FadingSprite"),
    ]))
    return objects


def _sources(ctx):
    def read():
        data = sources.load_json(ctx.content, "body_parts_choice.json")
        return data, Parts(data, ctx.pictures)
    return ctx.shared("body parts choice", read)


def scene_fields(options, positions):
    fields = activity_frame.base_fields(DOTS, LABEL, "clickOption")
    fields.update(identify_scenes.option_fields(options))
    fields.update({"bgOption": "tile_white", "bgCorrect": "bgCorrect", "optionPos": positions,
                   "praiseDelay": PRAISE_DELAY, "confettiAt": CONFETTI_AT})
    return fields


def row(focus=ROW_FOCUS):
    return identify_scenes.option_objects(ROW_POS, identify_scenes.LEVEL1_TILE,
                                          identify_scenes.LEVEL1_PICTURE, focus=focus)


@layouts.layout("bodyparts.tapThePart")
def _tap_the_part(ctx, scene):
    data, parts = _sources(ctx)
    first, count = sources.scene_range(scene)
    sets = named_sets(parts, scene, data, first, count, "Tap the {}.")
    check(ctx.pictures, scene, sets, count, 3)
    identify_scenes.write_scene(ctx.writer, scene, scene_fields(3, ROW_POS), sets, row())


@layouts.layout("bodyparts.fiveParts")
def _five_parts(ctx, scene):
    data, parts = _sources(ctx)
    first, count = sources.scene_range(scene)
    sets = five_sets(parts, data, first, count)
    check(ctx.pictures, scene, sets, count, 5)
    objects = with_focus(identify_scenes.option_objects(FIVE_POS, FIVE_TILE, FIVE_PICTURE,
                                                        focus=FIVE_FOCUS[0]), FIVE_FOCUS)
    identify_scenes.write_scene(ctx.writer, scene, scene_fields(5, FIVE_POS), sets, objects)


@layouts.layout("bodyparts.tintedParts")
def _tinted_parts(ctx, scene):
    data, parts = _sources(ctx)
    first, count = sources.scene_range(scene)
    sets = named_sets(parts, scene, data, first, count, "Which one is the {}?",
                      key=lambda p: part_key(p) + "_white", tints=data["tints"])
    check(ctx.pictures, scene, sets, count, 3)
    fields = scene_fields(3, ROW_POS)
    fields["questionText"] = ref("QuestionCanvas/QuestionText")
    identify_scenes.write_scene(ctx.writer, scene, fields, sets,
                                row() + [time_scenes.question_text()])


def write_question(writer, pictures, data, parts, scene, kind):
    """A question picture over three options: the part a thing goes on ("wears"), what goes on
    a part ("goesOn") or the part we use for a thing ("usedFor", its question on a board)."""
    first, count = sources.scene_range(scene)
    config = data[scene]
    if kind == "goesOn":
        sets = goes_on_sets(data, first, count)
    else:
        items = config["wears"] if kind == "wears" else config["usedFor"]
        sets = question_parts_sets(parts, items, config["nearBySet"], first, count)
    check(pictures, scene, sets, count, 3)
    fields = scene_fields(3, QUESTION_POS)
    fields["question"] = ref("Question")
    board = kind == "usedFor"
    if board:
        fields.update({"bgQuestion": "block_yellow", "questionBg": ref("QuestionBg")})
    else:
        fields["questionText"] = ref("QuestionCanvas/QuestionText")
        fields["focusStaysShown"] = True
        fields["focusMovesOut"] = kind == "goesOn"
    objects = question_objects(board) + identify_scenes.option_objects(
        QUESTION_POS, QUESTION_TILE, QUESTION_OPTION, focus=QUESTION_AT)
    if kind == "goesOn":
        objects = with_focus(objects, [QUESTION_AT] * 3, OUT_AT)
    if not board:
        objects.append(time_scenes.question_text())
    identify_scenes.write_scene(writer, scene, fields, sets, objects)


def _register_question(name, kind):
    def write_one(ctx, scene):
        data, parts = _sources(ctx)
        write_question(ctx.writer, ctx.pictures, data, parts, scene, kind)
    layouts.layout(name)(write_one)


_register_question("bodyparts.wornOn", "wears")
_register_question("bodyparts.goesOn", "goesOn")
_register_question("bodyparts.usedFor", "usedFor")
