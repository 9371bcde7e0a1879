"""What every lesson scene shows around its items: the world (camera, its own UI input,
background, confetti) and, on the lesson's canvas, the back button, the celebration, the
loading display and the transition cover, with the ParentSet fields that name them."""
from .scene import comp, obj, ref, rect, stretch
from . import activity_frame, sources, ui

CANVAS = "LessonUI"
BACK_IN, BACK_OUT = (130, -130), (130, 260)
TOP_RIGHT_IN, TOP_RIGHT_OUT = (-130, -130), (-130, 260)
CORNER = (180, 180)


def world():
    return [
        obj("Camera", position=(0, 0, -10), components=[comp("Camera", orthographicSize=5.4)]),
        obj("EventSystem", components=[comp("EventSystem")]),
        obj("Background", position=(0, 0, 20), scale=(1, 1, 1),
            components=[comp("SpriteRenderer", sprite="bg_child", sortingOrder=-100)]),
        obj("Confetti", active=False, position=(0, 0, 1),
            components=[comp("Confetti", sortingOrder=50)]),
    ]


def picture(name="Picture", at=(0, 0.35, 2), scale=1.25):
    """The item's picture in the world: a sprite the controller sets and fades in."""
    return obj(name, position=at, scale=(scale, scale, 1), components=[
        comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=2),
        comp("FadingSprite"),
    ])


def back_button(controller):
    return ui.button("ButtonBack", BACK_IN, CORNER, icon="icon_back", color=ui.PRIMARY,
                     place=ui.TOP_LEFT, moving=(BACK_IN, BACK_OUT),
                     on_click=[ui.binding(controller, "Back")])


def corner_button(name, icon, controller, op, colour=ui.SUNFLOWER):
    return ui.button(name, TOP_RIGHT_IN, CORNER, icon=icon, color=colour, place=ui.TOP_RIGHT,
                     moving=(TOP_RIGHT_IN, TOP_RIGHT_OUT),
                     on_click=[ui.binding(controller, op)])


def paging_button(name, pos, icon, controller, op, size=(200, 200), place=ui.CENTER):
    return ui.button(name, pos, size, icon=icon, color=ui.PRIMARY, place=place,
                     on_click=[ui.binding(controller, op)])


def canvas(controller, children, celebration_at=(-600, 20)):
    """The lesson's canvas: its own children first, then the celebration, the loading display
    and the cover, which lie over them."""
    return obj(CANVAS, rect=stretch(), components=[comp("Canvas", sortingOrder=10)], children=[
        back_button(controller),
        *children,
        *activity_frame.covers(celebration_at, (460, 460)),
    ])


LEFT = dict(anchor_min=(0, 0.5), anchor_max=(0, 0.5))
RIGHT = dict(anchor_min=(1, 0.5), anchor_max=(1, 0.5))


def side_buttons(controller, x=180, size=(200, 200)):
    """Previous at the left edge and next at the right, sliding out sideways."""
    return [
        ui.button("ButtonPrevious", (x, 0), size, icon="icon_previous", color=ui.PRIMARY,
                  place=LEFT, moving=((x, 0), (-300, 0)),
                  on_click=[ui.binding(controller, "Previous")]),
        ui.button("ButtonNext", (-x, 0), size, icon="icon_next", color=ui.PRIMARY,
                  place=RIGHT, moving=((-x, 0), (300, 0)),
                  on_click=[ui.binding(controller, "Next")]),
    ]


def keyed_source(content_dir, name, member, keys, scene):
    """A lesson's source and its table, which must hold exactly the keys the scene reads."""
    data = sources.load_json(content_dir, name)
    table = data[member]
    if set(table) != set(keys):
        raise SystemExit("%s: the %s must be exactly %s" % (scene, member, sorted(keys)))
    return data, table


def sliding_panel(name, size, children, colour=ui.WHITE):
    """A card that slides up from below the screen (its MovingUI) and starts switched off."""
    return obj(name, active=False, rect=rect(pos=(0, -1300), size=size, **ui.CENTER),
               components=[comp("Image", sprite=ui.ROUNDED, color=colour, type=ui.SLICED,
                                cornerSize=48),
                           comp("MovingUI", moveInTo=[0, 0], moveOutTo=[0, -1300])],
               children=children)


def pause_panel(controller="Controller"):
    """The pause panel of the timed lessons: previous, play and next."""
    c = controller
    return sliding_panel("PausePanel", (1100, 520), [
        ui.text("Title", "Paused", 88, ui.INK, pos=(0, 150), box=(900, 130)),
        paging_button("ButtonPrevious", (-330, -90), "icon_previous", c, "Previous"),
        ui.button("ButtonPlay", (0, -90), (240, 240), icon="icon_play", color=ui.GREEN,
                  on_click=[ui.binding(c, "Play")]),
        paging_button("ButtonNext", (330, -90), "icon_next", c, "Next"),
    ])


def base_fields(label):
    c = CANVAS
    return {
        "label": label,
        "picture": ref("Picture"),
        "confetti": ref("Confetti"),
        "imageTransition": ref(c + "/ImageTransition"),
        "buttonBack": ref(c + "/ButtonBack"),
        "loading": ref(c + "/Loading"),
        "loadingText": ref(c + "/Loading/LoadingText"),
        "loadingAnim": ref(c + "/Loading/LoadingAnim"),
        "celebrationAnim": ref(c + "/CelebrationAnim"),
    }


def write_scene(writer, scene, objects, canvas_children, fields, controller_extra=(),
                loading=True):
    """A lesson scene: the world, the scene's objects, its controller and its canvas. Without
    loading, the loading display starts switched off (the lesson switches it on)."""
    lesson_canvas = canvas("Controller", canvas_children)
    if not loading:
        for child in lesson_canvas["children"]:
            if child["name"] == "Loading":
                child["active"] = False
    writer.scene(scene, world() + list(objects) + [
        # The controller comes first on its object, so its operations (Play, Pause) are the
        # ones bound, not the audio source's.
        obj("Controller", components=[comp(scene, **fields), *controller_extra,
                                      comp("AudioSource")]),
        lesson_canvas,
    ])
