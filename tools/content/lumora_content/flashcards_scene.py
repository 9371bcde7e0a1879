"""The flashcards lesson (content/lessons/flashcards.json): the caregiver's picker (a row of
categories, the grid of the chosen category's cards, the list of chosen cards and the start
button, with an information panel) and the playlist that shows the chosen cards one by one
with the pause panel of the timed lessons."""
from . import lesson_frame, sources, ui
from .scene import comp, obj, rect, ref
from .slideshow_scene import slide_key, slide_record

SCENE = "MyFlashcards"
ITEM = (360, 100)
PINK = ui.rgb("#F15CB7")  # the items' pink (241, 92, 183)
PANEL_BG = [1, 1, 1, 0.6]
BOTTOM_RIGHT = dict(anchor_min=(1, 0), anchor_max=(1, 0))
START_IN, START_OUT = (-230, 110), (-230, -260)


def noun_cards(pictures, group, where):
    return [{"name": pictures.word(key), "picture": pictures.require(key, where),
             "audio": key + "_audio"} for key in pictures.group(group)]


def slide_cards(slides, pictures, where):
    cards = []
    for slide in slides:
        record = slide_record(slide, pictures, where)
        cards.append({"name": slide["word"], "picture": record["picture"],
                      "audio": "ss_%s_word" % slide_key(slide)})
    return cards


def categories(content_dir, pictures):
    """Every category with its cards, in the source's order. Refuses a noun group or a
    slideshow list with pictures of its own that has no name, and a name for neither."""
    data = sources.load_json(content_dir, "lessons/flashcards.json")
    slideshows = sources.load_json(content_dir, "lessons/slideshows.json")["lists"]
    groups = []
    for p in pictures.entries:
        if p["group"] not in groups and p["group"] not in data["screenGroups"]:
            groups.append(p["group"])
    own = [name for name, slides in slideshows.items()
           if any("noun" not in s for s in slides)]
    for kind, named, present in (("noun group", data["groups"], groups),
                                 ("slideshow list", data["slideshows"], own)):
        missing = sorted(set(present) - set(named))
        unknown = sorted(set(named) - set(present))
        if missing or unknown:
            raise SystemExit("%s: %s without a name %s, names for no %s %s"
                             % (SCENE, kind, missing, kind, unknown))
    out = []
    for group, name in data["groups"].items():
        out.append({"name": name,
                    "options": noun_cards(pictures, group, "%s/%s" % (SCENE, group))})
    for lst, name in data["slideshows"].items():
        out.append({"name": name, "options": slide_cards(slideshows[lst], pictures,
                                                         "%s/%s" % (SCENE, lst))})
    return data, out


def item_template():
    """One item of the three lists: a button whose image holds the card's name."""
    return obj("PlaylistItem", active=False, rect=rect(size=ITEM), components=[
        comp("Image", sprite=ui.ROUNDED, color=ui.WHITE, type=ui.SLICED, cornerSize=40),
        comp("Button"),
    ], children=[ui.text("Name", "", 40, PINK, box=(ITEM[0] - 32, ITEM[1] - 12))])


def scroll_view(name, pos, size, horizontal, place=ui.CENTER):
    """A scroll view with its content, which the controller fills and sizes."""
    if horizontal:
        content = rect(size=(0, size[1]), anchor_min=(0, 0.5), anchor_max=(0, 0.5),
                       pivot=(0, 0.5))
    else:
        content = rect(size=(size[0], size[1]), anchor_min=(0.5, 1), anchor_max=(0.5, 1),
                       pivot=(0.5, 1))
    return obj(name, rect=rect(pos=pos, size=size, **place), components=[
        comp("Image", sprite=ui.ROUNDED, color=PANEL_BG, type=ui.SLICED, cornerSize=40),
        comp("RectMask2D"),
        comp("ScrollRect", content=ref(lesson_frame.CANVAS + "/" + name + "/Content"),
             horizontal=horizontal, vertical=not horizontal),
    ], children=[obj("Content", rect=content)])


def info_panel():
    c = "Controller"
    card = ui.card("Card", (1100, 480), children=[
        ui.text("InfoText", "", 56, ui.INK, pos=(0, 70), box=(960, 260)),
        ui.button("ButtonOkay", (0, -150), (300, 120), caption="Okay", color=ui.PRIMARY,
                  on_click=[ui.binding(c, "CloseInformation")]),
    ])
    return ui.overlay("InfoPanel", card)


def write(writer, content_dir, pictures):
    data, cats = categories(content_dir, pictures)
    c = lesson_frame.CANVAS
    fields = lesson_frame.base_fields(data["label"])
    fields.update({
        "inLabel": data["inLabel"],
        "ssLabel": data["ssLabel"],
        "_categories": cats,
        "playlistItem": ref(c + "/PlaylistItem"),
        "categoryPanel": ref(c + "/CategoryPanel"),
        "optionsPanel": ref(c + "/OptionsPanel"),
        "selectedPanel": ref(c + "/SelectedPanel"),
        "categoryListLayout": ref(c + "/CategoryPanel/Content"),
        "optionGridLayout": ref(c + "/OptionsPanel/Content"),
        "selectedListLayout": ref(c + "/SelectedPanel/Content"),
        "initText": ref(c + "/InitText"),
        "buttonStartPlaylist": ref(c + "/ButtonStartPlaylist"),
        "infoPanel": ref(c + "/InfoPanel"),
        "infoText": ref(c + "/InfoPanel/Card/InfoText"),
        "buttonPause": ref(c + "/ButtonPause"),
        "pausePanel": ref(c + "/PausePanel"),
        "buttonPrevious": ref(c + "/PausePanel/ButtonPrevious"),
        "buttonNext": ref(c + "/PausePanel/ButtonNext"),
    })
    canvas_children = [
        scroll_view("CategoryPanel", (0, -130), (1440, 148), True, place=ui.TOP),
        scroll_view("OptionsPanel", (-220, -60), (1240, 640), False),
        # The list's title stands above it, outside its mask.
        ui.text("SelectedTitle", "Chosen cards", 44, ui.INK, pos=(700, 300), box=(440, 60)),
        scroll_view("SelectedPanel", (700, -60), (440, 640), False),
        ui.text("InitText", "Choose a group of cards above, then tap the cards to add them",
                52, ui.SOFT_INK, pos=(-220, -60), box=(1000, 300), active=False),
        ui.button("ButtonStartPlaylist", START_IN, (380, 140), caption="Start",
                  icon="icon_play", color=ui.GREEN, caption_color=ui.INK, caption_size=56,
                  place=BOTTOM_RIGHT, moving=(START_IN, START_OUT), greyed=True,
                  on_click=[ui.binding("Controller", "StartPlaylist")]),
        lesson_frame.corner_button("ButtonPause", "icon_pause", "Controller", "Pause"),
        lesson_frame.pause_panel(),
        info_panel(),
        item_template(),
    ]
    lesson_frame.write_scene(writer, SCENE, [lesson_frame.picture()], canvas_children, fields,
                             loading=False)
