"""The pictures of the animal row, pattern and scene games, from content/animals.json: the
fixed blocks and marks their scenes load by name ("dragPictures": bg_block_yellow,
bg_question_green, bg_empty_green, grass1, bg_block_grid, question1, correct1), and for each
activity of the scene games ("spotGames") the scene with the shadows of its two animals where
they belong (animal_scene_<scene>_<animal><spot>_<animal><spot>) and its completed form, the
animals drawn in colour on their shadows (the same key and _done)."""
from . import animal_pictures, pictures, svg

SIZE = pictures.SIZE
LABELS = ["Animals"]
SCENE_W, SCENE_H = 1024, 768
# The animals on a scene are drawn at the scale of the loose answer pictures, so a placed
# answer covers its shadow.
SPOT_SCALE = 0.34
GREEN = "#6FCF97"
GREEN_PALE = "#DDF5E6"
GRASS = "#8BD17C"
GRASS_DARK = "#5DB35A"
SKY = "#CDEBFF"
WATER = "#6EC6F0"


def _tile(fill, border, dash=None, mark=None):
    pad = 24
    body = svg.rounded_tile(pad, pad, SIZE - 2 * pad, SIZE - 2 * pad - 12, 64, fill,
                            border=border, border_width=12, dash=dash)
    if mark:
        body += mark
    return svg.doc(SIZE, SIZE, body, defs=svg.shadow_filter())


def _question_mark(colour="#FFFFFF"):
    return svg.text(SIZE / 2, SIZE / 2 + 100, 300, "?", fill=colour, weight="bold")


def _grid():
    """A pale block with the four cells of a two-by-two grid drawn on it."""
    body = svg.rounded_tile(16, 16, SIZE - 32, SIZE - 44, 56, "#FFF1C9", border="#F2C94C",
                            border_width=10)
    # The cells stand where the scenes put the grid's pictures: half a step either side of
    # the middle, at the scale the scenes give the block.
    for cx in (151, 361):
        for cy in (146, 356):
            body += svg.rounded_tile(cx - 92, cy - 92, 184, 184, 28, "#FFFFFF",
                                     border="#E3D9C6", border_width=6, shadow=False)
    return svg.doc(SIZE, SIZE, body, defs=svg.shadow_filter())


def _grass():
    """A strip of grass for a row of animals to stand on."""
    w, h = 1700, 110
    body = '<rect x="0" y="40" width="%d" height="%d" rx="30" fill="%s"/>' % (w, h - 40, GRASS)
    for x in range(10, w, 34):
        tip = 6 + (x * 7) % 22
        body += ('<path d="M%d %d L%d %d L%d %d Z" fill="%s"/>'
                 % (x, 52, x + 12, tip, x + 24, 52, GRASS_DARK if x % 68 else GRASS))
    return svg.doc(w, h, body), w, h


def _correct():
    body = ('<circle cx="256" cy="256" r="210" fill="%s" stroke="#FFFFFF" stroke-width="18"/>'
            % svg.CORRECT) + svg.tick(256, 262, 220, width=34)
    return svg.doc(SIZE, SIZE, body)


def fixed_pictures():
    """The recipe of each fixed key: (svg, width, height)."""
    grass, gw, gh = _grass()
    return {
        "bg_block_yellow": (_tile(svg.SUNFLOWER, svg.SUNFLOWER_FILLED), SIZE, SIZE),
        "bg_question_green": (_tile(GREEN, "#FFFFFF", mark=_question_mark()), SIZE, SIZE),
        "bg_empty_green": (_tile(GREEN_PALE, GREEN, dash="28 22"), SIZE, SIZE),
        "grass1": (grass, gw, gh),
        "bg_block_grid": (_grid(), SIZE, SIZE),
        "question1": (_tile("#FFFFFF", "#F2C94C", dash="28 22",
                            mark=_question_mark("#F2A01E")), SIZE, SIZE),
        "correct1": (_correct(), SIZE, SIZE),
    }


def spot_key(scene, first, first_spot, second, second_spot):
    return "animal_scene_%s_%s%d_%s%d" % (scene, first, first_spot, second, second_spot)


def _farm(emoji):
    body = '<rect width="1024" height="768" fill="%s"/>' % SKY
    body += '<path d="M0 330 Q512 280 1024 330 L1024 768 L0 768 Z" fill="%s"/>' % GRASS
    body += svg.emoji("2600", 900, 170, 130)  # the sun
    body += svg.emoji(emoji["barn"], 250, 390, 260)
    for x in range(540, 1024, 70):  # a fence behind the field
        body += '<rect x="%d" y="300" width="16" height="90" rx="6" fill="#B07A46"/>' % x
    body += '<rect x="520" y="318" width="504" height="14" fill="#B07A46"/>'
    body += '<rect x="520" y="356" width="504" height="14" fill="#B07A46"/>'
    return body


def _pond(emoji):
    body = '<rect width="1024" height="768" fill="%s"/>' % SKY
    body += '<rect y="300" width="1024" height="468" fill="%s"/>' % GRASS
    body += ('<ellipse cx="560" cy="580" rx="330" ry="170" fill="%s" stroke="#4FA8D8" '
             'stroke-width="10"/>' % WATER)
    body += svg.emoji("1f33f", 120, 330, 120) + svg.emoji("1f33e", 960, 340, 130)
    body += svg.emoji("2601", 200, 150, 150) + svg.emoji("2601", 760, 120, 120)
    return body


def _tree(emoji):
    body = '<rect width="1024" height="768" fill="%s"/>' % SKY
    body += '<rect y="610" width="1024" height="158" fill="%s"/>' % GRASS
    body += '<rect x="470" y="250" width="84" height="400" rx="20" fill="#8B5A2B"/>'
    # Two branches where animals sit, and the leaves above them.
    body += ('<path d="M500 420 L220 330" stroke="#8B5A2B" stroke-width="34" '
             'stroke-linecap="round"/>')
    body += ('<path d="M530 380 L800 290" stroke="#8B5A2B" stroke-width="34" '
             'stroke-linecap="round"/>')
    for cx, cy, r in ((512, 120, 150), (330, 170, 110), (700, 150, 115), (512, 240, 120)):
        body += '<circle cx="%d" cy="%d" r="%d" fill="#6DBE5A" opacity="0.9"/>' % (cx, cy, r)
    return body


SCENES = {"farm": _farm, "pond": _pond, "tree": _tree}


def _at(drawing, cx, cy):
    """A 512-pixel animal picture's drawing set on a scene, centred on (cx, cy)."""
    k = SPOT_SCALE
    return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (
        svg.fmt(cx - k * SIZE / 2), svg.fmt(cy - k * SIZE / 2), svg.fmt(k, 3), drawing)


def _whole(code):
    inner = SIZE - 2 * pictures.MARGIN
    return svg.emoji(code, SIZE / 2, SIZE - pictures.MARGIN, inner)


def spot_activities(data):
    """Every activity of the scene games: (scene, first, its spot, second, its spot)."""
    games = {k: v for k, v in data.get("spotGames", {}).items() if k != "about"}
    for cfg in games.values():
        for activities in cfg["games"].values():
            for act in activities:
                yield tuple(act)


def write(cat, content_dir):
    data = animal_pictures.load(content_dir)
    recipes = fixed_pictures()
    for key in data.get("dragPictures", {}).get("keys", []):
        if key not in recipes:
            raise SystemExit("animals.json: no recipe draws the picture '%s'" % key)
        doc, w, h = recipes[key]
        cat.svg_picture(key, "animals", doc, w, h, LABELS)
    scenes = data.get("spotScenes", {})
    emoji = {p["key"]: p["emoji"] for p in pictures.load_nouns(content_dir)}
    homes = {name: h["emoji"] for name, h in data["homes"].items()}
    for act in sorted(set(spot_activities(data))):
        scene, first, s1, second, s2 = act
        if scene not in SCENES or scene not in scenes:
            raise SystemExit("animals.json: no drawing of the scene '%s'" % scene)
        spots = scenes[scene]["spots"]
        for animal, s in ((first, s1), (second, s2)):
            if animal not in emoji:
                raise SystemExit("animals.json: picture '%s' is not in pictures.json" % animal)
            if not 0 <= s < len(spots):
                raise SystemExit("animals.json: spot %s is outside the spots of %s" % (s, scene))
        back = SCENES[scene](homes)
        shadows, animals = "", ""
        for animal, s in ((first, s1), (second, s2)):
            cx, cy = spots[s][0] * SCENE_W, spots[s][1] * SCENE_H
            shadows += _at(animal_pictures.shadow_body(emoji[animal]), cx, cy)
            animals += _at(_whole(emoji[animal]), cx, cy)
        key = spot_key(scene, first, s1, second, s2)
        cat.svg_picture(key, "animals", svg.doc(SCENE_W, SCENE_H, back + shadows), SCENE_W,
                        SCENE_H, LABELS)
        cat.svg_picture(key + "_done", "animals", svg.doc(SCENE_W, SCENE_H, back + animals),
                        SCENE_W, SCENE_H, LABELS)
