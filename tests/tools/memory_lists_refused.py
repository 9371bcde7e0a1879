#!/usr/bin/env python3
"""The content generator refuses a memory list that names a card face the bake does not make,
naming the scene and the key; the unchanged list builds."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATE = os.path.join(ROOT, "tools", "content", "generate.py")


def alike_group(data):
    data["alike"][0] = ["lion", "tiger", "unicornfish"]
    return "Memory3", "card_unicornfish"


def word_without_picture(data):
    data["words"]["3"][0] = "zzz"
    return "Memory5", "word_zzz"


def counting_noun_without_picture(data):
    data["countingNouns"][0] = "dragonfly"
    return "Memory20", "memory_count_dragonfly_"


def run(content, out):
    return subprocess.run([sys.executable, GENERATE, "--content", content, "--out", out],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        content = os.path.join(tmp, "content")
        shutil.copytree(os.path.join(ROOT, "content"), content)
        path = os.path.join(content, "memory_pairs.json")
        with open(path, encoding="utf-8") as f:
            original = json.load(f)
        done = run(content, os.path.join(tmp, "out0"))
        if done.returncode != 0:
            failures.append("the unchanged list fails: " + done.stdout)
        for case in (alike_group, word_without_picture, counting_noun_without_picture):
            data = json.loads(json.dumps(original))
            scene, key = case(data)
            with open(path, "w", encoding="utf-8") as f:
                json.dump(data, f)
            done = run(content, os.path.join(tmp, case.__name__))
            if done.returncode == 0:
                failures.append(case.__name__ + ": the build went on")
            elif scene not in done.stdout or key not in done.stdout:
                failures.append("%s: the message names not %s and %s: %s"
                                % (case.__name__, scene, key, done.stdout.strip()))
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
