#!/usr/bin/env python3
"""What a compile step reads, from the build's own dependency records: the generated level
table is read by the table alone, and the screens, the caregiver and backend panels, the
mirror, the test harness and the benchmarks reach the controller through its services or the
interfaces it implements, never through game_manager.h (an edit of it would rebuild them all),
and so do the tests but the controller's own; the stored record names its flashcards without
bringing their definition along.
Usage: include_graph_test.py BUILD_DIR [NINJA]"""
import os
import subprocess
import sys
import unittest

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build/test"
NINJA = sys.argv[2] if len(sys.argv) > 2 else "ninja"


def readers():
    """Each object's source folder and file, by every header it reads."""
    out = subprocess.run([NINJA, "-C", BUILD, "-t", "deps"], capture_output=True, text=True,
                         check=True).stdout
    by_header = {}
    obj = None
    for line in out.split("\n"):
        if "#deps" in line:
            obj = line.split(":")[0]
        elif line.startswith("    ") and obj:
            by_header.setdefault(os.path.normpath(line.strip()), set()).add(obj)
    return by_header


def read_by(by_header, suffix):
    found = set()
    for header, objs in by_header.items():
        if header.replace(os.sep, "/").endswith(suffix):
            found |= objs
    return found


def source_of(obj):
    # "app/CMakeFiles/lumora_app.dir/shell/home_manager.cpp.o" -> "app/shell/home_manager.cpp"
    top, rest = obj.split("/CMakeFiles/", 1)
    return top + "/" + rest.split(".dir/", 1)[1][:-len(".o")]


class IncludeGraph(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.by_header = readers()
        if not cls.by_header:
            raise unittest.SkipTest("the build has no dependency records yet")

    def test_the_generated_level_table_is_read_by_the_table_alone(self):
        steps = {source_of(o) for o in read_by(self.by_header, "generated/lumora/levels.inc")}
        self.assertEqual(steps, {"app/activities/common/levels.cpp", "app/activities/common/set_table.cpp"})

    def test_screens_panels_and_the_harness_do_not_read_the_controller(self):
        steps = {source_of(o) for o in read_by(self.by_header, "app/core/game_manager.h")}
        kept_out = ("app/shell/", "app/caregiver/", "app/backend/", "app/mirror/", "tests/support/",
                    "bench/")
        self.assertEqual(sorted(s for s in steps if s.startswith(kept_out)), [])

    def test_only_the_controllers_own_tests_read_it(self):
        steps = {source_of(o) for o in read_by(self.by_header, "app/core/game_manager.h")}
        others = sorted(s for s in steps
                        if s.startswith("tests/") and not s.startswith("tests/app/core/"))
        self.assertEqual(others, [])

    def test_the_stored_record_does_not_bring_the_flashcard_to_the_harness(self):
        record = {source_of(o) for o in read_by(self.by_header, "app/store/player_data.h")}
        card = {source_of(o) for o in read_by(self.by_header, "app/store/my_flashcards_options.h")}
        self.assertIn("tests/support/backend_test_app.cpp", record)
        self.assertEqual(sorted(s for s in card if s.startswith("tests/support/")), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
