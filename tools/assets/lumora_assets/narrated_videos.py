"""Narrated videos made from drawn steps: the demonstration videos for grown-ups (content/
caregiver_videos.json) and the good-manners videos for children (content/lessons/
good_manners.json). Each step is a still screen drawn as SVG (rendered by rsvg-convert)
that lasts STEP_SECONDS while espeak-ng says its sentence; ffmpeg joins the stills and the
narration into H.264 with an AAC sound track, +faststart so it plays while it downloads.

Also a short test clip with a sound track (fixtures/sound_counter.mp4) for the engine's
video tests."""
import json
import os
from xml.sax.saxutils import escape

from . import svg
from .jobs import Job
from .pictures import load_nouns
from .sounds import PEAK_DB, SPEECH_RMS_DB, TRIM, VOICE

WIDTH, HEIGHT = 960, 540
FPS = 10
STEP_SECONDS = 4
SPEECH_SECONDS = 3.5   # a longer sentence is said a little quicker to fit its step
SOUND_RATE = "22050"
THUMB = 256
HAND = "1f446"         # the hand that points at the control to press
LABEL = "DemonstrationVideos"

ENCODE = ["-c:v", "libx264", "-preset", "medium", "-crf", "24", "-pix_fmt", "yuv420p",
          "-g", str(FPS), "-c:a", "aac", "-b:a", "64k", "-movflags", "+faststart"]


def load_videos(content_dir):
    with open(os.path.join(content_dir, "caregiver_videos.json"), encoding="utf-8") as f:
        return json.load(f)


def picture_codes(table, content_dir):
    """Every picture name a step may use, with its Twemoji code: the nouns and the list's own."""
    codes = {n["key"]: n["emoji"] for n in load_nouns(content_dir)}
    codes.update(table.get("pictures", {}))
    return codes


def _code(codes, name, where):
    if name not in codes:
        raise ValueError("%s names the picture %r, which neither pictures.json nor the list's "
                         "own pictures hold" % (where, name))
    return codes[name]


def step_screen(title, codes, captions, press, saying):
    """One drawn screen: the title, a row of tiles with their pictures and captions, the hand
    on the tile to press, and the sentence as a caption strip."""
    body = '<rect width="%d" height="%d" fill="%s"/>' % (WIDTH, HEIGHT, svg.CAREGIVER_BG)
    body += '<rect width="%d" height="86" fill="%s"/>' % (WIDTH, svg.PRIMARY)
    body += svg.text(WIDTH / 2, 58, 40, escape(title), fill="#FFFFFF", weight="bold")
    n = len(codes)
    tile_w, tile_h, gap = 220, 250, 40
    left = (WIDTH - (n * tile_w + (n - 1) * gap)) / 2
    top = 130
    for i, (code, caption) in enumerate(zip(codes, captions)):
        x = left + i * (tile_w + gap)
        chosen = i == press
        body += svg.rounded_tile(x, top, tile_w, tile_h, 28, "#6635C8" if chosen else svg.TILE,
                                 border=svg.TILE_BORDER, border_width=4)
        body += svg.emoji(code, x + tile_w / 2, top + 175, 140)
        body += svg.text(x + tile_w / 2, top + 225, 28, escape(caption),
                         fill="#FFFFFF" if chosen else svg.INK, weight="bold")
    if 0 <= press < n:
        hx = left + press * (tile_w + gap) + tile_w * 0.7
        body += svg.emoji(HAND, hx, top + tile_h + 95, 110)
    body += '<rect x="40" y="%d" width="%d" height="64" rx="20" fill="#FFFFFF" opacity="0.92"/>' % (
        HEIGHT - 84, WIDTH - 80)
    body += svg.text(WIDTH / 2, HEIGHT - 42, 28, escape(saying), fill=svg.INK)
    return svg.doc(WIDTH, HEIGHT, body, defs=svg.shadow_filter())


def narrated_clip(cat, output, frames, sayings):
    """A video of still frames (outputs of svg jobs), each shown STEP_SECONDS while its
    sentence is said."""
    steps = []
    parts = []
    for i, saying in enumerate(sayings):
        raw, cut, fit, part = ("{tmp}/s%d_%s.wav" % (i, name) for name in ("raw", "cut", "fit", "p"))
        steps += [VOICE + ["-w", raw, saying],
                  ["sox", raw, "-b", "16", cut] + TRIM,
                  ["@fit", cut, fit, str(SPEECH_SECONDS)],
                  ["sox", fit, "-r", SOUND_RATE, "-c", "1", part, "pad", "0.3", str(STEP_SECONDS),
                   "trim", "0", str(STEP_SECONDS)]]
        parts.append(part)
    steps.append(["sox"] + parts + ["{tmp}/narration.wav"])
    steps.append(["@normalise", "{tmp}/narration.wav", "{tmp}/voice.wav", SPEECH_RMS_DB, PEAK_DB])
    video = ["ffmpeg", "-y", "-loglevel", "error"]
    for frame in frames:
        video += ["-loop", "1", "-framerate", str(FPS), "-t", str(STEP_SECONDS),
                  "-i", "{in:%s}" % frame]
    video += ["-i", "{tmp}/voice.wav", "-filter_complex",
              "".join("[%d:v]" % i for i in range(len(frames))) +
              "concat=n=%d:v=1:a=0,format=yuv420p[v]" % len(frames),
              "-map", "[v]", "-map", "%d:a" % len(frames)] + ENCODE + ["{out}"]
    steps.append(video)
    cat.job(Job(output=output, kind="video", inputs=list(frames), steps=steps))


def thumbnail(code):
    body = svg.rounded_tile(8, 8, THUMB - 16, THUMB - 16, 40, svg.TILE, border=svg.TILE_BORDER,
                            border_width=6, shadow=False)
    body += svg.emoji(code, THUMB / 2, THUMB - 40, 170)
    return svg.doc(THUMB, THUMB, body)


def drawn_video(cat, folder, vid, steps, codes, where):
    """One video of drawn steps, video/<folder>/<vid>.mp4: each step is (screen title, picture
    names, captions, the tile pressed or -1, the sentence said)."""
    frames = []
    for n, (screen, names, captions, press, saying) in enumerate(steps):
        tiles = [_code(codes, name, where) for name in names]
        if len(captions) != len(tiles):
            raise ValueError("%s, step %d: one caption a picture" % (where, n + 1))
        frame = "video/%s/%s_step%d.png" % (folder, vid, n + 1)
        cat.job(Job(output=frame, kind="svg", width=WIDTH, height=HEIGHT,
                    svg=step_screen(screen, tiles, captions, press, saying)))
        frames.append(frame)
    out = "video/%s/%s.mp4" % (folder, vid)
    narrated_clip(cat, out, frames, [step[4] for step in steps])
    return out


def load_manners(content_dir):
    with open(os.path.join(content_dir, "lessons", "good_manners.json"), encoding="utf-8") as f:
        return json.load(f)


def write_manners(cat, content_dir):
    """The good-manners videos: each step shows the habit in a few pictures under the video's
    title, said aloud. The video host serves them (the stand-in from video/manners)."""
    table = load_manners(content_dir)
    codes = picture_codes(table, content_dir)
    for level, videos in table["levels"].items():
        for video in videos:
            steps = [(video["title"], s["pictures"], s["captions"], -1, s["say"])
                     for s in video["steps"]]
            drawn_video(cat, "manners", video["id"], steps, codes,
                        "good_manners.json: %s video %s" % (level, video["id"]))


def write(cat, content_dir):
    table = load_videos(content_dir)
    codes = picture_codes(table, content_dir)
    for video in table["videos"]:
        vid = video["id"]
        where = "caregiver_videos.json: video %s" % vid
        steps = [(s["screen"], s["tiles"], s["captions"], s.get("press", -1), s["say"])
                 for s in video["steps"]]
        out = drawn_video(cat, "demo", vid, steps, codes, where)
        cat.add("demo_" + vid, out, "video", [LABEL])
        cat.svg_picture("demo_" + vid + "_picture", "video/demo",
                        thumbnail(_code(codes, video["picture"], where)), THUMB, THUMB, [LABEL])
    write_manners(cat, content_dir)

    # Engine test clip, not in the catalogue: 2 s of 64 x 64 at 25 fps (a grey that brightens
    # frame by frame) over a 440 Hz tone, AAC at 22.05 kHz.
    cat.job(Job(output="fixtures/sound_counter.mp4", kind="video", steps=[
        ["ffmpeg", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
         "color=c=black:s=64x64:r=25:d=2,format=gray,geq=lum='16+4*N'", "-f", "lavfi", "-i",
         "sine=frequency=440:sample_rate=22050:duration=2", "-c:v", "libx264", "-preset",
         "medium", "-qp", "0", "-pix_fmt", "yuv420p", "-g", "10", "-frames:v", "50",
         "-c:a", "aac", "-b:a", "64k", "-movflags", "+faststart", "{out}"]]))
