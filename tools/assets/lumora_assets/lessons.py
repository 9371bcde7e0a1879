"""The lessons' own assets: the slideshow pictures that are not nouns (Twemoji people and
faces, calendar pages, planets), the spoken-word check's answers and record control, the
lesson buttons' icons, and each slide's clips: the prompt ("Apple. Can you say apple?") and
the word alone (the virtual microphone's input in tests)."""
import json
import math
from xml.sax.saxutils import escape
import os

from . import svg
from .pictures import ICON, MARGIN, SIZE, _STROKE, load_nouns
from .jobs import Job
from .sounds import PEAK_DB, SYNTH, _spoken

LABEL = "Slideshow"

LESSON_ICONS = {
    "icon_pause": ('<rect x="70" y="52" width="40" height="152" rx="14" fill="#FFFFFF"/>'
                   '<rect x="146" y="52" width="40" height="152" rx="14" fill="#FFFFFF"/>'),
    "icon_previous": ('<path d="M150 56 L78 128 L150 200" %s/>' % _STROKE),
    "icon_settings": ('<path d="M52 76 L204 76 M52 128 L204 128 M52 180 L204 180" %s/>'
                      '<circle cx="96" cy="76" r="22" fill="#FFFFFF"/>'
                      '<circle cx="168" cy="128" r="22" fill="#FFFFFF"/>'
                      '<circle cx="116" cy="180" r="22" fill="#FFFFFF"/>' % _STROKE),
    "icon_mic": ('<rect x="92" y="36" width="72" height="124" rx="36" fill="#FFFFFF"/>'
                 '<path d="M62 124 Q62 190 128 190 Q194 190 194 124" %s/>'
                 '<path d="M128 190 L128 222 M92 224 L164 224" %s/>' % (_STROKE, _STROKE)),
}

# Soft page colours for the calendar pages, one per day or month in turn.
PAGE_COLOURS = ["#FFB3B3", "#FFD6A5", "#FDFFB6", "#CAFFBF", "#9BF6FF", "#A0C4FF", "#BDB2FF",
                "#FFC6FF", "#FFADAD", "#B5EAD7", "#C7CEEA", "#E2F0CB"]

# Each planet: its colours and whether it wears rings.
PLANETS = {
    "mercury": ("#B7B1A8", "#8C857B", False), "venus": ("#F3D9A4", "#D9A35F", False),
    "earth": ("#4FA3E0", "#3C8D3F", False), "mars": ("#E07A4F", "#B5482A", False),
    "jupiter": ("#E8C39E", "#B97A4E", False), "saturn": ("#F2D98D", "#C9A24B", True),
    "uranus": ("#A8E6EC", "#6CC6D1", True), "neptune": ("#5B7FE0", "#3553B0", False),
}


def load_slideshows(content_dir):
    with open(os.path.join(content_dir, "lessons", "slideshows.json"), encoding="utf-8") as f:
        return json.load(f)


def slide_key(slide):
    return slide.get("noun") or slide["key"]


def slide_word(slide, words):
    if "noun" in slide:
        return words.get(slide["noun"], slide["noun"])
    return slide["word"]


def prompt(word):
    return "%s. Can you say %s?" % (word[:1].upper() + word[1:], word)


def _picture(body, defs=""):
    return svg.doc(SIZE, SIZE, body, defs=defs)


def calendar_page(word, colour):
    """A calendar page: rings at the top, a coloured band, the name in Andika."""
    body = svg.rounded_tile(56, 72, 400, 392, 48, "#FFFFFF", border="#E3D9C6", border_width=10)
    body += '<rect x="61" y="77" width="390" height="110" rx="44" fill="%s"/>' % colour
    body += '<rect x="61" y="140" width="390" height="47" fill="%s"/>' % colour
    for x in (156, 356):
        body += ('<rect x="%d" y="48" width="22" height="70" rx="11" fill="#6B6B6B"/>' % (x - 11))
    size = 84 if len(word) <= 7 else max(52, int(84 * 7.5 / len(word)))
    body += svg.text(256, 340, size, word, fill=svg.INK, weight="bold")
    return _picture(body, defs=svg.shadow_filter())


def planet(name):
    light, dark, rings = PLANETS[name]
    gid = "g_" + name
    defs = ('<radialGradient id="%s" cx="38%%" cy="35%%" r="70%%">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/>'
            '<stop offset="0.45" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</radialGradient>' % (gid, light, dark))
    r = 150 if rings else 190
    body = ""
    if rings:
        body += ('<ellipse cx="256" cy="256" rx="236" ry="62" fill="none" stroke="%s" '
                 'stroke-width="22" opacity="0.85" transform="rotate(-14 256 256)"/>' % dark)
    body += '<circle cx="256" cy="256" r="%d" fill="url(#%s)"/>' % (r, gid)
    if name == "earth":
        body += ('<path d="M170 180 Q210 150 240 190 Q260 230 220 250 Q180 260 170 220 Z" '
                 'fill="#3C8D3F"/><path d="M290 280 Q340 260 350 310 Q330 360 290 340 Z" '
                 'fill="#3C8D3F"/>')
    if name == "jupiter":
        for y, w in ((200, 14), (250, 20), (300, 14)):
            body += ('<path d="M76 %d Q256 %d 436 %d" stroke="%s" stroke-width="%d" fill="none" '
                     'opacity="0.6"/>' % (y, y + 16, y, dark, w))
    if rings:
        # The front half of the ring passes over the planet.
        body += ('<path d="M28 256 A236 62 0 0 0 484 256" fill="none" stroke="%s" '
                 'stroke-width="22" opacity="0.85" transform="rotate(-14 256 256)"/>' % dark)
    return _picture(body, defs=defs)


def emoji_picture(code):
    return _picture(svg.emoji(code, SIZE / 2, SIZE - MARGIN, SIZE - 2 * MARGIN))


def answer_yay():
    """A beaming face with stars around it."""
    body = svg.emoji("1f601", SIZE / 2, SIZE - 70, 372)
    for cx, cy, r in ((80, 96, 46), (430, 110, 40), (452, 330, 30), (60, 330, 30)):
        body += ('<polygon points="%s" fill="#FFD866" stroke="#FFB938" stroke-width="6" '
                 'stroke-linejoin="round"/>' % svg.star_points(cx, cy, r, r * 0.45))
    return _picture(body)


def answer_ok():
    """A gentle thumbs-up on a soft round ground."""
    body = '<circle cx="256" cy="256" r="220" fill="#EAF6FF"/>'
    body += svg.emoji("1f44d", SIZE / 2, SIZE - 110, 292)
    return _picture(body)


def record_ring():
    """Soft rings around the record button while the microphone listens."""
    body = ""
    for r, op in ((238, 0.25), (200, 0.4), (166, 0.6)):
        body += ('<circle cx="256" cy="256" r="%d" fill="none" stroke="#EB5757" '
                 'stroke-width="18" opacity="%s"/>' % (r, op))
    return _picture(body)


def switch(on):
    """A switch: a green track with the knob to the right, or a grey one with it to the left."""
    track = "#27AE60" if on else "#BDBDBD"
    x = 178 if on else 78
    body = '<rect x="8" y="8" width="240" height="128" rx="64" fill="%s"/>' % track
    body += ('<circle cx="%d" cy="72" r="50" fill="#FFFFFF" stroke="#000000" stroke-opacity="0.08" '
             'stroke-width="4"/>' % x)
    return svg.doc(256, 144, body)


def button_ground(colour):
    """A plain rounded button ground, drawn sliced."""
    return svg.doc(ICON, ICON, '<rect x="0" y="0" width="256" height="256" rx="64" fill="%s"/>'
                   % colour)


def write_articulation(cat):
    cat.svg_picture("art_switch_on", "lessons", switch(True), 256, 144, ["Articulation"])
    cat.svg_picture("art_switch_off", "lessons", switch(False), 256, 144, ["Articulation"])
    cat.svg_picture("art_speaker_on", "lessons", button_ground("#2F80ED"), ICON, ICON,
                    ["Articulation"])
    cat.svg_picture("art_speaker_off", "lessons", button_ground("#BDBDBD"), ICON, ICON,
                    ["Articulation"])


# Narrative pages: landscape, a soft sky and a hill, the pictures, the sentence under them.
PAGE_W, PAGE_H = 1024, 768
SKIES = ["#E8F4FD", "#FFF4E0", "#EAF7EA", "#F3ECFB", "#FDEDEF", "#E9F7F6"]
HILLS = ["#CDEBC5", "#F6DDB5", "#BFE3C0", "#DCCDF2", "#F7CFD6", "#C3E8E3"]


def wrap(text, width=30):
    """The sentence in lines of at most `width` characters, broken at blanks."""
    lines, line = [], ""
    for word in text.split():
        if line and len(line) + 1 + len(word) > width:
            lines.append(line)
            line = word
        else:
            line = (line + " " + word).strip()
    lines.append(line)
    return lines


def narrative_page(emoji, text, n):
    sky, hill = SKIES[n % len(SKIES)], HILLS[n % len(HILLS)]
    body = '<rect x="0" y="0" width="%d" height="%d" rx="56" fill="%s"/>' % (PAGE_W, PAGE_H, sky)
    body += ('<path d="M0 430 Q260 360 512 420 Q770 480 1024 400 L1024 712 Q1024 768 968 768 '
             'L56 768 Q0 768 0 712 Z" fill="%s"/>' % hill)
    size = 330 if len(emoji) == 1 else 280
    xs = [PAGE_W / 2] if len(emoji) == 1 else [PAGE_W / 2 - 170, PAGE_W / 2 + 170]
    for code, x in zip(emoji, xs):
        body += svg.emoji(code, x, 420, size)
    lines = wrap(text)
    font = 54 if len(lines) <= 2 else 46
    top = 540 if len(lines) <= 2 else 515
    body += '<rect x="40" y="%d" width="944" height="%d" rx="40" fill="#FFFFFF" opacity="0.85"/>' % (
        top - font - 10, len(lines) * (font + 14) + 40)
    for i, line in enumerate(lines):
        body += svg.text(PAGE_W / 2, top + i * (font + 14), font, escape(line), fill=svg.INK)
    return svg.doc(PAGE_W, PAGE_H, body)


def load_narratives(content_dir):
    with open(os.path.join(content_dir, "lessons", "narratives.json"), encoding="utf-8") as f:
        return json.load(f)["narratives"]


def write_narratives(cat, content_dir):
    for n, story in enumerate(load_narratives(content_dir), start=1):
        label = "Narrative%d" % n
        first = story["pages"][0]["emoji"][0]
        cat.svg_picture("sn%d_icon" % n, "lessons/narratives", svg.doc(ICON, ICON, svg.emoji(
            first, ICON / 2, ICON - 16, ICON - 32)), ICON, ICON, ["Icons"])
        for i, page in enumerate(story["pages"], start=1):
            key = "sn%d_%d" % (n, i)
            cat.svg_picture(key, "lessons/narratives", narrative_page(page["emoji"], page["text"], n),
                            PAGE_W, PAGE_H, [label])
            file = "sounds/narratives/%s_audio.wav" % key
            cat.job(_spoken(file, page["text"]))
            cat.add(key + "_audio", file, "audio", [label])


# The spinner wheel: eight wedges, slice 0 at the top and the others counter-clockwise.
WHEEL = 820
WEDGES = ["#FF8A80", "#FFD180", "#FFFF8D", "#CCFF90", "#A7FFEB", "#80D8FF", "#B388FF", "#FF80AB"]


def wheel():
    c = WHEEL / 2
    r = c - 14
    body = '<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF"/>' % (c, c, c)
    for i, colour in enumerate(WEDGES):
        # Wedge i is centred on 90 + 45 i degrees, counter-clockwise from the right, y up.
        a0, a1 = math.radians(90 + 45 * i - 22.5), math.radians(90 + 45 * i + 22.5)
        x0, y0 = c + r * math.cos(a0), c - r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c - r * math.sin(a1)
        body += ('<path d="M%s %s L%s %s A%s %s 0 0 0 %s %s Z" fill="%s" stroke="#FFFFFF" '
                 'stroke-width="8" stroke-linejoin="round"/>'
                 % (svg.fmt(c), svg.fmt(c), svg.fmt(x0), svg.fmt(y0), svg.fmt(r), svg.fmt(r),
                    svg.fmt(x1), svg.fmt(y1), colour))
    body += '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#6B6B6B" stroke-width="12"/>' % (
        c, c, c - 8)
    return svg.doc(WHEEL, WHEEL, body)


def slice_mark():
    """A slice already shown: a green ring around its picture with a small tick."""
    body = '<circle cx="90" cy="90" r="80" fill="none" stroke="#27AE60" stroke-width="12"/>'
    body += '<circle cx="148" cy="148" r="28" fill="#27AE60"/>'
    body += ('<path d="M134 148 L145 159 L163 138" fill="none" stroke="#FFFFFF" stroke-width="8" '
             'stroke-linecap="round" stroke-linejoin="round"/>')
    return svg.doc(180, 180, body)


def arrow():
    body = ('<path d="M20 20 L140 20 L80 180 Z" fill="#EB5757" stroke="#FFFFFF" stroke-width="10" '
            'stroke-linejoin="round"/>')
    return svg.doc(160, 200, body)


def spin_button(ready):
    fill = "#27AE60" if ready else "#BDBDBD"
    body = '<circle cx="110" cy="110" r="104" fill="%s" stroke="#FFFFFF" stroke-width="10"/>' % fill
    body += svg.text(110, 128, 52, "Spin", fill="#FFFFFF", weight="bold")
    return svg.doc(220, 220, body)


def write_spinners(cat):
    cat.svg_picture("sp_wheel", "lessons/spinners", wheel(), WHEEL, WHEEL, ["Spinners"])
    cat.svg_picture("sp_mark", "lessons/spinners", slice_mark(), 180, 180, ["Spinners"])
    cat.svg_picture("sp_arrow", "lessons/spinners", arrow(), 160, 200, ["Spinners"])
    cat.svg_picture("sp_spin", "lessons/spinners", spin_button(True), 220, 220, ["Spinners"])
    cat.svg_picture("sp_spin_empty", "lessons/spinners", spin_button(False), 220, 220,
                    ["Spinners"])


# Quote cards: the saying in Andika on a soft colour, a small Twemoji above it.
CARD_W, CARD_H = 1024, 768


def quote_card(text, emoji, colour):
    body = '<rect x="0" y="0" width="%d" height="%d" rx="64" fill="%s"/>' % (CARD_W, CARD_H, colour)
    body += ('<rect x="24" y="24" width="%d" height="%d" rx="48" fill="none" stroke="#FFFFFF" '
             'stroke-width="10" opacity="0.8"/>' % (CARD_W - 48, CARD_H - 48))
    body += svg.emoji(emoji, CARD_W / 2, 250, 180)
    lines = wrap(text, width=20)
    font = 84 if len(lines) <= 2 else 70
    top = 400 if len(lines) <= 2 else 370
    for i, line in enumerate(lines):
        body += svg.text(CARD_W / 2, top + i * (font + 20), font, escape(line), fill=svg.INK)
    return svg.doc(CARD_W, CARD_H, body)


# The background of the kind words: a soft, quiet chord that loops without a click (every
# tone and the slow swell fit a whole number of times into its 8 s).
CALM_LOOP = [SYNTH[:-2] + ["{tmp}/j.wav", "synth", "8", "sine", "220", "sine", "277.125",
                           "sine", "330", "remix", "-", "tremolo", "0.5", "40"],
             ["@normalise", "{tmp}/j.wav", "{out}", "-30", PEAK_DB]]


def write_kind_words(cat, content_dir):
    with open(os.path.join(content_dir, "lessons", "affirmations.json"), encoding="utf-8") as f:
        data = json.load(f)
    label = data["quotesLabel"]
    for i, q in enumerate(data["quotes"], start=1):
        cat.svg_picture("pq_%d" % i, "lessons/quotes", quote_card(q["text"], q["emoji"],
                                                                  q["colour"]),
                        CARD_W, CARD_H, [label])
    file = "sounds/lessons/calm_loop.wav"
    cat.job(Job(output=file, kind="wav", steps=CALM_LOOP))
    cat.add("calm_loop", file, "audio", [label, "Affirmations"])


def write(cat, content_dir):
    write_articulation(cat)
    write_narratives(cat, content_dir)
    write_spinners(cat)
    write_kind_words(cat, content_dir)
    for key, body in LESSON_ICONS.items():
        cat.svg_picture(key, "icons", svg.doc(ICON, ICON, body), ICON, ICON, ["Icons"])
    cat.svg_picture("ss_yay", "lessons", answer_yay(), SIZE, SIZE, [LABEL])
    cat.svg_picture("ss_ok", "lessons", answer_ok(), SIZE, SIZE, [LABEL])
    cat.svg_picture("record_ring", "lessons", record_ring(), SIZE, SIZE, [LABEL])
    words = {p["key"]: p.get("word", p["key"]) for p in load_nouns(content_dir)}
    done = set()
    for slides in load_slideshows(content_dir)["lists"].values():
        for i, slide in enumerate(slides):
            key = slide_key(slide)
            if key in done:
                continue
            done.add(key)
            if "emoji" in slide:
                cat.svg_picture("ss_" + key, "lessons", emoji_picture(slide["emoji"]), SIZE, SIZE,
                                [LABEL])
            elif slide.get("draw") == "calendar":
                cat.svg_picture("ss_" + key, "lessons",
                                calendar_page(slide["word"], PAGE_COLOURS[i % len(PAGE_COLOURS)]),
                                SIZE, SIZE, [LABEL])
            elif slide.get("draw") == "planet":
                cat.svg_picture("ss_" + key, "lessons", planet(key), SIZE, SIZE, [LABEL])
            word = slide_word(slide, words)
            for suffix, text in (("say", prompt(word)), ("word", word)):
                file = "sounds/lessons/ss_%s_%s.wav" % (key, suffix)
                cat.job(_spoken(file, text))
                cat.add("ss_%s_%s" % (key, suffix), file, "audio", [LABEL])
