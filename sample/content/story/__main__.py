"""python3 sample/content/story chapter.story [-o SCRIPT] [--files FOLDER]"""

import argparse
import json
import sys
from pathlib import Path

sys.path[0] = str(Path(__file__).resolve().parent.parent)
sys.dont_write_bytecode = True

from story import StoryError, compile_story  # noqa: E402


def main():
    parser = argparse.ArgumentParser(prog="story", description="Compiles a story and prints its files and choices.")
    parser.add_argument("source", type=Path)
    parser.add_argument("-o", "--output", type=Path, help="the script to write; without it the source is only checked")
    parser.add_argument("--files", type=Path, help="the folder of the pictures to pack (default: the source's)")
    arguments = parser.parse_args()
    folder = arguments.files or arguments.source.parent
    try:
        story = compile_story(arguments.source)
        if arguments.output:
            arguments.output.write_bytes(story.script(lambda name: (folder / name).read_bytes()))
    except (StoryError, OSError) as error:
        sys.exit(str(error))
    print(json.dumps({"packed": story.packed, "served": story.served, "choices": story.choices}, indent=2))


main()
