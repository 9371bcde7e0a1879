"""The kind words of the parents' corner (content/lessons/affirmations.json): the affirmations
as large text on a soft card and the quotes as baked picture cards, paged by hand over the
background loop, with the music switch in the corner."""
from . import lesson_frame, sources, ui
from .scene import comp, obj, rect, ref

C = "Controller"
SWITCH = (220, 124)


def music_switch():
    return ui.button("ButtonAudioToggle", (-170, -130), SWITCH, sprite="art_switch_on",
                     color=ui.WHITE, place=ui.TOP_RIGHT, moving=((-170, -130), (-170, 260)),
                     on_click=[ui.binding(C, "ToggleAudio")],
                     children=[ui.text("Caption", "Music", 48, ui.INK, pos=(-200, 0),
                                       box=(180, 80))])


def common_fields(label):
    c = lesson_frame.CANVAS
    fields = lesson_frame.base_fields(label)
    fields.update({
        "buttonAudioToggle": ref(c + "/ButtonAudioToggle"),
        "buttonPrevious": ref(c + "/ButtonPrevious"),
        "buttonNext": ref(c + "/ButtonNext"),
        "toggleOn": "art_switch_on",
        "toggleOff": "art_switch_off",
        "_audioClip": "calm_loop",
    })
    return fields


def write(writer, content_dir):
    data = sources.load_json(content_dir, "lessons/affirmations.json")
    affirmations, quotes = data["affirmations"], data["quotes"]
    for what, items in (("affirmations", affirmations), ("quotes", quotes)):
        if not 20 <= len(items) <= 30:
            raise SystemExit("kind words: %d %s, not 20 to 30" % (len(items), what))

    fields = common_fields("")
    del fields["picture"]  # a text, not a picture
    fields["textAffirmation"] = ref(lesson_frame.CANVAS + "/Card/Text")
    fields["_activitiesAffirmations"] = [{"affirmation": a} for a in affirmations]
    card = obj("Card", rect=rect(pos=(0, 0), size=(1240, 640), **ui.CENTER),
               components=[comp("Image", sprite=ui.ROUNDED, color=ui.rgb("#FFF4E0"),
                                type=ui.SLICED, cornerSize=48)],
               children=[ui.text("Text", "", 110, ui.INK, box=(1120, 560))])
    lesson_frame.write_scene(writer, "Affirmations", [],
                             [music_switch(), card, *lesson_frame.side_buttons(C)], fields)

    fields = common_fields(data["quotesLabel"])
    fields["_activitiesPQ1"] = [{"picture": "pq_%d" % i} for i in range(1, len(quotes) + 1)]
    page = lesson_frame.picture(at=(0, -0.2, 2), scale=0.95)
    lesson_frame.write_scene(writer, "PositiveQuotes", [page],
                             [music_switch(), *lesson_frame.side_buttons(C)], fields)
