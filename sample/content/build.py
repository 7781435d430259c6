#!/usr/bin/env python3
"""Makes the content host's tree and the app's generated resources from the modules in recipes/."""

import argparse
import importlib
import pkgutil
from pathlib import Path

import recipes
from pipeline.cache import Cache
from pipeline.tree import update


def all_outputs():
    for module in pkgutil.iter_modules(recipes.__path__):
        yield from importlib.import_module(f"recipes.{module.name}").outputs()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("share", type=Path, help="the folder that receives content/ and generated/")
    cache = Cache.of_user()
    made = update(parser.parse_args().share, all_outputs(), cache)
    cache.forget_unused()
    print(f"content: {made} files updated")


if __name__ == "__main__":
    main()
