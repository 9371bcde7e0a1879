"""Activities of the memory card sets, from content/memory_pairs.json: per scene the kind of
pair its cards make. An activity is N pairs of card faces, (question, answer) each, and the
instruction. Every set is drawn with a generator seeded by its set ID, so the same sources
always give the same sets."""
import random

from .identify_content import Cycle

ACTIVITIES_PER_SET = 5
FOUR_PAIR_ACTIVITIES = 4


def activities_per_set(pairs):
    return FOUR_PAIR_ACTIVITIES if pairs == 4 else ACTIVITIES_PER_SET
MAX_SUM = 10       # sum cards: a + b with a, b from 1, up to 10


class CardFaces:
    """The card faces the asset bake makes (tools/assets, memory_cards.py), by the same rules
    and from the same lists, so a list that names a face the bake does not make is refused
    here, naming the scene and the key."""

    def __init__(self, pictures, pairs):
        self.pictures = pictures
        self.keys = set()
        for group in pairs["pictureGroups"]:
            self.keys.update("card_" + k for k in pictures.group(group))
        for words in pairs["words"].values():
            self.keys.update("word_" + w for w in words if w in pictures.by_key)
        for i in range(26):
            c = chr(ord("a") + i)
            self.keys.update(("card_upper_" + c, "card_lower_" + c))
        self.keys.update("card_num_%d" % n for n in range(21))
        self.keys.update("card_sum_%d_%d" % (a, b) for a in range(1, MAX_SUM)
                         for b in range(1, MAX_SUM - a + 1))
        for colour in pairs["colours"]:
            self.keys.add("card_color_" + colour)
            self.keys.update("card_shape_%s_%s" % (s, colour) for s in pairs["shapes"])
        for noun in pairs["countingNouns"]:
            if noun in pictures.counting_nouns:
                self.keys.update("card_" + pictures.counting(noun, n)
                                 for n in range(1, pictures.counting_largest + 1))

        self.keys.add(pairs["cardFront"])
        # The clips the bake makes: a word per picture, a sound per letter.
        self.clips = {k + "_audio" for k in pictures.by_key}
        self.clips.update(c + "_pronunciation" for c in "abcdefghijklmnopqrstuvwxyz")

    def require(self, key, scene):
        if key not in self.keys:
            raise SystemExit(f"content/memory_pairs.json, {scene}: no card face '{key}'")
        return key

    def require_clip(self, key, scene):
        if key not in self.clips:
            raise SystemExit(f"content/memory_pairs.json, {scene}: no clip '{key}'")
        return key


def stretches(steps, count):
    """[[sets, value], ...] -> the value of each of count sets (the last stretch runs on)."""
    out = []
    for sets, value in steps:
        out.extend([value] * sets)
    while len(out) < count:
        out.append(steps[-1][1])
    return out[:count]


def record(pairs, instruction):
    r = {}
    for k, (question, answer) in enumerate(pairs, start=1):
        r[f"question{k}"] = question
        r[f"answer{k}"] = answer
    r["instruction"] = instruction
    return r


def same_sets(rng_of, pictures, data, conf, n, count):
    """One picture twice per pair: the first sets of pictures from different groups, the
    later ones of one group; from set 'alikeFrom' (1-based) on, pictures that look alike."""
    groups = data["sameGroups"]
    mixed = conf.get("mixedSets", 0)
    alike_from = conf.get("alikeFrom", count + 1)
    cycles = {g: Cycle(pictures.group(g), hash_seed(g)) for g in groups}
    group_cycle = Cycle(groups, 7)
    alike = [g for g in data["alike"] if len(g) >= n]
    alike_cycle = Cycle(range(len(alike)), 5)
    sets = []
    for s in range(count):
        rng = rng_of(s)
        activities = []
        for _ in range(activities_per_set(n)):
            if s + 1 >= alike_from:
                keys = rng.sample(alike[alike_cycle.take(1)[0]], n)
            elif s < mixed:
                keys = [cycles[g].take(1)[0] for g in group_cycle.take(n)]
            else:
                keys = cycles[group_cycle.take(1)[0]].take(n)
            rng.shuffle(keys)
            activities.append([("card_" + k, "card_" + k) for k in keys])
        sets.append(activities)
    return sets


def hash_seed(text):
    return sum((i + 1) * ord(c) for i, c in enumerate(text))


def alike_sets(rng_of, pictures, data, conf, n, count):
    """One picture twice per pair, the pictures of an activity alike (a lion, a tiger and a
    cheetah)."""
    groups = [g for g in data["alike"] if len(g) >= n]
    order = Cycle(range(len(groups)), 11)
    sets = []
    for s in range(count):
        rng = rng_of(s)
        activities = []
        for m in order.take(activities_per_set(n)):
            keys = rng.sample(groups[m], n)
            activities.append([("card_" + k, "card_" + k) for k in keys])
        sets.append(activities)
    return sets


def word_sets(rng_of, pictures, data, conf, n, count):
    """A word card and its picture; the word lengths of each stretch of sets."""
    lengths = stretches(conf["lengths"], count)
    words = data["words"]
    cycles = {}
    sets = []
    for s in range(count):
        rng = rng_of(s)
        key = tuple(lengths[s])
        if key not in cycles:
            cycles[key] = Cycle([w for length in key for w in words[str(length)]], 13 + len(key))
        activities = []
        for _ in range(activities_per_set(n)):
            chosen = cycles[key].take(n)
            rng.shuffle(chosen)
            activities.append([("word_" + w, "card_" + w) for w in chosen])
        sets.append(activities)
    return sets


def letter_sets(rng_of, pictures, data, conf, n, count):
    """A capital and its small letter, the letters of the scene in turn."""
    letters = Cycle(conf["letters"], 17)
    sets = []
    for s in range(count):
        rng = rng_of(s)
        activities = []
        for _ in range(activities_per_set(n)):
            chosen = letters.take(n)
            rng.shuffle(chosen)
            activities.append([("card_upper_" + c, "card_lower_" + c) for c in chosen])
        sets.append(activities)
    return sets


def letters_alike_sets(rng_of, pictures, data, conf, n, count):
    """A capital and its small letter, the small letters of an activity alike (b, d, p, q)."""
    groups = [g for g in data["lettersAlike"] if len(g) >= n]
    order = Cycle(range(len(groups)), 19)
    sets = []
    for s in range(count):
        rng = rng_of(s)
        activities = []
        for m in order.take(activities_per_set(n)):
            chosen = rng.sample(groups[m], n)
            activities.append([("card_upper_" + c, "card_lower_" + c) for c in chosen])
        sets.append(activities)
    return sets


def sum_sets(rng_of, pictures, data, conf, n, count):
    """A sum card and the numeral of its result; no two results of an activity alike, so every
    sum has one answer."""
    tops = stretches(conf["upTo"], count)
    sets = []
    for s in range(count):
        rng = rng_of(s)
        activities = []
        for _ in range(activities_per_set(n)):
            pairs = []
            for total in rng.sample(range(2, tops[s] + 1), n):
                a = rng.randint(1, total - 1)
                pairs.append((f"card_sum_{a}_{total - a}", f"card_num_{total}"))
            activities.append(pairs)
        sets.append(activities)
    return sets


def counting_sets(rng_of, pictures, data, conf, n, count):
    """A numeral and a picture of as many things to count; different numbers in an
    activity."""
    tops = stretches(conf["upTo"], count)
    nouns = Cycle(data["countingNouns"], 23)
    sets = []
    for s in range(count):
        rng = rng_of(s)
        activities = []
        for _ in range(activities_per_set(n)):
            noun = nouns.take(1)[0]
            numbers = rng.sample(range(1, tops[s] + 1), n)
            activities.append([(f"card_num_{k}", "card_" + pictures.counting(noun, k))
                               for k in numbers])
        sets.append(activities)
    return sets


def color_shape_sets(rng_of, pictures, data, conf, n, count):
    """A paint drop and a shape of its colour: different shapes first, then from set
    'oneShapeFrom' (1-based) on one shape in n colours, so only the colour tells the pairs."""
    one_from = conf.get("oneShapeFrom", count + 1)
    shapes = Cycle(data["shapes"], 29)
    colours = Cycle(data["colours"], 31)
    sets = []
    for s in range(count):
        rng = rng_of(s)
        activities = []
        for _ in range(activities_per_set(n)):
            chosen = colours.take(n)
            if s + 1 >= one_from:
                drawn = shapes.take(1) * n
            else:
                drawn = shapes.take(n)
            rng.shuffle(chosen)
            activities.append([(f"card_color_{c}", f"card_shape_{sh}_{c}")
                               for c, sh in zip(chosen, drawn)])
        sets.append(activities)
    return sets


def sound_sets(rng_of, pictures, data, conf, n, count):
    """Two cards that say the same: per stretch of sets words that sound different, rhyming
    words (cat, hat, bat), or letter sounds. The record names each card's clip."""
    kinds = []
    for sets, kind in conf["stretches"]:
        kinds.extend([kind] * sets)
    kinds = (kinds + [kinds[-1]] * count)[:count]
    words = Cycle([k for g in data["sameGroups"] for k in pictures.group(g)], 37)
    rhymes = Cycle([g for g in data["rhymes"] if len(g) >= n], 41)
    letters = Cycle(data["letterSounds"], 43)
    sets = []
    for s in range(count):
        rng = rng_of(s)
        activities = []
        for _ in range(activities_per_set(n)):
            if kinds[s] == "letters":
                clips = [c + "_pronunciation" for c in letters.take(n)]
            elif kinds[s] == "rhymes":
                clips = [w + "_audio" for w in rng.sample(rhymes.take(1)[0], n)]
            else:
                chosen = []
                while len(chosen) < n:
                    w = words.take(1)[0]
                    # no two alike at the start or the end, so they sound apart
                    if all(w[0] != c[0] and w[-2:] != c[-2:] for c in chosen):
                        chosen.append(w)
                clips = [w + "_audio" for w in chosen]
            rng.shuffle(clips)
            activities.append([(c, c) for c in clips])
        sets.append(activities)
    return sets


def used_with_sets(rng_of, pictures, data, conf, n, count):
    """A body part and a thing we use with it (an eye and glasses)."""
    order = Cycle(range(len(conf["pairs"])), 47)
    sets = []
    for s in range(count):
        rng = rng_of(s)
        activities = []
        for _ in range(activities_per_set(n)):
            chosen = [conf["pairs"][m] for m in order.take(n)]
            rng.shuffle(chosen)
            activities.append([("card_" + part, "card_" + thing) for part, thing in chosen])
        sets.append(activities)
    return sets


KINDS = {
    "same": same_sets,
    "alike": alike_sets,
    "word": word_sets,
    "letters": letter_sets,
    "lettersAlike": letters_alike_sets,
    "sums": sum_sets,
    "counting": counting_sets,
    "colorShape": color_shape_sets,
    "sounds": sound_sets,
    "usedWith": used_with_sets,
}


def memory_sets(faces, data, scene, pairs, first_id, count, sounds=False):
    """The sets of a scene: per set its activity records; every face (or with sounds, every
    clip) checked."""
    conf = data["scenes"].get(scene)
    if conf is None:
        raise SystemExit(f"content/memory_pairs.json: no entry for scene {scene}")
    kind = KINDS.get(conf["kind"])
    if kind is None:
        raise SystemExit(f"content/memory_pairs.json, {scene}: unknown kind '{conf['kind']}'")
    sets = kind(lambda s: random.Random(first_id + s), faces.pictures, data, conf, pairs, count)
    out = []
    for activities in sets:
        records = []
        for pairs_of in activities:
            keys = [k for pair in pairs_of for k in pair]
            questions = {q for q, _ in pairs_of}
            answers = {a for _, a in pairs_of}
            if len(pairs_of) != pairs or len(questions) != pairs or len(answers) != pairs:
                # two alike cards on one side would make a pair the game does not count
                raise SystemExit(f"{scene}: an activity without {pairs} different pairs")
            for key in keys:
                if sounds:
                    faces.require_clip(key, scene)
                else:
                    faces.require(key, scene)
            records.append(record(pairs_of, conf.get("instruction", data["instruction"])))
        out.append(records)
    return out
