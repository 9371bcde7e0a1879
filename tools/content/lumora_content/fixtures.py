"""Small scenes that the engine's tests load. They use test-only component types."""
from . import activity_frame
from .scene import comp, obj, prefab, rect, ref


def write(writer, content_dir):
    write_activity_fixture(writer)
    writer.prefab("FixtureCard", obj(
        "Card", position=(1, 2, 0),
        components=[comp("FixtureAll", label="card", self=ref("."), child=ref("Face"))],
        children=[obj("Face", components=[comp("FixtureAll", label="face", self=ref("."))])]))

    writer.scene("EngineFixture", [
        obj("Root", children=[
            obj("Holder", position=(0, 1, 0), euler=(0, 0, 45), scale=(2, 2, 1), components=[
                comp("FixtureAll",
                     flag=True, number=42, big=1234567890123, ratio=0.5, precise=0.25,
                     letter="q", label="hello", point2=[1, 2], point3=[1, 2, 3],
                     tint=[1, 0.5, 0.25, 1], self=ref("Root/Holder"), other=ref("Root/Target"),
                     buddy=ref("Root/Target"), picture="bg_card_blue", sound="wrong",
                     clicked=[{"target": "Root/Target", "op": "Poke"},
                              {"target": "Root/Target", "op": "PokeBy", "arg": 3}],
                     numbers=[1, 2, 3], words=["a", "b"], letters=["x", "y"],
                     record={"name": "inner", "values": [4, 5]},
                     records=[{"name": "r1", "values": [1]}, {"name": "r2", "values": []}],
                     objects=[ref("Root/Target"), None]),
            ]),
            obj("Target", active=False, components=[comp("FixtureAll", label="target")]),
            obj("Panel", rect=rect(pos=(10, 20), size=(300, 200)),
                children=[obj("Inner", rect=rect(pos=(0, 0), size=(50, 50), anchor_min=(0, 0),
                                                 anchor_max=(0, 0), pivot=(0, 0)))]),
            prefab("FixtureCard", instance_name="CardA", position=(5, 0, 0), overrides=[
                {"path": "Face", "components": {"FixtureAll": {"label": "face A"}}},
            ]),
            prefab("FixtureCard", instance_name="CardB", active=False),
        ]),
    ])


def write_activity_fixture(writer):
    """An activity scene for the tests of the activity base: two pictures, three activities,
    the last two with the same instruction."""
    fields = activity_frame.base_fields(3, "Pictures", "clickOption")
    fields.update({
        "picture1": ref("Picture1"), "picture2": ref("Picture2"),
        "slots": [[-4, 0, 0], [4, 0, 0]],
        "otherSlots": [[0, 2, 1]],
        "activities": [
            {"picture1": "lion", "picture2": "cat", "instruction": "Tap the lion."},
            {"picture1": "apple", "picture2": "no_such_picture", "instruction": "Tap the apple."},
            {"picture1": "dog", "picture2": "cow", "instruction": "Tap the apple."},
        ],
    })
    pictures = [obj(f"Picture{i}", position=(0, 0, 0), scale=(0.5, 0.5, 1), components=[
        comp("SpriteRenderer", color=[1, 1, 1, 0]),
        comp("BoxCollider2D", enabled=False, size=[5.12, 5.12]),
        comp("FadingSprite"),
    ]) for i in (1, 2)]
    writer.scene("ActivityFixture", activity_frame.world(3) + pictures + [
        obj("Controller", components=[comp("FixtureActivity", **fields)]),
        activity_frame.frame_instance("Controller"),
    ])
