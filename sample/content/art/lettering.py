"""Set titles and logos. The renderer cannot measure text, so widths are estimated from the letters."""

import textwrap

from .motifs import heart, sparkle
from .svg import WHITE, both_sides, circle, down, group, path, place, stroke, text, tint

SERIF = {"font": "Noto Serif", "font_weight": "bold", "font_style": "italic"}
NAVY = "#0E1438"
PINK = "#CE5296"
AMBER = "#FFB84F"


def _ems(words):
    return sum(
        0.36 if letter in " iljtfr',.I" else 0.95 if letter in "mwMW" else 0.71 if letter.isupper() else 0.61
        for letter in words
    )


def _two_lines(words):
    parts = words.split()
    splits = [(" ".join(parts[:at]), " ".join(parts[at:])) for at in range(1, len(parts))]
    return min(splits, key=lambda pair: max(_ems(pair[0]) * 1.1, _ems(pair[1])), default=(words,))


def _outlined(x, y, words, size, fill, edge, **style):
    return group(
        text(
            x,
            y + size * 0.03,
            words,
            size,
            edge,
            stroke=edge,
            stroke_width=size * 0.13,
            stroke_linejoin="round",
            **style,
        ),
        text(x, y, words, size, fill, **style),
    )


def heading(x, y, words, width, largest, art):
    """One or two lines centred on (x, y), in a title's `art` colours."""
    lines = (words,) if _ems(words) * largest <= width else _two_lines(words)
    size = min(largest, width / max(map(_ems, lines)))
    paint = down(WHITE, WHITE, tint(art.glow, 0.35))
    return [
        _outlined(x, y + size * (0.34 + 1.08 * (row - (len(lines) - 1) / 2)), words, size, paint, art.deep, **SERIF)
        for row, words in enumerate(lines)
    ]


def eyebrow(x, y, words, size, color):
    return text(x, y, words.upper(), size, color, font_weight=600, letter_spacing=size * 0.18)


def paragraph(x, y, words, size, width, color, **style):
    return [
        text(x, y + row * size * 1.45, line, size, color, **style)
        for row, line in enumerate(textwrap.wrap(words, int(width / size / 0.52)))
    ]


def flourish(x, y, half, color):
    return place(
        x,
        y,
        heart(0, 0, 9, color),
        both_sides(
            stroke(f"18,0 {half * 0.4},-14 {half * 0.6},14 {half},-2", 4, color), circle(half + 9, -3, 2.5, color)
        ),
    )


def title_logo(title):
    """About 600 x 280, centred on the origin."""
    art = title.art
    return group(
        heading(0, -16, title.name, 540, 92, art),
        flourish(0, 116, 190, art.glow),
        sparkle(-286, -104, 18, art.glow),
        sparkle(-258, -128, 9, WHITE),
        sparkle(280, 100, 14, art.glow),
    )


def emblem():
    """The app's mark, a flame with a heart in it, rising from an open book: about 170 x 190 around the origin."""
    flame = "M18,-100C0,-52 50,-22 50,30C50,64 24,84 0,84C-24,84 -50,64 -50,28C-50,-22 -20,-74 18,-100Z"
    book = both_sides(
        path("M2,92C24,76 56,76 88,82L82,66C52,60 20,68 2,92Z", PINK),
        path("M2,86C16,60 46,52 78,56L68,38C36,38 10,54 2,86Z", "#F7B8D2"),
    )
    return group(
        book,
        place(0, -18, path(flame, down("#FFE39A", AMBER, "#F58F3C")), heart(0, 40, 24, WHITE), scale=0.76),
        sparkle(54, -52, 14, "#FFD98A"),
    )


def word_mark(color):
    """About 720 x 180, centred on the origin."""
    return group(place(-278, -8, emblem(), scale=0.8), text(76, 38, "Amberwick", 92, color, **SERIF))
