"""The pictures of every title, character and story in the catalogue."""

from art import compositions
from catalogue import TITLES
from pipeline import Movie, Picture, hosted
from sound import music


def _pictures(title):
    yield "logo.png", compositions.logo(title)
    yield "intro.jpg", compositions.introduction(title)
    yield "jacket.jpg", compositions.jacket(title)
    yield "banner.jpg", compositions.title_banner(title)
    yield f"characters/{title.heroine.key}_icon.png", compositions.icon(title, title.heroine)
    for person in title.characters:
        yield f"characters/{person.key}_icon.png", compositions.icon(title, person)
        yield f"characters/{person.key}_badge.png", compositions.badge(title, person)
        yield f"characters/{person.key}_intro1.jpg", compositions.portrait_card(title, person)
        yield f"characters/{person.key}_intro2.jpg", compositions.profile_card(title, person)
        yield f"characters/{person.key}_standing.png", compositions.standing(title, person)
    for story in title.stories + getattr(title, "roomStories", []):
        yield f"stories/{story.id}/cover.jpg", compositions.cover(title, story)
        yield f"stories/{story.id}/banner.jpg", compositions.story_banner(title, story)
        yield f"stories/{story.id}/still.jpg", compositions.still(title, story)


def _movie(title):
    """The intro movie at the head of the title's page: its banner, then those of its first stories."""
    slides = (compositions.title_banner(title), *(compositions.story_banner(title, s) for s in title.stories[:2]))
    return Movie(slides, music("theme"), seconds_each=1.5)


def outputs():
    for title in TITLES:
        for name, svg in _pictures(title):
            yield hosted(f"titles/{title.domain}/{name}", Picture(svg))
        yield hosted(f"titles/{title.domain}/movie.mp4", _movie(title))
