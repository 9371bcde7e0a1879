"""Content tests' helper: content/ in a temporary folder with one list changed."""
import json
import os
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")


def load(name):
    with open(os.path.join(CONTENT, name), encoding="utf-8") as f:
        return json.load(f)


class ChangedContent:
    """content/ in a temporary folder, with `change` applied to the list `name`."""

    def __init__(self, name, change):
        self.tmp = tempfile.TemporaryDirectory()
        for f in os.listdir(CONTENT):
            if f.endswith(".json"):
                data = load(f)
                if f == name:
                    change(data)
                with open(os.path.join(self.tmp.name, f), "w", encoding="utf-8") as out:
                    json.dump(data, out)

    def __enter__(self):
        return self.tmp.name

    def __exit__(self, *exc):
        self.tmp.cleanup()
