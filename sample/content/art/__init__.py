"""The art kit. A story's recipe needs only the functions here; the modules hold the parts."""

import json

import catalogue
from pipeline import Data, Picture

from . import figure, particles
from .animations import ANIMATIONS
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


def particle(name):
    """One particle, for a .png."""
    side = particles.SIDE
    return Picture(document(side, side, place(side / 2, side / 2, particles.DRAWINGS[name])))


def animation(name):
    """A looping vector animation, for the .bytes file that a story plays as .swf."""
    return Data(json.dumps(ANIMATIONS[name], separators=(",", ":")))
