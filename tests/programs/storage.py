#!/usr/bin/env python3
"""What the data folder survives: storage.py BIN_FOLDER [ROUNDS] [CASE ...]

ROUNDS is the number of kills. The first few fall at fixed places; the rest at moments picked by the round's number.
The cases `full` and `read-only` mount a small disk of their own, and are skipped where the system does not allow that.
"""
import contextlib
import ctypes
import json
import os
import pathlib
import random
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.request

SKIPPED = 77
BIN = pathlib.Path(sys.argv[1]).resolve()
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 1
JOURNEYS = pathlib.Path(__file__).resolve().parent.parent / "journeys"

TERMS = f"include {JOURNEYS}/terms.steps"
STARTED = 'wait-for node ButtonStart'
READ = ["read 102 1", "wait-for scene PlayScene", "wait 1"]
CANNOT_SAVE = 'wait-for "Your data cannot be saved"'
OWN_FILES = {"prefs.json", "Data/rsp", "installation", "dlc/tx_dlc_version_list.dat"}


def check(holds, complaint):
    if not holds:
        sys.exit(f"FAILED: {complaint}")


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

    def files(self):
        data = self.folder / "data"
        return {str(file.relative_to(data)): file.read_bytes() for file in data.rglob("*") if file.is_file()}

    def command(self, name, *steps):
        (self.root / name).write_text("\n".join(steps) + "\n")
        return [str(word) for word in (BIN / "amberwick-drive", "--config", self.root / "config.json",
                                       "--data-dir", self.folder, self.root / name)]

    def start(self, *steps, **options):
        return subprocess.Popen(self.command("run.journey", *steps), cwd=self.root,
                                env={**os.environ, "TMPDIR": str(self.root)}, **options)

    def run(self, *steps):
        check(self.start(*steps).wait() == 0, "the journey above")


@contextlib.contextmanager
def new_world():
    with tempfile.TemporaryDirectory() as root:
        command = [BIN / "amberwick-server", "--port", "0", "--control", "--data-dir", f"{root}/service"]
        with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as service:
            try:
                yield World(pathlib.Path(root), service.stdout.readline().split()[-1])
            finally:
                service.kill()


def die_on_writing(size):
    """The system kills the app in the middle of its first file that is longer."""
    def limit():
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return limit


def kills(world):
    began = time.monotonic()
    world.run(TERMS, *READ)
    seconds = time.monotonic() - began
    whole = {file.read_bytes() for file in (BIN.parent / "share/content").rglob("*") if file.is_file()}

    for number in range(ROUNDS):
        shutil.rmtree(world.folder)
        world.tell("forget-calls")
        dice = random.Random(number)
        if number == 0:
            app = world.start(TERMS, *READ, preexec_fn=die_on_writing(250_000))
        elif number % 3 == 0:
            app = world.start(TERMS, *READ, preexec_fn=die_on_writing(int(2 ** dice.uniform(5, 18))))
        else:
            app = world.start(TERMS, *READ)
            if number % 3 == 1:  # as soon as the account has been used
                while app.poll() is None and not world.accounts():
                    time.sleep(0.002)
            else:
                time.sleep(dice.uniform(0, seconds))
            app.kill()
        check(app.wait() in (0, -signal.SIGKILL, -signal.SIGXFSZ), f"round {number} failed before its kill")

        world.run(STARTED, *READ)
        check(len(world.accounts()) == 1, f"round {number} lost the account")
        for name, content in world.files().items():
            check(name in OWN_FILES or content in whole, f"round {number} left {name} unfinished")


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
        subprocess.run(remount(spoil()), shell=True, check=True)
        world.run(CANNOT_SAVE, 'tap "Retry"', "wait 2", CANNOT_SAVE, 'tap "Quit"', "wait-for quit")
        check(not world.accounts(), "an account was made that cannot be kept")
        world.run(CANNOT_SAVE, f'shell "{remount(mend)}"', 'tap "Retry"', TERMS, STARTED)

        # A reader is told at the start and at each story, and reads on once there is room.
        stored = world.files()
        subprocess.run(remount(spoil()), shell=True, check=True)
        world.run(CANNOT_SAVE, 'tap "Yes"', "wait 2", "read 401 1", CANNOT_SAVE, 'tap "Yes"',
                  "wait-for scene HomeScene")
        check(world.files() == stored, "what was stored has changed")
        world.run(CANNOT_SAVE, 'tap "Yes"', "wait 2", "read 102 1", "wait 2", CANNOT_SAVE,
                  f'shell "{remount(mend)}"', 'tap "Retry"', "wait-for scene PlayScene")
        check(len(world.accounts()) == 1, "the account was lost")


def full(world):
    unwritable(world, lambda: f"size={shutil.disk_usage(world.folder).used}", "size=500m")


def read_only(world):
    unwritable(world, lambda: "ro", "rw")


def two_copies(world):
    second = " ".join(world.command("second.journey", "wait 5"))
    world.run(TERMS, f'shell "! {second} 2>second.log"', *READ, "restart", STARTED, "expect-not node PolicyAgreePopup")
    check("another copy is using" in (world.root / "second.log").read_text(), "the second copy was not turned away")
    check(len(world.accounts()) == 1, "the account was lost")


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
    logged = [f'allow failure "{text}"' for text in ("PackageReader", "refused the file name", "Not a vertical script")]
    world.run(*logged, TERMS, *links, "wait 2", *refused * 3, "download 1", "read 401 1",
              f'tap-until "Line {len(names) - 1}."')
    with contextlib.suppress(BlockingIOError):
        check(False, f"a file outside was touched: {re.findall(rb'[a-z.]{3,}', os.read(watch, 4096))}")


CASES = {"kills": kills, "full": full, "read-only": read_only, "two-copies": two_copies, "hostile-names": hostile_names}


def main():
    names = sys.argv[3:] or list(CASES)
    if {"full", "read-only"} & set(names) and "AMBERWICK_OWN_MOUNTS" not in os.environ:
        if subprocess.run("unshare -Urm mount -t tmpfs tmpfs /tmp", shell=True).returncode != 0:
            return SKIPPED
        os.execvpe("unshare", ["unshare", "-Urm", sys.executable, *sys.argv], {**os.environ, "AMBERWICK_OWN_MOUNTS": "1"})
    for name in names:
        with new_world() as world:
            CASES[name](world)
        print(f"{name}: survived", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
