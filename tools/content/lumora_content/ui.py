"""Builders for the UI of scenes: images, texts, buttons and overlay panels, in the colours,
type and shapes of the app's look."""
from .scene import comp, obj, rect, stretch


def rgb(hex_text, alpha=1.0):
    h = hex_text.lstrip("#")
    return [int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, alpha]


CREAM = rgb("#FFF6E5")
CAREGIVER_BG = rgb("#EEF3F8")
PRIMARY = rgb("#2F80ED")
WHITE = [1, 1, 1, 1]
INK = rgb("#333333")
SOFT_INK = rgb("#6B6B6B")
SAND = rgb("#E3D9C6")
SUNFLOWER = rgb("#FFD866")
GREEN = rgb("#6FCF97")
SKY = rgb("#56CCF2")
BACKDROP = [0.12, 0.16, 0.22, 1]  # overlay backdrops fade to part of this

CATEGORY_COLOURS = {
    "alphabets": rgb("#F2994A"), "spellings": rgb("#EB5757"), "premaths": rgb("#9B51E0"),
    "maths": rgb("#2D9CDB"), "identifynouns": rgb("#27AE60"), "memory": rgb("#F2C94C"),
    "matching": rgb("#56CCF2"), "bodyparts": rgb("#FF8FA3"), "time": rgb("#6FCF97"),
    "yesno": rgb("#BB6BD9"), "sequence": rgb("#F2994A"),
}

ROUNDED = "builtin/rounded"
CIRCLE = "builtin/circle"
SQUARE = "builtin/white"

# Text anchors as the engine numbers them.
UPPER_LEFT, UPPER_CENTER, UPPER_RIGHT = 0, 1, 2
MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT = 3, 4, 5
LOWER_LEFT, LOWER_CENTER, LOWER_RIGHT = 6, 7, 8
FILLED, HORIZONTAL, SLICED = 1, 0, 2

ANDIKA = "Andika"
DEJAVU = "DejaVuSans"

# Anchors by screen place.
TOP_LEFT = dict(anchor_min=(0, 1), anchor_max=(0, 1))
TOP_RIGHT = dict(anchor_min=(1, 1), anchor_max=(1, 1))
TOP = dict(anchor_min=(0.5, 1), anchor_max=(0.5, 1))
BOTTOM = dict(anchor_min=(0.5, 0), anchor_max=(0.5, 0))
CENTER = dict(anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5))


def image(name, pos=(0, 0), size=(100, 100), sprite=ROUNDED, color=WHITE, *, place=CENTER,
          raycast=True, active=True, children=(), extra=(), preserve=False, fill=None,
          cover=False):
    """cover: the sprite keeps its shape and covers the whole rectangle (backgrounds)."""
    fields = dict(color=color, raycastTarget=raycast)
    if sprite:
        fields["sprite"] = sprite
        if sprite == ROUNDED and fill is None:
            fields.update(type=SLICED, cornerSize=min(48, min(size) / 2) if min(size) > 0 else 48)
    if preserve:
        fields["preserveAspect"] = True
    if cover:
        fields["coverAspect"] = True
    if fill is not None:
        fields.update(type=FILLED, fillMethod=HORIZONTAL, fillAmount=fill)
    return obj(name, active=active, rect=rect(pos=pos, size=size, **place),
               components=[comp("Image", **fields), *extra], children=children)


def text(name, content, size=64, color=INK, *, pos=(0, 0), box=None, place=CENTER,
         align=MIDDLE_CENTER, font=ANDIKA, wrap=True, active=True, extra=()):
    r = rect(pos=pos, size=box, **place) if box else stretch()
    return obj(name, active=active, rect=r, components=[
        comp("Text", text=content, fontSize=size, color=color, alignment=align, font=font,
             wrap=wrap, raycastTarget=False), *extra])


def binding(target, op, arg=None):
    b = {"target": target, "op": op}
    if arg is not None:
        b["arg"] = arg
    return b


def button(name, pos, size, *, caption=None, icon=None, color=PRIMARY, caption_color=WHITE,
           caption_size=48, place=CENTER, on_click=(), sprite=ROUNDED, font=ANDIKA,
           moving=None, greyed=False, active=True, children=()):
    """A rounded button with a caption, an icon picture, or both.

    moving: (moveInTo, moveOutTo) anchored positions for a MovingUI; the button stands at
    moveOutTo until it slides in.
    """
    kids = []
    if icon:
        icon_size = min(size) * 0.62
        offset = (-size[0] / 2 + icon_size / 2 + 24, 0) if caption else (0, 0)
        kids.append(image("Icon", pos=offset, size=(icon_size, icon_size), sprite=icon,
                          raycast=False, preserve=True))
    if caption:
        pad = (min(size) * 0.62 + 24) if icon else 0
        kids.append(obj("Caption", rect=rect(pos=(pad / 2, 0), size=(size[0] - pad - 32, size[1]),
                                             **CENTER), components=[
            comp("Text", text=caption, fontSize=caption_size, color=caption_color,
                 alignment=MIDDLE_CENTER, font=font, wrap=False, raycastTarget=False)]))
    kids.extend(children)
    look = dict(type=SLICED, cornerSize=min(48, min(size) / 2)) if sprite == ROUNDED else {}
    components = [comp("Image", sprite=sprite, color=color, greyed=greyed, **look),
                  comp("Button", onClick=list(on_click))]
    at = pos
    if moving:
        components.append(comp("MovingUI", moveInTo=list(moving[0]), moveOutTo=list(moving[1])))
        at = moving[1]
    return obj(name, active=active, rect=rect(pos=at, size=size, **place),
               components=components, children=kids)


def overlay(name, card, *, backdrop_alpha=0.55, active=False, card_from=(0, -1300)):
    """An overlay panel: a backdrop that fades and, as its first child, a card that slides in
    from below to the centre."""
    card["components"] = card.get("components", []) + [
        comp("MovingUI", moveInTo=[0, 0], moveOutTo=list(card_from))]
    card["rect"]["pos"] = list(card_from)
    return obj(name, active=active, rect=stretch(), components=[
        comp("Image", sprite=SQUARE, color=BACKDROP[:3] + [0]),
        comp("FadingImage", fadeInValue=backdrop_alpha, fadeOutValue=0),
    ], children=[card])


def card(name, size, children=(), color=WHITE):
    return obj(name, rect=rect(pos=(0, 0), size=size, **CENTER),
               components=[comp("Image", sprite=ROUNDED, color=color, type=SLICED,
                                cornerSize=48)], children=children)
