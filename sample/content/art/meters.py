"""The love meters in a title's colours, and the cards that announce an extra. Sizes are in the dialogs' units."""

import math

from .lettering import NAVY, PINK, SERIF, eyebrow
from .motifs import heart, sparkle
from .svg import WHITE, across, both_sides, circle, document, down, line, mix, path, place, rect, text, tint

DENSITY = 2
GOLD = "#F2C66D"
ZONES = {"n": ("Friends", "#8FA6D9"), "h": ("Close", "#F291B8"), "sh": ("In love", PINK)}


def _centred(width, height, *parts):
    return document(width, height, place(width / 2, height / 2, parts), scale=DENSITY)


def _card(left, top, width, height, deep):
    return (
        rect(left + 1, top + 1, width - 2, height - 2, down(mix(deep, PINK, 0.22), deep), rx=20),
        rect(left + 7, top + 7, width - 14, height - 14, "none", rx=15, stroke=GOLD, stroke_width=1, opacity=0.7),
    )


def _on_dial(degrees, radius):
    return -radius * math.cos(math.radians(degrees)), -radius * math.sin(math.radians(degrees))


def dial(title):
    """Four layers of one size, all centred on the needle's pivot."""
    band = line("M-118,0A118,118 0 0 1 118,0", across(ZONES["n"][1], ZONES["h"][1], "#F0508F"), 26)
    ticks = (circle(*_on_dial(10 * step, 94), 2.4 if step % 3 == 0 else 1.2, WHITE, opacity=0.7) for step in range(19))
    hearts = (heart(*_on_dial(30 * step, 118), 4 + step * 0.8, WHITE, opacity=0.9) for step in range(7))
    layers = {
        "bg_pop_bottom": (
            _card(-190, -200, 380, 260, title.art.deep),
            text(0, -164, "Love Meter", 22, WHITE, **SERIF),
            both_sides(sparkle(92, -171, 8, GOLD)),
            band,
            ticks,
            hearts,
        ),
        "object_display": (line("M-134,0H-102", GOLD, 3), sparkle(-143, 0, 12, GOLD)),
        "object_needle": path("M-6,0L0,-104L6,0Z", WHITE),
        "bg_pop_top": (
            circle(0, 0, 18, WHITE),
            heart(0, 1, 12, PINK),
            text(0, 42, "Reach the star for the special ending", 13, tint(GOLD, 0.4), font_weight=500),
        ),
    }
    return {name + ".png": _centred(400, 400, layer) for name, layer in layers.items()}


def rod(title):
    pictures = {
        "rod_object_bg.png": _centred(
            600,
            150,
            _card(-300, -75, 600, 150, title.art.deep),
            text(0, -42, "Love Meter", 20, WHITE, **SERIF),
            both_sides(sparkle(86, -48, 7, GOLD)),
        ),
        "rod_object_needle.png": _centred(32, 44, path("M-5,6L0,21L5,6Z", WHITE), heart(0, -4, 15, WHITE), heart(0, -4, 11, PINK)),
    }
    for zone, (name, color) in ZONES.items():
        bar = rect(-260, -12, 520, 24, down(tint(color, 0.3), color), rx=12)
        pictures[f"rod_object_{zone}.png"] = _centred(520, 24, bar)
        label = text(-38, 5, name, 14, tint(color, 0.5), anchor="start", font_weight=600)
        pictures[f"rod_object_label_{zone}.png"] = _centred(84, 24, label)
    return pictures


def notice_card(is_secret, extra):
    """The foot is left free for the dialog's button."""
    height = 230 if is_secret else 160
    if is_secret:
        words = (
            circle(0, -62, 26, "none", stroke=GOLD, stroke_width=1.5),
            circle(0, -68, 8, GOLD),
            path("M-3,-64L-7,-47H7L3,-64Z", GOLD),
            text(0, 0, f"A secret {extra}", 26, WHITE, **SERIF),
            text(0, 30, "Your choices have unlocked it.", 14, tint(GOLD, 0.4)),
        )
    else:
        words = (eyebrow(0, -42, "Story complete", 12, GOLD), text(0, -4, f"A new {extra} is yours", 24, WHITE, **SERIF))
    corners = both_sides(sparkle(168, 32 - height / 2, 11, GOLD), sparkle(150, 22 - height / 2, 5, WHITE))
    return document(400, height, place(200, height / 2, _card(-200, -height / 2, 400, height, NAVY), corners, words))
