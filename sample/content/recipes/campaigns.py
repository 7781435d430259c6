"""The promotional movie and its picture, and the icons of the gift box."""

from art import branding, compositions
from art.lettering import AMBER, PINK
from art.motifs import heart, sparkle
from art.svg import WHITE, circle, document, place
from catalogue import TITLES
from pipeline import Movie, Picture, hosted
from sound import music

# The title that the movie promotes; catalogue/appeal.json names the same files.
PROMOTED = 1


def outputs():
    title = next(title for title in TITLES if title.id == PROMOTED)
    yield hosted(
        "common/movie/spring_appeal.mp4",
        Movie((compositions.title_slide(title), branding.closing_slide()), music("theme"), seconds_each=1.2),
    )
    yield hosted("common/home/spring_appeal.jpg", Picture(compositions.title_banner(title)))
    yield hosted(
        "common/gift/coin.png",
        Picture(document(96, 96, circle(48, 48, 44, AMBER), place(48, 48, sparkle(0, 0, 40, WHITE)))),
    )
    yield hosted(
        "common/gift/heart.png",
        Picture(document(96, 96, circle(48, 48, 44, "#FBE3EF"), place(48, 50, heart(0, 0, 56, PINK)))),
    )
