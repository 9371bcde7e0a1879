#!/usr/bin/env python3
"""The generator refuses line lists (pre-maths, matching, body parts) that name a picture, shape or colour
the bake does not make, and says which list and key. Runs the real generator on a copy of
content/."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATE = os.path.join(ROOT, "tools", "content", "generate.py")


def run_with(name, change):
    with tempfile.TemporaryDirectory() as tmp:
        content = os.path.join(tmp, "content")
        shutil.copytree(os.path.join(ROOT, "content"), content)
        path = os.path.join(content, name)
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        change(data)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f)
        return subprocess.run([sys.executable, GENERATE, "--content", content,
                               "--out", os.path.join(tmp, "out")],
                              capture_output=True, text=True)


def expect_refused(name, change, *words, source="premaths_sets.json"):
    r = run_with(source, change)
    message = r.stdout + r.stderr
    if r.returncode == 0 or not all(w in message for w in words):
        print(f"{name}: expected a refusal naming {words}, got {r.returncode}: {message}")
        return False
    return True


def main():
    ok = True
    ok &= expect_refused("target colour", lambda d: d["PreMaths5"]["sets"][0]["colours"].append("gold"),
                         "PreMaths5", "gold")
    ok &= expect_refused("shape", lambda d: d["PreMaths8"]["sets"][0]["shapes"].__setitem__(
        slice(None), ["octagon", "circle", "square", "triangle"]), "PreMaths8", "octagon")
    ok &= expect_refused("colour", lambda d: d["PreMaths7"]["sets"][0]["colours"].__setitem__(
        0, "gold"), "PreMaths7", "gold")
    ok &= expect_refused("size noun", lambda d: d["PreMaths3"]["nouns"].append("zeppelin"),
                         "PreMaths3", "zeppelin")
    ok &= expect_refused("partner", lambda d: d["partners"].append(["sock", "moonpie"]),
                         "matching_sets.json", "moonpie", source="matching_sets.json")
    ok &= expect_refused("half", lambda d: d["halves"].append("zeppelin"),
                         "matching_sets.json", "zeppelin", source="matching_sets.json")
    ok &= expect_refused("matching shape", lambda d: d["Matching8"]["basic"].append("octagon"),
                         "Matching8", "octagon", source="matching_sets.json")
    ok &= expect_refused("worn thing", lambda d: d["parts"]["hand"]["wears"].append("mitten"),
                         "body_part_lines.json", "mitten", source="body_part_lines.json")
    ok &= expect_refused("body part", lambda d: d["parts"].__setitem__(
        "elbow", {"region": "limbs", "plural": "elbows"}), "elbow", source="body_part_lines.json")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
