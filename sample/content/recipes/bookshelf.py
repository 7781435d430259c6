"""The shelf's picture for a reader without favourite titles, the album's speaking pictures and its music."""

from art import compositions
from art.svg import circle, document, rect, text
from catalogue import TITLES
from pipeline import Picture, hosted
from sound import music

PINK, ROSE, NAVY = "#CE5296", "#F7DCE9", "#0E1438"


def _no_favourite():
    books = [rect(150 + 58 * n, 236 - height, 46, height, fill, rx=6)
             for n, (height, fill) in enumerate(((84, "#E8A3C8"), (100, PINK), (76, "#F2C4DA"), (92, "#E8A3C8")))]
    return document(
        520, 390,
        rect(0, 0, 520, 390, ROSE, rx=32),
        *books,
        rect(110, 236, 300, 12, NAVY, rx=6),
        circle(400, 96, 40, "#FFFFFF"),
        text(400, 114, "\u2605", 52, PINK),
        text(260, 310, "No favourite titles yet", 30, NAVY, **{"font-weight": "600"}),
        text(260, 350, "Tap the star on a title's page", 22, "#5A5F7A"),
    )


def outputs():
    yield hosted("common/bookshelf/no_favorite.png", Picture(_no_favourite()))
    yield hosted("common/bgm/album_theme.mp3", music("longing"))
    # A story's still, once more under a name of its own for the album entry with spots that speak.
    for title in TITLES:
        for story in title.stories:
            if getattr(story, "albumVoices", []):
                yield hosted(f"titles/{title.domain}/stories/{story.id}/still_voiced.jpg",
                             Picture(compositions.still(title, story)))
