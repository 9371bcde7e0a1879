"""Activities of the spot-the-letter sets, from the letter table content/letters.json. Sets
1-26 are the small letters a to z, sets 27-52 the capitals; each set is five activities about
its letter, one per mechanic, drawn with a generator seeded by the set ID."""
import random
import string

from . import sources

SPOT_SCENE = "AlphabetsBasicSet1To52"
ACTIVITIES_PER_SET = 5
TILES = 6
# The colours the tinted letters take (white glyphs multiplied by these).
OPTION_COLORS = [
    [0.92, 0.34, 0.34, 1],  # red
    [0.18, 0.50, 0.93, 1],  # blue
    [0.15, 0.68, 0.38, 1],  # green
    [0.61, 0.32, 0.88, 1],  # purple
    [0.95, 0.55, 0.20, 1],  # orange
]
BUBBLE = "al_bubble"
TILE = "tile_white"
TILE_FOUND = "bgCorrect"
TILE_LETTER_OFFSET = [0, 0, -0.1]


def letter_key(letter):
    """The picture of a letter: "a" ... "z" and "A" ... "Z"."""
    return letter


def white_key(letter):
    """The white glyph of a letter, for letters tinted from the option colours."""
    return letter + "_white"


def word_key(noun, upper):
    """The noun's picture with its word written under it, the set's letter in colour."""
    return "al_word_" + noun + ("_upper" if upper else "")


class LetterTable:
    def __init__(self, content_dir, pictures):
        rows = sources.load_json(content_dir, "letters.json")["letters"]
        if [r["letter"] for r in rows] != list(string.ascii_lowercase):
            raise SystemExit("content/letters.json: the letters must be a to z, once each")
        for r in rows:
            pictures.require(r["noun"], "content/letters.json")
            for small in [r["far"]] + r["like"]:
                if small not in string.ascii_lowercase or small == r["letter"]:
                    raise SystemExit(f"content/letters.json: bad small letter {small!r} for "
                                     f"{r['letter']}")
            for cap in [r["farUpper"]] + r["likeUpper"]:
                if cap not in string.ascii_uppercase or cap == r["letter"].upper():
                    raise SystemExit(f"content/letters.json: bad capital {cap!r} for "
                                     f"{r['letter']}")
            if r["far"] in r["like"] or r["farUpper"] in r["likeUpper"]:
                raise SystemExit(f"content/letters.json: {r['letter']}: a clearly different "
                                 "letter cannot be a look-alike")
        self.rows = rows
        self.pictures = pictures

    def row(self, letter):
        return self.rows[string.ascii_lowercase.index(letter.lower())]

    def sides(self, letter, upper):
        """(the letter as shown, its clearly different letter, its look-alikes, the alphabet
        of its case)."""
        r = self.row(letter)
        if upper:
            return (letter.upper(), r["farUpper"], r["likeUpper"], string.ascii_uppercase)
        return (letter, r["far"], r["like"], string.ascii_lowercase)

    def word(self, noun):
        return self.pictures.word(noun)

    def nouns(self):
        return [r["noun"] for r in self.rows]


def _others(rng, alphabet, avoid, n):
    """n different letters of the alphabet, none of them in avoid."""
    pool = [c for c in alphabet if c not in avoid]
    return rng.sample(pool, n)


def spot_set(table, set_id):
    """The five activities of one spot-the-letter set."""
    rng = random.Random(set_id)
    upper = set_id > 26
    small = string.ascii_lowercase[(set_id - 1) % 26]
    letter, far, like, alphabet = table.sides(small, upper)
    noun = table.row(small)["noun"]
    colours = len(OPTION_COLORS)

    def record(instruction):
        return {"instruction": instruction, "answerChar": letter, "completed": letter}

    tap = record("Tap the letter")
    tap.update(act1answer=white_key(letter), act1col=rng.randrange(colours))

    two = record("Find the letter")
    two.update(act2answer=white_key(letter), act2option=white_key(far),
               act2col=rng.randrange(colours))

    drag = record(f"Drag the letter {letter} to the {table.word(noun)}.")
    wrong = [far] + _others(rng, alphabet, [letter, far] + like, 2)
    drag.update(act3question=noun, act3optionImage=BUBBLE, act3answer=letter_key(letter),
                act3option1=wrong[0], act3option2=wrong[1], act3option3=wrong[2],
                act3final=word_key(noun, upper))

    three = record("Which one is the letter")
    three.update(act4answer=white_key(letter), act4option1=white_key(like[0]),
                 act4option2=white_key(far), act4col=rng.randrange(colours))

    find = record("Tap every letter")
    right = rng.choice([2, 3])
    alike = like[:TILES - right - 1]
    rest = _others(rng, alphabet, [letter] + like, TILES - right - len(alike))
    tiles = [(letter, True)] * right + [(c, False) for c in alike + rest]
    rng.shuffle(tiles)
    for k, (shown, is_letter) in enumerate(tiles, start=1):
        find[f"act5question{k}"] = letter_key(shown)
        find[f"act5ques{k}Ans"] = is_letter
    find.update(act5offset=TILE_LETTER_OFFSET, act5bg=TILE, act5bgFinal=TILE_FOUND)
    return [tap, two, drag, three, find]


def known_keys(table):
    """The picture keys the letter bake makes (with the tiles it shares), apart from nouns."""
    keys = {BUBBLE, TILE, TILE_FOUND}
    for c in string.ascii_letters:
        keys.update((letter_key(c), white_key(c)))
    for noun in table.nouns():
        keys.update((word_key(noun, False), word_key(noun, True)))
    return keys


def check_keys(table, scene, sets):
    """Refuses a record that names a picture nobody bakes."""
    known = known_keys(table)
    for activities in sets:
        for a in activities:
            for key in picture_keys(a):
                if key not in known:
                    table.pictures.require(key, scene)


def picture_keys(activity):
    """Every picture key an activity names."""
    keys = []
    for field, value in activity.items():
        if field in ("instruction", "answerChar", "completed") or not isinstance(value, str):
            continue
        if value:
            keys.append(value)
    return keys


# --- Letters within words.

WORDS_SCENE = "AlphabetsIntermediateSet1To32"
WORD_TILES = 12
WORD_MAX = 10  # characters, so a row of 160-pixel tiles fits a 16:9 screen
WORD_GROUPS = ["animals", "fruits", "vegetables", "food", "vehicles", "toys", "body", "clothes",
               "home", "nature"]
# How the level rises, by set (1-based within the level): three-letter words with the letter
# once, then longer words with the letter twice or more, then two-word names with a gap.
THREE_LETTER_SETS = 12
REPEAT_SETS = 15


def _playable(word):
    return (len(word) <= WORD_MAX and word.count(" ") <= 1 and word.strip() == word
            and all(c in string.ascii_lowercase or c == " " for c in word))


def word_pools(pictures):
    """(three-letter words, longer words with a repeated letter, two-word names), each as
    (word, letter) pairs, from the groups of things."""
    words = [pictures.word(k) for g in WORD_GROUPS for k in pictures.group(g)]
    words = [w for w in words if _playable(w)]
    three = [(w, c) for w in words if len(w) == 3 for c in sorted(set(w)) if w.count(c) == 1]
    repeated = [(w, c) for w in words if len(w) > 3 and " " not in w
                for c in sorted(set(w)) if w.count(c) >= 2]
    two = [(w, c) for w in words if " " in w for c in sorted(set(w) - {" "})]
    return three, repeated, two


def word_activity(word, letter):
    a = {}
    for k in range(1, WORD_TILES + 1):
        shown = word[k - 1] if k <= len(word) else ""
        a[f"question{k}"] = "" if shown == " " else letter_key(shown) if shown else ""
        a[f"question{k}Ans"] = shown == letter
    a.update(instruction="Tap every letter", answerChar=letter, completed=word, bg=TILE,
             bgCorrect=TILE_FOUND)
    return a


def within_words_sets(pictures, count):
    three, repeated, two = word_pools(pictures)
    sets = []
    for n in range(1, count + 1):
        rng = random.Random(1000 + n)
        pool = three if n <= THREE_LETTER_SETS else (
            repeated if n <= THREE_LETTER_SETS + REPEAT_SETS else two)
        # Each word of a set is different; the pairs are drawn across the level in turn.
        picked, used = [], set()
        order = pool[:]
        rng.shuffle(order)
        for word, letter in order:
            if word not in used:
                picked.append((word, letter))
                used.add(word)
            if len(picked) == ACTIVITIES_PER_SET:
                break
        # Fewer words than activities: a word comes again with another letter.
        for pair in order:
            if len(picked) == ACTIVITIES_PER_SET:
                break
            if pair not in picked:
                picked.append(pair)
        sets.append([word_activity(w, c) for w, c in picked])
    return sets


def check_words(scene, sets):
    """Refuses a record that cannot be won or names a picture nobody bakes."""
    letters = {letter_key(c) for c in string.ascii_lowercase}
    for activities in sets:
        for a in activities:
            for k in range(1, WORD_TILES + 1):
                key, right = a[f"question{k}"], a[f"question{k}Ans"]
                if key and key not in letters:
                    raise SystemExit(f"{scene}: tile picture {key!r} is not a letter")
                if right and not key:
                    raise SystemExit(f"{scene}: a gap cannot be a tile to find ({a['completed']})")
            if not any(a[f"question{k}Ans"] for k in range(1, WORD_TILES + 1)):
                raise SystemExit(f"{scene}: {a['completed']} has no letter {a['answerChar']}")


# --- Identify the letter: bubbles that bring a picture into colour.

IDENTIFY_SCENE = "AlphabetsIntermediateSet33To44"
BUBBLES = 9
# Five letters a set in alphabet order; the last set gives z and the look-alikes b d p q.
IDENTIFY_LETTERS = ["abcde", "fghij", "klmno", "pqrst", "uvwxy", "zbdpq"]
STAGE_COUNTS = (2, 3, 4)


def stage_key(noun, k, n):
    """Stage k of n of a noun's picture coming into colour (stage n is the picture itself)."""
    return noun if k == n else "al_stage_%s_%dof%d" % (noun, k, n)


def identify_sets(table):
    """Sets 53-58 small letters, 59-64 capitals. Each activity: the pale picture of the
    letter's noun and up to nine bubbles, two to four with the letter; the wrong letters are
    clearly different in the first sets of a case and look-alikes later."""
    sets = []
    for upper in (False, True):
        for n, group in enumerate(IDENTIFY_LETTERS):
            rng = random.Random(5300 + 10 * n + (100 if upper else 0))
            activities = []
            for small in group:
                letter, far, like, alphabet = table.sides(small, upper)
                noun = table.row(small)["noun"]
                right = rng.choice(STAGE_COUNTS[:1 + min(2, n // 2 + 1)])
                bubbles = min(BUBBLES, 6 + n)
                alike = like[:bubbles - right] if n >= 2 else []
                wrong = alike + _others(rng, alphabet, [letter] + like,
                                        bubbles - right - len(alike))
                shown = [letter] * right + wrong
                places = rng.sample(range(BUBBLES), bubbles)
                keys = [""] * BUBBLES
                for place, key in zip(places, shown):
                    keys[place] = letter_key(key)
                a = {"question": stage_key(noun, 0, right), "optionImage": BUBBLE}
                for k in range(BUBBLES):
                    a[f"option{k + 1}Alphabet"] = keys[k]
                a.update(finals=[stage_key(noun, k, right) for k in range(1, right + 1)],
                         answerAlphabet=letter,
                         instruction=f"Drag every letter {letter} to the {table.word(noun)}.",
                         completed=letter)
                activities.append(a)
            sets.append(activities)
    return sets


def check_identify(table, scene, sets):
    """Refuses an activity that names an unknown picture or that its bubbles cannot win."""
    known = known_keys(table)
    for noun in table.nouns():
        for n in STAGE_COUNTS:
            known.update(stage_key(noun, k, n) for k in range(n))
    for activities in sets:
        for a in activities:
            keys = [a["question"], a["optionImage"]] + a["finals"] + [
                a[f"option{k}Alphabet"] for k in range(1, BUBBLES + 1)]
            for key in keys:
                if key and key not in known:
                    table.pictures.require(key, scene)
            right = sum(1 for k in range(1, BUBBLES + 1)
                        if a["answerAlphabet"] in a[f"option{k}Alphabet"])
            if right != len(a["finals"]):
                raise SystemExit(f"{scene}: {a['instruction']} has {right} right bubbles for "
                                 f"{len(a['finals'])} stages")


# --- The alphabet wizard: letter pairs joined by lines, then every matching letter tapped.

PAIRS_SCENE = "AlphabetsAdvancedSet1To24"
TAP_SCENE = "AlphabetsAdvancedSet25To40"
PAIRS = 4
TAP_LETTERS = 4
WIZARD_BOX = TILE


def _wizard(content_dir, part):
    return sources.load_json(content_dir, "letters.json")["wizard"][part]


def _stage_of(stages, count, scene):
    """Per set of the scene's range (0-based), its stage and its number within the stage."""
    if sum(st["sets"] for st in stages) != count:
        raise SystemExit(f"content/letters.json: the {scene} stages give "
                         f"{sum(st['sets'] for st in stages)} sets for a range of {count}")
    out = []
    for st in stages:
        out += [(st, n) for n in range(st["sets"])]
    return out


def _letter_group(group, where):
    if len(group) != PAIRS or len(set(group)) != PAIRS or any(
            c not in string.ascii_lowercase for c in group):
        raise SystemExit(f"content/letters.json: {where}: {group!r} is not {PAIRS} different "
                         "small letters")
    return group


def pairs_sets(content_dir, count):
    """The letter-pair sets: per set five activities of four pairs, one colour an activity."""
    config = _wizard(content_dir, "pairs")
    groups = [_letter_group(g, "pairs groups") for g in config["groups"]]
    alike = [_letter_group(g, "pairs alike") for g in config["alike"]]
    sets = []
    for set_index, (stage, n) in enumerate(_stage_of(config["stages"], count, PAIRS_SCENE)):
        rng = random.Random(5000 + set_index)
        pool = alike if stage["kind"] == "alike" else groups
        activities = []
        for j in range(ACTIVITIES_PER_SET):
            group = pool[(ACTIVITIES_PER_SET * n + j) % len(pool)]
            a = {}
            for k, small in enumerate(group, start=1):
                question = small if stage["kind"] == "same" else small.upper()
                a[f"question{k}"] = white_key(question)
                a[f"answer{k}"] = white_key(small)
            a.update(instruction=stage["instruction"], bg=WIZARD_BOX, isQuestionBg=True,
                     isAnswerBg=True, color=rng.randrange(len(OPTION_COLORS)))
            activities.append(a)
        sets.append(activities)
    return sets


def tap_sets(table, content_dir, count):
    """The tap-every-letter sets: four letters an activity, one to four of them right."""
    config = _wizard(content_dir, "tap")
    sets, turn = [], 0
    for set_index, (stage, n) in enumerate(_stage_of(config["stages"], count, TAP_SCENE)):
        rng = random.Random(6000 + set_index)
        activities = []
        for _ in range(ACTIVITIES_PER_SET):
            small = string.ascii_lowercase[turn % 26]
            turn += 1
            letter, far, like, alphabet = table.sides(small, False)
            kind = stage["kind"]
            if kind == "small":
                right = [small] * (1 if n < stage["sets"] // 2 + 1 else 2)
                wrong = [far] + _others(rng, alphabet, [small, far] + like, TAP_LETTERS - 1)
            elif kind == "both":
                right = [small, small.upper()] + ([small, small.upper()][:n % 3])
                farUpper = table.sides(small, True)[1]
                wrong = [far, farUpper] + _others(rng, alphabet, [small, far] + like, 2)
                instruction = config["both"]
            else:
                right = [small] * (1 + n % 2)
                wrong = like + [far] + _others(rng, alphabet, [small, far] + like, 2)
            if kind != "both":
                instruction = config["one"] if len(right) == 1 else config["every"]
            letters = [(c, True) for c in right] + [(c, False) for c in
                                                    wrong[:TAP_LETTERS - len(right)]]
            rng.shuffle(letters)
            a = {}
            for k, (shown, is_right) in enumerate(letters, start=1):
                a[f"option{k}"] = letter_key(shown)
                a[f"option{k}Ans"] = is_right
            a.update(instruction=instruction, answerChar=small)
            activities.append(a)
        sets.append(activities)
    return sets


def check_tap(table, scene, sets):
    """Refuses a tap activity that a child could not play: not four letters, a letter shown
    that is not a letter picture, nothing to find, or a wrong letter that is the one to find."""
    letters = {letter_key(c) for c in string.ascii_letters}
    for activities in sets:
        for a in activities:
            keys = [a.get(f"option{k}") for k in range(1, TAP_LETTERS + 1)]
            for key in keys:
                if key not in letters:
                    raise SystemExit(f"{scene}: {key!r} is not a letter picture")
            rights = [a[f"option{k}Ans"] for k in range(1, TAP_LETTERS + 1)]
            if not any(rights):
                raise SystemExit(f"{scene}: nothing to find for {a['answerChar']!r}")
            for key, right in zip(keys, rights):
                if right != (key.lower() == a["answerChar"]):
                    raise SystemExit(f"{scene}: {key!r} is marked {right} for "
                                     f"{a['answerChar']!r}")
    check_keys(table, scene, sets)
