#!/usr/bin/env python3
"""Writes the suite's background songs: public-domain children's melodies arranged for
melody, bass and a light accompaniment on General MIDI instruments, as standard MIDI files
(format 1, 480 ticks a quarter note, with a tempo map that slows the final bars).

Usage: make_songs.py [output folder]   (default: the "midi" folder beside this script)

A melody is a list of notes "name:beats" (names like C5, F#4; R is a rest); a song also gives
one chord list per bar (each chord taking an equal part of the bar, or "chord:beats").
"""
import os
import struct
import sys

PPQ = 480

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

CHORDS = {           # root pitch class and the chord's pitch classes
    "C": (0, [0, 4, 7]), "F": (5, [5, 9, 0]), "G": (7, [7, 11, 2]), "G7": (7, [7, 11, 2, 5]),
    "Am": (9, [9, 0, 4]), "Dm": (2, [2, 5, 9]), "Em": (4, [4, 7, 11]), "C7": (0, [0, 4, 7, 10]),
    "D7": (2, [2, 6, 9, 0]),
}


def midi_note(name):
    pc = NOTE_BASE[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pc


def parse_melody(text):
    notes = []
    for item in text.split():
        if item == "|":
            continue
        name, beats = item.split(":")
        notes.append((None if name == "R" else midi_note(name), float(beats)))
    return notes


def parse_chords(bars, beats_per_bar):
    """One entry per bar: chords separated by blanks, each "name" or "name:beats"."""
    out = []
    for bar in bars:
        items = bar.split()
        plain = [i for i in items if ":" not in i]
        fixed = sum(float(i.split(":")[1]) for i in items if ":" in i)
        share = (beats_per_bar - fixed) / len(plain) if plain else 0
        for i in items:
            name, _, beats = i.partition(":")
            out.append((name, float(beats) if beats else share))
    return out


# ---- the songs -------------------------------------------------------------------------
# All in C major (or its relative keys as written), melody around C5.

SONGS = [
    {
        "file": "小星星.Mid", "title": "小星星 (Twinkle, Twinkle, Little Star)",
        "tempo": 100, "meter": 4, "passes": 2,
        "melody": """C5:1 C5:1 G5:1 G5:1 | A5:1 A5:1 G5:2 | F5:1 F5:1 E5:1 E5:1 | D5:1 D5:1 C5:2 |
                     G5:1 G5:1 F5:1 F5:1 | E5:1 E5:1 D5:2 | G5:1 G5:1 F5:1 F5:1 | E5:1 E5:1 D5:2 |
                     C5:1 C5:1 G5:1 G5:1 | A5:1 A5:1 G5:2 | F5:1 F5:1 E5:1 E5:1 | D5:1 D5:1 C5:2""",
        "chords": ["C", "F C", "F C", "G C", "C F", "C G", "C F", "C G", "C", "F C", "F C", "G C"],
        "instruments": (10, 73), "bass": 32, "accomp": 46, "style": "broken",
    },
    {
        "file": "兩隻老虎.Mid", "title": "兩隻老虎 (Frère Jacques)",
        "tempo": 126, "meter": 4, "passes": 3, "canon": 2,
        "melody": """C5:1 D5:1 E5:1 C5:1 | C5:1 D5:1 E5:1 C5:1 | E5:1 F5:1 G5:2 | E5:1 F5:1 G5:2 |
                     G5:0.5 A5:0.5 G5:0.5 F5:0.5 E5:1 C5:1 | G5:0.5 A5:0.5 G5:0.5 F5:0.5 E5:1 C5:1 |
                     C5:1 G4:1 C5:2 | C5:1 G4:1 C5:2""",
        "chords": ["C", "C", "C", "C", "C", "C", "C G", "C G"],
        "instruments": (71, 68), "bass": 33, "accomp": 0, "style": "oompah",
    },
    {
        "file": "倫敦鐵橋垮下來.Mid", "title": "倫敦鐵橋垮下來 (London Bridge Is Falling Down)",
        "tempo": 112, "meter": 4, "passes": 3,
        "melody": """G5:1.5 A5:0.5 G5:1 F5:1 | E5:1 F5:1 G5:2 | D5:1 E5:1 F5:2 | E5:1 F5:1 G5:2 |
                     G5:1.5 A5:0.5 G5:1 F5:1 | E5:1 F5:1 G5:2 | D5:2 G5:2 | E5:1 C5:3""",
        "chords": ["C", "C", "G7", "C", "C", "C", "G7", "C"],
        "instruments": (56, 72), "bass": 32, "accomp": 24, "style": "strum",
    },
    {
        "file": "王老先生有塊地.Mid", "title": "王老先生有塊地 (Old MacDonald Had a Farm)",
        "tempo": 132, "meter": 4, "passes": 2,
        "melody": """C5:1 C5:1 C5:1 G4:1 | A4:1 A4:1 G4:2 | E5:1 E5:1 D5:1 D5:1 | C5:3 G4:1 |
                     C5:1 C5:1 C5:1 G4:1 | A4:1 A4:1 G4:2 | E5:1 E5:1 D5:1 D5:1 | C5:3 G4:0.5 G4:0.5 |
                     C5:1 C5:1 C5:1 G4:0.5 G4:0.5 | C5:1 C5:1 C5:2 |
                     C5:0.5 C5:0.5 C5:1 C5:0.5 C5:0.5 C5:1 | C5:0.5 C5:0.5 C5:0.5 C5:0.5 C5:1 C5:1 |
                     C5:1 C5:1 C5:1 G4:1 | A4:1 A4:1 G4:2 | E5:1 E5:1 D5:1 D5:1 | C5:4""",
        "chords": ["C", "F C", "C G", "C", "C", "F C", "C G", "C", "C", "C", "C", "C G",
                   "C", "F C", "C G", "C"],
        "instruments": (22, 12), "bass": 33, "accomp": 25, "style": "oompah",
    },
    {
        "file": "瑪莉有隻小綿羊.Mid", "title": "瑪莉有隻小綿羊 (Mary Had a Little Lamb)",
        "tempo": 120, "meter": 4, "passes": 3,
        "melody": """E5:1 D5:1 C5:1 D5:1 | E5:1 E5:1 E5:2 | D5:1 D5:1 D5:2 | E5:1 G5:1 G5:2 |
                     E5:1 D5:1 C5:1 D5:1 | E5:1 E5:1 E5:1 E5:1 | D5:1 D5:1 E5:1 D5:1 | C5:4""",
        "chords": ["C", "C", "G", "C", "C", "C", "G", "C"],
        "instruments": (74, 11), "bass": 32, "accomp": 0, "style": "broken",
    },
    {
        "file": "歡樂頌.Mid", "title": "歡樂頌 (Ode to Joy)",
        "tempo": 112, "meter": 4, "passes": 2,
        "melody": """E5:1 E5:1 F5:1 G5:1 | G5:1 F5:1 E5:1 D5:1 | C5:1 C5:1 D5:1 E5:1 | E5:1.5 D5:0.5 D5:2 |
                     E5:1 E5:1 F5:1 G5:1 | G5:1 F5:1 E5:1 D5:1 | C5:1 C5:1 D5:1 E5:1 | D5:1.5 C5:0.5 C5:2 |
                     D5:1 D5:1 E5:1 C5:1 | D5:1 E5:0.5 F5:0.5 E5:1 C5:1 | D5:1 E5:0.5 F5:0.5 E5:1 D5:1 |
                     C5:1 D5:1 G4:2 |
                     E5:1 E5:1 F5:1 G5:1 | G5:1 F5:1 E5:1 D5:1 | C5:1 C5:1 D5:1 E5:1 | D5:1.5 C5:0.5 C5:2""",
        "chords": ["C", "C G", "C", "C G", "C", "C G", "C", "G C", "G C", "G C", "G G", "C G",
                   "C", "C G", "C", "G C"],
        "instruments": (40, 73), "bass": 32, "accomp": 48, "style": "pads",
    },
    {
        "file": "生日快樂.Mid", "title": "生日快樂 (Happy Birthday / Good Morning to All)",
        "tempo": 96, "meter": 3, "passes": 3, "pickup": 1,
        "melody": """G4:0.75 G4:0.25 | A4:1 G4:1 C5:1 | B4:2 G4:0.75 G4:0.25 | A4:1 G4:1 D5:1 |
                     C5:2 G4:0.75 G4:0.25 | G5:1 E5:1 C5:1 | B4:1 A4:1 F5:0.75 F5:0.25 |
                     E5:1 C5:1 D5:1 | C5:2""",
        "chords": ["G7:1", "C", "G7", "G7", "C", "C7", "F", "C:2 G7:1", "C:2"],
        "instruments": (73, 11), "bass": 32, "accomp": 46, "style": "waltz",
    },
    {
        "file": "小蜜蜂.Mid", "title": "小蜜蜂 (Lightly Row)",
        "tempo": 120, "meter": 4, "passes": 2,
        "melody": """G5:1 E5:1 E5:2 | F5:1 D5:1 D5:2 | C5:1 D5:1 E5:1 F5:1 | G5:1 G5:1 G5:2 |
                     G5:1 E5:1 E5:2 | F5:1 D5:1 D5:2 | C5:1 E5:1 G5:1 G5:1 | E5:4 |
                     D5:1 D5:1 D5:1 D5:1 | D5:1 E5:1 F5:2 | E5:1 E5:1 E5:1 E5:1 | E5:1 F5:1 G5:2 |
                     G5:1 E5:1 E5:2 | F5:1 D5:1 D5:2 | C5:1 E5:1 G5:1 G5:1 | C5:4""",
        "chords": ["C", "G7", "C", "C", "C", "G7", "C", "C", "G7", "G7", "C", "C",
                   "C", "G7", "C", "C"],
        "instruments": (79, 13), "bass": 33, "accomp": 4, "style": "broken",
    },
]


# ---- arrangement -----------------------------------------------------------------------

def voicing(chord, low=55):
    """The chord's notes as a close position from low upwards (three or four notes)."""
    _, pcs = CHORDS[chord]
    notes = []
    for pc in pcs:
        n = low + ((pc - low) % 12)
        notes.append(n)
    return sorted(notes)


def bass_note(pc, low=40):
    return low + ((pc - low) % 12)      # E2 .. D#3


def fifth_below_or_above(root):
    f = root + 7
    return f if f <= 52 else root - 5


class Track:
    def __init__(self, name):
        self.name = name
        self.events = []            # (tick, order, bytes)
        self.order = 0

    def add(self, tick, data):
        self.events.append((int(round(tick)), self.order, bytes(data)))
        self.order += 1

    def note(self, tick, length, channel, pitch, velocity):
        self.add(tick, [0x90 | channel, pitch, velocity])
        self.add(tick + length, [0x80 | channel, pitch, 0])

    def setup(self, channel, program, volume, pan, reverb=40):
        self.add(0, [0xB0 | channel, 0, 0])          # bank 0
        self.add(0, [0xC0 | channel, program])
        self.add(0, [0xB0 | channel, 7, volume])
        self.add(0, [0xB0 | channel, 10, pan])
        self.add(0, [0xB0 | channel, 91, reverb])
        self.add(0, [0xB0 | channel, 93, 0])

    def chunk(self):
        out = bytearray()
        name = self.name.encode("utf-8")
        out += vlq(0) + bytes([0xFF, 0x03]) + vlq(len(name)) + name
        last = 0
        # note-offs before note-ons at the same tick, so repeated notes sound again
        for tick, order, data in sorted(self.events, key=lambda e: (e[0], 0 if e[2][0] & 0xF0 == 0x80 else 1, e[1])):
            out += vlq(tick - last) + data
            last = tick
        out += vlq(0) + bytes([0xFF, 0x2F, 0x00])
        return b"MTrk" + struct.pack(">I", len(out)) + bytes(out)


def vlq(value):
    value = int(value)
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def arrange(song):
    meter = song["meter"]
    melody = parse_melody(song["melody"])
    verse_beats = sum(b for _, b in melody)
    pickup = song.get("pickup", 0)
    chords = parse_chords(song["chords"], meter)
    if pickup:
        chords[0] = (chords[0][0], pickup)
    chord_beats = sum(b for _, b in chords)
    assert abs(chord_beats - verse_beats) < 1e-6, (song["file"], verse_beats, chord_beats)
    passes = song["passes"]
    canon = song.get("canon", 0)          # bars of delay of a second voice (a round)
    q = PPQ

    tempo = Track("Tempo")
    mel = Track("Melody")
    mel2 = Track("Melody 2")
    bass = Track("Bass")
    acc = Track("Accompaniment")
    lead1, lead2 = song["instruments"]
    mel.setup(0, lead1, 110, 64, 50)
    mel2.setup(3, lead2, 100, 76, 50)
    bass.setup(1, song["bass"], 96, 58, 30)
    acc.setup(2, song["accomp"], 70, 44, 45)

    def place_melody(track, channel, start, vel):
        t = start
        for pitch, beats in melody:
            if pitch is not None:
                track.note(t * q, beats * q * 0.92, channel, pitch, vel)
            t += beats
        return t

    def place_chords(start, final=False, plain=False):
        t = start
        for name, beats in chords:
            root_pc, _ = CHORDS[name]
            root = bass_note(root_pc)
            v = voicing(name)
            style = "pads" if plain else song["style"]
            # bass: the root on the chord's first beat, the fifth halfway in long chords
            if beats >= 2 and meter == 4:
                bass.note(t * q, beats / 2 * q * 0.9, 1, root, 88)
                bass.note((t + beats / 2) * q, beats / 2 * q * 0.9, 1, fifth_below_or_above(root), 80)
            else:
                bass.note(t * q, min(beats, 1.0 if meter == 3 else beats) * q * 0.9, 1, root, 88)
            if style == "broken":          # gentle broken chord in eighths
                pattern = [v[0], v[2], v[1], v[2]]
                steps = int(round(beats * 2))
                for k in range(steps):
                    acc.note((t + k * 0.5) * q, 0.45 * q, 2, pattern[k % 4], 52 if k % 2 else 58)
            elif style == "oompah":        # chords on the off-beats
                b = 1
                while b < beats:
                    for n in v[:3]:
                        acc.note((t + b) * q, 0.4 * q, 2, n, 50)
                    b += 2
                if beats < 2:
                    for n in v[:3]:
                        acc.note((t + 0.5) * q, 0.3 * q, 2, n, 46)
            elif style == "strum":         # a soft strum on each beat
                for b in range(int(beats)):
                    for i, n in enumerate(v[:3]):
                        acc.note((t + b) * q + i * 12, 0.8 * q, 2, n, 56 if b % 2 == 0 else 46)
            elif style == "waltz":         # oom-pah-pah: chords on beats 2 and 3
                for b in range(1, int(beats)):
                    for n in v[:3]:
                        acc.note((t + b) * q, 0.6 * q, 2, n, 50)
            else:                          # held chords
                for n in v[:3]:
                    acc.note(t * q, beats * q * 0.95, 2, n, 48)
            t += beats
        return t

    t = 0.0
    for p in range(passes):
        # the second pass carries the melody on the other instrument
        track, ch, vel = (mel2, 3, 96) if p % 2 == 1 else (mel, 0, 100)
        place_melody(track, ch, t, vel)
        if canon and p > 0:
            other, och = (mel, 0) if ch == 3 else (mel2, 3)
            # the round: the other voice enters two bars later, a little softer
            start = t + canon * meter
            tt = start
            for pitch, beats in melody:
                if pitch is not None and tt < t + verse_beats + canon * meter:
                    other.note(tt * q, beats * q * 0.92, och, pitch - 12, 78)
                tt += beats
        t = place_chords(t)
    end = t
    if canon:
        # the round's last voice ends over held chords
        hold = canon * meter
        for name in ["C"] * canon:
            root = bass_note(CHORDS[name][0])
            bass.note(t * q, meter * q * 0.9, 1, root, 80)
            for n in voicing(name)[:3]:
                acc.note(t * q, meter * q * 0.95, 2, n, 46)
            t += meter
        end = t
        assert abs(end - (passes * verse_beats + hold)) < 1e-6
    # a final chord, held, under the melody's last note
    final_len = meter
    root = bass_note(0)
    bass.note(end * q, final_len * q, 1, root, 84)
    for n in voicing("C")[:3]:
        acc.note(end * q, final_len * q, 2, n, 52)
    total = end + final_len

    # tempo map: the set tempo, then the last two bars slow down step by step
    bpm = song["tempo"]
    tempo.add(0, [0xFF, 0x58, 0x04, meter, 2, 24, 8])
    tempo.add(0, [0xFF, 0x59, 0x02, 0x00, 0x00])
    tempo.add(0, tempo_event(bpm))
    slow_from = total - 2 * meter
    steps = 4
    for k in range(steps):
        at = slow_from + k * (2 * meter) / steps
        tempo.add(at * q, tempo_event(bpm * (1 - 0.07 * (k + 1))))
    tempo.add(total * q, [0xFF, 0x01, 0x00])      # a marker at the very end
    title = song["title"].encode("utf-8")
    tempo.add(0, [0xFF, 0x03] + list(vlq(len(title))) + list(title))
    return [tempo, mel, mel2, bass, acc], total


def tempo_event(bpm):
    us = int(round(60_000_000 / bpm))
    return [0xFF, 0x51, 0x03, (us >> 16) & 0xFF, (us >> 8) & 0xFF, us & 0xFF]


def seconds(song, total_beats):
    bpm = song["tempo"]
    meter = song["meter"]
    slow_from = total_beats - 2 * meter
    s = slow_from * 60 / bpm
    for k in range(4):
        s += (2 * meter / 4) * 60 / (bpm * (1 - 0.07 * (k + 1)))
    return s


def write_song(folder, song):
    tracks, total = arrange(song)
    data = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    data += b"".join(t.chunk() for t in tracks)
    path = os.path.join(folder, song["file"])
    with open(path, "wb") as f:
        f.write(data)
    return path, seconds(song, total)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "midi")
    os.makedirs(folder, exist_ok=True)
    for song in SONGS:
        path, secs = write_song(folder, song)
        assert 30 <= secs <= 90, (song["file"], secs)
        print(f"{os.path.basename(path)}  {secs:5.1f} s")


if __name__ == "__main__":
    main()
