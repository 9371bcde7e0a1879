"""The good-manners lesson (content/lessons/good_manners.json): four levels of videos on the
video host, each list a path per video. The scene holds the video panel (on a canvas of its
own under the lesson's buttons), the pause button and the pause panel of the timed lessons.

The list is refused when a level is missing or empty, a path is not a plain path on the video
host, a path comes twice, or a step names a picture nobody bakes."""
import re

from . import lesson_frame, sources, ui
from .scene import comp, obj, rect, ref, stretch

SCENE = "GoodMannersHabits"
LEVELS = {"gmhlevel1": "_activitiesGMHLevel1", "gmhlevel2": "_activitiesGMHLevel2",
          "gmhlevel3": "_activitiesGMHLevel3", "gmhlevel4": "_activitiesGMHLevel4"}
PATH = re.compile(r"^videos/[a-z0-9_]+$")
VIDEO_UI = "VideoUI"


def levels(content_dir, pictures):
    """The four levels' videos, checked."""
    data = sources.load_json(content_dir, "lessons/good_manners.json")
    own = set(data.get("pictures", {}))
    if set(data["levels"]) != set(LEVELS):
        raise SystemExit("%s: the levels must be exactly %s" % (SCENE, sorted(LEVELS)))
    seen = set()
    for level, videos in data["levels"].items():
        if not videos:
            raise SystemExit("%s: %s has no videos" % (SCENE, level))
        for video in videos:
            where = "%s/%s/%s" % (SCENE, level, video.get("id"))
            path = video["path"]
            if not PATH.match(path) or path in seen:
                raise SystemExit("%s: %r is not a plain video path of its own" % (where, path))
            seen.add(path)
            if not video.get("steps"):
                raise SystemExit("%s: a video needs its steps" % where)
            for step in video["steps"]:
                for name in step["pictures"]:
                    if name not in own:
                        pictures.require(name, where)
    return data["levels"]


def video_canvas():
    """The video panel, drawn under the lesson's canvas: the lesson grows it to the screen."""
    return obj(VIDEO_UI, rect=stretch(), components=[comp("Canvas", sortingOrder=5)], children=[
        obj("VideoArea", rect=stretch(), children=[
            obj("VideoPanel", rect=rect(pos=(0, 0), size=(480, 270)), components=[
                comp("VideoPlayer"),
                comp("RawImage", enabled=False, raycastTarget=False),
            ]),
        ]),
    ])


def write(writer, content_dir, pictures):
    table = levels(content_dir, pictures)
    c = lesson_frame.CANVAS
    fields = lesson_frame.base_fields("")
    del fields["label"], fields["picture"]
    fields.update({
        "buttonPause": ref(c + "/ButtonPause"),
        "pausePanel": ref(c + "/PausePanel"),
        "buttonPrevious": ref(c + "/PausePanel/ButtonPrevious"),
        "buttonNext": ref(c + "/PausePanel/ButtonNext"),
        "videoPanel": ref(VIDEO_UI + "/VideoArea/VideoPanel"),
    })
    for level, field in LEVELS.items():
        fields[field] = [{"videoUrl": v["path"]} for v in table[level]]
    canvas_children = [
        lesson_frame.corner_button("ButtonPause", "icon_pause", "Controller", "Pause"),
        lesson_frame.pause_panel(),
    ]
    lesson_frame.write_scene(writer, SCENE, [video_canvas()], canvas_children, fields)
