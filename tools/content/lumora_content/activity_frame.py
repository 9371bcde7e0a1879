"""The activity frame that every activity scene uses: the prefab of its UI (instruction, back,
speaker and help buttons, loading display, transition cover, celebration, finish and
instruction panels) and the world parts every scene has (camera, background, progress dots,
confetti)."""
from .scene import comp, obj, prefab, rect, ref, stretch
from . import ui

PREFAB = "ActivityFrame"
FRAME = "Frame"  # the prefab instance's name in every activity scene

# Where the three corner buttons stand when in (and out, above the screen).
BACK_IN, BACK_OUT = (130, -130), (130, 260)
SPEAKER_IN, SPEAKER_OUT = (-330, -130), (-330, 260)
HELP_IN, HELP_OUT = (-130, -130), (-130, 260)
CORNER = (180, 180)


def write_prefab(writer):
    # Three buttons 40 apart, each wide enough for its icon and its word side by side.
    finish_button = (320, 200)
    finish_card = ui.card("Card", (1100, 700), children=[
        ui.text("Title", "Well done!", 96, ui.INK, pos=(0, 210), box=(1000, 160)),
        ui.button("Replay", (-360, -130), finish_button, icon="icon_replay", caption="Again",
                  color=ui.SUNFLOWER, caption_color=ui.INK, caption_size=44),
        # Child 2: its first child is the picture of the Next icon.
        ui.button("Next", (0, -130), finish_button, icon="icon_next", caption="Next",
                  color=ui.GREEN, caption_color=ui.INK, caption_size=44),
        ui.button("Home", (360, -130), finish_button, icon="icon_home", caption="Menu",
                  color=ui.SKY, caption_color=ui.INK, caption_size=44),
    ])
    instruction_card = ui.card("Card", (1200, 800), children=[
        ui.text("Title", "How to play", 72, ui.INK, pos=(0, 300), box=(1000, 120)),
        ui.image("InstructionAnim", pos=(0, 20), size=(440, 440), sprite=None, raycast=False,
                 preserve=True),
        ui.button("Close", (0, -300), (360, 130), caption="Got it!", color=ui.PRIMARY),
    ])
    root = obj(FRAME, rect=stretch(), components=[comp("Canvas", sortingOrder=10)], children=[
        # Centred in the room between the back button and the speaker and help buttons, so a
        # long instruction wraps clear of them.
        ui.text("InstructionText", "", 64, ui.INK, pos=(-100, -130), box=(1200, 170),
                place=ui.TOP),
        ui.button("ButtonBack", BACK_IN, CORNER, icon="icon_back", color=ui.PRIMARY,
                  place=ui.TOP_LEFT, moving=(BACK_IN, BACK_OUT)),
        ui.button("ButtonSpeaker", SPEAKER_IN, CORNER, icon="icon_speaker", color=ui.PRIMARY,
                  place=ui.TOP_RIGHT, moving=(SPEAKER_IN, SPEAKER_OUT)),
        ui.button("ButtonInstruction", HELP_IN, CORNER, icon="icon_help", color=ui.SUNFLOWER,
                  place=ui.TOP_RIGHT, moving=(HELP_IN, HELP_OUT)),
        *covers((0, 40), (560, 560)),
        ui.overlay("InstructionPanel", instruction_card),
        ui.overlay("FinishPanel", finish_card),
        obj("WebInstructionPanel", active=False, rect=rect(pos=(0, 120), size=(1200, 140),
                                                             **ui.BOTTOM),
            components=[comp("Image", sprite=ui.ROUNDED, color=ui.WHITE, type=ui.SLICED)],
            children=[ui.text("Text", "", 48, ui.INK)]),
    ])
    writer.prefab(PREFAB, root)


def covers(celebration_at, celebration_size):
    """The celebration, the transition cover and the loading display, which lie over a
    scene's own UI."""
    return [
        ui.image("CelebrationAnim", pos=celebration_at, size=celebration_size, sprite=None,
                 raycast=False, active=False, preserve=True),
        # The cover takes no taps: the buttons work as soon as they are in, even while the
        # cover still fades.
        ui.image("ImageTransition", size=(0, 0), sprite=ui.SQUARE, color=ui.CREAM,
                 place=dict(anchor_min=(0, 0), anchor_max=(1, 1)), raycast=False,
                 extra=[comp("FadingImage", fadeInValue=1, fadeOutValue=0)]),
        obj("Loading", rect=stretch(), children=[
            ui.image("LoadingAnim", pos=(0, 60), size=(420, 420), sprite=None, raycast=False,
                     preserve=True),
            ui.text("LoadingText", "Getting ready...", 56, ui.SOFT_INK, pos=(0, -230),
                    box=(900, 100)),
        ]),
    ]


def frame_instance(controller):
    """The prefab in a scene, its buttons bound to the scene's controller object."""
    def bind(path, op):
        return {"path": path, "components": {"Button": {"onClick": [ui.binding(controller, op)]}}}
    return prefab(PREFAB, instance_name=FRAME, overrides=[
        bind("ButtonBack", "Back"),
        bind("ButtonSpeaker", "Speaker"),
        bind("ButtonInstruction", "OpenInstruction"),
        bind("InstructionPanel/Card/Close", "CloseInstruction"),
        bind("FinishPanel/Card/Replay", "Replay"),
        bind("FinishPanel/Card/Next", "Next"),
        bind("FinishPanel/Card/Home", "Home"),
    ])


def world(dots, dot_y=-4.7):
    """Camera, the scene's own UI input (the main scene's is off while an activity is open),
    background, progress dots and confetti."""
    spacing = 0.55
    first = -(dots - 1) * spacing / 2
    return [
        obj("Camera", position=(0, 0, -10), components=[comp("Camera", orthographicSize=5.4)]),
        obj("EventSystem", components=[comp("EventSystem")]),
        obj("Background", position=(0, 0, 20), scale=(1, 1, 1),
            components=[comp("SpriteRenderer", sprite="bg_child", sortingOrder=-100)]),
        obj("Dots", children=[
            obj(f"Dot{i + 1}", position=(first + i * spacing, dot_y, 0), scale=(0.32, 0.32, 1),
                components=[comp("SpriteRenderer", sprite=ui.CIRCLE,
                                 color=[0.8196079, 0.8196079, 0.8196079, 1], sortingOrder=5)])
            for i in range(dots)]),
        obj("Confetti", active=False, position=(0, 0, 1),
            components=[comp("Confetti", sortingOrder=50)]),
    ]


def base_fields(dots, label, instruction_anim):
    """The ParentSet fields of a scene built with this frame."""
    f = FRAME
    return {
        "label": label,
        "confetti": ref("Confetti"),
        "indexCounter": [ref(f"Dots/Dot{i + 1}") for i in range(dots)],
        "imageTransition": ref(f"{f}/ImageTransition"),
        "buttonBack": ref(f"{f}/ButtonBack"),
        "buttonSpeaker": ref(f"{f}/ButtonSpeaker"),
        "buttonInstruction": ref(f"{f}/ButtonInstruction"),
        "loading": ref(f"{f}/Loading"),
        "loadingText": ref(f"{f}/Loading/LoadingText"),
        "finishPanel": ref(f"{f}/FinishPanel"),
        "instructionPanel": ref(f"{f}/InstructionPanel"),
        "webInstructionPanel": ref(f"{f}/WebInstructionPanel"),
        "instructionAnim": ref(f"{f}/InstructionPanel/Card/InstructionAnim"),
        "instructionAnimName": instruction_anim,
        "celebrationAnim": ref(f"{f}/CelebrationAnim"),
        "loadingAnim": ref(f"{f}/Loading/LoadingAnim"),
        "instructionText": ref(f"{f}/InstructionText"),
        "iconNext": "icon_next",
    }
