"""The sequencing and body-parts drag scenes, laid out for a 16:9 screen, from
content/drag_sorting.json: cards into numbered slots (Sequence2Cards, Sequence3Cards), six
pictures into two labelled boxes (BodyParts2), and a row with a gap to fill (BodyParts5,
BodyParts6). Every set is drawn with a generator seeded by its set ID."""
import random

from . import activity_frame, layouts, sources, ui
from .identify_content import Cycle
from .premaths_scenes import PICTURE_COLLIDER, in_group
from .scene import comp, obj, ref, rect, stretch

ACTIVITIES_PER_SET = 5
DOTS = ACTIVITIES_PER_SET
Z = 2
DOT_Y = -5.0

# Sequences: the scene sets a card's scale to 1 (1.5 while carried); cards, slots and badges
# stand in a group drawn at half size.
SEQ_GROUP = 0.5
SEQ_SLOT = 1.5
SEQ_BADGE = 0.8
SEQ_X = {2: [-3.2, 3.2], 3: [-5.0, 0, 5.0]}
SEQ_SLOT_Y, SEQ_CARD_Y = 1.2, -2.8

# Sorting: two boxes, the six pictures in a row below them.
BOX_AT = {"LeftBoxBg": [-4.6, -0.15, Z + 1], "RightBoxBg": [4.6, -0.15, Z + 1]}
BOX_SCALE = 1.0
SORT_PICTURE = 0.45
SORT_POS = [[x, -3.55, Z] for x in (-7.5, -4.5, -1.5, 1.5, 4.5, 7.5)]
FINAL_OFFSETS = [[-1.2, 0.9], [1.2, 0.9], [0, -1.1]]

# Gap rows: five cells and the gap in a row above, the two candidates on tiles below.
ROW_X = [-7.5, -4.5, -1.5, 1.5, 4.5]
GAP_X, ROW_Y = 7.5, 1.4
CELL = 0.5
GAP_TILE = 0.6
CANDIDATES = [[-3.0, -2.4, Z], [3.0, -2.4, Z]]
CANDIDATE_TILE = 0.62


def sprite_obj(name, at, scale, order, collider=False, shaker=False, sprite=None):
    components = [comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=order),
                  comp("FadingSprite")]
    if sprite:
        components[0] = comp("SpriteRenderer", sprite=sprite, sortingOrder=order)
    if collider:
        components.insert(1, comp("BoxCollider2D", enabled=False, size=PICTURE_COLLIDER))
    if shaker:
        components.append(comp("ShakeObject"))
    return obj(name, position=at, scale=(scale, scale, 1), components=components)


def write_scene(writer, scene, fields, sets, objects, extra_ui=()):
    for k, activities in enumerate(sets, start=1):
        fields[f"_activitiesSet{k}"] = activities
    writer.scene(scene, activity_frame.world(DOTS, dot_y=DOT_Y) + objects + list(extra_ui) + [
        obj("Controller", components=[comp(scene, **fields)]),
        activity_frame.frame_instance("Controller"),
    ])


class Lists:
    def __init__(self, data, pictures):
        self.data = data
        self.pictures = pictures
        self.steps = data["steps"]

    def step(self, key, scene):
        if key not in self.steps:
            raise SystemExit(f"{scene} (drag_sorting.json): picture 'seq_{key}' is not baked")
        return "seq_" + key

    def noun(self, key, scene):
        return self.pictures.require(key, f"{scene} (drag_sorting.json)")


def sequence_sets(lists, scene, first_id, count, n):
    """n-step activities in the order of the list (things that grow first, daily routines
    last); two-step ones also take two steps out of the three-step sequences."""
    items = []
    for s in lists.data["sequences"]:
        steps = s["steps"]
        if n == 2 and len(steps) == 3:
            items += [((steps[0], steps[1]), s["text"]), ((steps[1], steps[2]), s["text"])]
        elif len(steps) == n:
            items.append((tuple(steps), s["text"]))
    if len(items) < ACTIVITIES_PER_SET:
        raise SystemExit(f"{scene}: too few {n}-step sequences in drag_sorting.json")
    sets = []
    for k in range(count):
        start = k * len(items) // count
        window = [items[(start + i) % len(items)] for i in range(ACTIVITIES_PER_SET)]
        random.Random(first_id + k).shuffle(window)
        activities = []
        for steps, text in window:
            record = {f"seq{i}": lists.step(key, scene) for i, key in enumerate(steps, start=1)}
            record["instruction"] = text
            activities.append(record)
        sets.append(activities)
    return sets


def write_sequences(writer, lists, scene, n):
    first_id, count = sources.scene_range(scene)
    sets = sequence_sets(lists, scene, first_id, count, n)
    fields = activity_frame.base_fields(DOTS, "Sequences", "dragObject")
    children = []
    for i, x in enumerate(SEQ_X[n], start=1):
        slot_at = in_group([x, SEQ_SLOT_Y, Z + 1], SEQ_GROUP)
        children += [
            sprite_obj(f"Option{i}Bg", slot_at, SEQ_SLOT, 0, collider=True, shaker=True),
            sprite_obj(f"Option{i}Num", slot_at, SEQ_BADGE, 1),
            sprite_obj(f"Option{i}", in_group([x, SEQ_CARD_Y, 0], SEQ_GROUP), 1, 3,
                       collider=True),
        ]
        fields[f"option{i}Bg"] = ref(f"Cards/Option{i}Bg")
        fields[f"option{i}Num"] = ref(f"Cards/Option{i}Num")
        fields[f"option{i}"] = ref(f"Cards/Option{i}")
        fields[f"bgNum{i}"] = f"num_{i}"
    fields["bgOption"] = "tile_white"
    fields["optionPos"] = [[x, SEQ_CARD_Y, 0] for x in SEQ_X[n]]
    group = obj("Cards", scale=(SEQ_GROUP, SEQ_GROUP, 1), children=children)
    write_scene(writer, scene, fields, sets, [group])


def sorting_sets(lists, scene, first_id, count):
    groups = lists.data["sorting"]
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        activities = []
        for i in range(ACTIVITIES_PER_SET):
            g = groups[(k + i) % len(groups)]
            left = [lists.noun(x, scene) for x in rng.sample(g["left"], 3)]
            right = [lists.noun(x, scene) for x in rng.sample(g["right"], 3)]
            record = {}
            for j, key in enumerate(left + right, start=1):
                record[f"option{j}"] = key
                record[f"op{j}Left"] = j <= 3
            record.update({"quesTextLeft": g["leftLabel"], "quesTextRight": g["rightLabel"],
                           "instruction": g["text"]})
            activities.append(record)
        sets.append(activities)
    return sets


def label_canvas():
    """The two box labels over the boxes."""
    def label(name, x):
        return ui.text(name, "", 56, ui.INK, pos=(x, 262), box=(520, 90))
    return obj("LabelCanvas", rect=stretch(), components=[comp("Canvas", sortingOrder=9)],
               children=[label("LeftLabel", -460), label("RightLabel", 460)])


def write_sorting(writer, lists, scene):
    first_id, count = sources.scene_range(scene)
    sets = sorting_sets(lists, scene, first_id, count)
    fields = activity_frame.base_fields(DOTS, "Pictures", "dragObject")
    objects = [sprite_obj(name, at, BOX_SCALE, 0, collider=True, shaker=True)
               for name, at in BOX_AT.items()]
    fields.update({"leftBoxBg": ref("LeftBoxBg"), "rightBoxBg": ref("RightBoxBg")})
    for i, at in enumerate(SORT_POS, start=1):
        objects.append(sprite_obj(f"Option{i}", at, SORT_PICTURE, 3, collider=True))
        fields[f"option{i}"] = ref(f"Option{i}")
    final = []
    for box in ("LeftBoxBg", "RightBoxBg"):
        bx, by, _ = BOX_AT[box]
        final += [[bx + dx, by + dy, Z] for dx, dy in FINAL_OFFSETS]
    fields.update({"boxBg": "block_yellow", "optionPos": SORT_POS, "finalPos": final,
                   "questionTextLeft": ref("LabelCanvas/LeftLabel"),
                   "questionTextRight": ref("LabelCanvas/RightLabel")})
    write_scene(writer, scene, fields, sets, objects, extra_ui=[label_canvas()])


def gap_sets(lists, scene, first_id, count, patterns):
    parts = [lists.noun(p, scene) for p in lists.data["rowParts"]]
    pairs = Cycle([(a, b) for a in parts for b in parts if a != b], first_id)
    sets = []
    for k in range(count):
        activities = []
        for i, (a, b) in enumerate(pairs.take(ACTIVITIES_PER_SET)):
            pattern = patterns[(k + i) % len(patterns)]
            row = [a if pattern[j % len(pattern)] == "A" else b for j in range(6)]
            answer = row[5]
            other = a if answer == b else b
            record = {f"quesSeq{j}": row[j - 1] for j in range(1, 6)}
            record.update({"answer": answer, "option": other,
                           "instruction": "What comes next? Drag it into the empty box."})
            activities.append(record)
        sets.append(activities)
    return sets


def write_gaps(writer, lists, scene, patterns):
    first_id, count = sources.scene_range(scene)
    sets = gap_sets(lists, scene, first_id, count, patterns)
    fields = activity_frame.base_fields(DOTS, "Pictures", "dragObject")
    objects = []
    for j, x in enumerate(ROW_X, start=1):
        objects.append(sprite_obj(f"QuesSeq{j}", [x, ROW_Y, Z], CELL, 2))
        fields[f"quesSeq{j}"] = ref(f"QuesSeq{j}")
    gap = [GAP_X, ROW_Y, Z + 1]
    objects += [
        sprite_obj("QuestionBg", gap, GAP_TILE, 0, collider=True, shaker=True),
        sprite_obj("Question", [GAP_X, ROW_Y, Z], CELL, 2),
        sprite_obj("AnswerBg", CANDIDATES[0], CANDIDATE_TILE, 0),
        sprite_obj("Answer", CANDIDATES[0], CELL, 3, collider=True, shaker=True),
        sprite_obj("OptionBg", CANDIDATES[1], CANDIDATE_TILE, 0),
        sprite_obj("Option", CANDIDATES[1], CELL, 3, collider=True, shaker=True),
    ]
    for name in ("Question", "QuestionBg", "Answer", "AnswerBg", "Option", "OptionBg"):
        fields[name[0].lower() + name[1:]] = ref(name)
    fields.update({"bgQuestion": "sp_box_O", "bgOption": "tile_white",
                   "optionPos": CANDIDATES})
    write_scene(writer, scene, fields, sets, objects)


def _lists(ctx):
    return ctx.shared("drag sorting", lambda: Lists(
        sources.load_json(ctx.content, "drag_sorting.json"), ctx.pictures))


def _register(name, write, *args):
    layouts.layout(name)(lambda ctx, scene: write(ctx.writer, _lists(ctx), scene, *args))


_register("drag.sequence2", write_sequences, 2)
_register("drag.sequence3", write_sequences, 3)
_register("drag.sorting", write_sorting)
_register("drag.patternAB", write_gaps, ["AB"])
_register("drag.patternAABorABB", write_gaps, ["AAB", "ABB"])
