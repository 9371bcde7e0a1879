#!/usr/bin/env python3
"""Bakes the app's assets into build/assets: PNG pictures and animation frames rendered from
SVG, WAV sounds, the splash video, and catalog.json, which lists every key with its file,
type and labels.

Incremental: a file is made again only when its recipe changed (see lumora_assets/jobs.py);
with nothing changed the bake only checks and exits.
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lumora_assets import animations, drag_pictures, letters, maths_pictures  # noqa: E402
from lumora_assets import memory_cards, pictures, sounds, svg, video  # noqa: E402
from lumora_assets import animal_pictures, body_parts, lessons  # noqa: E402
from lumora_assets import narrated_videos  # noqa: E402
from lumora_assets import spelling_pictures  # noqa: E402
from lumora_assets import animal_scene_pictures  # noqa: E402
from lumora_assets import animal_colours, animal_taps  # noqa: E402
from lumora_assets.catalog import Catalog  # noqa: E402
from lumora_assets.jobs import Runner  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def build_catalog(content_dir):
    cat = Catalog()
    pictures.write(cat, content_dir)
    drag_pictures.write(cat, content_dir)
    animal_pictures.write(cat, content_dir)
    animal_scene_pictures.write(cat, content_dir)
    maths_pictures.write(cat, content_dir)
    letters.write(cat, content_dir)
    animations.write(cat)
    sounds.write(cat, content_dir)
    lessons.write(cat, content_dir)
    video.write(cat)
    narrated_videos.write(cat, content_dir)
    memory_cards.write(cat, content_dir)  # last: its cards carry pictures baked before
    body_parts.write(cat, content_dir)
    spelling_pictures.write(cat, content_dir)
    animal_taps.write(cat, content_dir)  # after the nouns and animal pictures its cards carry
    animal_colours.write(cat, content_dir)
    return cat


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", required=True, help="folder of hand-written sources")
    parser.add_argument("--out", required=True, help="folder to bake into")
    parser.add_argument("--twemoji", default=os.path.join(HERE, "node_modules", "@twemoji", "svg"),
                        help="folder of the Twemoji SVG files")
    parser.add_argument("--jobs", type=int, default=0, help="worker processes (default: all cores)")
    parser.add_argument("--check", action="store_true",
                        help="make nothing; exit 1 when some file is missing or stale")
    args = parser.parse_args()

    if not os.path.isdir(args.twemoji):
        print("bake: the Twemoji pictures are missing (%s); run scripts/setup" % args.twemoji,
              file=sys.stderr)
        return 2
    svg.set_twemoji_dir(args.twemoji)
    args.out = os.path.abspath(args.out)
    os.makedirs(args.out, exist_ok=True)
    started = time.monotonic()
    cat = build_catalog(args.content)
    runner = Runner(args.out, workers=args.jobs or None)
    stale = runner.run(cat.jobs, dry_run=args.check)
    if args.check:
        print("bake: %d of %d files to make" % (len(stale), len(cat.jobs)))
        return 1 if stale else 0
    runner.prune(cat.jobs)
    changed = cat.write(args.out)
    print("bake: %d files made, %d up to date, catalogue %s (%.1f s)"
          % (len(stale), len(cat.jobs) - len(stale), "written" if changed else "unchanged",
             time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
