"""The icons before the headings of the home screen's blocks."""

from art.lettering import AMBER, PINK
from art.motifs import blossom, heart, sparkle
from art.svg import WHITE, across, both_sides, circle, document, glow, line, path, place, rect, text, tint
from pipeline import Picture, hosted

# Each within 32 of the origin.
ICONS = {
    "heart": heart(0, 0, 28, PINK),
    "sparkle": (sparkle(-5, 5, 27, PINK), sparkle(19, -19, 13, AMBER)),
    "blossom": blossom(0, 0, 30, PINK),
    "book": both_sides(path("M2,-16C10,-24 22,-25 31,-22V21C22,18 10,19 2,27Z", PINK)),
    "clock": (circle(0, 0, 29, PINK), line("M0,-16V1L12,9", WHITE, 6)),
    "moon": (path("M-2,-29A29,29 0 1 0 28,7A24,24 0 0 1 -2,-29Z", PINK), sparkle(17, -15, 13, AMBER)),
    "tag": (path("M-29,-24Q-29,-29 -24,-29H-1L28,0Q31,4 28,8L8,28Q4,31 0,28L-29,-1Z", PINK), circle(-14, -14, 6, WHITE)),
}


# Under a daily free offer: brighter when its character has changed since the reader last looked.
MEET = {"daily_free_meet_on": (PINK, "Meet today’s new character"), "daily_free_meet_off": ("#9B9B9B", "Meet today’s character")}


def _meet(color, words):
    return document(440, 44, rect(0, 0, 440, 44, color, rx=22), heart(30, 22, 9, WHITE),
                    text(232, 29, words, 18, WHITE, font_weight="bold"))


def _time_sale():
    """The icon button of a reader's time sale: the tag of the block headings with a clock on it, and its word."""
    return document(
        168,
        168,
        place(84, 78, ICONS["tag"], scale=2.1),
        place(118, 46, circle(0, 0, 31, WHITE), ICONS["clock"], scale=0.9),
        rect(24, 122, 120, 36, AMBER, rx=18),
        text(84, 148, "SALE", 26, WHITE, font_weight="bold"),
        scale=1 / 3,
    )


def _daily_free():
    """The icon button of the day's free character: the heart of the block headings with a sparkle, and its word."""
    return document(
        168,
        168,
        place(84, 74, ICONS["heart"], scale=2.3),
        place(124, 40, sparkle(0, 0, 22, AMBER)),
        rect(24, 122, 120, 36, PINK, rx=18),
        text(84, 148, "FREE", 26, WHITE, font_weight="bold"),
        scale=1 / 3,
    )


def _notification():
    """Behind each waiting notification of the menu: a letter sealed with a heart, in a shower of petals. The kind's
    word is written over its lower part."""
    return document(
        800,
        368,
        rect(0, 0, 800, 368, across(PINK, "#F58BBE")),
        glow(400, 150, 230, WHITE, strength=0.35, squash=0.7),
        place(110, 70, blossom(0, 0, 30, tint(PINK, 0.55))),
        place(690, 96, blossom(0, 0, 24, tint(PINK, 0.55))),
        place(610, 40, sparkle(0, 0, 22, AMBER)),
        place(180, 190, sparkle(0, 0, 16, WHITE)),
        place(400, 140, rect(-120, -78, 240, 156, WHITE, rx=14), line("M-112,-66L0,16L112,-66", tint(PINK, 0.4), 8),
              heart(0, 22, 34, PINK)),
    )


def _recommend_header():
    """Over the list of the readers' recommendations: a band of blush under a soft light, with blossoms and hearts at its
    ends, so that the popup's heading and hint read in its middle."""
    width, height = 440, 120
    return document(
        width,
        height,
        rect(0, 0, width, height, across("#F7D3E4", "#FCEFF5", "#FCEFF5", "#F7D3E4")),
        glow(220, 60, 190, WHITE, strength=0.8, squash=0.45),
        # Clear of the heading and the hint in the middle, and of the close button at the top right.
        place(28, 32, blossom(0, 0, 22, tint(PINK, 0.35))),
        place(26, 88, blossom(0, 0, 15, tint(PINK, 0.55))),
        place(54, 106, heart(0, 0, 8, tint(PINK, 0.2))),
        place(66, 20, sparkle(0, 0, 7, AMBER)),
        place(412, 86, blossom(0, 0, 19, tint(PINK, 0.4))),
        place(386, 108, heart(0, 0, 8, tint(PINK, 0.1))),
        place(372, 20, sparkle(0, 0, 7, AMBER)),
        place(400, 54, sparkle(0, 0, 5, WHITE)),
    )


def outputs():
    # Its own size is the size of the recommendations' header, which takes the size of what it shows.
    yield hosted("common/home/recommend_header.png", Picture(_recommend_header()))
    # Drawn at 400 by 184 units in the menu's notifications.
    yield hosted("common/home/notification.png", Picture(_notification()))
    # Beside the blocks, where an icon button shows its picture at the picture's own size: 56 by 56.
    yield hosted("common/home/time_sale.png", Picture(_time_sale()))
    yield hosted("common/home/daily_free.png", Picture(_daily_free()))
    for name, shapes in ICONS.items():
        yield hosted(f"home/{name}.png", Picture(document(66, 66, place(33, 33, shapes))))
    for name, (color, words) in MEET.items():
        yield hosted(f"home/{name}.png", Picture(_meet(color, words)))
