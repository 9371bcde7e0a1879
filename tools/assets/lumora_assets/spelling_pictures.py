"""Pictures of the spelling boards: each letter drawn pale as the shadow a tile covers
("sp_ghost_a" ... "sp_ghost_z"). The empty box a letter is dragged into, "sp_box_O", is one of
the blocks of pictures.py."""
import string

from . import svg
from .pictures import BASELINE, LETTER_SIZE, SIZE

GHOST_FILL = "#D5D9E8"   # the letter's shadow: the ink of the letters, faded
GHOST_EDGE = "#B8BFD9"
LABELS = ["Spellings"]


def _ghost(letter):
    body = svg.text(SIZE / 2, BASELINE, LETTER_SIZE, letter, fill=GHOST_FILL, weight="bold")
    body = body.replace("<text ", '<text stroke="%s" stroke-width="6" ' % GHOST_EDGE, 1)
    return svg.doc(SIZE, SIZE, body)


def write(cat, content_dir):
    for letter in string.ascii_lowercase:
        cat.svg_picture("sp_ghost_" + letter, "spellings", _ghost(letter), SIZE, SIZE, LABELS)
