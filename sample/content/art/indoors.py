"""Backgrounds under a roof. Each takes the light and a seeded random source."""

from .motifs import sparkle
from .scenery import (
    FLAME,
    HEIGHT,
    LAMP,
    WIDTH,
    arch,
    bulb,
    floor,
    foliage,
    garland,
    motes,
    rays,
    ridge,
    scatter,
    sky,
    skyline,
    tree,
    windows,
)
from .svg import (
    WHITE,
    across,
    both_sides,
    circle,
    down,
    ellipse,
    glow,
    group,
    line,
    path,
    place,
    rect,
    shade,
    stroke,
    tint,
)

BOOK_COLORS = ("#A8434E", "#3F6F7A", "#D9A85A", "#54487F", "#E9D8B8", "#4F7F5A", "#B9683F")


def _wall(color):
    return rect(0, 0, WIDTH, HEIGHT, down(shade(color, 0.3), color, color))


def _books(light, chance, left, right, shelf):
    x = left
    while x < right - 24:
        width, height = chance.randint(12, 24), chance.randint(54, 80)
        yield rect(x, shelf - height, width, height, light.indoors(chance.choice(BOOK_COLORS)), rx=2)
        yield rect(x + 2, shelf - height + 10, width - 4, 4, LAMP, opacity=0.6)
        x += width + chance.choice((1, 1, 1, 1, 9))


def _pendant(x, y, light, color):
    return place(
        x,
        y,
        line(f"M0,{-y}V-40", "#35243F", 3),
        glow(0, 16, 210, LAMP, 0.3 + 0.45 * light.lamps),
        circle(0, 2, 15, FLAME),
        path(arch(0, -46, 92, 0), across(shade(color, 0.3), tint(color, 0.15))),
    )


def _curtain(x, width, bottom, color):
    outline = f"M{x},0h{width}C{x + width},{bottom * 0.4} {x + width * 0.3},{bottom * 0.55} {x + width * 0.3},{bottom * 0.65}L{x + width * 0.45},{bottom}H{x}Z"
    return path(outline, across(*(color, shade(color, 0.35), tint(color, 0.1)) * 4))


def library(light, chance):
    wood = light.indoors("#6E4230")
    cases = [
        (
            rect(left, 40, 270, 720, shade(wood, 0.6), stroke=wood, stroke_width=20),
            [
                (_books(light, chance, left + 14, left + 264, y), rect(left, y, 270, 12, tint(wood, 0.1)))
                for y in range(150, 760, 100)
            ],
        )
        for left in (10, 300, 1030, 1320)
    ]
    view = (sky(light, chance, 620, 850), ridge(chance, 590, 40, light.on("#4F7F7A", 0.4)))
    lamps = [
        (
            glow(x, 660, 190, LAMP, 0.7),
            line(f"M{x},650V730m-20,0h40", "#C99A4A", 6),
            path(arch(x, 622, 76, 662), "#3F9A72"),
        )
        for x in (520, 1080)
    ]
    return [
        _wall(light.indoors("#A8785A")),
        windows([arch(800, 70, 340, 640)], "M743,60V640M857,60V640M620,240H980M620,380H980M620,510H980", view, wood),
        cases,
        floor(760, tint(wood, 0.15), shade(wood, 0.3), "#20101C"),
        path("M620,770H980L1160,900H440Z", light.indoors("#9C3A4E")),
        [
            (
                rect(x - 150, 730, 300, 20, tint(wood, 0.25), rx=5),
                line(f"M{x - 126},756V860M{x + 126},756V860", shade(wood, 0.3), 16),
            )
            for x in (460, 1140)
        ],
        lamps,
        glow(800, 420, 560, light.sun, 0.35),
        rays(820, 120, light.sun, (-16, 2, 20), 0.28, 110),
        motes(chance, 30, FLAME, left=450, right=1150),
    ]


def cafe(light, chance):
    wood, green = light.indoors("#A8704A"), light.indoors("#2F6A5E")
    view = (
        sky(light, chance, 620, 900),
        skyline(light, chance, 640, 300, 0.5),
        [tree(chance, x, 680, 0.7, light.on("#5A4A48", 0.2), light.on("#6DB57A", 0.2), light.sun) for x in (480, 1130)],
    )
    jars = [
        (
            rect(1290, y, 280, 12, wood, rx=3),
            [
                rect(x, y - 46, 36, 46, light.indoors(chance.choice(BOOK_COLORS)), rx=8)
                + rect(x + 3, y - 52, 30, 9, tint(wood, 0.4), rx=3)
                for x in range(1304, 1540, 54)
            ],
        )
        for y in (270, 380, 490)
    ]
    menu = (
        rect(60, 200, 230, 300, light.indoors("#2C3C3C"), stroke=wood, stroke_width=12, rx=6),
        line("M145,246h52v20a26,24 0 0 1 -52,0ZM197,252c22,0 18,24 -3,24", WHITE, 3, opacity=0.8),
        [line(f"M92,{y}h{chance.randint(70, 120)}M238,{y}h20", WHITE, 4, opacity=0.55) for y in range(330, 480, 34)],
    )
    table = (
        both_sides(line("M190,120V-80Q230,-120 250,-70L244,120M110,120L116,30H246", shade(wood, 0.45), 10)),
        line("M0,0V130m-50,0h100", "#3A2C38", 14),
        ellipse(0, 4, 150, 24, shade(wood, 0.3)),
        ellipse(0, -4, 150, 24, tint(wood, 0.3)),
        both_sides(
            ellipse(62, -6, 30, 7, WHITE),
            path("M42,-38h40c0,40 -40,40 -40,0Z", "#FFF8F0"),
            stroke("62,-44 46,-66 78,-80 60,-108", 6, WHITE, opacity=0.5),
        ),
    )
    return [
        _wall(light.indoors("#F3DFC4")),
        windows(
            [arch(x, 130, 260, 590) for x in (500, 800, 1100)],
            "M500,120V590M800,120V590M1100,120V590M360,270H1240",
            view,
            green,
        ),
        rect(0, 600, WIDTH, 150, green),
        [rect(x, 630, 110, 90, "none", stroke=tint(green, 0.2), stroke_width=3) for x in range(20, WIDTH, 145)],
        rect(0, 590, WIDTH, 18, wood),
        floor(745, tint(wood, 0.2), shade(wood, 0.25), "#30181C"),
        jars,
        menu,
        [place(x, 750, table, scale=1.05) for x in (330, 1270)],
        [foliage(chance, x, 30, 120, light.indoors("#3F8F5E"), "#CFEF9A") for x in (60, 260, 1350, 1550)],
        garland(300, 1300, 0, 64, 14, lambda x, y: bulb(x, y + 6, 0.9, light)),
        [_pendant(x, 210, light, "#D9A04E") for x in (650, 950)],
        rays(900, 150, light.sun, (8, 30), 0.2, 130),
    ]


def _chandelier(x, y, size):
    arms = [
        (
            line(f"M0,50Q{reach * 0.7},{110 - rise} {reach},{20 - rise}v-26", "#E9BF6A", 4),
            glow(reach, -16 - rise, 46, FLAME, 0.9),
            ellipse(reach, -16 - rise, 4, 9, WHITE),
            sparkle(reach * 0.8, 86 - rise, 10, FLAME),
        )
        for reach, rise in ((130, 0), (80, -10), (30, -14), (60, 56))
    ]
    return place(
        x,
        y,
        glow(0, 20, 330, LAMP, 0.65),
        line("M0,-400V100", "#E9BF6A", 5),
        both_sides(arms),
        sparkle(0, 116, 18, WHITE),
        scale=size,
    )


def ballroom(light, chance):
    cream, gold = light.indoors("#F8E2C4"), light.indoors("#E4B45E")
    centres = range(160, WIDTH, 320)
    view = (sky(light, chance, 660, 1120), ridge(chance, 620, 40, light.on("#6F82B4", 0.4)))
    bars = "".join(f"M{x - 33},150V660M{x + 33},150V660" for x in centres) + "M0,280H1600M0,410H1600M0,540H1600"
    columns = [
        (
            rect(x - 32, 100, 64, 590, across(shade(cream, 0.3), tint(cream, 0.4), shade(cream, 0.15))),
            [rect(x - 44, y, 88, 26, gold, rx=6) for y in (96, 672)],
            glow(x, 400, 110, LAMP, 0.7),
            ellipse(x, 400, 6, 14, WHITE),
        )
        for x in range(0, WIDTH + 1, 320)
    ]
    return [
        _wall(cream),
        windows([arch(x, 170, 200, 660) for x in centres], bars, view, gold),
        rect(0, 76, WIDTH, 22, gold),
        floor(690, tint(gold, 0.35), shade(gold, 0.5), "#4A2430"),
        [rect(x - 90, 696, 180, 200, down((light.sky[2], 0.5), (light.sky[2], 0))) for x in centres],
        columns,
        glow(800, 790, 520, FLAME, 0.55, 0.2),
        place(800, 0, both_sides(_curtain(-800, 260, 900, light.indoors("#B02E56")))),
        _chandelier(400, 130, 0.7),
        _chandelier(1200, 130, 0.7),
        _chandelier(800, 130, 1.1),
        motes(chance, 36, FLAME),
    ]


def classroom(light, chance):
    wood, frame = light.indoors("#D9A46E"), light.indoors("#FBF8F2")
    view = (
        sky(light, chance, 580, 900),
        skyline(light, chance, 600, 170, 0.6),
        [foliage(chance, x, 520, 150, light.on("#FBB4CC", 0.1), light.on(WHITE)) for x in (520, 1260, 1480)],
    )
    board = (
        rect(-20, 170, 390, 330, light.indoors("#35604F"), stroke=wood, stroke_width=14),
        line("M60,380L120,300L190,330L250,250L310,290", WHITE, 2, opacity=0.6),
        [sparkle(x, y, 10, WHITE) for x, y in ((60, 380), (120, 300), (190, 330), (250, 250), (310, 290))],
    )
    desk = (
        line("M-96,20V170M96,20V170M-96,110H96", light.indoors("#6F748C"), 8),
        rect(-100, 10, 200, 34, shade(wood, 0.45)),
        line("M-96,-22H96L118,12H-118Z", shade(wood, 0.2), 4, down(tint(wood, 0.55), wood)),
    )
    return [
        _wall(light.indoors("#F1E6D4")),
        windows(
            [f"M{x},110h350V560h-350Z" for x in (450, 820, 1190)],
            "M440,230H1560M625,230V560M995,230V560M1365,230V560",
            view,
            frame,
        ),
        board,
        rect(0, 590, WIDTH, 110, light.indoors("#A9BFB4")),
        floor(690, tint(wood, 0.2), shade(wood, 0.35), "#40241C"),
        place(1000, 0, both_sides(_curtain(-600, 130, 610, frame))),
        rect(380, 0, 1220, 84, shade(light.indoors("#F1E6D4"), 0.25)),
        [
            place(800 + column * 330 * size, y, desk, scale=size)
            for y, size in ((660, 0.75), (770, 1.2))
            for column in (-2.5, -1.5, -0.5, 0.5, 1.5, 2.5)
        ],
        rays(1050, 60, light.sun, (10, 28, 46), 0.3, 130),
        motes(chance, 18, FLAME),
    ]


def concert(light, chance):
    colors = ("#FF6FC0", "#8F7CFF", "#6FD8FF", "#FFD08A")
    spots = [
        (
            rays(x, 70, colors[i % 4], ((x - 800) / 26 + (14 if i % 2 else -14),), 0.6, 130),
            glow(x, 70, 90, colors[i % 4]),
            circle(x, 70, 15, WHITE),
        )
        for i, x in enumerate(range(170, WIDTH, 180))
    ]
    truss = line("M0,24H1600M0,60H1600M0,60" + "l25,-36l25,36" * 32, "#54467F", 4)
    speakers = [
        (
            rect(x, y, 130, 124, "#1A1236", rx=8, stroke="#43356E", stroke_width=3),
            circle(x + 65, y + 62, 42, "#2C2152"),
            circle(x + 65, y + 62, 14, "#43356E"),
        )
        for x in (110, 1360)
        for y in (320, 446, 572)
    ]
    crowd = [
        (
            line(f"M{x + 24},{y + 50}l{r * 30},-80", "#120A2C", 13),
            glow(x + 24 + r * 36, y - 56, 44, colors[i % 4], 0.8),
            line(f"M{x + 24 + r * 30},{y - 34}l{r * 14},-42", tint(colors[i % 4], 0.6), 6),
            circle(x, y, 25, "#120A2C"),
            ellipse(x, y + 84, 52, 64, "#120A2C"),
        )
        for i, (x, y, r) in enumerate(
            (x, chance.uniform(810, 860), chance.uniform(-1, 1)) for x in range(0, WIDTH + 1, 62)
        )
    ]
    rings = [
        circle(800, 400, radius, "none", stroke=color, stroke_width=width, opacity=opacity)
        for radius, color in ((190, colors[0]), (260, colors[2]))
        for width, opacity in ((26, 0.12), (12, 0.25), (4, 1))
    ]
    return [
        rect(0, 0, WIDTH, HEIGHT, down("#140B38", "#3A1A72", "#8A2F94")),
        glow(800, 460, 700, light.sky[2], 0.6, 0.7),
        glow(800, 420, 380, colors[0], 0.6),
        rings,
        floor(690, "#7A44A8", "#1D0F3F", WHITE),
        glow(800, 720, 420, FLAME, 0.7, 0.14),
        speakers,
        truss,
        spots,
        line("M800,720V500l26,-22M764,726L800,704L836,726", "#1A1236", 6),
        line("M822,481l18,-14", "#E4DCF8", 14),
        crowd,
        group(
            [
                place(x, y, rect(-5, -2.5, 10, 5, colors[int(r * 4)]), turn=r * 900)
                for x, y, r in scatter(chance, 110, bottom=720)
            ],
            opacity=0.8,
        ),
    ]
