"""SVG building blocks shared by the pictures and the frame animations."""
import functools
import math
import os
import re

# The colours of the app (see the design notes on look and sound).
CREAM = "#FFF6E5"
CAREGIVER_BG = "#EEF3F8"
PRIMARY = "#2F80ED"
TILE = "#FFFFFF"
TILE_BORDER = "#E3D9C6"
SUNFLOWER = "#FFD866"
SUNFLOWER_FILLED = "#FFB938"
CORRECT = "#6FCF97"
CARD_BACK = "#56CCF2"
INK = "#2E3A87"        # letters, numbers and clock hands: a deep friendly indigo
SHADOW = "#7A5C2E"     # warm shadow, drawn at low opacity

FONT = "Andika"

_twemoji_dir = None


def set_twemoji_dir(path):
    global _twemoji_dir
    _twemoji_dir = path


@functools.lru_cache(maxsize=None)
def twemoji_inner(code):
    """The drawing of one Twemoji graphic (36 x 36 units), without its svg element."""
    path = os.path.join(_twemoji_dir, code + ".svg")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S)
    if not m:
        raise ValueError("not an SVG: " + path)
    return m.group(1)


def fmt(v, places=2):
    """A number written short and stable, so that equal frames give equal text."""
    s = "%.*f" % (places, v)
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def doc(width, height, body, view=None, defs=""):
    vb = view or (0, 0, width, height)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">'
            '%s%s</svg>' % (width, height, " ".join(fmt(v) for v in vb),
                            "<defs>%s</defs>" % defs if defs else "", body))


def emoji(code, cx, bottom, size, rotate=0.0, sx=1.0, sy=1.0, opacity=1.0, pivot_y=None):
    """A Twemoji graphic standing with its bottom centre at (cx, bottom), `size` units tall,
    turned and squashed about its bottom centre (or about pivot_y units above it)."""
    k = size / 36.0
    py = 0 if pivot_y is None else pivot_y
    parts = ["translate(%s %s)" % (fmt(cx), fmt(bottom - py))]
    if rotate:
        parts.append("rotate(%s)" % fmt(rotate))
    if sx != 1.0 or sy != 1.0:
        parts.append("scale(%s %s)" % (fmt(sx, 3), fmt(sy, 3)))
    parts.append("translate(%s %s)" % (fmt(-size / 2), fmt(-size + py)))
    parts.append("scale(%s)" % fmt(k))
    op = ' opacity="%s"' % fmt(opacity) if opacity < 1 else ""
    return '<g transform="%s"%s>%s</g>' % (" ".join(parts), op, twemoji_inner(code))


def shadow_filter(fid="soft", blur=6):
    return ('<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%">'
            '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, fmt(blur)))


def rounded_tile(x, y, w, h, r, fill, border=None, border_width=0, shadow=True, dash=None,
                 shadow_dy=8):
    """A rounded rectangle with an optional border and a soft shadow under it."""
    out = []
    if shadow:
        out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" '
                   'opacity="0.18" filter="url(#soft)"/>'
                   % (fmt(x), fmt(y + shadow_dy), fmt(w), fmt(h), fmt(r), SHADOW))
    stroke = ""
    if border:
        stroke = ' stroke="%s" stroke-width="%s"' % (border, fmt(border_width))
        if dash:
            stroke += ' stroke-dasharray="%s" stroke-linecap="round"' % dash
    inset = border_width / 2.0
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s/>'
               % (fmt(x + inset), fmt(y + inset), fmt(w - border_width), fmt(h - border_width),
                  fmt(r), fill, stroke))
    return "".join(out)


def tick(cx, cy, size, colour="#FFFFFF", width=None):
    """A rounded tick mark centred on (cx, cy)."""
    s = size / 2.0
    w = width or size * 0.16
    return ('<path d="M%s %s L%s %s L%s %s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            % (fmt(cx - s * 0.8), fmt(cy), fmt(cx - s * 0.25), fmt(cy + s * 0.55),
               fmt(cx + s * 0.85), fmt(cy - s * 0.6), colour, fmt(w)))


def star_points(cx, cy, r_out, r_in, n=5, rotate=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotate + i * 180.0 / n)
        pts.append("%s,%s" % (fmt(cx + r * math.cos(a)), fmt(cy + r * math.sin(a))))
    return " ".join(pts)


def text(x, y, size, content, fill=INK, weight="normal", anchor="middle", opacity=1.0):
    op = ' opacity="%s"' % fmt(opacity) if opacity < 1 else ""
    return ('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" '
            'text-anchor="%s" fill="%s"%s>%s</text>'
            % (fmt(x), fmt(y), FONT, fmt(size), weight, anchor, fill, op, content))


def ease_in_out(t):
    return 0.5 - 0.5 * math.cos(math.pi * max(0.0, min(1.0, t)))


def ease_out_back(t, s=1.70158):
    t = max(0.0, min(1.0, t)) - 1
    return t * t * ((s + 1) * t + s) + 1


def lerp(a, b, t):
    return a + (b - a) * t


def phase(t, start, end):
    """0 before start, 1 after end, linear between."""
    if t <= start:
        return 0.0
    if t >= end:
        return 1.0
    return (t - start) / (end - start)
