"""The category menus of the main scene: the eleven exercise menus (a row per level with its
count, fill bar, set-list toggle and play button, and a panel of set buttons per level) and the
five lesson menus (a tile per lesson string).

The level rows carry the parts the menu component reads by name: "FillBar", "Background" and
the set-list toggle "Toggle" with its count label "Count". Every set button's child "Open" is
the picture that takes the set-open sprite at start-up.
"""
from . import sources, ui
from .scene import comp, obj, rect, ref, stretch

# The menus' levels in their order, by row stem and level key, per category key.
LEVELS = {
    "alphabets": [
        ("SpotAlphabetUppercase", "alSpotAlphabetUppercase"),
        ("SpotAlphabetLowercase", "alSpotAlphabetLowercase"),
        ("IdentifyAlphabetUppercase", "alIdentifyAlphabetUppercase"),
        ("IdentifyAlphabetLowercase", "alIdentifyAlphabetLowercase"),
        ("IdentifyWithinWords", "alIdentifyWithinWords"),
        ("AlphabetWizard", "alAlphabetWizard")],
    "spellings": [
        ("CopySpelling", "spCopySpelling"),
        ("IncrementalSpelling", "spIncrementalSpelling"),
        ("SpellWord", "spSpellWord")],
    "premaths": [
        ("PreMathsConcepts", "pmPreMathConcepts"),
        ("Colors", "pmColors"),
        ("Shapes", "pmShapes")],
    "maths": [
        ("AdditionUsingObjects", "maAdditionUsingObjects"),
        ("SubtractionUsingObjects", "maSubtractionUsingObjects"),
        ("AdditionSingleDigit", "maAdditionSingleDigit"),
        ("SubtractionSingleDigit", "maSubtractionSingleDigit"),
        ("AdditionDoubleDigits", "maAdditionDoubleDigits"),
        ("SubtractionDoubleDigits", "maSubtractionDoubleDigits")],
    "identifynouns": [
        ("Animals", "inIdentifyAnimals"),
        ("FruitsVegetables", "inIdentifyFruitsVegetables"),
        ("Vehicles", "inIdentifyVehicles"),
        ("Food", "inIdentifyFood"),
        ("Toys", "inIdentifyToys")],
    "memory": [
        ("Object1", "mmObject1"), ("Object2", "mmObject2"), ("Spelling", "mmSpelling"),
        ("Pronunciation", "mmPronunciation"), ("Alphabet", "mmAlphabet"),
        ("ColorShape", "mmColorShape"), ("Number", "mmNumber"), ("Math", "mmMath")],
    "matching": [
        ("MatchingBasic", "mtBasic"),
        ("MatchingAdvanced", "mtAdvanced"),
        ("MatchingColorSize", "mtColorSize"),
        ("MatchingShape", "mtShape"),
        ("MatchingMissingHalves", "mtMissingHalves")],
    "bodyparts": [
        ("BodyPartsBasic", "bpBasic"),
        ("BodyPartsIntermediate", "bpIntermediate"),
        ("BodyPartsAdvanced", "bpAdvanced")],
    "time": [
        ("ReadingDigitalClock", "tmReadingDigitalClock"),
        ("ReadingAnalogClock", "tmReadingAnalogClock"),
        ("MatchingDigitalAnalog", "tmMatchingDigitalAnalog"),
        ("TimeAfterMinutes", "tmTimeAfterMinutes")],
    "yesno": [("YesNo1", "ynYesNo1"), ("YesNo2", "ynYesNo2"), ("YesNo3", "ynYesNo3"),
              ("YesNo4", "ynYesNo4")],
    "sequence": [("Step2", "sqStep2"), ("Step3", "sqStep3")],
}

# The picture on each level's row.
LEVEL_PICTURES = {
    "alSpotAlphabetUppercase": "a_upper", "alSpotAlphabetLowercase": "a",
    "alIdentifyAlphabetUppercase": "b_upper", "alIdentifyAlphabetLowercase": "b",
    "alIdentifyWithinWords": "book", "alAlphabetWizard": "crown",
    "spCopySpelling": "pencil", "spIncrementalSpelling": "blocks", "spSpellWord": "book",
    "pmPreMathConcepts": "elephant", "pmColors": "color_red", "pmShapes": "shape_circle",
    "maAdditionUsingObjects": "apple", "maSubtractionUsingObjects": "cookie",
    "maAdditionSingleDigit": "num_3", "maSubtractionSingleDigit": "num_5",
    "maAdditionDoubleDigits": "num_12", "maSubtractionDoubleDigits": "num_20",
    "inIdentifyAnimals": "lion", "inIdentifyFruitsVegetables": "strawberry",
    "inIdentifyVehicles": "car", "inIdentifyFood": "pizza", "inIdentifyToys": "teddy",
    "mmObject1": "cardBack", "mmObject2": "dog", "mmSpelling": "book",
    "mmPronunciation": "icon_speaker", "mmAlphabet": "a", "mmColorShape": "shape_square",
    "mmNumber": "num_7", "mmMath": "num_10",
    "mtBasic": "sock", "mtAdvanced": "key", "mtColorSize": "balloon", "mtShape": "shape_circle",
    "mtMissingHalves": "watermelon",
    "bpBasic": "hand", "bpIntermediate": "eye", "bpAdvanced": "brain",
    "tmReadingDigitalClock": "digital_3_00", "tmReadingAnalogClock": "clock_3_00",
    "tmMatchingDigitalAnalog": "clock", "tmTimeAfterMinutes": "clock_4_15",
    "ynYesNo1": "sun", "ynYesNo2": "parrot", "ynYesNo3": "rainbow", "ynYesNo4": "star",
    "sqStep2": "egg", "sqStep3": "flower",
}

# Panel object name, menu component, per category key.
EXERCISE_MENUS = {
    "alphabets": ("CategoryAlphabetsPanel", "CategoryAlphabetsManager"),
    "spellings": ("CategorySpellingsPanel", "CategorySpellingsManager"),
    "premaths": ("CategoryPreMathsPanel", "CategoryPreMathsManager"),
    "maths": ("CategoryMathsPanel", "CategoryMathsManager"),
    "identifynouns": ("CategoryIdentifyNounsPanel", "CategoryIdentifyNounsManager"),
    "memory": ("CategoryMemoryPanel", "CategoryMemoryManager"),
    "matching": ("CategoryMatchingPanel", "CategoryMatchingManager"),
    "bodyparts": ("CategoryBodyPartsPanel", "CategoryBodyPartsManager"),
    "time": ("CategoryTimePanel", "CategoryTimeManager"),
    "yesno": ("CategoryYesNoPanel", "CategoryYesNoManager"),
    "sequence": ("CategorySequencePanel", "CategorySequenceManager"),
}

# Where the back button stands when in, and out above the screen.
BACK_IN, BACK_OUT = (130, -130), (130, 260)
BACK_SIZE = (180, 180)

# The baked tiles draw their card inside a transparent margin (and a shadow below): a tile
# sprite covers a rectangle this much larger than the card that shows.
TILE_SCALE_X = 512 / 464
TILE_SCALE_Y = 512 / 452

TRACK = ui.rgb("#EADFC8")  # the unfilled part of a row's bar
# Set tiles take their category's colour; the green categories take a deeper green, so that
# the bright green of a won set stands out.
SET_TILE_COLOURS = dict(ui.CATEGORY_COLOURS, identifynouns=ui.rgb("#1C7F47"),
                        time=ui.rgb("#2E8B5F"))
SOFT_WHITE = [1, 1, 1, 0.22]

# Layout at the 1920x1080 reference, canvas origin at the centre.
BANNER_W, BANNER_H, BANNER_TOP = 1160, 120, 30   # the title's card, 30 from the screen's top
PANE_Y, PANE_H = -82, 896           # the set panels, under the banner
LIST_Y, LIST_H = -115, 830          # the rows' list beside them, under the back button
ROWS_X, ROW_W, ROW_H, ROW_GAP = -470, 900, 244, 26
CARD_H = 200                        # the row's card; the bar shows in the strip below it
PLAY = 180                          # the play button, inside the row's card
PLAY_COLOUR = ui.rgb("#219653")     # a deep green that the white arrow reads clearly on
SETS_X, SETS_W = 480, 920
# Set buttons: child-sized targets 40 apart, four whole columns in view at the start.
SET_TILE, SET_STEP, SET_ROWS = 180, 220, 3
SET_MARGIN = 20                     # from the viewport's left edge to the first column
SETS_VIEW = (2 * SET_MARGIN + 4 * SET_STEP - (SET_STEP - SET_TILE), 660)
PANEL_OUT_Y = -1300                 # level panels wait below the screen


def tile_rect_size(w, h):
    """The rectangle a baked tile needs for its card to show at w x h."""
    return (round(w * TILE_SCALE_X), round(h * TILE_SCALE_Y))


# A baked tile drawn sliced keeps its corners and border at any size: its card shows inside
# margins of SLICED_CORNER * 24/128 (36/128 under it, the shadow), the card's corner radius
# is SLICED_CORNER / 2.
SLICED_CORNER = 64
SLICED_SIDE, SLICED_BOTTOM = SLICED_CORNER * 24 / 128, SLICED_CORNER * 36 / 128


def sliced_tile(name, pos, size, sprite="tile_white", color=ui.WHITE, *, place=ui.CENTER,
                raycast=True, extra=(), children=(), active=True):
    """A baked tile whose card shows at size, centred at pos, drawn sliced."""
    w, h = size
    at = (pos[0], pos[1] - (SLICED_BOTTOM - SLICED_SIDE) / 2)
    return obj(name, active=active, rect=rect(pos=at, size=(w + 2 * SLICED_SIDE,
                                                            h + SLICED_SIDE + SLICED_BOTTOM),
                                              **place),
               components=[comp("Image", sprite=sprite, color=color, raycastTarget=raycast,
                                type=ui.SLICED, cornerSize=SLICED_CORNER), *extra],
               children=children)


def on_card(pos=(0, 0)):
    """Where a child centred on a sliced tile's card stands in the tile's rectangle."""
    return (pos[0], pos[1] + (SLICED_BOTTOM - SLICED_SIDE) / 2)


def tile(name, pos, size, sprite="tile_white", color=ui.WHITE, **kw):
    """A baked tile whose card shows at size."""
    return ui.image(name, pos=pos, size=tile_rect_size(*size), sprite=sprite, color=color, **kw)


def picture(name, key, pos, size):
    """A picture loaded when its screen is first shown (menus carry many of them)."""
    return obj(name, rect=rect(pos=pos, size=size), components=[
        comp("Image", enabled=False, color=ui.WHITE, raycastTarget=False, preserveAspect=True),
        comp("DeferredSprite", key=key)])


def compact_rect(pos=None, size=None, anchor=None):
    """A rectangle that writes only what differs from the defaults (centre anchors and
    pivot): the menus hold over a thousand set buttons."""
    r = {}
    if anchor:
        r["anchorMin"] = list(anchor)
        r["anchorMax"] = list(anchor)
    if pos:
        r["pos"] = list(pos)
    if size:
        r["size"] = list(size)
    return r


def short_colour(colour):
    return [round(c, 4) for c in colour]


def background():
    return [comp("Image", sprite="bg_child", color=ui.WHITE, raycastTarget=True,
                 coverAspect=True)]


def title_banner(caption, colour_sprite):
    """The menu's title on one card, wide enough for the longest title on one line."""
    return sliced_tile("Title", (0, -BANNER_TOP - BANNER_H / 2), (BANNER_W, BANNER_H),
                       sprite=colour_sprite, place=ui.TOP, raycast=False, children=[
                           ui.text("Caption", caption, 72, ui.WHITE, pos=on_card(),
                                   box=(BANNER_W - 80, BANNER_H), wrap=False)])


def back_button(panel_path):
    return ui.button("ButtonBack", BACK_IN, BACK_SIZE, icon="icon_back", color=ui.PRIMARY,
                     place=ui.TOP_LEFT, moving=(BACK_IN, BACK_OUT),
                     on_click=[ui.binding(panel_path, "Back")])


def vertical_list(path, pos, size, content_height, children):
    """A vertical scroll list at path: the element is its own viewport, and its Content holds
    the items from the top down."""
    return obj(path.rsplit("/", 1)[1], rect=rect(pos=pos, size=size), components=[
        comp("Image", sprite=ui.SQUARE, color=[1, 1, 1, 0]),
        comp("RectMask2D"),
        comp("ScrollRect", content=ref(path + "/Content"), horizontal=False, vertical=True),
    ], children=[obj("Content", rect=rect(pos=(0, 0), size=(size[0], content_height),
                                          anchor_min=(0.5, 1), anchor_max=(0.5, 1),
                                          pivot=(0.5, 1)), children=children)])


# --- Exercise menus -------------------------------------------------------------------------

def level_row(index, stem, level, category, panel_path):
    colour = ui.CATEGORY_COLOURS[category]
    y = -index * (ROW_H + ROW_GAP) - ROW_H / 2
    card_y = (ROW_H - CARD_H) / 2
    toggle = obj("Toggle", rect=rect(pos=(100, card_y), size=tile_rect_size(200, 160)),
                 components=[comp("Image", sprite="tile_" + category, color=ui.WHITE),
                             comp("Button", onClick=[
                                 ui.binding(panel_path, "Open" + stem + "Panel")])],
                 children=[
                     ui.text("Count", "0 / %d" % (level["last"] - level["first"] + 1), 46,
                             ui.WHITE, pos=(0, -40), box=(200, 64), wrap=False),
                     ui.image("Icon", pos=(0, 26), size=(84, 84), sprite="icon_sets",
                              raycast=False, preserve=True),
                 ])
    return obj("Level" + stem, rect=rect(pos=(0, y), size=tile_rect_size(ROW_W, ROW_H),
                                         anchor_min=(0.5, 1), anchor_max=(0.5, 1)),
               components=[comp("Image", sprite="tile_white", color=TRACK)],
               children=[
                   ui.image("FillBar", size=tile_rect_size(ROW_W, ROW_H), sprite="tile_white",
                            color=colour, raycast=False, fill=0),
                   tile("Background", (0, card_y), (ROW_W, CARD_H), raycast=False),
                   picture("Picture", LEVEL_PICTURES[level["key"]], (-362, card_y), (136, 136)),
                   ui.text("Name", level["name"], 40, ui.INK, pos=(-152, card_y),
                           box=(252, 180), align=ui.MIDDLE_LEFT),
                   # 18 in from the card's right end, 40 from the toggle; the baked card sits
                   # a little above the middle of its rectangle.
                   ui.button("Play", (ROW_W / 2 - 18 - PLAY / 2, card_y + 3), (PLAY, PLAY),
                             icon="icon_play", color=PLAY_COLOUR, sprite=ui.CIRCLE,
                             on_click=[ui.binding(panel_path, "OpenSetLibrary", level["key"])]),
                   toggle,
               ])


def set_button(number, set_id, column, row, category, panel_path):
    x = SET_MARGIN + SET_TILE / 2 + column * SET_STEP
    y = (1 - row) * SET_STEP
    size = (SET_TILE, SET_TILE)
    return {"name": "Set%d" % set_id, "rect": compact_rect((x, y), size, anchor=(0, 0.5)),
            "components": [
                comp("Image", sprite=ui.ROUNDED, color=short_colour(SET_TILE_COLOURS[category])),
                comp("Button", onClick=[ui.binding(panel_path, "OpenSet", set_id)])],
            "children": [
                # Takes the set-open sprite at start-up: a soft rim over the tile.
                {"name": "Open", "rect": compact_rect(size=size), "components": [
                    comp("Image", sprite="tile_white", color=SOFT_WHITE, raycastTarget=False)]},
                {"name": "Number", "rect": compact_rect(size=size), "components": [
                    comp("Text", text=str(number), fontSize=84, wrap=False,
                         raycastTarget=False)]},
            ]}


def level_panel(stem, level, category, panel_path, set_paths):
    path = panel_path + "/Level" + stem + "Panel"
    ids = list(range(level["first"], level["last"] + 1))
    columns = (len(ids) + SET_ROWS - 1) // SET_ROWS
    buttons = []
    for k, set_id in enumerate(ids):
        buttons.append(set_button(k + 1, set_id, k // SET_ROWS, k % SET_ROWS, category,
                                  panel_path))
        set_paths[set_id] = path + "/Viewport/Content/Set%d" % set_id
    width = 2 * SET_MARGIN + columns * SET_STEP - (SET_STEP - SET_TILE)
    content = obj("Content", rect=rect(pos=(0, 0), size=(width, SETS_VIEW[1]),
                                       anchor_min=(0, 0.5), anchor_max=(0, 0.5),
                                       pivot=(0, 0.5)), children=buttons)
    # The title row (the title and the close button, 16 from the card's top), then the set
    # rows 40 under the close button and 40 clear of the card's bottom; the rows stand 20
    # inside the viewport.
    row_y = PANE_H / 2 - 16 - 90
    top = row_y - 90 - 40 + 20
    viewport = obj("Viewport", rect=rect(pos=on_card((0, top - SETS_VIEW[1] / 2)),
                                         size=SETS_VIEW), components=[
        comp("Image", sprite=ui.SQUARE, color=[1, 1, 1, 0]), comp("RectMask2D")],
        children=[content])
    in_pos = (SETS_X, PANE_Y - (SLICED_BOTTOM - SLICED_SIDE) / 2)  # the card at PANE_Y
    out_pos = (SETS_X, PANEL_OUT_Y)
    panel = sliced_tile("Level" + stem + "Panel", out_pos, (SETS_W, PANE_H), active=False,
                        extra=[
                            comp("MovingUI", moveInTo=list(in_pos), moveOutTo=list(out_pos)),
                            comp("ScrollRect", content=ref(path + "/Viewport/Content"),
                                 viewport=ref(path + "/Viewport"), horizontal=True,
                                 vertical=False),
                        ], children=[
                            ui.text("Title", level["name"], 52, ui.INK,
                                    pos=on_card((-90, row_y)), box=(600, 100)),
                            ui.button("Close", on_card((SETS_W / 2 - 20 - 90, row_y)),
                                      (180, 180), icon="icon_close", color=ui.SAND, on_click=[
                                          ui.binding(panel_path, "Close" + stem + "Panel")]),
                            viewport,
                        ])
    # The panel slides between its places; the rectangle's own offset is in them.
    panel["rect"]["pos"] = list(out_pos)
    return panel


def exercise_menu(category, data, set_paths):
    panel_name, component = EXERCISE_MENUS[category]
    panel_path = "Canvas/" + panel_name
    cat = next(c for c in data["categories"] if c["key"] == category)
    by_key = {level["key"]: level for level in cat["levels"]}
    levels = [(stem, by_key[key]) for stem, key in LEVELS[category]]
    if len(levels) != len(cat["levels"]):
        raise SystemExit(f"menu {category}: its levels differ from content/levels.json")

    rows = [level_row(i, stem, level, category, panel_path)
            for i, (stem, level) in enumerate(levels)]
    content_h = len(rows) * (ROW_H + ROW_GAP) - ROW_GAP
    rows_list = vertical_list(panel_path + "/Levels", (ROWS_X, LIST_Y),
                              (tile_rect_size(ROW_W, 0)[0], LIST_H), content_h + 30, rows)
    hint = sliced_tile("Hint", (SETS_X, PANE_Y), (SETS_W, PANE_H), raycast=False, children=[
        picture("Mascot", "penguin", (0, 110), (320, 320)),
        ui.text("Text", "Tap the numbers of a level to choose a set,<br>or the green button "
                "to play the whole level.", 50, ui.SOFT_INK, pos=(0, -200), box=(780, 260)),
    ])
    panels = [level_panel(stem, level, category, panel_path, set_paths)
              for stem, level in levels]

    fields = dict(buttonBack=ref(panel_path + "/ButtonBack"), bgSelected="block_yellow",
                  bgUnselected="tile_white", setListShow="tile_white",
                  setListHide="tile_" + category)
    for stem, _ in levels:
        fields["ui" + stem] = ref(panel_path + "/Levels/Content/Level" + stem)
    for stem, _ in levels:
        fields["level" + stem + "Panel"] = ref(panel_path + "/Level" + stem + "Panel")
    fields["minValue"] = 0
    return obj(panel_name, active=False, rect=stretch(),
               components=background() + [comp(component, **fields)],
               children=[title_banner(cat["name"], "tile_" + category), rows_list, hint,
                         *panels, back_button(panel_path)])


# --- Lesson menus ---------------------------------------------------------------------------

LESSON_TILE, LESSON_GAP, LESSON_COLUMNS = 250, 44, 6

SLIDESHOWS = [
    ("actions", "Actions", "lesson_actions"), ("animals", "Animals", "lion"),
    ("bodyParts", "Body parts", "hand"), ("days", "Days", "lesson_days"),
    ("emotions", "Feelings", "lesson_emotions"), ("food", "Food", "pizza"),
    ("fruits", "Fruits", "apple"), ("home", "At home", "house"),
    ("months", "Months", "lesson_months"), ("planets", "Planets", "lesson_planets"),
    ("relations", "Family", "lesson_family"), ("toys", "Toys", "teddy"),
    ("vegetables", "Vegetables", "carrot"), ("vehicles", "Vehicles", "car"),
]
GOOD_MANNERS = [
    ("gmhlevel1", "Level 1", "lesson_manners"), ("gmhlevel2", "Level 2", "soap"),
    ("gmhlevel3", "Level 3", "toothbrush"), ("gmhlevel4", "Level 4", "lesson_share"),
]
ARTICULATION = ["b", "d", "f", "g", "h", "j", "k", "l", "m", "n", "p", "s", "t", "th", "v"]
SPINNERS = 35
NARRATIVES = 33

# Panel object name, menu component, title, opener.
LESSON_MENUS = {
    "slideshow": ("CategorySlideShowPanel", "CategorySlideshowManager", "Picture slideshows",
                  "OpenSlideshow"),
    "goodmanners": ("CategoryGoodMannersHabitsPanel", "CategoryGoodMannersHabitsManager",
                    "Good manners and habits", "OpenGoodMannersHabits"),
    "articulation": ("CategoryArticulationPanel", "CategoryArticulationManager",
                     "Say the sound", "OpenArticulation"),
    "spinners": ("CategorySpinnersPanel", "CategorySpinnersManager", "Spinners",
                 "OpenSpinners"),
    "narratives": ("CategorySocialNarrativesPanel", "CategorySocialNarrativesManager",
                   "Social stories", "OpenSocialNarrative"),
}


def lesson_tile(name, index, count, panel_path, opener, category, children):
    rows_of = LESSON_COLUMNS
    row, column = divmod(index, rows_of)
    in_row = min(rows_of, count - row * rows_of)
    step = LESSON_TILE + LESSON_GAP
    x = (column - (in_row - 1) / 2) * step
    y = -row * step - LESSON_TILE / 2 - 20
    return obj(name, rect=rect(pos=(x, y), size=tile_rect_size(LESSON_TILE, LESSON_TILE),
                               anchor_min=(0.5, 1), anchor_max=(0.5, 1)),
               components=[comp("Image", sprite="tile_white", color=ui.WHITE),
                           comp("Button", onClick=[ui.binding(panel_path, opener, category)])],
               children=children)


def picture_children(key, caption):
    return [picture("Picture", key, (0, 30), (150, 150)),
            ui.text("Caption", caption, 40, ui.INK, pos=(0, -80), box=(240, 64), wrap=False)]


def lesson_tiles(kind, narratives=(), spinners=()):
    if kind == "slideshow":
        return [(s, "Tile_" + s, picture_children(p, c)) for s, c, p in SLIDESHOWS]
    if kind == "goodmanners":
        return [(s, "Tile_" + s, picture_children(p, c)) for s, c, p in GOOD_MANNERS]
    if kind == "articulation":
        return [(s, "Tile_" + s, [
            ui.text("Sound", s, 120, ui.PRIMARY, pos=(0, 30), box=(230, 150), wrap=False),
            ui.text("Caption", "Say \u201c%s\u201d" % s, 40, ui.INK, pos=(0, -80),
                    box=(240, 64), wrap=False)]) for s in ARTICULATION]
    if kind == "spinners":
        if len(spinners) != SPINNERS:
            raise SystemExit("spinners: %d, the menu has %d" % (len(spinners), SPINNERS))
        return [("spinner%d" % n, "Tile_spinner%d" % n,
                 picture_children(s["pictures"][0], s["name"]))
                for n, s in enumerate(spinners, start=1)]
    # Social narratives: each story's first picture and its title; child 2 of each tile, its
    # number, carries the unavailable look.
    titles = [story["title"] for story in narratives]
    if len(titles) != NARRATIVES:
        raise SystemExit("narratives: %d stories, the menu has %d" % (len(titles), NARRATIVES))
    return [("narrative%d" % n, "Tile_narrative%d" % n, [
        # Two lines of title fit above the card's bottom edge.
        picture("Picture", "sn%d_icon" % n, (0, 50), (110, 110)),
        ui.text("Caption", title, 28, ui.INK, pos=(0, -62), box=(222, 100)),
        ui.text("Number", str(n), 30, ui.SOFT_INK, pos=(-96, 100), box=(60, 40), wrap=False),
    ]) for n, title in enumerate(titles, start=1)]


def lesson_menu(kind, narratives=(), spinners=()):
    panel_name, component, title, opener = LESSON_MENUS[kind]
    panel_path = "Canvas/" + panel_name
    entries = lesson_tiles(kind, narratives, spinners)
    tiles = [lesson_tile(name, i, len(entries), panel_path, opener, category, children)
             for i, (category, name, children) in enumerate(entries)]
    rows = (len(tiles) + LESSON_COLUMNS - 1) // LESSON_COLUMNS
    content_h = rows * (LESSON_TILE + LESSON_GAP) + 40
    grid = vertical_list(panel_path + "/Tiles", (0, LIST_Y), (1860, LIST_H), content_h, tiles)
    fields = dict(buttonBack=ref(panel_path + "/ButtonBack"))
    if kind == "narratives":
        fields["uiNarratives"] = [ref(panel_path + "/Tiles/Content/" + name)
                                  for _, name, _ in entries]
    return obj(panel_name, active=False, rect=stretch(),
               components=background() + [comp(component, **fields)],
               children=[title_banner(title, "tile_maths"), grid, back_button(panel_path)])


# --- What the main scene takes ------------------------------------------------------------------

def builders(data, set_paths, content_dir):
    """Panel builders by panel object name. set_paths collects the path of every set button
    by set ID as the exercise menus are built."""
    out = {}
    narratives = sources.load_json(content_dir, "lessons/narratives.json")["narratives"]
    spinners = sources.load_json(content_dir, "lessons/spinners.json")["spinners"]
    for category, (panel_name, _) in EXERCISE_MENUS.items():
        out[panel_name] = (lambda c: lambda: exercise_menu(c, data, set_paths))(category)
    for kind, (panel_name, _, _, _) in LESSON_MENUS.items():
        out[panel_name] = (lambda k: lambda: lesson_menu(k, narratives, spinners))(kind)
    return out
