"""The spelling scenes, laid out for a 16:9 screen: the word picture in the middle, the tiles
resting left and right of it, the word's row of slots below (the board centres it), and, in
the copy level with boxes, the row of reference letters under the slots. Slots, tiles and
reference letters stand in a group drawn at a fifth of their size, so the board's scales (1.5
at rest, 2 held, 1.25 placed) give tiles of about one and a half units."""
from . import activity_frame, layouts, sources, spelling_content
from .scene import comp, obj, ref

LABEL = "Spellings"
CLIPS_LABEL = "Pronunciations"
GROUP = 0.2
COLLIDER = [4.6, 4.6]       # a 512-pixel picture's drawn area, in its own units
SLOT_SCALE = 1.2
REFERENCE_SCALE = 0.9
FRAME_SCALE = 512 / 192     # a letter frame drawn the size of the tile's picture
PICTURE_AT, PICTURE_SCALE = (0, 1.3, 0), 0.78
# Where tiles rest, in world units: three columns each side of the picture, two rows.
OPTION_POS = [[x, y, 0] for y in (2.3, 0.6) for x in (-8.4, -6.7, -5.0, 5.0, 6.7, 8.4)]
DOTS = spelling_content.WORDS_PER_SET


def _sprite(order):
    return comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=order)


def _slot(k):
    return obj(f"Question{k}", active=False, scale=(SLOT_SCALE, SLOT_SCALE, 1), components=[
        _sprite(3), comp("BoxCollider2D", enabled=False, size=COLLIDER), comp("FadingSprite")])


def _tile(k):
    frame = obj("Letter", active=False, position=(0, 0, 0), scale=(FRAME_SCALE, FRAME_SCALE, 1),
                components=[comp("SpriteRenderer", sortingOrder=7)])
    return obj(f"Answer{k}", active=False, scale=(1.5, 1.5, 1), components=[
        _sprite(6), comp("BoxCollider2D", enabled=False, size=COLLIDER), comp("FadingSprite")],
        children=[frame])


def _reference(k):
    return obj(f"Reference{k}", active=False, scale=(REFERENCE_SCALE, REFERENCE_SCALE, 1),
               components=[_sprite(3), comp("FadingSprite")])


def board_objects(reference_row):
    children = []
    for k in range(1, spelling_content.SLOTS + 1):
        if reference_row:
            children.append(_reference(k))
        children += [_slot(k), _tile(k)]
    return [
        obj("WordPicture", position=PICTURE_AT, scale=(PICTURE_SCALE, PICTURE_SCALE, 1),
            components=[_sprite(2), comp("FadingSprite")]),
        obj("Board", scale=(GROUP, GROUP, 1), children=children),
    ]


def board_fields(reference_row):
    f = {"spellingsLabel": LABEL, "questionImage": ref("WordPicture"),
         "alphabets": list("abcdefghijklmnopqrstuvwxyz"), "optionPos": OPTION_POS}
    for k in range(1, spelling_content.SLOTS + 1):
        if reference_row:
            f[f"reference{k}"] = ref(f"Board/Reference{k}")
        f[f"question{k}"] = ref(f"Board/Question{k}")
        f[f"answer{k}"] = ref(f"Board/Answer{k}")
    return f


def write_scene(writer, table, pictures, scene, kinds):
    reference_row = table.slots(scene) == "box"
    sets = spelling_content.level_sets(table, scene, len(OPTION_POS))
    _, count = sources.scene_range(scene)
    if len(sets) != count:
        raise SystemExit(f"{scene}: {len(sets)} sets for a range of {count}")
    spelling_content.check_sets(scene, kinds, sets, len(OPTION_POS), pictures)
    fields = activity_frame.base_fields(DOTS, CLIPS_LABEL, "dragObject")
    fields.update(board_fields(reference_row))
    for k, words in enumerate(sets, start=1):
        fields[f"_activitiesSet{k}"] = words
    writer.scene(scene, activity_frame.world(DOTS) + board_objects(reference_row) + [
        obj("Controller", components=[comp(scene, **fields), comp("AudioSource")]),
        activity_frame.frame_instance("Controller"),
    ])


def _register(name, kinds):
    def write_one(ctx, scene):
        table = ctx.shared("spelling", lambda: spelling_content.WordTable(ctx.content,
                                                                          ctx.pictures))
        write_scene(ctx.writer, table, ctx.pictures, scene, kinds)
    layouts.layout(name)(write_one)


_register("spelling.copy", spelling_content.COPY)
_register("spelling.fill", spelling_content.FILL)
