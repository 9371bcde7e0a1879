"""The splash video: the penguin waving hello over the cream ground with the name "Lumora",
rendered as SVG frames and encoded by ffmpeg. Also the engine tests' counter video."""
import math

from . import svg
from .jobs import Job
from .svg import ease_in_out, ease_out_back, fmt, phase

WIDTH, HEIGHT = 1280, 720
FPS = 25
# Short, so that home is usable (shown, its menu slid in) within 1.1 s of launch: the window's
# first frame, the video's start and the menu's 0.25 s slide come on top of it.
SECONDS = 0.32
FRAMES_DIR = "video/splash_frames"
ENCODE = ["-c:v", "libx264", "-preset", "medium", "-crf", "20", "-pix_fmt", "yuv420p",
          "-g", str(FPS), "-movflags", "+faststart"]


def splash_frame(n):
    s = n / float(FPS)  # seconds into the clip
    body = '<rect width="%d" height="%d" fill="%s"/>' % (WIDTH, HEIGHT, svg.CREAM)
    for colour, x, y, r in (("#FFE3B3", 90, 90, 190), ("#FFD9C7", 1200, 100, 160),
                            ("#E1F1DA", 80, 660, 170), ("#DDEBFA", 1190, 650, 200)):
        body += '<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.7"/>' % (x, y, r, colour)
    # The penguin pops up, then waves (a gentle tilt) for the rest of the clip.
    rise = ease_out_back(phase(s, 0.0, 0.16))
    wave = 9 * math.sin(2 * math.pi * max(0.0, s - 0.12) * 2.5) * phase(s, 0.12, 0.2)
    size = 300 * (0.6 + 0.4 * rise)
    body += ('<ellipse cx="640" cy="470" rx="%s" ry="18" fill="%s" opacity="0.16"/>'
             % (fmt(120 * (0.6 + 0.4 * rise)), svg.SHADOW))
    body += svg.emoji("1f427", 640, 470, size, rotate=wave, opacity=min(1.0, rise * 1.5 + 0.01))
    # The name fades in below it and stands whole for the last frames.
    k = ease_in_out(phase(s, 0.08, 0.24))
    body += svg.text(640, 600 + 12 * (1 - k), 112, "Lumora", fill=svg.INK, weight="bold",
                     opacity=max(0.0, k))
    return svg.doc(WIDTH, HEIGHT, body)


def write(cat, out_dir_rel="video"):
    count = int(round(SECONDS * FPS))
    frames = []
    for n in range(count):
        frame = "%s/f%03d.png" % (FRAMES_DIR, n + 1)
        cat.job(Job(output=frame, kind="svg", svg=splash_frame(n), width=WIDTH,
                    height=HEIGHT))
        frames.append(frame)
    out = "video/splash.mp4"
    # The frame count bounds the read: frames of a longer earlier bake may still lie there.
    cat.job(Job(output=out, kind="video", inputs=frames, steps=[
        ["ffmpeg", "-y", "-loglevel", "error", "-framerate", str(FPS), "-i",
         "{outdir}/%s/f%%03d.png" % FRAMES_DIR, "-frames:v", str(count)] + ENCODE + ["{out}"]]))
    cat.add("splash", out, "video", ["Resources", "Video"])

    # Engine test video, not in the catalogue: 50 frames of 64 x 64 at 25 fps, each a flat
    # grey of level 16 + 4 n (n the frame index from 0), a key frame every 10 frames.
    cat.job(Job(output="fixtures/frame_counter.mp4", kind="video", steps=[
        ["ffmpeg", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
         "color=c=black:s=64x64:r=25:d=2,format=gray,geq=lum='16+4*N'", "-c:v", "libx264",
         "-preset", "medium", "-qp", "0", "-pix_fmt", "yuv420p", "-g", "10", "-bf", "2",
         "-frames:v", "50", "-movflags", "+faststart", "{out}"]]))
