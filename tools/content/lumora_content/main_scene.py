"""The main scene: the central controller and the shell's screens."""
from .scene import comp, obj


def write(writer, content_dir):
    objects = [
        obj("GameManager", components=[comp("GameManager")]),
    ]
    writer.scene("Main", objects)
