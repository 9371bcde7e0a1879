"""The maths scenes where each of three sums is joined to its result by a line (4, 7 and 10,
each with its subtraction twin), laid out for a 16:9 screen: the sums down the left, each on
its wide tile (operand, sign, operand), the results down the right, each on its yellow tile.

A sum and a result are containers: the line matcher places and hits only them, and their
pictures lie on them as children, so they move, shake and scale with them. The six scenes
share one layout and differ by name, set IDs, level and confetti place.
"""
from . import activity_frame, layouts, line_scenes, maths_content, maths_scenes, sources
from .line_scenes import Z, line_fields, line_objects
from .scene import comp, obj, ref

DOTS = 5
LABEL = "Numbers"
ROWS = [1.95, -0.7, -3.35]
SUM_X, RESULT_X = -4.6, 4.9
SUM_TILE = "maths_sum_tile"
SUM_TILE_SCALE = 0.48           # 1536x512 pixels: 7.4 by 2.5 units
OPERAND_X = 2.45                # the operands either side of the sign
PICTURE = 0.4                   # operands and results: 2 units
SIGN = 0.26
RESULT_TILE = "block_yellow"    # the results' tile, loaded by the show
RESULT_TILE_SCALE = 0.48
SIGNS = {True: "sign_plus", False: "sign_minus"}
# Where a scene's confetti bursts (the others at the middle).
CONFETTI = {"MathsAddition7": [0, -2, 1]}
PIXELS_PER_UNIT = 100


def _picture(name, at, scale, order=2, sprite=None, alpha=0):
    renderer = {"color": [1, 1, 1, alpha], "sortingOrder": order}
    if sprite:
        renderer["sprite"] = sprite
    components = [comp("SpriteRenderer", **renderer)]
    if not sprite:
        components.append(comp("FadingSprite"))
    return obj(name, position=at, scale=(scale, scale, 1), components=components)


def _container(name, at, size, children):
    return obj(name, position=at, components=[
        comp("BoxCollider2D", enabled=False, size=size),
        comp("ShakeObject"),
    ], children=children)


def board(ques, ans):
    """The three sums and three results, each a container holding its pictures."""
    tile_w = 3 * 512 * SUM_TILE_SCALE / PIXELS_PER_UNIT
    tile_h = 512 * SUM_TILE_SCALE / PIXELS_PER_UNIT
    result = 512 * RESULT_TILE_SCALE / PIXELS_PER_UNIT
    objects = []
    for k in (1, 2, 3):
        sum_size = [round(tile_w, 3), round(tile_h, 3)]
        objects.append(_container(f"Question{k}", ques[k - 1], sum_size, [
            _picture(f"Question{k}Bg", (0, 0, 0), SUM_TILE_SCALE, order=1, sprite=SUM_TILE,
                     alpha=1),
            _picture(f"Question{k}a", (-OPERAND_X, 0, 0), PICTURE),
            _picture(f"Operator{k}", (0, 0, 0), SIGN),
            _picture(f"Question{k}b", (OPERAND_X, 0, 0), PICTURE),
        ]))
        objects.append(_container(f"Answer{k}", ans[k - 1], [round(result, 3)] * 2, [
            _picture(f"Answer{k}Bg", (0, 0, 0), RESULT_TILE_SCALE, order=1),
            _picture(f"Answer{k}a", (0, 0, 0), PICTURE),
        ]))
    return objects


def fades():
    """Faded out at each win: the sums' pictures, then the results with their tiles."""
    names = []
    for k in (1, 2, 3):
        names += [f"Question{k}/Question{k}a", f"Question{k}/Operator{k}",
                  f"Question{k}/Question{k}b"]
    for k in (1, 2, 3):
        names += [f"Answer{k}/Answer{k}Bg", f"Answer{k}/Answer{k}a"]
    return [ref(n) for n in names]


def check(pictures, scene, sets, keys):
    """Every picture a scene names must be baked; a missing one stops the build."""
    for key in keys:
        if key not in maths_content.BLOCKS:
            pictures.require(key, f"{scene}: scene key")
    for activities in sets:
        for a in activities:
            for field, key in a.items():
                if field != "instruction":
                    pictures.require(key, f"{scene}: {field}")


def write_scene(writer, pictures, levels, scene):
    level = levels.level_of(scene)
    looks = maths_content.Looks(pictures, white=False)
    sets = maths_content.line_sets(levels, scene, looks)
    sign = SIGNS[level.adds]
    check(pictures, scene, sets, [SUM_TILE, RESULT_TILE, sign])
    _, count = sources.scene_range(scene)
    if len(sets) != count:
        raise SystemExit(f"{scene}: {len(sets)} sets for {count} set IDs")
    ques = [[SUM_X, y, Z] for y in ROWS]
    ans = [[RESULT_X, y, Z] for y in ROWS]
    fields = activity_frame.base_fields(DOTS, LABEL, "lineDraw")
    fields.update(line_fields(3))
    fields.update({"optionPosQues": ques, "optionPosAns": ans, "bgQuesAns": RESULT_TILE,
                   "symbolOperator": sign, "fades": fades(),
                   "confettiPos": CONFETTI.get(scene, [0, 0, 0])})
    for k in (1, 2, 3):
        fields[f"question{k}"] = ref(f"Question{k}")
        fields[f"answer{k}"] = ref(f"Answer{k}")
        fields[f"question{k}a"] = ref(f"Question{k}/Question{k}a")
        fields[f"question{k}b"] = ref(f"Question{k}/Question{k}b")
        fields[f"operator{k}"] = ref(f"Question{k}/Operator{k}")
        fields[f"answer{k}Bg"] = ref(f"Answer{k}/Answer{k}Bg")
        fields[f"answer{k}a"] = ref(f"Answer{k}/Answer{k}a")
    line_scenes.write_scene(writer, scene, fields, sets, board(ques, ans) + line_objects(3),
                            dots=DOTS)


@layouts.layout("maths.sumLines")
def _sum_lines(ctx, scene):
    write_scene(ctx.writer, ctx.pictures, maths_scenes.levels_of(ctx), scene)
