"""The shop's pictures: the vote ticket that some coin packs give as a bonus."""

from art.lettering import PINK
from art.motifs import heart, sparkle
from art.svg import WHITE, across, circle, document, path, place, rect, shade
from pipeline import Picture, hosted

# A ticket seen a little from above, in the flat gradients of the coin and the heart beside it in the row.
_TICKET = "M14,30H114A10,10 0 0 0 114,50V98H14V50A10,10 0 0 0 14,30Z"


def _vote_ticket():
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
    return document(128, 128, place(-9.6, -12, *parts, scale=1.15))


def outputs():
    yield hosted("common/shop/bonus_vote_ticket.png", Picture(_vote_ticket()))
