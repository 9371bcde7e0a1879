"""The letter scenes, laid out for a 16:9 screen. Spot the letter: one section per mechanic,
each holding its letters on their tiles or bubbles."""
from . import activity_frame, layouts, letters_content, line_scenes, sources
from .scene import comp, obj, ref

LABEL = "Letters"
CLIPS_LABEL = "Pronunciations"
SIDE = 5.12 * 0.9  # a 512-pixel picture's drawn square in world units at scale 1
Z = 2.0            # behind the confetti, which bursts at z = 1
LETTER_Z = Z - 0.1

# Mechanic 1: one big letter on a tile in the middle.
ONE_AT = [0, -0.6, Z]
ONE_TILE, ONE_LETTER = 0.95, 0.8
# Mechanics 2 and 4: two or three letters in a row.
TWO_POS = [[-3.6, -0.6, Z], [3.6, -0.6, Z]]
THREE_POS = [[-5.6, -0.6, Z], [0, -0.6, Z], [5.6, -0.6, Z]]
ROW_TILE, ROW_LETTER = 0.8, 0.66
# Mechanic 3: the picture at the left, four bubbles two by two at the right.
PICTURE_AT = [-4.4, -0.6, Z + 0.5]
PICTURE_SCALE = 1.1
BUBBLE_POS = [[x, y, Z] for y in (1.15, -2.55) for x in (2.6, 6.6)]
BUBBLE_SCALE, BUBBLE_LETTER = 0.66, 0.5
# Mechanic 5: six tiles in two rows of three.
TILE_POS = [[x, y, Z] for y in (1.2, -2.4) for x in (-4.6, 0, 4.6)]
TILE_SCALE, TILE_LETTER = 0.66, 0.52


def _box(tile_scale, letter_scale):
    side = round(SIDE * tile_scale / letter_scale, 2)
    return [side, side]


def _sprite(order, shown=False):
    return comp("SpriteRenderer", color=[1, 1, 1, 1 if shown else 0], sortingOrder=order)


def _background(name, at, scale, sprite=None):
    """A tile under a letter: scene decoration, moved with its letter."""
    return obj(name, position=at, scale=(scale, scale, 1), components=[
        comp("SpriteRenderer", sprite=sprite, sortingOrder=1) if sprite else _sprite(1),
        comp("FadingSprite"),
    ])


def _letter(name, at, scale, box=None):
    """A letter picture; with box, it takes taps on that square (saved off)."""
    parts = [_sprite(3), comp("FadingSprite"), comp("ShakeObject")]
    if box:
        parts.insert(1, comp("BoxCollider2D", enabled=False, size=box))
    return obj(name, position=(at[0], at[1], LETTER_Z), scale=(scale, scale, 1),
               components=parts)


def _section(name, children):
    return obj(name, active=False, children=children)


def spot_objects():
    row_box = _box(ROW_TILE, ROW_LETTER)
    one = _section("Act1Section", [
        _background("Act1AnswerBg", ONE_AT, ONE_TILE, sprite="tile_white"),
        _letter("Act1Answer", ONE_AT, ONE_LETTER, _box(ONE_TILE, ONE_LETTER)),
    ])
    two = _section("Act2Section", [
        _background("Act2AnswerBg", TWO_POS[0], ROW_TILE, sprite="tile_white"),
        _letter("Act2Answer", TWO_POS[0], ROW_LETTER, row_box),
        _background("Act2OptionBg", TWO_POS[1], ROW_TILE, sprite="tile_white"),
        _letter("Act2Option", TWO_POS[1], ROW_LETTER, row_box),
    ])
    bubbles = [obj("Act3Question", position=PICTURE_AT,
                   scale=(PICTURE_SCALE, PICTURE_SCALE, 1), components=[
        _sprite(0),
        comp("BoxCollider2D", enabled=False, size=[SIDE, SIDE]),
        comp("FadingSprite"),
        comp("ShakeObject"),
    ])]
    for i, name in enumerate(["Act3Answer", "Act3Option1", "Act3Option2", "Act3Option3"]):
        at = BUBBLE_POS[i]
        bubbles.append(obj(name + "Bg", position=at, scale=(BUBBLE_SCALE, BUBBLE_SCALE, 1),
                           components=[
            _sprite(4),
            comp("BoxCollider2D", enabled=False, size=[SIDE, SIDE]),
            comp("FadingSprite"),
        ]))
        bubbles.append(_letter(name, at, BUBBLE_LETTER))
        bubbles[-1]["components"][0]["fields"]["sortingOrder"] = 5
    three = _section("Act3Section", bubbles)
    four = _section("Act4Section", [
        part for i, name in enumerate(["Act4Answer", "Act4Option1", "Act4Option2"])
        for part in (_background(name + "Bg", THREE_POS[i], ROW_TILE, sprite="tile_white"),
                     _letter(name, THREE_POS[i], ROW_LETTER, row_box))])
    five = _section("Act5Section", [
        part for i in range(letters_content.TILES)
        for part in (_background(f"Act5Question{i + 1}Bg", TILE_POS[i], TILE_SCALE),
                     _letter(f"Act5Question{i + 1}", TILE_POS[i], TILE_LETTER,
                             _box(TILE_SCALE, TILE_LETTER)))])
    return [one, two, three, four, five]


def spot_fields():
    s = {f"act{k}section": ref(f"Act{k}Section") for k in range(1, 6)}
    s.update({
        "act1answerBg": ref("Act1Section/Act1AnswerBg"),
        "act1answer": ref("Act1Section/Act1Answer"),
        "act2answerBg": ref("Act2Section/Act2AnswerBg"),
        "act2answer": ref("Act2Section/Act2Answer"),
        "act2optionBg": ref("Act2Section/Act2OptionBg"),
        "act2option": ref("Act2Section/Act2Option"),
        "act2optionPos": TWO_POS,
        "act3question": ref("Act3Section/Act3Question"),
        "act3answerBg": ref("Act3Section/Act3AnswerBg"),
        "act3answer": ref("Act3Section/Act3Answer"),
        "act3optionPos": BUBBLE_POS,
        "act4optionPos": THREE_POS,
        "act5optionPos": TILE_POS,
    })
    for k in range(1, 4):
        s[f"act3option{k}Bg"] = ref(f"Act3Section/Act3Option{k}Bg")
        s[f"act3option{k}"] = ref(f"Act3Section/Act3Option{k}")
    for name in ("answer", "option1", "option2"):
        cap = name[0].upper() + name[1:]
        s[f"act4{name}Bg"] = ref(f"Act4Section/Act4{cap}Bg")
        s[f"act4{name}"] = ref(f"Act4Section/Act4{cap}")
    for k in range(1, letters_content.TILES + 1):
        s[f"act5question{k}Bg"] = ref(f"Act5Section/Act5Question{k}Bg")
        s[f"act5question{k}"] = ref(f"Act5Section/Act5Question{k}")
    return s


def write_spot(writer, table, scene):
    first_id, count = sources.scene_range(scene)
    sets = [letters_content.spot_set(table, set_id) for set_id in range(first_id,
                                                                          first_id + count)]
    letters_content.check_keys(table, scene, sets)
    fields = activity_frame.base_fields(letters_content.ACTIVITIES_PER_SET, LABEL, "clickOption")
    fields.update(spot_fields())
    fields.update({"alphabetsPronunciationLabel": CLIPS_LABEL,
                   "optionColors": letters_content.OPTION_COLORS})
    for k, activities in enumerate(sets, start=1):
        fields[f"_activitiesSet{k}"] = activities
    writer.scene(scene, activity_frame.world(letters_content.ACTIVITIES_PER_SET)
                 + spot_objects() + [
        obj("Controller", components=[comp(scene, **fields), comp("AudioSource")]),
        activity_frame.frame_instance("Controller"),
    ])


def _table(ctx):
    return ctx.shared("letters", lambda: letters_content.LetterTable(ctx.content, ctx.pictures))


@layouts.layout("letters.spot")
def _spot(ctx, scene):
    write_spot(ctx.writer, _table(ctx), scene)


@layouts.layout("letters.identify")
def _identify(ctx, scene):
    write_identify(ctx.writer, _table(ctx), scene)


@layouts.layout("letters.withinWords")
def _within_words(ctx, scene):
    write_within_words(ctx.writer, ctx.pictures, scene)


@layouts.layout("letters.pairs")
def _pairs(ctx, scene):
    write_pairs(ctx.writer, _table(ctx), ctx.content, scene)


@layouts.layout("letters.tap")
def _tap(ctx, scene):
    write_tap(ctx.writer, _table(ctx), ctx.content, scene)


# Letters within words: a row of up to twelve tiles. The row starts at x = -0.75 L - 1 (L the
# word's length) and steps 1.75 a tile (3 over a gap): for the words of at most ten characters
# it spans at most -9.3 to 9.3 with its tiles, inside the 16:9 frame at the origin.
WORD_TILE, WORD_LETTER = 0.36, 0.3


def words_objects():
    out = []
    for k in range(1, letters_content.WORD_TILES + 1):
        out.append(obj(f"Question{k}Bg", active=False, scale=(WORD_TILE, WORD_TILE, 1),
                       components=[_sprite(1), comp("FadingSprite")]))
        out.append(obj(f"Question{k}", active=False, scale=(WORD_LETTER, WORD_LETTER, 1),
                       components=[
            _sprite(3),
            comp("BoxCollider2D", enabled=False, size=_box(WORD_TILE, WORD_LETTER)),
            comp("FadingSprite"),
            comp("ShakeObject"),
        ]))
    return out


def write_within_words(writer, pictures, scene):
    _, count = sources.scene_range(scene)
    sets = letters_content.within_words_sets(pictures, count)
    letters_content.check_words(scene, sets)
    fields = activity_frame.base_fields(letters_content.ACTIVITIES_PER_SET, LABEL, "clickOption")
    for k in range(1, letters_content.WORD_TILES + 1):
        fields[f"question{k}"] = ref(f"Question{k}")
        fields[f"question{k}Bg"] = ref(f"Question{k}Bg")
    for k, activities in enumerate(sets, start=1):
        fields[f"_activitiesSet{k}"] = activities
    writer.scene(scene, activity_frame.world(letters_content.ACTIVITIES_PER_SET)
                 + words_objects() + [
        obj("Controller", components=[comp(scene, **fields)]),
        activity_frame.frame_instance("Controller"),
    ])


# Identify the letter: the picture at the left, nine bubble places three by three at the right.
IDENTIFY_PICTURE_AT = [-5.0, -0.6, Z + 0.5]
IDENTIFY_PICTURE = 1.15
IDENTIFY_POS = [[x, y, Z] for y in (1.9, -0.6, -3.1) for x in (1.6, 4.6, 7.6)]
IDENTIFY_BUBBLE = 0.5
IDENTIFY_LETTER = 0.75  # of the bubble


def identify_objects():
    out = [obj("Question", position=IDENTIFY_PICTURE_AT,
               scale=(IDENTIFY_PICTURE, IDENTIFY_PICTURE, 1), components=[
        _sprite(0),
        comp("BoxCollider2D", enabled=False, size=[SIDE, SIDE]),
        comp("FadingSprite"),
        comp("ShakeObject"),
    ])]
    for k, at in enumerate(IDENTIFY_POS, start=1):
        letter = obj("Letter", position=(0, 0, -0.1),
                     scale=(IDENTIFY_LETTER, IDENTIFY_LETTER, 1),
                     components=[_sprite(5), comp("FadingSprite")])
        out.append(obj(f"Option{k}", position=at, scale=(IDENTIFY_BUBBLE, IDENTIFY_BUBBLE, 1),
                       components=[
            _sprite(4),
            comp("BoxCollider2D", enabled=False, size=[SIDE, SIDE]),
            comp("FadingSprite"),
        ], children=[letter]))
    return out


def write_identify(writer, table, scene):
    _, count = sources.scene_range(scene)
    sets = letters_content.identify_sets(table)
    if len(sets) != count:
        raise SystemExit(f"{scene}: {len(sets)} sets for a range of {count}")
    letters_content.check_identify(table, scene, sets)
    fields = activity_frame.base_fields(letters_content.ACTIVITIES_PER_SET, LABEL, "dragObject")
    fields.update({"alphabetsPronunciationLabel": CLIPS_LABEL, "question": ref("Question")})
    for k in range(1, letters_content.BUBBLES + 1):
        fields[f"option{k}"] = ref(f"Option{k}")
    for k, activities in enumerate(sets, start=1):
        fields[f"_activitiesSet{k}"] = activities
    writer.scene(scene, activity_frame.world(letters_content.ACTIVITIES_PER_SET)
                 + identify_objects() + [
        obj("Controller", components=[comp(scene, **fields), comp("AudioSource")]),
        activity_frame.frame_instance("Controller"),
    ])


# Alphabet wizard, letter pairs: the question letters in a column at the left, their partners
# at the right, each letter on a box that moves with it; the lines lie in front at z = 0.
PAIR_X = 5.2
PAIR_ROWS = [2.5, 0.55, -1.4, -3.35]
PAIR_BOX, PAIR_LETTER = 0.36, 0.3


def pairs_objects():
    out = []
    for column, x in (("Question", -PAIR_X), ("Answer", PAIR_X)):
        for k, y in enumerate(PAIR_ROWS, start=1):
            at = [x, y, Z]
            out.append(_background(f"{column}{k}Bg", at, PAIR_BOX))
            out.append(_letter(f"{column}{k}", at, PAIR_LETTER, _box(PAIR_BOX, PAIR_LETTER)))
    return out + line_scenes.line_objects(letters_content.PAIRS)


def write_pairs(writer, table, content_dir, scene):
    _, count = sources.scene_range(scene)
    sets = letters_content.pairs_sets(content_dir, count)
    letters_content.check_keys(table, scene, sets)
    fields = activity_frame.base_fields(letters_content.ACTIVITIES_PER_SET, LABEL, "lineDraw")
    fields.update(line_scenes.line_fields(letters_content.PAIRS))
    fields.update({"alphabetsPronunciationLabel": CLIPS_LABEL,
                   "optionColors": letters_content.OPTION_COLORS,
                   "optionPosQues": [[-PAIR_X, y, LETTER_Z] for y in PAIR_ROWS],
                   "optionPosAns": [[PAIR_X, y, LETTER_Z] for y in PAIR_ROWS]})
    for column in ("question", "answer"):
        for k in range(1, letters_content.PAIRS + 1):
            fields[f"{column}{k}"] = ref(f"{column.capitalize()}{k}")
            fields[f"{column}{k}Bg"] = ref(f"{column.capitalize()}{k}Bg")
    for k, activities in enumerate(sets, start=1):
        fields[f"_activitiesSet{k}"] = activities
    writer.scene(scene, activity_frame.world(letters_content.ACTIVITIES_PER_SET)
                 + pairs_objects() + [
        obj("Controller", components=[comp(scene, **fields), comp("AudioSource")]),
        activity_frame.frame_instance("Controller"),
    ])


# Alphabet wizard, tap every matching letter: four boxes in a row, each letter on its box.
TAP_POS = [[x, -0.6, LETTER_Z] for x in (-6.3, -2.1, 2.1, 6.3)]
TAP_BOX, TAP_LETTER = 0.7, 0.55


def tap_objects():
    out = []
    for k, at in enumerate(TAP_POS, start=1):
        box = _background(f"Option{k}Bg", [at[0], at[1], Z], TAP_BOX)
        box["components"].append(comp("ShakeObject"))
        out.append(box)
        out.append(_letter(f"Option{k}", at, TAP_LETTER, _box(TAP_BOX, TAP_LETTER)))
    return out


def write_tap(writer, table, content_dir, scene):
    first, count = sources.scene_range(scene)
    sets = letters_content.tap_sets(table, content_dir, count)
    letters_content.check_tap(table, scene, sets)
    fields = activity_frame.base_fields(letters_content.ACTIVITIES_PER_SET, LABEL, "clickOption")
    fields["optionPos"] = TAP_POS
    for k in range(1, letters_content.TAP_LETTERS + 1):
        fields[f"option{k}"] = ref(f"Option{k}")
        fields[f"option{k}Bg"] = ref(f"Option{k}Bg")
    # The lists are numbered after the level's sets: 25 to 40.
    for k, activities in enumerate(sets, start=25):
        fields[f"_activitiesSet{k}"] = activities
    writer.scene(scene, activity_frame.world(letters_content.ACTIVITIES_PER_SET)
                 + tap_objects() + [
        obj("Controller", components=[comp(scene, **fields)]),
        activity_frame.frame_instance("Controller"),
    ])
