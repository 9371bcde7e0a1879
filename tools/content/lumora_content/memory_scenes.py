"""The memory card scenes, laid out for a 16:9 screen: two pairs in one row of four cards,
three pairs in two rows of three, four pairs in two rows of four. Each card is the object that
takes taps ("Question1", "Answer1", ...), with its face and its back as children; the deal
moves the cards to the shuffled places."""
from . import activity_frame, layouts, memory_content, sources
from .scene import comp, obj, ref

LABEL = "MemoryCards"
Z = 2                      # behind the confetti, which bursts at z = 1
CARD = [3.84, 5.12]        # a 384x512 card face in world units at scale 1
CARD_BACK = "cardBack"

# Per number of pairs: the card scale and the places.
LAYOUTS = {
    2: (0.82, [[x, -0.7, Z] for x in (-5.7, -1.9, 1.9, 5.7)]),
    3: (0.6, [[x, y, Z] for y in (1.2, -2.35) for x in (-3.0, 0, 3.0)]),
    4: (0.6, [[x, y, Z] for y in (1.2, -2.35) for x in (-4.5, -1.5, 1.5, 4.5)]),
}


def card_names(pairs):
    """Question cards first, then answer cards, as the controller declares them."""
    return [f"{side}{k}" for side in ("Question", "Answer") for k in range(1, pairs + 1)]


def card(name, at, scale):
    def side(side_name, euler):
        return obj(side_name, euler=euler, components=[
            comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=3),
            comp("FadingSprite"),
        ])
    # Saved face down, its collider off: the deal switches it on.
    return obj(name, position=at, scale=(scale, scale, 1), components=[
        comp("BoxCollider2D", enabled=False, size=CARD),
    ], children=[side("Front", (0, 90, 0)), side("Back", (0, 0, 0))])


def card_fields(pairs):
    fields = {}
    for name in card_names(pairs):
        field = name[0].lower() + name[1:]
        fields[field] = ref(name)
        fields[field + "Front"] = ref(name + "/Front")
        fields[field + "Back"] = ref(name + "/Back")
    return fields


def write_scene(writer, scene, pairs, sets, extra_fields=None, anim="cardFlip", player=False):
    scale, places = LAYOUTS[pairs]
    dots = memory_content.activities_per_set(pairs)
    fields = activity_frame.base_fields(dots, LABEL, anim)
    fields.update(card_fields(pairs))
    fields.update({"cardBack": CARD_BACK, "optionPos": places})
    fields.update(extra_fields or {})
    for k, activities in enumerate(sets, start=1):
        fields[f"_activitiesSet{k}"] = activities
    cards = [card(name, at, scale) for name, at in zip(card_names(pairs), places)]
    controller = [comp(scene, **fields)]
    if player:
        controller.append(comp("AudioSource"))  # the scene's own player: each card's clip
    writer.scene(scene, activity_frame.world(dots) + cards + [
        obj("Controller", components=controller),
        activity_frame.frame_instance("Controller"),
    ])


def write(writer, faces, data, scene, pairs, sounds):
    first_id, count = sources.scene_range(scene)
    sets = memory_content.memory_sets(faces, data, scene, pairs, first_id, count, sounds)
    if sounds:
        write_scene(writer, scene, pairs, sets, {"cardFront": data["cardFront"]}, player=True)
    else:
        write_scene(writer, scene, pairs, sets)


def _sources(ctx):
    def read():
        data = sources.load_json(ctx.content, "memory_pairs.json")
        return memory_content.CardFaces(ctx.pictures, data), data
    return ctx.shared("memory", read)


def _register(name, pairs, sounds=False):
    """A layout of pairs cards; with sounds, every face shows the speaker card and says its
    clip."""
    def write_one(ctx, scene):
        faces, data = _sources(ctx)
        write(ctx.writer, faces, data, scene, pairs, sounds)
    layouts.layout(name)(write_one)


for _pairs in LAYOUTS:
    _register(f"memory.pairs{_pairs}", _pairs)
_register("memory.soundPairs2", 2, sounds=True)
_register("memory.soundPairs3", 3, sounds=True)
