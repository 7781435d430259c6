"""The art kit. A story's recipe needs only the two functions here; the modules hold the parts."""

import catalogue
from pipeline import Picture

from . import figure
from .backgrounds import backdrop
from .svg import document, place


def character(who, expression="neutral", height=900, flip=False):
    """A half-length cut-out, 2:3, for a .png. `who` is a character's id or key; `flip` turns the head to the left."""
    drawn = figure.figure(catalogue.character(who).look, expression, flip)
    return Picture(
        document(figure.WIDTH, figure.HEIGHT, place(figure.WIDTH / 2, 0, drawn), scale=height / figure.HEIGHT)
    )


def background(name, time="day", size=(1280, 720), focus=0.5, shadows=None):
    """A background for a .jpg, cropped to `size`; see `backdrop`."""
    return Picture(document(*size, backdrop(name, time, *size, focus, shadows)))
