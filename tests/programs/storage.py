#!/usr/bin/env python3
"""What the data folder survives: storage.py BIN_FOLDER [ROUNDS] [CASE ...] [--jobs=N]

ROUNDS is the number of kills. The first few fall at fixed places; the rest at moments picked by the round's number.
The cases `full` and `read-only` mount a small disk of their own, and are skipped where the system does not allow that.
"""
import concurrent.futures
import contextlib
import ctypes
import hashlib
import json
import os
import pathlib
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

SKIPPED = 77
BIN = pathlib.Path(sys.argv[1]).resolve()
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 1
JOURNEYS = pathlib.Path(__file__).resolve().parent.parent / "journeys"

TERMS = f"include {JOURNEYS}/terms.steps"
STARTED = 'wait-for node ButtonStart'
READ = ("read 102 1", "wait-for scene PlayScene", "wait 1")
FIRST_STEPS = (TERMS, "download 1 2 3 4 5 6", *READ)
CANNOT_SAVE = 'wait-for "Your data cannot be saved"'
VERSION_LIST = "dlc/tx_dlc_version_list.dat"
OWN_FILES = {"prefs.json", "Data/rsp", "identity", "installation", VERSION_LIST}


def check(holds, complaint):
    if not holds:
        sys.exit(complaint if complaint.startswith("FAILED") else f"FAILED: {complaint}")


class World:
    """A service that outlives the app, and a data folder."""

    def __init__(self, root, origin):
        self.root, self.origin = root, origin
        self.folder = root / "app"
        self.folder.mkdir()
        settings = (BIN.parent / "share/config/sample.json").read_text()
        (root / "config.json").write_text(settings.replace(json.loads(settings)["API_DOMAIN"], origin))
        for line in ("clock set 1799323200", "set openingMovie false", "set tutorialsDone true",
                     "set allUnlocked true", "set firstName Robin", "set lastName Ashby"):
            self.tell(line)

    def tell(self, line):
        opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        return opener.open(f"{self.origin}/control", line.encode()).read()

    def accounts(self):
        return {call["params"]["uid"] for call in json.loads(self.tell("calls")) if call["key"] == "reader"}

    def files(self, *below):
        """By their names below the data folder and the cache."""
        return {str(file.relative_to(self.folder / folder)): file.read_bytes() for folder in below or ("data", "cache")
                for file in (self.folder / folder).rglob("*") if file.is_file()}

    def command(self, name, *steps, folder=None):
        (self.root / name).write_text("\n".join(steps) + "\n")
        return [str(word) for word in (BIN / "amberwick-drive", "--config", self.root / "config.json",
                                       "--data-dir", folder or self.folder, self.root / name)]

    def start(self, *steps, name="run", folder=None, limit=None):
        """With `limit`, the system kills the app in the middle of its first file that is longer."""
        prefix = ["prlimit", "--core=0", f"--fsize={limit}", "--"] if limit else []
        app = subprocess.Popen(prefix + self.command(f"{name}.journey", *steps, folder=folder), cwd=self.root,
                               env={**os.environ, "TMPDIR": str(self.root)}, stderr=subprocess.PIPE)
        # Through a pipe, which the limit does not count.
        app.log = self.root / f"{name}.log"
        app.copier = threading.Thread(target=copy_into, args=(app.stderr, app.log))
        app.copier.start()
        return app

    def run(self, *steps):
        check(finished(self.start(*steps)) == 0, f"the journey above, in {self.root}")


def copy_into(source, path):
    with path.open("wb") as target:
        shutil.copyfileobj(source, target)


def finished(app):
    """Waits for the app, shows what it wrote, and gives its exit code."""
    code = app.wait()
    app.copier.join()
    sys.stderr.write(app.log.read_text(errors="replace"))
    return code


@contextlib.contextmanager
def new_world():
    with tempfile.TemporaryDirectory() as root:
        command = [BIN / "amberwick-server", "--port", "0", "--control", "--data-dir", f"{root}/service"]
        with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as service:
            try:
                yield World(pathlib.Path(root), service.stdout.readline().split()[-1])
            finally:
                # Asked to end, so that a sanitizer build's leak checker looks at it; killed only after a grace.
                service.terminate()
                try:
                    code = service.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    service.kill()
                    code = service.wait()
                check(code == 0, f"the local service ended with status {code}")


def kill_after_writes(app, folder, count):
    """Kills the app as its file of settings or of their backup has been replaced `count` times: between two steps of
    whatever it stores, where a half-done change would show."""
    libc = ctypes.CDLL(None)
    watch = libc.inotify_init1(0)
    for below in ("data", "data/Data"):
        (folder / below).mkdir(parents=True, exist_ok=True)
        libc.inotify_add_watch(watch, bytes(folder / below), 0x80)  # IN_MOVED_TO
    with open(watch, "rb", buffering=0) as events:
        while app.poll() is None and count > 0:
            if not select.select([events], [], [], 0.05)[0]:
                continue
            buffer = events.read(4096)
            while buffer:
                length = int.from_bytes(buffer[12:16], sys.byteorder)
                name = buffer[16:16 + length].rstrip(b"\0")
                count -= name in (b"prefs.json", b"rsp")
                buffer = buffer[16 + length:]
    app.kill()


def kill_somewhere(world, steps, number, seconds):
    """Starts the app, and kills it at a moment that the round's number picks."""
    dice = random.Random(number)
    if number == 0:
        return world.start(*steps, limit=250_000)
    if number % 3 == 0:
        return world.start(*steps, limit=int(2 ** dice.uniform(5, 18)))
    app = world.start(*steps)
    if number % 6 == 1:  # as soon as the account has been used
        while app.poll() is None and not world.accounts():
            time.sleep(0.002)
        app.kill()
    elif number % 6 == 4:
        kill_after_writes(app, world.folder, dice.randint(1, 14))
    else:
        time.sleep(dice.uniform(0, seconds))
        app.kill()
    return app


def kills(world, rounds=None):
    """From a fresh folder; and, each fourth round, from one whose settings are lost, so that the start restores
    them from their backup."""
    began = time.monotonic()
    world.run(*FIRST_STEPS)
    seconds = time.monotonic() - began
    uid = world.accounts()
    check(len(uid) == 1, "the first start made no account")
    kept = world.root / "kept"
    shutil.copytree(world.folder, kept)
    whole = {file.read_bytes() for file in (BIN.parent / "share/content").rglob("*") if file.is_file()}

    for number in range(ROUNDS) if rounds is None else rounds:
        restoring = number % 4 == 3
        shutil.rmtree(world.folder)
        if restoring:
            shutil.copytree(kept, world.folder)
            (world.folder / "data/prefs.json").unlink()
        world.tell("forget-calls")
        app = kill_somewhere(world, (STARTED,) + READ if restoring else FIRST_STEPS, number, seconds)
        check(finished(app) in (0, -signal.SIGKILL, -signal.SIGXFSZ), f"round {number} failed before its kill")

        world.run(STARTED, *(["expect-not node PolicyAgreePopup"] if restoring else []), *READ)
        accounts = world.accounts()
        check(len(accounts) == 1 and (not restoring or accounts == uid), f"round {number} lost the account: {accounts}")
        files = world.files()
        for name, content in files.items():
            check(name in OWN_FILES or content in whole, f"round {number} left {name} unfinished")
        for item in json.loads(files.get(VERSION_LIST, b"[]")):
            content = files.get(f"dlc/{item['file_path']}")
            check(content is None or hashlib.md5(content).hexdigest() == item["hash"].lower(),
                  f"round {number} counts an old dlc/{item['file_path']} as current")


@contextlib.contextmanager
def small_disk(world):
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=500m", "tmpfs", world.folder], check=True)
    try:
        yield
    finally:
        subprocess.run(["umount", world.folder], check=True)


def unwritable(world, spoil, mend):
    def remount(options):
        return f"mount -o remount,{options} {world.folder}"

    with small_disk(world):
        # A newcomer gets no account that could not be kept.
        (world.folder / "data").mkdir()
        (world.folder / "data/ballast").write_bytes(bytes(8192))
        subprocess.run(remount(spoil), shell=True, check=True)
        world.run(CANNOT_SAVE, 'tap "Retry"', "wait 2", CANNOT_SAVE, 'tap "Quit"', "wait-for quit")
        check(not world.accounts(), "an account was made that cannot be kept")
        world.run(CANNOT_SAVE, f'shell "{remount(mend)}"', 'tap "Retry"', TERMS, STARTED)

        # A reader is told at the start and at each story, and reads on once there is room.
        stored = world.files("data")
        subprocess.run(remount(spoil), shell=True, check=True)
        world.run(CANNOT_SAVE, 'tap "Yes"', "wait 2", "read 401 1", CANNOT_SAVE, 'tap "Yes"',
                  "wait-for scene HomeScene")
        check(world.files("data") == stored, "what was stored has changed")
        world.run(CANNOT_SAVE, 'tap "Yes"', "wait 2", "read 102 1", "wait 2", CANNOT_SAVE,
                  f'shell "{remount(mend)}"', 'tap "Retry"', "wait-for scene PlayScene")
        check(len(world.accounts()) == 1, "the account was lost")

        # Settings that cannot be saved in mid-run are told of once, and reach the disk once there is room. A story's
        # page keeps the visit.
        stored = world.files("data")
        world.run(STARTED, 'tap-until scene HomeScene by WebViewPopup/CloseButton "Tap to start"', "wait 2",
                  f'shell "{remount(spoil)}"', 'tap "A Light Left Burning"', CANNOT_SAVE, 'tap "Yes"', "wait 10",
                  'expect-not "Your data cannot be saved"', f'shell "{remount(mend)} && sleep 3"', "wait 2")
        now = world.files("data")
        check(stored.keys() <= now.keys(), f"what was stored was lost: {stored.keys() - now.keys()}")
        check(now["prefs.json"] != stored["prefs.json"], "the settings did not reach the disk")
        check(len(world.accounts()) == 1, "the account was lost")


def full(world):
    # As much room as is used when the remount comes.
    unwritable(world, f"size=$(($(stat -f -c '%S*(%b-%f)' {world.folder})))", "size=500m")


def read_only(world):
    unwritable(world, "ro", "rw")


def two_copies(world):
    second = " ".join(world.command("second.journey", "wait 5"))
    world.run(TERMS, f'shell "! {second} 2>second.log"', *READ, "restart", STARTED, "expect-not node PolicyAgreePopup")
    check("another copy is using" in (world.root / "second.log").read_text(), "the second copy was not turned away")
    check(len(world.accounts()) == 1, "the account was lost")

    # Two started at once on a new folder: one goes on, the other leaves it alone.
    for attempt in range(3):
        world.tell("forget-calls")
        folder = world.root / f"race-{attempt}"
        copies = [world.start(TERMS, *READ, name=f"race-{copy}", folder=folder) for copy in range(2)]
        outcomes = sorted((finished(copy), "another copy is using" in copy.log.read_text()) for copy in copies)
        check(outcomes[0] == (0, False) and outcomes[1][1], f"two copies at once ended so: {outcomes}")
        check(len(world.accounts()) == 1, "two copies at once made two accounts")


def hostile_names(world):
    outside = world.root / "outside"
    outside.mkdir()
    for extension in ("", ".png", "-face.png", ".mp3", ".json", ".bytes"):
        (outside / f"bait{extension}").write_text("[]")
    libc = ctypes.CDLL(None)
    watch = libc.inotify_init1(os.O_NONBLOCK)
    check(libc.inotify_add_watch(watch, bytes(outside), 0xFFF) >= 0, "the bait cannot be watched")

    up = "../" * 20 + str(outside)[1:]
    names = [f"{up}/bait", f"{up}/new", f"{outside}/bait", f"{outside}/new", f"{up}/new".replace("..", "%2e%2e")]

    script = world.folder / "data/Story/4/json/story/40111.json"
    script.parent.mkdir(parents=True)
    script.write_text(json.dumps([{"version": "1"}] + [
        {"SetId": "0", "Background_Area": f"{name}.png", "Sound_Bgm": f"{name}.mp3", "DownName_Area": "",
         "People_Area_1": {"img": f"{name}-face", "layer": 1}, "DownText_Area": f"Line {number}."}
        for number, name in enumerate(names)]))
    listed = [{"file_path": name, "file_dir": "common/1.0.0/", "hash": "", "download_group": 1} for name in names]
    world.tell(f"fail /download_api.php patch dlc_list {json.dumps(listed)}")
    for name in names[:3]:
        world.tell(f"fail /api/get_script_api.php patch script_id {name} times 1")
    # Whatever is asked of the content host, it has something to save.
    for path in ("/contents/*", "/dlc/*", f"{outside}/*"):
        world.tell(f"fail {path} garbage")

    refused = ["read 102 1", 'wait-for "Unable to load file."', 'tap "Yes"', "wait-for scene HomeScene"]
    links = [f"link {link}" for link in (f"amberwick://title/{up}/bait", f"file://{outside}/bait")]
    logged = [f'allow failure "{text}"' for text in ("PackageReader", "refused the file name")]
    world.run(*logged, TERMS, *links, "wait 2", *refused * 3, "download 1", "read 401 1",
              f'tap-until "Line {len(names) - 1}."')
    with contextlib.suppress(BlockingIOError):
        check(False, f"a file outside was touched: {re.findall(rb'[a-z.]{3,}', os.read(watch, 4096))}")


CASES = {"kills": kills, "full": full, "read-only": read_only, "two-copies": two_copies, "hostile-names": hostile_names}


def parallel_kills(jobs):
    """The rounds of `kills`, shared among worlds of their own. Each world stops at its first failure."""
    def share(first):
        try:
            with new_world() as world:
                kills(world, range(first, ROUNDS, jobs))
        except SystemExit as failure:
            return str(failure)
        return None
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        failures = [failure for failure in pool.map(share, range(jobs)) if failure]
    check(not failures, "\n".join(failures))


def main():
    jobs = next((int(word.split("=")[1]) for word in sys.argv[3:] if word.startswith("--jobs=")), 1)
    names = [word for word in sys.argv[3:] if not word.startswith("--jobs=")] or list(CASES)
    if {"full", "read-only"} & set(names) and "AMBERWICK_OWN_MOUNTS" not in os.environ:
        if subprocess.run("unshare -Urm mount -t tmpfs tmpfs /tmp", shell=True).returncode != 0:
            return SKIPPED
        os.execvpe("unshare", ["unshare", "-Urm", sys.executable, *sys.argv], {**os.environ, "AMBERWICK_OWN_MOUNTS": "1"})
    for name in names:
        if name == "kills" and jobs > 1:
            parallel_kills(min(jobs, ROUNDS))
        else:
            with new_world() as world:
                CASES[name](world)
        print(f"{name}: survived", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
