#!/usr/bin/env python3
"""Writes the C++ view of content/levels.json: the levels of the exercise categories with their
counters and set-ID ranges, and the set-ID range of every activity scene. The program, the
menus and the scene generator all read the same file, so a range is written once."""
import argparse
import json
import os


def check(levels):
    scenes = sorted(levels["scenes"], key=lambda s: s["first"])
    for a, b in zip(scenes, scenes[1:]):
        if a["last"] >= b["first"]:
            raise SystemExit(f"levels.json: {a['scene']} and {b['scene']} overlap")
    for s in scenes:
        if s["first"] > s["last"]:
            raise SystemExit(f"levels.json: {s['scene']} has an empty range")
    return scenes


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--levels", required=True)
    p.add_argument("--out", required=True)
    args = p.parse_args()
    with open(args.levels, encoding="utf-8") as f:
        levels = json.load(f)
    scenes = check(levels)
    lines = ["// Generated from content/levels.json by tools/content/levels_header.py.",
             "// X(level key, counter prefix, first set ID, last set ID, category key)",
             "#define LUMORA_LEVELS(X) \\"]
    for cat in levels["categories"]:
        for lv in cat["levels"]:
            counter = lv.get("counter", lv["key"])
            lines.append(f'  X({lv["key"]}, {counter}, {lv["first"]}, {lv["last"]}, '
                         f'"{cat["key"]}") \\')
    lines.append("")
    lines.append("// X(scene name, first set ID, last set ID), ascending")
    lines.append("#define LUMORA_SCENE_RANGES(X) \\")
    for s in scenes:
        lines.append(f'  X("{s["scene"]}", {s["first"]}, {s["last"]}) \\')
    lines.append("")
    text = "\n".join(lines) + "\n"
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    old = None
    if os.path.exists(args.out):
        with open(args.out, encoding="utf-8") as f:
            old = f.read()
    if old != text:  # an unchanged header rebuilds nothing
        with open(args.out, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
