"""Small things that stories show: chat stamps and the cards of a picture choice. Each is drawn about 100 wide."""

from .lettering import AMBER, NAVY, PINK
from .motifs import heart, sparkle
from .svg import WHITE, both_sides, circle, document, down, ellipse, glow, line, mix, path, place, rect, text, tint


def _face(y=0, mouth="M-5,6Q0,11 5,6"):
    eyes = both_sides(circle(11, 0, 2.6, NAVY), ellipse(18, 6, 4.5, 2.8, "#FF8FA8", opacity=0.7))
    return place(0, y, eyes, line(mouth, NAVY, 2))


def _umbrella(color, mouth):
    canopy = "M-46,6A46,46 0 0 1 46,6Q34,-2 23,6Q11,-2 0,6Q-11,-2 -23,6Q-34,-2 -46,6Z"
    return line("M0,-46V36A8,8 0 0 1 -16,36", "#8A5A3C", 4), path(canopy, down(tint(color), color)), _face(-20, mouth)


DRAWINGS = {
    "umbrella": _umbrella("#FFCE47", "M-5,6Q0,11 5,6"),
    "shock": (_umbrella("#57B88A", "M0,5a4,5 0 1 0 0.1,0"), both_sides(line("M36,-36L44,-44M44,-24L52,-28", PINK, 3))),
    "coffee": (
        line("M28,-2C50,-4 48,24 24,24", "#F2A9B8", 7),
        path("M-34,-14H34C34,50 -34,50 -34,-14Z", "#F2A9B8"),
        ellipse(0, -14, 34, 8, "#8A5A3C"),
        line("M-10,-28Q-16,-36 -10,-44M10,-28Q4,-36 10,-44", "#C9B8AE", 3),
        _face(8),
    ),
    "leaf": (place(0, 0, heart(0, 0, 42, down("#9AD98A", "#57B06A")), line("M0,36L0,48", "#3E8A50", 4), turn=14), _face(-4)),
    "heart": (heart(0, 2, 44, down("#FFB3D4", "#E8569C")), _face(-2)),
    "star": (line("M0,-42L13,-15L43,-11L21,10L27,40L0,26L-27,40L-21,10L-43,-11L-13,-15Z", "#FFCE47", 8, "#FFCE47"), _face()),
    "moon": (circle(0, 0, 40, down("#FFF4C8", "#F2D27A")), circle(18, -22, 6, "#E8C566"), circle(-22, 22, 4, "#E8C566"), _face()),
    "dumpling": (
        path("M0,-34C14,-20 44,-12 44,14C44,42 -44,42 -44,14C-44,-12 -14,-20 0,-34Z", down(WHITE, "#F3DFC4")),
        line("M0,-28V-12M-6,-24L-16,-10M6,-24L16,-10", "#D9B98C", 2.5),
        _face(10),
    ),
    "lantern": (
        line("M0,-50V50", "#8A3A2C", 3),
        ellipse(0, 0, 38, 34, down(AMBER, "#F0703C")),
        rect(-15, -39, 30, 8, "#8A3A2C", rx=3),
        rect(-15, 31, 30, 8, "#8A3A2C", rx=3),
        _face(),
    ),
}


def stamp(name):
    # At the size that a chat shows it, since a stamp is drawn at its picture's own size.
    return document(128, 128, place(64, 64, circle(0, 0, 62, WHITE), DRAWINGS[name]), scale=1.25)


def choice_card(title, name, words):
    deep, light = title.art.deep, title.art.glow
    return document(
        388,
        520,
        rect(0, 0, 388, 520, down(mix(deep, PINK, 0.35), deep), rx=28),
        rect(12, 12, 364, 496, "none", rx=20, stroke=light, stroke_width=2),
        glow(194, 220, 190, light, 0.7),
        place(194, 220, DRAWINGS[name], scale=2.6),
        sparkle(70, 80, 18, WHITE),
        sparkle(324, 350, 13, light),
        text(194, 452, words, 32, WHITE, font_weight=600),
    )
