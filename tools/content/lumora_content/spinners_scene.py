"""The spinner wheels (content/lessons/spinners.json): the wheel with its eight slices, the
arrow over it and the Spin button on its hub at the left, the picture drawn and its question
at the right. The wheel, the arrow and Spin start inactive: the lesson switches them on once
it has set the wheel up."""
import math
import re

from . import lesson_frame, sources, ui
from .scene import comp, obj, ref

SCENE = "Spinners"
COUNT = 35
SLICES = 8
WHEEL_AT = (-4.2, -0.4)
SLICE_RADIUS = 2.55
SHAPE = re.compile(r"shape_(circle|square|triangle|rectangle|star|heart|oval|diamond)_"
                   r"(red|orange|yellow|green|blue|purple|pink|brown|black|white|grey)$")


def own_slide_keys(content_dir):
    """The pictures the slideshows have of their own ("ss_" and the slide's key)."""
    lists = sources.load_json(content_dir, "lessons/slideshows.json")["lists"]
    return {"ss_" + s["key"] for slides in lists.values() for s in slides if "key" in s}


def checked(key, pictures, own, where):
    if key in own or SHAPE.match(key):
        return key
    return pictures.require(key, where)


def slice_angles():
    """The wheel's Z angle at which the arrow (at the top) points at each slice: slice i sits
    at 90 + 45 i degrees on the wheel, counter-clockwise."""
    return [float((360 - 45 * i) % 360) for i in range(SLICES)]


def slice_objects():
    out = []
    for i in range(SLICES):
        a = math.radians(90 + 45 * i)
        pos = (SLICE_RADIUS * math.cos(a), SLICE_RADIUS * math.sin(a), -0.1)
        out.append(obj("Slice%d" % (i + 1), position=pos, components=[
            comp("SpriteRenderer", enabled=False, sprite="sp_mark", sortingOrder=4),
        ], children=[obj("Picture", scale=(0.27, 0.27, 1), components=[
            comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=5),
            comp("FadingSprite"),
        ])]))
    return out


def write(writer, content_dir, pictures):
    data = sources.load_json(content_dir, "lessons/spinners.json")
    spinners = data["spinners"]
    if len(spinners) != COUNT:
        raise SystemExit("%s: %d spinners, not %d" % (SCENE, len(spinners), COUNT))
    own = own_slide_keys(content_dir)
    c = lesson_frame.CANVAS
    fields = lesson_frame.base_fields(data["label"])
    fields.update({
        "spinnerWheel": ref("Wheel"),
        "spinnerArrow": ref("Arrow"),
        "slices": [ref("Wheel/Slice%d" % (i + 1)) for i in range(SLICES)],
        "sliceAngles": slice_angles(),
        "spin": ref("Spin"),
        "spriteSpin": "sp_spin",
        "spriteSpinEmpty": "sp_spin_empty",
        "instructionTitle": ref(c + "/Title"),
    })
    for k, s in enumerate(spinners, start=1):
        where = "%s/spinner%d" % (SCENE, k)
        keys = [checked(p, pictures, own, where) for p in s["pictures"]]
        if len(keys) < SLICES or len(set(keys)) != len(keys):
            raise SystemExit("%s: needs %d different pictures at least" % (where, SLICES))
        fields["_activitiesSpinner%d" % k] = [
            {"question": s["question"], "optionTint": [1, 1, 1, 1], "options": keys}]
    x, y = WHEEL_AT
    world = [
        obj("Wheel", active=False, position=(x, y, 3), components=[
            comp("SpriteRenderer", sprite="sp_wheel", sortingOrder=3)],
            children=slice_objects()),
        obj("Arrow", active=False, position=(x, y + 4.25, 1), scale=(0.8, 0.8, 1), components=[
            comp("SpriteRenderer", sprite="sp_arrow", sortingOrder=8)]),
        obj("Spin", active=False, position=(x, y, 1), components=[
            comp("SpriteRenderer", sprite="sp_spin", sortingOrder=9),
            comp("BoxCollider2D", size=[2.2, 2.2])]),
        lesson_frame.picture(at=(4.6, 0.9, 2), scale=1.0),
    ]
    canvas_children = [
        ui.text("Title", "Press Spin!", 64, ui.INK, pos=(-500, 150), box=(940, 140),
                place=dict(anchor_min=(1, 0), anchor_max=(1, 0))),
    ]
    lesson_frame.write_scene(writer, SCENE, world, canvas_children, fields)
