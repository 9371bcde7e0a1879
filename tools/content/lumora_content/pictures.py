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
        self.counting_nouns, self.counting_largest = _counting(content_dir)
        self.baked = _maths_keys(self.counting_nouns, self.counting_largest)
        # The body-part pictures, and their one-colour shapes for a scene to tint.
        for key in self.group("body"):
            self.baked.update([f"body_{key}", f"body_{key}_white"])

    def group(self, name):
        """Keys of a group, in the order of the source."""
        return [p["key"] for p in self.entries if p["group"] == name]

    def word(self, key):
        """What the picture is called in an instruction."""
        entry = self.by_key.get(key, {})
        return entry.get("word", key)

    def counting(self, noun, n):
        """The key of the counting picture of n things of one noun."""
        return f"count_{noun}_{n}"

    def require(self, key, where):
        if key not in self.by_key and key not in self.baked:
            raise SystemExit(f"{where}: picture '{key}' is not baked (content/pictures.json or a "
                             "recipe of tools/assets)")
        return key


def _counting(content_dir):
    path = os.path.join(content_dir, "counting_pictures.json")
    if not os.path.exists(path):
        return [], 0
    data = sources.load_json(content_dir, "counting_pictures.json")
    return list(data["nouns"]), int(data["largest"])


def _maths_keys(nouns, largest):
    """Keys the bake makes from recipes for sums and clocks: counting pictures, numerals,
    signs and clock faces."""
    keys = {f"count_{noun}_{n}" for noun in nouns for n in range(1, largest + 1)}
    keys.update(f"num_{n}" for n in range(21))
    keys.update(f"num_{n}_white" for n in range(21))
    keys.update(["sign_plus", "sign_minus", "sign_equals", "sign_question",
                 "sign_question_white", "maths_sum_tile"])
    # Clock faces every five minutes, and the question clocks of "what time will it be".
    for hour in range(1, 13):
        for minute in range(0, 60, 5):
            keys.update([f"clock_{hour}_{minute:02d}", f"digital_{hour}_{minute:02d}"])
        for minute in (0, 15, 30, 45):
            keys.update(f"later_{hour}_{minute:02d}_{step}" for step in ("hour", "half", "quarter"))
    return keys
