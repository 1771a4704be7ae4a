#!/usr/bin/env python3
"""Synthesizes the suite's sound effects as 16-bit mono wave files at 44,100 Hz.

Usage: make_sounds.py [output folder]   (default: the "wave" folder beside this script)

Every sound is built from sine, triangle, square and noise sources with simple envelopes and
filters, then scaled to its own peak level (at most -1.4 dBFS), so nothing clips.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(dst, src, at=0.0, gain=1.0):
    start = int(round(at * RATE))
    need = start + len(src)
    if len(dst) < need:
        dst.extend([0.0] * (need - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def envelope(n, attack, decay_rate=0.0, release=0.01, sustain_hold=None):
    """Linear attack, exponential decay (per second), short linear release at the end."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        t = i / RATE
        g = min(1.0, i / a)
        if decay_rate:
            g *= math.exp(-decay_rate * max(0.0, t - attack))
        if i > n - r:
            g *= (n - i) / r
        out.append(g)
    return out


def osc(freq, seconds, shape="sine", harmonics=None, vibrato=(0.0, 0.0)):
    """freq: a number or a function of time (a sweep). Phase is integrated, so sweeps are smooth."""
    n = int(round(seconds * RATE))
    phase = 0.0
    out = []
    vib_rate, vib_depth = vibrato
    for i in range(n):
        t = i / RATE
        f = freq(t) if callable(freq) else freq
        if vib_depth:
            f *= 1.0 + vib_depth * math.sin(2 * math.pi * vib_rate * t)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "triangle":
            x = (phase / (2 * math.pi)) % 1.0
            v = 4 * x - 1 if x < 0.5 else 3 - 4 * x
        elif shape == "square":
            # band-limited: the odd harmonics below 10 kHz
            v = 0.0
            k = 1
            while k * f < 10000 and k <= 15:
                v += math.sin(k * phase) / k
                k += 2
            v *= 4 / math.pi * 0.8
        elif shape == "saw":
            v = 0.0
            k = 1
            while k * f < 10000 and k <= 24:
                v += math.sin(k * phase) / k
                k += 1
            v *= 0.55
        else:
            raise ValueError(shape)
        if harmonics:
            for k, amp in harmonics:
                v += amp * math.sin(k * phase)
        out.append(v)
    return out


def noise(seconds, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


def lowpass(samples, cutoff):
    """One-pole low-pass; cutoff a number or a function of time."""
    out = []
    y = 0.0
    for i, x in enumerate(samples):
        c = cutoff(i / RATE) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-2 * math.pi * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def apply(samples, env):
    return [s * e for s, e in zip(samples, env)]


def bell(freq, seconds, decay=6.0, gain=1.0):
    """A bright struck tone: fundamental with a few inharmonic partials."""
    tone = osc(freq, seconds, "sine", harmonics=[(2.0, 0.45), (3.0, 0.22), (4.2, 0.12), (5.4, 0.06)])
    return [v * gain for v in apply(tone, envelope(len(tone), 0.004, decay, 0.02))]


def brass(freq, seconds, gain=1.0):
    tone = osc(freq, seconds, "saw", vibrato=(5.5, 0.004))
    tone = lowpass(tone, lambda t: 1800 + 2500 * min(1.0, t / 0.05))
    return [v * gain for v in apply(tone, envelope(len(tone), 0.02, 1.2, 0.04))]


def marimba(freq, seconds, gain=1.0):
    tone = osc(freq, seconds, "sine", harmonics=[(4.0, 0.25), (9.9, 0.05)])
    return [v * gain for v in apply(tone, envelope(len(tone), 0.002, 14.0, 0.02))]


def note(name):
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    pc = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        pc += 1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + pc
    return 440.0 * 2 ** ((midi - 69) / 12)


def sequence(notes, voice, step, tail):
    """notes: a list of (name or list of names, beats); step: seconds a beat."""
    out = []
    t = 0.0
    for names, beats in notes:
        if names:
            for nm in (names if isinstance(names, list) else [names]):
                mix_into(out, voice(note(nm), beats * step + tail), t, 1.0)
        t += beats * step
    return out


def finish(samples, peak, fade=0.01, rms_db=-14.0):
    """Removes any offset, fades the edges and scales the sound to a loudness (RMS level in
    dBFS) so that the effects sound equally loud, but never above its peak (a fraction of full
    scale)."""
    if not samples:
        return samples
    mean = sum(samples) / len(samples)
    samples = [s - mean for s in samples]
    f = max(1, int(fade * RATE))
    for i in range(min(f, len(samples))):
        samples[i] *= i / f
        samples[-1 - i] *= i / f
    top = max(abs(s) for s in samples) or 1.0
    rms = math.sqrt(sum(s * s for s in samples) / len(samples)) or 1.0
    gain = min(peak / top, 10 ** (rms_db / 20) / rms)
    return [s * gain for s in samples]


def write(folder, name, samples):
    path = os.path.join(folder, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767)))))
                          for s in samples)
        w.writeframes(frames)
    return path


# ---- the sounds ------------------------------------------------------------------------

def win0():      # the big piece slides sideways: a quick rising two-note chime
    return finish(sequence([("E6", 1), ("B6", 2)], lambda f, s: bell(f, s, 9.0), 0.07, 0.12), 0.7, rms_db=-17.0)


def win6():      # the big piece moves down: a falling-then-rising marimba figure
    return finish(sequence([("G5", 1), ("D5", 1), ("G5", 2)], marimba, 0.07, 0.15), 0.7, rms_db=-17.0)


def win1():      # a stage cleared: a bright arpeggio ending on a chord
    notes = [("C5", 1), ("E5", 1), ("G5", 1), (["C6", "E6", "G5"], 4)]
    return finish(sequence(notes, lambda f, s: bell(f, s, 4.0), 0.09, 0.35), 0.85)


def win2():      # a sparkling run up a pentatonic scale
    names = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6"]
    out = sequence([(n, 1) for n in names], lambda f, s: bell(f, s, 7.0, 0.8), 0.055, 0.3)
    shimmer = bell(note("C7"), 0.45, 5.0, 0.35)
    mix_into(out, shimmer, 9 * 0.055)
    return finish(out, 0.85)


def win3():      # a little brass fanfare: ta-ta-ta-taaa
    notes = [("G4", 1), ("C5", 1), ("E5", 1), (["G5", "C5", "E5"], 4)]
    return finish(sequence(notes, brass, 0.11, 0.08), 0.85)


def win4():      # bells: three notes rising to a ringing chord
    notes = [("E5", 1), ("G5", 1), (["C6", "G5", "E5"], 5)]
    return finish(sequence(notes, lambda f, s: bell(f, s, 3.5), 0.14, 0.3), 0.85)


def win5():      # the big fanfare of a finished game
    notes = [("C5", 1), ("C5", 1), ("C5", 1), ("E5", 2), ("C5", 1), ("E5", 1), (["G5", "C5", "E5"], 5)]
    out = sequence(notes, brass, 0.1, 0.06)
    mix_into(out, bell(note("C6"), 0.6, 4.0, 0.5), 7 * 0.1)
    return finish(out, 0.85)


def fail1():     # a low falling "wah-wah"
    out = []
    for i, (f0, f1) in enumerate([(233.0, 220.0), (208.0, 174.6)]):
        seg = osc(lambda t, f0=f0, f1=f1: f0 + (f1 - f0) * min(1.0, t / 0.3), 0.34, "saw",
                  vibrato=(7.0, 0.01))
        seg = lowpass(seg, lambda t: 500 + 900 * math.exp(-t * 6))
        seg = apply(seg, envelope(len(seg), 0.02, 2.0, 0.05))
        mix_into(out, seg, i * 0.32)
    return finish(out, 0.85)


def fail2():     # a buzzer
    seg = osc(110.0, 0.6, "square", vibrato=(11.0, 0.015))
    seg = lowpass(seg, 1400)
    seg = apply(seg, envelope(len(seg), 0.01, 0.8, 0.06))
    return finish(seg, 0.85)


def moveto():    # a soft wooden "tock"
    tone = osc(lambda t: 520 * math.exp(-t * 6) + 260, 0.15, "sine")
    tone = apply(tone, envelope(len(tone), 0.002, 28.0, 0.02))
    knock = lowpass(noise(0.15, 11), 2500)
    knock = apply(knock, envelope(len(knock), 0.001, 120.0, 0.02))
    return finish(mix_into(tone, knock, 0, 0.4), 0.6, 0.004, -18.0)


def click():     # a short soft click
    tick = osc(1900.0, 0.1, "sine")
    tick = apply(tick, envelope(len(tick), 0.0005, 90.0, 0.01))
    snap = highpass(noise(0.1, 5), 1500)
    snap = apply(snap, envelope(len(snap), 0.0005, 220.0, 0.01))
    return finish(mix_into(tick, snap, 0, 0.6), 0.5, 0.002, -22.0)


def shot1():     # the player's tank gun: a "pew" with a thump
    pew = osc(lambda t: 300 + 1500 * math.exp(-t * 14), 0.28, "square")
    pew = lowpass(pew, 4000)
    pew = apply(pew, envelope(len(pew), 0.002, 9.0, 0.03))
    thump = lowpass(noise(0.28, 21), 700)
    thump = apply(thump, envelope(len(thump), 0.001, 18.0, 0.03))
    return finish(mix_into(pew, thump, 0, 1.2), 0.85)


def shot2():     # the enemy's cannon: a low boom
    boom = osc(lambda t: 45 + 110 * math.exp(-t * 10), 0.4, "sine")
    boom = apply(boom, envelope(len(boom), 0.002, 7.0, 0.04))
    blast = lowpass(noise(0.4, 31), lambda t: 300 + 2500 * math.exp(-t * 18))
    blast = apply(blast, envelope(len(blast), 0.001, 10.0, 0.04))
    return finish(mix_into(boom, blast, 0, 1.4), 0.85)


def shot3():     # the laser of the shooting game: a bright falling zap
    zap = osc(lambda t: 450 + 2600 * math.exp(-t * 11), 0.32, "square", vibrato=(38.0, 0.05))
    zap = lowpass(zap, 6000)
    zap = apply(zap, envelope(len(zap), 0.002, 6.0, 0.04))
    ring = osc(lambda t: 900 + 3000 * math.exp(-t * 11), 0.32, "sine")
    ring = apply(ring, envelope(len(ring), 0.002, 9.0, 0.04))
    return finish(mix_into(zap, ring, 0, 0.5), 0.85)


def bomb():      # an explosion with a rumbling tail
    n = noise(1.2, 41)
    body = lowpass(lowpass(n, lambda t: 150 + 3500 * math.exp(-t * 5)), 2500)
    body = apply(body, envelope(len(body), 0.003, 3.2, 0.1))
    rumble = osc(lambda t: 38 + 50 * math.exp(-t * 4), 1.2, "sine")
    rumble = apply(rumble, envelope(len(rumble), 0.005, 3.0, 0.1))
    crack = highpass(noise(0.08, 43), 2000)
    crack = apply(crack, envelope(len(crack), 0.0005, 60.0, 0.01))
    out = mix_into(body, rumble, 0, 0.8)
    mix_into(out, crack, 0, 0.6)
    return finish(out, 0.85)


def choo():      # the snake swallows a number: a gulp
    out = []
    for at, f0, f1 in [(0.0, 170.0, 420.0), (0.13, 240.0, 520.0)]:
        g = osc(lambda t, f0=f0, f1=f1: f0 + (f1 - f0) * min(1.0, t / 0.09), 0.14, "sine",
                harmonics=[(2.0, 0.3)])
        g = apply(g, [math.sin(math.pi * min(1.0, i / len(g))) for i in range(len(g))])
        mix_into(out, g, at)
    return finish(out, 0.85)


def woop():      # a wrong number: a rising "whoop" that falls back
    up = osc(lambda t: 260 * 2 ** (1.6 * math.sin(math.pi * min(1.0, t / 0.42))), 0.45, "triangle",
             vibrato=(9.0, 0.02))
    up = apply(up, envelope(len(up), 0.02, 1.5, 0.06))
    return finish(up, 0.85)


SOUNDS = {
    "win0.wav": win0, "win1.wav": win1, "win2.wav": win2, "win3.wav": win3, "win4.wav": win4,
    "win5.wav": win5, "win6.wav": win6,
    "fail1.wav": fail1, "fail2.wav": fail2,
    "MoveTo.wav": moveto, "click.wav": click,
    "shit1.wav": shot1, "shit2.wav": shot2, "shit3.wav": shot3, "Bomb.wav": bomb,
    "choo.wav": choo, "woop.wav": woop,
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "wave")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        samples = make()
        write(folder, name, samples)
        peak = max(abs(s) for s in samples)
        print(f"{name:12s} {len(samples) / RATE:5.2f} s  peak {20 * math.log10(peak):6.1f} dBFS")


if __name__ == "__main__":
    main()
