"""The speech-sound cards (content/lessons/articulation.json): the card's picture, previous and
next at the sides, the replay (speaker) button, the sound switch, and the settings panel with
its three position switches."""
from . import lesson_frame, ui
from .scene import comp, obj, rect, ref

SCENE = "Articulation"
C = "Controller"
# The sound strings and the lists they choose, in the order the controller declares them.
LISTS = {
    "b": "_activitiesB", "d": "_activitiesD", "f": "_activitiesF", "g": "_activitiesG",
    "h": "_activitiesH", "j": "_activitiesJ", "k": "_activitiesK", "l": "_activitiesL",
    "m": "_activitiesM", "n": "_activitiesN", "p": "_activitiesP", "s": "_activitiesS",
    "t": "_activitiesT", "th": "_activitiesTH", "v": "_activitiesV",
}
POSITIONS = ("beginning", "middle", "end")
SWITCH = (220, 124)


def cards(sound, positions, pictures):
    """The cards of one sound: its beginning cards, then the middle ones, then the end ones."""
    where = "%s/%s" % (SCENE, sound)
    unknown = set(positions) - set(POSITIONS)
    if unknown:
        raise SystemExit("%s: unknown positions %s" % (where, sorted(unknown)))
    out = []
    for level in POSITIONS:
        for key in positions.get(level, []):
            out.append({"picture": pictures.require(key, where), "audio": key + "_audio",
                        "level": level})
    return out


def settings_panel():
    rows = []
    for i, (name, caption, op) in enumerate((
            ("ButtonBeginningToggle", "At the beginning", "ToggleBeginning"),
            ("ButtonMiddleToggle", "In the middle", "ToggleMiddle"),
            ("ButtonEndToggle", "At the end", "ToggleEnd"))):
        y = 130 - i * 150
        rows.append(ui.text(name + "Caption", caption, 56, ui.INK, pos=(-150, y),
                            box=(520, 110), align=ui.MIDDLE_LEFT))
        rows.append(ui.button(name, (280, y), SWITCH, sprite="art_switch_on", color=ui.WHITE,
                              on_click=[ui.binding(C, op)]))
    card = ui.card("Card", (1000, 760), children=[
        ui.text("Title", "Where is the sound?", 72, ui.INK, pos=(0, 290), box=(900, 110)),
        *rows,
        ui.button("ButtonCancel", (-200, -280), (300, 120), caption="Cancel", color=ui.SKY,
                  caption_color=ui.INK, on_click=[ui.binding(C, "CloseSettings")]),
        ui.button("ButtonDone", (200, -280), (300, 120), caption="Done", color=ui.GREEN,
                  caption_color=ui.INK, on_click=[ui.binding(C, "DoneSettings")]),
    ])
    return ui.overlay("SettingsPanel", card)


def write(writer, content_dir, pictures):
    data, sounds = lesson_frame.keyed_source(content_dir, "lessons/articulation.json",
                                             "sounds", LISTS, SCENE)
    c = lesson_frame.CANVAS
    fields = lesson_frame.base_fields(data["label"])
    fields.update({
        "buttonSpeaker": ref(c + "/ButtonSpeaker"),
        "buttonAudioToggle": ref(c + "/ButtonAudioToggle"),
        "buttonSettings": ref(c + "/ButtonSettings"),
        "buttonPrevious": ref(c + "/ButtonPrevious"),
        "buttonNext": ref(c + "/ButtonNext"),
        "settingsPanel": ref(c + "/SettingsPanel"),
        "buttonBeginningToggle": ref(c + "/SettingsPanel/Card/ButtonBeginningToggle"),
        "buttonMiddleToggle": ref(c + "/SettingsPanel/Card/ButtonMiddleToggle"),
        "buttonEndToggle": ref(c + "/SettingsPanel/Card/ButtonEndToggle"),
        "noCards": ref(c + "/NoCards"),
        "toggleOn": "art_switch_on",
        "toggleOff": "art_switch_off",
        "bgActive": "art_speaker_on",
        "bgInactive": "art_speaker_off",
    })
    for sound, field in LISTS.items():
        fields[field] = cards(sound, sounds[sound], pictures)
    canvas_children = [
        lesson_frame.corner_button("ButtonSettings", "icon_settings", C, "OpenSettings",
                                   colour=ui.PRIMARY),
        ui.button("ButtonAudioToggle", (-470, -130), SWITCH, sprite="art_switch_on",
                  color=ui.WHITE, place=ui.TOP_RIGHT, moving=((-470, -130), (-470, 260)),
                  on_click=[ui.binding(C, "ToggleAudio")],
                  children=[ui.text("Caption", "Sound", 48, ui.INK, pos=(-200, 0),
                                    box=(180, 80))]),
        # The speaker button replays the card's word; Speaker itself does nothing.
        ui.button("ButtonSpeaker", (0, 150), (200, 200), icon="icon_speaker",
                  sprite="art_speaker_on", color=ui.WHITE, place=ui.BOTTOM,
                  moving=((0, 150), (0, -300)), on_click=[ui.binding(C, "Play")]),
        *lesson_frame.side_buttons(C),
        obj("NoCards", active=False, rect=rect(pos=(0, 40), size=(1000, 320), **ui.CENTER),
            components=[comp("Image", sprite=ui.ROUNDED, color=ui.WHITE, type=ui.SLICED,
                             cornerSize=48)],
            children=[ui.text("Text", "No cards for these positions", 64, ui.INK,
                              box=(900, 260))]),
        settings_panel(),
    ]
    lesson_frame.write_scene(writer, SCENE, [lesson_frame.picture()], canvas_children, fields)
