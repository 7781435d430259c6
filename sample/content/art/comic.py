"""Lettered comic pages. Each step of a stage script becomes one panel."""

import textwrap

from .backgrounds import backdrop
from .compositions import glitter, posed
from .lettering import NAVY
from .svg import WHITE, clipped, document, glow, path, place, rect, text, tint

WIDTH, MARGIN, GUTTER = 480, 20, 14
INNER = WIDTH - 2 * MARGIN
PAPER = "#FFFBF5"
LEADING = 23


def _lettering(x, middle, lines, **style):
    top = middle - (len(lines) - 1) * LEADING / 2 + 6
    return [text(x, top + row * LEADING, words, 17, NAVY, **style) for row, words in enumerate(lines)]


def _balloon(x, y, words, side):
    """The tail points to `side`: -1 left, 1 right."""
    lines = textwrap.wrap(words, 21)
    half_width, half_height = max(map(len, lines)) * 4.5 + 20, len(lines) * LEADING / 2 + 14
    tail = f"M{side * (half_width - 6)},-6L{side * (half_width + 20)},14L{side * (half_width - 12)},12Z"

    def shape(**edge):
        return rect(-half_width, -half_height, 2 * half_width, 2 * half_height, WHITE, rx=24, **edge), path(tail, WHITE, **edge)

    outline = shape(stroke=NAVY, stroke_width=4, stroke_linejoin="round")
    return place(x, y, outline, shape(), _lettering(0, 0, lines, font_weight=500))


def _caption(bottom, words):
    lines = textwrap.wrap(words, 42)
    height = len(lines) * LEADING + 16
    box = rect(14, bottom - height - 14, INNER - 28, height, "#FFF1CC", stroke=NAVY, stroke_width=1.5)
    return box, _lettering(INNER / 2, bottom - 14 - height / 2, lines, font="Noto Serif", font_style="italic")


def _scenery(title, place_and_time, height, focus):
    return backdrop(*place_and_time, INNER, height, focus, title.art.deep)


def speech_panel(title, scene, person, expression, words):
    """The heroine speaks from the left, and everybody else from the right. A strong feeling comes closer."""
    side = -1 if person is title.heroine else 1
    is_close = expression in ("blush", "surprised")
    height, x = (260 if is_close else 220), INNER / 2 + side * 122
    # A tall slice of the background, so that the two sides show different parts of it.
    behind = place(0, -70, _scenery(title, scene, height + 160, 0.5 + side * 0.4))
    halo = glow(x, 120, 240, "#FFC2DA" if expression == "blush" else tint(title.art.glow, 0.5), 0.9 if is_close else 0.4)
    figure = posed(person, x, 128 if is_close else 96, 0.66 if is_close else 0.48, expression, flip=side > 0)
    return height, (behind, halo, figure, _balloon(INNER / 2 - side * 96, height / 2 - 6, words, side))


def narration_panel(title, scene, words):
    return 270, (_scenery(title, scene, 270, 0.5), _caption(270, words))


def couple_panel(title, scene, person, words):
    people = (
        glow(220, 170, 300, tint(title.art.glow, 0.3)),
        posed(person, 300, 140, 0.62, "blush", flip=True, lean=-4),
        posed(title.heroine, 146, 196, 0.58, "smile", lean=5),
    )
    return 420, (_scenery(title, scene, 420, 0.5), people, glitter(person.id, INNER, 420, title.art.glow), _caption(420, words))


def page(panels):
    """`panels` are (height, drawing). Pages join without a seam, so each has half a gutter at both ends."""
    top, drawn = GUTTER // 2, []
    for height, drawing in panels:
        frame = f"M0,0H{INNER}V{height}H0Z"
        drawn.append(place(MARGIN, top, clipped(frame, drawing), path(frame, "none", stroke=NAVY, stroke_width=2.5)))
        top += height + GUTTER
    bottom = top - GUTTER // 2
    return document(WIDTH, bottom, rect(0, 0, WIDTH, bottom, PAPER), drawn, scale=1.5)
