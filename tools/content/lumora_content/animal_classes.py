"""The frame tuning of every animal game class ("classes" of content/animals.json), checked: a
row for each class content/levels.json plays, and only words the games know. Each class's
scene gives its row to the controller as the field animalClass."""
from . import sources

WORDS = {
    "confetti": ("question", "answer", "leftHalf", "questionBackground", "outline", "origin"),
    "praise": ("completed", "clip"),
    "win": ("long", "short"),
}
FLAGS = ("activityWinClip", "clearsPressedAtShow", "speakTitle", "writesInstruction")
WAITS = ("shortWinFirstWait",)

_rows = {}


def _checked(scene, row):
    if not isinstance(row, dict):
        raise SystemExit(f"animals.json: classes: {scene}: a row is an object")
    for key, value in row.items():
        if key in WORDS:
            if value not in WORDS[key]:
                raise SystemExit(f"animals.json: classes: {scene}: {key} '{value}' is none of "
                                 + ", ".join(WORDS[key]))
        elif key in FLAGS:
            if not isinstance(value, bool):
                raise SystemExit(f"animals.json: classes: {scene}: {key} is true or false")
        elif key in WAITS:
            if isinstance(value, bool) or not isinstance(value, (int, float)) or value < 0:
                raise SystemExit(f"animals.json: classes: {scene}: {key} is seconds, not below 0")
        else:
            raise SystemExit(f"animals.json: classes: {scene}: unknown key '{key}'")
    for key in WORDS:
        if key not in row:
            raise SystemExit(f"animals.json: classes: {scene}: no {key}")
    return dict(row)


def read(content_dir):
    """Reads and checks the rows; every animal game of content/levels.json has one, and a row
    names no other class."""
    classes = sources.load_json(content_dir, "animals.json").get("classes", {})
    games = [g["scene"] for g in sources.levels(content_dir)["animalGames"]]
    _rows.clear()
    for scene, row in classes.items():
        if scene == "about":
            continue
        if scene not in games:
            raise SystemExit(f"animals.json: classes: {scene} is no animal game of levels.json")
        _rows[scene] = _checked(scene, row)
    for scene in games:
        if scene not in _rows:
            raise SystemExit(f"animals.json: classes: no row for the animal game {scene}")


def controller_fields(scene):
    """The fields the class's row gives its controller."""
    if scene not in _rows:
        raise SystemExit(f"animals.json: classes: no row for the animal game {scene}")
    return {"animalClass": dict(_rows[scene])}
