"""The ways to make a file."""

import functools
import hashlib
import inspect
import subprocess
from dataclasses import dataclass, fields
from pathlib import Path


def run(*command, feed=b""):
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout


def ffmpeg(*arguments, feed=b""):
    *options, target = arguments
    run("ffmpeg", "-v", "error", "-y", "-filter_threads", 1, *options, "-threads", 1, target, feed=feed)


@functools.cache
def _source_hash(job_class):
    return hashlib.sha256(Path(inspect.getfile(job_class)).read_bytes()).hexdigest()


class Job:
    """A frozen dataclass that makes one file. The result may depend only on its fields (whose `repr` must be the
    same in every run) and on the module that defines it: those are its name in the cache."""

    def make(self, target: Path):
        """Writes `target`, whose suffix gives the format. Its folder is the job's own, for scratch files."""
        raise NotImplementedError

    def key(self):
        values = [getattr(self, field.name) for field in fields(self)]
        values = [value.key() if isinstance(value, Job) else value for value in values]
        return hashlib.sha256(repr((type(self).__name__, _source_hash(type(self)), values)).encode()).hexdigest()


@dataclass(frozen=True)
class Data(Job):
    """Text or bytes, as they are."""

    content: str | bytes

    def make(self, target):
        target.write_bytes(self.content.encode() if isinstance(self.content, str) else self.content)


@dataclass(frozen=True)
class Picture(Job):
    """An SVG document as .png (cut-outs) or .jpg (opaque pictures)."""

    svg: str

    def make(self, target):
        png = run("rsvg-convert", feed=self.svg.encode())
        if target.suffix == ".png":
            target.write_bytes(png)
        else:
            ffmpeg("-threads", 1, "-f", "png_pipe", "-i", "-", "-pix_fmt", "yuvj444p", "-q:v", 3, target, feed=png)


@dataclass(frozen=True)
class Movie(Job):
    """An .mp4 of SVG slides of one size that dissolve into each other, over a sound."""

    slides: tuple[str, ...]
    sound: Job
    seconds_each: float = 2.0

    DISSOLVE = 0.6
    FRAME_RATE = 24

    def make(self, target):
        inputs, graph = [], []
        frames = round((self.seconds_each + self.DISSOLVE) * self.FRAME_RATE)
        for index, svg in enumerate(self.slides):
            slide = target.with_name(f"slide{index}.png")
            Picture(svg).make(slide)
            inputs += ["-framerate", self.FRAME_RATE, "-i", slide]
            held = f"[{index}]format=yuv420p,loop={frames}:1"
            if index == 0:
                graph.append(f"{held}[v0]")
            else:
                dissolve = f"xfade=duration={self.DISSOLVE}:offset={index * self.seconds_each}"
                graph += [f"{held}[s{index}]", f"[v{index - 1}][s{index}]{dissolve}[v{index}]"]
        count = len(self.slides)
        length = count * self.seconds_each + self.DISSOLVE
        graph += [
            f"[v{count - 1}]fade=in:d=0.4,format=yuv420p[v]",
            f"[{count}]apad,afade=out:st={length - 1.5}:d=1.5[a]",
        ]
        sound = target.with_name("sound.wav")
        self.sound.make(sound)
        ffmpeg(
            *inputs,
            "-i",
            sound,
            "-filter_complex",
            ";".join(graph),
            "-map",
            "[v]",
            "-map",
            "[a]",
            "-t",
            length,
            "-c:v",
            "libx264",
            "-preset",
            "veryfast",
            "-crf",
            23,
            "-c:a",
            "aac",
            "-movflags",
            "+faststart",
            target,
        )
