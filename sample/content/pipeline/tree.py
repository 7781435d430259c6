"""Brings the output folders in line with what the recipes list."""

import json
import os
import shutil
from concurrent.futures import ProcessPoolExecutor
from pathlib import PurePath

HOSTED = "content"
BUILT_IN = "generated"


def hosted(path, job):
    """A file of the content host."""
    return f"{HOSTED}/{path}", job


def built_in(path, job):
    """A resource that ships with the app."""
    return f"{BUILT_IN}/{path}", job


def update(share, outputs, cache):
    """Makes what is missing or changed, removes what no recipe lists, and returns the number of files written."""
    jobs, entries = {}, {}
    for path, job in outputs:
        entry = job.key() + PurePath(path).suffix
        if entries.setdefault(path, entry) != entry:
            raise ValueError(f"two recipes make {path} differently")
        jobs[path] = job

    manifest = share / "content-manifest.json"
    before = json.loads(manifest.read_text()) if manifest.exists() else {}
    stale = [path for path in jobs if before.get(path) != entries[path] or not (share / path).exists()]
    manifest.unlink(missing_ok=True)  # an interrupted run must not leave it vouching for replaced files
    _prune(share, jobs)
    with ProcessPoolExecutor(min(os.cpu_count(), 6)) as pool:
        for task in [pool.submit(_install, share / path, entries[path], jobs[path], cache) for path in stale]:
            task.result()
    manifest.write_text(json.dumps(entries, indent=0))
    return len(stale)


def _install(target, entry, job, cache):
    try:
        made = cache.fetch(entry, job)
    except RuntimeError as error:
        raise RuntimeError(f"{target}: {error}") from None
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(made, partial := target.with_name(f"{target.name}.part"))
    partial.replace(target)


def _prune(share, wanted):
    for root in (share / HOSTED, share / BUILT_IN):
        root.mkdir(parents=True, exist_ok=True)
        for path in sorted(root.rglob("*"), reverse=True):
            if not path.is_dir():
                if path.relative_to(share).as_posix() not in wanted:
                    path.unlink()
            elif not any(path.iterdir()):
                path.rmdir()
