"""The social narratives (content/lessons/narratives.json): the page in the world, previous and
next at the sides and the speaker button that says the page again. Each narrative names its
own label; its pages are baked as "sn<n>_<page>" with the narration "sn<n>_<page>_audio"."""
from . import lesson_frame, sources, ui
from .scene import ref

SCENE = "SocialNarratives"
C = "Controller"
COUNT = 33


def narrative_record(n, story):
    where = "%s/narrative%d" % (SCENE, n)
    pages = story.get("pages", [])
    if not 4 <= len(pages) <= 8:
        raise SystemExit("%s: %d pages" % (where, len(pages)))
    for i, page in enumerate(pages, start=1):
        if not page.get("text") or not 1 <= len(page.get("emoji", [])) <= 2:
            raise SystemExit("%s: page %d needs its sentence and one or two pictures" % (where, i))
    return {"labelRef": "Narrative%d" % n,
            "activities": [{"picture": "sn%d_%d" % (n, i), "audio": "sn%d_%d_audio" % (n, i)}
                           for i in range(1, len(pages) + 1)]}


def write(writer, content_dir):
    stories = sources.load_json(content_dir, "lessons/narratives.json")["narratives"]
    if len(stories) != COUNT:
        raise SystemExit("%s: %d narratives, not %d" % (SCENE, len(stories), COUNT))
    c = lesson_frame.CANVAS
    fields = lesson_frame.base_fields("")
    del fields["label"]  # each narrative brings its own
    fields.update({
        "buttonSpeaker": ref(c + "/ButtonSpeaker"),
        "buttonPrevious": ref(c + "/ButtonPrevious"),
        "buttonNext": ref(c + "/ButtonNext"),
    })
    for n, story in enumerate(stories, start=1):
        fields["_activitiesNarrative%d" % n] = [narrative_record(n, story)]
    canvas_children = [
        lesson_frame.corner_button("ButtonSpeaker", "icon_speaker", C, "Speaker",
                                   colour=ui.PRIMARY),
        *lesson_frame.side_buttons(C, x=150, size=(190, 190)),
    ]
    page = lesson_frame.picture(at=(0, -0.3, 2), scale=1.0)
    lesson_frame.write_scene(writer, SCENE, [page], canvas_children, fields)
