#!/usr/bin/env python3
"""Writes the app's scene data (build/content/scenes, build/content/prefabs) from content/.

Deterministic: the same sources give the same bytes. A file is rewritten only when its text
changes, so the build stays incremental.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lumora_content import (activity_frame, animal_lines, auxiliary_fixtures,  # noqa: E402
                            drag_sorting_scenes, engine_fixtures_ui, fixtures, identify_scenes,
                            letters_scenes, main_scene, matching_lines, maths_scenes,
                            memory_scenes, premaths_lines, premaths_scenes, sources, time_scenes,
                            yes_no_scenes)
from lumora_content import caregiver_screens  # noqa: E402
from lumora_content import animal_drags  # noqa: E402
from lumora_content import animal_rows  # noqa: E402
from lumora_content import body_part_lines  # noqa: E402
from lumora_content import (articulation_scene, kind_words_scenes,  # noqa: E402
                            narratives_scene, slideshow_scene, spinners_scene)
from lumora_content import body_parts_choice  # noqa: E402
from lumora_content import flashcards_scene  # noqa: E402
from lumora_content import animal_classes, animal_colours, animal_taps  # noqa: E402
from lumora_content import spelling_scenes  # noqa: E402
from lumora_content import good_manners_scene  # noqa: E402
from lumora_content.noun_facts import NounFacts  # noqa: E402
from lumora_content.pictures import Pictures  # noqa: E402
from lumora_content.writer import Writer  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", required=True, help="folder of hand-written sources")
    parser.add_argument("--out", required=True, help="folder to write scenes/ and prefabs/ into")
    args = parser.parse_args()

    writer = Writer(args.out)
    sources.read_scene_ranges(args.content)
    main_scene.write(writer, args.content)
    fixtures.write(writer, args.content)
    engine_fixtures_ui.write(writer, args.content)
    auxiliary_fixtures.write(writer)
    caregiver_screens.write_fixtures(writer, sources.levels(args.content))
    pictures = Pictures(args.content)
    activity_frame.write_prefab(writer)
    facts = NounFacts(args.content, pictures)
    choice = sources.load_json(args.content, "choice_sets.json")
    identify_scenes.write_level1(writer, pictures, facts)
    identify_scenes.write_level2(writer, pictures, facts, choice["level2"])
    identify_scenes.write_level3(writer, pictures, facts, choice["level3"])
    yes_no_scenes.write(writer, pictures, facts, choice["yesno"])
    premaths_lines.write(writer, args.content, pictures, facts)
    matching_lines.write(writer, args.content, pictures)
    maths_scenes.write(writer, pictures, args.content)
    memory_scenes.write(writer, pictures, sources.load_json(args.content, "memory_pairs.json"))
    time_scenes.write(writer, pictures, args.content)
    body_parts_choice.write(writer, pictures, args.content)
    letters_scenes.write(writer, args.content, pictures)
    # The pre-maths choice and drag scenes read the counting pictures the maths sets bake.
    premaths_scenes.write(writer, pictures, args.content)
    drag_sorting_scenes.write(writer, pictures, args.content)
    animal_classes.read(args.content)
    animal_lines.write(writer, args.content, pictures)
    animal_drags.write(writer, pictures, animal_lines.Animals(args.content, pictures))
    animal_rows.write(writer, pictures, args.content, animal_lines.Animals(args.content, pictures))
    animal_taps.write(writer, args.content, pictures)
    animal_colours.write(writer, args.content, pictures)
    spelling_scenes.write(writer, args.content, pictures)
    body_part_lines.write(writer, args.content, pictures)
    # The lesson scenes.
    slideshow_scene.write(writer, args.content, pictures)
    articulation_scene.write(writer, args.content, pictures)
    narratives_scene.write(writer, args.content)
    spinners_scene.write(writer, args.content, pictures)
    kind_words_scenes.write(writer, args.content)
    flashcards_scene.write(writer, args.content, pictures)
    good_manners_scene.write(writer, args.content, pictures)
    # The settings' defaults travel with the generated content (Settings reads them there).
    writer.copy_json("settings.json", os.path.join(args.content, "settings.json"))
    writer.finish()
    return 0


if __name__ == "__main__":
    sys.exit(main())
