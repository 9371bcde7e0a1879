"""Activities of the pre-maths sets from content/premaths_drag.json: big and small, more, sizes
into boxes, colours and shapes. Every set is drawn with a generator seeded by its set ID, and
the sets of a scene get harder from first to last."""
import random

from .identify_content import Cycle, options_record

ACTIVITIES_PER_SET = 5
RIGHT = "_right"


class PreMathsSources:
    """The list, checked: every noun is a picture of pictures.json, every shape and colour one
    the bake draws; a missing one stops the build, naming the scene and the key."""

    def __init__(self, data, pictures):
        self.data = data
        self.pictures = pictures
        self.shapes = list(data["shapes"])
        self.colours = list(data["colours"])

    def noun(self, key, scene):
        return self.pictures.require(key, f"{scene} (premaths_drag.json)")

    def shape(self, name, colour, scene):
        if name not in self.shapes or colour not in self.colours:
            raise SystemExit(f"{scene} (premaths_drag.json): picture 'shape_{name}_{colour}' "
                             "is not baked")
        return f"shape_{name}_{colour}"

    def count(self, noun, n, scene):
        if noun not in self.data["more"]["nouns"] or not 1 <= n <= 10:
            raise SystemExit(f"{scene} (premaths_drag.json): picture 'drag_count_{noun}_{n}' "
                             "is not baked")
        self.noun(noun, scene)
        return f"drag_count_{noun}_{n}"

    def word(self, key):
        return self.pictures.word(key)


def plural(word):
    return word + ("es" if word.endswith(("s", "sh", "ch", "x")) else "s")


def shuffled(rng, right, wrong):
    """(key, is right) for every right and wrong key, in a shuffled order."""
    picked = [(key, True) for key in right] + [(key, False) for key in wrong]
    rng.shuffle(picked)
    return picked


def stage(k, count, stages):
    """Which of `stages` equal parts set k of count falls in."""
    return min(stages - 1, k * stages // count)


def sizes_and_more_sets(src, scene, count):
    """Tap the big / the small one (one noun at two sizes, the sizes closer in later sets), then
    tap the one with more (counting pictures, the counts closer in later sets)."""
    size_sets = count * 2 // 3
    smalls = src.data["sizes"]["small"]
    pairs = src.data["more"]["pairs"]
    nouns = Cycle(src.data["sizes"]["nouns"], 601)
    counted = Cycle(src.data["more"]["nouns"], 602)
    sets = []
    for k in range(count):
        rng = random.Random(601 + k)
        activities = []
        for _ in range(ACTIVITIES_PER_SET):
            if k < size_sets:
                noun = src.noun(nouns.take(1)[0], scene)
                small = smalls[stage(k, size_sets, len(smalls))]
                big = rng.random() < 0.5
                scales = [1.0, small] if rng.random() < 0.5 else [small, 1.0]
                right = scales.index(1.0 if big else small)
                word = src.word(noun)
                record = {"option1": noun, "option1Scale": scales[0], "option1Ans": right == 0,
                          "option2": noun, "option2Scale": scales[1], "option2Ans": right == 1,
                          "final": noun + RIGHT,
                          "instruction": f"Tap the {'big' if big else 'small'} {word}."}
            else:
                noun = counted.take(1)[0]
                few, many = pairs[stage(k - size_sets, count - size_sets, len(pairs))]
                counts = [few, many] if rng.random() < 0.5 else [many, few]
                keys = [src.count(noun, n, scene) for n in counts]
                right = counts.index(many)
                record = {"option1": keys[0], "option1Scale": 1.0, "option1Ans": right == 0,
                          "option2": keys[1], "option2Scale": 1.0, "option2Ans": right == 1,
                          "final": keys[right] + RIGHT,
                          "instruction": f"Tap the one with more {plural(src.word(noun))}."}
            activities.append(record)
        sets.append(activities)
    return sets


def box_sets(src, scene, first_id, count):
    """One picture at three sizes; each goes into the box of its size."""
    scales = src.data["boxes"]["scales"]
    nouns = Cycle(src.data["boxes"]["nouns"], first_id)
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        activities = []
        for _ in range(ACTIVITIES_PER_SET):
            noun = src.noun(nouns.take(1)[0], scene)
            order = rng.sample(scales, len(scales))
            record = {}
            for i, s in enumerate(order, start=1):
                record[f"answer{i}"] = noun
                record[f"answer{i}Scale"] = s
            record["instruction"] = f"Put each {src.word(noun)} into the box of its size."
            activities.append(record)
        sets.append(activities)
    return sets


def colour_things(src, scene):
    """{colour: [noun keys]}, checked."""
    return {c: [src.noun(n, scene) for n in things]
            for c, things in src.data["colourThings"].items()}


def tap_the_colour_sets(src, scene, first_id, count):
    """Tap the red one: three colours of one shape, then three things of three colours."""
    things = colour_things(src, scene)
    colours = Cycle(src.colours, first_id)
    shape_sets = count * 4 // 7 or 1
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        activities = []
        for colour in colours.take(ACTIVITIES_PER_SET):
            others = rng.sample([c for c in src.colours if c != colour and c in things], 2)
            if k < shape_sets:
                shape = rng.choice(src.shapes)
                keys = [src.shape(shape, c, scene) for c in [colour] + others]
            else:
                keys = [rng.choice(things[c]) for c in [colour] + others]
            picked = list(zip(keys, [True, False, False]))
            rng.shuffle(picked)
            record = options_record([k for k, _ in picked], [a for _, a in picked],
                                    f"Tap the {colour} one.")
            record["final"] = keys[0] + RIGHT
            activities.append(record)
        sets.append(activities)
    return sets


def tap_all_colour_sets(src, scene, first_id, count):
    """Tap all the blue shapes (then things) among six; two or three are right."""
    things = colour_things(src, scene)
    colours = Cycle(src.colours, first_id)
    shape_sets = count // 2
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        activities = []
        for colour in colours.take(ACTIVITIES_PER_SET):
            if k < shape_sets:
                n = rng.choice([2, 3])
                shapes = rng.sample(src.shapes, 6)
                right = [src.shape(s, colour, scene) for s in shapes[:n]]
                wrong = [src.shape(s, rng.choice([c for c in src.colours if c != colour]), scene)
                         for s in shapes[n:]]
                instruction = f"Tap all the {colour} shapes."
            else:
                n = min(len(things[colour]), rng.choice([2, 3]))
                right = rng.sample(things[colour], n)
                pool = [t for c, ts in things.items() if c != colour for t in ts]
                wrong = rng.sample(pool, 6 - n)
                instruction = f"Tap all the {colour} things."
            picked = shuffled(rng, right, wrong)
            record = options_record([k for k, _ in picked], [a for _, a in picked], instruction)
            for i, (key, ans) in enumerate(picked, start=1):
                record[f"option{i}Final"] = key + RIGHT if ans else ""
            activities.append(record)
        sets.append(activities)
    return sets


def same_shape_sets(src, scene, first_id, count):
    """Find the same shape under a question shape (the same colour first, then another), then
    which shape a thing is ("Which shape is the clock?")."""
    things = {s: [src.noun(n, scene) for n in ns] for s, ns in src.data["shapeThings"].items()}
    shape_sets = count * 2 // 3
    shapes = Cycle(src.shapes, first_id)
    thing_cycle = Cycle([(s, t) for s, ts in things.items() for t in ts], first_id + 1)
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        activities = []
        for i in range(ACTIVITIES_PER_SET):
            if k < shape_sets:
                shape = shapes.take(1)[0]
                colour = rng.choice(src.colours)
                shown = colour if k < shape_sets // 2 else rng.choice(
                    [c for c in src.colours if c != colour])
                question = src.shape(shape, colour, scene)
                instruction = "Find the same shape."
            else:
                shape, thing = thing_cycle.take(1)[0]
                shown = "blue"
                question = thing
                instruction = f"Which shape is the {src.word(thing)}?"
            others = rng.sample([s for s in src.shapes if s != shape], 2)
            picked = shuffled(rng, [src.shape(shape, shown, scene)],
                              [src.shape(s, shown, scene) for s in others])
            activities.append(options_record([k for k, _ in picked], [a for _, a in picked],
                                             instruction, question=question))
        sets.append(activities)
    return sets


# Shapes a child could take for another: the later sets of "Tap all the circles." put them in.
ALIKE = {"circle": "oval", "oval": "circle", "square": "rectangle", "rectangle": "square",
         "star": "heart", "diamond": "square", "triangle": "diamond", "heart": "star"}


def tap_all_shape_sets(src, scene, first_id, count):
    """Tap all the circles among six shapes on tiles; later sets add the shape most like it
    (ovals among circles)."""
    targets = Cycle([s for s in src.shapes if s != "oval"], first_id)
    alike_sets = count // 2
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        activities = []
        for shape in targets.take(ACTIVITIES_PER_SET):
            n = rng.choice([2, 3])
            others = [s for s in src.shapes if s != shape]
            wrong_shapes = rng.sample(others, 6 - n)
            alike = ALIKE.get(shape)
            if k >= alike_sets and alike in src.shapes and alike not in wrong_shapes:
                wrong_shapes[0] = alike
            colours = rng.sample(src.colours, len(src.colours))
            right = [src.shape(shape, colours[i % len(colours)], scene) for i in range(n)]
            wrong = [src.shape(s, rng.choice(src.colours), scene) for s in wrong_shapes]
            picked = shuffled(rng, right, wrong)
            activities.append(options_record([k for k, _ in picked], [a for _, a in picked],
                                             f"Tap all the {plural(shape)}."))
        sets.append(activities)
    return sets
