"""Frame animations, drawn as SVG frame sequences and played at 25 frames a second.

Label "Animations": the sixteen shared animations, keys <name><n> with n from 1. The
mascots are Twemoji graphics moved, tilted and squashed by small transforms; the instruction
hints show a pointing hand over a neutral card. Frames whose picture repeats (held poses,
symmetric sways) share one file.

Label "Alphabets": 25 frames per letter a-z, keys <letter><n>: the letter's strokes drawn
in, then a small bounce.
"""
import math

from . import letter_strokes, svg
from .svg import ease_in_out, ease_out_back, fmt, lerp, phase

FRAME_SIZE = 224          # pixels of a shared animation frame
LETTER_FRAME_SIZE = 192   # pixels of a letter frame
LETTER_FRAMES = 25
# Every preloaded frame stays in memory for the life of the app, so the calm loops hold each
# pose for two frames (12.5 poses a second): half the pictures, the same gentle motion.
HOLD = 2

PENGUIN = "1f427"
HAND = "1f446"


def _frame(body, defs=""):
    return svg.doc(FRAME_SIZE, FRAME_SIZE, body, view=(0, 0, 100, 100), defs=defs)


def _ground_shadow(cx, y, width, opacity=0.16):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s"/>'
            % (fmt(cx), fmt(y), fmt(width / 2), fmt(width / 9), svg.SHADOW, fmt(opacity)))


def _mascot(code, t, rotate=0.0, sx=1.0, sy=1.0, lift=0.0, size=74, extra=""):
    """A mascot standing on the ground line, its shadow shrinking as it lifts off."""
    ground = 90
    shadow_w = 50 * (1 - min(lift, 30) / 60)
    return (_ground_shadow(50, ground, shadow_w)
            + svg.emoji(code, 50, ground - lift, size, rotate=rotate, sx=sx, sy=sy) + extra)


def penguin_wave(t):
    # A gentle tilt from side to side, pivoting on the feet; symmetric, so the way back
    # reuses the pictures of the way there.
    return _mascot(PENGUIN, t, rotate=7 * math.cos(2 * math.pi * t))


def penguin_jump(t):
    # Crouch, jump, land with a squash, settle; sparkles at the top of the jump.
    if t < 0.2:
        k = ease_in_out(t / 0.2)
        sx, sy, lift = 1 + 0.1 * k, 1 - 0.14 * k, 0
    elif t < 0.7:
        k = (t - 0.2) / 0.5
        stretch = min(1, k * 3)
        sx, sy = lerp(1.1, 0.96, stretch), lerp(0.86, 1.05, stretch)
        lift = 20 * math.sin(math.pi * k)
    elif t < 0.85:
        k = math.sin(math.pi * (t - 0.7) / 0.15)
        sx, sy, lift = 1 + 0.12 * k, 1 - 0.12 * k, 0
    else:
        sx, sy, lift = 1, 1, 0
    extra = ""
    glow = math.sin(math.pi * phase(t, 0.3, 0.75))
    if glow > 0:
        for x, y, s in ((20, 22, 14), (80, 18, 12), (86, 46, 9)):
            extra += svg.emoji("2728", x, y + s / 2, s * (0.6 + 0.4 * glow), opacity=glow)
    return _mascot(PENGUIN, t, sx=sx, sy=sy, lift=lift, size=64, extra=extra)


def penguin_happy(t):
    # Two small hops with a rock, and a heart that rises and fades.
    hop = abs(math.sin(2 * math.pi * t)) * 7
    rock = 5 * math.sin(2 * math.pi * t)
    k = t
    heart = svg.emoji("2764", 84, lerp(44, 20, k), 15, opacity=math.sin(math.pi * k))
    return _mascot(PENGUIN, t, rotate=rock, lift=hop, extra=heart)


def penguin_sad(t):
    # Slow, drooping breath; a tear runs down and fades.
    k = 0.5 - 0.5 * math.cos(2 * math.pi * t)
    tear_y = lerp(30, 46, t)
    tear = svg.emoji("1f4a7", 37, tear_y, 11, opacity=math.sin(math.pi * t))
    return _mascot(PENGUIN, t, rotate=-5 - 2 * k, sx=1 + 0.02 * k, sy=0.97 - 0.03 * k, extra=tear)


def turtle_thumbs_up(t):
    bob = 2.5 * (0.5 - 0.5 * math.cos(2 * math.pi * t))
    pop = ease_out_back(phase(t, 0.1, 0.45))
    thumb = ""
    if pop > 0:
        thumb = svg.emoji("1f44d", 78, 42, 30 * pop, rotate=-10 * (1 - pop))
    return _mascot("1f422", t, lift=bob, size=66, extra=thumb)


def _idle(code, sway=0.0, breathe=0.03, bob=0.0):
    """A calm loop: breathing (and a sway or a bob) that returns to its start, written so that
    the frames of its second half repeat those of its first."""
    def draw(t):
        c = 0.5 - 0.5 * math.cos(2 * math.pi * t)
        return _mascot(code, t, rotate=sway * (c - 0.5) * 2, sx=1 + breathe * 0.4 * c,
                       sy=1 + breathe * c, lift=bob * c)
    return draw


def _card_ground():
    return svg.rounded_tile(6, 6, 88, 88, 10, svg.TILE, border=svg.TILE_BORDER, border_width=1.6,
                            shadow=False)


def _hand(fx, fy, press=0.0, t=None, size=30):
    """The pointing hand with its fingertip at (fx, fy); press pushes it in a little. Over a
    loop (t given) it fades in at the start and out at the end, so the loop joins softly."""
    s = size * (1 - 0.08 * press)
    opacity = 1.0 if t is None else min(phase(t, 0.0, 0.08), 1 - phase(t, 0.9, 0.98))
    if opacity <= 0:
        return ""
    return svg.emoji(HAND, fx + 0.125 * s, fy + s + 1.5 * press, s, opacity=opacity)


def _option(x, y, w, h, colour, border, mark=False):
    out = svg.rounded_tile(x, y, w, h, 4, colour, border=border, border_width=1.2, shadow=False)
    if mark:
        out += svg.tick(x + w / 2, y + h / 2, w * 0.45, colour="#FFFFFF", width=2.6)
    return out


def _ring(cx, cy, k):
    if k <= 0 or k >= 1:
        return ""
    return ('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="1.4" '
            'opacity="%s"/>' % (fmt(cx), fmt(cy), fmt(3 + 9 * k), svg.PRIMARY, fmt(1 - k)))


def click_option(t):
    # The hand comes to the middle option and taps it; the option turns green.
    body = _card_ground()
    tapped = t >= 0.5
    for i, x in enumerate((12, 39, 66)):
        mid = i == 1
        body += _option(x, 34, 22, 22, svg.CORRECT if (mid and tapped) else svg.SUNFLOWER,
                        "#FFFFFF" if (mid and tapped) else svg.SUNFLOWER_FILLED,
                        mark=mid and tapped)
    move = ease_in_out(phase(t, 0.05, 0.4))
    press = math.sin(math.pi * phase(t, 0.4, 0.56))
    fx, fy = lerp(74, 50, move), lerp(70, 47, move)
    body += _ring(50, 45, phase(t, 0.48, 0.75))
    return _frame(body + _hand(fx, fy, press, t))


def drag_from_bottom(t):
    # An apple waits in a tray at the bottom; the hand lifts it up into the dashed slot.
    body = _card_ground()
    body += ('<rect x="34" y="14" width="32" height="32" rx="5" fill="#FFFFFF" stroke="#CDBFA6" '
             'stroke-width="1.3" stroke-dasharray="4 3"/>')
    body += '<rect x="14" y="70" width="72" height="20" rx="5" fill="%s"/>' % svg.SUNFLOWER
    pick = phase(t, 0.15, 0.25)
    move = ease_in_out(phase(t, 0.25, 0.7))
    ax, ay = 50, lerp(86, 43, move)
    hand_in = ease_in_out(phase(t, 0.0, 0.15))
    if t < 0.15:
        fx, fy = lerp(72, 50, hand_in), lerp(70, 78, hand_in)
    else:
        fx, fy = 50, ay - 8
    if t > 0.78:
        away = ease_in_out(phase(t, 0.78, 0.95))
        fx, fy = lerp(50, 72, away), lerp(ay - 8, 60, away)
    body += svg.emoji("1f34e", ax, ay, 24 + 2 * math.sin(math.pi * pick))
    return _frame(body + _hand(fx, fy, press=pick if t < 0.7 else 0, t=t))


def drag_object(t):
    # The hand drags a ball from the left into the box on the right.
    body = _card_ground()
    body += ('<rect x="60" y="38" width="28" height="28" rx="5" fill="#FFFFFF" stroke="#CDBFA6" '
             'stroke-width="1.3" stroke-dasharray="4 3"/>')
    move = ease_in_out(phase(t, 0.22, 0.7))
    bx, by = lerp(24, 74, move), 62
    if t < 0.15:
        k = ease_in_out(phase(t, 0.0, 0.15))
        fx, fy = lerp(40, 24, k), lerp(74, 55, k)
    elif t < 0.78:
        fx, fy = bx, 55
    else:
        k = ease_in_out(phase(t, 0.78, 0.95))
        fx, fy = lerp(bx, 62, k), lerp(55, 70, k)
    press = phase(t, 0.15, 0.22) if t < 0.7 else 0
    body += svg.emoji("26bd", bx, by, 20)
    return _frame(body + _hand(fx, fy, press=press, t=t))


def line_draw(t):
    # The hand draws a line from the dot beside the cat to the dot beside its picture pair.
    body = _card_ground()
    body += svg.emoji("1f431", 22, 64, 24) + svg.emoji("1f431", 78, 64, 24)
    body += '<circle cx="36" cy="52" r="2.6" fill="%s"/>' % svg.PRIMARY
    body += '<circle cx="64" cy="52" r="2.6" fill="%s"/>' % svg.PRIMARY
    draw = ease_in_out(phase(t, 0.2, 0.7))
    end_x = lerp(36, 64, draw)
    colour = svg.CORRECT if t >= 0.72 else svg.PRIMARY
    if draw > 0:
        body += ('<line x1="36" y1="52" x2="%s" y2="52" stroke="%s" stroke-width="2.6" '
                 'stroke-linecap="round"/>' % (fmt(end_x), colour))
    if t < 0.2:
        k = ease_in_out(phase(t, 0.0, 0.2))
        fx, fy = lerp(50, 36, k), lerp(74, 52, k)
    elif t < 0.78:
        fx, fy = end_x, 52
    else:
        k = ease_in_out(phase(t, 0.78, 0.95))
        fx, fy = lerp(64, 56, k), lerp(52, 70, k)
    return _frame(body + _hand(fx, fy, press=0.6 if 0.2 <= t < 0.72 else 0, t=t))


def card_flip(t):
    # The hand taps a face-down card; it turns over to show its picture.
    body = _card_ground()
    turn = phase(t, 0.4, 0.62)
    width = abs(math.cos(math.pi * turn))
    front = turn >= 0.5
    cw, ch = 36 * max(width, 0.04), 50
    x, y = 50 - cw / 2, 22
    if front:
        card = svg.rounded_tile(x, y, cw, ch, 5, svg.TILE, border=svg.TILE_BORDER, border_width=1.4,
                                shadow=False)
        card += ('<g transform="translate(50 47) scale(%s 1) translate(-50 -47)">%s</g>'
                 % (fmt(max(width, 0.04)), svg.emoji("1f981", 50, 58, 24)))
    else:
        card = svg.rounded_tile(x, y, cw, ch, 5, svg.CARD_BACK, border="#FFFFFF", border_width=1.4,
                                shadow=False)
        card += ('<polygon points="%s" fill="#FFFFFF" transform="translate(50 47) scale(%s 1) '
                 'translate(-50 -47)"/>' % (svg.star_points(50, 47, 9, 4), fmt(max(width, 0.04))))
    body += card
    move = ease_in_out(phase(t, 0.05, 0.3))
    press = math.sin(math.pi * phase(t, 0.3, 0.42))
    if t < 0.45:
        fx, fy = lerp(76, 56, move), lerp(76, 60, move)
    else:
        k = ease_in_out(phase(t, 0.45, 0.7))
        fx, fy = lerp(56, 76, k), lerp(60, 76, k)
    return _frame(body + _hand(fx, fy, press, t))


# name -> (frame count, frames a pose is held, drawing of one frame at t in [0, 1))
ANIMATIONS = {
    "penguinWave": (25, 1, lambda t: _frame(penguin_wave(t))),
    "penguinJump": (25, 1, lambda t: _frame(penguin_jump(t))),
    "penguinHappy": (25, 1, lambda t: _frame(penguin_happy(t))),
    "penguinSad": (40, HOLD, lambda t: _frame(penguin_sad(t))),
    "turtleThumbsUp": (25, 1, lambda t: _frame(turtle_thumbs_up(t))),
    "snakeIdle": (50, HOLD, lambda t: _frame(_idle("1f40d", sway=4)(t))),
    "owlIdle": (50, HOLD, lambda t: _frame(_idle("1f989", sway=5)(t))),
    "elephantIdle": (50, HOLD, lambda t: _frame(_idle("1f418", breathe=0.04)(t))),
    "cheetahIdle": (50, HOLD, lambda t: _frame(_idle("1f406", bob=2)(t))),
    "yakIdle": (50, HOLD, lambda t: _frame(_idle("1f9ac", breathe=0.035)(t))),
    "gorillaIdle": (50, HOLD, lambda t: _frame(_idle("1f98d", sway=3)(t))),
    "cardFlip": (50, HOLD, card_flip),
    "clickOption": (50, HOLD, click_option),
    "dragFromBottom": (50, HOLD, drag_from_bottom),
    "dragObject": (50, HOLD, drag_object),
    "lineDraw": (50, HOLD, line_draw),
}


def _pose(n, hold):
    """The pose frame n (from 1) shows: the first frame of its group of `hold`."""
    return ((n - 1) // hold) * hold + 1


def letter_frame(letter, n):
    """Frame n (1-25) of a letter: frames 1-17 draw its strokes in over a faint guide, 18-25
    bounce it once and let it settle."""
    n = _pose(n, HOLD) if n <= 17 else n
    draw = ease_in_out((n - 1) / 16.0) if n <= 17 else 1.0
    lift, sx, sy = 0.0, 1.0, 1.0
    if n > 17:
        k = (n - 17) / 8.0
        lift = 9 * math.sin(math.pi * min(1.0, k * 1.6)) if k < 0.625 else 0.0
        if 0.625 <= k < 0.9:
            q = math.sin(math.pi * (k - 0.625) / 0.275)
            sx, sy = 1 + 0.06 * q, 1 - 0.07 * q
    body = letter_strokes.drawn_letter(letter, draw, lift=lift, sx=sx, sy=sy)
    return svg.doc(LETTER_FRAME_SIZE, LETTER_FRAME_SIZE, body, view=(0, 0, 100, 100))


def write(cat):
    for name, (count, hold, draw) in ANIMATIONS.items():
        for n in range(1, count + 1):
            t = (_pose(n, hold) - 1) / count
            cat.svg_picture("%s%d" % (name, n), "animations/" + name, draw(t),
                            FRAME_SIZE, FRAME_SIZE, ["Animations", "Animation_" + name],
                            share=True)
    for i in range(26):
        letter = chr(ord("a") + i)
        for n in range(1, LETTER_FRAMES + 1):
            cat.svg_picture("%s%d" % (letter, n), "alphabets/" + letter, letter_frame(letter, n),
                            LETTER_FRAME_SIZE, LETTER_FRAME_SIZE, ["Alphabets"], share=True)
