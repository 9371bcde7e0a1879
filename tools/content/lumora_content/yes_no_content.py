"""Activities of the yes/no sets: a picture and a question about it, from "Is this a cat?"
(level 1) to what it is (level 2), what it can do (level 3) and what it is like (level 4), with
the facts of content/noun_facts.json. Every set is drawn with a generator seeded by its set
ID."""
import random

from .identify_content import ACTIVITIES_PER_SET, Cycle, keys_of


def answers(rng):
    """Which of a set's activities are answered Yes: two or three of the five."""
    n = rng.choice([2, 3])
    out = [True] * n + [False] * (ACTIVITIES_PER_SET - n)
    rng.shuffle(out)
    return out


def record(picture, yes, instruction):
    return {"question": picture, "yes": yes, "no": not yes, "instruction": instruction}


def name_sets(pictures, facts, groups, first_id, count):
    """"Is this a cat?": the picture itself or another of its group is named."""
    keys = keys_of(pictures, groups)
    group_of = {k: g for g in groups for k in pictures.group(g)}
    shown = Cycle(keys, first_id)
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        activities = []
        for picture, yes in zip(shown.take(ACTIVITIES_PER_SET), answers(rng)):
            named = picture
            if not yes:
                named = rng.choice(facts.apart(picture, pictures.group(group_of[picture])))
            activities.append(record(picture, yes, facts.is_this(named)))
        sets.append(activities)
    return sets


NEAR_NO = 0.75  # how often a No picture is of a group the Yes pictures share


def fact_sets(pictures, facts, names, groups, first_id, count):
    """One question of a fact per activity, five different facts a set; the picture is one
    the fact is true of for a Yes and false of for a No. A No picture is mostly a near one
    ("Is this a bird?" over a bat more often than over a cake)."""
    allowed = set(keys_of(pictures, groups))
    group_of = {k: g for g in groups for k in pictures.group(g)}
    chosen = []
    for name in names:
        fact = facts.fact(name)
        yes = [k for k in fact.yes if k in allowed]
        no = [k for k in fact.no if k in allowed]
        if not yes or not no:
            raise SystemExit(f"fact '{name}' has no pictures to ask about in {groups}")
        near = [k for k in no if group_of[k] in {group_of[y] for y in yes}]
        chosen.append((fact.text("ask"), yes, no, near or no))
    cycle = Cycle(range(len(chosen)), first_id)
    sets = []
    for k in range(count):
        rng = random.Random(first_id + k)
        activities = []
        used = set()
        for m, yes in zip(cycle.take(ACTIVITIES_PER_SET), answers(rng)):
            ask, right, wrong, near = chosen[m]
            if not yes and rng.random() < NEAR_NO:
                wrong = near
            candidates = [p for p in (right if yes else wrong) if p not in used]
            picture = rng.choice(candidates)
            used.add(picture)
            activities.append(record(picture, yes, ask))
        sets.append(activities)
    return sets


def yes_no_sets(pictures, facts, config, first_id, count):
    if "names" in config:
        return name_sets(pictures, facts, config["names"], first_id, count)
    return fact_sets(pictures, facts, config["facts"], config["pictures"], first_id, count)
