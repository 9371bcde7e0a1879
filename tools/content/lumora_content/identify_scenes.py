"""The identify-nouns scenes, laid out for a 16:9 screen: three pictures in a row (level 1),
six pictures in two rows (level 2), and a question picture with four options (level 3)."""
from . import activity_frame, identify_content, layouts, sources
from .scene import comp, obj, ref

DOTS = identify_content.ACTIVITIES_PER_SET
LABEL = "Pictures"
TILE = 5.12 * 0.9  # a tile's drawn square in world units at scale 1 (the sprite has a margin)
Z = 2  # behind the confetti, which bursts at z = 1 (smaller z is nearer and drawn later)

# Level 1: three big pictures in a row; a right one moves to the middle when won.
LEVEL1_POS = [[-6.2, -0.5, Z], [0, -0.5, Z], [6.2, -0.5, Z]]
LEVEL1_FOCUS = [0, -0.5, Z]
LEVEL1_TILE = 0.7      # the 512-pixel tile shown at about 360 pixels
LEVEL1_PICTURE = 0.5   # the 512-pixel picture shown at about 256 pixels

# Level 2: two rows of three, between the instruction and the progress dots.
LEVEL2_POS = [[x, y, Z] for y in (1.3, -2.35) for x in (-4.6, 0, 4.6)]
LEVEL2_TILE = 0.68
LEVEL2_PICTURE = 0.52

# Level 3: the question on a board at the left, the four options two by two at the right.
QUESTION_AT = [-5.0, -0.55, Z]
QUESTION_BOARD = 1.04
QUESTION_PICTURE = 0.74
LEVEL3_POS = [[x, y, Z] for y in (1.25, -2.35) for x in (1.7, 5.9)]
LEVEL3_TILE = 0.68
LEVEL3_PICTURE = 0.52


def collider(tile_scale, picture_scale):
    """A picture's collider, in its own units: the tile it stands on."""
    side = round(TILE * tile_scale / picture_scale, 2)
    return [side, side]


def option_objects(positions, tile_scale, picture_scale, focus=None, slot=None):
    """OptionkBg and Optionk for each place: the background (a sprite the controller sets and
    fades) and the picture (sprite, collider saved off, fader, shaker; with focus, a mover to
    that place). With slot, each background carries a plain tile under it that stays, so an
    option whose background is empty still stands on a tile."""
    objects = []
    for i, at in enumerate(positions, start=1):
        children = []
        if slot:
            children = [obj("Slot", components=[comp("SpriteRenderer", sprite=slot,
                                                     sortingOrder=0)])]
        objects.append(obj(f"Option{i}Bg", position=at, scale=(tile_scale, tile_scale, 1),
                           components=[
            comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=1),
            comp("FadingSprite"),
        ], children=children))
        picture = [
            comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=2),
            comp("BoxCollider2D", enabled=False, size=collider(tile_scale, picture_scale)),
            comp("FadingSprite"),
            comp("ShakeObject"),
        ]
        if focus is not None:
            picture.append(comp("MovingGO", moveInTo=focus, moveOutTo=at))
        objects.append(obj(f"Option{i}", position=at,
                           scale=(picture_scale, picture_scale, 1), components=picture))
    return objects


def option_fields(count):
    fields = {}
    for i in range(1, count + 1):
        fields[f"option{i}Bg"] = ref(f"Option{i}Bg")
        fields[f"option{i}"] = ref(f"Option{i}")
    return fields


def check_pictures(pictures, scene, sets, keys):
    for activities in sets:
        for a in activities:
            for k in keys:
                pictures.require(a[k], scene)


def write_scene(writer, scene, fields, sets, objects):
    """An identify scene: the frame's world parts, the scene's objects and its controller."""
    for k, activities in enumerate(sets, start=1):
        fields[f"_activitiesSet{k}"] = activities
    writer.scene(scene, activity_frame.world(DOTS) + objects + [
        obj("Controller", components=[comp(scene, **fields)]),
        activity_frame.frame_instance("Controller"),
    ])


def write_level1(writer, pictures, facts, scene):
    groups = dict(identify_content.LEVEL1)[scene]
    first_id, count = sources.scene_range(scene)
    sets = identify_content.single_answer_sets(pictures, first_id, count, groups, facts)
    check_pictures(pictures, scene, sets, ("option1", "option2", "option3"))
    fields = activity_frame.base_fields(DOTS, LABEL, "clickOption")
    fields.update(option_fields(3))
    fields.update({"bgOption": "tile_white", "bgCorrect": "bgCorrect",
                   "optionPos": LEVEL1_POS})
    write_scene(writer, scene, fields, sets,
                option_objects(LEVEL1_POS, LEVEL1_TILE, LEVEL1_PICTURE, focus=LEVEL1_FOCUS))


def write_level2(writer, pictures, facts, configs, scene):
    first_id, count = sources.scene_range(scene)
    sets = identify_content.six_option_sets(pictures, facts, configs[scene], first_id, count)
    check_pictures(pictures, scene, sets, [f"option{i}" for i in range(1, 7)])
    fields = activity_frame.base_fields(DOTS, LABEL, "clickOption")
    fields.update(option_fields(6))
    fields.update({"bgOption": "tile_white", "bgCorrect": "bgCorrect",
                   "optionPos": LEVEL2_POS})
    write_scene(writer, scene, fields, sets,
                option_objects(LEVEL2_POS, LEVEL2_TILE, LEVEL2_PICTURE))


def write_level3(writer, pictures, facts, configs, scene):
    first_id, count = sources.scene_range(scene)
    sets = identify_content.question_options_sets(pictures, facts, configs[scene], first_id,
                                                  count)
    check_pictures(pictures, scene, sets, ["question"] + [f"option{i}" for i in range(1, 5)])
    fields = activity_frame.base_fields(DOTS, LABEL, "clickOption")
    fields["question"] = ref("Question")
    fields.update(option_fields(4))
    fields.update({"optionPos": LEVEL3_POS, "finalBgSprite": "bgCorrect"})
    # The question stands on a sunflower board, apart from the white option tiles.
    board = obj("QuestionBoard", position=QUESTION_AT,
                scale=(QUESTION_BOARD, QUESTION_BOARD, 1),
                components=[comp("SpriteRenderer", sprite="block_yellow", sortingOrder=0)])
    question = obj("Question", position=QUESTION_AT,
                   scale=(QUESTION_PICTURE, QUESTION_PICTURE, 1), components=[
        comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=2),
        comp("FadingSprite"),
    ])
    write_scene(writer, scene, fields, sets, [board, question] + option_objects(
        LEVEL3_POS, LEVEL3_TILE, LEVEL3_PICTURE, slot="tile_white"))


def choice_sets(ctx):
    return ctx.shared("choice sets", lambda: sources.load_json(ctx.content, "choice_sets.json"))


@layouts.layout("identify.threePictures")
def _level1(ctx, scene):
    write_level1(ctx.writer, ctx.pictures, ctx.facts, scene)


@layouts.layout("identify.sixPictures")
def _level2(ctx, scene):
    write_level2(ctx.writer, ctx.pictures, ctx.facts, choice_sets(ctx)["level2"], scene)


@layouts.layout("identify.questionOptions")
def _level3(ctx, scene):
    write_level3(ctx.writer, ctx.pictures, ctx.facts, choice_sets(ctx)["level3"], scene)
