"""What the line scenes share: the shape and colour keys the bake draws, the picture items,
the lines with their markers, the controller's line fields, the check that every key a record
names is baked, and the scene around them."""
from . import activity_frame, sources
from .scene import comp, obj, ref

ACTIVITIES_PER_SET = 5
Z = 2  # the pictures; the lines and their markers lie nearer, at z = 0
PICTURE_COLLIDER = [4.6, 4.6]  # a 512-pixel picture's drawing, in its own units
GREEN = [0.153, 0.682, 0.376, 1]
BLUE = [0.184, 0.502, 0.929, 1]
LINE_WIDTH = 0.14
MARKER = 0.42


class Shapes:
    """The shape and colour keys the bake draws (content/shapes.json)."""

    def __init__(self, content_dir):
        data = sources.load_json(content_dir, "shapes.json")
        self.shapes = data["shapes"]
        self.colours = list(data["colours"])
        self.things = data["things"]

    def shape(self, name, colour=None, where=""):
        if name not in self.shapes:
            raise SystemExit(f"{where}: shape '{name}' is not in content/shapes.json")
        if colour is None:
            return "shape_" + name
        self.colour_name(colour, where)
        return f"shape_{name}_{colour}"

    def paint(self, colour, where=""):
        return "color_" + self.colour_name(colour, where)

    def colour_name(self, colour, where=""):
        if colour not in self.colours:
            raise SystemExit(f"{where}: colour '{colour}' is not in content/shapes.json")
        return colour


def picture(name, at, scale):
    return obj(name, position=at, scale=(scale, scale, 1), components=[
        comp("SpriteRenderer", color=[1, 1, 1, 0], sortingOrder=2),
        comp("BoxCollider2D", enabled=False, size=PICTURE_COLLIDER),
        comp("FadingSprite"),
        comp("ShakeObject"),
    ])


def line_objects(count):
    """Line K: the line and its start and end markers, at rest (markers hidden)."""
    objects = []
    for k in range(1, count + 1):
        objects.append(obj(f"Line{k}", position=(0, 0, 0), components=[
            comp("LineRenderer", positions=[[0, 0, 0], [0, 0, 0]], width=LINE_WIDTH,
                 materialColor=BLUE, sortingOrder=20)]))
        for end in ("A", "B"):
            objects.append(obj(f"Line{k}{end}", active=False, position=(0, 0, 0),
                               scale=(MARKER, MARKER, 1),
                               components=[comp("SpriteRenderer", sprite="line_marker",
                                                color=BLUE, sortingOrder=21)]))
    return objects


def line_fields(count):
    fields = {"greenLine": GREEN, "blueLine": BLUE}
    for k in range(1, count + 1):
        fields[f"line{k}"] = ref(f"Line{k}")
        fields[f"line{k}A"] = ref(f"Line{k}A")
        fields[f"line{k}B"] = ref(f"Line{k}B")
    return fields


def check_keys(pictures, shapes, scene, sets, baked=()):
    """Every key a record names is a picture, a shape, a paint drop or one of the other baked
    keys given."""
    known_shapes = set(baked) | {"shape_" + s for s in shapes.shapes}
    known_shapes |= {f"shape_{s}_{c}" for s in shapes.shapes for c in shapes.colours}
    known_shapes |= {"color_" + c for c in shapes.colours}
    for activities in sets:
        for a in activities:
            for field, key in a.items():
                if field == "instruction" or not isinstance(key, str):
                    continue
                if key not in known_shapes:
                    pictures.require(key, scene)


def write_scene(writer, scene, fields, sets, objects, dots=ACTIVITIES_PER_SET):
    for k, activities in enumerate(sets, start=1):
        fields[f"_activitiesSet{k}"] = activities
    writer.scene(scene, activity_frame.world(dots) + objects + [
        obj("Controller", components=[comp(scene, **fields)]),
        activity_frame.frame_instance("Controller"),
    ])


