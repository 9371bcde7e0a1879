"""Reads the hand-written sources in content/."""
import json
import os


def load_json(content_dir, name):
    with open(os.path.join(content_dir, name), encoding="utf-8") as f:
        return json.load(f)


def levels(content_dir):
    return load_json(content_dir, "levels.json")
