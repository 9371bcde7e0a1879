#!/usr/bin/env python3
"""Writes the C++ view of content/levels.json: the levels of the exercise categories with their
counters and set-ID ranges, and the set-ID range of every activity scene; and, in a file of its
own, the number run of every animal game scene. The program, the menus and the scene generator
all read the same file, so a range is written once."""
import argparse
import json
import os
import re


def check(levels):
    scenes = sorted(levels["scenes"], key=lambda s: s["first"])
    for a, b in zip(scenes, scenes[1:]):
        if a["last"] >= b["first"]:
            raise SystemExit(f"levels.json: {a['scene']} and {b['scene']} overlap")
    for s in scenes:
        if s["first"] > s["last"]:
            raise SystemExit(f"levels.json: {s['scene']} has an empty range")
    return scenes


GAMES_PER_LEVEL = 54


def check_animal_games(levels):
    """The animal game runs follow one another from game 1, each at least one game long, and
    each class name tells its run (basic game N is number N, intermediate game N is 54 + N)."""
    games = levels["animalGames"]
    expected = 1
    for g in games:
        if g["first"] != expected or g["last"] < g["first"]:
            raise SystemExit(f"levels.json: animal game {g['scene']} does not follow on from "
                             f"game {expected - 1}")
        m = re.fullmatch(r"Animals(Basic|Intermediate)Set(\d+)To(\d+)", g["scene"])
        offset = GAMES_PER_LEVEL if m and m.group(1) == "Intermediate" else 0
        if not m or (int(m.group(2)) + offset, int(m.group(3)) + offset) != (g["first"], g["last"]):
            raise SystemExit(f"levels.json: animal game {g['scene']} does not play the games "
                             f"its name gives")
        expected = g["last"] + 1
    return games


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:  # an unchanged header rebuilds nothing
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--levels", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--animal-out", required=True)
    args = p.parse_args()
    with open(args.levels, encoding="utf-8") as f:
        levels = json.load(f)
    scenes = check(levels)
    games = check_animal_games(levels)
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
    write_if_changed(args.out, "\n".join(lines) + "\n")

    animal = ["// Generated from content/levels.json by tools/content/levels_header.py.",
              "// X(scene name, first game number, last game number), in order from game 1",
              "#define LUMORA_ANIMAL_GAME_RUNS(X) \\"]
    for g in games:
        animal.append(f'  X("{g["scene"]}", {g["first"]}, {g["last"]}) \\')
    animal.append("")
    write_if_changed(args.animal_out, "\n".join(animal) + "\n")

if __name__ == "__main__":
    main()
