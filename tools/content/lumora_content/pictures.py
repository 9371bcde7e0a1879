"""The picture keys that the asset bake makes, with the words they stand for."""
import os

from . import sources


class Pictures:
    def __init__(self, content_dir):
        path = os.path.join(content_dir, "pictures.json")
        data = sources.load_json(content_dir, "pictures.json") if os.path.exists(path) else {
            "pictures": []}
        self.entries = data["pictures"]
        self.by_key = {p["key"]: p for p in self.entries}

    def group(self, name):
        """Keys of a group, in the order of the source."""
        return [p["key"] for p in self.entries if p["group"] == name]

    def word(self, key):
        """What the picture is called in an instruction."""
        entry = self.by_key.get(key, {})
        return entry.get("word", key)

    def require(self, key, where):
        if key not in self.by_key:
            raise SystemExit(f"{where}: picture '{key}' is not in content/pictures.json")
        return key
