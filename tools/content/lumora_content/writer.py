"""Writes scene and prefab documents, only when their text changes."""
import json
import os


class Writer:
    def __init__(self, out_dir):
        self.out_dir = out_dir
        self.written = set()

    def _write(self, rel_path, document):
        self._write_text(rel_path, json.dumps(document, ensure_ascii=False, separators=(",", ":")))

    def _write_text(self, rel_path, text):
        path = os.path.join(self.out_dir, rel_path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == text:
                    self.written.add(rel_path)
                    return
        except FileNotFoundError:
            pass
        tmp = path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(tmp, path)
        self.written.add(rel_path)

    def scene(self, name, objects):
        self._write(os.path.join("scenes", name + ".json"), {"scene": name, "objects": objects})

    def prefab(self, name, root):
        self._write(os.path.join("prefabs", name + ".json"), {"object": root})

    def copy_json(self, rel_path, source):
        """Copies a hand-written JSON file as it is, after checking that it parses."""
        with open(source, encoding="utf-8") as f:
            text = f.read()
        json.loads(text)
        self._write_text(rel_path, text)

    def finish(self):
        """Removes generated files that no generator wrote this time."""
        for sub in ("scenes", "prefabs"):
            folder = os.path.join(self.out_dir, sub)
            if not os.path.isdir(folder):
                continue
            for name in os.listdir(folder):
                rel = os.path.join(sub, name)
                if rel not in self.written and name.endswith(".json"):
                    os.remove(os.path.join(folder, name))
