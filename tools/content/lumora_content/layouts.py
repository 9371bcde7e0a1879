"""The layouts of the activity scenes, by name.

Every activity scene's row in content/levels.json names its layout; the module that lays a
layout out registers its writer here, and the generator writes each row with its layout's
writer. A new scene class of a known layout is then a row in content/levels.json and its data
in content/, with nothing to add here or in the modules.
"""

_writers = {}


class Context:
    """What a layout writer reads: the scene writer, the content folder, the pictures and the
    noun facts, and whatever a module reads once for all the scenes it lays out."""

    def __init__(self, writer, content_dir, pictures, facts):
        self.writer = writer
        self.content = content_dir
        self.pictures = pictures
        self.facts = facts
        self._shared = {}

    def shared(self, key, make):
        """make(), made the first time a writer asks for key and kept for the others."""
        if key not in self._shared:
            self._shared[key] = make()
        return self._shared[key]


def layout(name):
    """Registers the decorated function, write(ctx, scene), as the writer of layout name."""
    def register(write):
        if name in _writers:
            raise SystemExit(f"layout '{name}' is registered twice")
        _writers[name] = write
        return write
    return register


def write_row(ctx, row):
    """Writes the scene of one row of content/levels.json with the writer of its layout."""
    scene = row["scene"]
    name = row.get("layout")
    if not name:
        raise SystemExit(f"content/levels.json: scene {scene} names no layout")
    if name not in _writers:
        raise SystemExit(f"content/levels.json: scene {scene} has the unknown layout '{name}'")
    _writers[name](ctx, scene)


def write_rows(ctx, rows):
    """Writes the scene of every row. A row the sources cannot make into a scene stops the
    build, once the other rows are written, with every refusal (each said once): a list that
    several scenes read names all of them, whichever comes first."""
    refusals = []
    for row in rows:
        try:
            write_row(ctx, row)
        except SystemExit as e:
            if str(e.code) not in refusals:
                refusals.append(str(e.code))
    if refusals:
        raise SystemExit("\n".join(refusals))
