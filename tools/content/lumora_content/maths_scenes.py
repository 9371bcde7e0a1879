"""The maths option-choice scenes, laid out for a 16:9 screen: a sum or difference across the
middle (first operand, sign, second operand, equals, result or answer box), three options
below it, and where the program has them counting pictures under the terms.

A program is a row table (which picture its show loads, in which order, onto which objects,
skipped on a blank flag, tinted how, and which option takes its place first), the rule of what
a right answer fills, and the board's object list (scaled at the start, faded at each win).
An addition scene and its subtraction twin share the program; they differ by name, set IDs
and level.
"""
from . import activity_frame, layouts, maths_content, sources, ui
from .scene import comp, obj, ref

DOTS = 5
LABEL = "Numbers"
Z = 2
TILE = 5.12 * 0.9  # a tile's drawn square in world units at scale 1 (the sprite has a margin)

# Colours a scene sets: the given operands black and the blank light blue (a tint multiplies,
# so those numerals and the question mark are baked white); objects never tinted by the show
# are given the ink of the numerals.
BLACK = [0, 0, 0, 1]
BLANK_BLUE = [0.36862746, 0.85882354, 0.9843137, 1]
NUMERAL_INK = ui.rgb("#2E3A87")

SIGNS = {"add": "sign_plus", "subtract": "sign_minus"}
BLOCKS = maths_content.BLOCKS


class Layout:
    """Where the board stands: the terms' row, the counting pictures' row (if any) and the
    options' row, with the scales of each kind of picture."""

    def __init__(self, *, terms_y, term, sign, box, refs_y=None, ref_scale=None, options_y,
                 option_tile, option):
        self.xs = [-6.6, -3.3, 0, 3.3, 6.6]
        self.terms_y, self.term, self.sign, self.box = terms_y, term, sign, box
        self.refs_y, self.ref_scale = refs_y, ref_scale
        self.options_y, self.option_tile, self.option = options_y, option_tile, option
        self.option_xs = [-4.2, 0, 4.2]

    def option_pos(self):
        return [[x, self.options_y, Z] for x in self.option_xs]


PLAIN = Layout(terms_y=1.0, term=0.42, sign=0.3, box=0.5, options_y=-2.75, option_tile=0.42,
               option=0.34)
WITH_REFS = Layout(terms_y=2.2, term=0.3, sign=0.24, box=0.36, refs_y=0.15, ref_scale=0.36,
                   options_y=-2.9, option_tile=0.38, option=0.3)


def picture(name, at, scale, color=(1, 1, 1), order=2):
    return obj(name, position=at, scale=(scale, scale, 1), components=[
        comp("SpriteRenderer", color=[color[0], color[1], color[2], 0], sortingOrder=order),
        comp("FadingSprite"),
    ])


def options(layout, ink):
    objects = []
    side = round(TILE * layout.option_tile / layout.option, 2)
    for i, at in enumerate(layout.option_pos(), start=1):
        objects.append(picture(f"Option{i}Bg", at, layout.option_tile, order=1))
        objects.append(obj(f"Option{i}", position=at, scale=(layout.option, layout.option, 1),
                           components=[
            comp("SpriteRenderer", color=[ink[0], ink[1], ink[2], 0], sortingOrder=2),
            comp("BoxCollider2D", enabled=False, size=[side, side]),
            comp("FadingSprite"),
            comp("ShakeObject"),
        ]))
    return objects


def row(targets, key=None, field=None, skip_if=None, to_blank=False, tint=None, option=0):
    r = {"targets": [ref(t) for t in targets]}
    if key is not None:
        r["key"] = key
    if field is not None:
        r["field"] = field
    if skip_if:
        r["skipIf"] = skip_if
    if to_blank:
        r["toBlank"] = True
    if tint:
        r["tint"] = tint
    if option:
        r["option"] = option
    return r


def option_rows():
    return [row([f"Option{k}"], field=f"option{k}", option=k) for k in (1, 2, 3)]


OPTION_LIST = ["Option1Bg", "Option1", "Option2Bg", "Option2", "Option3Bg", "Option3"]
OPTION_BGS = ["Option1Bg", "Option2Bg", "Option3Bg"]


class Program:
    """One show program: its board objects, its rows and its fill rule."""

    def __init__(self, name, board, rows, *, fills_blank, backgrounds_move, layout, tinted,
                 pictured, refs, answer_ref=False):
        self.name = name
        self.board = board  # scaled and faded, in this order
        self.rows = rows
        self.fills_blank = fills_blank
        self.backgrounds_move = backgrounds_move
        self.layout = layout
        self.tinted = tinted
        self.pictured = pictured
        self.refs = refs
        self.answer_ref = answer_ref


def result_program(name, *, pictured, refs=None):
    """The result choice: the answer box holds a question mark until a right option fills it.
    refs: None, "after operands" (each counting picture right after its operand) or "after
    mark" (all three, the answer's included, after the question mark)."""
    def rows(sign):
        head = [row(["AnswerBg"], key="block_yellow"), row(OPTION_BGS, key="tile_white"),
                row(["OperatorSymbol"], key=sign), row(["EqualsSymbol"], key="sign_equals")]
        q1, q2 = row(["Question1"], field="question1"), row(["Question2"], field="question2")
        mark = row(["Answer"], key="sign_question")
        if refs == "after operands":
            middle = [q1, row(["Question1Ref"], field="question1Ref"), q2,
                      row(["Question2Ref"], field="question2Ref"), mark]
        elif refs == "after mark":
            middle = [q1, q2, mark, row(["Question1Ref"], field="question1Ref"),
                      row(["Question2Ref"], field="question2Ref"),
                      row(["AnswerRef"], field="answerRef")]
        else:
            middle = [q1, q2, mark]
        return head + middle + option_rows()
    board = ["Question1", "OperatorSymbol", "Question2", "EqualsSymbol", "AnswerBg", "Answer"]
    if refs:
        board += ["Question1Ref", "Question2Ref"] + (["AnswerRef"] if refs == "after mark" else [])
    return Program(name, board + OPTION_LIST, rows, fills_blank=False, backgrounds_move=True,
                   layout=WITH_REFS if refs else PLAIN, tinted=False, pictured=pictured,
                   refs=bool(refs), answer_ref=refs == "after mark")


def missing_program(name, *, pictured, tinted, refs):
    """The missing-operand choice: one operand is blank and shows a question mark; the right
    option fills the blank. Tinted programs draw the given operands black and the blank light
    blue; with refs, a counting picture stands under each term."""
    def rows(sign):
        black = BLACK if tinted else None
        out = [row(OPTION_BGS, key="tile_white"), row(["OperatorSymbol"], key=sign),
               row(["EqualsSymbol"], key="sign_equals"),
               row(["Question1"], field="question1", skip_if="isQuestion1", tint=black),
               row(["Question2"], field="question2", skip_if="isQuestion2", tint=black),
               row(["Question3"], field="question3"),
               row([], key="sign_question_white" if tinted else "sign_question", to_blank=True,
                   tint=BLANK_BLUE if tinted else None)]
        if refs:
            out += [row([f"Question{k}Ref"], field=f"question{k}Ref") for k in (1, 2, 3)]
        return out + option_rows()
    board = ["Question1", "OperatorSymbol", "Question2", "EqualsSymbol", "Question3"]
    if refs:
        board += ["Question1Ref", "Question2Ref", "Question3Ref"]
    return Program(name, board + OPTION_LIST, rows, fills_blank=True, backgrounds_move=False,
                   layout=WITH_REFS if refs else PLAIN, tinted=tinted, pictured=pictured,
                   refs=refs)


# The fourteen scenes by number, with their programs (the twins share them).
PROGRAMS = {
    1: result_program("result", pictured=True),
    2: missing_program("missing", pictured=True, tinted=False, refs=False),
    3: result_program("result with counting", pictured=False, refs="after operands"),
    5: result_program("result with counting and answer", pictured=False, refs="after mark"),
    6: missing_program("missing with counting", pictured=False, tinted=True, refs=True),
    8: result_program("result", pictured=False),
    9: missing_program("missing", pictured=False, tinted=True, refs=False),
}


def board_objects(program):
    lay = program.layout
    ink = NUMERAL_INK if program.tinted else (1, 1, 1)
    xs, y = lay.xs, lay.terms_y
    objects = [
        picture("Question1", [xs[0], y, Z], lay.term, ink),
        picture("OperatorSymbol", [xs[1], y, Z], lay.sign),
        picture("Question2", [xs[2], y, Z], lay.term, ink),
        picture("EqualsSymbol", [xs[3], y, Z], lay.sign),
    ]
    if program.fills_blank:
        objects.append(picture("Question3", [xs[4], y, Z], lay.term, ink))
    else:
        objects.append(picture("AnswerBg", [xs[4], y, Z], lay.box, order=1))
        objects.append(picture("Answer", [xs[4], y, Z], lay.term))
    if program.refs:
        names = ["Question1Ref", "Question2Ref"]
        if program.fills_blank:
            names.append("Question3Ref")
        elif program.answer_ref:
            names.append("AnswerRef")
        for name in names:
            column = {"Question1Ref": 0, "Question2Ref": 2}.get(name, 4)
            objects.append(picture(name, [xs[column], lay.refs_y, Z], lay.ref_scale))
    return objects + options(lay, ink)


def record_keys(program):
    keys = ["option1", "option2", "option3"]
    keys += ["question1", "question2"] + (["question3"] if program.fills_blank else [])
    if program.refs:
        keys += ["question1Ref", "question2Ref"]
        keys += ["question3Ref"] if program.fills_blank else []
        keys += ["answerRef"] if program.answer_ref else []
    return keys


def check_pictures(pictures, scene, program, rows, sets):
    """Every picture a scene names must be baked; a missing one stops the build."""
    for r in rows:
        if "key" in r and r["key"] not in BLOCKS:
            pictures.require(r["key"], f"{scene}: show row")
    for activities in sets:
        for a in activities:
            for k in record_keys(program):
                if a.get(k):
                    pictures.require(a[k], f"{scene}: {k}")


def sets_of(levels, scene, program, pictures):
    looks = maths_content.Looks(pictures, white=program.tinted)
    if program.fills_blank:
        return maths_content.missing_sets(levels, scene, looks, pictured=program.pictured,
                                          refs=program.refs)
    return maths_content.result_sets(levels, scene, looks, pictured=program.pictured,
                                     refs=program.refs, answer_ref=program.answer_ref)


def write_scene(writer, pictures, levels, scene, program):
    level = levels.level_of(scene)
    rows = program.rows(SIGNS["add" if level.adds else "subtract"])
    sets = sets_of(levels, scene, program, pictures)
    check_pictures(pictures, scene, program, rows, sets)
    _, count = sources.scene_range(scene)
    if len(sets) != count:
        raise SystemExit(f"{scene}: {len(sets)} sets for {count} set IDs")
    fields = activity_frame.base_fields(DOTS, LABEL, "clickOption")
    fields.update({
        "question1": ref("Question1"),
        "question2": ref("Question2"),
        "optionPos": program.layout.option_pos(),
        "backgroundsMove": program.backgrounds_move,
        "fillsBlank": program.fills_blank,
        "rows": rows,
        "layout": [ref(n) for n in program.board],
        "fades": [ref(n) for n in program.board],
        "confettiPos": [0, -2, 1],
    })
    if not program.fills_blank:
        fields.update({"answerBg": ref("AnswerBg"), "answer": ref("Answer")})
    for i in (1, 2, 3):
        fields[f"option{i}Bg"] = ref(f"Option{i}Bg")
        fields[f"option{i}"] = ref(f"Option{i}")
    for k, activities in enumerate(sets, start=1):
        fields[f"_activitiesSet{k}"] = activities
    writer.scene(scene, activity_frame.world(DOTS) + board_objects(program) + [
        obj("Controller", components=[comp(scene, **fields)]),
        activity_frame.frame_instance("Controller"),
    ])


def levels_of(ctx):
    """The maths levels, read once for all the maths scenes."""
    return ctx.shared("maths levels",
                      lambda: maths_content.MathsLevels(ctx.content, ctx.pictures))


# The layout of each program.
LAYOUTS = {
    1: "maths.resultPictures",
    2: "maths.missingPictures",
    3: "maths.resultCounting",
    5: "maths.resultCountingAnswer",
    6: "maths.missingCounting",
    8: "maths.result",
    9: "maths.missing",
}


def _register(name, program):
    layouts.layout(name)(
        lambda ctx, scene: write_scene(ctx.writer, ctx.pictures, levels_of(ctx), scene, program))


for _number, _name in LAYOUTS.items():
    _register(_name, PROGRAMS[_number])
