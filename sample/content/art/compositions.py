"""Finished pictures of the catalogue's titles, characters and stories. Each function returns an SVG document."""

import random

import catalogue

from .backgrounds import backdrop
from .figure import EYE_LEVEL, figure
from .lettering import SERIF, eyebrow, flourish, heading, paragraph, title_logo
from .motifs import sparkle
from .scenery import scatter
from .svg import WHITE, across, circle, clipped, document, down, glow, place, rect, text, tint

BANNER = (840, 470)


def posed(person, x, eye_y, scale, expression="smile", flip=False, lean=0):
    """A character placed by the point between the eyes; `flip` turns the head to the left."""
    return place(x, eye_y, place(0, -EYE_LEVEL, figure(person.look, expression, flip)), scale=scale, turn=lean)


def setting(title, scene, width, height, focus=0.5):
    """The background that `scene` (the `art` of a title or story) names, in the title's colours."""
    return backdrop(scene.background, scene.time, width, height, focus, title.art.deep)


def glitter(seed, width, height, color):
    """Specks of light down both edges, clear of the faces."""
    spots = [
        spot
        for spot in scatter(random.Random(seed), 46, right=width, bottom=height)
        if abs(spot[0] / width - 0.5) > 0.36
    ]
    return [
        sparkle(x, y, 3 + r * 16, WHITE, opacity=0.9) if r < 0.5 else circle(x, y, r * 15, color, opacity=0.22)
        for x, y, r in spots
    ]


def scrim(top, width, height, color):
    return rect(0, top, width, height - top, down((color, 0), (color, 0.5), (color, 0.86), color))


def _halo(x, y, radius, title):
    return glow(x, y, radius, tint(title.art.glow, 0.3))


def _cast(title, x, eye_y, scale, spread=270):
    lead, second, third = title.characters[:3]
    return (
        _halo(x, eye_y + 40 * scale, 560 * scale, title),
        posed(second, x - spread * scale, eye_y + 6 * scale, scale * 0.88, "smile", lean=-4),
        posed(third, x + spread * scale, eye_y + 6 * scale, scale * 0.88, "neutral", flip=True, lean=4),
        posed(lead, x, eye_y + 20 * scale, scale * 1.04),
    )


def _banner(title, scene, people, words):
    width, height = BANNER
    deep = title.art.deep
    return document(
        width,
        height,
        setting(title, scene, width, height),
        rect(0, 0, 600, height, across((deep, 0.92), (deep, 0.84), (deep, 0.6), (deep, 0))),
        glitter(title.id, width, height, title.art.glow),
        people,
        words,
    )


def logo(title):
    return document(640, 300, place(320, 150, title_logo(title)))


def introduction(title):
    return document(
        960,
        540,
        setting(title, title.art, 960, 540),
        _cast(title, 480, 190, 0.7, 300),
        scrim(330, 960, 620, title.art.deep),
        glitter(title.id, 960, 540, title.art.glow),
    )


def jacket(title):
    return document(
        600,
        840,
        setting(title, title.art, 600, 840),
        glitter(title.id, 600, 840, title.art.glow),
        _cast(title, 300, 330, 0.82, 228),
        scrim(440, 600, 840, title.art.deep),
        place(300, 680, title_logo(title), scale=0.86),
    )


def title_banner(title):
    words = (
        eyebrow(205, 112, title.genre, 17, title.art.glow),
        place(205, 222, title_logo(title), scale=0.62),
        paragraph(205, 346, title.tagline, 22, 320, WHITE, font_weight=500),
    )
    return _banner(title, title.art, _cast(title, 612, 170, 0.62, 222), words)


def title_slide(title):
    """A portrait frame for the app's movies."""
    return document(
        540,
        960,
        setting(title, title.art, 540, 960),
        glitter(title.id, 540, 960, title.art.glow),
        _cast(title, 270, 430, 0.78, 222),
        scrim(500, 540, 860, title.art.deep),
        rect(0, 858, 540, 102, title.art.deep),
        place(270, 750, title_logo(title), scale=0.78),
        paragraph(270, 890, title.tagline, 19, 500, WHITE),
    )


def icon(title, person):
    return document(
        256, 256, rect(0, 0, 256, 256, down(tint(title.art.glow, 0.6), title.art.glow)), posed(person, 128, 138, 0.64)
    )


def badge(title, person):
    """The icon, round, at the size of the home screen's icon buttons, which show a picture at its own size."""
    edge = "M128,0A128,128 0 1 1 128,256A128,128 0 1 1 128,0Z"
    ground = rect(0, 0, 256, 256, down(tint(title.art.glow, 0.6), title.art.glow))
    return document(256, 256, clipped(edge, ground, posed(person, 128, 138, 0.64)), scale=56 / 256)


def standing(title, person):
    """The character alone on a clear ground, for the offers that reveal him."""
    return document(600, 820, posed(person, 300, 250, 1.2))


def portrait_card(title, person):
    art = title.art
    return document(
        784,
        1040,
        setting(title, art, 784, 1040),
        _halo(392, 380, 520, title),
        posed(person, 392, 340, 1.25),
        scrim(640, 784, 1040, art.deep),
        glitter(person.id, 784, 1040, art.glow),
        heading(392, 868, person.name, 600, 104, art),
        eyebrow(392, 970, person.role, 25, art.glow),
        rect(20, 20, 744, 1000, "none", stroke=art.glow, stroke_width=2, rx=18),
    )


def profile_card(title, person):
    page, _, _, accent = title.bgColors
    ink, _, quiet, _ = title.textColors
    medallion = clipped(
        "M182,300a210,210 0 0 1 420,0a210,210 0 0 1 -420,0Z",
        rect(0, 0, 784, 600, down(tint(title.art.glow, 0.6), title.art.glow)),
        posed(person, 392, 300, 0.9, "laugh"),
    )
    return document(
        784,
        1040,
        rect(0, 0, 784, 1040, page),
        rect(20, 20, 744, 1000, "none", stroke=accent, stroke_width=2, rx=18),
        medallion,
        circle(392, 300, 222, "none", stroke=accent, stroke_width=3),
        text(392, 636, person.name, 84, ink, **SERIF),
        eyebrow(392, 694, person.role, 24, accent),
        flourish(392, 744, 170, accent),
        paragraph(392, 820, person.description, 33, 620, ink, font="Noto Serif"),
        eyebrow(392, 976, title.name, 19, quiet),
    )


def cover(title, story):
    """A title's stories take turns at three framings, so that a shelf of them does not repeat itself."""
    person, art, mood = catalogue.character(story.character), title.art, story.art.expression
    flip = story.id % 2 == 0
    close = posed(person, 240, 226, 0.96, mood, flip, lean=4 if flip else -4)
    medium = posed(person, 240, 222, 0.8, mood, flip)
    couple = (
        posed(person, 322, 184, 0.78, mood, flip=True, lean=-3),
        posed(title.heroine, 148, 274, 0.72, "blush" if mood == "smile" else "smile", lean=5),
    )
    people = (medium, couple, medium, close, close, couple)[story.id % 100 % 6]
    return document(
        480,
        640,
        setting(title, story.art, 480, 640, focus=(0.3, 0.5, 0.72)[story.id % 3]),
        _halo(250, 210, 360, title),
        people,
        scrim(350, 480, 640, art.deep),
        glitter(story.id, 480, 640, art.glow),
        heading(240, 526, story.name, 420, 56, art),
        eyebrow(240, 614, title.name, 16, art.glow),
    )


def story_banner(title, story):
    person, art = catalogue.character(story.character), title.art
    words = (
        eyebrow(225, 140, title.name, 16, art.glow),
        heading(225, 230, story.name, 370, 56, art),
        flourish(225, 314, 110, art.glow),
        text(225, 364, f"{person.name}’s story", 23, WHITE, font_weight=500),
    )
    return _banner(
        title,
        story.art,
        (_halo(620, 200, 320, title), posed(person, 620, 190, 0.78, story.art.expression, flip=True, lean=3)),
        words,
    )


def still(title, story):
    """The couple, for the album."""
    person = catalogue.character(story.character)
    return document(
        1280,
        720,
        setting(title, story.art, 1280, 720),
        _halo(640, 300, 560, title),
        posed(person, 776, 262, 1.1, story.art.expression, flip=True, lean=-4),
        posed(title.heroine, 506, 360, 1.04, "blush", lean=6),
        scrim(520, 1280, 900, title.art.deep),
        glitter(story.id, 1280, 720, title.art.glow),
    )


def rising_lanterns(title):
    """The slides of a movie: the dark city, then more and more lights climbing over it."""
    width, height = 960, 540
    spots = list(scatter(random.Random(1001), 120, right=width, bottom=height))

    def slide(share):
        lights = [
            place(x, height - (height - y) * share, glow(0, 0, 26, title.art.glow), rect(-5, -7, 10, 14, "#FFE9B0", rx=4), scale=0.4 + size)
            for x, y, size in spots[: round(len(spots) * share)]
        ]
        night = backdrop("rooftop", "night", width, height, shadows=title.art.deep)
        return document(width, height, night, glow(480, 540, 1 + 620 * share, title.art.glow, 0.7), lights)

    return tuple(slide(share) for share in (0, 0.35, 0.7, 1))


def room_events_banner(title, width, height):
    """The room's banner of the gacha events: a ballroom at night under its words, wider than a title's banner."""
    return document(
        width,
        height,
        backdrop("ballroom", "night", width, height),
        rect(0, 0, width, height, across((title.art.deep, 0.2), (title.art.deep, 0.75), (title.art.deep, 0.2))),
        glitter(title.id, width, height, title.art.glow),
        eyebrow(width / 2, height * 0.26, "Limited time", 30, title.art.glow),
        heading(width / 2, height * 0.58, "Gacha Events", width * 0.84, 92, title.art),
    )
