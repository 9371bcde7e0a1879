"""The engine's drawing and UI fixture: a world with a sprite, turned cards and a line, and a
canvas with text, a filled bar, a greyed button, a button and a password field.

Laid out for a 1920x1080 screen: the camera shows 10 world units of height (108 pixels a
unit), the world on the left half, the canvas's elements on the right half. Tests check
pixels at the points named in the comments; keep them in step."""
from .scene import comp, obj, rect, ref, stretch

BLUE = [0x2F / 255, 0x80 / 255, 0xED / 255, 1]
RED = [0xEB / 255, 0x57 / 255, 0x57 / 255, 1]
SKY = [0x56 / 255, 0xCC / 255, 0xF2 / 255, 1]
GREEN = [0x27 / 255, 0xAE / 255, 0x60 / 255, 1]
SAND = [0xE3 / 255, 0xD9 / 255, 0xC6 / 255, 1]
WHITE = [1, 1, 1, 1]
INK = [0.13, 0.13, 0.13, 1]

# Text anchors and image kinds as the engine numbers them.
MIDDLE_LEFT, MIDDLE_CENTER = 3, 4
FILLED, HORIZONTAL = 1, 0


def label(name, text, font_size, color, **rect_kw):
    return obj(name, rect=rect(**rect_kw) if rect_kw else stretch(),
               components=[comp("Text", text=text, fontSize=font_size, color=color,
                                alignment=MIDDLE_CENTER, raycastTarget=False)])


def button(name, pos, caption, said, greyed=False):
    return obj(name, rect=rect(pos=pos, size=(400, 120)), components=[
        comp("Image", sprite="builtin/rounded", color=BLUE, greyed=greyed),
        comp("Button", onClick=[{"target": "Probe", "op": "Say", "arg": said}]),
    ], children=[label("Caption", caption, 48, WHITE)])


def write(writer, content_dir):
    world = [
        obj("Camera", position=(0, 0, -10), components=[comp("Camera", orthographicSize=5)]),
        # Centre on screen (312, 270); 207 pixels across.
        obj("Sprite", position=(-6, 2.5, 0), scale=(1.5, 1.5, 1), components=[
            comp("SpriteRenderer", sprite="builtin/circle", color=RED),
            comp("BoxCollider2D", size=[1.28, 1.28]),
        ]),
        # Edge-on at 90 degrees: nothing is drawn around (690, 270).
        obj("CardEdgeOn", position=(-2.5, 2.5, 0), euler=(0, 90, 0), scale=(1.5, 1.5, 1),
            components=[comp("SpriteRenderer", sprite="builtin/rounded", color=SKY)]),
        # Turned 60 degrees: half as wide (104 pixels), centred on (690, 702).
        obj("CardHalf", position=(-2.5, -1.5, 0), euler=(0, 60, 0), scale=(1.5, 1.5, 1),
            components=[comp("SpriteRenderer", sprite="builtin/rounded", color=SKY)]),
        # From (150, 918) to (528, 918), 16 pixels wide.
        obj("Line", components=[comp("LineRenderer", positions=[[-7.5, -3.5, 0], [-4, -3.5, 0]],
                                     width=0.15, materialColor=GREEN)]),
        obj("Confetti", active=False, components=[comp("Confetti", sortingOrder=100)]),
    ]
    canvas = obj("Canvas", components=[comp("Canvas")], children=[
        # Centre (1440, 140).
        label("Title", "Hello, Lumora!", 64, INK, pos=(480, 400), size=(800, 100)),
        # Bar from x 1140 to 1740 at y 340; filled to a quarter: up to x 1290.
        obj("Bar", rect=rect(pos=(480, 200), size=(600, 60)),
            components=[comp("Image", color=SAND)],
            children=[obj("Fill", rect=stretch(), components=[
                comp("Image", color=BLUE, type=FILLED, fillMethod=HORIZONTAL, fillAmount=0.25,
                     raycastTarget=False)])]),
        # Centre (1440, 540): greyed, still clickable.
        button("GreyButton", (480, 0), "Later", "grey button", greyed=True),
        # Centre (1440, 720).
        button("PlayButton", (480, -180), "Play", "play"),
        # Centre (1440, 900).
        obj("Password", rect=rect(pos=(480, -360), size=(600, 100)), components=[
            comp("Image", sprite="builtin/rounded", color=WHITE),
            comp("InputField", textComponent=ref("Canvas/Password/Text"),
                 placeholder=ref("Canvas/Password/Placeholder"), password=True,
                 characterLimit=12),
        ], children=[
            obj("Text", rect=stretch(24), components=[
                comp("Text", fontSize=44, color=INK, alignment=MIDDLE_LEFT, wrap=False,
                     font="DejaVuSans", raycastTarget=False)]),
            obj("Placeholder", rect=stretch(24), components=[
                comp("Text", text="Password", fontSize=44, color=[0.55, 0.55, 0.55, 1],
                     alignment=MIDDLE_LEFT, wrap=False, font="DejaVuSans",
                     raycastTarget=False)]),
        ]),
    ])
    writer.scene("UiFixture", [
        obj("Probe", components=[comp("FixtureLog")]),
        obj("EventSystem", components=[comp("EventSystem")]),
        *world,
        canvas,
    ])
    write_controls(writer)


def write_controls(writer):
    """Controls laid out for tests of scene data: a toggle, a scroll view, a raw image, a
    password field whose events are bound to the probe, and a collider saved switched off."""
    tiles = [obj("Tile%d" % i, rect=rect(pos=(-500 + 200 * i, 0), size=(180, 180)),
                 components=[comp("Image", sprite="builtin/rounded", color=SKY)])
             for i in range(6)]
    canvas = obj("Canvas", components=[comp("Canvas", sortingOrder=2)], children=[
        # Centre (660, 340).
        obj("Toggle", rect=rect(pos=(-300, 200), size=(100, 100)), components=[
            comp("Image", color=SAND),
            comp("Toggle", graphic=ref("Canvas/Toggle/Check"),
                 onValueChanged=[{"target": "Probe", "op": "Say", "arg": "toggled"}]),
        ], children=[obj("Check", rect=stretch(20), components=[
            comp("Image", sprite="builtin/circle", color=GREEN, raycastTarget=False)])]),
        # Viewport centred (960, 740), 600 wide; content 1200 wide from its left edge.
        obj("Scroll", rect=rect(pos=(0, -200), size=(600, 200)), components=[
            comp("Image", color=SAND),
            comp("RectMask2D"),
            comp("ScrollRect", content=ref("Canvas/Scroll/Content"), vertical=False),
        ], children=[obj("Content", rect=rect(pos=(0, 0), size=(1200, 200), anchor_min=(0, 0.5),
                                              anchor_max=(0, 0.5), pivot=(0, 0.5)),
                         children=tiles)]),
        obj("Video", rect=rect(pos=(450, 330), size=(320, 180)),
            components=[comp("RawImage", color=WHITE, raycastTarget=False)]),
        # Centre (960, 440).
        obj("Name", rect=rect(pos=(0, 100), size=(600, 100)), components=[
            comp("Image", color=WHITE),
            comp("InputField", textComponent=ref("Canvas/Name/Text"), characterLimit=20,
                 onEndEdit=[{"target": "Probe", "op": "Say", "arg": ""}]),
        ], children=[obj("Text", rect=stretch(16), components=[
            comp("Text", fontSize=40, color=INK, alignment=MIDDLE_LEFT, wrap=False,
                 raycastTarget=False)])]),
    ])
    writer.scene("UiControlsFixture", [
        obj("Probe", components=[comp("FixtureLog")]),
        obj("EventSystem", components=[comp("EventSystem")]),
        obj("Camera", components=[comp("Camera", orthographicSize=5)]),
        obj("Answer", components=[
            comp("SpriteRenderer", sprite="builtin/white", color=RED),
            {"type": "BoxCollider2D", "enabled": False},
        ]),
        canvas,
    ])
