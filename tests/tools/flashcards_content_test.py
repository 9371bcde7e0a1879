#!/usr/bin/env python3
"""The flashcards' categories: every noun group but the screens' own and every slideshow list
with pictures of its own must have a name, and a name must stand for one of them. Runs the real generator on a copy of content/."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from line_content_test import expect_refused, run_with  # noqa: E402

PICTURES = "pictures.json"
FLASHCARDS = os.path.join("lessons", "flashcards.json")


def main():
    ok = run_with(FLASHCARDS, lambda d: None).returncode == 0
    if not ok:
        print("the flashcards as they stand are refused")
    ok &= expect_refused("unnamed group", lambda d: d["pictures"].append(
        {"key": "owl_flash", "emoji": "1f989", "group": "birds"}), "MyFlashcards", "birds",
        source=PICTURES)
    ok &= expect_refused("unnamed list", lambda d: d["slideshows"].pop("planets"),
                         "MyFlashcards", "planets", source=FLASHCARDS)
    ok &= expect_refused("name for nothing", lambda d: d["groups"].__setitem__(
        "dinosaurs", "Dinosaurs"), "MyFlashcards", "dinosaurs", source=FLASHCARDS)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
