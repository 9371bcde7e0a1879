"""The sums and differences of the maths levels, drawn from content/maths_levels.json.

Every set is drawn with a generator seeded by its set ID, so the same sources always give the
same sets. A scene has fifteen sets; the largest number of a set grows evenly from its level's
"first" (the scene's first set) to its "last" (the scene's fifteenth). Every number of a sum is
at least 1, so each can be shown as a counting picture; the options of a question are its
answer and two different numbers near it, never below the smallest that can be shown.
"""
import random

from . import sources

SETS_PER_SCENE = 15
WORDS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
         "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
         "eighteen", "nineteen", "twenty"]
LARGEST_NUMERAL = 20
MISSING = "Which number is missing?"
# Tiles of the bake's block recipes (not listed among the pictures the content build knows).
BLOCKS = {"tile_white", "block_yellow"}


class Level:
    def __init__(self, key, data):
        self.key = key
        self.adds = data["operation"] == "add"
        if not self.adds and data["operation"] != "subtract":
            raise SystemExit(f"maths_levels.json: {key}: operation '{data['operation']}'")
        self.first = int(data["first"])
        self.last = int(data["last"])
        self.two_digits = bool(data.get("twoDigits", False))
        self.nouns = list(data.get("nouns", []))
        self.counted_lines = bool(data.get("countedLines", False))
        if self.counted_lines and not self.nouns:
            raise SystemExit(f"maths_levels.json: {key}: countedLines needs nouns")
        if self.last > LARGEST_NUMERAL or self.first < 2 or self.first > self.last:
            raise SystemExit(f"maths_levels.json: {key}: numbers {self.first}-{self.last}")
        if self.two_digits and self.first < 11:
            raise SystemExit(f"maths_levels.json: {key}: two digits need numbers above ten")

    def top(self, set_index):
        """The largest number of set `set_index` (0-based) of a scene."""
        share = set_index / (SETS_PER_SCENE - 1)
        return self.first + round((self.last - self.first) * share)

    def say(self, a, b):
        """The question in words: "What is two plus one?", "What is five take away two?"."""
        return f"What is {WORDS[a]} {'plus' if self.adds else 'take away'} {WORDS[b]}?"


class MathsLevels:
    """The levels of maths_levels.json, and which level a maths scene belongs to (by where its
    set range, from content/levels.json, falls among the maths category's levels there)."""

    def __init__(self, content_dir, pictures):
        data = sources.load_json(content_dir, "maths_levels.json")
        self.activities = int(data["activities"])
        self.levels = {k: Level(k, v) for k, v in data["levels"].items()}
        for level in self.levels.values():
            for noun in level.nouns:
                if noun not in pictures.counting_nouns:
                    raise SystemExit(f"maths_levels.json: {level.key}: '{noun}' has no counting "
                                     "pictures (content/counting_pictures.json)")
        self._level_ranges = [(lv["key"], lv["first"], lv["last"])
                              for c in sources.levels(content_dir)["categories"]
                              if c["key"] == "maths" for lv in c["levels"]]

    def sets_of(self, scene):
        """(first set ID, number of sets) of a scene; a maths scene has fifteen."""
        first, count = sources.scene_range(scene)
        if count != SETS_PER_SCENE:
            raise SystemExit(f"levels.json: {scene} has {count} sets, not {SETS_PER_SCENE}")
        return first, count

    def level_of(self, scene):
        first, _ = self.sets_of(scene)
        for key, lo, hi in self._level_ranges:
            if lo <= first <= hi:
                if key not in self.levels:
                    raise SystemExit(f"maths_levels.json: no numbers for level {key}")
                return self.levels[key]
        raise SystemExit(f"levels.json: {scene}'s sets are in no maths level")


def draw_sum(level, set_index, rng):
    """(a, b, c): a + b = c or a - b = c, every number at least 1, the largest no more than the
    set's top; with two digits, the sum's largest number has two."""
    top = level.top(set_index)
    if level.two_digits:
        largest = rng.randint(max(11, top - 3), top)
        small = rng.randint(1, min(9, largest - 10))
        if level.adds:
            big = largest - small
            a, b = (big, small) if rng.random() < 0.5 else (small, big)
            return a, b, largest
        return largest, small, largest - small
    largest = rng.randint(max(2, top - 2), top)
    part = rng.randint(1, largest - 1)
    if level.adds:
        return part, largest - part, largest
    return largest, part, largest - part


def draw_sums(level, set_index, rng, count):
    """`count` sums of one set, all different as far as the set's numbers allow."""
    out = []
    for _ in range(50 * count):
        s = draw_sum(level, set_index, rng)
        if s not in out:
            out.append(s)
        if len(out) == count:
            return out
    while len(out) < count:
        out.append(draw_sum(level, set_index, rng))
    return out


LINES = 3
# Three different results need numbers up to four at least.
LINES_SMALLEST_TOP = 4


def draw_line_sum(level, top, rng):
    """(a, b, c) of a sum joined to its result: every number at least 1, none above `top`;
    with two digits, the sum holds a two-digit number."""
    if level.two_digits:
        if level.adds:
            c = rng.randint(max(11, top - 6), top)
            small = rng.randint(1, min(9, c - 10))
            return (c - small, small, c) if rng.random() < 0.5 else (small, c - small, c)
        a = rng.randint(max(11, top - 4), top)
        b = rng.randint(1, min(9, a - 10))
        return a, b, a - b
    if level.adds:
        c = rng.randint(max(2, top - 4), top)
        a = rng.randint(1, c - 1)
        return a, c - a, c
    a = rng.randint(max(2, top - 3), top)
    b = rng.randint(1, a - 1)
    return a, b, a - b


def draw_line_sums(level, set_index, rng):
    """The three sums of one activity of set `set_index`, their results all different, so no
    two answers look alike; the largest number grows with the set as in draw_sum."""
    top = max(level.top(set_index), LINES_SMALLEST_TOP)
    out, results = [], set()
    for _ in range(200):
        a, b, c = draw_line_sum(level, top, rng)
        if c not in results:
            results.add(c)
            out.append((a, b, c))
        if len(out) == LINES:
            return out
    raise SystemExit(f"maths_levels.json: {level.key}: no {LINES} sums with different results "
                     f"up to {top}")


def line_sets(levels, scene, looks):
    """The sets of a scene where each of three sums is joined to its result: operands as
    counting pictures of the activity's noun where the level's lines are counted, otherwise
    numerals; results as numerals."""
    level = levels.level_of(scene)
    first, count = levels.sets_of(scene)
    what = "sum" if level.adds else "take-away"
    sets = []
    for k in range(count):
        rng = random.Random(first + k)
        if level.counted_lines:
            nouns = nouns_for(level, rng, levels.activities)
        else:
            nouns = [None] * levels.activities
        activities = []
        for noun in nouns:
            record = {}
            for i, (a, b, c) in enumerate(draw_line_sums(level, k, rng), start=1):
                show = (lambda n: looks.count(noun, n)) if noun else looks.numeral  # noqa: E731
                record[f"question{i}a"] = show(a)
                record[f"question{i}b"] = show(b)
                record[f"answer{i}"] = looks.numeral(c)
            record["instruction"] = f"Join each {what} to its answer."
            activities.append(record)
        sets.append(activities)
    return sets


def near_options(answer, rng, lo, hi):
    """The answer and two different numbers near it within [lo, hi], in a random order, with
    the index of the answer."""
    if not lo <= answer <= hi:
        raise SystemExit(f"answer {answer} outside {lo}-{hi}")
    others = []
    for reach in range(1, hi - lo + 1):
        ring = [n for n in (answer - reach, answer + reach) if lo <= n <= hi]
        rng.shuffle(ring)
        others += ring
        if len(others) >= 2:
            break
    if len(others) < 2:
        raise SystemExit(f"no two numbers near {answer} between {lo} and {hi}")
    values = [answer] + others[:2]
    rng.shuffle(values)
    return values, values.index(answer)


def nouns_for(level, rng, count):
    """A noun for each activity of a set, no noun twice in a row."""
    if not level.nouns:
        return [None] * count
    out = []
    for _ in range(count):
        choices = [n for n in level.nouns if not out or n != out[-1]] or level.nouns
        out.append(rng.choice(choices))
    return out


class Looks:
    """How a program shows a number: as a counting picture of the activity's noun, or as a
    numeral (white-baked where the scene tints it)."""

    def __init__(self, pictures, white):
        self.pictures = pictures
        self.white = white

    def numeral(self, n):
        return f"num_{n}_white" if self.white else f"num_{n}"

    def count(self, noun, n):
        return self.pictures.counting(noun, n)


def options_of(answer, rng, lo, hi, show):
    values, right = near_options(answer, rng, lo, hi)
    record = {}
    for k, v in enumerate(values, start=1):
        record[f"option{k}"] = show(v)
        record[f"option{k}Ans"] = k - 1 == right
    return record


def drawn_sets(levels, scene, looks, pictured, make):
    """The sets of a scene, one generator a set seeded by its set ID: `make(level, k, i, sum, show,
    noun, rng)` turns sum i of set k into its record; `show(n)` is the picture of n for the
    activity (a counting picture of its noun, or a numeral)."""
    level = levels.level_of(scene)
    first, count = levels.sets_of(scene)
    sets = []
    for k in range(count):
        rng = random.Random(first + k)
        sums = draw_sums(level, k, rng, levels.activities)
        nouns = nouns_for(level, rng, levels.activities)
        activities = []
        for i, (terms, noun) in enumerate(zip(sums, nouns)):
            if pictured:
                show = lambda n, noun=noun: looks.count(noun, n)  # noqa: E731
            else:
                show = looks.numeral
            activities.append(make(level, k, i, terms, show, noun, rng))
        sets.append(activities)
    return sets


def result_sets(levels, scene, looks, *, pictured, refs, answer_ref=False):
    """The sets of a result choice: "What is two plus one?" and three results to choose from.
    `pictured`: operands and options are counting pictures of one noun; otherwise numerals
    (zero among the options), with counting pictures beside the operands (and the answer)
    when `refs`."""
    def make(level, k, i, terms, show, noun, rng):
        a, b, c = terms
        record = {"question1": show(a), "question2": show(b), "answer": show(c)}
        if refs:
            record["question1Ref"] = looks.count(noun, a)
            record["question2Ref"] = looks.count(noun, b)
            if answer_ref:
                record["answerRef"] = looks.count(noun, c)
        record.update(options_of(c, rng, 1 if pictured else 0, LARGEST_NUMERAL, show))
        record["instruction"] = level.say(a, b)
        return record
    return drawn_sets(levels, scene, looks, pictured, make)


def missing_sets(levels, scene, looks, *, pictured, refs):
    """The sets of a missing-operand choice: one operand is the blank, the other and the result
    are given, and three numbers are offered for the blank. The blank alternates between the
    operands from one activity to the next."""
    def make(level, k, i, terms, show, noun, rng):
        a, b, c = terms
        first_blank = (i + k) % 2 == 0
        record = {
            "question1": "" if first_blank else show(a), "isQuestion1": first_blank,
            "question2": show(b) if first_blank else "", "isQuestion2": not first_blank,
            "question3": show(c),
        }
        if refs:
            record["question1Ref"] = looks.count(noun, a)
            record["question2Ref"] = looks.count(noun, b)
            record["question3Ref"] = looks.count(noun, c)
        record.update(options_of(a if first_blank else b, rng, 1, LARGEST_NUMERAL, show))
        record["instruction"] = MISSING
        return record
    return drawn_sets(levels, scene, looks, pictured, make)
