"""The clock scenes: tap the digital (Time1) or analog (Time2) face that shows the time named,
or the time a question clock will show some minutes later (Time5); join an analog clock to its
digital time beside two others (Time3), or three analog clocks to their digital times (Time4).
Times come from content/clock_times.json; every set is drawn with a generator seeded by its set
ID."""
import random

from . import activity_frame, identify_scenes, layouts, premaths_lines, sources, ui
from .scene import comp, obj, ref, stretch

DOTS = 5
ACTIVITIES = 5
LABEL = "Clocks"
Z = identify_scenes.Z
HOUR_WORDS = ["twelve", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
              "ten", "eleven", "twelve"]
STEP_MINUTES = {"hour": 60, "half": 30, "quarter": 15}
STEP_WORDS = {"hour": "in one hour", "half": "in half an hour", "quarter": "in a quarter of an hour"}

# Time1 and Time2: three faces in a row; a right one glides to the middle when won.
READING_POS = identify_scenes.LEVEL1_POS
READING_FOCUS = identify_scenes.LEVEL1_FOCUS
# Time5: the question clock at the left, the three times at the right; a right one stays.
QUESTION_AT = [-6.0, -0.5, Z]
QUESTION_SCALE = 0.8
LATER_POS = [[-1.3, -0.5, Z], [2.75, -0.5, Z], [6.8, -0.5, Z]]
LATER_TILE = 0.55
LATER_PICTURE = 0.5


def words(hour, minute):
    """The time as a child hears it: "three o'clock", "half past three", "quarter to four"."""
    if minute == 0:
        return f"{HOUR_WORDS[hour]} o'clock"
    if minute == 30:
        return f"half past {HOUR_WORDS[hour]}"
    if minute == 15:
        return f"quarter past {HOUR_WORDS[hour]}"
    if minute == 45:
        return f"quarter to {HOUR_WORDS[hour % 12 + 1]}"
    raise SystemExit(f"clock_times.json: no words for {hour}:{minute:02d}")


def later(hour, minute, minutes):
    total = (hour % 12) * 60 + minute + minutes
    h, m = divmod(total % 720, 60)
    return (h or 12, m)


def key(face, hour, minute):
    return f"{face}_{hour}_{minute:02d}"


def stage_of(k, count, stages):
    """Which stage set k of `count` plays, and whether its wrong clocks are the near ones."""
    share = k * len(stages) / count
    index = min(int(share), len(stages) - 1)
    return stages[index], share - index >= 0.5


def options_record(face, right, wrongs, rng):
    times = [right] + wrongs
    rng.shuffle(times)
    record = {}
    for i, t in enumerate(times, start=1):
        record[f"option{i}"] = key(face, *t)
        record[f"option{i}Ans"] = t == right
    return record


def distinct(rng, draw, count):
    out = []
    for _ in range(50 * count):
        t = draw()
        if t not in out:
            out.append(t)
        if len(out) == count:
            break
    while len(out) < count:
        out.append(draw())
    return out


def reading_times(data, first, count, make):
    """Per set, its activities: make(rng, right, wrongs) for each of its different right times,
    with two wrong times, other hours first and the same hour at other minutes later."""
    hours = data["hours"]
    sets = []
    for k in range(count):
        rng = random.Random(first + k)
        stage, near = stage_of(k, count, data["reading"])
        times = distinct(rng, lambda: (rng.choice(hours), rng.choice(stage["minutes"])),
                         ACTIVITIES)
        activities = []
        for hour, minute in times:
            if near:
                pool = [(hour, m) for m in stage["near"] if m != minute]
            else:
                pool = [(h, minute) for h in hours if h != hour]
            activities.append(make(rng, (hour, minute), rng.sample(pool, 2)))
        sets.append(activities)
    return sets


def reading_sets(data, face, first, count):
    def make(rng, right, wrongs):
        record = options_record(face, right, wrongs, rng)
        record["instruction"] = f"Tap the clock that shows {words(*right)}."
        return record
    return reading_times(data, first, count, make)


def later_sets(data, first, count):
    hours = data["hours"]
    sets = []
    for k in range(count):
        rng = random.Random(first + k)
        stage, near = stage_of(k, count, data["later"])
        step = stage["step"]
        times = distinct(rng, lambda: (rng.choice(hours), rng.choice(stage["minutes"])),
                         ACTIVITIES)
        activities = []
        for hour, minute in times:
            right = later(hour, minute, STEP_MINUTES[step])
            if near:
                # The same clock, or the wrong step: the times a child mixes up.
                others = [s for s in STEP_MINUTES.values() if s != STEP_MINUTES[step]]
                pool = [later(hour, minute, m) for m in others] + [(hour, minute)]
            else:
                pool = [later(hour, minute, STEP_MINUTES[step] + 60 * d) for d in (1, 2, -2)]
            pool = [t for t in dict.fromkeys(pool) if t != right]
            record = {"question": f"later_{hour}_{minute:02d}_{step}"}
            record.update(options_record("digital", right, rng.sample(pool, 2), rng))
            record["instruction"] = (f"The clock shows {words(hour, minute)}. "
                                     f"What time will it be {STEP_WORDS[step]}?")
            activities.append(record)
        sets.append(activities)
    return sets


def matching_sets(data, first, count):
    """Time4: three analog clocks to join to their digital times; three different times an
    activity, later the same hour at other minutes."""
    hours = data["hours"]
    sets = []
    for k in range(count):
        rng = random.Random(first + k)
        stage, near = stage_of(k, count, data["reading"])
        activities = []
        for _ in range(ACTIVITIES):
            hour = rng.choice(hours)
            if near:
                minutes = [rng.choice(stage["minutes"])]
                minutes += rng.sample([m for m in stage["near"] if m != minutes[0]], 2)
                times = [(hour, m) for m in minutes]
            else:
                minute = rng.choice(stage["minutes"])
                times = [(h, minute) for h in [hour] + rng.sample(
                    [h for h in hours if h != hour], 2)]
            record = {}
            for i, (h, m) in enumerate(times, start=1):
                record[f"question{i}"] = key("clock", h, m)
                record[f"answer{i}"] = key("digital", h, m)
            record["instruction"] = "Join each clock to the time it shows."
            activities.append(record)
        sets.append(activities)
    return sets


def one_line_sets(data, first, count):
    """Time3: an analog clock to join to its digital time beside two other times."""
    def make(rng, right, wrongs):
        return {"question": key("clock", *right), "answer": key("digital", *right),
                "option1": key("digital", *wrongs[0]), "option2": key("digital", *wrongs[1]),
                "instruction": "Join the clock to the time it shows."}
    return reading_times(data, first, count, make)


def check_one_line(scene, sets):
    """Every Time3 activity's answer shows its clock's time, and no other time does."""
    for activities in sets:
        for a in activities:
            shown = a["question"].replace("clock_", "digital_", 1)
            if a["answer"] != shown or shown in (a["option1"], a["option2"]):
                raise SystemExit(f"{scene}: an activity without exactly one right time: {a}")


def check(pictures, scene, sets):
    """Every picture must be baked, and every activity has exactly one right clock."""
    for activities in sets:
        for a in activities:
            for k in ("question", "option1", "option2", "option3"):
                if k in a:
                    pictures.require(a[k], f"{scene}: {k}")
            if sum(a[f"option{i}Ans"] for i in (1, 2, 3)) != 1:
                raise SystemExit(f"{scene}: an activity without exactly one right clock: {a}")


def question_text():
    """The instruction again, under the clocks."""
    return obj("QuestionCanvas", rect=stretch(), components=[comp("Canvas", sortingOrder=9)],
               children=[ui.text("QuestionText", "", 52, ui.INK, pos=(0, 200), box=(1600, 110),
                                 place=ui.BOTTOM)])


def _clock_times(ctx):
    return ctx.shared("clock times", lambda: sources.load_json(ctx.content, "clock_times.json"))


@layouts.layout("time.matchClocks")
def _match_clocks(ctx, scene):
    data = _clock_times(ctx)
    first, count = sources.scene_range(scene)
    premaths_lines.write_pairs_scene(ctx.writer, ctx.pictures, premaths_lines.Shapes(ctx.content),
                                     scene, LABEL, matching_sets(data, first, count), 3,
                                     premaths_lines.PICTURE[3])


@layouts.layout("time.clockLine")
def _clock_line(ctx, scene):
    data = _clock_times(ctx)
    first, count = sources.scene_range(scene)
    sets = one_line_sets(data, first, count)
    check_one_line(scene, sets)
    premaths_lines.write_target_scene(ctx.writer, ctx.pictures,
                                      premaths_lines.Shapes(ctx.content), scene, sets,
                                      label=LABEL)


@layouts.layout("time.clockChoice")
def _clock_choice(ctx, scene):
    write_choice(ctx.writer, ctx.pictures, _clock_times(ctx), scene)


def write_choice(writer, pictures, data, scene):
    """A clock choice: its face (content/clock_times.json, "scenes") tells what it shows."""
    face = data["scenes"].get(scene)
    if face is None:
        raise SystemExit(f"content/clock_times.json: no face for scene {scene}")
    first, count = sources.scene_range(scene)
    sets = later_sets(data, first, count) if face == "later" else reading_sets(
        data, face, first, count)
    check(pictures, scene, sets)
    fields = activity_frame.base_fields(DOTS, LABEL, "clickOption")
    fields.update(identify_scenes.option_fields(3))
    fields.update({"bgOption": "", "bgCorrect": "bgCorrect",
                   "questionText": ref("QuestionCanvas/QuestionText"),
                   "replaySoundsFirst": True})
    if face == "later":
        fields.update({"question": ref("Question"), "optionPos": LATER_POS,
                       "rightStaysInView": True})
        objects = [obj("Question", position=QUESTION_AT,
                       scale=(QUESTION_SCALE, QUESTION_SCALE, 1), components=[
            comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=2),
            comp("FadingSprite"),
        ])] + identify_scenes.option_objects(LATER_POS, LATER_TILE, LATER_PICTURE)
    else:
        fields["optionPos"] = READING_POS
        objects = identify_scenes.option_objects(
            READING_POS, identify_scenes.LEVEL1_TILE, identify_scenes.LEVEL1_PICTURE,
            focus=READING_FOCUS)
    objects.append(question_text())
    identify_scenes.write_scene(writer, scene, fields, sets, objects)
