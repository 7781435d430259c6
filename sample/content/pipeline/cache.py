"""Finished files under the hash of what made them, shared by all of a user's build folders."""

import contextlib
import fcntl
import os
import tempfile
import time
from pathlib import Path

KEEP_SECONDS = 30 * 24 * 3600


class Cache:
    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    @staticmethod
    def of_user():
        return Cache(Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "amberwick-content")

    def fetch(self, name, job):
        """The entry `name`, made first if need be. Of two builds that want it at once, one makes it and one waits."""
        entry = self.folder / name
        with open(self.folder / f"{name}.lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not entry.exists():
                with tempfile.TemporaryDirectory(dir=self.folder) as scratch:
                    made = Path(scratch) / name
                    job.make(made)
                    made.replace(entry)
            entry.touch()
        return entry

    def forget_unused(self):
        oldest = time.time() - KEEP_SECONDS
        for entry in self.folder.iterdir():
            with contextlib.suppress(FileNotFoundError):  # another build is tidying too
                if entry.is_file() and entry.stat().st_mtime < oldest:
                    entry.unlink()
