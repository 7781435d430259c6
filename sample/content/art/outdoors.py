"""Backgrounds under the sky. Each takes the light and a seeded random source."""

from .motifs import blossom, petal, rose
from .scenery import (
    FLAME,
    LAMP,
    arch,
    bulb,
    floor,
    foliage,
    garland,
    ground,
    lantern,
    motes,
    pine,
    rays,
    ridge,
    scatter,
    sea,
    sky,
    skyline,
    street_lamp,
    tree,
)
from .svg import (
    WHITE,
    across,
    both_sides,
    circle,
    clipped,
    down,
    ellipse,
    glow,
    line,
    mix,
    path,
    place,
    rect,
    shade,
    stroke,
    tint,
)


def _lit_glass(light):
    return down(mix(light.sky[1], LAMP, light.lamps), mix(light.sky[2], FLAME, light.lamps))


def _eaves(y, half, color):
    return path(
        f"M{-half},{y - 22}Q{-half * 0.6},{y - 18} {-half * 0.45},{y - 64}H{half * 0.45}Q{half * 0.6},{y - 18} {half},{y - 22}"
        f"Q{half * 0.92},{y + 4} {half * 0.7},{y + 4}H{-half * 0.7}Q{-half * 0.92},{y + 4} {-half},{y - 22}Z",
        color,
    )


def _timber_house(light, distance, storeys):
    wood, parts = light.on("#7A4032", distance), []
    for storey in range(storeys):
        y, half = -storey * 170, 130 - storey * 14
        lattice = "".join(f"M{x},{y - 96}v72" for x in range(-72, 73, 24)) + f"M-96,{y - 60}h192"
        parts += [
            rect(-half, y - 125, 2 * half, 126, wood),
            rect(-92, y - 96, 184, 72, _lit_glass(light), opacity=1 - distance * 0.6),
            line(lattice, wood, 4),
            _eaves(y - 116, half + 62, light.on("#3B3F63", distance)),
        ]
    return parts


def _receding(horizon, depths):
    """(x from the middle, y, scale, distance) of things that line a street, farthest first."""
    return [(80 + 420 * size, horizon + 130 * size, size, max(0, 0.5 - size * 0.45)) for size in depths]


def lantern_street(light, chance):
    houses = [
        place(x, y, _timber_house(light, far, 2), lantern(-160, -78, 0.7, light), scale=size)
        for x, y, size, far in _receding(650, (0.25, 0.45, 0.75, 1.15, 1.7))
    ]
    afloat = [
        glow(x, y, 14 + r * 26, "#FF9E4A", 0.8 * light.lamps)
        + rect(x - 3 - r * 4, y - 4 - r * 5, 6 + r * 8, 8 + r * 11, down("#FF9E4A", FLAME), rx=3)
        for x, y, r in scatter(chance, 70, top=20, bottom=500)
    ]
    return [
        sky(light, chance, 680),
        ridge(chance, 590, 70, light.on("#54689C", 0.5), light.sky[-1]),
        afloat,
        glow(800, 560, 380, LAMP, 0.6 * light.lamps),
        place(800, 670, _timber_house(light, 0.35, 4), line("M0,-690V-770", LAMP, 6), scale=0.48),
        floor(665, light.on("#C9A48C", 0.3), light.on("#6E5460"), "#20142C"),
        glow(800, 740, 520, LAMP, 0.6 * light.lamps, 0.3),
        place(800, 0, both_sides(houses)),
        garland(-40, 1640, 170, 160, 18, lambda x, y: lantern(x, y + 28, 0.48, light)),
        garland(-40, 1640, 10, 90, 9, lambda x, y: lantern(x, y + 58, 1, light)),
    ]


def forest(light, chance):
    parts = [sky(light, chance, 700, 860)]
    for distance, count, width, base in ((0.68, 18, 20, 660), (0.42, 10, 36, 710), (0.1, 6, 76, 820)):
        bark, leaves = light.on("#3F4A48", distance), light.on("#2F8A62", distance)
        spots = [
            x for i in range(count) for x in [(i + chance.uniform(0.2, 0.8)) * 1600 / count] if abs(x - 820) > width * 4
        ]
        parts += [
            [
                (
                    stroke(f"{x},{base + 40} {x + 30},400 {x - 40},100 {x + 10},-500", width, bark, 0.45),
                    stroke(f"{x},380 {x + 40},260 {x + 130},150", width * 0.35, bark, 0.45),
                )
                for x in spots
            ],
            [
                foliage(
                    chance,
                    x,
                    distance * 330 + chance.uniform(-20, 50),
                    210 - distance * 110,
                    leaves,
                    light.on("#D8F09A", distance),
                )
                for x in spots
            ],
            ridge(chance, base, 22, light.on("#6DB56A", distance), light.on("#235C4C", distance)),
        ]
    trail = path(
        "M810,690C740,740 900,770 560,900H1060C1020,780 800,750 836,690Z",
        down((light.on("#F2E2B0", 0.3), 0.3), light.on("#C9AE82")),
    )
    return [
        parts,
        trail,
        [foliage(chance, x, 880, 150, light.on("#23705A"), light.on("#A9DE8A")) for x in (60, 330, 1290, 1540)],
        [
            blossom(x, y, 5 + r * 6, light.on("#FFFFFF", 0.1))
            for x, y, r in scatter(chance, 50, top=790)
            if abs(x - 820) > 260
        ],
        rays(960, -80, light.sun, (4, 16, 27, 40), 0.35),
        motes(chance, 46, "#E9FFA8", top=260, bottom=840),
    ]


def _shop(light, distance, wall, awning):
    trim = light.on("#FFF6EA", distance)
    upper = [
        line(arch(x, y, 44, y + 78), trim, 5, _lit_glass(light) if (x + y) % 3 else light.on("#6F8FB8", distance))
        for x in (-80, 0, 80)
        for y in (-420, -300)
    ]
    stripes = [
        path(f"M{x},-186h33l{x / 14},48a16,14 0 0 1 -35,0Z", light.on(awning, distance) if i % 2 else trim)
        for i, x in enumerate(range(-132, 130, 33))
    ]
    return [
        rect(-135, -460, 270, 460, light.on(wall, distance)),
        path("M-148,-456L-120,-520H120L148,-456Z", light.on("#4E5478", distance)),
        upper,
        rect(-116, -150, 232, 128, _lit_glass(light)),
        line("M-40,-150v128M50,-150v128", light.on("#4A3A40", distance), 6),
        stripes,
        glow(0, 20, 200, LAMP, 0.6 * light.lamps, 0.25),
    ]


def city_street(light, chance):
    fronts = (("#E9B8A4", "#3F8F7C"), ("#F3DDB4", "#D8586A"), ("#A9C9C4", "#D89A3E"), ("#D9A0A4", "#4A6FA8"))
    rows = [
        place(
            800 + side * x * 1.1,
            y,
            _shop(light, far, *fronts[(i + side) % 4]),
            street_lamp(-side * 170, 30, 0.8, light),
            scale=size,
        )
        for i, (x, y, size, far) in enumerate(_receding(640, (0.25, 0.45, 0.75, 1.15, 1.6)))
        for side in (-1, 1)
    ]
    puddles = [
        ellipse(x, y, 40 + r * 90, 3 + r * 6, light.sky[-1], opacity=0.35)
        for x, y, r in scatter(chance, 26, 400, 700, 1200)
    ]
    return [
        sky(light, chance, 660, 830),
        skyline(light, chance, 660, 300, 0.55),
        floor(655, light.on("#B9B4C4", 0.5), light.on("#565A7A"), "#20203C"),
        glow(820, 720, 300, light.sun, 0.5, 0.6),
        puddles,
        rows,
        garland(270, 1330, 290, 50, 16, lambda x, y: bulb(x, y + 6, 0.9, light)),
    ]


def rooftop(light, chance):
    iron = light.on("#38344F")
    railing = line("M0,640H1600M0,670H1600" + "".join(f"M{x},640V780" for x in range(20, 1600, 60)), iron, 6)
    planters = [
        (
            foliage(chance, x, 720, 90, light.on("#3F9468"), light.on("#D8F09A")),
            rect(x - 90, 760, 180, 80, light.on("#B9745A"), rx=8),
        )
        for x in (170, 1430)
    ]
    return [
        sky(light, chance, 640, 960),
        skyline(light, chance, 700, 330, 0.62),
        skyline(light, chance, 790, 330, 0.25),
        railing,
        floor(775, light.on("#B98F7A", 0.15), light.on("#6E4E52"), "#20142C"),
        planters,
        [garland(left, left + 900, 60, 110, 10, lambda x, y: bulb(x, y + 8, 1.4, light)) for left in (-100, 800)],
    ]


def garden(light, chance):
    def bush(x, y, radius, color, distance=0):
        blooms = scatter(chance, 9, x - radius, y - radius * 0.6, x + radius, y + radius * 0.3)
        return (
            foliage(chance, x, y, radius, light.on("#37825E", distance), light.on("#C4E89A", distance)),
            [rose(bx, by, radius * (0.09 + r * 0.08), light.indoors(color)) for bx, by, r in blooms],
        )

    white = WHITE
    glasshouse = (
        line("M-330,640V470L-170,420H170L330,470V640Z", white, 6, light.on("#7FC4C0"), fill_opacity=0.6),
        line(arch(0, 230, 340, 640), white, 7, light.on("#8FD0CC"), fill_opacity=0.7),
        glow(0, 520, 260, LAMP, light.lamps),
        both_sides(
            line(
                "M0,190V640M0,230Q70,270 66,400V640M0,230Q130,270 124,400V640M0,400H170M0,500H330M225,440V640M280,456V640",
                white,
                3,
            )
        ),
    )
    return [
        sky(light, chance, 640, 1130),
        [
            tree(chance, x, 650, 0.75, light.on("#5A4A48", 0.4), light.on("#3F9A72", 0.2), light.on("#D8F09A"))
            for x in (60, 320, 1300, 1560)
        ],
        place(800, 0, glasshouse),
        ground(638, light.on("#9CCB82", 0.25), light.on("#3F8A5E")),
        path("M750,638H850L1120,900H480Z", down(light.on("#F8EBD4", 0.2), light.on("#DDBFA4"))),
        [
            bush(800 + side * x * 1.05, y, 130 * size, color, far)
            for (x, y, size, far), color in zip(_receding(625, (0.3, 0.55, 0.9, 1.3, 1.7)), ("#FFD0DC", "#E8527A") * 3)
            for side in (-1, 1)
        ],
        [
            bush(x, y, 130, "#F58AA8")
            for x, y in ((20, 130), (150, 20), (380, -20), (1580, 130), (1450, 20), (1220, -20))
        ],
        motes(chance, 24, FLAME),
    ]


def castle(light, chance):
    stone, snow = light.on("#F1ECF6", 0.12), mix(light.on("#FFFFFF"), "#DCE4FF", 0.45)

    def tower(x, top, width):
        return (
            rect(x - width / 2, top, width, 680 - top, across(shade(stone, 0.25), stone, tint(stone, 0.2))),
            path(
                f"M{x - width * 0.66},{top + 4}Q{x - width * 0.2},{top - width * 0.6} {x},{top - width * 1.7}Q{x + width * 0.2},{top - width * 0.6} {x + width * 0.66},{top + 4}Z",
                across(light.on("#3F4F9C"), light.on("#8FA4E4")),
            ),
            [
                glow(x, y + 14, 40, LAMP, 0.6 * light.lamps) + path(arch(x, y, 14, y + 30), _lit_glass(light))
                for y in range(top + 26, 600, 74)
            ],
        )

    keep = (
        both_sides(tower(78, 310, 52)),
        tower(0, 260, 84),
        rect(-240, 520, 480, 160, shade(stone, 0.1)),
        both_sides(
            [rect(x, 506, 14, 16, shade(stone, 0.1)) for x in range(6, 240, 26)],
            tower(150, 410, 62),
            tower(256, 480, 56),
        ),
        glow(0, 630, 150, LAMP, light.lamps),
        path(arch(0, 574, 64, 680), down(LAMP, FLAME)),
    )
    return [
        sky(light, chance, 640, 1160),
        ridge(chance, 470, 130, light.on("#FFFFFF", 0.35), light.on("#6F82C4", 0.6), 70),
        ridge(chance, 600, 60, light.on("#7F92CC", 0.4), light.sky[-1], 30),
        place(800, 0, keep),
        ridge(chance, 668, 12, snow, shade(snow, 0.16)),
        [
            pine(x, 690 + r * 30, 0.35 + r * 0.3, light.on("#35627A", 0.3), snow)
            for x, _, r in scatter(chance, 40)
            if abs(x - 800) > 320
        ],
        ridge(chance, 790, 36, tint(snow, 0.2), shade(snow, 0.2)),
        [street_lamp(x, 840, 0.7, light) for x in (520, 1080)],
        [pine(x, 910, size, light.on("#234C62"), snow) for x, size in ((250, 1.3), (70, 2), (1370, 1.4), (1540, 2.1))],
        [circle(x, y, 1.5 + r * r * 4, WHITE, opacity=0.7) for x, y, r in scatter(chance, 150)],
    ]


def observatory(light, chance):
    wall = light.on("#FFFFFF", 0.1)
    dome = (
        rect(-120, -130, 240, 150, across(shade(wall, 0.3), tint(wall, 0.15))),
        path(arch(0, -260, 256, -128), across(shade(wall, 0.35), tint(wall, 0.4))),
        path("M6,-260Q66,-230 70,-132H26Q30,-220 -18,-258Z", light.on("#232A55")),
        line("M44,-190L128,-272", tint(wall, 0.3), 20),
        rect(-134, -136, 268, 13, light.on("#8F9CC4"), rx=4),
        glow(0, -30, 150, LAMP, 0.7 * light.lamps),
        [
            path(arch(x, -92, width, bottom), _lit_glass(light))
            for x, width, bottom in ((-74, 24, -46), (0, 46, 0), (74, 24, -46))
        ],
    )
    meteors = [
        stroke(f"{x},{y} {x + 190},{y - 90}", 4, WHITE, 0.35, opacity=0.8)
        for x, y in ((330, 220), (700, 150), (1290, 330))
    ]
    galaxy = place(
        760,
        250,
        glow(0, 0, 900, "#B99CF8", 0.5, 0.17),
        glow(0, 0, 560, "#FFD9EC", 0.4, 0.08),
        [circle(x, y * r, 1.1, WHITE, opacity=0.8) for x, y, r in scatter(chance, 420, -800, -130, 800, 130)],
        turn=-22,
    )
    grass = [
        stroke(f"{x},910 {x},{y + 20} {x + r * 50 - 20},{y - 20}", 6, light.on("#1F4F48"), 0.4)
        for x, y, r in scatter(chance, 170, top=830, bottom=890)
    ]
    return [
        sky(light, chance, 720, 380),
        (galaxy, meteors) if light.is_night else "",
        ridge(chance, 660, 70, light.on("#54709C", 0.5), light.sky[-1]),
        motes(chance, int(50 * light.lamps), LAMP, top=690, bottom=770),
        place(900, 660, dome),
        path(
            "M0,830C400,800 560,660 900,660C1200,660 1400,740 1600,750V900H0Z",
            down(light.on("#6DB57A", 0.1), light.on("#2A6A58")),
        ),
        path("M884,660C860,720 1000,760 700,900H900C1080,760 890,720 916,660Z", light.on("#E4D4A8", 0.1), opacity=0.7),
        [
            pine(x, y, size, light.on("#235A54"))
            for x, y, size in ((1200, 710, 0.6), (1310, 740, 0.9), (1500, 800, 1.4), (110, 860, 1.3))
        ],
        grass,
    ]


def blossom_avenue(light, chance):
    hall = light.on("#E9C4B0", 0.4)
    college = (
        rect(-200, 520, 400, 130, hall),
        rect(-40, 400, 80, 250, tint(hall, 0.15)),
        path("M-54,402L0,330L54,402ZM-214,522L-190,486H-40V522ZM214,522L190,486H40V522Z", light.on("#5F6C9C", 0.4)),
        circle(0, 446, 22, FLAME),
        line("M0,432V446L10,452", "#6E5A6E", 3),
        [path(arch(x, 552, 22, 610), light.on("#5F7CB0", 0.4)) for x in range(-168, 169, 42)],
    )
    trees = [
        tree(
            chance,
            800 + side * x * 1.12,
            y,
            size,
            light.on("#6A4448", far),
            light.on("#FBB4CC", far),
            light.on("#FFFFFF"),
        )
        for x, y, size, far in _receding(630, (0.36, 0.6, 0.95, 1.5))
        for side in (-1, 1)
    ]
    return [
        sky(light, chance, 640, 900),
        place(800, 0, college),
        ground(645, light.on("#B4D88F", 0.3), light.on("#5FA46E")),
        path("M730,645H870L1300,900H300Z", down(light.on("#FBEFE4", 0.2), light.on("#E4C4BC"))),
        trees,
        [street_lamp(x, 800, 0.7, light) for x in (440, 1160)],
        rays(1000, -60, light.sun, (10, 24, 38), 0.25),
        [petal(x, y, 4 + r * 7, light.indoors("#FFDCE8"), r * 900) for x, y, r in scatter(chance, 110)],
    ]


def _gulls(chance, light):
    return [
        place(x, y, line("M-20,-3Q-9,-12 0,0Q9,-12 20,-3", light.on(WHITE), 3), scale=0.5 + r, turn=r * 30 - 15)
        for x, y, r in scatter(chance, 6, 300, 130, 1300, 340)
    ]


def _sailing_boat(x, y, size, light):
    return place(
        x,
        y,
        path("M0,-170Q60,-90 74,-18H0ZM-8,-150Q-50,-80 -70,-18H-8Z", light.on("#FFFDF6")),
        line("M-4,-180V-10", light.on("#6A4A40"), 3),
        path("M-80,-10H88L62,14H-60Z", light.on("#C9504E")),
        ellipse(0, 22, 80, 5, light.on("#174A70"), opacity=0.4),
        scale=size,
    )


def beach(light, chance):
    shore = "M0,690C260,660 420,750 700,740S1200,810 1600,770"
    fronds = [
        place(0, 0, stroke("0,0 110,-80 250,30", 46, light.on(green)), turn=turn, flip=flip)
        for turn, green in ((-48, "#3F9A66"), (-12, "#2A7A5A"), (30, "#35895E"))
        for flip in (False, True)
    ]
    return [
        sky(light, chance, 540, 940),
        path("M1150,542Q1290,450 1400,490T1600,440V542Z", light.on("#3F7F7A", 0.45)),
        sea(light, chance, 540, 940),
        _sailing_boat(620, 566, 0.4, light),
        place(0, -34, line(shore, WHITE, 5, opacity=0.45)),
        line(shore, tint(light.sky[-1], 0.6), 30, opacity=0.8),
        path(shore + "V900H0Z", down(light.on("#E4C49A", 0.15), light.on("#FFEBC4"))),
        [
            ellipse(x, y, 2 + r * 5, 1 + r * 3, light.on("#C99A82"), opacity=0.6)
            for x, y, r in scatter(chance, 50, top=810)
        ],
        stroke("90,910 90,500 250,200 420,0", 48, light.on("#8A6248"), 0.45),
        place(258, 230, fronds),
        _gulls(chance, light),
    ]


def harbor(light, chance):
    white, red = light.indoors("#FFFDF8"), light.indoors("#D9504E")
    shaft = "M-46,0L-28,-270H28L46,0Z"
    lighthouse = (
        rays(0, -298, FLAME, (84, 262), 0.6 * light.lamps, 110),
        path(shaft, across(shade(white, 0.25), white)),
        clipped(shaft, [rect(-50, y, 100, 46, red) for y in (-210, -110)]),
        rect(-22, -320, 44, 46, FLAME),
        glow(0, -298, 150, FLAME, light.lamps),
        rect(-42, -278, 84, 10, shade(red, 0.5), rx=3),
        path("M-32,-318L0,-354L32,-318Z", red),
    )
    homes = [
        place(
            x,
            y,
            rect(-34, -50, 68, 60, light.on(chance.choice(("#FFF6E8", "#FBD4B4", "#F8C4C4", "#CFE8F0")), 0.1)),
            path("M-42,-48L-24,-76H24L42,-48Z", light.on("#C9604E", 0.1)),
            [rect(wx, -36, 13, 18, _lit_glass(light)) for wx in (-22, 8)],
        )
        for y, right in ((440, 160), (490, 290), (545, 400), (596, 500))
        for x in range(chance.randint(0, 30), right, 84)
    ]
    wood = light.on("#A87C5E")
    pier = (
        path("M740,690H860L1130,900H470Z", down(light.on("#D9B48F", 0.2), wood)),
        [
            line(f"M{740 - 270 * t * t},{690 + 210 * t * t}H{860 + 270 * t * t}", shade(wood, 0.5), 2, opacity=0.5)
            for t in (i / 12 for i in range(2, 12))
        ],
        place(
            800,
            0,
            both_sides(
                [
                    rect(56 + 270 * t, 660 + 150 * t, 8 + 22 * t, 34 + 76 * t, shade(wood, 0.35), rx=4)
                    for t in (0, 0.2, 0.5, 0.9)
                ]
            ),
        ),
    )
    return [
        sky(light, chance, 570, 760),
        sea(light, chance, 570, 760),
        path("M0,350C200,350 420,470 590,610H0Z", light.on("#5FA07A", 0.25)),
        homes,
        rect(0, 602, 600, 16, light.on("#9C8F94", 0.1), rx=6),
        place(1160, 550, lighthouse),
        path(
            "M960,630L1030,570L1110,540H1240L1380,566L1600,540V640Z",
            down(light.on("#6FA072", 0.1), light.on("#54506E")),
        ),
        _sailing_boat(330, 740, 0.95, light),
        _sailing_boat(1330, 720, 0.6, light),
        pier,
        _gulls(chance, light),
    ]
