"""Builders for the objects of scene files."""


def obj(name, *, active=True, position=None, euler=None, scale=None, rect=None,
        components=(), children=()):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = list(position)
    if euler is not None:
        o["euler"] = list(euler)
    if scale is not None:
        o["scale"] = list(scale)
    if rect is not None:
        o["rect"] = rect
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(type_name, enabled=True, **fields):
    c = {"type": type_name}
    if not enabled:
        c["enabled"] = False
    if fields:
        c["fields"] = fields
    return c


def ref(path):
    return {"ref": path}


def rect(pos=(0, 0), size=(100, 100), anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5),
         pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "pos": list(pos), "size": list(size)}


def stretch(inset=0):
    """A rectangle that fills its parent."""
    return rect(pos=(0, 0), size=(-2 * inset, -2 * inset), anchor_min=(0, 0), anchor_max=(1, 1))


def prefab(name, *, instance_name=None, overrides=(), **kw):
    o = {"prefab": name}
    if instance_name:
        o["name"] = instance_name
    for k, v in kw.items():
        o[k] = v
    if overrides:
        o["overrides"] = list(overrides)
    return o
