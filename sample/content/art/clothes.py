"""Bodies from the neck (y = 300) to the hips (y = 900), one function an outfit."""

from . import face
from .motifs import blossom, rose
from .svg import both_sides, circle, clipped, down, ellipse, group, line, path, rect, shade, stroke, tint

GOLD = "#E6C374"
LINEN = "#FBF7F4"
TORSO = (
    "M-44,372C-80,396 -130,408 -172,426C-170,500 -160,560 -150,610C-138,690 -126,760 -132,820L-142,900H142L132,820"
    "C126,760 138,690 150,610C160,560 170,500 172,426C130,408 80,396 44,372Q0,{neckline} -44,372Z"
)
ARM = "M160,421C200,430 212,470 216,530C222,600 232,670 230,730C228,790 220,850 214,900H146C146,840 152,780 148,720L128,560Z"


def _cloth(outline, color):
    return line(outline, shade(color, 0.62), 2, down(tint(color, 0.1), color, shade(color, 0.14), span=(380, 900)))


def _raised(outline, color):
    """A collar or lapel, with the shadow it casts."""
    return path(outline, shade(color, 0.9), opacity=0.2, transform="translate(1 7)"), _cloth(outline, color)


def _folds(color, *spines, width=7):
    return [stroke(spine, width, shade(color, 0.6), opacity=0.35) for spine in spines]


def _sleeves(color, arm=ARM):
    return both_sides(
        _cloth(arm, shade(color, 0.06)),
        clipped(arm, stroke("150,470 176,640 156,900", 44, shade(color, 0.7), opacity=0.22)),
        _folds(color, "156,700 190,716 220,700", "158,735 186,742 208,764", "170,560 190,600 196,660"),
        stroke("180,434 208,456 208,560", 7, tint(color, 0.6), opacity=0.5),
    )


def _top(color, arm=ARM, neckline=480):
    return (
        _sleeves(color, arm),
        _cloth(TORSO.format(neckline=neckline), color),
        both_sides(_folds(color, "152,570 124,620 96,640", "132,740 100,790 60,806")),
    )


def _shirt_collar(color):
    return both_sides(_raised("M39,350L56,380L62,432L26,418L0,424C20,402 36,380 39,350Z", color))


def _buttons(x, heights, color):
    return [
        circle(x, y, 6.5, down(tint(color, 0.5), shade(color, 0.2)), stroke=shade(color, 0.55), stroke_width=1.2)
        for y in heights
    ]


def _robe(color, accent):
    wide = "M160,421C204,430 216,470 224,530C238,640 262,780 268,900H120L128,560Z"
    pattern = [
        blossom(x, y, size, accent, color)
        for x, y, size in (
            (118, 500, 20),
            (92, 545, 12),
            (128, 570, 9),
            (-112, 640, 18),
            (-84, 680, 11),
            (200, 800, 22),
            (226, 850, 13),
            (-204, 770, 20),
            (-190, 500, 12),
        )
    ]
    return (
        _top(color, wide, neckline=560),
        group(pattern, opacity=0.7),
        _cloth("M-40,360L8,452L0,500L-62,386Z", LINEN),
        _raised("M-50,364L16,486L-4,520L-80,392Z", accent),
        _cloth("M40,360C24,410 -4,456 -22,510L-10,520L62,386Z", LINEN),
        _raised("M50,364C26,440 -50,570 -112,740H-72C-20,600 50,480 80,392Z", accent),
        _raised("M-136,730Q0,748 136,730L134,822Q0,840 -134,822Z", shade(accent, 0.2)),
        line("M-134,776Q0,794 134,776", color, 8),
    )


def _lapels(color):
    return both_sides(
        _raised("M48,366L92,396L112,462L88,474L110,496C86,570 40,650 0,700C30,590 56,470 48,366Z", tint(color, 0.08))
    )


def _opening(color):
    return _cloth("M-46,372Q0,430 46,372L60,480L0,700L-60,480Z", color)


def _coat(color, accent):
    knit = shade(accent, 0.1)
    return (
        _top(color),
        _opening(knit),
        _raised("M-40,346Q0,366 40,346L45,398Q0,426 -45,398Z", knit),
        _folds(knit, "-24,360 -26,404", "0,364 0,410", "24,360 26,404", width=3),
        line("M-34,412Q0,620 34,412", GOLD, 2),
        ellipse(0, 526, 9, 13, color, stroke=GOLD, stroke_width=3),
        _lapels(color),
        line("M0,700V900", shade(color, 0.6)),
        both_sides(_buttons(44, (700, 780), GOLD)),
    )


def _suit(color, accent):
    return (
        _top(color),
        _opening(LINEN),
        _raised("M-9,440H9L24,620L0,690L-24,620Z", accent),
        _raised("M-15,416H15L9,446H-9Z", accent),
        _lapels(color),
        _shirt_collar(LINEN),
        line("M0,700V900", shade(color, 0.6)),
        _buttons(12, (730, 800), GOLD),
        path("M92,592L104,570L114,584L126,572L134,588Z", accent),
        line("M86,594L138,588", shade(color, 0.6), 4),
    )


def _apron(color, accent):
    return (
        _top(color),
        line("M0,424V540", shade(color, 0.3)),
        _buttons(7, (456, 504), LINEN),
        both_sides(_raised("M66,386L88,396L88,550H66Z", shade(accent, 0.15))),
        _shirt_collar(color),
        _raised("M-92,536Q0,546 92,536C94,640 112,720 132,760L142,900H-142L-132,760C-112,720 -94,640 -92,536Z", accent),
        both_sides(_buttons(76, (558,), GOLD)),
        line("M-46,630H46V690Q0,716 -46,690Z", tint(accent, 0.5), 2, stroke_dasharray="6 6"),
        _raised("M-132,756Q0,772 132,756V782Q0,798 -132,782Z", shade(accent, 0.2)),
    )


def _sweater(color, accent):
    cables = [
        line(f"M{x},{484 - abs(x) // 8}" + f"q{bow},20 0,40q{-bow},20 0,40" * 5, shade(color, 0.5), 3, opacity=0.25)
        for x in (-92, -32, 32, 92)
        for bow in (18, -18)
    ]
    return (
        _top(color),
        cables,
        _raised("M-48,372Q0,446 48,372L70,388Q0,492 -70,388Z", shade(color, 0.12)),
        _shirt_collar(accent),
    )


def _jacket(color, accent):
    front = _raised("M52,362L96,384L128,452L92,462L104,500L58,560C66,480 62,420 52,362Z", tint(color, 0.1))
    return (
        _top(color),
        _cloth("M-50,378Q0,462 50,378L66,420L58,900H-58L-66,420Z", accent),
        line("M-48,388Q0,472 48,388", shade(accent, 0.3)),
        line("M-36,384Q0,600 36,384", "#CFD2DE", 2.5),
        rect(-6, 490, 12, 22, "#E4E6EE", rx=4),
        _folds(accent, "-40,640 0,668 44,650", "-44,780 0,796 40,770"),
        both_sides(
            _cloth("M58,480L72,480L68,900H54Z", shade(color, 0.15)),
            front,
            _buttons(108, (444,), "#CFD2DE"),
            line("M88,590H138L134,622L112,632L90,622Z", shade(color, 0.5)),
        ),
    )


def _uniform(color, accent):
    braids = ((480, 62), (540, 56), (600, 50), (660, 44))
    fringe = [line(f"M{x},{424 + (x - 160) * 0.42}l5,34", GOLD, 5) for x in range(160, 212, 8)]
    return (
        _top(color),
        line("M0,410V900", GOLD, 4),
        [line(f"M{-half},{y}Q0,{y + 14} {half},{y}", GOLD, 4) for y, half in braids],
        both_sides([_buttons(half, (y,), GOLD) for y, half in braids]),
        _raised("M-150,416L-106,402C-50,560 50,700 132,770L134,838C20,750 -90,580 -150,416Z", accent),
        both_sides(
            fringe,
            _raised("M104,398C150,400 200,418 214,446C180,448 130,430 98,416Z", GOLD),
            _raised("M41,346L52,396Q30,420 2,424L4,378Q28,370 41,346Z", color),
            line("M41,348Q28,372 4,379L2,422", GOLD, 4),
        ),
        rose(112, 520, 22, "#C8385E"),
    )


def _hoodie(color, accent):
    return (
        _top(color),
        _cloth("M-44,376Q0,430 44,376L0,470Z", accent),
        both_sides(
            line("M30,450Q38,520 32,590", accent, 5),
            rect(28, 586, 8, 20, shade(accent, 0.3), rx=3),
            _raised("M40,338C84,336 122,372 120,406C100,446 40,466 -4,462C20,430 50,396 40,338Z", tint(color, 0.1)),
            _folds(color, "66,356 92,400 24,446"),
        ),
        line("M-96,860L-70,770H70L96,860", shade(color, 0.4)),
    )


def _gown(color, accent):
    puff = "M140,412C210,404 250,480 230,556Q186,584 140,560Z"
    lace = [
        circle(x, 478 - x * x / 128, 15, accent, stroke=shade(accent, 0.25), stroke_width=1.2)
        for x in range(-100, 101, 20)
    ]
    bodice = "M-96,398C-70,490 70,490 96,398L160,420C170,520 160,590 140,640L112,770L170,900H-170L-112,770L-140,640C-160,590 -170,520 -160,420Z"
    return (
        _sleeves(color),
        both_sides(_cloth(puff, color), _folds(color, "180,440 216,490 204,560", "166,470 184,520 176,560")),
        _cloth(bodice, color),
        lace,
        line("M-98,398C-70,484 70,484 98,398", shade(color, 0.15), 9),
        both_sides(_folds(color, "110,600 70,650 56,750", "50,800 66,850 80,900")),
        _buttons(0, (560, 620, 680), accent),
        _raised("M-118,742Q0,760 118,742L114,784Q0,802 -114,784Z", accent),
        line("M-36,376Q0,470 36,376", GOLD, 2),
        circle(0, 428, 7, "#D8567A", stroke=GOLD, stroke_width=2),
    )


OUTFITS = {
    "robe": _robe,
    "coat": _coat,
    "suit": _suit,
    "apron": _apron,
    "sweater": _sweater,
    "jacket": _jacket,
    "uniform": _uniform,
    "hoodie": _hoodie,
    "gown": _gown,
}


def _neck(skin):
    outline = "M-37,280C-35,330 -36,356 -42,374L-110,406V520H110V406L42,374C36,356 35,330 37,280Z"
    return (
        line(outline, face.skin_line(skin), 2, skin),
        path("M-36,280H36L35,330Q20,366 2,372Q-24,362 -35,348Z", face.skin_shadow(skin)),
        both_sides(stroke("12,416 34,404 66,406", 3, face.skin_shadow(skin))),
    )


def body(look):
    drawn = group(_neck(face.SKINS[look.skin]), OUTFITS[look.outfit](look.outfitColor, look.accent))
    return group(drawn, transform="translate(0 -6) scale(0.8 1.007)") if look.figure == "feminine" else drawn
