"""The pre-maths scenes, laid out for a 16:9 screen: two pictures at their sizes (PreMaths1),
three slots over three pictures to drag (PreMaths2), three pictures (PreMaths4), six pictures
alone (PreMaths6), a question shape over three options on tiles (PreMaths9) and six shapes on
tiles (PreMaths11)."""
from . import activity_frame, identify_scenes, layouts, premaths_content, sources
from .premaths_content import PreMathsSources
from .scene import comp, obj, ref

DOTS = premaths_content.ACTIVITIES_PER_SET
LABEL = "PreMaths"
Z = identify_scenes.Z
PICTURE_COLLIDER = [4.6, 4.6]  # a 512-pixel picture's drawn area, in its own units

# PreMaths1: the scene sets each option's scale to 1.75 times its size factor; the options
# stand in a group drawn at this scale, so a factor of 1 shows about 450 pixels and the
# smallest (0.4) a child's target of 180.
SIZES_GROUP = 0.56
SIZES_POS = [[-4.6, -0.6, Z], [4.6, -0.6, Z]]
SIZES_FOCUS = [0, -0.6, Z]

# PreMaths2: slots (1.5 times the pair's factor) in a row above, pictures (the factor) below.
# The group's scale makes the smallest piece (0.6) a child's target of 180 pixels.
BOXES_GROUP = 0.652
SLOTS_AT = [[-5.6, 1.45, Z + 1], [0, 1.45, Z + 1], [5.6, 1.45, Z + 1]]
PIECES_POS = [[-5.6, -2.75, 0], [0, -2.75, 0], [5.6, -2.75, 0]]

# PreMaths4: three pictures in a row.
THREE_POS = [[-6.0, -0.6, Z], [0, -0.6, Z], [6.0, -0.6, Z]]
THREE_FOCUS = [0, -0.6, Z]
THREE_PICTURE = 0.62

# PreMaths6 and PreMaths11: two rows of three.
SIX_POS = identify_scenes.LEVEL2_POS
SIX_PICTURE = 0.56

# PreMaths9: the question shape in the middle, the options on tiles below it.
QUESTION_AT = [0, 1.25, Z]
QUESTION_PICTURE = 0.5
QUESTION_OPTIONS_POS = [[-5.2, -2.45, Z], [0, -2.45, Z], [5.2, -2.45, Z]]
QUESTION_OPTIONS_FOCUS = [0, -0.9, Z]
QUESTION_TILE = 0.62
QUESTION_OPTION = 0.46


def picture(name, at, scale, collider=True, focus=None, shaker=True):
    """A picture the controller sets and fades in; with collider (saved off) it takes taps and
    drops, with focus it can move there when won."""
    components = [comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=2),
                  comp("FadingSprite")]
    if collider:
        components.insert(1, comp("BoxCollider2D", enabled=False, size=PICTURE_COLLIDER))
    if shaker:
        components.append(comp("ShakeObject"))
    if focus is not None:
        components.append(comp("MovingGO", moveInTo=focus, moveOutTo=at))
    return obj(name, position=at, scale=(scale, scale, 1), components=components)


def in_group(at, scale):
    """The local position in a group drawn at `scale` of a world position (the group stands at
    the origin)."""
    return [round(at[0] / scale, 4), round(at[1] / scale, 4), at[2]]


def check(pictures, scene, sets, fields, extra=()):
    """Every picture a record names is baked: nouns of pictures.json, and the keys the
    pre-maths list makes (shapes, counting pictures and their ringed forms)."""
    for activities in sets:
        for a in activities:
            for f in fields:
                key = a[f]
                if key == "" and f.endswith("Final"):
                    continue
                base = key[:-len(premaths_content.RIGHT)] if key.endswith(
                    premaths_content.RIGHT) else key
                if base.startswith(("shape_", "count_")) or base in extra:
                    continue
                pictures.require(base, scene)


write_scene = identify_scenes.write_scene


def fields_for(anim):
    return activity_frame.base_fields(DOTS, LABEL, anim)


def write_sizes(writer, pictures, src, scene):
    _, count = sources.scene_range(scene)
    sets = premaths_content.sizes_and_more_sets(src, scene, count)
    check(pictures, scene, sets, ("option1", "option2", "final"))
    fields = fields_for("clickOption")
    fields.update({"option1": ref("Options/Option1"), "option2": ref("Options/Option2"),
                   "optionPos": SIZES_POS})
    group = obj("Options", scale=(SIZES_GROUP, SIZES_GROUP, 1), children=[
        picture(f"Option{i}", in_group(at, SIZES_GROUP), 1.75, focus=SIZES_FOCUS)
        for i, at in enumerate(SIZES_POS, start=1)])
    write_scene(writer, scene, fields, sets, [group])


def write_boxes(writer, pictures, src, scene):
    first_id, count = sources.scene_range(scene)
    sets = premaths_content.box_sets(src, scene, first_id, count)
    check(pictures, scene, sets, ("answer1", "answer2", "answer3"))
    fields = fields_for("dragObject")
    fields["optionPos"] = PIECES_POS
    slots, pieces = [], []
    for i in range(1, 4):
        fields[f"question{i}"] = ref(f"Boxes/Question{i}")
        fields[f"answer{i}"] = ref(f"Boxes/Answer{i}")
        slots.append(obj(f"Question{i}", position=in_group(SLOTS_AT[i - 1], BOXES_GROUP),
                         scale=(1.5, 1.5, 1),
                         components=[
            comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=1),
            comp("BoxCollider2D", enabled=False, size=PICTURE_COLLIDER),
            comp("FadingSprite"),
            comp("ShakeObject"),
        ]))
        pieces.append(picture(f"Answer{i}", in_group(PIECES_POS[i - 1], BOXES_GROUP), 1,
                              shaker=False))
    group = obj("Boxes", scale=(BOXES_GROUP, BOXES_GROUP, 1), children=slots + pieces)
    write_scene(writer, scene, fields, sets, [group])


def write_tap_the_colour(writer, pictures, src, scene):
    first_id, count = sources.scene_range(scene)
    sets = premaths_content.tap_the_colour_sets(src, scene, first_id, count)
    check(pictures, scene, sets, ("option1", "option2", "option3", "final"))
    fields = fields_for("clickOption")
    fields.update({f"option{i}": ref(f"Option{i}") for i in range(1, 4)})
    fields["optionPos"] = THREE_POS
    write_scene(writer, scene, fields, sets, [
        picture(f"Option{i}", at, THREE_PICTURE, focus=THREE_FOCUS)
        for i, at in enumerate(THREE_POS, start=1)])


def write_tap_all_colours(writer, pictures, src, scene):
    first_id, count = sources.scene_range(scene)
    sets = premaths_content.tap_all_colour_sets(src, scene, first_id, count)
    check(pictures, scene, sets, [f"option{i}{s}" for i in range(1, 7) for s in ("", "Final")])
    fields = fields_for("clickOption")
    fields.update({f"option{i}": ref(f"Option{i}") for i in range(1, 7)})
    fields["optionPos"] = SIX_POS
    write_scene(writer, scene, fields, sets, [
        picture(f"Option{i}", at, SIX_PICTURE) for i, at in enumerate(SIX_POS, start=1)])


def write_same_shape(writer, pictures, src, scene):
    first_id, count = sources.scene_range(scene)
    sets = premaths_content.same_shape_sets(src, scene, first_id, count)
    check(pictures, scene, sets, ("question", "option1", "option2", "option3"))
    fields = fields_for("clickOption")
    fields["question"] = ref("Question")
    fields.update(identify_scenes.option_fields(3))
    fields.update({"bgOption": "tile_white", "bgCorrect": "bgCorrect",
                   "optionPos": QUESTION_OPTIONS_POS})
    question = picture("Question", QUESTION_AT, QUESTION_PICTURE, collider=False, shaker=False)
    write_scene(writer, scene, fields, sets, [question] + identify_scenes.option_objects(
        QUESTION_OPTIONS_POS, QUESTION_TILE, QUESTION_OPTION, focus=QUESTION_OPTIONS_FOCUS))


def write_tap_all_shapes(writer, pictures, src, scene):
    first_id, count = sources.scene_range(scene)
    sets = premaths_content.tap_all_shape_sets(src, scene, first_id, count)
    check(pictures, scene, sets, [f"option{i}" for i in range(1, 7)])
    fields = fields_for("clickOption")
    fields.update(identify_scenes.option_fields(6))
    fields.update({"bgOption": "tile_white", "bgCorrect": "bgCorrect", "optionPos": SIX_POS})
    write_scene(writer, scene, fields, sets, identify_scenes.option_objects(
        SIX_POS, identify_scenes.LEVEL2_TILE, identify_scenes.LEVEL2_PICTURE))


def _sources(ctx):
    return ctx.shared("premaths", lambda: PreMathsSources(
        sources.load_json(ctx.content, "premaths_drag.json"), ctx.pictures,
        sources.load_json(ctx.content, "counting_pictures.json"),
        sources.load_json(ctx.content, "shapes.json")))


def _register(name, write):
    layouts.layout(name)(lambda ctx, scene: write(ctx.writer, ctx.pictures, _sources(ctx), scene))


_register("premaths.sizes", write_sizes)
_register("premaths.boxes", write_boxes)
_register("premaths.tapTheColour", write_tap_the_colour)
_register("premaths.tapAllColours", write_tap_all_colours)
_register("premaths.sameShape", write_same_shape)
_register("premaths.tapAllShapes", write_tap_all_shapes)
