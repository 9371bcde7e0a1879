"""Still pictures: nouns from Twemoji, and templated SVG for letters, numbers, tiles, cards,
option blocks, clock faces, shapes, colours and backgrounds.

Every picture but the backgrounds is a 512 px square on a transparent ground, its drawing
centred in the same 448 px area, so pictures line up when scenes show them on tiles.
"""
import json
import math
import os

from . import svg
from .svg import fmt

SIZE = 512
# The category colours of the look.
CATEGORY_COLOURS = {
    "alphabets": "#F2994A", "spellings": "#EB5757", "premaths": "#9B51E0", "maths": "#2D9CDB",
    "identifynouns": "#27AE60", "memory": "#F2C94C", "matching": "#56CCF2",
    "bodyparts": "#FF8FA3", "time": "#6FCF97", "yesno": "#BB6BD9", "sequence": "#F2994A",
}
MARGIN = 32
LETTER_SIZE = 400       # font size of letter and number pictures
BASELINE = 372          # shared baseline, so letters sit on one line like in a book


def _picture_doc(body, defs=""):
    return svg.doc(SIZE, SIZE, body, defs=defs)


def load_nouns(content_dir):
    with open(os.path.join(content_dir, "pictures.json"), encoding="utf-8") as f:
        return json.load(f)["pictures"]


def nouns(cat, content_dir):
    inner = SIZE - 2 * MARGIN
    for p in load_nouns(content_dir):
        body = svg.emoji(p["emoji"], SIZE / 2, SIZE - MARGIN, inner)
        cat.svg_picture(p["key"], "pictures", _picture_doc(body), SIZE, SIZE,
                        ["Pictures", "Pictures_" + p["group"]])


def glyph_picture(content, size=LETTER_SIZE, fill=svg.INK):
    return _picture_doc(svg.text(SIZE / 2, BASELINE, size, content, fill=fill, weight="bold"))


def letters(cat):
    for i in range(26):
        lower = chr(ord("a") + i)
        cat.svg_picture(lower, "letters", glyph_picture(lower), SIZE, SIZE, ["Letters"])
        cat.svg_picture(lower + "_upper", "letters", glyph_picture(lower.upper()), SIZE, SIZE,
                        ["Letters", "LettersUpper"])


def number_picture(n, fill=svg.INK):
    return glyph_picture(str(n), size=LETTER_SIZE if n < 10 else 330, fill=fill)


def numbers(cat):
    for n in range(21):
        cat.svg_picture("num_%d" % n, "numbers", number_picture(n), SIZE, SIZE, ["Numbers"])


def _tile(fill, border=svg.TILE_BORDER, border_width=12, dash=None, mark=None):
    pad = 24
    body = svg.rounded_tile(pad, pad, SIZE - 2 * pad, SIZE - 2 * pad - 12, 64, fill,
                            border=border, border_width=border_width, dash=dash)
    if mark == "tick":
        body += ('<circle cx="420" cy="100" r="58" fill="#FFFFFF" opacity="0.95"/>'
                 + svg.tick(420, 100, 64, colour=svg.CORRECT, width=14))
    return _picture_doc(body, defs=svg.shadow_filter())


def _card(back):
    w, h = 384, 512
    pad = 20
    body = svg.rounded_tile(pad, pad, w - 2 * pad, h - 2 * pad - 10, 44,
                            svg.CARD_BACK if back else svg.TILE,
                            border="#FFFFFF" if back else svg.TILE_BORDER, border_width=12)
    if back:
        # A calm pattern of white stars: one large in the middle, small ones around it.
        body += '<polygon points="%s" fill="#FFFFFF"/>' % svg.star_points(w / 2, h / 2 - 6, 78, 34)
        for sx, sy in ((96, 110), (288, 110), (96, 390), (288, 390), (192, 70), (192, 430)):
            body += ('<polygon points="%s" fill="#FFFFFF" opacity="0.75"/>'
                     % svg.star_points(sx, sy, 22, 10))
    return svg.doc(w, h, body, defs=svg.shadow_filter())


def blocks_and_cards(cat):
    """Tiles, cards and option blocks, with the fixed keys the activity scenes load."""
    plain_tile = _tile(svg.TILE)
    correct = _tile(svg.CORRECT, border="#FFFFFF", mark="tick")
    sunflower = _tile(svg.SUNFLOWER, border=svg.SUNFLOWER_FILLED)
    filled = _tile(svg.SUNFLOWER_FILLED, border="#F2A01E")
    empty_box = _tile("#FFFFFF", border="#CDBFA6", border_width=10, dash="28 22")
    for key, doc in (
            ("tile_white", plain_tile),
            ("bgCorrect", correct),
            ("tile_white_F", correct),
            ("block_yellow", sunflower),
            ("block_yellow_filled", filled),
            ("bg_block_yellow_F3", sunflower),
            ("bg_block_yellow_F5", correct),
            ("al_bgBox1", sunflower),
            ("al_bgBox1_F1", correct),
            ("pm_bgBox2", sunflower),
            ("pm_bgBox2_F", correct),
            ("sp_box_O", empty_box)):
        cat.svg_picture(key, "blocks", doc, SIZE, SIZE, ["Blocks"], share=True)
    # A solid tile in each category's colour (the closed look of a menu's set-list toggle).
    for category, colour in CATEGORY_COLOURS.items():
        cat.svg_picture("tile_" + category, "blocks", _tile(colour, border="#FFFFFF"), SIZE,
                        SIZE, ["Blocks"])
    back = _card(True)
    for key in ("bg_card_blue", "cardBack"):
        cat.svg_picture(key, "cards", back, 384, 512, ["Blocks", "Cards"], share=True)
    cat.svg_picture("card_front", "cards", _card(False), 384, 512, ["Blocks", "Cards"])


ANSWER_W, ANSWER_H = 440, 340
ANSWER_YES = "#27AE60"
ANSWER_NO = "#EB5757"


def _answer_button(word, colour, mark):
    """A big rounded button of the yes/no sets: a white mark in a ring over its word."""
    pad = 16
    body = svg.rounded_tile(pad, pad, ANSWER_W - 2 * pad, ANSWER_H - 2 * pad - 10, 56, colour,
                            border="#FFFFFF", border_width=10)
    cx, cy = ANSWER_W / 2, 124
    body += ('<circle cx="%s" cy="%s" r="74" fill="none" stroke="#FFFFFF" stroke-width="12"/>'
             % (fmt(cx), fmt(cy)))
    if mark == "tick":
        body += svg.tick(cx + 4, cy + 4, 84, width=18)
    else:
        body += ('<path d="M%s %s L%s %s M%s %s L%s %s" stroke="#FFFFFF" stroke-width="18" '
                 'stroke-linecap="round"/>'
                 % (fmt(cx - 30), fmt(cy - 30), fmt(cx + 30), fmt(cy + 30), fmt(cx + 30),
                    fmt(cy - 30), fmt(cx - 30), fmt(cy + 30)))
    body += svg.text(cx, 282, 84, word, fill="#FFFFFF", weight="bold")
    return svg.doc(ANSWER_W, ANSWER_H, body, defs=svg.shadow_filter())


def answer_buttons(cat):
    """The Yes and No buttons of the yes/no sets."""
    cat.svg_picture("btn_yes", "blocks", _answer_button("Yes", ANSWER_YES, "tick"), ANSWER_W,
                    ANSWER_H, ["Blocks", "Answers"])
    cat.svg_picture("btn_no", "blocks", _answer_button("No", ANSWER_NO, "cross"), ANSWER_W,
                    ANSWER_H, ["Blocks", "Answers"])


def _analog_clock(hour, minute):
    return _picture_doc(analog_clock_body(hour, minute), defs=svg.shadow_filter())


# The analog face, on the SIZE square: the rim, the minute ticks just inside it, the numerals
# on a ring inside the ticks, and hands short enough to pass under no numeral. At this size
# and radius the numerals stand clear of each other (10, 11 and 12 included) and of the ticks.
CLOCK_RIM = 216
CLOCK_NUMERAL_RING = 140
CLOCK_NUMERAL_SIZE = 44
CLOCK_HOUR_HAND, CLOCK_MINUTE_HAND = 70, 98


def analog_clock_body(hour, minute):
    """The drawing of an analog face on the SIZE square (its shadow uses the soft filter)."""
    c = SIZE / 2
    r = CLOCK_RIM
    body = ('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.18" filter="url(#soft)"/>'
            % (fmt(c), fmt(c + 8), fmt(r), svg.SHADOW))
    body += ('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" stroke="%s" stroke-width="18"/>'
             % (fmt(c), fmt(c), fmt(r - 9), svg.PRIMARY))
    for m in range(60):
        a = math.radians(m * 6 - 90)
        inner = r - 30 if m % 5 else r - 38
        body += ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                 'stroke-linecap="round"/>'
                 % (fmt(c + inner * math.cos(a)), fmt(c + inner * math.sin(a)),
                    fmt(c + (r - 24) * math.cos(a)), fmt(c + (r - 24) * math.sin(a)),
                    "#B9C3D6" if m % 5 else "#8C98B3", 3 if m % 5 else 6))
    # The baseline sits below the ring by half the digits' height, so each numeral is centred
    # on it.
    ring, size = CLOCK_NUMERAL_RING, CLOCK_NUMERAL_SIZE
    for h in range(1, 13):
        a = math.radians(h * 30 - 90)
        body += svg.text(c + ring * math.cos(a), c + ring * math.sin(a) + 0.36 * size, size,
                         str(h))
    hour_angle = (hour % 12) * 30 + minute * 0.5
    minute_angle = minute * 6

    def hand(angle, length, width, colour):
        a = math.radians(angle - 90)
        return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                'stroke-linecap="round"/>'
                % (fmt(c - 18 * math.cos(a)), fmt(c - 18 * math.sin(a)),
                   fmt(c + length * math.cos(a)), fmt(c + length * math.sin(a)), colour,
                   fmt(width)))
    body += hand(hour_angle, CLOCK_HOUR_HAND, 20, svg.INK)
    body += hand(minute_angle, CLOCK_MINUTE_HAND, 12, svg.PRIMARY)
    body += '<circle cx="%s" cy="%s" r="14" fill="%s"/>' % (fmt(c), fmt(c), svg.INK)
    return body


def _digital_clock(hour, minute):
    body = svg.rounded_tile(28, 136, SIZE - 56, 240, 56, svg.PRIMARY, border="#FFFFFF",
                            border_width=10)
    body += ('<rect x="64" y="172" width="%s" height="168" rx="30" fill="#FFFFFF"/>'
             % fmt(SIZE - 128))
    shown = "%d:%02d" % (hour, minute)
    size = 150 if len(shown) <= 4 else 122  # four digits fit the same panel as three
    body += svg.text(SIZE / 2, 300 if len(shown) <= 4 else 294, size, shown, weight="bold")
    return _picture_doc(body, defs=svg.shadow_filter())


def clocks(cat):
    """Analog faces clock_H_MM and digital faces digital_H_MM, every five minutes."""
    for hour in range(1, 13):
        for minute in range(0, 60, 5):
            suffix = "%d_%02d" % (hour, minute)
            cat.svg_picture("clock_" + suffix, "clocks", _analog_clock(hour, minute), SIZE, SIZE,
                            ["Clocks", "ClocksAnalog"])
            cat.svg_picture("digital_" + suffix, "clocks", _digital_clock(hour, minute), SIZE,
                            SIZE, ["Clocks", "ClocksDigital"])


def load_shapes(content_dir):
    """The shape names and the colours (name -> hex) of content/shapes.json."""
    with open(os.path.join(content_dir, "shapes.json"), encoding="utf-8") as f:
        data = json.load(f)
    return data["shapes"], data["colours"]


def _shape_path(name):
    c = SIZE / 2
    if name == "circle":
        return '<circle cx="%s" cy="%s" r="200"/>' % (fmt(c), fmt(c))
    if name == "oval":
        return '<ellipse cx="%s" cy="%s" rx="214" ry="150"/>' % (fmt(c), fmt(c))
    if name == "square":
        return '<rect x="66" y="66" width="380" height="380" rx="28"/>'
    if name == "rectangle":
        return '<rect x="40" y="126" width="432" height="260" rx="28"/>'
    if name == "star":
        return '<polygon points="%s" stroke-linejoin="round"/>' % svg.star_points(c, c + 16, 220, 96)
    if name == "heart":
        return ('<path d="M256 440 C120 350 48 270 48 184 C48 118 98 70 160 70 C206 70 238 98 256 '
                '134 C274 98 306 70 352 70 C414 70 464 118 464 184 C464 270 392 350 256 440 Z"/>')
    if name == "diamond":
        return '<polygon points="256,40 440,256 256,472 72,256" stroke-linejoin="round"/>'
    corners = {"triangle": 3, "pentagon": 5, "hexagon": 6}[name]
    r = 224 if corners == 3 else 212
    cy = c + (36 if corners == 3 else 8)
    pts = " ".join("%s,%s" % (fmt(c + r * math.cos(math.radians(-90 + i * 360 / corners))),
                              fmt(cy + r * math.sin(math.radians(-90 + i * 360 / corners))))
                   for i in range(corners))
    return '<polygon points="%s" stroke-linejoin="round"/>' % pts


def _shape(name, colour):
    edge = "#D9D2C3" if colour == "#FFFFFF" else "none"
    body = ('<g fill="%s" opacity="0.18" filter="url(#soft)" transform="translate(0 10)">%s</g>'
            % (svg.SHADOW, _shape_path(name)))
    body += ('<g fill="%s" stroke="%s" stroke-width="10">%s</g>' % (colour, edge, _shape_path(name)))
    return _picture_doc(body, defs=svg.shadow_filter(blur=8))


def shapes_and_colours(cat, content_dir):
    """shape_<name> (blue), shape_<name>_<colour>, and a paint drop color_<colour> per colour."""
    shapes, colours = load_shapes(content_dir)
    for name in shapes:
        cat.svg_picture("shape_" + name, "shapes", _shape(name, colours["blue"]), SIZE, SIZE,
                        ["Shapes"], share=True)
        for cname, colour in colours.items():
            cat.svg_picture("shape_%s_%s" % (name, cname), "shapes", _shape(name, colour), SIZE,
                            SIZE, ["Shapes", "ShapesColoured"], share=True)
    for cname, colour in colours.items():
        edge = ' stroke="#D9D2C3" stroke-width="10"' if colour == "#FFFFFF" else ""
        body = ('<path d="M256 40 C256 40 96 220 96 320 C96 410 168 472 256 472 C344 472 416 410 '
                '416 320 C416 220 256 40 256 40 Z" fill="%s"%s/>' % (colour, edge))
        body += ('<ellipse cx="196" cy="330" rx="34" ry="58" fill="#FFFFFF" opacity="0.35" '
                 'transform="rotate(-20 196 330)"/>')
        cat.svg_picture("color_" + cname, "colors", _picture_doc(body), SIZE, SIZE, ["Colors"])


def shadows_and_halves(cat, content_dir):
    """<noun>_shadow: the noun's picture filled dark; <noun>_half_left and <noun>_half_right: the
    picture clipped at its middle, the other half left empty. For the nouns that
    content/matching_sets.json lists."""
    with open(os.path.join(content_dir, "matching_sets.json"), encoding="utf-8") as f:
        data = json.load(f)
    emoji = {p["key"]: p["emoji"] for p in load_nouns(content_dir)}
    inner = SIZE - 2 * MARGIN

    def picture(key):
        if key not in emoji:
            raise SystemExit("matching_sets.json: picture '%s' is not in content/pictures.json" % key)
        return svg.emoji(emoji[key], SIZE / 2, SIZE - MARGIN, inner)

    dark = ('<filter id="dark"><feFlood flood-color="#4A4458"/>'
            '<feComposite in2="SourceAlpha" operator="in"/></filter>')
    for key in data["shadows"]:
        body = '<g filter="url(#dark)">%s</g>' % picture(key)
        cat.svg_picture(key + "_shadow", "shadows", _picture_doc(body, defs=dark), SIZE, SIZE,
                        ["Pictures", "Shadows"])
    for key in data["halves"]:
        for side, x in (("left", 0), ("right", SIZE // 2)):
            clip = ('<clipPath id="half"><rect x="%d" y="0" width="%d" height="%d"/></clipPath>'
                    % (x, SIZE // 2, SIZE))
            body = '<g clip-path="url(#half)">%s</g>' % picture(key)
            cat.svg_picture("%s_half_%s" % (key, side), "halves", _picture_doc(body, defs=clip),
                            SIZE, SIZE, ["Pictures", "Halves"])


def backgrounds(cat):
    """Full-screen grounds: cream with soft shapes at the edges for the child, plain for the
    caregiver."""
    w, h = 1920, 1080
    soft = [("#FFE3B3", 120, 120, 260), ("#FFD9C7", 1840, 140, 220), ("#E1F1DA", 100, 1000, 240),
            ("#DDEBFA", 1800, 980, 280), ("#FFEFC2", 960, 1160, 260)]
    body = '<rect width="%d" height="%d" fill="%s"/>' % (w, h, svg.CREAM)
    for colour, x, y, r in soft:
        body += '<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.7"/>' % (x, y, r, colour)
    cat.svg_picture("bg_child", "backgrounds", svg.doc(w, h, body), w, h, ["Backgrounds"])
    body = '<rect width="%d" height="%d" fill="%s"/>' % (w, h, svg.CAREGIVER_BG)
    cat.svg_picture("bg_caregiver", "backgrounds", svg.doc(w, h, body), w, h, ["Backgrounds"])


# Button icons: white line drawings on a transparent 256 px square, drawn on the app's own
# coloured buttons. Stroke-based, round caps, so they read well at any size.
ICON = 256
_STROKE = 'fill="none" stroke="#FFFFFF" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"'
ICONS = {
    "icon_back": '<path d="M150 56 L78 128 L150 200" %s/><path d="M84 128 L196 128" %s/>' % (_STROKE, _STROKE),
    "icon_next": '<path d="M106 56 L178 128 L106 200" %s/><path d="M60 128 L172 128" %s/>' % (_STROKE, _STROKE),
    "icon_speaker": ('<path d="M48 100 L88 100 L140 56 L140 200 L88 156 L48 156 Z" fill="#FFFFFF" '
                     'stroke="#FFFFFF" stroke-width="10" stroke-linejoin="round"/>'
                     '<path d="M172 92 Q196 128 172 164" %s/>'
                     '<path d="M196 64 Q240 128 196 192" %s/>' % (_STROKE, _STROKE)),
    "icon_help": ('<path d="M86 92 Q86 48 128 48 Q172 48 172 90 Q172 118 140 132 Q128 138 128 160" %s/>'
                  '<circle cx="128" cy="206" r="17" fill="#FFFFFF"/>' % _STROKE),
    "icon_home": ('<path d="M40 124 L128 48 L216 124" %s/>'
                  '<path d="M68 112 L68 208 L188 208 L188 112" %s/>'
                  '<path d="M110 208 L110 160 L146 160 L146 208" %s/>' % (_STROKE, _STROKE, _STROKE)),
    "icon_replay": ('<path d="M196 128 A68 68 0 1 1 170 74" %s/>'
                    '<path d="M172 36 L176 80 L132 84" %s/>' % (_STROKE, _STROKE)),
    "icon_close": '<path d="M68 68 L188 188 M188 68 L68 188" %s/>' % _STROKE,
    "icon_menu": '<path d="M56 76 L200 76 M56 128 L200 128 M56 180 L200 180" %s/>' % _STROKE,
    "icon_star": ('<path d="M128 34 L156 98 L224 104 L172 150 L188 218 L128 182 L68 218 L84 150 '
                  'L32 104 L100 98 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="12" '
                  'stroke-linejoin="round"/>'),
    "icon_lock": ('<rect x="60" y="116" width="136" height="100" rx="22" fill="#FFFFFF"/>'
                  '<path d="M90 116 L90 88 Q90 48 128 48 Q166 48 166 88 L166 116" %s/>' % _STROKE),
    "icon_heart": ('<path d="M128 214 C60 166 36 132 36 96 C36 64 60 44 88 44 C106 44 120 54 128 70 '
                   'C136 54 150 44 168 44 C196 44 220 64 220 96 C220 132 196 166 128 214 Z" '
                   'fill="#FFFFFF"/>'),
    "icon_play": ('<path d="M86 52 L202 128 L86 204 Z" fill="#FFFFFF" stroke="#FFFFFF" '
                  'stroke-width="18" stroke-linejoin="round"/>'),
    "icon_sets": ('<rect x="44" y="44" width="72" height="72" rx="16" fill="#FFFFFF"/>'
                  '<rect x="140" y="44" width="72" height="72" rx="16" fill="#FFFFFF"/>'
                  '<rect x="44" y="140" width="72" height="72" rx="16" fill="#FFFFFF"/>'
                  '<rect x="140" y="140" width="72" height="72" rx="16" fill="#FFFFFF"/>'),
    "icon_check": '<path d="M56 132 L106 182 L202 78" %s/>' % _STROKE,
    "icon_heart_outline": ('<path d="M128 206 C64 160 44 130 44 98 C44 70 64 52 90 52 C108 52 '
                           '120 62 128 78 C136 62 148 52 166 52 C192 52 212 70 212 98 C212 130 '
                           '192 160 128 206 Z" %s/>' % _STROKE.replace('"26"', '"20"')),
    "icon_paw": ('<ellipse cx="128" cy="170" rx="54" ry="44" fill="#FFFFFF"/>'
                 '<ellipse cx="62" cy="116" rx="22" ry="28" fill="#FFFFFF"/>'
                 '<ellipse cx="100" cy="72" rx="22" ry="30" fill="#FFFFFF"/>'
                 '<ellipse cx="156" cy="72" rx="22" ry="30" fill="#FFFFFF"/>'
                 '<ellipse cx="194" cy="116" rx="22" ry="28" fill="#FFFFFF"/>'),
    # A rounded frame with an empty middle: drawn sliced, it outlines a card of any size.
    "frame_outline": ('<rect x="10" y="10" width="236" height="236" rx="54" fill="none" '
                      'stroke="#FFFFFF" stroke-width="14"/>'),
}


def tabs(cat):
    """The library's tab switch: a pill with its left or its right half lit."""
    w, h = 600, 120
    for key, lit_x in (("tab_left", 0), ("tab_right", w // 2)):
        body = ('<rect x="4" y="4" width="%d" height="%d" rx="56" fill="#FFFFFF" '
                'stroke="#E3D9C6" stroke-width="6"/>' % (w - 8, h - 8))
        body += ('<rect x="%d" y="12" width="%d" height="%d" rx="48" fill="#2F80ED"/>'
                 % (lit_x + 10, w // 2 - 20, h - 24))
        cat.svg_picture(key, "icons", svg.doc(w, h, body), w, h, ["Icons"])


def icons(cat):
    tabs(cat)
    for key, body in ICONS.items():
        cat.svg_picture(key, "icons", svg.doc(ICON, ICON, body), ICON, ICON, ["Icons"])
    # The marker at each end of a drawn line: a white ring (tinted with the line's colour)
    # that leaves the letter or picture under it in view. 128 px, as the built-in circle.
    ring = '<circle cx="64" cy="64" r="53" fill="none" stroke="#FFFFFF" stroke-width="18"/>'
    cat.svg_picture("line_marker", "icons", svg.doc(128, 128, ring), 128, 128, ["Icons"])


def write(cat, content_dir):
    icons(cat)
    nouns(cat, content_dir)
    letters(cat)
    numbers(cat)
    blocks_and_cards(cat)
    answer_buttons(cat)
    clocks(cat)
    shapes_and_colours(cat, content_dir)
    shadows_and_halves(cat, content_dir)
    backgrounds(cat)
