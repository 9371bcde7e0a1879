"""The caregiver's planning screens in the main scene: the three exercise pickers (category,
levels, amount), the two lesson pickers (category, level) and the one-screen planner.

A picker's tiles are built by its component from GameManager's lists each time it opens, as
copies of the panel's inactive template; the template's four parts are found by name:
"Background" (tinted when chosen), "Icon", "Name" and "Tick" (shown when chosen)."""
from . import category_menus, ui
from .scene import comp, obj, rect, ref, stretch

CANVAS = "Canvas/"
BOTTOM_RIGHT = dict(anchor_min=(1, 0), anchor_max=(1, 0))

# Each exercise category's picture: what the library's tile shows.
CATEGORY_PICTURES = {
    "alphabets": "a", "spellings": "pencil", "premaths": "shape_circle_red", "maths": "num_5",
    "identifynouns": "lion", "memory": "cardBack", "matching": "puzzle", "bodyparts": "hand",
    "time": "clock_3_00", "yesno": "picture_yesno", "sequence": "picture_sequence",
}
# The lesson categories' pictures and tile colours, as in the library's lesson tiles; the
# levels take the pictures of the lesson menus' tiles, in their order.
LESSON_CATEGORY_LOOKS = [("tile_art", "tile_identifynouns"), ("tile_parents", "tile_premaths")]
LESSON_LEVEL_PICTURES = [[p for _, _, p in category_menus.SLIDESHOWS],
                         [p for _, _, p in category_menus.GOOD_MANNERS]]

PLAIN_TILE = "tile_white"
TICK = "icon_check"
TILE = (320, 400)
CARD = 300  # the coloured card of a tile, above its name


def _number_picture(n):
    return "num_%d" % n


def decorate_lists(fields, data):
    """Gives GameManager's category, level and amount records their pictures."""
    for record, cat in zip(fields["categoryLevelsInfoList"], data["categories"]):
        record["categoryIcon"] = CATEGORY_PICTURES[cat["key"]]
        record["categoryIconBg"] = "tile_" + cat["key"]
        for level_record, level in zip(record["levels"], cat["levels"]):
            level_record["levelIcon"] = category_menus.LEVEL_PICTURES[level["key"]]
            level_record["levelIconBg"] = PLAIN_TILE
    for i, record in enumerate(fields["lessonsCategoryLevelsInfoList"]):
        icon, bg = LESSON_CATEGORY_LOOKS[i]
        record["categoryIcon"], record["categoryIconBg"] = icon, bg
        for level_record, picture in zip(record["levels"], LESSON_LEVEL_PICTURES[i]):
            level_record["levelIcon"], level_record["levelIconBg"] = picture, PLAIN_TILE
    for record in fields["assignTimeInfoList"]:
        record["timeIcon"] = _number_picture(record["time"])
        record["timeIconBg"] = PLAIN_TILE


def _moving_text(name, content, size, pos_in, pos_out, color=ui.INK):
    return ui.text(name, content, size, color, pos=pos_out, box=(1500, 110), place=ui.TOP,
                   font=ui.DEJAVU, extra=[comp("MovingUI", moveInTo=list(pos_in),
                                                moveOutTo=list(pos_out))])


def _template(name, with_disc):
    """The inactive tile a picker copies: its background card, icon, name and tick."""
    w, h = TILE
    card_y = h / 2 - CARD / 2
    card_size = category_menus.tile_rect_size(CARD, CARD)
    disc = [ui.image("Disc", size=(210, 210), sprite=ui.CIRCLE, raycast=False)] if with_disc \
        else []
    return obj(name, active=False, rect=rect(pos=(0, 0), size=TILE), components=[
        comp("Image", color=[1, 1, 1, 0]),
        comp("Button"),
    ], children=[
        ui.image("Background", pos=(0, card_y), size=card_size, sprite=PLAIN_TILE,
                 raycast=False, children=disc),
        ui.image("Icon", pos=(0, card_y), size=(170, 170), sprite=None, raycast=False,
                 preserve=True),
        ui.text("Name", "", 36, ui.INK, pos=(0, -h / 2 + 45), box=(w, 90), font=ui.DEJAVU),
        ui.image("Tick", pos=(w / 2 - 50, h / 2 - 50), size=(80, 80), sprite=TICK,
                 raycast=False, active=False),
    ])


def _picker(panel, component, header, hint, next_field, next_caption, holder_field, list_field,
            with_disc, extra_fields=None):
    path = CANVAS + panel
    back_in, back_out = (130, -130), (130, 260)
    next_in, next_out = (-220, 120), (-220, -260)
    next_name = next_field[0].upper() + next_field[1:]
    children = [
        _moving_text("TextHeader", header, 72, (0, -130), (0, 260)),
        ui.text("Hint", hint, 40, ui.SOFT_INK, pos=(0, -250), box=(1500, 70), place=ui.TOP,
                font=ui.DEJAVU),
        obj("View", rect=rect(pos=(0, -40), size=(0, TILE[1] + 40), anchor_min=(0, 0.5),
                              anchor_max=(1, 0.5)), components=[
            comp("Image", color=[1, 1, 1, 0]), comp("RectMask2D"),
            comp("ScrollRect", content=ref(path + "/View/Content"), horizontal=True,
                 vertical=False),
        ], children=[
            obj("Content", rect=rect(pos=(0, 0), size=(0, TILE[1]), anchor_min=(0, 0.5),
                                     anchor_max=(0, 0.5), pivot=(0, 0.5))),
        ]),
        _template("Holder", with_disc),
        ui.button("ButtonBack", back_in, (180, 180), icon="icon_back", color=ui.PRIMARY,
                  place=ui.TOP_LEFT, moving=(back_in, back_out),
                  on_click=[ui.binding(path, "Back")]),
        ui.button(next_name, next_in, (360, 130), caption=next_caption, icon="icon_next",
                  color=ui.PRIMARY, caption_size=48, place=BOTTOM_RIGHT,
                  moving=(next_in, next_out), greyed=True,
                  on_click=[ui.binding(path, "Done" if next_field == "buttonDone" else "Assign")]),
    ]
    fields = {
        "buttonBack": ref(path + "/ButtonBack"), next_field: ref(path + "/" + next_name),
        "textHeader": ref(path + "/TextHeader"), "mScrollRect": ref(path + "/View"),
        "contentArea": ref(path + "/View/Content"), holder_field: ref(path + "/Holder"),
        **(extra_fields or {}),
    }
    del list_field  # the built tiles' list is filled by the component
    return obj(panel, rect=stretch(), components=[comp(component, **fields)], children=[
        ui.image("Background", sprite="bg_caregiver", size=(0, 0), raycast=True,
                 place=dict(anchor_min=(0, 0), anchor_max=(1, 1))),
        *children,
    ])


def assign_category():
    return _picker("AssignCategoryPanel", "AssignCategoryManager", "Choose a category",
                   "Tap the kind of games your child plays each day.", "buttonAssignLevel",
                   "Next", "categoryHolder", "allCat", True)


def assign_levels():
    return _picker("AssignLevelsPanel", "AssignLevelsManager", "Choose the levels",
                   "Tap one level or more: they are played in the order you tap them.",
                   "buttonAssignTime", "Next", "levelHolder", "allLev", False,
                   {"iconBadge": TICK})


def assign_time():
    return _picker("AssignDATimePanel", "AssignDATimeManager", "How many a day?",
                   "Tap how many sets your child plays each day.", "buttonDone", "Done",
                   "timeHolder", "allTime", False)


def assign_lessons_category():
    return _picker("AssignLessonsCategoryPanel", "AssignLessonsCategoryManager",
                   "Choose a lesson", "Tap the kind of lesson for today.", "buttonAssignLevel",
                   "Next", "categoryHolder", "allLessonsCat", True)


def assign_lessons_level():
    return _picker("AssignLessonsLevelPanel", "AssignLessonsLevelsManager", "Choose the lesson",
                   "Tap one lesson: today's lesson tile opens it.", "buttonDone", "Done",
                   "levelHolder", "allLev", False, {"iconBadge": TICK})


# --- The one-screen planner ---------------------------------------------------------------

# Five categories with their levels, in groups of 6, 3, 3, 2 and 3 (the screen's fixed
# groups); the level tiles are named as in the level menus.
PLANNER_GROUPS = [
    ("alphabets", ["alSpotAlphabetLowercase", "alSpotAlphabetUppercase",
                   "alIdentifyAlphabetLowercase", "alIdentifyAlphabetUppercase",
                   "alIdentifyWithinWords", "alAlphabetWizard"]),
    ("spellings", ["spCopySpelling", "spIncrementalSpelling", "spSpellWord"]),
    ("premaths", ["pmPreMathConcepts", "pmColors", "pmShapes"]),
    ("maths", ["maAdditionUsingObjects", "maSubtractionUsingObjects"]),
    ("identifynouns", ["inIdentifyAnimals", "inIdentifyFruitsVegetables", "inIdentifyVehicles"]),
]
PLANNER_AMOUNTS = [1, 2, 3, 5]
PLANNER_SELECTED = "tile_premaths"
# Categories and levels three to a row, wide enough for the longest level name on one line;
# the amounts four to a row. Tiles stand 40 apart.
PLANNER_WIDE, PLANNER_NARROW, PLANNER_H, PLANNER_GAP = 560, 400, 120, 40
PLANNER_CORNER = 48


def _planner_tile(name, caption, pos, width, on_click=()):
    # Sliced, so the tile's rounded card keeps its corners at any width.
    return obj(name, rect=rect(pos=pos, size=(width, PLANNER_H), anchor_min=(0.5, 1),
                               anchor_max=(0.5, 1)), components=[
        comp("Image", sprite=PLAIN_TILE, type=ui.SLICED, cornerSize=PLANNER_CORNER),
        comp("Button", onClick=list(on_click)),
    ], children=[ui.text("Label", caption, 32, [0, 0, 0, 1], box=(width - 60, 80),
                         font=ui.DEJAVU, wrap=False)])


def _row_x(i, count, width):
    return (i - (count - 1) / 2) * (width + PLANNER_GAP)


def _planner_rows(items, columns, width, y, make):
    """Tiles in rows of columns, from y down; the tiles and the y under the last row."""
    tiles = []
    for start in range(0, len(items), columns):
        chunk = items[start:start + columns]
        for i, item in enumerate(chunk):
            tiles.append(make(start + i, item, (_row_x(i, len(chunk), width), y - 60)))
        y -= PLANNER_H + PLANNER_GAP
    return tiles, y


def assign_daily_activities(data, name="AssignDailyActivitiesPanel",
                            component="AssignDailyActivitiesManager"):
    path = CANVAS + name
    content_path = path + "/View/Content"
    names = {c["key"]: c["name"] for c in data["categories"]}
    level_names = {l["key"]: l["name"] for c in data["categories"] for l in c["levels"]}
    rows = []
    y = -60

    def heading(name, caption):
        nonlocal y
        rows.append(ui.text(name, caption, 48, ui.INK, pos=(0, y), box=(1600, 80),
                            place=ui.TOP, font=ui.DEJAVU))
        y -= 100

    heading("CategoriesTitle", "Whole categories")
    cats, y = _planner_rows(PLANNER_GROUPS, 3, PLANNER_WIDE, y, lambda i, group, at:
                            _planner_tile("Category%d" % i, names[group[0]], at, PLANNER_WIDE))
    rows += cats
    y -= 20
    heading("LevelsTitle", "Or single levels")
    levels, keywords = [], []
    for key, group in PLANNER_GROUPS:
        rows.append(ui.text("Group_" + key, names[key], 36, ui.SOFT_INK, pos=(0, y),
                            box=(1600, 60), place=ui.TOP, font=ui.DEJAVU))
        y -= 70
        first = len(levels)
        tiles, y = _planner_rows(group, 3, PLANNER_WIDE, y, lambda i, level, at:
                                 _planner_tile("Level%d" % (first + i), level_names[level], at,
                                               PLANNER_WIDE))
        levels += tiles
        keywords += [level.lower() for level in group]
    rows += levels
    heading("AmountTitle", "How many sets a day?")
    amounts, y = _planner_rows(PLANNER_AMOUNTS, 4, PLANNER_NARROW, y, lambda i, n, at:
                               _planner_tile("Amount%d" % i, "%d %s" % (n, "set" if n == 1
                                                                       else "sets"),
                                             at, PLANNER_NARROW,
                                             [ui.binding(path, "SetsCountOption", n)]))
    rows += amounts
    y -= 40
    content_h = -y + 60
    back_in, back_out = (130, -130), (130, 260)
    assign_in, assign_out = (-220, 120), (-220, -260)
    # Under the title, down to the bottom edge.
    view = obj("View", rect=rect(pos=(0, -90), size=(0, -260), anchor_min=(0, 0),
                                 anchor_max=(1, 1)), components=[
        comp("Image", color=[1, 1, 1, 0]), comp("RectMask2D"),
        comp("ScrollRect", content=ref(content_path), horizontal=False, vertical=True),
    ], children=[
        obj("Content", rect=rect(pos=(0, 0), size=(0, content_h), anchor_min=(0, 1),
                                 anchor_max=(1, 1), pivot=(0.5, 1)), children=rows),
    ])
    children = [
        ui.image("Background", sprite="bg_caregiver", size=(0, 0), raycast=True,
                 place=dict(anchor_min=(0, 0), anchor_max=(1, 1))),
        view,
        ui.text("Title", "Plan the day", 72, ui.INK, pos=(0, -90), box=(1200, 110),
                place=ui.TOP, font=ui.DEJAVU),
        ui.button("ButtonBack", back_in, (180, 180), icon="icon_back", color=ui.PRIMARY,
                  place=ui.TOP_LEFT, moving=(back_in, back_out),
                  on_click=[ui.binding(path, "Back")]),
        ui.button("ButtonAssign", assign_in, (360, 130), caption="Plan", icon="icon_check",
                  color=ui.PRIMARY, place=BOTTOM_RIGHT, moving=(assign_in, assign_out),
                  greyed=True, on_click=[ui.binding(path, "Assign")]),
    ]
    fields = dict(
        allCat=[ref(content_path + "/Category%d" % i) for i in range(len(cats))],
        allLev=[ref(content_path + "/Level%d" % i) for i in range(len(levels))],
        allGameCount=[ref(content_path + "/Amount%d" % i) for i in range(len(amounts))],
        levels=keywords, buttonBack=ref(path + "/ButtonBack"),
        buttonAssign=ref(path + "/ButtonAssign"), mScrollRect=ref(path + "/View"),
        unselectedBg=PLAIN_TILE, selectedBg=PLANNER_SELECTED)
    return obj(name, rect=stretch(), components=[comp(component, **fields)], children=children)


# --- Services ------------------------------------------------------------------------------

SERVICES = [
    ("Website", "Our website", "About Lumora and how it helps at home.", "websiteUrl"),
    ("Services", "Therapy services", "The maker's page of sessions with therapists.",
     "servicesUrl"),
    ("Contact", "Write to us", "A mail to our contact address, for any question.",
     "contactEmail"),
]


def services():
    path = CANVAS + "ServicesPanel"
    back_in, back_out = (130, -130), (130, 260)
    rows = []
    for i, (name, caption, about, setting) in enumerate(SERVICES):
        y = 120 - i * 200
        rows.append(ui.button(name, (-330, y), (560, 140), caption=caption, color=ui.PRIMARY,
                              caption_size=44, font=ui.DEJAVU,
                              on_click=[ui.binding(path, "OpenWebsite", setting)]))
        rows.append(ui.text(name + "About", about, 36, ui.SOFT_INK, pos=(340, y), box=(700, 140),
                            align=ui.MIDDLE_LEFT, font=ui.DEJAVU))
    children = [
        ui.image("Background", sprite="bg_caregiver", size=(0, 0), raycast=True,
                 place=dict(anchor_min=(0, 0), anchor_max=(1, 1))),
        ui.text("Title", "Services", 72, ui.INK, pos=(0, -130), box=(1200, 120), place=ui.TOP,
                font=ui.DEJAVU),
        ui.text("Intro", "Each button opens a page outside the app, in your browser or mail.",
                40, ui.INK, pos=(0, 330), box=(1500, 80), font=ui.DEJAVU),
        *rows,
        ui.button("ButtonBack", back_in, (180, 180), icon="icon_back", color=ui.PRIMARY,
                  place=ui.TOP_LEFT, moving=(back_in, back_out),
                  on_click=[ui.binding(path, "Back")]),
    ]
    return obj("ServicesPanel", rect=stretch(), components=[
        comp("ServicesManager", buttonBack=ref(path + "/ButtonBack"))], children=children)


def builders(data):
    return {
        "AssignCategoryPanel": assign_category,
        "AssignLevelsPanel": assign_levels,
        "AssignDATimePanel": assign_time,
        "AssignLessonsCategoryPanel": assign_lessons_category,
        "AssignLessonsLevelPanel": assign_lessons_level,
        "AssignDailyActivitiesPanel": lambda: assign_daily_activities(data),
        "ServicesPanel": services,
    }


def write_fixtures(writer, data):
    """The one-screen planner under the lessons' class name, which nothing in the app opens:
    a scene of its own, loaded over the main scene. Its canvas draws under the main one, so
    the main scene's popups show over it."""
    writer.scene("AssignDailyLessonsFixture", [
        obj("EventSystem", components=[comp("EventSystem")]),
        obj("Canvas", rect=stretch(), components=[comp("Canvas", sortingOrder=-1)], children=[
            assign_daily_activities(data, "AssignDailyLessonsPanel", "AssignDailyLessonsManager"),
        ]),
    ])
