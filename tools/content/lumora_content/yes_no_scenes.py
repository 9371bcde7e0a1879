"""The yes/no scenes, laid out for a 16:9 screen: the question across the top, the picture on a
board in the middle, a big Yes button at its left and a big No button at its right."""
from . import activity_frame, identify_scenes, layouts, sources, ui, yes_no_content
from .scene import comp, obj, ref, stretch

DOTS = yes_no_content.ACTIVITIES_PER_SET
PICTURE_AT = [0, -0.45, identify_scenes.Z]
BOARD = 1.04
PICTURE = 0.78
YES_AT, NO_AT = [-6.3, -0.45, identify_scenes.Z], [6.3, -0.45, identify_scenes.Z]
BUTTON = 0.95                # the 440x340 button drawn at about 420x320 pixels
BUTTON_COLLIDER = [4.1, 3.1]  # in the button's own units: its drawn face


def button(name, sprite, at):
    return obj(name, position=at, scale=(BUTTON, BUTTON, 1), components=[
        comp("SpriteRenderer", sprite=sprite, color=[1, 1, 1, 0], sortingOrder=2),
        comp("BoxCollider2D", enabled=False, size=BUTTON_COLLIDER),
        comp("FadingSprite"),
        comp("ShakeObject"),
    ])


def question_canvas():
    """The question, where the frame's instruction stands (the frame's own is hidden here,
    so the question is not written twice)."""
    return obj("QuestionCanvas", rect=stretch(), components=[comp("Canvas", sortingOrder=9)],
               children=[ui.text("QuestionText", "", 72, ui.INK, pos=(0, -130), box=(1300, 170),
                                 place=ui.TOP)])


def frame():
    inst = activity_frame.frame_instance("Controller")
    inst["overrides"].append({"path": "InstructionText", "active": False})
    return inst


def write(writer, pictures, facts, configs, scene):
    first_id, count = sources.scene_range(scene)
    sets = yes_no_content.yes_no_sets(pictures, facts, configs[scene], first_id, count)
    identify_scenes.check_pictures(pictures, scene, sets, ["question"])
    fields = activity_frame.base_fields(DOTS, identify_scenes.LABEL, "clickOption")
    fields.update({"question": ref("Question"), "yes": ref("Yes"), "no": ref("No")})
    for k, activities in enumerate(sets, start=1):
        fields[f"_activitiesSet{k}"] = activities
    fields["questionText"] = ref("QuestionCanvas/QuestionText")
    fields["questionBoard"] = ref("QuestionBoard")
    objects = activity_frame.world(DOTS) + [
        obj("QuestionBoard", position=PICTURE_AT, scale=(BOARD, BOARD, 1),
            components=[comp("SpriteRenderer", sprite="tile_white", color=[1, 1, 1, 0],
                             sortingOrder=0),
                        comp("FadingSprite")]),
        obj("Question", position=PICTURE_AT, scale=(PICTURE, PICTURE, 1), components=[
            comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=2),
            comp("FadingSprite"),
        ]),
        button("Yes", "btn_yes", YES_AT),
        button("No", "btn_no", NO_AT),
        question_canvas(),
        obj("Controller", components=[comp(scene, **fields)]),
        frame(),
    ]
    writer.scene(scene, objects)


@layouts.layout("identify.yesNo")
def _yes_no(ctx, scene):
    write(ctx.writer, ctx.pictures, ctx.facts, identify_scenes.choice_sets(ctx)["yesno"], scene)
