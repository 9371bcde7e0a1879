"""Fixture scenes that run the small stand-alone components: the scene loader, the label
demonstration, the drag-and-snap lion and the spellings animation receiver."""
from . import ui
from .scene import comp, obj, rect, ref, stretch

CAMERA = obj("Camera", position=(0, 0, -10), components=[comp("Camera", orthographicSize=5.4)])


def _canvas(*children):
    return obj("Canvas", rect=stretch(), components=[comp("Canvas")], children=list(children))


def write(writer):
    writer.scene("LoadAddressablesFixture", [
        CAMERA,
        _canvas(ui.text("Downloading", "Getting the pictures...", 56, ui.SOFT_INK,
                        box=(1200, 120))),
        obj("Loader", components=[comp("LoadAddressables", _scene="LoadAddressablesFixtureLoaded",
                                       uiGameObject=ref("Canvas/Downloading"))]),
    ])
    writer.scene("LoadAddressablesFixtureMissing", [
        _canvas(ui.text("Downloading", "Getting the pictures...", 56, ui.SOFT_INK,
                        box=(1200, 120))),
        obj("Loader", components=[comp("LoadAddressables", _scene="NoSuchScene",
                                       uiGameObject=ref("Canvas/Downloading"))]),
    ])
    writer.scene("LoadAddressablesFixtureLoaded", [
        obj("Loaded", position=(0, 0, 0), scale=(0.5, 0.5, 1),
            components=[comp("SpriteRenderer", sprite="penguin")]),
    ])
    # "Cards" names three pictures.
    writer.scene("DemoManagerFixture", [
        CAMERA,
        _canvas(ui.text("Percent", "", 56, ui.INK, pos=(0, -120), box=(600, 100),
                        place=ui.TOP)),
        obj("Demo", components=[comp("DemoManager", label="Cards", localObj="lion",
                                     displayPercent=ref("Canvas/Percent"))]),
    ])
    writer.scene("LionFixture", [
        CAMERA,
        obj("LionPlace", position=(3, 0, 0), scale=(0.4, 0.4, 1),
            components=[comp("SpriteRenderer", sprite="lion", color=[1, 1, 1, 0.3])]),
        obj("Lion", position=(-3, 0, 0), scale=(0.4, 0.4, 1), components=[
            comp("SpriteRenderer", sprite="lion", sortingOrder=1),
            comp("BoxCollider2D", size=[5.12, 5.12]),
            comp("Lion", lionPlace=ref("LionPlace")),
        ]),
    ])
    writer.scene("SpellingHandlerFixture", [
        obj("Spellings", components=[comp("SpellingHandler",
                                          animationSprites_a=["a%d" % i for i in range(1, 4)],
                                          animationSprites_b=["b%d" % i for i in range(1, 4)])]),
        obj("Video", components=[comp("VideoController")]),
    ])
