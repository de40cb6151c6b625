#!/usr/bin/env python3
"""Renders the ABC scores under assets/sound into Ogg clips and an index of their lengths.

usage: bake.py SCORES OUT CACHE SOUND_FONT

assets/sound/README.md describes the scores. A clip is kept in CACHE under the hash of its score.
"""

import hashlib
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

RATE = 44100
SAMPLES_PER_SECOND = 2 * RATE  # left and right in turn
CEILING = 0.84  # leaves the encoder room to overshoot
FAINTEST = 1e-4  # the synthesiser is never quite silent
RECIPE = Path(__file__).read_bytes()


@dataclass
class Score:
    clip: str
    abc: str

    def remarks(self, name):
        """The numbers of each "r:name 1 2 3" line."""
        return [[float(n) for n in line.split()] for line in re.findall(rf"^r:{name}\b(.*)$", self.abc, re.M)]

    def remark(self, name, fallback=None):
        return next((numbers[0] for numbers in self.remarks(name)), fallback)


def read_scores(root):
    for file in sorted(root.glob("*/*.abc")):
        shared, *tunes = re.split(r"^X:.*\n", file.read_text(), flags=re.M)
        for tune in tunes:
            title, body = tune.split("\n", 1)
            lines = [line for line in (shared + body).splitlines() if line.strip()]
            yield Score(f"{file.parent.name}/{title.removeprefix('T:').strip()}", "\n".join(["X:1", title, *lines, ""]))


def run(*command):
    done = subprocess.run(command, capture_output=True, text=True)
    # A bar of the wrong length is a slip, but the voices of an effect may well end apart.
    complaints = re.findall(r"^(?:Error|Warning)(?!.*quarter notes long).*", done.stdout + done.stderr, re.M)
    if done.returncode != 0 or complaints:
        raise RuntimeError(f"{command[0]}: " + ("\n".join(complaints) or done.stderr))


def perform(score, sound_font, folder):
    # The closing rest lets the last notes and the room ring out; a note struck with no force keeps it from being cut.
    # Turning the volume down for that note will not do: in an effect that mutes the whole first voice.
    notes = re.sub(r"^r:.*\n", "", score.abc, flags=re.M)
    (folder / "score.abc").write_text(notes + "[V:1][L:1/4][M:none] z20 [I:MIDI=beat 0 0 0 0] C,,/8 |]\n")
    run("abc2midi", folder / "score.abc", "-o", folder / "score.mid")
    room = score.remark("room", 0.35)
    run("fluidsynth", "-niq", "-g", "0.5", "-r", str(RATE), "-C", "0", "-o", "synth.dynamic-sample-loading=1",
        "-o", f"synth.reverb.room-size={room}", "-o", "synth.reverb.level=0.8", "-T", "raw", "-O", "float",
        "-F", folder / "score.raw", sound_font, folder / "score.mid")
    return array("f", (folder / "score.raw").read_bytes())


def add_gust(samples, start, seconds, first_pitch, last_pitch, strength, crest):
    """Noise through a sweeping band-pass filter: wind, fire and rustles, which no instrument plays well."""
    chance = random.Random(int(first_pitch))
    frames = int(seconds * RATE)
    for side in (0, 1):
        low = band = 0.0
        for frame in range(frames):
            share = frame / frames
            pitch = first_pitch * (last_pitch / first_pitch) ** share
            tuning = 2 * math.sin(math.pi * pitch / RATE)
            low += tuning * band
            band += tuning * (chance.uniform(-1, 1) - low - 0.6 * band)
            swell = share / crest if share < crest else (1 - share) / (1 - crest)
            samples[2 * (int(start * RATE) + frame) + side] += band * swell * swell * strength / math.sqrt(tuning)


def peak_of(samples):
    return max(max(samples), -min(samples))


def trimmed(samples, longest):
    """Starts with the first sound, so that nothing is late, and fades out with the last."""
    peak = peak_of(samples)
    first = next(i for i, sample in enumerate(samples) if abs(sample) > peak / 300) & ~1
    last = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > peak / 150) & ~1
    samples = samples[first : min(last, first + int(longest * RATE) * 2)]
    fade = min(len(samples) // 3, SAMPLES_PER_SECOND // 2)
    for i in range(fade):
        samples[-1 - i] *= i / fade
    return samples


def looped(samples, seconds):
    """Lays what rings on past the end over the beginning, so that the loop has no seam."""
    length = int(seconds * RATE) * 2
    loop = samples[:length]
    for i, sample in enumerate(samples[length:]):
        loop[i % length] += sample
    return loop


def levelled(samples, decibels):
    """Brings the loudest fifth of a second to the given level, short of clipping."""
    window = SAMPLES_PER_SECOND // 5
    loudest = max(math.hypot(*samples[i : i + window]) for i in range(0, len(samples), window // 4)) / math.sqrt(window)
    gain = 32767 * min(10 ** (decibels / 20) / loudest, CEILING / peak_of(samples))
    return array("h", (round(sample * gain) for sample in samples))


def render(score, sound_font, cached):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        samples = perform(score, sound_font, folder)
        if peak_of(samples) < FAINTEST:
            raise RuntimeError("its notes cannot be heard")
        loudness = peak_of(samples)
        for start, seconds, first_pitch, last_pitch, strength, crest in score.remarks("gust"):
            add_gust(samples, start, seconds, first_pitch, last_pitch, strength * loudness * 0.5, crest)
        loop = score.remark("loop")
        samples = looped(samples, loop) if loop else trimmed(samples, score.remark("longest", 600))
        (folder / "clip.raw").write_bytes(levelled(samples, score.remark("level", -17)).tobytes())
        draft = cached.with_suffix(f".{os.getpid()}")
        run("oggenc", "-Q", "-r", "-R", str(RATE), "-q", "4", "-o", draft, folder / "clip.raw")
        draft.replace(cached)


def seconds_of(clip):
    """The last page of an Ogg stream says how many frames have gone before its end."""
    stream = clip.read_bytes()
    last_page = stream.rindex(b"OggS")
    return int.from_bytes(stream[last_page + 6 : last_page + 14], "little") / RATE


def bake(score, out, cache, sound_font):
    cached = cache / (hashlib.sha1(RECIPE + score.abc.encode()).hexdigest() + ".ogg")
    try:
        if not cached.exists():
            render(score, sound_font, cached)
    except RuntimeError as error:
        raise SystemExit(f"assets/sound/{score.clip}: {error}") from None
    clip = out / f"{score.clip}.ogg"
    clip.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(cached, clip)
    return f"{score.clip} {seconds_of(clip):.3f}\n"


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    scores, out, cache, sound_font = map(Path, sys.argv[1:])
    cache.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        jobs = [pool.submit(bake, score, out, cache, sound_font) for score in read_scores(scores)]
        index = "".join(job.result() for job in jobs)
    (out / "index.txt").write_text(index)


if __name__ == "__main__":
    main()
