"""The identify-nouns scenes: three pictures (level 1), laid out for a 16:9 screen."""
from . import activity_frame, identify_content, ui
from .scene import comp, obj, ref

DOTS = identify_content.ACTIVITIES_PER_SET
OPTION_POS = [[-6.2, -0.5, 0], [0, -0.5, 0], [6.2, -0.5, 0]]
FOCUS = [0, -0.5, 0]  # where a right picture moves when its activity is won
TILE_SCALE = 0.7      # the 512-pixel tile shown at about 360 pixels
PICTURE_SCALE = 0.5   # the 512-pixel picture shown at about 256 pixels
COLLIDER = [7.0, 7.0]  # local units: the picture's tile, in the picture's scale


def option_objects(count):
    objects = []
    for i in range(1, count + 1):
        objects.append(obj(f"Option{i}Bg", position=OPTION_POS[(i - 1) % 3],
                           scale=(TILE_SCALE, TILE_SCALE, 1), components=[
            comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=1),
            comp("FadingSprite"),
        ]))
        objects.append(obj(f"Option{i}", position=OPTION_POS[(i - 1) % 3],
                           scale=(PICTURE_SCALE, PICTURE_SCALE, 1), components=[
            comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=2),
            comp("BoxCollider2D", enabled=False, size=COLLIDER),
            comp("FadingSprite"),
            comp("ShakeObject"),
            comp("MovingGO", moveInTo=FOCUS, moveOutTo=OPTION_POS[(i - 1) % 3]),
        ]))
    return objects


def write_level1(writer, pictures):
    for scene, first_id, count, groups in identify_content.LEVEL1:
        sets = identify_content.single_answer_sets(pictures, first_id, count, groups)
        for activities in sets:
            for a in activities:
                for k in ("option1", "option2", "option3"):
                    pictures.require(a[k], scene)
        fields = activity_frame.base_fields(DOTS, "Pictures", "clickOption")
        fields.update({
            "option1Bg": ref("Option1Bg"), "option1": ref("Option1"),
            "option2Bg": ref("Option2Bg"), "option2": ref("Option2"),
            "option3Bg": ref("Option3Bg"), "option3": ref("Option3"),
            "bgOption": "tile_white",
            "bgCorrect": "bgCorrect",
            "optionPos": OPTION_POS,
        })
        for k, activities in enumerate(sets, start=1):
            fields[f"_activitiesSet{k}"] = activities
        objects = activity_frame.world(DOTS) + option_objects(3) + [
            obj("Controller", components=[comp(scene, **fields)]),
            activity_frame.frame_instance("Controller"),
        ]
        writer.scene(scene, objects)
