#!/usr/bin/env python3
"""What the sources may include: engine/core, the ground floor, includes nothing from the
engine's other areas; what every scene stands on (app/activities/common) includes nothing of the
app but the stored records, the motion helpers and itself, and no activity includes the lesson
host; the app's core includes none of the screens that stand on it, and a folder none of the
screens in its subfolders; and only the mirroring channel's own sources include Asio and Beast
(they are built for those libraries' separate compilation, which every includer must share)."""
import os
import re
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)


def includes(folders):
    """(file, included name) for every include line of the sources under the folders."""
    for folder in folders:
        for dirpath, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8") as f:
                    for included in INCLUDE.findall(f.read()):
                        yield os.path.relpath(path, ROOT), included


class Layers(unittest.TestCase):
    def test_engine_core_includes_only_itself_from_the_engine(self):
        upward = [f"{f}: {i}" for f, i in includes(["engine/core"])
                  if i.startswith("engine/") and not i.startswith("engine/core/")]
        self.assertEqual(upward, [])

    def test_the_core_includes_no_screen(self):
        # The core reaches the screens only through the calls the main scene's wiring defines.
        screens = ("app/shell/", "app/caregiver/", "app/backend/panels/")
        upward = [f"{f}: {i}" for f, i in includes(["app/core"]) if i.startswith(screens)]
        self.assertEqual(upward, [])

    def test_a_folder_includes_none_of_the_screens_in_its_subfolders(self):
        # The subfolders' screens include their parent folder (records, shared screen parts).
        for folder, sub in (("app/backend", "app/backend/panels/"),
                            ("app/caregiver", "app/caregiver/video/")):
            with self.subTest(folder=folder):
                downward = [f"{f}: {i}" for f, i in includes([folder])
                            if os.path.dirname(f) == folder and i.startswith(sub)]
                self.assertEqual(downward, [])

    def test_the_activity_foundations_include_only_the_store_motion_and_themselves(self):
        kept = ("app/activities/common/", "app/store/", "app/motion/")
        upward = [f"{f}: {i}" for f, i in includes(["app/activities/common"])
                  if i.startswith("app/") and not i.startswith(kept)]
        self.assertEqual(upward, [])

    def test_activities_reach_the_host_without_its_lesson_calls(self):
        lesson_host = "app/activities/common/lesson_host.h"
        seen = [f"{f}: {i}" for f, i in includes(["app/activities"])
                if i == lesson_host]
        self.assertEqual(seen, [])

    def test_only_the_channel_sources_include_asio_or_beast(self):
        outside = [f"{f}: {i}" for f, i in includes(["engine", "app", "tests", "bench"])
                   if i.startswith(("boost/asio", "boost/beast"))
                   and not os.path.basename(f).startswith("web_socket_channel")]
        self.assertEqual(outside, [])


if __name__ == "__main__":
    unittest.main()
