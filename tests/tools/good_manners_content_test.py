#!/usr/bin/env python3
"""The good-manners videos: the lists as they stand make the scene, and the generator refuses
a step naming a picture nobody bakes, an address in place of a path on the video host, a
path given twice and a level without videos. Runs the real generator on a copy of content/."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from line_content_test import expect_refused, run_with  # noqa: E402

MANNERS = os.path.join("lessons", "good_manners.json")


def first(d):
    return d["levels"]["gmhlevel1"][0]


def main():
    ok = run_with(MANNERS, lambda d: None).returncode == 0
    if not ok:
        print("the good-manners lists as they stand are refused")
    ok &= expect_refused("missing picture", lambda d: first(d)["steps"][0]["pictures"].append(
        "unicycle"), "GoodMannersHabits", "unicycle", source=MANNERS)
    ok &= expect_refused("full address", lambda d: first(d).__setitem__(
        "path", "https://elsewhere.example/videos/wash_hands"), "GoodMannersHabits",
        "elsewhere.example", source=MANNERS)
    ok &= expect_refused("path twice", lambda d: d["levels"]["gmhlevel2"][0].__setitem__(
        "path", first(d)["path"]), "GoodMannersHabits", first_path(), source=MANNERS)
    ok &= expect_refused("empty level", lambda d: d["levels"].__setitem__("gmhlevel4", []),
                         "GoodMannersHabits", "gmhlevel4", source=MANNERS)
    return 0 if ok else 1


def first_path():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    with open(os.path.join(root, "content", MANNERS), encoding="utf-8") as f:
        return first(json.load(f))["path"]


if __name__ == "__main__":
    sys.exit(main())
