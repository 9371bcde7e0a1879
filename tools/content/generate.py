#!/usr/bin/env python3
"""Writes the app's scene data (build/content/scenes, build/content/prefabs) from content/.

Deterministic: the same sources give the same bytes. A file is rewritten only when its text
changes, so the build stays incremental.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lumora_content import (activity_frame, auxiliary_fixtures, engine_fixtures_ui,  # noqa: E402
                            fixtures, layouts, main_scene, sources)
from lumora_content import caregiver_screens  # noqa: E402
from lumora_content import animal_classes  # noqa: E402
from lumora_content import (articulation_scene, kind_words_scenes,  # noqa: E402
                            narratives_scene, slideshow_scene, spinners_scene)
from lumora_content import flashcards_scene  # noqa: E402
from lumora_content import good_manners_scene  # noqa: E402
# The modules that lay out the activity scenes: each registers its layouts as it is imported.
from lumora_content import (animal_colours, animal_drags, animal_lines,  # noqa: E402,F401
                            animal_rows, animal_taps, body_part_lines, body_parts_choice,
                            drag_sorting_scenes, identify_scenes, letters_scenes,
                            matching_lines, maths_lines, maths_scenes, memory_scenes,
                            premaths_lines, premaths_scenes, spelling_scenes, time_scenes,
                            yes_no_scenes)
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
    animal_classes.read(args.content)
    # Every activity scene, as its row in content/levels.json lays it out.
    ctx = layouts.Context(writer, args.content, pictures, facts)
    levels = sources.levels(args.content)
    layouts.write_rows(ctx, levels["scenes"] + levels["animalGames"])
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
