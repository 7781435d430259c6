"""The lines that an album picture speaks when its spots are tapped."""

from catalogue import TITLES
from pipeline import hosted
from sound import Voice


def outputs():
    for title in TITLES:
        for story in title.stories:
            for voice in getattr(story, "albumVoices", []):
                yield hosted(voice.file, Voice(voice.line))
