"""Activities of the identify-nouns sets, drawn from the picture groups of content/ and the
facts of content/noun_facts.json. Every set is drawn with a generator seeded by its set ID,
so the same sources always give the same sets."""
import random

# The groups the level-1 scenes draw their pictures from, by scene name (their set ranges and
# layouts are in content/levels.json).
LEVEL1 = [
    ("IdentifyAnimals1", ["animals"]),
    ("IdentifyFruitsVegetables1", ["fruits", "vegetables"]),
    ("IdentifyVehicles1", ["vehicles"]),
    ("IdentifyFood1", ["food"]),
    ("IdentifyToys1", ["toys"]),
]

ACTIVITIES_PER_SET = 5
SIX = 6
FOUR = 4


def keys_of(pictures, groups):
    return [k for g in groups for k in pictures.group(g)]


class Cycle:
    """Hands out the items of a list in a shuffled order, round and round, so that over a
    level every item comes up in turn."""

    def __init__(self, items, seed):
        self.order = list(items)
        random.Random(seed).shuffle(self.order)
        self.cursor = 0

    def take(self, n, avoid=()):
        """The next n different items that are not in avoid."""
        out = []
        tries = 0
        while len(out) < n and tries < 4 * len(self.order):
            item = self.order[self.cursor % len(self.order)]
            self.cursor += 1
            tries += 1
            if item not in out and item not in avoid:
                out.append(item)
        if len(out) < n:
            raise SystemExit(f"not enough different items to draw {n} from {self.order}")
        return out


def options_record(options, answers, instruction, question=None):
    """An activity record: option1 ... with their flags, then the instruction."""
    record = {"question": question} if question is not None else {}
    for i, (key, ans) in enumerate(zip(options, answers), start=1):
        record[f"option{i}"] = key
        record[f"option{i}Ans"] = ans
    record["instruction"] = instruction
    return record


def pick_options(rng, facts, right, wrong, total, want_right, avoid=()):
    """total pictures: want_right (as many as there are) from right, the rest from wrong, none
    of them in avoid, and no wrong one alike to another picture shown; shuffled. Returns
    (keys, flags)."""
    right = [k for k in right if k not in avoid]
    wrong = [k for k in wrong if k not in avoid]
    n = max(total - len(wrong), min(want_right, len(right)))
    if n > len(right) or n < 1:
        raise SystemExit(f"cannot draw {total} options from right {right} and wrong {wrong}")
    chosen = rng.sample(right, n)
    shown = chosen + list(avoid)
    chosen_wrong = []
    for k in rng.sample(wrong, len(wrong)):
        if len(chosen_wrong) == total - n:
            break
        if all(facts.differ(k, c) for c in shown + chosen_wrong):
            chosen_wrong.append(k)
    if len(chosen_wrong) < total - n:
        raise SystemExit(f"not enough different wrong options in {wrong} beside {shown}")
    picked = [(k, True) for k in chosen] + [(k, False) for k in chosen_wrong]
    rng.shuffle(picked)
    return [k for k, _ in picked], [a for _, a in picked]


def single_answer_sets(pictures, first_id, count, groups, facts=None):
    """One list of activities per set: a target and two other pictures of the family.

    Within a set the five targets differ, and over the level every picture of the family is a
    target in turn. The other two pictures are never ones the target's name could also fit.
    """
    keys = keys_of(pictures, groups)
    if len(keys) < 3:
        raise SystemExit(f"groups {groups} need at least three pictures")
    sets = []
    order = list(keys)
    random.Random(first_id).shuffle(order)
    cursor = 0
    for k in range(count):
        rng = random.Random(first_id + k)
        activities = []
        for _ in range(ACTIVITIES_PER_SET):
            target = order[cursor % len(order)]
            cursor += 1
            others = facts.apart(target, keys) if facts else [x for x in keys if x != target]
            options = [target] + rng.sample(others, 2)
            rng.shuffle(options)
            word = pictures.word(target)
            activities.append({
                "option1": options[0], "option1Ans": options[0] == target,
                "option2": options[1], "option2Ans": options[1] == target,
                "option3": options[2], "option3Ans": options[2] == target,
                "instruction": f"Tap the {word}.",
            })
        sets.append(activities)
    return sets


def six_option_sets(pictures, facts, config, first_id, count):
    """Level 2: six pictures, two to four of them to find. A set mixes "Tap all the birds."
    (the facts the scene names) with "Tap all the dogs." (copies of one picture among others of
    the family); the early sets have more of the copies, which are the easier kind."""
    pool = keys_of(pictures, config["pool"])
    makers = []
    for entry in config["facts"]:
        fact = facts.fact(entry["fact"])
        others = keys_of(pictures, entry["from"]) if "from" in entry else pool
        members = [k for k in fact.yes if k in pool]
        distractors = [k for k in fact.no if k in others]
        makers.append((fact.text("tapAll"), members, distractors))
    fact_cycle = Cycle(range(len(makers)), first_id)
    nouns = Cycle([k for k in pool if facts.countable(k)], first_id + 1)
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        copies = (2 if k < count // 3 else 1) if config.get("same") else 0
        activities = []
        for m in fact_cycle.take(ACTIVITIES_PER_SET - copies):
            instruction, members, distractors = makers[m]
            keys, flags = pick_options(rng, facts, members, distractors, SIX, rng.choice([2, 3]))
            activities.append(options_record(keys, flags, instruction))
        for noun in nouns.take(copies):
            n = rng.choice([2, 3])
            others = rng.sample(facts.apart(noun, pool), SIX - n)
            picked = [(noun, True)] * n + [(o, False) for o in others]
            rng.shuffle(picked)
            activities.append(options_record([p for p, _ in picked], [a for _, a in picked],
                                             f"Tap all the {facts.plural(noun)}."))
        rng.shuffle(activities)
        sets.append(activities)
    return sets


def question_options_sets(pictures, facts, config, first_id, count):
    """Level 3: a question picture and four options, one or two of them answers. A set draws
    five different questions: the scene's own ("Who gives us milk?", with the milk) and facts
    shown by one of their pictures ("The duck is a bird. Tap the other birds.")."""
    pool = keys_of(pictures, config["pool"])
    makers = []
    for q in config["questions"]:
        picture = pictures.require(q["picture"], "choice_sets.json")
        if "fact" in q:
            fact = facts.fact(q["fact"])
            right = [k for k in fact.yes if k in pool]
            wrong = [k for k in fact.no if k in pool]
        else:
            right = [pictures.require(k, "choice_sets.json") for k in q["yes"]]
            wrong = [pictures.require(k, "choice_sets.json") for k in q["no"]]
        makers.append(("question", picture, q["text"], right, wrong))
    for name in config["examples"]:
        fact = facts.fact(name)
        members = [k for k in fact.yes if k in pool]
        makers.append(("example", fact, members, [k for k in fact.no if k in pool]))
    cycle = Cycle(range(len(makers)), first_id)
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        activities = []
        for m in cycle.take(ACTIVITIES_PER_SET):
            maker = makers[m]
            if maker[0] == "question":
                _, picture, text, right, wrong = maker
            else:
                _, fact, members, wrong = maker
                shown = [x for x in members if x not in facts.plural_only]
                picture = rng.choice(shown)
                right = facts.apart(picture, members)
                text = fact.text("example", pictures.word(picture))
                if picture in facts.mass:  # "Milk is a drink.", not "The milk is a drink."
                    word = pictures.word(picture)
                    text = text.replace("The " + word, word[0].upper() + word[1:], 1)
            keys, flags = pick_options(rng, facts, right, wrong, FOUR, rng.choice([1, 2]),
                                       avoid=[picture])
            activities.append(options_record(keys, flags, text, question=picture))
        sets.append(activities)
    return sets
