"""The game's sounds, made here by synthesis (nothing is recorded or downloaded).

`CLIPS` names every clip with its length in seconds; the scene generators take clip
lengths from it, and `build()` writes content/sounds/<name>.wav (mono, 16-bit PCM)."""

import math
import os
import random
import struct
import wave


RATE = 22050
MUSIC_RATE = 11025

# name -> (length in seconds, synthesis)
CLIPS = {}


def clip(name, length, rate=RATE):
    def register(fn):
        CLIPS[name] = (length, fn, rate)
        return fn
    return register


def _env(t, length, attack=0.01, release=0.05):
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def _square(phase):
    return 1.0 if (phase % 1.0) < 0.5 else -1.0


def _saw(phase):
    return 2.0 * (phase % 1.0) - 1.0


@clip("truck_engine", 2.0)
def engine(t, L):
    # A diesel idle: a low sawtooth with firing pulses, looping cleanly at 2 s (whole cycles).
    f = 30.0
    pulse = 0.5 + 0.5 * _square(t * 15.0)
    return 0.45 * _saw(t * f) * (0.6 + 0.4 * pulse) + 0.15 * math.sin(2 * math.pi * 60 * t)


@clip("truck_gear_shift", 0.3)
def gear(t, L):
    return 0.5 * random.uniform(-1, 1) * math.exp(-t * 18) + 0.3 * math.sin(2 * math.pi * 180 * t) * math.exp(-t * 25)


@clip("truck_beeper", 0.8)
def beeper(t, L):
    return 0.5 * math.sin(2 * math.pi * 1100 * t) if t < 0.4 else 0.0


@clip("truck_indicator", 0.8)
def indicator(t, L):
    # The relay of a turn signal: a click as the lamps light (at 0) and a softer one as they
    # go out (at 0.4), one period of the lamps' blink, looping.
    click = lambda dt, gain: gain * math.sin(2 * math.pi * 1800 * dt) * math.exp(-dt * 120) if dt >= 0 else 0.0
    return click(t, 0.5) + click(t - 0.4, 0.3)


@clip("truck_crash", 1.2)
def crash(t, L):
    return 0.8 * random.uniform(-1, 1) * math.exp(-t * 4) + 0.3 * math.sin(2 * math.pi * 70 * t) * math.exp(-t * 6)


def _horn(freqs, t, L):
    return 0.35 * sum(_square(t * f) for f in freqs) / len(freqs) * _env(t, L, 0.02, 0.1)


for _k, _chord in enumerate(([311, 370], [220, 277, 330], [415, 523], [185, 233], [294, 370, 440])):
    clip("horn%d" % _k, 1.0 + 0.25 * _k)(lambda t, L, c=_chord: _horn(c, t, L))


@clip("air_brake", 0.6)
def air_brake(t, L):
    return 0.6 * random.uniform(-1, 1) * math.exp(-t * 5) * _env(t, L, 0.005, 0.1)


@clip("car_alarm", 3.0)
def alarm(t, L):
    f = 900 + 400 * math.sin(2 * math.pi * 2 * t)
    return 0.4 * _square(t * f * 0.5) * _env(t, L)


@clip("success_jingle", 2.0)
def success(t, L):
    notes = [523, 659, 784, 1046]
    i = min(3, int(t / 0.35))
    return 0.4 * math.sin(2 * math.pi * notes[i] * t) * _env(t - 0.35 * i, 0.35 if i < 3 else L - 1.05, 0.01, 0.1)


@clip("lost_jingle", 2.0)
def lost(t, L):
    notes = [392, 370, 349, 262]
    i = min(3, int(t / 0.4))
    return 0.4 * _saw(notes[i] * t) * 0.6 * _env(t - 0.4 * i, 0.4 if i < 3 else L - 1.2, 0.01, 0.1)


@clip("till", 0.8)
def till(t, L):
    return 0.4 * (math.sin(2 * math.pi * 2093 * t) + math.sin(2 * math.pi * 2637 * t)) * math.exp(-t * 6)


@clip("beep", 0.3)
def beep(t, L):
    return 0.4 * _square(t * 440) * _env(t, L)


@clip("gift_jingle", 1.5)
def gift(t, L):
    f = 660 * (1 + t)
    return 0.35 * math.sin(2 * math.pi * f * t) * _env(t, L, 0.01, 0.3)


@clip("paint_spray", 0.8)
def spray(t, L):
    return 0.3 * random.uniform(-1, 1) * _env(t, L, 0.05, 0.2)


@clip("box_open", 0.6)
def box(t, L):
    return 0.4 * math.sin(2 * math.pi * (300 + 600 * t) * t) * math.exp(-t * 5)


@clip("city_ambience", 8.0, MUSIC_RATE)
def ambience(t, L):
    return 0.12 * random.uniform(-1, 1) * (0.6 + 0.4 * math.sin(2 * math.pi * 0.25 * t))


def _tune(t, L, melody, bass, beat):
    i = int(t / beat) % len(melody)
    local = t % beat
    m = 0.22 * _square(t * melody[i]) * math.exp(-local * 3) if melody[i] else 0.0
    b = 0.25 * math.sin(2 * math.pi * bass[int(t / (beat * 4)) % len(bass)] * t)
    return (m + b) * _env(t, L, 0.05, 0.05)


@clip("menu_music", 16.0, MUSIC_RATE)
def menu_music(t, L):
    return _tune(t, L, [523, 0, 659, 784, 659, 0, 587, 523], [131, 175, 196, 131], 0.25)


@clip("garage_music", 16.0, MUSIC_RATE)
def garage_music(t, L):
    return _tune(t, L, [392, 440, 0, 523, 440, 392, 0, 330], [98, 110, 131, 98], 0.3)


def length(name):
    return CLIPS[name][0]


def build(content):
    """Writes every clip under `content`/sounds."""
    out = os.path.join(content, "sounds")
    os.makedirs(out, exist_ok=True)
    for name, (L, fn, rate) in sorted(CLIPS.items()):
        random.seed(name)  # the same file every run
        frames = bytearray()
        for i in range(int(L * rate)):
            v = max(-1.0, min(1.0, fn(i / rate, L)))
            frames += struct.pack("<h", int(v * 32000))
        with wave.open(os.path.join(out, name + ".wav"), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(bytes(frames))
