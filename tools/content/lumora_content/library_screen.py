"""The library screen: two tabs (exercises and lessons) in one scroll view, the daily tiles and
the buttons that lead to the assignment screens."""
from . import ui
from .scene import comp, obj, rect, ref, stretch

PATH = "Canvas/LibraryPanel"

# The exercise tiles in the library's order: field, category key, picture, opener. Each
# tile shows its category's name from content/levels.json, as every other screen does.
EXERCISES = [
    ("uiAlphabets", "alphabets", "a", "OpenCategoryAlphabetsPanel"),
    ("uiSpellings", "spellings", "pencil", "OpenCategorySpellingsPanel"),
    ("uiIdentifyNouns", "identifynouns", "lion", "OpenCategoryIdentifyNounsPanel"),
    ("uiMemory", "memory", "cardBack", "OpenCategoryMemoryPanel"),
    ("uiMatching", "matching", "puzzle", "OpenCategoryMatchingPanel"),
    ("uiBodyParts", "bodyparts", "hand", "OpenCategoryBodyPartsPanel"),
    ("uiPreMaths", "premaths", "shape_circle_red", "OpenCategoryPreMathsPanel"),
    ("uiMaths", "maths", "num_5", "OpenCategoryMathsPanel"),
    ("uiTime", "time", "clock_3_00", "OpenCategoryTimePanel"),
    ("uiYesNo", "yesno", "picture_yesno", "OpenCategoryYesNoPanel"),
    ("uiSequence", "sequence", "picture_sequence", "OpenCategorySequencePanel"),
]

LESSONS = [
    ("Slideshows", "Picture shows", "tile_art", "OpenCategorySlideshowPanel", "#27AE60"),
    ("GoodManners", "Good manners", "tile_parents", "OpenCategoryGoodMannersHabitsPanel", "#9B51E0"),
    ("Articulation", "Speaking", "tile_speech", "OpenCategoryArticulationPanel", "#EB5757"),
    ("Spinners", "Spinners", "tile_spinner", "OpenCategorySpinnersPanel", "#2D9CDB"),
    ("Videos", "Videos & games", "tile_resources", "OpenVideoLibrary", "#F2994A"),
]

TILE = (360, 420)
GAP = 50


def _category_tile(name, caption, picture, colour, x, opener):
    """A tile: child 0 is its fill bar; child 5 holds the counter label as its first child."""
    w, h = TILE
    return obj(name, rect=rect(pos=(x, 0), size=TILE, anchor_min=(0, 0.5), anchor_max=(0, 0.5),
                               pivot=(0, 0.5)), components=[
        comp("Image", sprite=ui.ROUNDED, color=colour, type=ui.SLICED, cornerSize=48),
        comp("Button", onClick=[ui.binding(PATH, opener)]),
    ], children=[
        ui.image("Fill", pos=(0, -150), size=(w - 60, 26), sprite=None,
                 color=[1, 1, 1, 0.95], raycast=False, fill=0.0),
        ui.image("BarBack", pos=(0, -150), size=(w - 60, 26), sprite=None,
                 color=[1, 1, 1, 0.35], raycast=False),
        ui.image("Disc", pos=(0, 60), size=(230, 230), sprite=ui.CIRCLE, color=ui.WHITE,
                 raycast=False),
        ui.image("Picture", pos=(0, 60), size=(170, 170), sprite=picture, raycast=False,
                 preserve=True),
        ui.text("Caption", caption, 44, ui.WHITE, pos=(0, -90), box=(w - 30, 70)),
        obj("Counter", rect=rect(pos=(0, -185), size=(w - 40, 50)), children=[
            ui.text("Text", "0 / 0", 34, ui.WHITE),
        ]),
    ])


def _lesson_tile(name, caption, picture, colour, x, opener):
    return obj(name, rect=rect(pos=(x, 0), size=TILE, anchor_min=(0, 0.5), anchor_max=(0, 0.5),
                               pivot=(0, 0.5)), components=[
        comp("Image", sprite=ui.ROUNDED, color=ui.rgb(colour), type=ui.SLICED, cornerSize=48),
        comp("Button", onClick=[ui.binding(PATH, opener)]),
    ], children=[
        ui.image("Disc", pos=(0, 40), size=(240, 240), sprite=ui.CIRCLE, color=ui.WHITE,
                 raycast=False),
        ui.image("Picture", pos=(0, 40), size=(180, 180), sprite=picture, raycast=False,
                 preserve=True),
        ui.text("Caption", caption, 44, ui.WHITE, pos=(0, -140), box=(TILE[0] - 30, 80)),
    ])


def _view(name, tiles, active):
    width = len(tiles) * (TILE[0] + GAP) + GAP
    content = obj("Content", rect=rect(pos=(0, 0), size=(width, TILE[1] + 40), anchor_min=(0, 0.5),
                                       anchor_max=(0, 0.5), pivot=(0, 0.5)), children=tiles)
    return obj(name, active=active, rect=rect(pos=(0, -230), size=(0, TILE[1] + 60),
                                              anchor_min=(0, 0.5), anchor_max=(1, 0.5)),
               components=[comp("Image", color=[1, 1, 1, 0]), comp("RectMask2D")],
               children=[content])


def _daily_tile(name, pos, picture, caption, colour, op):
    # Its first two children carry the greying.
    return obj(name, rect=rect(pos=pos, size=(400, 200), **ui.TOP_RIGHT), components=[
        comp("Image", color=[1, 1, 1, 0]),
        comp("Button", onClick=[ui.binding(PATH, op)]),
    ], children=[
        ui.image("Face", size=(0, 0), sprite=ui.ROUNDED, color=colour, raycast=False,
                 place=dict(anchor_min=(0, 0), anchor_max=(1, 1))),
        ui.image("Picture", pos=(-115, 0), size=(130, 130), sprite=picture, raycast=False,
                 preserve=True),
        ui.text("Caption", caption, 42, ui.WHITE, pos=(65, 0), box=(240, 170)),
        obj("Loading", active=False, rect=rect(pos=(170, 80), size=(50, 50)),
            components=[comp("Image", sprite=ui.CIRCLE, color=ui.WHITE, raycastTarget=False)]),
    ])


def panel(data):
    names = {c["key"]: c["name"] for c in data["categories"]}
    exercise_tiles = [
        _category_tile(field[2:], names[key], picture, ui.CATEGORY_COLOURS[key],
                       GAP + i * (TILE[0] + GAP), opener)
        for i, (field, key, picture, opener) in enumerate(EXERCISES)]
    lesson_tiles = [_lesson_tile(name, caption, picture, colour, GAP + i * (TILE[0] + GAP), op)
                    for i, (name, caption, picture, op, colour) in enumerate(LESSONS)]
    back_in, back_out = (130, -130), (130, 260)
    tab_in, tab_out = (0, -130), (0, 260)
    tab = obj("TabSwitch", rect=rect(pos=tab_out, size=(600, 120), **ui.TOP), components=[
        comp("Image", sprite="tab_right"),
        comp("Button", onClick=[ui.binding(PATH, "SwitchLessonsExercises")]),
        comp("MovingUI", moveInTo=list(tab_in), moveOutTo=list(tab_out)),
    ], children=[
        ui.text("Lessons", "Lessons", 44, [0, 0, 0, 1], pos=(-150, 0), box=(280, 100)),
        ui.text("Exercises", "Exercises", 44, [1, 1, 1, 1], pos=(150, 0), box=(280, 100)),
    ])
    children = [
        ui.image("Background", sprite="bg_child", size=(0, 0),
                 place=dict(anchor_min=(0, 0), anchor_max=(1, 1)), cover=True),
        ui.button("ButtonBack", back_in, (180, 180), icon="icon_back", color=ui.PRIMARY,
                  place=ui.TOP_LEFT, moving=(back_in, back_out),
                  on_click=[ui.binding(PATH, "Back")]),
        tab,
        _daily_tile("DailyExercises", (-250, -290), "tile_daily", "Today's games",
                    ui.rgb("#F2994A"), "OpenDailyExercises"),
        _daily_tile("DailyLessons", (-680, -290), "tile_lessons", "Today's lesson",
                    ui.rgb("#27AE60"), "OpenDailyLessons"),
        ui.button("PlanExercises", (-250, -440), (400, 76), caption="Plan daily games",
                  color=ui.WHITE, caption_color=ui.PRIMARY, caption_size=34, font=ui.DEJAVU,
                  place=ui.TOP_RIGHT, on_click=[ui.binding(PATH, "OpenAssignDailyActivities")]),
        ui.button("PlanLessons", (-680, -440), (400, 76), caption="Plan a daily lesson",
                  color=ui.WHITE, caption_color=ui.PRIMARY, caption_size=34, font=ui.DEJAVU,
                  place=ui.TOP_RIGHT, on_click=[ui.binding(PATH, "OpenAssignDailyLessons")]),
        _view("ViewExercises", exercise_tiles, True),
        _view("ViewLessons", lesson_tiles, False),
    ]
    fields = dict(
        buttonBack=ref(PATH + "/ButtonBack"), buttonLessonsExercises=ref(PATH + "/TabSwitch"),
        bgButtonLeft="tab_left", bgButtonRight="tab_right",
        textLessons=ref(PATH + "/TabSwitch/Lessons"),
        textExercises=ref(PATH + "/TabSwitch/Exercises"),
        dailyExercises=ref(PATH + "/DailyExercises"),
        dailyExercisesLoading=ref(PATH + "/DailyExercises/Loading"),
        dailyLessons=ref(PATH + "/DailyLessons"),
        dailyLessonsLoading=ref(PATH + "/DailyLessons/Loading"),
        viewLessons=ref(PATH + "/ViewLessons"), viewExercises=ref(PATH + "/ViewExercises"))
    for field, *_ in EXERCISES:
        fields[field] = ref(PATH + "/ViewExercises/Content/" + field[2:])
    return obj("LibraryPanel", rect=stretch(), components=[
        comp("ScrollRect", content=ref(PATH + "/ViewExercises/Content"),
             viewport=ref(PATH + "/ViewExercises"), horizontal=True, vertical=False),
        comp("LibraryManager", **fields),
    ], children=children)
