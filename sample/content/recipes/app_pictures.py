"""The app's icon and word mark, its start screen, its movies and its loading characters."""

import itertools

from art import branding, compositions
from art.lettering import NAVY
from art.svg import WHITE
from catalogue import TITLES
from pipeline import Movie, Picture, built_in, hosted
from sound import music

MASCOT_COUNTS = (9, 12, 7, 6, 6, 5, 9)  # what the loading indicator expects of each set


def _mascots():
    casts = [(*title.characters, title.heroine) for title in TITLES[:6]] + [[title.heroine for title in TITLES]]
    for number, (cast, count) in enumerate(zip(casts, MASCOT_COUNTS), 1):
        poses = itertools.product(("laugh", "smile", "blush"), cast)
        for index, (expression, person) in enumerate(itertools.islice(poses, count), 1):
            yield built_in(
                f"Common/tibi_chara/set{number}/loading_0{index}.png", Picture(branding.mascot(person, expression))
            )


def outputs():
    yield built_in("Common/app_icon.png", Picture(branding.app_icon()))
    yield built_in("Common/app_logo.png", Picture(branding.app_logo(NAVY)))
    yield built_in("Common/app_logo_white.png", Picture(branding.app_logo(WHITE)))
    yield from _mascots()

    yield hosted(
        "top/top.jpg",
        Picture(branding.top_picture("lantern_street", "night", ("jace", "mateo", "lucian", "kit", "rowan"))),
    )
    yield hosted(
        "top/top2.jpg",
        Picture(branding.top_picture("blossom_avenue", "sunset", ("noel", "ilya", "callum", "jace", "lucian"))),
    )

    slides = [compositions.title_slide(title) for title in TITLES]
    yield built_in(
        "Movies/op_movie.mp4", Movie((*slides[:4], branding.closing_slide()), music("theme"), seconds_each=1.5)
    )
    yield built_in(
        "Movies/rewarded.mp4", Movie((*slides[4:6], branding.closing_slide()), music("seaside"), seconds_each=1.5)
    )
