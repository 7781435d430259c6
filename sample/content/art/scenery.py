"""The light of each time of day, and the things that several backgrounds share. A background is 1600 x 900."""

import math
from typing import NamedTuple

from .motifs import sparkle
from .svg import (
    WHITE,
    circle,
    clipped,
    down,
    ellipse,
    glow,
    group,
    line,
    mix,
    path,
    place,
    polygon,
    rect,
    shade,
    stroke,
    tint,
)

WIDTH, HEIGHT = 1600, 900
LAMP = "#FFC56E"
FLAME = "#FFF3CF"


class Light(NamedTuple):
    sky: tuple  # zenith to horizon
    sun: str
    ambient: str  # what colours fade towards, and by how much
    dimness: float
    lamps: float  # 0 to 1

    @property
    def is_night(self):
        return self.lamps == 1

    def on(self, color, distance=0):
        """`color` outdoors, hazed by `distance` from 0 to 1."""
        return mix(mix(color, self.ambient, self.dimness), self.sky[-2], distance)

    def indoors(self, color):
        return mix(color, "#8A3A48", self.dimness * 0.36)


TIMES = {
    "dawn": Light(("#7C8FD6", "#C0A9E0", "#F8C3CF", "#FFE9C4"), "#FFF4DA", "#9A7CB8", 0.22, 0.35),
    "day": Light(("#3F93E0", "#78BDF2", "#B9E1F8", "#EEF8F6"), "#FFFBE6", "#FFF6DC", 0.04, 0.1),
    "sunset": Light(("#493C8F", "#B4609F", "#F9907F", "#FFD98E"), "#FFE6A8", "#6E2F66", 0.4, 0.7),
    "night": Light(("#0B1038", "#1B2466", "#3D3F8F", "#8062AE"), "#C9D6FF", "#161A52", 0.64, 1),
}


def scatter(chance, count, left=0, top=0, right=WIDTH, bottom=HEIGHT):
    """`count` of (x, y, a number from 0 to 1)."""
    return [(chance.uniform(left, right), chance.uniform(top, bottom), chance.random()) for _ in range(count)]


def _cloud(light, chance, x, y, size):
    puffs = "".join(
        f"M{dx - r:.0f},0a{r:.0f},{r * 0.9:.0f} 0 0 1 {2 * r:.0f},0Z"
        for dx in range(-150, 151, 43)
        for r in [chance.uniform(0.7, 1.1) * (84 - abs(dx) * 0.34)]
    )
    paint = down(
        (tint(light.sky[-1], 0.1 if light.is_night else 0.6), 0.3 if light.is_night else 0.92), (light.sky[-1], 0.08)
    )
    return place(x, y, path(puffs, paint), ellipse(30, 2, 270, 5, light.sky[-1], opacity=0.3), scale=size)


def sky(light, chance, horizon=620, sun_x=1080):
    parts = [rect(0, 0, WIDTH, HEIGHT, down(*light.sky, span=(0, horizon)))]
    if light.is_night:
        parts += [glow(500, 200, 600, "#7A6BE0", 0.35, 0.45)]
        parts += [
            circle(x, y, 0.7 + r * r * 1.6, WHITE, opacity=0.9 - y / horizon * 0.7)
            for x, y, r in scatter(chance, 260, bottom=horizon)
        ]
        parts += [sparkle(x, y, 5 + r * 7, FLAME) for x, y, r in scatter(chance, 14, bottom=horizon * 0.6)]
        parts += [glow(sun_x, 170, 280, light.sun, 0.55), circle(sun_x, 170, 52, down("#FFFDF2", "#E6E4F8"))]
    else:
        y = 130 if light.lamps < 0.2 else horizon - 90
        parts += [
            glow(sun_x, y, 620, light.sun, 0.85, 0.7),
            glow(sun_x, y, 130, WHITE),
            circle(sun_x, y, 44, tint(light.sun, 0.7)),
        ]
    spots = ((180, 0.42, 1.3), (640, 0.27, 0.8), (1420, 0.5, 1.2), (860, 0.66, 0.6), (380, 0.78, 0.7))
    return parts + [_cloud(light, chance, x, horizon * height, size) for x, height, size in spots]


def ridge(chance, y, height, color, foot=None, jagged=0):
    """Hills from edge to edge, fading from `color` to `foot`."""
    phases = [chance.uniform(0, math.tau) for _ in range(3)]
    crest = [
        (
            x,
            y
            - height * sum(math.sin(x / span + phase) * span / 480 for span, phase in zip((290, 130, 60), phases))
            - chance.uniform(0, jagged),
        )
        for x in range(0, WIDTH + 1, 64 if jagged else 16)
    ]
    return path(polygon([*crest, (WIDTH, HEIGHT), (0, HEIGHT)]), down(color, foot or color, span=(y - height, y + 170)))


def ground(y, far, near):
    return rect(0, y, WIDTH, HEIGHT - y, down(far, near))


def foliage(chance, x, y, radius, color, highlight):
    """A mass of leaves or blossom, lit from above."""
    parts = []
    for tone, rise, spread, size, count in (
        (shade(color, 0.22), 0, 0.8, 0.3, 16),
        (color, 0.1, 0.8, 0.19, 30),
        (mix(color, highlight, 0.4), 0.26, 0.68, 0.11, 40),
        (mix(color, highlight, 0.7), 0.3, 0.8, 0.045, 36),
    ):
        discs = ""
        for _ in range(count):
            angle, reach, r = (
                chance.uniform(0, math.tau),
                radius * spread * math.sqrt(chance.random()),
                radius * size * chance.uniform(0.7, 1.2),
            )
            discs += (
                f"M{x + reach * math.cos(angle) * 1.25 - r:.0f},{y + reach * math.sin(angle) * 0.75 - rise * radius:.0f}"
                f"a{r:.1f},{r:.1f} 0 0 1 {2 * r:.1f},0a{r:.1f},{r:.1f} 0 0 1 {-2 * r:.1f},0"
            )
        parts.append(path(discs, tone))
    return parts


def tree(chance, x, y, size, bark, leaves, highlight):
    limbs = (
        stroke("0,0 12,-150 -20,-250 0,-400", 44, bark, 0.45),
        stroke("2,-130 -30,-220 -130,-320", 22, bark, 0.45),
        stroke("0,-160 40,-240 130,-330", 20, bark, 0.45),
    )
    return place(
        x,
        y,
        ellipse(0, 0, 130, 14, shade(bark, 0.5), opacity=0.2),
        limbs,
        foliage(chance, 0, -390, 210, leaves, highlight),
        scale=size,
    )


def pine(x, y, size, color, snow=None):
    tiers = [
        (
            path(
                f"M0,{top}Q{-half * 0.4},{top + 70} {-half},{top + 104}Q0,{top + 124} {half},{top + 104}Q{half * 0.4},{top + 70} 0,{top}",
                color,
            ),
            path(
                f"M0,{top}Q{half * 0.4},{top + 70} {half},{top + 104}Q{half * 0.3},{top + 96} {-half * 0.25},{top + 62}Z",
                snow,
            )
            if snow
            else "",
        )
        for top, half in ((-110, 84), (-165, 68), (-220, 52), (-272, 34))
    ]
    return place(x, y, tiers, scale=size)


def panes(light, chance, x, y, columns, rows, size=12):
    """A block of windows, more of them lit the darker it is."""
    return [
        rect(
            x + column * size * 1.8,
            y + row * size * 2.3,
            size,
            size * 1.3,
            LAMP if lit else light.sky[2],
            opacity=0.9 if lit else 0.35,
        )
        for column in range(columns)
        for row in range(rows)
        for lit in [chance.random() < light.lamps * 0.5]
    ]


def skyline(light, chance, base, tallest, distance):
    parts, x, size = [], -20, 11 - distance * 9
    while x < WIDTH:
        columns, height = chance.randint(4, 7), chance.uniform(0.35, 1) * tallest
        width = (columns * 1.8 + 1.2) * size
        wall = down(light.on("#5F6C9C", distance), light.on("#5F6C9C", distance + 0.25))
        parts += [
            rect(x, base - height, width, height, wall),
            rect(x + width * 0.3, base - height - size, width * 0.4, size + 1, light.on("#5F6C9C", distance)),
            group(
                panes(light, chance, x + size, base - height + size * 1.5, columns, int(height / size / 2.3) - 1, size),
                opacity=1 - distance,
            ),
        ]
        x += width + chance.uniform(-4, 14)
    return parts


def lantern(x, y, size, light, color="#F0663C"):
    body = (
        line("M0,-60V-30M0,34V62", "#8A3428", 2.5),
        ellipse(0, 0, 28, 33, down(color, mix(color, LAMP, 0.6), color)),
        glow(0, 2, 30, FLAME, 0.3 + 0.7 * light.lamps),
        ellipse(0, 0, 15, 33, "none", stroke=color, stroke_width=1.2, opacity=0.6),
        rect(-12, -36, 24, 7, "#4A2230", rx=2),
        rect(-12, 29, 24, 7, "#4A2230", rx=2),
    )
    return place(x, y, glow(0, 0, 120, "#FF9E4A", 0.7 * light.lamps), body, scale=size)


def bulb(x, y, size, light):
    return glow(x, y, 42 * size, LAMP, 0.2 + 0.6 * light.lamps) + circle(x, y, 6 * size, FLAME)


def garland(left, right, y, sag, count, hang):
    """A cord with `hang(x, y)` at even steps."""
    steps = [(i + 0.5) / count for i in range(count)]
    return [
        line(f"M{left},{y}Q{(left + right) / 2},{y + 2 * sag} {right},{y}", "#35243F", 2, opacity=0.7),
        [hang(left + (right - left) * t, y + 4 * sag * t * (1 - t)) for t in steps],
    ]


def street_lamp(x, y, size, light):
    iron = light.on("#33304A")
    return place(
        x,
        y,
        path("M-14,0L-6,-60L-4,-330H4L6,-60L14,0Z", iron),
        glow(0, -360, 170, LAMP, 0.85 * light.lamps),
        line("M-14,-332L-23,-386H23L14,-332Z", iron, 4, FLAME),
        path("M-32,-386L0,-414L32,-386Z", iron),
        scale=size,
    )


def sea(light, chance, horizon, sun_x=1080):
    glints = [
        ellipse(sun_x + (x - 800) * (0.04 + (y - horizon) / 1300), y, 8 + r * 36, 1.6, light.sun, opacity=0.75)
        for x, y, r in scatter(chance, 110, top=horizon + 3)
    ]
    ripples = [
        ellipse(x, y, 20 + r * 70, 1.5, WHITE, opacity=0.16) for x, y, r in scatter(chance, 110, top=horizon + 6)
    ]
    return [
        ground(horizon, light.on("#2F8FCB", 0.4), light.on("#25BCC6")),
        glow(sun_x, horizon + 40, 420, light.sun, 0.55, 0.3),
        ripples,
        glints,
    ]


def rays(x, y, color, angles, strength=0.3, spread=60):
    return [
        place(x, y, path(f"M-8,0H8L{spread},1000H{-spread}Z", down((color, strength), (color, 0))), turn=angle)
        for angle in angles
    ]


def motes(chance, count, color, **area):
    return [
        glow(x, y, 7 + r * 14, color, 0.8) + circle(x, y, 1 + r * 1.6, tint(color, 0.7))
        for x, y, r in scatter(chance, count, **area)
    ]


def arch(x, top, width, bottom):
    return f"M{x - width / 2},{bottom}V{top + width / 2}a{width / 2},{width / 2} 0 0 1 {width},0V{bottom}Z"


def windows(outlines, bars, view, frame):
    outline = "".join(outlines)
    return [clipped(outline, view, line(bars, frame, 6)), line(outline, frame, 14)]


def floor(y, far, near, seam):
    """Boards or paving that run to the middle of the picture."""
    seams = "".join(f"M{800 + i * 70},{y}L{800 + i * 210},{HEIGHT}" for i in range(-12, 13))
    seams += "".join(f"M0,{y + (HEIGHT - y) * t * t:.0f}H{WIDTH}" for t in (0.3, 0.5, 0.7, 0.9))
    return [ground(y, far, near), line(seams, seam, 1.5, opacity=0.25)]
