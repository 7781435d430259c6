"""The parts of the two love meters, in a title's colours. Sizes are those of their layouts in assets/Prefabs/Story."""

import math

from .lettering import PINK, SERIF
from .motifs import heart, sparkle
from .svg import WHITE, across, both_sides, circle, down, glow, line, path, place, rect, shade, text, tint

GOLD = "#D8BE6A"
DIAL = 128
HUB = (200, 252)
ZONES = {"n": ("Normal", "#A9B4DA"), "h": ("Happy", "#F291B8"), "sh": ("Super Happy", "#E7B84A")}


def _card(width, height, art):
    return (
        rect(0, 0, width, height, down(art.deep, shade(art.deep, 0.45)), rx=24),
        glow(width / 2, height * 0.7, width * 0.46, art.glow, 0.22, squash=height / width * 0.62),
        rect(7, 7, width - 14, height - 14, "none", rx=18, stroke=GOLD, stroke_width=1.2),
        text(width / 2, 52, "Love Meter", 28, WHITE, **SERIF),
        place(width / 2, 42, both_sides(sparkle(104, 0, 9, GOLD), sparkle(120, -9, 4.5, GOLD))),
    )


def _on_dial(radius, degrees):
    return -radius * math.cos(math.radians(degrees)), -radius * math.sin(math.radians(degrees))


def _dial(art):
    arc = f"M{-DIAL},0A{DIAL},{DIAL} 0 0 1 {DIAL},0"
    return (
        line(arc, across(tint(art.deep, 0.55), "#F7C9E0", PINK), 26),
        [circle(*_on_dial(DIAL - 26, degrees), 1.6, WHITE, opacity=0.5) for degrees in range(0, 181, 10)],
        [heart(*_on_dial(DIAL, degrees), 4 + degrees / 40, WHITE, opacity=0.9) for degrees in range(0, 181, 30)],
    )


def gauge(art):
    """File name to (width, height, drawing)."""
    legend = path("M-7,-5H7L0,6Z", GOLD), text(14, 5, "Where the story turns", 13, WHITE, anchor="start")
    return {
        "bg_pop_bottom.png": (400, 320, (_card(400, 320, art), place(*HUB, _dial(art)), place(128, 292, legend))),
        "bg_pop_top.png": (400, 320, (circle(*HUB, 21, WHITE), heart(HUB[0], HUB[1] + 1, 13, PINK))),
        "object_needle.png": (360, 360, place(180, 180, line("M-5,0L0,-112L5,0Z", WHITE, 3, WHITE))),
        "object_display.png": (360, 360, place(180, 180, line("M-160,-8V8L-146,0Z", GOLD, 3, GOLD))),
    }


def rod(art):
    pin = line("M24,36V66", WHITE, 3), heart(24, 22, 21, WHITE), heart(24, 22, 17, PINK)
    parts = {"rod_object_bg.png": (640, 240, _card(640, 240, art)), "rod_object_needle.png": (48, 72, pin)}
    for key, (name, color) in ZONES.items():
        label = rect(0, 2, 2, 22, color), text(9, 19, name, 15, tint(color, 0.5), anchor="start", font_weight=600)
        parts[f"rod_object_{key}.png"] = (520, 28, rect(0, 0, 520, 28, down(tint(color, 0.3), color), rx=14))
        parts[f"rod_object_label_{key}.png"] = (128, 28, label)
    return parts
