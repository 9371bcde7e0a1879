"""How each lower-case letter is written: its strokes in writing order, as centre lines over
the Andika glyph (font size 60 with the baseline at y 75 and the x-height at y 45 in a
100-unit square).

A frame reveals the glyph through a mask of these strokes, drawn thick with round ends up to
the frame's share of their total length, so the letter appears the way a hand writes it.
"""
import math
import re

from . import svg
from .svg import fmt

FONT_SIZE = 60
BASELINE = 75
STROKE_WIDTH = 17
LETTER_SCALE = 1.3  # the writing area (y 28-88) fills most of the frame

STROKES = {
    "a": ["M60 51 Q55 45 48 45 A13 15 0 0 0 48 75 Q56 75 60 68", "M61 45 L61 75"],
    "b": ["M39 28 L39 75", "M39 54 Q44 45 52 45 A13 15 0 0 1 52 75 Q44 75 39 68"],
    "c": ["M62 50 Q57 45 50 45 A14 15 0 0 0 50 75 Q57 75 62 70"],
    "d": ["M61 54 Q56 45 48 45 A13 15 0 0 0 48 75 Q56 75 61 68", "M61 28 L61 75"],
    "e": ["M37 60 L63 60 Q63 45 50 45 A13 15 0 0 0 50 75 Q58 75 62 71"],
    "f": ["M61 30 Q57 27 53 28 Q46 29 46 38 L46 75", "M37 46 L59 46"],
    "g": ["M60 52 Q55 45 47 45 A13 14 0 0 0 47 73 Q55 73 60 66",
          "M61 45 L61 78 Q61 88 50 88 Q43 88 38 84"],
    "h": ["M38 28 L38 75", "M38 55 Q42 45 51 45 Q62 45 62 56 L62 75"],
    "i": ["M50 45 L50 75", "M50 33 L50 33.6"],
    "j": ["M52 45 L52 80 Q52 88 43 88 Q39 88 36 86", "M52 33 L52 33.6"],
    "k": ["M39 28 L39 75", "M61 45 L40 63", "M47 57 L62 75"],
    "l": ["M50 28 L50 75"],
    "m": ["M32 45 L32 75", "M32 55 Q35 45 42 45 Q50 45 50 55 L50 75",
          "M50 55 Q53 45 60 45 Q68 45 68 55 L68 75"],
    "n": ["M39 45 L39 75", "M39 55 Q43 45 51 45 Q62 45 62 56 L62 75"],
    "o": ["M50 45 A14 15 0 1 0 50.1 45"],
    "p": ["M39 45 L39 88", "M39 54 Q44 45 52 45 A13 15 0 0 1 52 75 Q44 75 39 68"],
    "q": ["M61 54 Q56 45 48 45 A13 15 0 0 0 48 75 Q56 75 61 68", "M61 45 L61 88"],
    "r": ["M42 45 L42 75", "M42 56 Q46 45 60 46"],
    "s": ["M60 49 Q56 45 50 45 Q40 45 40 52 Q40 58 50 60 Q60 62 60 68 Q60 75 50 75 Q42 75 38 71"],
    "t": ["M46 33 L46 68 Q46 75 54 75 Q58 75 60 74", "M38 46 L59 46"],
    "u": ["M38 45 L38 64 Q38 75 49 75 Q60 75 61 64", "M61 45 L61 75"],
    "v": ["M36 45 L50 75 L64 45"],
    "w": ["M29 45 L39 75 L50 46 L61 75 L71 45"],
    "x": ["M36 45 L64 75", "M64 45 L36 75"],
    "y": ["M36 45 L51 74", "M64 45 L50 80 Q46 88 38 88"],
    "z": ["M37 46 L63 46 L37 74 L63 74"],
}


def _arc_points(x1, y1, rx, ry, large, sweep, x2, y2, steps=48):
    # Endpoint to centre form of an elliptical arc without rotation.
    dx, dy = (x1 - x2) / 2.0, (y1 - y2) / 2.0
    lam = (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry)
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * dy * dy - ry * ry * dx * dx
    den = rx * rx * dy * dy + ry * ry * dx * dx
    co = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        co = -co
    cxp, cyp = co * rx * dy / ry, -co * ry * dx / rx
    cx, cy = cxp + (x1 + x2) / 2.0, cyp + (y1 + y2) / 2.0

    def ang(ux, uy, vx, vy):
        a = math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
        return a
    t1 = ang(1, 0, (dx - cxp) / rx, (dy - cyp) / ry)
    dt = ang((dx - cxp) / rx, (dy - cyp) / ry, (-dx - cxp) / rx, (-dy - cyp) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    return [(cx + rx * math.cos(t1 + dt * i / steps), cy + ry * math.sin(t1 + dt * i / steps))
            for i in range(1, steps + 1)]


def path_length(d):
    """Length of a path written with absolute M, L, Q and A commands."""
    tokens = re.findall(r"[MLQA]|-?\d+(?:\.\d+)?", d)
    pts, cur, i = [], None, 0
    length = 0.0
    while i < len(tokens):
        cmd = tokens[i]
        i += 1
        if cmd == "M":
            cur = (float(tokens[i]), float(tokens[i + 1]))
            i += 2
            pts = [cur]
            continue
        if cmd == "L":
            nxt = [(float(tokens[i]), float(tokens[i + 1]))]
            i += 2
        elif cmd == "Q":
            cx, cy, x, y = (float(t) for t in tokens[i:i + 4])
            i += 4
            nxt = [((1 - s) ** 2 * cur[0] + 2 * (1 - s) * s * cx + s * s * x,
                    (1 - s) ** 2 * cur[1] + 2 * (1 - s) * s * cy + s * s * y)
                   for s in (k / 24.0 for k in range(1, 25))]
        elif cmd == "A":
            rx, ry, _rot, large, sweep, x, y = (float(t) for t in tokens[i:i + 7])
            i += 7
            nxt = _arc_points(cur[0], cur[1], rx, ry, int(large), int(sweep), x, y)
        else:
            raise ValueError("unsupported path command " + cmd)
        for p in nxt:
            length += math.hypot(p[0] - cur[0], p[1] - cur[1])
            cur = p
        pts.extend(nxt)
    return length


def drawn_letter(letter, progress, lift=0.0, sx=1.0, sy=1.0, colour=svg.INK):
    """The letter with `progress` (0-1) of its strokes written, over a faint guide, lifted
    and squashed about its baseline centre for the bounce."""
    strokes = STROKES[letter]
    lengths = [path_length(d) for d in strokes]
    total = sum(lengths)
    left = progress * total
    mask = ""
    for d, n in zip(strokes, lengths):
        shown = max(0.0, min(n, left))
        left -= n
        if shown <= 0:
            break
        dash = ' stroke-dasharray="%s %s"' % (fmt(shown + 0.01), fmt(n + 50)) if shown < n else ""
        mask += ('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="%d" '
                 'stroke-linecap="round" stroke-linejoin="round"%s/>' % (d, STROKE_WIDTH, dash))
    glyph = svg.text(50, BASELINE, FONT_SIZE, letter, fill=colour, weight="bold")
    guide = svg.text(50, BASELINE, FONT_SIZE, letter, fill="#D9DDF0", weight="bold")
    mask_id = "m_%s" % letter
    defs = '<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="100" height="100">%s</mask>' % (
        mask_id, mask)
    inner = guide + ('<g mask="url(#%s)">%s</g>' % (mask_id, glyph) if mask else "")
    # Centre the letter in the frame (the writing area spans y 28-88) and enlarge it.
    transform = "translate(50 %s) scale(%s %s) translate(-50 -75)" % (
        fmt(73 - lift), fmt(LETTER_SCALE * sx), fmt(LETTER_SCALE * sy))
    shadow_w = 40 * (1 - lift / 30)
    shadow = ('<ellipse cx="50" cy="%s" rx="%s" ry="2.4" fill="%s" opacity="0.10"/>'
              % (fmt(95), fmt(shadow_w / 2), svg.SHADOW)) if progress >= 1 else ""
    return "<defs>%s</defs>%s<g transform=\"%s\">%s</g>" % (defs, shadow, transform, inner)
