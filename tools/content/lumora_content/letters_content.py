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
