"""The body-part pictures: body_<part>, the picture of each part of content/pictures.json's
body group, and body_<part>_white, the same drawing in whites and light greys, a one-colour
shape that a scene tints (its darker parts, such as an eye's pupil, stay a darker shade of the
tint, so the part is still known)."""
import re

from .pictures import load_nouns

SIZE = 512  # as the noun pictures
LABELS = ["BodyParts"]


DARKEST = 0.3  # the grey a black fill becomes


def _grey(colour):
    """A fill colour (#rgb or #rrggbb) as a grey of its lightness, from DARKEST to white."""
    c = colour.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    if len(c) != 6:
        return "#FFFFFF"
    r, g, b = (int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))
    light = 0.299 * r + 0.587 * g + 0.114 * b
    v = round(255 * (DARKEST + (1 - DARKEST) * light))
    return "#%02X%02X%02X" % (v, v, v)


def silhouette(picture_svg):
    """The drawing in greys: each fill by its lightness; a part with no fill of its own (black
    by default) the darkest grey."""
    m = re.match(r'(\s*<svg[^>]*>)(.*)(</svg>\s*)$', picture_svg, re.S)
    if not m:
        raise ValueError("not an SVG picture document")
    inner = re.sub(r'fill="(#[0-9A-Fa-f]{3,6})"', lambda f: 'fill="%s"' % _grey(f.group(1)),
                   m.group(2))
    return m.group(1) + '<g fill="%s">' % _grey("#000") + inner + '</g>' + m.group(3)


def write(cat, content_dir):
    for p in load_nouns(content_dir):
        if p["group"] != "body":
            continue
        picture = cat.svg_of(p["key"])
        if picture is None:
            raise SystemExit("body part '%s': no baked picture" % p["key"])
        # The noun's own file under a second key: one texture.
        cat.add("body_" + p["key"], cat.entries[p["key"]]["file"], "sprite", LABELS)
        cat.svg_picture("body_%s_white" % p["key"], "bodyparts", silhouette(picture), SIZE, SIZE,
                        LABELS)
