"""Every background by name, and how it is framed."""

import functools
import random

from . import indoors, outdoors
from .scenery import HEIGHT, TIMES, WIDTH
from .svg import group, mix, place

PLACES = {
    draw.__name__: draw
    for draw in (
        outdoors.lantern_street,
        outdoors.forest,
        outdoors.city_street,
        outdoors.rooftop,
        outdoors.garden,
        outdoors.castle,
        outdoors.observatory,
        outdoors.blossom_avenue,
        outdoors.beach,
        outdoors.harbor,
        indoors.library,
        indoors.cafe,
        indoors.ballroom,
        indoors.classroom,
        indoors.concert,
    )
}


@functools.cache
def _drawn(name, time, shadows):
    light = TIMES[time]
    if shadows and time != "day":
        light = light._replace(ambient=mix(light.ambient, shadows, 0.4))
    return group(PLACES[name](light, random.Random(name)))


def backdrop(name, time, width, height, focus=0.5, shadows=None):
    """Fills width x height. `focus` picks the slice of a narrow frame, from 0 (left) to 1; `shadows` is a colour of
    the title's palette for the shade to lean towards."""
    scale = max(width / WIDTH, height / HEIGHT)
    return place(
        (width - WIDTH * scale) * focus, (height - HEIGHT * scale) / 2, _drawn(name, time, shadows), scale=scale
    )
