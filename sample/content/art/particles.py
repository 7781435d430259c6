"""Pictures of single particles, each drawn about the middle of a square of 100."""

import random

from .motifs import heart, petal, sparkle
from .svg import WHITE, circle, down, ellipse, glow, line, path, radial, tint

SIDE = 100


def _smoke():
    chance = random.Random(3)
    return [
        glow(chance.uniform(-15, 15), chance.uniform(-15, 15), chance.uniform(24, 35), "#D9D6E0", 0.5) for _ in range(9)
    ]


def _flame():
    tongue = "M0,-46C4,-24 22,-10 22,12A22,24 0 0 1 -22,12C-22,-8 -8,-20 0,-46Z"
    heat = radial(("#FFF0B0", 0.95), ("#FFB347", 0.7), ("#FF6A2B", 0.1))
    return glow(0, 4, 46, "#FF6A2B", 0.85), path(tongue, heat), glow(0, 14, 22, "#FFF6D0", 0.8)


DRAWINGS = {
    "rain": ellipse(0, 0, 1.7, 48, down(("#DCE8FF", 0), ("#DCE8FF", 0.55), (WHITE, 0.95))),
    "snow": circle(0, 0, 40, radial((WHITE, 1), (WHITE, 0.9), (WHITE, 0.3), (WHITE, 0))),
    "petal": petal(0, 0, 46, down(tint("#F7A8C8", 0.7), "#F291B8"), 0),
    "leaf": (path("M0,-46C34,-20 30,22 0,40C-30,22 -34,-20 0,-46Z", "#D98A3D"), line("M0,-30V48", "#9A5226", 3)),
    "smoke": _smoke(),
    "flame": _flame(),
    "spark": (glow(0, 0, 50, "#FFC85A", 0.9), sparkle(0, 0, 44, "#FFF6D8")),
    "light": (glow(0, 0, 50, "#FFD98A", 0.7), glow(0, 0, 16, "#FFFBEA")),
    "heart": (glow(0, 0, 50, "#FF8FC0", 0.5), heart(0, 0, 30, down("#FFB3D4", "#E8569C"))),
}
