"""The shell's own screens in the main scene: the splash, home, the side menu, the information
popup, the how-to-use pages, the parental gate, the daily-plan popups and the parents' corner.
Each builder returns the panel object named as main_scene.PANELS names it."""
from . import ui
from .scene import comp, obj, rect, ref, stretch

CANVAS = "Canvas/"


def _panel(name, children, components=(), background="bg_child", active=False):
    kids = []
    if background:
        kids.append(ui.image("Background", sprite=background, size=(0, 0), raycast=True,
                             place=dict(anchor_min=(0, 0), anchor_max=(1, 1)), cover=True))
    kids.extend(children)
    return obj(name, active=active, rect=stretch(), components=list(components), children=kids)


def _tile(name, pos, picture, caption, colour, on_click, size=(440, 460), caption_size=56):
    """A big square tile: coloured, a picture on a white disc, a caption under it. The caption
    sits inside the tile's bottom edge and the disc fills the space above it."""
    w, h = size
    caption_h = round(caption_size * 1.7)  # an Andika line is about 1.65 of its size
    caption_y = -h / 2 + 16 + caption_h / 2
    disc_top, disc_bottom = h / 2 - 20, caption_y + caption_h / 2 + 10
    disc = min(300, w - 60, disc_top - disc_bottom)
    disc_y = (disc_top + disc_bottom) / 2
    return obj(name, rect=rect(pos=pos, size=size), components=[
        comp("Image", sprite=ui.ROUNDED, color=colour, type=ui.SLICED, cornerSize=56),
        comp("Button", onClick=list(on_click)),
    ], children=[
        ui.image("Disc", pos=(0, disc_y), size=(disc, disc), sprite=ui.CIRCLE, color=ui.WHITE,
                 raycast=False),
        ui.image("Picture", pos=(0, disc_y), size=(disc * 0.77, disc * 0.77), sprite=picture,
                 raycast=False, preserve=True),
        ui.text("Caption", caption, caption_size, ui.WHITE, pos=(0, caption_y),
                box=(w - 40, caption_h)),
    ])


def home():
    path = CANVAS + "HomePanel"
    menu_in, menu_out = (130, -130), (-260, -130)
    daily = _tile("DailyActivities", (0, -40), "tile_daily", "Today", ui.rgb("#F2994A"),
                  [ui.binding(path, "OpenDailyActivities")])
    # The tile's first two children carry the greying (the tile's colour and its picture).
    daily["children"] = [
        ui.image("Face", size=(0, 0), sprite=ui.ROUNDED, color=ui.rgb("#F2994A"), raycast=False,
                 place=dict(anchor_min=(0, 0), anchor_max=(1, 1))),
        ui.image("Picture", pos=(0, 50), size=(230, 230), sprite="tile_daily", raycast=False,
                 preserve=True),
        ui.text("Caption", "Today", 56, ui.WHITE, pos=(0, -165), box=(400, 90)),
        obj("Loading", active=False, rect=rect(pos=(150, 160), size=(60, 60)),
            components=[comp("Image", sprite=ui.CIRCLE, color=ui.WHITE, raycastTarget=False),
                        comp("ImageRotation")]),
    ]
    children = [
        # The penguin and the name, 40 apart, centred as one group: "Lumora" at 120 px
        # Andika is about 417 units wide.
        obj("Title", rect=rect(pos=(0, -150), size=(900, 180), **ui.TOP), children=[
            ui.image("Mascot", pos=(-228, 0), size=(170, 170), sprite="penguin", raycast=False,
                     preserve=True),
            ui.text("Name", "Lumora", 120, ui.PRIMARY, pos=(105, 0), box=(460, 170)),
        ]),
        _tile("Library", (-540, -40), "tile_library", "Play", ui.rgb("#27AE60"),
              [ui.binding(path, "OpenLibrary")]),
        daily,
        _tile("ParentCorner", (540, -40), "tile_parents", "Grown-ups", ui.rgb("#9B51E0"),
              [ui.binding(path, "OpenParentsCorner")]),
        ui.button("ButtonMenu", menu_in, (180, 180), icon="icon_menu", color=ui.PRIMARY,
                  place=ui.TOP_LEFT, moving=(menu_in, menu_out),
                  on_click=[ui.binding(path, "OpenMenu")]),
        ui.text("Hello", "What shall we do today?", 56, ui.SOFT_INK, pos=(0, 110), box=(1400, 90),
                place=ui.BOTTOM),
    ]
    return _panel("HomePanel", children, [comp("HomeManager",
        buttonMenu=ref(path + "/ButtonMenu"), dailyActivities=ref(path + "/DailyActivities"),
        dailyActivitiesLoading=ref(path + "/DailyActivities/Loading"),
        library=ref(path + "/Library"), parentCorner=ref(path + "/ParentCorner"))])


def _overlay_card(name, size, children, colour=ui.WHITE):
    return obj(name, rect=rect(pos=(0, 0), size=size), components=[
        comp("Image", sprite=ui.ROUNDED, color=colour, type=ui.SLICED, cornerSize=48)],
        children=children)


def _close(path, op="Close", pos=(-70, -70)):
    return ui.button("CloseButton", pos, (110, 110), icon="icon_close", color=ui.rgb("#EB5757"),
                     place=ui.TOP_RIGHT, on_click=[ui.binding(path, op)])


def _anim(pos, size=(260, 260)):
    return ui.image("AnimImage", pos=pos, size=size, sprite=None, raycast=False, preserve=True)


def menu():
    path = CANVAS + "MenuPanel"
    card = path + "/Card"
    entries = [("LoginLogout", "Login", "LoginLogout"), ("HowToUse", "How to use", "HowToUseThisApp"),
               ("Share", "Share", "Share"), ("Rate", "Rate us", "Rate"),
               ("Contact", "Contact us", "ContactUs")]
    buttons = []
    for i, (name, caption, op) in enumerate(entries):
        buttons.append(ui.button(name, (0, 130 - i * 120), (480, 100), caption=caption,
                                 color=ui.PRIMARY, caption_size=40, font=ui.DEJAVU,
                                 on_click=[ui.binding(path, op)]))
    buttons.append(ui.button("DeleteAccount", (0, 130 - len(entries) * 120), (480, 100),
                             caption="Delete account", color=ui.rgb("#EB5757"), caption_size=40,
                             font=ui.DEJAVU, on_click=[ui.binding(path, "DeleteAccount")]))
    content = _overlay_card("Card", (620, 1040), [
        _anim((0, 380), (220, 220)),
        ui.text("Email", "", 32, ui.SOFT_INK, pos=(0, 240), box=(560, 60), font=ui.DEJAVU),
        *buttons,
        _close(path),
    ])
    content["rect"]["anchorMin"] = [0, 0.5]
    content["rect"]["anchorMax"] = [0, 0.5]
    panel = ui.overlay("MenuPanel", content, card_from=(-400, 0))
    panel["children"][0]["components"][-1]["fields"]["moveInTo"] = [330, 0]
    panel["components"].append(comp("MenuManager",
        userEmail=ref(card + "/Email"), buttonLoginLogout=ref(card + "/LoginLogout"),
        deleteAccount=ref(card + "/DeleteAccount/Caption"), animImage=ref(card + "/AnimImage")))
    return panel


def popup():
    path = CANVAS + "PopupPanel"
    card = path + "/Card"
    # Room for four lines of text (the contact details) above the Okay button.
    content = _overlay_card("Card", (1100, 760), [
        _anim((0, 215)),
        ui.text("InfoText", "", 40, ui.INK, pos=(0, -40), box=(1000, 260), font=ui.DEJAVU),
        ui.button("Okay", (0, -295), (300, 110), caption="Okay", color=ui.PRIMARY,
                  on_click=[ui.binding(path, "Close")]),
        _close(path),
    ])
    panel = ui.overlay("PopupPanel", content)
    panel["components"].append(comp("PopupManager", infoText=ref(card + "/InfoText"),
                                    action=ref(card + "/Okay"), animImage=ref(card + "/AnimImage")))
    return panel


HELP_PAGES = [
    ("Welcome to Lumora",
     "Lumora is a calm place for your child to learn. Sit beside them, let them tap, and "
     "praise every try. Each activity speaks its instruction; the speaker button repeats it."),
    ("Play",
     "Play opens the library. Pick a category, then a level: its play button plays the sets "
     "one after another, or tap a numbered set to play just that one. Done sets turn green."),
    ("Today",
     "In the grown-ups' corner you can choose a daily plan: a category, its levels and how many "
     "sets a day. The Today tile then plays them in turn, a little each day."),
    ("Grown-ups",
     "The grown-ups' corner holds videos, services, social stories and more. Some of it asks a "
     "small sum first, so that it stays with the adults."),
]


def how_to_use():
    path = CANVAS + "HowToUsePanel"
    card = path + "/Card"
    pages = []
    for i, (title, body) in enumerate(HELP_PAGES):
        pages.append(obj(f"Page{i + 1}", active=(i == 0), rect=stretch(), children=[
            ui.text("Title", title, 60, ui.PRIMARY, pos=(0, 200), box=(1200, 100)),
            ui.text("Body", body, 38, ui.INK, pos=(0, -20), box=(1160, 320), font=ui.DEJAVU),
        ]))
    content = _overlay_card("Card", (1400, 820), [
        _anim((-520, 260), (200, 200)),
        *pages,
        ui.button("Previous", (-380, -300), (260, 110), caption="Back", color=ui.SKY,
                  caption_color=ui.INK, on_click=[ui.binding(path, "PreviousPage")]),
        ui.button("Next", (380, -300), (260, 110), caption="Next", color=ui.PRIMARY,
                  on_click=[ui.binding(path, "NextPage")]),
        _close(path),
    ])
    panel = ui.overlay("HowToUsePanel", content)
    panel["components"].append(comp("HowToUseManager", animImage=ref(card + "/AnimImage"),
        pages=[ref(f"{card}/Page{i + 1}") for i in range(len(HELP_PAGES))],
        buttonPrevious=ref(card + "/Previous"), buttonNext=ref(card + "/Next")))
    return panel


def splash():
    return obj("SplashScreenPanel", rect=stretch(), components=[
        comp("Image", sprite=ui.SQUARE, color=ui.CREAM)], children=[
        obj("Video", rect=rect(pos=(0, 0), size=(1280, 720)), components=[
            comp("VideoPlayer", clip="splash", playOnAwake=True),
            comp("RawImage", enabled=False, raycastTarget=False),
            comp("SplashScreenManager"),
        ]),
    ])


def parent_lock():
    path = CANVAS + "ParentLockPanel"
    card = path + "/Card"
    slots = [[-300, -170, 0], [0, -170, 0], [300, -170, 0]]
    answers = []
    for name, arg in (("Answer", "answer"), ("Option2", "option2"), ("Option3", "option3")):
        answers.append(ui.button(name, (0, -170), (240, 160), caption="0", color=ui.WHITE,
                                 caption_color=[0, 0, 0, 1], caption_size=72,
                                 on_click=[ui.binding(path, "CheckAnswer", arg)]))
    # Low enough that the title of the screen under it stays whole; the question's text keeps
    # clear of the close button.
    content = _overlay_card("Card", (1100, 680), [
        _anim((-400, 200), (180, 180)),
        ui.text("InfoText", "For grown-ups: answer the question", 40, ui.SOFT_INK, pos=(50, 220),
                box=(660, 120), font=ui.DEJAVU),
        ui.text("Question", "", 96, ui.INK, pos=(0, 40), box=(900, 160)),
        *answers,
        _close(path),
    ], colour=ui.CAREGIVER_BG)
    panel = ui.overlay("ParentLockPanel", content)
    panel["components"].append(comp("ParentLockManager", animImage=ref(card + "/AnimImage"),
        infoText=ref(card + "/InfoText"), questionText=ref(card + "/Question"),
        answer=ref(card + "/Answer"), option2=ref(card + "/Option2"),
        option3=ref(card + "/Option3"), optionPos=slots))
    return panel


def _daily_popup(name, component):
    path = CANVAS + name
    card = path + "/Card"
    content = _overlay_card("Card", (1100, 640), [
        _anim((0, 150)),
        ui.text("InfoText", "", 44, ui.INK, pos=(0, -100), box=(980, 180)),
        ui.button("Okay", (0, -240), (300, 110), caption="Okay", color=ui.PRIMARY,
                  on_click=[ui.binding(path, "Action")]),
        _close(path),
    ])
    panel = ui.overlay(name, content)
    panel["components"].append(comp(component, infoText=ref(card + "/InfoText"),
                                    animImage=ref(card + "/AnimImage")))
    return panel


def _add_popup(name, component, message):
    path = CANVAS + name
    card = path + "/Card"
    content = _overlay_card("Card", (1100, 640), [
        _anim((0, 150)),
        ui.text("Message", message, 44, ui.INK, pos=(0, -100), box=(980, 180)),
        ui.button("Okay", (0, -240), (300, 110), caption="Okay", color=ui.PRIMARY,
                  on_click=[ui.binding(path, "Action")]),
        _close(path),
    ])
    panel = ui.overlay(name, content)
    panel["components"].append(comp(component, animImage=ref(card + "/AnimImage")))
    return panel


def parent_corner():
    path = CANVAS + "ParentCornerPanel"
    entries = [("Services", "tile_services", "Services", "OpenServices"),
               ("Resources", "tile_resources", "Videos", "OpenResources"),
               ("SocialNarratives", "tile_stories", "Social stories",
                "OpenCategorySocialNarrativesPanel"),
               ("Spinners", "tile_spinner", "Spinners", "OpenCategorySpinnersPanel"),
               ("Affirmations", "tile_affirmations", "Kind words", "OpenAffirmations"),
               ("PositiveQuotes", "tile_quotes", "Quotes", "OpenPositiveQuotes"),
               ("MyFlashcards", "tile_flashcards", "Flashcards", "OpenMyFlashcards"),
               ("EditFlashcards", "tile_flashcards", "New flashcards", "EditMyFlashcards"),
               ("PlanTheDay", "tile_daily", "Plan the day", "OpenAssignDailyActivities")]
    # The planner is opened by GameManager itself; the corner's own operations do the rest.
    targets = {"OpenAssignDailyActivities": "GameManager"}
    columns = 5
    tiles = []
    for i, (name, picture, caption, op) in enumerate(entries):
        row, col = divmod(i, columns)
        count = columns if row == 0 else len(entries) - columns
        x = (col - (count - 1) / 2) * 360
        y = 110 - row * 380
        tiles.append(_tile(name, (x, y), picture, caption, ui.PRIMARY,
                           [ui.binding(targets.get(op, path), op)], size=(320, 340),
                           caption_size=38))
    back_in, back_out = (130, -130), (130, 260)
    children = [
        ui.text("Title", "For grown-ups", 72, ui.INK, pos=(0, -130), box=(1200, 120),
                place=ui.TOP, font=ui.DEJAVU),
        *tiles,
        ui.button("ButtonBack", back_in, (180, 180), icon="icon_back", color=ui.PRIMARY,
                  place=ui.TOP_LEFT, moving=(back_in, back_out),
                  on_click=[ui.binding(path, "Back")]),
    ]
    return _panel("ParentCornerPanel", children, [comp("ParentCornerManager",
        buttonBack=ref(path + "/ButtonBack"))], background="bg_caregiver")


def loading():
    return obj("Loading", active=False, rect=stretch(), children=[
        ui.image("Spinner", pos=(0, 0), size=(140, 140), sprite="penguin", raycast=False,
                 preserve=True, extra=[comp("ImageRotation", rotationSpeed=120)]),
    ])


BUILDERS = {
    "HomePanel": home,
    "MenuPanel": menu,
    "PopupPanel": popup,
    "HowToUsePanel": how_to_use,
    "SplashScreenPanel": splash,
    "ParentLockPanel": parent_lock,
    "AssignDailyExercisesPopupPanel": lambda: _daily_popup(
        "AssignDailyExercisesPopupPanel", "AssignDailyActivitiesPopupManager"),
    "AssignDailyLessonsPopupPanel": lambda: _daily_popup(
        "AssignDailyLessonsPopupPanel", "AssignDailyLessonsPopupManager"),
    "AddDailyActivitiesPopupPanel": lambda: _add_popup(
        "AddDailyActivitiesPopupPanel", "AddDailyActivitiesPopupManager",
        "Choose a daily plan of exercises for your child"),
    "AddDailyLessonsPopupPanel": lambda: _add_popup(
        "AddDailyLessonsPopupPanel", "AddDailyLessonsPopupManager",
        "Choose a daily lesson for your child"),
    "ParentCornerPanel": parent_corner,
    "Loading": loading,
}
