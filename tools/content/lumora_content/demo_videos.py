"""The demonstration videos for grown-ups in the main scene: the list (a tile a video, from
content/caregiver_videos.json) and the player (the video area, its pause/play overlay, the
seek bar, the loading display and the back button)."""
import json
import os

from . import shell_screens, ui
from .scene import comp, obj, rect, ref, stretch

CANVAS = "Canvas/"
BACK_IN, BACK_OUT = (130, -130), (130, 260)
DARK = ui.rgb("#1E2430")


def load_videos(content_dir):
    with open(os.path.join(content_dir, "caregiver_videos.json"), encoding="utf-8") as f:
        table = json.load(f)
    with open(os.path.join(content_dir, "pictures.json"), encoding="utf-8") as f:
        nouns = {p["key"] for p in json.load(f)["pictures"]}
    known = nouns | set(table.get("pictures", {}))
    paths = set()
    for video in table["videos"]:
        for name in [video["picture"]] + [t for s in video["steps"] for t in s["tiles"]]:
            if name not in known:
                raise ValueError("caregiver_videos.json: video %s names the picture %r, which "
                                 "nobody bakes" % (video["id"], name))
        if video["path"] in paths or "://" in video["path"]:
            raise ValueError("caregiver_videos.json: video %s: a path on the video host, once"
                             % video["id"])
        paths.add(video["path"])
    return table["videos"]


def _back(controller):
    """The screen's back button, bound to the Back of the object that holds its manager."""
    return ui.button("ButtonBack", BACK_IN, (180, 180), icon="icon_back", color=ui.PRIMARY,
                     place=ui.TOP_LEFT, moving=(BACK_IN, BACK_OUT),
                     on_click=[ui.binding(controller, "Back")])


def dm_list(videos):
    path = CANVAS + "DMListPanel"
    # Rows of three tiles under the hint, 40 apart; each title fits its tile on one line.
    columns = 3
    tiles = []
    for i, video in enumerate(videos):
        row, col = divmod(i, columns)
        count = min(columns, len(videos) - row * columns)
        x = (col - (count - 1) / 2) * 520
        y = 100 - row * 400
        tiles.append(shell_screens._tile(
            "Video_" + video["id"], (x, y), "demo_%s_picture" % video["id"], video["title"],
            ui.PRIMARY, [ui.binding(path, "OpenVideo", video["path"])], size=(480, 360),
            caption_size=38))
    children = [
        ui.text("Title", "Videos for grown-ups", 72, ui.INK, pos=(0, -110), box=(1400, 110),
                place=ui.TOP, font=ui.DEJAVU),
        ui.text("Hint", "Short films that show how to use the app with your child", 38,
                ui.SOFT_INK, pos=(0, -200), box=(1400, 70), place=ui.TOP, font=ui.DEJAVU),
        *tiles,
        _back(path),
    ]
    return shell_screens._panel("DMListPanel", children, [
        comp("DMListManager", buttonBack=ref(path + "/ButtonBack"))], background="bg_caregiver")


def dm_video():
    path = CANVAS + "DMVideoPanel"
    player = path + "/Player"
    video_area = obj("VideoPanel", rect=rect(pos=(0, 0), size=(480, 270)), components=[
        comp("VideoPlayer"),
        comp("RawImage", enabled=False, raycastTarget=True),
        comp("Button", onClick=[ui.binding(player, "ShowPausePlay")]),
    ])
    overlay = obj("PausePlay", active=False, rect=rect(pos=(0, 0), size=(240, 240)), components=[
        comp("Image", sprite="icon_pause", color=ui.PRIMARY, preserveAspect=True),
        comp("Button", interactable=False, onClick=[ui.binding(player, "PausePlay")]),
        comp("FadingImage", fadeInValue=1, fadeOutValue=0),
    ])
    bar_w = 1500
    # The finger's area reaches past both ends of the bar, so a press beside it seeks to an end.
    seekbar = obj("Seekbar", rect=rect(pos=(0, 70), size=(bar_w + 200, 100), **ui.BOTTOM), components=[
        comp("Image", sprite=ui.SQUARE, color=[1, 1, 1, 0], raycastTarget=True),
        comp("SeekBarArea", player=ref(player)),
    ], children=[
        ui.image("SeekbarBg", size=(bar_w, 22), sprite=ui.SQUARE, color=ui.rgb("#FFFFFF", 0.7),
                 raycast=False),
        ui.image("SeekbarProgress", size=(bar_w, 22), sprite=ui.SQUARE, color=ui.PRIMARY,
                 raycast=False, fill=0),
    ])
    loading = obj("Loading", rect=stretch(), components=[
        comp("Image", sprite=ui.SQUARE, color=ui.CAREGIVER_BG, raycastTarget=False)], children=[
        ui.image("Spinner", pos=(0, 80), size=(160, 160), sprite="penguin", raycast=False,
                 preserve=True, extra=[comp("ImageRotation", rotationSpeed=120)]),
    ])
    loading_text = ui.text("LoadingText", "Loading the video...", 46, ui.INK, pos=(0, -90),
                           box=(1500, 160), font=ui.DEJAVU)
    children = [
        obj("Player", rect=stretch(), components=[
            comp("DMVideoManager", buttonBack=ref(path + "/ButtonBack"),
                 loading=ref(path + "/Loading"), loadingText=ref(path + "/LoadingText"),
                 videoPanel=ref(player + "/VideoPanel"), play="icon_play", pause="icon_pause",
                 seekbarBg=ref(path + "/Seekbar/SeekbarBg"),
                 seekbarProgress=ref(path + "/Seekbar/SeekbarProgress")),
        ], children=[video_area, overlay]),
        seekbar,
        loading,
        loading_text,
        _back(player),
    ]
    panel = shell_screens._panel("DMVideoPanel", children, background=None)
    panel["components"] = [comp("Image", sprite=ui.SQUARE, color=DARK, raycastTarget=True)]
    return panel


def builders(content_dir):
    videos = load_videos(content_dir)
    return {"DMListPanel": lambda: dm_list(videos), "DMVideoPanel": dm_video}
