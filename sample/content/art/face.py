"""The head without its hair. It is centred on x = 0, with the crown near y = 60 and the chin near y = 335."""

from typing import NamedTuple

from .svg import (
    WHITE,
    both_sides,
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
    shade,
    stroke,
    tint,
)

SKINS = {"fair": "#FFE5D5", "light": "#FBDCC4", "tan": "#E9B994", "brown": "#C68E66", "deep": "#9A6647"}
JAWS = {
    "feminine": "M-94,160C-99,220 -93,256 -75,280C-56,304 -20,323 -4,327Q6,329 16,325C36,316 62,300 78,277C93,252 97,215 94,160C90,50 -90,50 -94,160Z",
    "masculine": "M-93,160C-96,215 -91,254 -77,281C-62,304 -26,331 -8,338Q6,342 19,337C38,327 66,302 79,278C91,250 95,212 93,160C90,50 -90,50 -93,160Z",
}
LASH = "#2E1A26"
TURN = 7  # The features sit this far off centre, so that the head looks a little aside.


class Expression(NamedTuple):
    eye_opening: float  # 0 is shut with laughter
    brow_inner: float  # how far the inner and outer ends are raised
    brow_outer: float
    mouth: str
    flush: float = 0.22
    gaze: float = 0


EXPRESSIONS = {
    "neutral": Expression(1, 0, 0, "calm"),
    "smile": Expression(0.94, 3, 1, "smile", 0.32),
    "laugh": Expression(0, 6, 2, "open", 0.42),
    "blush": Expression(0.9, 7, -2, "shy", 0.58, gaze=-3),
    "sad": Expression(0.76, 10, -5, "frown", gaze=-1),
    "surprised": Expression(1.25, 12, 9, "round"),
    "angry": Expression(0.8, -10, 5, "tight", 0.15),
}


def skin_shadow(skin):
    return mix(skin, "#B04A48", 0.27)


def skin_line(skin):
    return mix(skin, "#5A1C18", 0.62)


def head(look, hair_shadow):
    skin = SKINS[look.skin]
    ear = (
        line(
            "M88,212C106,190 116,212 108,238C104,254 94,264 84,262Z",
            skin_line(skin),
            1.8,
            mix(skin, skin_shadow(skin), 0.5),
        ),
        stroke("97,240 106,222 100,212", 4, skin_line(skin), opacity=0.45),
    )
    shading = (
        path("M-100,150L-78,150C-84,230 -76,285 -14,342L-110,342Z", skin_shadow(skin), opacity=0.4),
        place(-3, 11, path(hair_shadow, skin_shadow(skin), opacity=0.8)),
    )
    jaw = JAWS[look.figure]
    return group(both_sides(ear), path(jaw, skin), clipped(jaw, shading), line(jaw, skin_line(skin), 2))


def _open_eye(look, mood, side):
    feminine = look.figure == "feminine"
    top = -(24 if feminine else 15.5) * mood.eye_opening
    low = 19 if feminine else 12.5
    lid = f"-23,4 -16,{top} 14,{top - 3} 27,-3"
    white = f"M-23,4C-16,{top} 14,{top - 3} 27,-3C23,{low - 2} -10,{low + 1} -23,4Z"
    x, y = side * mood.gaze, -2
    rx, ry = (14.5, 17.5) if feminine else (13, 14.5)
    iris = (
        ellipse(
            x,
            y,
            rx,
            ry,
            down(shade(look.eyes, 0.9), look.eyes, tint(look.eyes, 0.45)),
            stroke=shade(look.eyes, 0.9),
            stroke_width=1.6,
        ),
        ellipse(x, y - 1, rx * 0.42, ry * 0.48, LASH),
        ellipse(x, y + ry * 0.62, rx * 0.5, 3, tint(look.eyes, 0.65), opacity=0.7),
    )
    return (
        path(white, "#FFFBFB"),
        clipped(white, iris, line(f"M-23,4C-16,{top} 14,{top - 3} 27,-3", LASH, 13, opacity=0.2)),
        stroke(lid, 6 if feminine else 5, LASH),
        stroke(f"4,{top * 0.8} 20,{top * 0.72} 32,0", 5.5, LASH),
        stroke(f"18,{top * 0.6} 28,{top * 0.5} 35,{top * 0.7}", 4, LASH, 0.4) if feminine else "",
        stroke(f"27,-3 23,{low - 5} 8,{low - 2} -8,{low - 4}", 1.9, LASH, opacity=0.65),
        stroke(
            f"-18,{top * 0.6 - 4} -4,{top - 6} 14,{top - 5} 24,{top * 0.6 - 6}",
            1.7,
            skin_line(SKINS[look.skin]),
            opacity=0.7,
        ),
        ellipse(x + side * 5, top * 0.36, 4.2, 3.6, WHITE),
        circle(x - side * 6, 5, 1.7, WHITE, opacity=0.85),
    )


def _eye(look, mood, side):
    shut = (stroke("-23,7 -10,-11 14,-12 29,6", 5.5, LASH), stroke("20,-1 27,3 33,2", 3, LASH))
    drawn = _open_eye(look, mood, side) if mood.eye_opening else shut
    return place(
        side * (43 if side > 0 else 46), 228, drawn, flip=side < 0, turn=0 if look.figure == "feminine" else -2 * side
    )


def _mouth(shape, skin, lip_color):
    ink = mix(skin_line(skin), "#7A2030", 0.5)
    if shape in ("open", "round"):
        gap = "M-20,-4Q0,0 20,-5C16,20 -14,21 -20,-4Z" if shape == "open" else "M-8,4C-8,-8 8,-8 8,4C8,16 -8,16 -8,4Z"
        inside = (ellipse(0, 16, 13, 9, "#EE8C94"), path("M-20,-8H20V0Q0,6 -20,1Z", WHITE) if shape == "open" else "")
        return path(gap, "#8E3446"), clipped(gap, inside), line(gap, ink, 1.6)
    spine = {
        "calm": "-16,0 0,6 17,-1",
        "smile": "-23,-3 -9,9 11,9 24,-5",
        "shy": "-15,-1 0,10 16,-2",
        "frown": "-13,5 0,-3 13,5",
        "tight": "-16,5 -4,-2 8,0 16,4",
    }[shape]
    return (
        glow(0, 7, 20, "#E8607A", lip_color, squash=0.45),
        stroke(spine, 3.2, ink),
        stroke("-6,13 0,16 7,13", 2.4, ink, opacity=0.3),
    )


def features(look, expression):
    mood, skin = EXPRESSIONS[expression], SKINS[look.skin]
    lift = 6 if look.figure == "feminine" else 0
    cheek = [glow(48, 259, 46, "#F25C78", mood.flush * (1 if lift or mood.flush > 0.5 else 0.45), squash=0.6)]
    if mood.flush > 0.5:
        cheek += [stroke(f"{x + 4},254 {x},266", 1.8, "#D8486A", opacity=0.7) for x in (40, 49, 58)]
    nose = (
        path("M1,240Q-2,258 -7,267L1,272Q-1,262 1,240Z", skin_shadow(skin), opacity=0.4 if lift else 0.9),
        stroke("7,260 9,270 0,272", 2.4, skin_line(skin), opacity=0.8),
        ellipse(4, 261, 1.8, 3, WHITE, opacity=0.5),
    )
    return place(
        TURN,
        0,
        both_sides(cheek),
        _eye(look, mood, 1),
        _eye(look, mood, -1),
        place(0, -lift * 0.6, nose),
        place(0, 296 - lift, _mouth(mood.mouth, skin, 0.5 if lift else 0.12)),
    )


def brows(look, expression):
    """Drawn over the fringe, so that the mood shows through any hair."""
    mood = EXPRESSIONS[expression]
    base, width = (190, 3.6) if look.figure == "feminine" else (197, 5.6)
    arch = base - 11 - (mood.brow_inner + mood.brow_outer) * 0.3
    spine = f"19,{base - mood.brow_inner} 48,{arch} 76,{base - 3 - mood.brow_outer}"
    return place(TURN - 1, 0, both_sides(stroke(spine, width, shade(look.hairColor, 0.75), 0.22, opacity=0.85)))
