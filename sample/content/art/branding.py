"""Pictures of the app itself. Each function returns an SVG document."""

import random

import catalogue

from .backgrounds import backdrop
from .compositions import glitter, posed, scrim
from .face import SKINS
from .figure import with_head
from .lettering import AMBER, NAVY, emblem, eyebrow, flourish, word_mark
from .motifs import petal
from .scenery import scatter
from .svg import WHITE, both_sides, circle, clipped, document, down, ellipse, glow, line, path, place, rect, shade

DUSK = "#2A1748"
MOTTO = "Stories to fall for"


def app_icon():
    return document(
        512,
        512,
        rect(0, 0, 512, 512, down(NAVY, "#2E1A5C", "#5A2672"), rx=112),
        glow(256, 240, 230, AMBER, 0.7),
        place(256, 246, emblem(), scale=2),
    )


def app_logo(color):
    return document(720, 180, place(360, 90, word_mark(color)))


def _signature(x, y, scale):
    return place(
        x, y, word_mark(WHITE), flourish(0, 104, 200, AMBER), eyebrow(0, 172, MOTTO, 27, "#FFE3C4"), scale=scale
    )


def top_picture(background, time, people):
    """The start screen, with five characters by key from the back row to the front. It may be cropped to 9:20 or
    3:4, and its foot stays dark for the buttons."""
    spots = (
        (340, 450, 0.82, "neutral", False, -3),
        (620, 450, 0.82, "smile", True, 3),
        (232, 690, 0.92, "smile", False, -5),
        (728, 690, 0.92, "smile", True, 5),
        (480, 750, 1.08, "smile", False, 0),
    )
    petals = [
        petal(x, y, 8 + r * 9, "#FFD0E0", r * 900, opacity=0.85)
        for x, y, r in scatter(random.Random(3), 70, right=960, bottom=1500)
        if abs(x - 480) > 340 or y < 280
    ]
    return document(
        960,
        1708,
        backdrop(background, time, 960, 1300),
        glow(480, 600, 620, "#FFD9B0", 0.8),
        [posed(catalogue.character(key), *spot) for key, spot in zip(people, spots)],
        scrim(860, 960, 1270, DUSK),
        rect(0, 1268, 960, 440, down(DUSK, NAVY)),
        rect(0, 1230, 960, 40, down((DUSK, 0), DUSK)),
        petals,
        glitter(1, 960, 1708, AMBER),
        _signature(480, 1170, 0.98),
    )


def closing_slide():
    return document(
        540,
        960,
        backdrop("observatory", "night", 540, 960, focus=0.6),
        rect(0, 0, 540, 960, DUSK, opacity=0.35),
        glitter(2, 540, 960, AMBER),
        _signature(270, 270, 0.62),
    )


def mascot(person, expression):
    """A tiny, big-headed character for the middle of the loading ring."""
    look = person.look
    ink = shade(look.outfitColor, 0.6)
    body = (
        both_sides(
            ellipse(28, 452, 24, 16, "#4A3448"),
            line("M44,352L86,392", ink, 40),
            line("M44,352L86,392", look.outfitColor, 32),
            circle(98, 402, 17, SKINS[look.skin]),
        ),
        line("M-44,320H44L68,440H-68Z", ink, 4, look.outfitColor),
        path("M-40,330H40L0,396Z", look.accent),
    )
    return document(
        500,
        500,
        clipped("M40,0H460V330Q440,480 250,480T40,330Z", place(250, 0, with_head(look, expression, body))),
        scale=0.3,
    )
