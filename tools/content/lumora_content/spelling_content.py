"""Words of the spelling levels, from the word table content/spelling_words.json, and the
records of their sets: four words a set, each level rising through the table's stages. The
copy levels lay a tile out for every letter; the fill levels show some letters in place and
leave empty boxes, more of them as the sets go on; the spell levels leave every box empty
(their first sets show the first letter). Tiles rest on places drawn with a generator seeded
by the set ID. Every record is checked before it is written."""
import random
import re
import string

from . import sources

SLOTS = 15
MAX_SLOTS = 10
WORDS_PER_SET = 4
BOX = "sp_box_O"
GHOST = "sp_ghost_"
TABLE = "content/spelling_words.json"
FIELDS = (["questionImage"]
          + [f"{name}{k}{suffix}" for k in range(1, SLOTS + 1)
             for name, suffix in (("repeat", ""), ("question", ""), ("answer", ""),
                                  ("answer", "Pos"))]
          + ["instruction", "completed", "wordCount"])
LETTER_KEYS = set(string.ascii_lowercase)
SLOT_KEYS = LETTER_KEYS | {GHOST + c for c in string.ascii_lowercase} | {BOX}
WORD = re.compile(r"^[a-z]+( [a-z]+)?$")

COPY, FILL = "copy", "fill"


class WordTable:
    def __init__(self, content_dir, pictures):
        data = sources.load_json(content_dir, "spelling_words.json")
        self.groups = set(data["groups"])
        self.scenes = data["scenes"]
        self.stages = []
        by_name = {}
        for stage in data["stages"]:
            words = [self._word(key, stage["stage"], pictures) for key in stage["words"]]
            by_name[stage["stage"]] = words
            self.stages.append((stage["stage"], words, stage.get("mixedWith")))
        for name, words, mixed in self.stages:
            if mixed and mixed not in by_name:
                raise SystemExit(f"{TABLE}: stage {name!r} mixes with unknown stage {mixed!r}")
            if len(words) + (len(by_name[mixed]) if mixed else 0) < WORDS_PER_SET:
                raise SystemExit(f"{TABLE}: stage {name!r} has fewer than {WORDS_PER_SET} words")
        self.by_name = by_name

    def _word(self, key, stage, pictures):
        pictures.require(key, TABLE)
        entry = pictures.by_key[key]
        if entry["group"] not in self.groups:
            raise SystemExit(f"{TABLE}: '{key}' is in group {entry['group']!r}, not a group of "
                             "things a child names")
        word = pictures.word(key)
        if not WORD.match(word) or len(word) > MAX_SLOTS:
            raise SystemExit(f"{TABLE}: '{key}' spells {word!r}: letters a-z, at most one space "
                             f"and {MAX_SLOTS} slots")
        letters = word.replace(" ", "")
        repeated = len(set(letters)) < len(letters)
        expected = {"three letters": 3, "four letters": 4, "five letters": 5}.get(stage)
        if expected and (" " in word or len(word) != expected or repeated):
            raise SystemExit(f"{TABLE}: {word!r} is not a {stage} word without a repeated letter")
        if stage == "a repeated letter" and (" " in word or not repeated):
            raise SystemExit(f"{TABLE}: {word!r} has no repeated letter")
        if stage == "two words" and " " not in word:
            raise SystemExit(f"{TABLE}: {word!r} is not two words")
        return key, word

    def instruction(self, scene):
        return self.scenes[scene]["instruction"]

    def slots(self, scene):
        return self.scenes[scene]["slots"]

    def stage_of(self, k, count):
        """The stage of set k (0-based) of a level of `count` sets: the stages in turn."""
        return k * len(self.stages) // count

    def words_of_set(self, k, count, first_id):
        """The four words of set k. Within a stage the words run round a list shuffled for the
        level."""
        stage = self.stage_of(k, count)
        name, words, mixed = self.stages[stage]
        first = next(j for j in range(count) if self.stage_of(j, count) == stage)
        rng = random.Random(first_id * 7 + stage)
        pool = list(words)
        rng.shuffle(pool)
        step = k - first
        if mixed:
            extra = list(self.by_name[mixed])
            rng.shuffle(extra)
            half = WORDS_PER_SET // 2
            chosen = [pool[(step * half + i) % len(pool)] for i in range(half)]
            chosen += [extra[(step * half + i) % len(extra)] for i in range(half)]
        else:
            chosen = [pool[(step * WORDS_PER_SET + i) % len(pool)] for i in range(WORDS_PER_SET)]
        random.Random(first_id + k).shuffle(chosen)
        return chosen


def _empty():
    r = {"questionImage": ""}
    for k in range(1, SLOTS + 1):
        r.update({f"repeat{k}": [], f"question{k}": "", f"answer{k}": "", f"answer{k}Pos": 0})
    return r


def _place(record, tiles, rng, places):
    """Tile positions for the tiles (0-based letters), distinct, drawn from the places."""
    for k, at in zip(tiles, rng.sample(range(places), len(tiles))):
        record[f"answer{k + 1}Pos"] = at


def _repeats(record, chars, tiles):
    """Every tile of a letter that has more than one of the tiles' slots may fill any of them."""
    for k in tiles:
        same = [j + 1 for j in tiles if chars[j] == chars[k]]
        record[f"repeat{k + 1}"] = same if len(same) > 1 else []


def copy_record(picture, word, instruction, slots, rng, places):
    """Every letter has its tile; the slot shows the letter pale ("ghost") or an empty box."""
    chars = list(word)
    record = _empty()
    record.update(questionImage=picture, instruction=instruction, completed=word,
                  wordCount=len(chars))
    tiles = [k for k, c in enumerate(chars) if c != " "]
    for k in tiles:
        record[f"question{k + 1}"] = GHOST + chars[k] if slots == "ghost" else BOX
        record[f"answer{k + 1}"] = chars[k]
    _place(record, tiles, rng, places)
    _repeats(record, chars, tiles)
    return record


def fill_record(picture, word, instruction, blanks, rng, places):
    """The letters at the blank indices are empty boxes with their tiles; the others stand in
    their slots from the start."""
    chars = list(word)
    record = _empty()
    record.update(questionImage=picture, instruction=instruction, completed=word,
                  wordCount=len(chars))
    for k, c in enumerate(chars):
        if c == " ":
            continue
        record[f"question{k + 1}"] = BOX if k in blanks else c
        record[f"answer{k + 1}"] = c
    tiles = sorted(blanks)
    _place(record, tiles, rng, places)
    _repeats(record, chars, tiles)
    return record


def blanks(word, mode):
    """The letter indices left empty: "last", "first", "two" (first and last), "allButFirst"
    or "all"."""
    letters = [k for k, c in enumerate(word) if c != " "]
    return set({
        "last": letters[-1:],
        "first": letters[:1],
        "two": [letters[0], letters[-1]],
        "allButFirst": letters[1:],
        "all": letters,
    }[mode])


# The fill level: within each stage the same words come back with more letters to fill.
FILL_MODES = ("last", "first", "two", "allButFirst")


def fill_mode(k, count, table):
    stage = table.stage_of(k, count)
    first = next(j for j in range(count) if table.stage_of(j, count) == stage)
    size = sum(1 for j in range(count) if table.stage_of(j, count) == stage)
    return FILL_MODES[min(len(FILL_MODES) - 1, (k - first) * len(FILL_MODES) // size)]


def level_sets(table, scene, places):
    """The sets of a spelling scene, in set-ID order."""
    first_id, count = sources.scene_range(scene)
    instruction = table.instruction(scene)
    slots = table.slots(scene)
    sets = []
    for k in range(count):
        set_id = first_id + k
        rng = random.Random(set_id)
        if slots == "fill":
            # Sets whose words come back: a stage's sets take the same words while the blanks
            # grow, so every word returns with more to fill.
            size = sum(1 for j in range(count)
                       if table.stage_of(j, count) == table.stage_of(k, count))
            mode = fill_mode(k, count, table)
            words = _rotate_for_mode(table, k, count, first_id, size)
            sets.append([fill_record(p, w, instruction, blanks(w, mode), rng, places)
                         for p, w in words])
        elif slots == "spell":
            mode = "allButFirst" if table.stage_of(k, count) == 0 else "all"
            sets.append([fill_record(p, w, instruction, blanks(w, mode), rng, places)
                         for p, w in table.words_of_set(k, count, first_id)])
        else:
            sets.append([copy_record(p, w, instruction, slots, rng, places)
                         for p, w in table.words_of_set(k, count, first_id)])
    return sets


def _rotate_for_mode(table, k, count, first_id, size):
    """The words of fill set k: the sets of a stage run through the modes in blocks; set j of
    each block takes word group j, so a word of one block comes back in the next."""
    stage = table.stage_of(k, count)
    first = next(j for j in range(count) if table.stage_of(j, count) == stage)
    block = max(1, size // len(FILL_MODES))
    within = (k - first) % block
    return table.words_of_set(first + within, count, first_id)


def _kind_error(kinds, record, k):
    q, a = record[f"question{k}"], record[f"answer{k}"]
    if q == "":
        return None
    if kinds == FILL and q == BOX and a == BOX:
        return f"slot {k} and its tile are both the empty box"
    if q not in SLOT_KEYS:
        return f"slot {k} shows '{q}', which the bake does not make"
    if a and a not in LETTER_KEYS:
        return f"tile {k} shows '{a}', which is not a letter picture"
    if kinds == FILL:
        if q == BOX and not a:
            return f"empty box {k} has no tile"
        if q != BOX and q != a:
            return f"slot {k} is neither empty, an empty box nor its tile's letter"
    return None


def laid_out(kinds, record, k):
    """Whether the board lays tile k out."""
    a = record[f"answer{k}"]
    return bool(a) and (kinds == COPY or record[f"question{k}"] == BOX)


def needs_tile(kinds, record, k):
    q = record[f"question{k}"]
    return q == BOX if kinds == FILL else q != ""


def check_sets(scene, kinds, sets, places, pictures):
    """Refuses a record with an unknown or missing field, a missing picture, a slot of no
    kind, a tile resting outside the places, a repeat list naming a slot of another letter
    (or, in a fill level, a slot that is not an empty box), or a slot to fill that no tile can
    fill."""
    for n, records in enumerate(sets, start=1):
        if len(records) != WORDS_PER_SET:
            raise SystemExit(f"{scene} set {n}: {len(records)} words, not {WORDS_PER_SET}")
        if len({r["instruction"] for r in records}) != 1:
            raise SystemExit(f"{scene} set {n}: the instruction changes within the set")
        for i, record in enumerate(records, start=1):
            where = f"{scene} set {n} word {i}"
            unknown = set(record) - set(FIELDS)
            missing = set(FIELDS) - set(record)
            if unknown or missing:
                raise SystemExit(f"{where}: unknown fields {sorted(unknown)}, missing "
                                 f"{sorted(missing)}")
            pictures.require(record["questionImage"], where)
            if not 0 < record["wordCount"] <= MAX_SLOTS:
                raise SystemExit(f"{where}: {record['wordCount']} slots")
            for k in range(1, SLOTS + 1):
                error = _kind_error(kinds, record, k)
                if error:
                    raise SystemExit(f"{where}: {error}")
                if laid_out(kinds, record, k) and not 0 <= record[f"answer{k}Pos"] < places:
                    raise SystemExit(f"{where}: tile {k} rests at place "
                                     f"{record[f'answer{k}Pos']}, outside the {places} places")
                for s in record[f"repeat{k}"]:
                    if not 1 <= s <= SLOTS or record[f"answer{s}"] != record[f"answer{k}"]:
                        raise SystemExit(f"{where}: tile {k} may fill slot {s}, which is not "
                                         "its letter's")
                    if kinds == FILL and record[f"question{s}"] != BOX:
                        raise SystemExit(f"{where}: tile {k} may fill slot {s}, which is not "
                                         "an empty box")
            for k in range(1, SLOTS + 1):
                if not needs_tile(kinds, record, k):
                    continue
                if not any(laid_out(kinds, record, j)
                           and (k in record[f"repeat{j}"]
                                or (not record[f"repeat{j}"] and j == k))
                           for j in range(1, SLOTS + 1)):
                    raise SystemExit(f"{where}: no tile can fill slot {k}")
