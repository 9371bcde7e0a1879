"""The main scene: the central controller, the mirroring component and the shell's panels."""
from . import account_panels, caregiver_screens, category_menus, shell_screens, sources, video_library
from . import demo_videos, library_screen
from .scene import comp, obj, ref, stretch

# Every panel of the main scene, in drawing order (later ones draw over earlier ones), with
# the GameManager field that refers to it. Screens that a chain opens draw over the ones it
# leaves on: any screen over home, the library over the parents' corner, the amount picker
# over the category picker; overlays over every screen; the splash over everything.
PANELS = [
    ("HomePanel", "homePanel"),
    ("ParentCornerPanel", "parentCornerPanel"),
    ("ServicesPanel", "servicesPanel"),
    ("DMListPanel", "dmListPanel"),
    ("DMVideoPanel", "dmVideoPanel"),
    ("AssignCategoryPanel", "assignCategoryPanel"),
    ("AssignLevelsPanel", "assignLevelsPanel"),
    ("AssignDATimePanel", "assignDATimePanel"),
    ("AssignLessonsCategoryPanel", "assignLessonsCategoryPanel"),
    ("AssignLessonsLevelPanel", "assignLessonsLevelPanel"),
    ("AssignDailyActivitiesPanel", "assignDailyActivitiesPanel"),
    ("LibraryPanel", "libraryPanel"),
    ("CategoryAlphabetsPanel", "categoryAlphabetsPanel"),
    ("CategorySpellingsPanel", "categorySpellingsPanel"),
    ("CategoryPreMathsPanel", "categoryPreMathsPanel"),
    ("CategoryMathsPanel", "categoryMathsPanel"),
    ("CategoryIdentifyNounsPanel", "categoryIdentifyNounsPanel"),
    ("CategoryMemoryPanel", "categoryMemoryPanel"),
    ("CategoryMatchingPanel", "categoryMatchingPanel"),
    ("CategoryBodyPartsPanel", "categoryBodyPartsPanel"),
    ("CategoryTimePanel", "categoryTimePanel"),
    ("CategoryYesNoPanel", "categoryYesNoPanel"),
    ("CategorySequencePanel", "categorySequencePanel"),
    ("CategorySlideShowPanel", "categorySlideShowPanel"),
    ("CategoryGoodMannersHabitsPanel", "categoryGoodMannersHabitsPanel"),
    ("CategoryArticulationPanel", "categoryArticulationPanel"),
    ("CategorySocialNarrativesPanel", "categorySocialNarrativesPanel"),
    ("CategorySpinnersPanel", "categorySpinnersPanel"),
    ("CategoryPanel", "categoryPanel"),
    ("ObjectsPanel", "objectsPanel"),
    ("LevelPanel", "levelPanel"),
    ("PlaylistPanel", None),  # nothing opens it yet
    ("MenuPanel", "menuPanel"),
    ("LoginPanel", "loginPanel"),
    ("RegisterPanel", "registerPanel"),
    ("ForgotPasswordPanel", "forgotPasswordPanel"),
    ("HowToUsePanel", "howToUsePanel"),
    ("PopupPanel", "popupPanel"),
    ("ParentLockPanel", "parentLockPanel"),
    ("AssignDailyExercisesPopupPanel", "assignDailyExercisesPopupPanel"),
    ("AssignDailyLessonsPopupPanel", "assignDailyLessonsPopupPanel"),
    ("AddDailyActivitiesPopupPanel", "addDailyActivitiesPopupPanel"),
    ("AddDailyLessonsPopupPanel", "addDailyLessonsPopupPanel"),
    ("MessagePanel", "messagePanel"),
    ("Loading", "loading"),
    ("SplashScreenPanel", "splashScreenPanel"),
    ("DateFormatTest", "dateFormatTest"),
]

LAST_SET_ID = 3014


def panel_path(name):
    return "Canvas/" + name


def game_manager_fields(data, set_paths):
    fields = {}
    categories = data["categories"]
    totals = {}
    for cat in categories:
        total = 0
        for level in cat["levels"]:
            key = level["key"]
            prefix = "in" + key[len("inIdentify"):] if key.startswith("inIdentify") else key
            count = level["last"] - level["first"] + 1
            fields[prefix + "Tot"] = count
            total += count
        totals[cat["key"]] = total
    total_names = {
        "alphabets": "totalAlphabetsSets", "spellings": "totalSpellingsSets",
        "identifynouns": "totalIdentifyNounsSets", "premaths": "totalPreMathsSets",
        "maths": "totalMathsSets", "memory": "totalMemorySets", "matching": "totalMatchingSets",
        "bodyparts": "totalBodyPartsSets", "time": "totalTimeSets", "yesno": "totalYesNoSets",
        "sequence": "totalSequenceSets",
    }
    for key, name in total_names.items():
        fields[name] = totals[key]

    fields["setsAll"] = [{"setUi": ref(set_paths[i]) if i in set_paths else None}
                         for i in range(LAST_SET_ID + 1)]
    fields["_animationList"] = [{"animName": a["name"], "frameCount": a["frames"]}
                                for a in data["animations"]]
    fields["levelSetsInfoList"] = [
        {"levelType": level["key"], "setIndices": list(range(level["first"], level["last"] + 1))}
        for cat in categories for level in cat["levels"]]
    fields["categoryLevelsInfoList"] = [
        {"category": cat["name"], "levels": [{"level": l["name"], "keyword": l["key"]}
                                              for l in cat["levels"]]}
        for cat in categories]
    fields["lessonsCategoryLevelsInfoList"] = [
        {"category": cat["name"], "levels": [{"level": l["name"], "keyword": l["keyword"]}
                                              for l in cat["levels"]]}
        for cat in data["lessonCategories"]]
    fields["alphabets"] = [chr(c) for c in range(ord("a"), ord("z") + 1)]
    fields["bgSetOpen"] = "tile_white"
    fields["assignTimeInfoList"] = [{"timeLabel": a["label"], "time": a["time"]}
                                    for a in data["amounts"]]
    for name, field in PANELS:
        if field:
            fields[field] = ref(panel_path(name))
    fields.update(video_library.game_manager_fields())
    caregiver_screens.decorate_lists(fields, data)
    fields["MainCamera"] = ref("MainCamera")
    fields["eventSystem"] = ref("EventSystem")
    fields["mainCanvas"] = ref("Canvas")
    return fields


def panels(data, set_paths, content_dir):
    """Every panel, built by its screen's builder or left empty; only the splash starts on."""
    builders = {**shell_screens.BUILDERS, **account_panels.BUILDERS,
                **category_menus.builders(data, set_paths, content_dir),
                **video_library.BUILDERS, **caregiver_screens.builders(data),
                **demo_videos.builders(content_dir),
                "LibraryPanel": lambda: library_screen.panel(data)}
    out = []
    for name, _ in PANELS:
        panel = builders[name]() if name in builders else obj(name, rect=stretch())
        panel["active"] = name == "SplashScreenPanel"
        if panel["active"]:
            panel.pop("active")
        out.append(panel)
    return out


def mirror_fields():
    """The objects whose screens the other device steers."""
    fields = {"_gameManagerObject": ref("GameManager"),
              "_libraryManagerObject": ref(panel_path("LibraryPanel"))}
    for panel, manager in category_menus.EXERCISE_MENUS.values():
        fields["_" + manager[0].lower() + manager[1:] + "Object"] = ref(panel_path(panel))
    return fields


def write(writer, content_dir):
    data = sources.levels(content_dir)
    set_paths = {}  # set ID -> path of its button, filled as the menus are built
    canvas = panels(data, set_paths, content_dir)
    objects = [
        obj("GameManager", components=[comp("GameManager",
                                            **game_manager_fields(data, set_paths)),
                                       comp("AudioSource")]),
        obj("WebSocketsManager", components=[comp("WebSocketsManager", **mirror_fields())]),
        obj("MainCamera", position=(0, 0, -10), components=[comp("Camera", orthographicSize=5.4)]),
        obj("EventSystem", components=[comp("EventSystem")]),
        obj("Canvas", rect=stretch(), components=[comp("Canvas")], children=canvas),
    ]
    writer.scene("Main", objects)
