"""Reads the hand-written sources in content/."""
import json
import os


def load_json(content_dir, name):
    with open(os.path.join(content_dir, name), encoding="utf-8") as f:
        return json.load(f)


def levels(content_dir):
    return load_json(content_dir, "levels.json")


_scene_ranges = {}


def read_scene_ranges(content_dir):
    """Reads the set-ID range of every activity scene from content/levels.json, the one place
    it is written (the program reads the same table)."""
    _scene_ranges.clear()
    for row in levels(content_dir)["scenes"]:
        _scene_ranges[row["scene"]] = (row["first"], row["last"] - row["first"] + 1)


def scene_range(scene):
    """(first set ID, number of sets) of a scene in content/levels.json."""
    if scene not in _scene_ranges:
        raise SystemExit(f"content/levels.json: no set range for scene {scene}")
    return _scene_ranges[scene]
