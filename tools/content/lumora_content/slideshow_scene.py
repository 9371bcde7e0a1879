"""The picture slideshow with the spoken-word check (content/lessons/slideshows.json): the
slide on a soft scene, the pause button, the record button that listens while it is held,
the answer picture and the pause panel with previous, play and next."""
from . import lesson_frame, ui
from .scene import comp, obj, rect, ref

SCENE = "Slideshow"
RECORD_IN, RECORD_OUT = (0, 170), (0, -300)
# The category strings and the lists they choose, in the order the controller declares them.
LISTS = {
    "actions": "_activitiesActions", "animals": "_activitiesAnimals",
    "bodyParts": "_activitiesBodyParts", "days": "_activitiesDays",
    "emotions": "_activitiesEmotions", "food": "_activitiesFood",
    "fruits": "_activitiesFruits", "home": "_activitiesHome", "months": "_activitiesMonths",
    "planets": "_activitiesPlanets", "relations": "_activitiesRelations",
    "toys": "_activitiesToys", "vegetables": "_activitiesVegetables",
    "vehicles": "_activitiesVehicles",
}


def slide_key(slide):
    return slide.get("noun") or slide["key"]


DRAWN = ("calendar", "planet")


def slide_record(slide, pictures, where):
    """A slide as the controller reads it: picture and clip keys, and the word to say."""
    key = slide_key(slide)
    if "noun" in slide:
        picture = pictures.require(slide["noun"], where)
        word = pictures.word(slide["noun"])
    else:
        # A picture of the slideshow's own: a Twemoji or one the bake draws.
        if "emoji" not in slide and slide.get("draw") not in DRAWN:
            raise SystemExit("%s: slide '%s' names no picture" % (where, key))
        picture = "ss_" + key
        word = slide["word"]
    return {"picture": picture, "audio": "ss_%s_say" % key, "pronunciation": word.lower()}


def record_button():
    """The record control: held to record (a HoldButton), with the microphone icon."""
    size = (220, 220)
    return obj("ButtonRecord", rect=rect(pos=RECORD_OUT, size=size, **ui.BOTTOM), components=[
        comp("Image", sprite=ui.CIRCLE, color=ui.rgb("#EB5757")),
        comp("HoldButton", onPress=[ui.binding("Controller", "StartRecording")],
             onRelease=[ui.binding("Controller", "StopRecording")]),
        comp("MovingUI", moveInTo=list(RECORD_IN), moveOutTo=list(RECORD_OUT)),
    ], children=[ui.image("Icon", size=(136, 136), sprite="icon_mic", raycast=False,
                          preserve=True)])


def write(writer, content_dir, pictures):
    data, lists = lesson_frame.keyed_source(content_dir, "lessons/slideshows.json", "lists",
                                            LISTS, SCENE)
    c = lesson_frame.CANVAS
    fields = lesson_frame.base_fields(data["label"])
    fields.update({
        "buttonPause": ref(c + "/ButtonPause"),
        "buttonRecord": ref(c + "/ButtonRecord"),
        "recordAnim": ref(c + "/RecordAnim"),
        "resultImage": ref(c + "/ResultImage"),
        "yay": "ss_yay",
        "ok": "ss_ok",
        "pausePanel": ref(c + "/PausePanel"),
        "buttonPrevious": ref(c + "/PausePanel/ButtonPrevious"),
        "buttonNext": ref(c + "/PausePanel/ButtonNext"),
    })
    for category, field in LISTS.items():
        slides = lists[category]
        if not 1 <= len(slides) <= 12:
            raise SystemExit("%s: list '%s' has %d slides" % (SCENE, category, len(slides)))
        fields[field] = [slide_record(s, pictures, "%s/%s" % (SCENE, category)) for s in slides]
    canvas_children = [
        lesson_frame.corner_button("ButtonPause", "icon_pause", "Controller", "Pause"),
        ui.image("RecordAnim", pos=(0, 170), size=(400, 400), sprite="record_ring",
                 raycast=False, active=False, place=ui.BOTTOM),
        record_button(),
        ui.image("ResultImage", pos=(600, 40), size=(400, 400), sprite="ss_ok", raycast=False,
                 active=False, preserve=True),
        lesson_frame.pause_panel(),
    ]
    # The speech client has an object of its own; the controller finds it when it starts.
    speech = obj("SpeechRecognition", components=[comp("SpeechRecognition")])
    lesson_frame.write_scene(writer, SCENE, [lesson_frame.picture(), speech], canvas_children,
                             fields)
