"""Activities of the identify-nouns sets, drawn from the picture groups of content/."""
import random

# Level-1 classes: scene name, first set ID, number of sets, picture groups.
LEVEL1 = [
    ("IdentifyAnimals1", 1201, 20, ["animals"]),
    ("IdentifyFruitsVegetables1", 1261, 20, ["fruits", "vegetables"]),
    ("IdentifyVehicles1", 1321, 15, ["vehicles"]),
    ("IdentifyFood1", 1366, 15, ["food"]),
    ("IdentifyToys1", 1411, 15, ["toys"]),
]

ACTIVITIES_PER_SET = 5


def article(word):
    return "an" if word[0] in "aeiou" else "a"


def single_answer_sets(pictures, first_id, count, groups):
    """One list of activities per set: a target and two other pictures of the family.

    Sets are drawn with a generator seeded by their set ID, so the same sources always give
    the same sets; within a set the five targets differ, and over the level every picture of
    the family is a target in turn.
    """
    keys = [k for g in groups for k in pictures.group(g)]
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
            others = rng.sample([x for x in keys if x != target], 2)
            options = [target] + others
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
