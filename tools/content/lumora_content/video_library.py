"""The video library's panels of the main scene: the category tiles, the object list, the
animal-games level map and the playlist screen."""
import math

from . import ui
from .scene import comp, obj, rect, ref, stretch

# The video-library categories: the name the backend is asked for, the tile's picture and
# colour.
CATEGORIES = [
    ("Animals", "lion", ui.rgb("#27AE60")),
    ("Vehicles", "car", ui.rgb("#2D9CDB")),
    ("Fruits", "apple", ui.rgb("#EB5757")),
    ("Toys", "teddy", ui.rgb("#F2994A")),
]

PINK = ui.rgb("#F15CB7")  # the playlist pink (241, 92, 183)
HEART = ui.rgb("#EB5757")
BACK_AT = (130, -130)
CORNER = (180, 180)

ANIMAL_GAMES_PER_LEVEL = 54
SET_BUTTON = 180
PATH_STEP = 250  # along the map, between two games
PATH_WAVE = 190  # how far the path swings up and down
PATH_FREQUENCY = 1.0  # of the swing, a radian a game
SECTION_H = 680


def _path(panel, *parts):
    return "/".join(("Canvas", panel) + parts)


def _background(name="Background", sprite="bg_child", color=ui.WHITE, active=True):
    return obj(name, active=active, rect=stretch(), components=[
        comp("Image", sprite=sprite, color=color, raycastTarget=False, coverAspect=True)])


def _title(content, color=ui.INK):
    return ui.text("Title", content, 80, color, pos=(0, -130), box=(1200, 150), place=ui.TOP)


def _back(target, op, arg=None):
    return ui.button("ButtonBack", BACK_AT, CORNER, icon="icon_back", color=ui.PRIMARY,
                     place=ui.TOP_LEFT, on_click=[ui.binding(target, op, arg)])


def game_manager_fields():
    """The GameManager fields this module supplies."""
    return {"categories": [{"id": i + 1, "name": name, "illustration": "", "icon": picture}
                           for i, (name, picture, _) in enumerate(CATEGORIES)]}


# --- Categories ---------------------------------------------------------------------------

def category_panel():
    tile_w, tile_h, gap = 380, 460, 60
    first = -(len(CATEGORIES) - 1) * (tile_w + gap) / 2
    tiles = []
    for i, (name, picture, colour) in enumerate(CATEGORIES):
        tiles.append(obj(name, rect=rect(pos=(first + i * (tile_w + gap), 0),
                                          size=(tile_w, tile_h)), components=[
            comp("Image", sprite=ui.ROUNDED, color=colour, type=ui.SLICED, cornerSize=48),
            comp("Button", onClick=[ui.binding("GameManager", "OpenVideoCategory", name)]),
        ], children=[
            ui.image("Disc", pos=(0, 50), size=(300, 300), sprite=ui.CIRCLE,
                     color=ui.WHITE, raycast=False, children=[
                         ui.image("Picture", size=(230, 230), sprite=picture, raycast=False,
                                  preserve=True)]),
            ui.text("Caption", name, 56, ui.WHITE, pos=(0, -165), box=(tile_w - 40, 90)),
        ]))
    # Child 1's first child carries CategoryManager; the tiles are its children.
    return obj("CategoryPanel", active=False, rect=stretch(), children=[
        _background(),
        obj("Categories", rect=rect(pos=(0, -40), size=(1800, 520)), children=[
            obj("Tiles", rect=stretch(), components=[comp("CategoryManager")],
                children=tiles)]),
        _title("Videos to watch"),
        _back("GameManager", "CloseVideoLibrary"),
    ])


# --- Object list --------------------------------------------------------------------------

TILE_W, TILE_H = 400, 520
LIST_W, LIST_H = 1800, 600


def _object_tile():
    """The template of one object's tile (kept off): child 1 the thumbnail, 2 the name,
    3 the heart, 4 the marker of the object last tapped."""
    return obj("ObjectHolder", active=False, rect=rect(
        pos=(0, 0), size=(TILE_W, TILE_H), anchor_min=(0, 0.5), anchor_max=(0, 0.5),
        pivot=(1, 0.5)), components=[
        comp("Image", sprite=ui.ROUNDED, color=ui.WHITE, type=ui.SLICED, cornerSize=48,
             greyed=True),
        comp("Button"),
    ], children=[
        ui.image("Frame", pos=(0, 50), size=(340, 340), color=ui.SAND, raycast=False,
                 children=[ui.image("Play", size=(120, 120), sprite="icon_play",
                                    color=ui.WHITE, raycast=False)]),
        obj("Thumbnail", rect=rect(pos=(0, 50), size=(340, 340)), components=[
            comp("Image", color=[1, 1, 1, 0], raycastTarget=False, greyed=True,
                 preserveAspect=True),
            comp("FadingImage", fadeInValue=1, fadeOutValue=0)]),
        ui.text("Name", "", 48, ui.INK, pos=(0, -185), box=(TILE_W - 40, 90)),
        obj("Heart", rect=rect(pos=(-50, -50), size=(110, 110), anchor_min=(1, 1),
                               anchor_max=(1, 1)), components=[
            comp("Image", sprite="icon_heart_outline", color=HEART),
            comp("Button")]),
        ui.image("Marker", pos=(40, -40), size=(110, 110), sprite=ui.CIRCLE, color=ui.GREEN,
                 place=ui.TOP_LEFT, raycast=False, active=False, children=[
                     ui.image("Tick", size=(76, 76), sprite="icon_check", raycast=False)]),
    ])


def objects_panel():
    content = _path("ObjectsPanel", "List", "Content")
    # The row hangs from the right edge of the view, starting one view's width to the left,
    # so that the scroll helper's "right edge of what is shown" is the content's -x.
    row = obj("Content", rect=rect(pos=(-LIST_W, 0), size=(LIST_W, LIST_H),
                                   anchor_min=(1, 0.5), anchor_max=(1, 0.5), pivot=(0, 0.5)),
              components=[comp("ObjectsManager",
                               scrollRect=ref(_path("ObjectsPanel", "List")),
                               objectHolder=ref(_path("ObjectsPanel", "ObjectHolder")),
                               buttonGames=ref(_path("ObjectsPanel", "ButtonGames")),
                               buttonPlaylist=ref(_path("ObjectsPanel", "ButtonPlaylist")),
                               buttonBack=ref(_path("ObjectsPanel", "ButtonBack")),
                               connectionMessage=ref(_path("ObjectsPanel", "Offline")),
                               heartFill="icon_heart", heartOutline="icon_heart_outline")])
    return obj("ObjectsPanel", active=False, rect=stretch(), children=[
        _background(),
        # The list's content carries ObjectsManager; the tiles are its children.
        obj("List", rect=rect(pos=(0, 20), size=(LIST_W, LIST_H)), components=[
            comp("ScrollRect", content=ref(content), horizontal=True, vertical=False),
            comp("RectMask2D"),
            comp("Image", sprite=ui.SQUARE, color=[1, 1, 1, 0]),
        ], children=[row]),
        _title("Watch and learn"),
        _back(content, "Back"),
        ui.button("ButtonGames", (0, 130), (440, 170), icon="icon_paw", caption="Games",
                  color=ui.PRIMARY, caption_size=56, place=ui.BOTTOM,
                  on_click=[ui.binding(content, "OpenGames")]),
        # The playlist screen is not reached from here yet, so its button stays hidden.
        ui.button("ButtonPlaylist", (480, 130), (440, 170), icon="icon_menu",
                  caption="Playlist", color=PINK, caption_size=56, place=ui.BOTTOM,
                  active=False, on_click=[ui.binding(content, "OpenPlaylist")]),
        _object_tile(),
        ui.text("Offline", "Videos need a connection", 64, ui.INK, pos=(0, 40),
                box=(1400, 200), active=False),
    ])


# --- Level map ----------------------------------------------------------------------------

TRAIL = ui.rgb("#D9CBB0")
WATCHERS = ["turtle", "owl", "elephant", "monkey", "penguin", "frog"]
SECTION_COLOURS = {
    "Basic": [ui.rgb("#27AE60"), ui.rgb("#F2994A"), ui.rgb("#2D9CDB"), ui.rgb("#9B51E0")],
    "Intermediate": [ui.rgb("#2D9CDB"), ui.rgb("#EB5757"), ui.rgb("#27AE60"),
                     ui.rgb("#F2C94C")],
}


def _set_button(number, label, colour, pos):
    """A game's round button: greyed and off until the map makes its section available."""
    return obj("Set%d" % number, rect=rect(pos=pos, size=(SET_BUTTON, SET_BUTTON),
                                           anchor_min=(0, 0.5), anchor_max=(0, 0.5)),
               components=[
                   comp("Image", sprite=ui.CIRCLE, color=colour, greyed=True),
                   comp("Button", interactable=False,
                        onClick=[ui.binding("GameManager", "OpenAnimalGame", number)]),
               ], children=[
                   ui.text("Number", str(label), 72, ui.WHITE, box=(SET_BUTTON, SET_BUTTON)),
               ])


def _path_point(i):
    return (PATH_STEP * 0.8 + i * PATH_STEP, PATH_WAVE * math.sin(i * PATH_FREQUENCY))


def _section(name, first_number):
    """A section: its 54 games along a winding trail that scrolls sideways, in play order."""
    colours = SECTION_COLOURS[name]
    trail, buttons = [], []
    for i in range(ANIMAL_GAMES_PER_LEVEL - 1):
        (x0, y0), (x1, y1) = _path_point(i), _path_point(i + 1)
        for k, t in enumerate((0.4, 0.6)):
            trail.append(ui.image("Dot%d_%d" % (i + 1, k + 1), size=(28, 28), sprite=ui.CIRCLE,
                                  color=TRAIL, raycast=False,
                                  place=dict(anchor_min=(0, 0.5), anchor_max=(0, 0.5)),
                                  pos=(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)))
    for i in range(ANIMAL_GAMES_PER_LEVEL):
        buttons.append(_set_button(first_number + i, i + 1, colours[(i // 6) % len(colours)],
                                   _path_point(i)))
    # A few animals watch from the bends of the trail, on the side away from it.
    bends = [round((math.pi / 2 + k * math.pi) / PATH_FREQUENCY) for k in range(0, 16, 3)]
    for n, i in enumerate(bends):
        x, y = _path_point(i)
        trail.append(ui.image("Watcher%d" % (n + 1), size=(200, 200),
                              sprite=WATCHERS[n % len(WATCHERS)], raycast=False, preserve=True,
                              place=dict(anchor_min=(0, 0.5), anchor_max=(0, 0.5)),
                              pos=(x, -math.copysign(150, y))))
    width = _path_point(ANIMAL_GAMES_PER_LEVEL - 1)[0] + PATH_STEP * 0.8
    path = _path("LevelPanel", "Section" + name)
    return obj("Section" + name, rect=rect(pos=(0, -20), size=(1800, SECTION_H)), components=[
        comp("ScrollRect", content=ref(path + "/Map"), horizontal=True, vertical=False),
        comp("RectMask2D"),
        comp("Image", sprite=ui.SQUARE, color=[1, 1, 1, 0]),
    ], children=[
        obj("Map", rect=rect(pos=(0, 0), size=(width, SECTION_H), anchor_min=(0, 0.5),
                             anchor_max=(0, 0.5), pivot=(0, 0.5)),
            children=[obj("Trail", rect=stretch(), children=trail)] + buttons),
    ])


def level_panel():
    panel = "LevelPanel"
    basic = [ref(_path(panel, "SectionBasic", "Map", "Set%d" % n))
             for n in range(1, ANIMAL_GAMES_PER_LEVEL + 1)]
    intermediate = [ref(_path(panel, "SectionIntermediate", "Map", "Set%d" % n))
                    for n in range(ANIMAL_GAMES_PER_LEVEL + 1, 2 * ANIMAL_GAMES_PER_LEVEL + 1)]
    me = _path(panel)
    # The section buttons sit below the map, out of its way.
    tab = dict(caption_size=52, caption_color=ui.WHITE, place=ui.BOTTOM)
    return obj(panel, active=False, rect=stretch(), components=[
        comp("LevelMapManager",
             setsAnimalsBasic=basic, setsAnimalsIntermediate=intermediate,
             sectionBasic=ref(_path(panel, "SectionBasic")),
             sectionIntermediate=ref(_path(panel, "SectionIntermediate")),
             bgBasic=ref(_path(panel, "BgBasic")),
             bgIntermediate=ref(_path(panel, "BgIntermediate")),
             buttonBack=ref(_path(panel, "ButtonBack")),
             buttonBasic=ref(_path(panel, "ButtonBasic")),
             buttonIntermediate=ref(_path(panel, "ButtonIntermediate")),
             defaultLevel="Basic"),
    ], children=[
        _background("BgBasic", color=ui.rgb("#E4F6E9")),
        _background("BgIntermediate", color=ui.rgb("#E3F1FB"), active=False),
        _title("Animal games"),
        _back(me, "Back"),
        _tab(me, "ButtonBasic", -230, "Basic", ui.rgb("#27AE60"), tab),
        _tab(me, "ButtonIntermediate", 230, "Intermediate", ui.rgb("#2D9CDB"), tab),
        _section("Basic", 1),
        _section("Intermediate", ANIMAL_GAMES_PER_LEVEL + 1),
    ])


def _tab(me, name, x, level, colour, look):
    """A section tab of the level map. The tab of the section shown cannot be pressed: it
    keeps its colour (the press tint goes to a clear child) and shows a white bar."""
    path = me + "/" + name
    button = ui.button(name, (x, 110), (400, 130), caption=level, color=colour,
                       on_click=[ui.binding(me, "ChangeLevel", level)], children=[
                           ui.image("Tint", size=(400, 130), sprite=ui.ROUNDED,
                                    color=[1, 1, 1, 0], raycast=False),
                           ui.image("Selected", pos=(0, -46), size=(180, 14), sprite=ui.ROUNDED,
                                    color=ui.WHITE, raycast=False, active=False),
                       ], **look)
    for c in button["components"]:
        if c["type"] == "Button":
            c["fields"]["targetGraphic"] = ref(path + "/Tint")
    return button


# --- Playlist -----------------------------------------------------------------------------

ITEM_W, ITEM_H = 390, 170


def _playlist_item():
    """The template of one playlist item: text 0 the object's name, text 1 its kind."""
    return obj("PlaylistItem", active=False, rect=rect(size=(ITEM_W, ITEM_H)), components=[
        comp("Image", sprite=ui.ROUNDED, color=ui.WHITE, type=ui.SLICED, cornerSize=48),
        comp("Button"),
    ], children=[
        ui.text("Name", "", 48, ui.INK, pos=(0, 22), box=(ITEM_W - 40, 80)),
        ui.text("Hint", "Video", 32, ui.SOFT_INK, pos=(0, -42), box=(ITEM_W - 40, 50)),
    ])


def playlist_panel():
    grid = _path("PlaylistPanel", "List", "Grid")
    return obj("PlaylistPanel", active=False, rect=stretch(), children=[
        _background(),
        obj("List", rect=rect(pos=(0, -60), size=(1720, 700)), components=[
            comp("ScrollRect", content=ref(grid), horizontal=False, vertical=True),
            comp("RectMask2D"),
            comp("Image", sprite=ui.SQUARE, color=[1, 1, 1, 0]),
        ], children=[
            obj("Grid", rect=rect(pos=(0, 0), size=(1720, 700), anchor_min=(0.5, 1),
                                  anchor_max=(0.5, 1), pivot=(0.5, 1)),
                components=[comp("PlaylistManager",
                                 buttonSelectAll=ref(_path("PlaylistPanel", "ButtonSelectAll")),
                                 buttonStartPlaylist=ref(_path("PlaylistPanel", "ButtonStart")),
                                 buttonBack=ref(_path("PlaylistPanel", "ButtonBack")),
                                 buttonOutline="frame_outline", buttonFill=ui.ROUNDED,
                                 playlistItem=ref(_path("PlaylistPanel", "PlaylistItem")),
                                 parentGrid=ref(grid))]),
        ]),
        _title("My playlist", PINK),
        _back(grid, "Back"),
        ui.button("ButtonSelectAll", (-260, -130), (420, 140), caption="Select All",
                  color=PINK, caption_size=48, place=ui.TOP_RIGHT,
                  on_click=[ui.binding(grid, "SelectAll")]),
        ui.button("ButtonStart", (0, 130), (460, 170), icon="icon_play", caption="Play",
                  color=ui.GREEN, caption_color=ui.INK, caption_size=56, place=ui.BOTTOM,
                  greyed=True),
        _playlist_item(),
    ])


BUILDERS = {
    "CategoryPanel": category_panel,
    "ObjectsPanel": objects_panel,
    "LevelPanel": level_panel,
    "PlaylistPanel": playlist_panel,
}
