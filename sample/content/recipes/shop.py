"""The shop's pictures: the starter packs' pictures, of coins and of hearts, the vote ticket that some coin packs give as a bonus and that
the vote's own screens show beside the votes a reader casts, and the banners of the richer world: the custom pass's
announcement, the regular pass's plan and the web store's sale."""

from art.lettering import AMBER, PINK
from art.motifs import heart, sparkle
from art.svg import WHITE, across, circle, document, down, ellipse, glow, path, place, rect, shade, text, tint
from pipeline import Picture, hosted

# A ticket seen a little from above, in the flat gradients of the coin and the heart beside it in the row.
_TICKET = "M14,30H114A10,10 0 0 0 114,50V98H14V50A10,10 0 0 0 14,30Z"


def _vote_ticket(size=128):
    paint = across(PINK, "#F58BBE")
    parts = [
        place(0, 6, path(_TICKET, shade(PINK, 0.45))),
        path(_TICKET, paint),
        rect(22, 36, 84, 8, WHITE, rx=4, opacity=0.3),
        # The perforation between the stub and the ticket.
        *(circle(86, y, 2.2, WHITE, opacity=0.7) for y in range(56, 96, 8)),
        heart(50, 70, 17, WHITE),
        place(101, 74, sparkle(0, 0, 8, WHITE)),
        place(101, 90, circle(0, 0, 3, WHITE, opacity=0.8)),
    ]
    return document(size, size, place(0, 0, place(-9.6, -12, *parts, scale=1.15), scale=size / 128))


def _coin(x, y, size):
    """A coin seen a little from above: its rim below, its face in the amber of the gift box's coin."""
    return place(
        x,
        y,
        ellipse(0, 5, 20, 17, shade(AMBER, 0.45)),
        ellipse(0, 0, 20, 17, across(tint(AMBER, 0.25), AMBER)),
        ellipse(0, 0, 14, 11.5, "none", stroke=WHITE, stroke_width=2, opacity=0.55),
        sparkle(0, 0, 7, WHITE),
        scale=size / 20,
    )


def _starter_pack(beside):
    """A gift box with a ribbon, what it holds spilling out beside it, on the blush of the row it stands in."""
    box = across(PINK, "#F58BBE")
    lid = across(tint(PINK, 0.15), "#F7A0CA")
    parts = [
        rect(0, 0, 288, 192, down("#FDEFF6", "#F9D3E6")),
        glow(132, 96, 120, WHITE, 0.9, squash=0.75),
        ellipse(140, 170, 96, 10, shade("#F9D3E6", 0.3), opacity=0.5),
        # The box, with its lid a little wider, and the ribbon across both.
        rect(66, 86, 112, 82, box, rx=8),
        rect(66, 86, 112, 10, shade(PINK, 0.35), opacity=0.35),
        rect(58, 64, 128, 28, lid, rx=7),
        rect(112, 64, 20, 104, WHITE, opacity=0.92),
        path("M122,64C104,38 78,44 86,58C92,68 112,66 122,64Z", WHITE),
        path("M122,64C140,38 166,44 158,58C152,68 132,66 122,64Z", WHITE),
        circle(122, 63, 7, tint(PINK, 0.75)),
        heart(92, 128, 16, WHITE, opacity=0.85),
        *beside,
        sparkle(56, 40, 9, WHITE),
        sparkle(204, 56, 12, WHITE),
        sparkle(258, 92, 7, AMBER),
        circle(34, 140, 3, WHITE, opacity=0.8),
        circle(264, 40, 3.5, WHITE, opacity=0.8),
    ]
    return document(288, 192, *parts)


# Beside the coin pack's box, coins, the back ones first.
_COINS = (_coin(214, 142, 17), _coin(246, 150, 15), _coin(226, 112, 19))


def _heart(x, y, size):
    """A heart seen a little from above, in the rose of the shop's hearts, with its rim below and a shine."""
    return place(
        x,
        y,
        heart(0, 4, 10, shade(PINK, 0.45)),
        heart(0, 0, 10, across("#F58BBE", PINK)),
        ellipse(-4.5, -4.5, 2.6, 1.8, WHITE, opacity=0.6),
        scale=size / 10,
    )


# Beside the heart set's box, hearts, the back ones first.
_HEARTS = (_heart(214, 146, 17), _heart(248, 152, 14), _heart(228, 112, 20))


def _banner(width, height, paint, title, line):
    """A card of the shop's gradients with a heading and a line under it, and a few sparkles."""
    parts = [
        rect(0, 0, width, height, paint, rx=18),
        glow(width * 0.8, height * 0.3, height, WHITE, 0.35, squash=0.6),
        heart(width - 40, height / 2, height * 0.18, WHITE, opacity=0.9),
        sparkle(width - 70, height * 0.2, 8, WHITE),
        sparkle(22, height * 0.22, 7, WHITE),
        text(width / 2 - 36, height * 0.46, title, 19, WHITE, font_weight="700"),
        text(width / 2 - 36, height * 0.72, line, 14, WHITE, opacity=0.92),
    ]
    return document(width, height, *parts)


def outputs():
    # Drawn at 96x64 in the row: three times that keeps it sharp on a large window.
    yield hosted("common/shop/starter_pack.jpg", Picture(_starter_pack(_COINS)))
    yield hosted("common/shop/heart_starter_pack.jpg", Picture(_starter_pack(_HEARTS)))
    yield hosted("common/shop/bonus_vote_ticket.png", Picture(_vote_ticket()))
    # The vote popups draw it 200 wide.
    yield hosted("common/vote/ticket.png", Picture(_vote_ticket(256)))
    # Shown at their own size in rows 440 wide.
    yield hosted(
        "common/shop/custom_pass_announce.png",
        Picture(_banner(400, 110, across("#7B5CC4", PINK), "Custom Monthly Access Pass", "Coins, Hearts or both, each month")),
    )
    yield hosted(
        "common/shop/regular_pass_plan.png",
        Picture(_banner(400, 120, across("#2A1F5E", "#5A3C9E"), "Regular Monthly Access Pass", "Stories to read with tickets every month")),
    )
    yield hosted(
        "common/shop/web_store_sale.png",
        Picture(_banner(360, 120, across(PINK, "#F2B84B"), "Web Store Sale", "Up to 20% more Coins per pack")),
    )
