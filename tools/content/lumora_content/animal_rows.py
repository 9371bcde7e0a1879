"""The animal games of rows, patterns, sizes and scenes: a row of two animals in turn with a
gap (AnimalsBasicSet43To47, AnimalsIntermediateSet9To11, AnimalsIntermediateSet12To15), a
four-picture pattern and its copy with one missing (AnimalsIntermediateSet47To50), one animal
at three sizes into the blocks of their sizes (AnimalsIntermediateSet28To33), and a scene with
the shadows of two animals where they belong (AnimalsIntermediateSet34To39 and 43To46, from
the hand-written lines of content/animals.json). The generated games are seeded by game
number; the later games of a class set animals that look alike side by side."""
import random

from . import animal_lines, layouts, sources
from .animal_drags import check, seeded_games, write_game
from .animal_lines import Z, game_numbers, picture, _pick_others, _alike_now
from .scene import comp, obj, ref

# The rows: five cells and the gap at the end, or six cells with the gap fifth.
ROW_Y = 1.3
ROW6_X = [-6.5, -3.9, -1.3, 1.3, 3.9, 6.5]
ROW7_X = [-7.2, -4.8, -2.4, 0, 2.4, 4.8, 7.2]
ROW_PIECES = [[-2.4, -2.6, Z], [2.4, -2.6, Z]]
ROW_WIN = [0, -0.4, Z]
CELL = 0.4
BLOCK = 0.46

# The pattern: the reference grid on the left, its copy in the middle, the pieces right.
GRID_STEP = 2.3
REF_AT = (-5.4, 0.3)
COPY_AT = (0.6, 0.3)
PATTERN_PIECES = [[6.6, 1.6, Z], [6.6, -1.8, Z]]
GRID_CELL = 0.34
GRID_BLOCK = 1.1

# The sizes: three blocks in a row above, the animals below.
SLOTS_AT = [[-5.0, 1.5, Z + 1], [0, 1.5, Z + 1], [5.0, 1.5, Z + 1]]
SIZE_PIECES = [[-5.0, -2.6, Z], [0, -2.6, Z], [5.0, -2.6, Z]]
SLOT_COLLIDER = [4.6, 4.6]

# The scenes: the main picture (1024 x 768 pixels, 100 to the world unit, drawn smaller so
# that it stays below the instruction) and its spots.
SCENE_AT = [-2.0, -0.8, Z + 1]
SCENE_SCALE = 0.85
SCENE_W, SCENE_H = 10.24 * SCENE_SCALE, 7.68 * SCENE_SCALE
SCENE_WIN = [0, -0.8, Z + 1]
SPOT_ANSWERS = [[6.3, 1.2, Z], [6.3, -2.4, Z]]
# The scale of the answers: the animals are drawn on the scenes at 0.34 of a picture.
SPOT_PICTURE = 0.34 * SCENE_SCALE
SPOT_COLLIDER = [4.0, 4.0]
# The slot blocks the common block recipe of tools/assets draws (pictures.py).
BLOCKS = {"bg_block_yellow_F3", "bg_block_yellow_F5"}


class SceneLists:
    """The row, pattern and size games' settings and the scene games' lines of
    content/animals.json, with the pictures the bake draws from them."""

    def __init__(self, content_dir, animals):
        data = sources.load_json(content_dir, "animals.json")
        self.animals = animals
        self.games = {k: v for k, v in data.get("rowGames", {}).items() if k != "about"}
        self.fixed = set(data.get("dragPictures", {}).get("keys", []))
        self.scenes = {k: v for k, v in data.get("spotScenes", {}).items() if k != "about"}
        self.spot_games = {k: v for k, v in data.get("spotGames", {}).items() if k != "about"}
        self.baked = set(self.fixed)
        for cfg in self.spot_games.values():
            for lines in cfg["games"].values():
                for line in lines:
                    self.baked |= {self.spot_key(line), self.spot_key(line) + "_done"}

    def spot_key(self, line):
        scene, first, s1, second, s2 = line
        return f"animal_scene_{scene}_{first}{s1}_{second}{s2}"

    def require(self, key, scene):
        if key not in self.fixed:
            raise SystemExit(f"{scene}: picture '{key}' is not drawn by the bake "
                             "(dragPictures of content/animals.json)")

    def check(self, pictures, scene, sets, lists):
        return check(pictures, self.animals, scene, sets, lists, extra=self.baked)


def background(name, at, scale):
    """A block drawn behind a picture, taking no presses."""
    return obj(name, position=at, scale=(scale, scale, 1),
               components=[comp("SpriteRenderer", sortingOrder=1)])


def cell(name, at, scale):
    """A picture the controller sets and fades in, taking no presses."""
    return obj(name, position=at, scale=(scale, scale, 1),
               components=[comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=2),
                           comp("FadingSprite")])


def row_sets(lists, scene, numbers, cells, gap):
    """Two animals in turn at the places `cells`; the one that comes at `gap` is the answer,
    the other the distractor. The later games set animals that look alike."""
    animals = lists.animals
    cfg = lists.games[scene]
    sets = []
    for g, rng, order in seeded_games(animals, numbers):
        activities = []
        for first in order[:cfg["activities"]]:
            alike = _alike_now(rng, cfg["alike"][g])
            (second,) = _pick_others(rng, animals, first, 1, alike, lambda x, c: True)
            turn = [first, second]
            record = {f"quesSeq{n}": turn[(n - 1) % 2] for n in cells}
            answer, other = turn[(gap - 1) % 2], turn[gap % 2]
            place = rng.randrange(2)
            record.update({"answer": answer, "answerPos": place, "option2": other,
                           "option2Pos": 1 - place, "final": answer,
                           "instruction": cfg["instruction"],
                           "completed": cfg["completed"].format(animal=answer)})
            activities.append(record)
        sets.append(activities)
    return sets


def write_row(writer, pictures, lists, scene, cells, gap, xs, gap_key, piece_key, grass):
    numbers, own = game_numbers(scene)
    sets = row_sets(lists, scene, numbers, cells, gap)
    dots = lists.check(pictures, scene, sets, {"answerPos": ROW_PIECES,
                                               "option2Pos": ROW_PIECES})
    for key in (gap_key, piece_key) + (("grass1",) if grass else ()):
        lists.require(key, scene)
    gap_at = [xs[gap - 1], ROW_Y, Z]
    objects = [cell(f"QuesSeq{n}", [xs[n - 1], ROW_Y, Z], CELL) for n in cells]
    objects.append(obj("QuestionBg", position=[gap_at[0], ROW_Y, Z + 1],
                       scale=(BLOCK, BLOCK, 1),
                       components=[comp("SpriteRenderer", sortingOrder=1),
                                   comp("BoxCollider2D", enabled=False, size=[4.8, 4.8])]))
    objects.append(obj("Question", position=gap_at, scale=(CELL, CELL, 1), components=[
        comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=2), comp("FadingSprite"),
        comp("MovingGO", moveInTo=ROW_WIN, moveOutTo=gap_at)]))
    objects += [background("AnswerBg", [ROW_PIECES[0][0], ROW_PIECES[0][1], Z + 1], BLOCK),
                background("OptionBg", [ROW_PIECES[1][0], ROW_PIECES[1][1], Z + 1], BLOCK),
                picture("Answer", ROW_PIECES[0], CELL), picture("Option2", ROW_PIECES[1], CELL)]
    fields = {f"quesSeq{n}": ref(f"QuesSeq{n}") for n in cells}
    fields.update({"question": ref("Question"), "questionBg": ref("QuestionBg"),
                   "answer": ref("Answer"), "answerBg": ref("AnswerBg"),
                   "option": ref("Option2"), "optionBg": ref("OptionBg"),
                   "optionPos": ROW_PIECES})
    if grass:
        # The animals of the row stand on it.
        objects.append(obj("Grass", position=[0, ROW_Y - 1.1, Z + 2], scale=(1, 1, 1),
                           components=[comp("SpriteRenderer", sortingOrder=0)]))
        fields["grass"] = ref("Grass")
    write_game(writer, scene, own, sets, dots, fields, objects)


def grid(at):
    """The four cells of a grid: top left, top right, bottom left, bottom right."""
    x, y = at
    h = GRID_STEP / 2
    return [[x - h, y + h, Z], [x + h, y + h, Z], [x - h, y - h, Z], [x + h, y - h, Z]]


def pattern_sets(lists, scene, numbers):
    """Four animals in the reference grid, the missing one always in its last cell; the copy
    keeps three and a question mark. In the first games the copy stands as the reference does;
    later its pictures are moved about, and the distractor looks like the missing one."""
    animals = lists.animals
    cfg = lists.games[scene]
    sets = []
    for g, rng, order in seeded_games(animals, numbers):
        activities = []
        for a in range(cfg["activities"]):
            first = order[a]
            alike = _alike_now(rng, cfg["alike"][g])
            four = [first] + _pick_others(rng, animals, first, 3, False, lambda x, c: True)
            rng.shuffle(four)
            missing = four[3]
            (other,) = _pick_others(rng, animals, missing, 1, alike,
                                    lambda x, c: x not in four)
            places = [0, 1, 2, 3]
            if _alike_now(rng, cfg["moved"][g]):
                rng.shuffle(places)
            record = {}
            for k in range(3):
                record[f"questionOption{k + 1}"] = four[k]
                record[f"questionOption{k + 1}Pos"] = places[k]
            place = rng.randrange(2)
            record.update({"question": missing, "questionPos": places[3], "answer": missing,
                           "answerPos": place, "option": other, "optionPos": 1 - place,
                           "instruction": cfg["instruction"],
                           "completed": cfg["completed"].format(animal=missing)})
            activities.append(record)
        sets.append(activities)
    return sets


def write_pattern(writer, pictures, lists, scene):
    numbers, own = game_numbers(scene)
    sets = pattern_sets(lists, scene, numbers)
    copy = grid(COPY_AT)
    places = {f"questionOption{k}Pos": copy for k in (1, 2, 3)}
    places.update({"questionPos": copy, "answerPos": PATTERN_PIECES,
                   "optionPos": PATTERN_PIECES})
    dots = lists.check(pictures, scene, sets, places)
    for key in ("bg_block_grid", "question1", "correct1"):
        lists.require(key, scene)
    reference = grid(REF_AT)
    objects = [cell("ReferenceBg", [REF_AT[0], REF_AT[1], Z + 1], GRID_BLOCK),
               cell("QuestionBg", [COPY_AT[0], COPY_AT[1], Z + 1], GRID_BLOCK)]
    objects += [cell(f"ReferenceOption{k + 1}", reference[k], GRID_CELL) for k in range(4)]
    objects += [cell(f"QuestionOption{k + 1}", copy[k], GRID_CELL) for k in range(3)]
    objects += [picture("Question", copy[3], GRID_CELL),
                picture("Answer", PATTERN_PIECES[0], GRID_CELL),
                picture("Option2", PATTERN_PIECES[1], GRID_CELL),
                obj("CorrectImage", active=False, position=[COPY_AT[0], COPY_AT[1], Z - 1],
                    scale=(0.6, 0.6, 1), components=[comp("SpriteRenderer", sortingOrder=6)])]
    fields = {"referenceBg": ref("ReferenceBg"), "questionBg": ref("QuestionBg"),
              "question": ref("Question"), "answer": ref("Answer"), "option": ref("Option2"),
              "correctImage": ref("CorrectImage"), "questionPos": copy,
              "optionPos": PATTERN_PIECES}
    for k in range(4):
        fields[f"referenceOption{k + 1}"] = ref(f"ReferenceOption{k + 1}")
    for k in range(3):
        fields[f"questionOption{k + 1}"] = ref(f"QuestionOption{k + 1}")
    write_game(writer, scene, own, sets, dots, fields, objects)


def size_sets(lists, scene, numbers):
    """One animal at three sizes, each into the block of its size; the sizes come closer in
    the later games."""
    animals = lists.animals
    cfg = lists.games[scene]
    sets = []
    for g, rng, order in seeded_games(animals, numbers):
        activities = []
        for animal in order[:cfg["activities"]]:
            starts = [0, 1, 2]
            rng.shuffle(starts)
            sizes = list(cfg["scales"][g])
            rng.shuffle(sizes)
            record = {}
            for k in range(3):
                record[f"answer{k + 1}"] = animal
                record[f"answer{k + 1}Pos"] = starts[k]
                record[f"answer{k + 1}Scale"] = sizes[k]
            record["instruction"] = cfg["instruction"].format(animal=animal)
            record["completed"] = cfg["completed"].format(animal=animal)
            activities.append(record)
        sets.append(activities)
    return sets


def write_sizes(writer, pictures, lists, scene):
    numbers, own = game_numbers(scene)
    sets = size_sets(lists, scene, numbers)
    dots = lists.check(pictures, scene, sets,
                       {f"answer{k}Pos": SIZE_PIECES for k in (1, 2, 3)})
    for key in ("bg_block_yellow_F3", "bg_block_yellow_F5"):
        if key not in BLOCKS:
            pictures.require(key, scene)
    objects = []
    for k in range(3):
        objects.append(obj(f"Question{k + 1}", position=SLOTS_AT[k], components=[
            comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=1),
            comp("BoxCollider2D", enabled=False, size=SLOT_COLLIDER), comp("FadingSprite")]))
        objects.append(picture(f"Answer{k + 1}", SIZE_PIECES[k], 1))
    fields = {f"question{k}": ref(f"Question{k}") for k in (1, 2, 3)}
    fields.update({f"answer{k}": ref(f"Answer{k}") for k in (1, 2, 3)})
    fields["optionPos"] = SIZE_PIECES
    write_game(writer, scene, own, sets, dots, fields, objects)


def spot_world(spot):
    """A spot of the main picture (fractions of its width and height from the top left) as a
    world point."""
    fx, fy = spot
    return [round(SCENE_AT[0] + (fx - 0.5) * SCENE_W, 3),
            round(SCENE_AT[1] + (0.5 - fy) * SCENE_H, 3), Z]


def all_spots(lists):
    """Every spot of every scene, scene by scene: the places the index games name."""
    spots, first = [], {}
    for name in sorted(lists.scenes):
        first[name] = len(spots)
        spots += [spot_world(s) for s in lists.scenes[name]["spots"]]
    return spots, first


def spot_sets(lists, scene, numbers, own, in_record):
    cfg = lists.spot_games[scene]
    _, first_spot = all_spots(lists)
    sets = []
    for g, number in enumerate(numbers):
        activities = []
        lines = cfg["games"].get(str(own[g]))
        if not lines:
            raise SystemExit(f"animals.json: {scene} has no lines for game {own[g]}")
        for a, line in enumerate(lines):
            place_name, first, s1, second, s2 = line
            if place_name not in lists.scenes:
                raise SystemExit(f"animals.json: {scene} names the scene '{place_name}'")
            spots = lists.scenes[place_name]["spots"]
            for animal, s in ((first, s1), (second, s2)):
                if animal not in lists.animals.animals:
                    raise SystemExit(f"animals.json: {scene} names the animal '{animal}'")
                if not isinstance(s, int) or not 0 <= s < len(spots):
                    raise SystemExit(f"animals.json: {scene}: spot {s} is outside the spots "
                                     f"of {place_name}")
            if s1 == s2:
                raise SystemExit(f"animals.json: {scene}: two shadows on one spot")
            rng = random.Random(number * 10 + a)
            place = rng.randrange(2)
            key = lists.spot_key(line)
            record = {"question": key}
            if in_record:
                record["question1Pos"] = spot_world(spots[s1])
                record["question2Pos"] = spot_world(spots[s2])
            else:
                record["question1Pos"] = first_spot[place_name] + s1
                record["question2Pos"] = first_spot[place_name] + s2
            at = lists.scenes[place_name]["at"]
            record.update({"answer1": first, "answer1Pos": place, "answer2": second,
                           "answer2Pos": 1 - place, "final": key + "_done",
                           "instruction": cfg["instruction"].format(at=at),
                           "completed": cfg["completed"].format(first=first, second=second,
                                                                at=at)})
            activities.append(record)
        sets.append(activities)
    return sets


def write_spots(writer, pictures, lists, scene, in_record):
    numbers, own = game_numbers(scene)
    sets = spot_sets(lists, scene, numbers, own, in_record)
    spots, _ = all_spots(lists)
    places = {"answer1Pos": SPOT_ANSWERS, "answer2Pos": SPOT_ANSWERS}
    if not in_record:
        places.update({"question1Pos": spots, "question2Pos": spots})
    dots = lists.check(pictures, scene, sets, places)
    objects = [obj("Question", position=SCENE_AT, scale=(SCENE_SCALE, SCENE_SCALE, 1),
                   components=[comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=1),
                               comp("FadingSprite"),
                               comp("MovingGO", moveInTo=SCENE_WIN, moveOutTo=SCENE_AT)])]
    for k in (1, 2):
        # A spot is a drop target over a shadow drawn on the main picture; it shows nothing.
        objects.append(obj(f"Question{k}", position=spots[k - 1],
                           scale=(SPOT_PICTURE, SPOT_PICTURE, 1),
                           components=[comp("BoxCollider2D", enabled=False,
                                            size=SPOT_COLLIDER)]))
        objects.append(picture(f"Answer{k}", SPOT_ANSWERS[k - 1], SPOT_PICTURE))
    fields = {"question": ref("Question"), "question1": ref("Question1"),
              "question2": ref("Question2"), "answer1": ref("Answer1"),
              "answer2": ref("Answer2"), "answerPos": SPOT_ANSWERS}
    if not in_record:
        fields["questionPos"] = spots
    write_game(writer, scene, own, sets, dots, fields, objects)


def _register(name, write, *args):
    def write_one(ctx, scene):
        lists = ctx.shared("animal rows",
                           lambda: SceneLists(ctx.content, animal_lines.animals_of(ctx)))
        write(ctx.writer, ctx.pictures, lists, scene, *args)
    layouts.layout(name)(write_one)


_register("animals.rowYellow", write_row, [1, 2, 3, 4, 5], 6, ROW6_X, "bg_block_yellow",
          "bg_block_yellow", True)
_register("animals.rowGreen", write_row, [1, 2, 3, 4, 5], 6, ROW6_X, "bg_question_green",
          "bg_empty_green", False)
_register("animals.rowGreenGapInside", write_row, [1, 2, 3, 4, 6, 7], 5, ROW7_X,
          "bg_question_green", "bg_empty_green", True)
_register("animals.pattern", write_pattern)
_register("animals.sizes", write_sizes)
_register("animals.spots", write_spots, False)
_register("animals.spotsPlaced", write_spots, True)
