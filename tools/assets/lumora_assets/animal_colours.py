"""The colouring pictures of the animal colour games (content/animal_colours.json): simple
animals drawn as SVG templates, each in layers that the game lays over one another:

- animal_colour_<animal>_outline: the lines and the details (eyes, spots, a spiral), never
  tinted, transparent where the child colours;
- animal_colour_<animal>_fill: the whole animal as one white mask (one region to colour);
- animal_colour_<animal>_fill_<region>: the white mask of one of its two regions.

A white mask tinted by the game takes the blob's colour exactly. Every region shape is drawn in
a 512-pixel square, y down; region 1 of each animal covers the point hint1 of the list and
region 2 the point hint2, where the game's hint marks stand."""
import json
import os

from . import pictures, svg

SIZE = pictures.SIZE
LABELS = ["Animals"]
LINE = "#3A3550"
LINE_WIDTH = 12


def _stroked():
    return ('fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" '
            'stroke-linejoin="round"' % (LINE, LINE_WIDTH))


def _dot(cx, cy, r, fill=LINE):
    return '<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (cx, cy, r, fill)


def _line(d):
    return '<path d="%s" %s/>' % (d, _stroked())


def _eye(cx, cy, r=16):
    return _dot(cx, cy, r) + _dot(cx - r // 3, cy - r // 3, max(3, r // 3), "#FFFFFF")


# Each animal: its region shapes (SVG elements without paint), in the order of the regions of
# content/animal_colours.json, and the details drawn over them in the outline only.
TEMPLATES = {
    "fish": {
        "regions": [
            ['<ellipse cx="230" cy="262" rx="168" ry="112"/>'],
            ['<path d="M378 262 L478 168 Q460 262 478 356 Z"/>'],
        ],
        "details": (_eye(132, 232) + _line("M74 284 Q92 298 110 286")
                    + _line("M196 184 Q164 262 196 340") + _line("M258 152 Q300 124 336 162")),
    },
    "snail": {
        "regions": [
            ['<circle cx="215" cy="245" r="138"/>'],
            ['<path d="M48 420 Q48 384 92 384 L392 384 L392 214 Q392 172 430 172 Q468 172 468 '
             '214 L468 420 Z"/>'],
        ],
        "details": (_line("M215 245 a14 14 0 0 1 28 0 a28 28 0 0 1 -56 0 a42 42 0 0 1 84 0 "
                          "a56 56 0 0 1 -112 0 a70 70 0 0 1 140 0 a84 84 0 0 1 -168 0")
                    + _line("M412 176 L398 118") + _line("M450 176 L466 118")
                    + _dot(398, 112, 14) + _dot(466, 112, 14)
                    + _line("M414 300 Q432 314 450 300")),
    },
    "turtle": {
        "regions": [
            ['<path d="M64 318 Q64 128 236 128 Q400 128 400 318 Z"/>'],
            ['<circle cx="446" cy="262" r="48"/>',
             '<ellipse cx="130" cy="348" rx="46" ry="28"/>',
             '<ellipse cx="330" cy="348" rx="46" ry="28"/>',
             '<path d="M66 300 L24 322 L66 318 Z"/>'],
        ],
        "details": (_line("M150 318 L150 226 L232 178 L314 226 L314 318 M150 226 L232 262 "
                          "L314 226 M232 178 L232 150")
                    + _eye(462, 250, 10) + _line("M444 284 Q460 292 478 282")),
    },
    "ladybird": {
        "regions": [
            ['<circle cx="225" cy="272" r="162"/>'],
            ['<circle cx="442" cy="262" r="56"/>'],
        ],
        "details": (_line("M387 272 L300 272 M150 272 L63 272")
                    + _dot(150, 196, 28) + _dot(302, 194, 26) + _dot(142, 350, 26)
                    + _dot(304, 352, 28)
                    + _line("M468 216 Q482 178 504 170") + _line("M446 208 Q446 168 464 150")
                    + _dot(462, 248, 10, "#FFFFFF") + _dot(464, 248, 5)),
    },
    "bird": {
        "regions": [
            ['<ellipse cx="222" cy="300" rx="160" ry="118"/>',
             '<path d="M74 268 L16 222 L30 330 Z"/>'],
            ['<circle cx="420" cy="212" r="70"/>'],
        ],
        "details": (_line("M150 286 Q230 232 304 292 Q230 344 150 286 Z")
                    + ('<path d="M476 190 L508 214 L476 238 Z" fill="#F2994A" stroke="%s" '
                       'stroke-width="8" stroke-linejoin="round"/>' % LINE)
                    + _eye(442, 196, 13)
                    + _line("M196 416 L186 470 M160 470 L212 470 M262 414 L272 470 M246 470 "
                            "L298 470")),
    },
    "butterfly": {
        "regions": [
            ['<ellipse cx="144" cy="188" rx="90" ry="88"/>',
             '<ellipse cx="176" cy="350" rx="58" ry="74"/>',
             '<ellipse cx="368" cy="188" rx="90" ry="88"/>',
             '<ellipse cx="336" cy="350" rx="58" ry="74"/>'],
            ['<ellipse cx="256" cy="290" rx="22" ry="134"/>', '<circle cx="256" cy="134" r="28"/>'],
        ],
        "details": (_line("M246 110 Q224 62 198 48") + _line("M266 110 Q288 62 314 48")
                    + _dot(198, 48, 10) + _dot(314, 48, 10)
                    + _dot(128, 176, 22) + _dot(384, 176, 22) + _dot(170, 372, 13)
                    + _dot(342, 372, 13)),
    },
}


def _mask(shapes):
    """White shapes, edged in white so that the tint reaches under the outline's lines."""
    return svg.doc(SIZE, SIZE, '<g fill="#FFFFFF" stroke="#FFFFFF" stroke-width="%d" '
                   'stroke-linejoin="round">%s</g>' % (LINE_WIDTH, "".join(shapes)))


def _outline(template):
    shapes = "".join(s for region in template["regions"] for s in region)
    return svg.doc(SIZE, SIZE, '<g %s>%s</g>%s' % (_stroked(), shapes, template["details"]))


def load(content_dir):
    with open(os.path.join(content_dir, "animal_colours.json"), encoding="utf-8") as f:
        return json.load(f)


def write(cat, content_dir):
    data = load(content_dir)
    for animal, picture in sorted(data["pictures"].items()):
        template = TEMPLATES.get(animal)
        if template is None:
            raise SystemExit("animal_colours.json: no colouring template for '%s'" % animal)
        if len(picture["regions"]) != len(template["regions"]):
            raise SystemExit("animal_colours.json: %s has %d regions to colour, not %d"
                             % (animal, len(template["regions"]), len(picture["regions"])))
        key = "animal_colour_" + animal
        cat.svg_picture(key + "_outline", "animals", _outline(template), SIZE, SIZE, LABELS)
        whole = [s for region in template["regions"] for s in region]
        cat.svg_picture(key + "_fill", "animals", _mask(whole), SIZE, SIZE, LABELS)
        for name, shapes in zip(picture["regions"], template["regions"]):
            cat.svg_picture("%s_fill_%s" % (key, name), "animals", _mask(shapes), SIZE, SIZE,
                            LABELS)
