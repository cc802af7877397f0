#!/usr/bin/env python3
"""Silkline's sound and music, synthesised from scratch.

Everything is made here from plain oscillators, envelopes and a pinch of seeded
noise, so the WAV files in assets/ can be rebuilt byte for byte at any time:

    python3 tools/audio/gen_audio.py            # writes assets/sounds and assets/music

Only the Python standard library is used. Output: 16-bit mono WAV, 22050 Hz.
Music tracks are built on a circular buffer, so notes that ring past the end of
the loop carry over into its start and the track loops without a seam.
"""

import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOUNDS = os.path.join(ROOT, "assets", "sounds")
MUSIC = os.path.join(ROOT, "assets", "music")
TAU = 2 * math.pi

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(name):
    """'A4' -> 440.0; sharps as 'F#4', flats as 'Bb3'."""
    letter, rest = name[0], name[1:]
    semi = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semi += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semi + 12 * (octave + 1) - 69) / 12)


# ---------------------------------------------------------------- voices
# Each voice returns one sample for time t (seconds since the note began).
# Harmonics are kept few and soft so nothing sounds buzzy on phone speakers.

def env_adsr(t, dur, a, d, s, r):
    if t < a:
        return t / a
    if t < a + d:
        return 1 - (1 - s) * (t - a) / d
    if t < dur:
        return s
    if t < dur + r:
        return s * (1 - (t - dur) / r)
    return 0.0


def soft_square(ph):
    return math.sin(ph) + math.sin(3 * ph) / 3 * 0.6 + math.sin(5 * ph) / 5 * 0.3


def triangle(ph):
    return math.sin(ph) - math.sin(3 * ph) / 9 + math.sin(5 * ph) / 25


def voice_pluck(t, f, dur):
    # A little harp-like pluck: bright at first, mellowing as it fades.
    e = math.exp(-t * 5.5) * min(1, t / 0.004)
    ph = TAU * f * t
    return e * (math.sin(ph) + 0.35 * math.exp(-t * 9) * math.sin(2 * ph) + 0.12 * math.sin(3 * ph))


def voice_bell(t, f, dur):
    # Glassy chime: an inharmonic partial gives the "glint of silk" colour.
    e = min(1, t / 0.003)
    ph = TAU * f * t
    return e * (math.exp(-t * 3.0) * math.sin(ph) + 0.4 * math.exp(-t * 6) * math.sin(2.76 * ph)
                + 0.15 * math.exp(-t * 10) * math.sin(5.4 * ph))


def voice_pad(t, f, dur):
    # Warm chord bed: three slightly detuned sines with a slow swell.
    e = env_adsr(t, dur, 0.45, 0.3, 0.8, 0.9)
    return e * (math.sin(TAU * f * t) + 0.6 * math.sin(TAU * f * 1.004 * t + 1.0)
                + 0.35 * math.sin(TAU * f * 2.002 * t + 2.0)) / 1.9


def voice_bass(t, f, dur):
    e = env_adsr(t, dur, 0.006, 0.12, 0.7, 0.06)
    ph = TAU * f * t
    return e * (math.sin(ph) + 0.25 * math.sin(2 * ph) + 0.1 * soft_square(ph))


def voice_lead(t, f, dur):
    # Friendly whistle-ish lead with a gentle vibrato that arrives late in the note.
    e = env_adsr(t, dur, 0.015, 0.08, 0.75, 0.08)
    vib = 1 + 0.006 * math.sin(TAU * 5.5 * t) * min(1, t / 0.25)
    ph = TAU * f * vib * t
    return e * (0.8 * triangle(ph) + 0.2 * soft_square(ph))


def voice_organ(t, f, dur):
    e = env_adsr(t, dur, 0.02, 0.1, 0.85, 0.12)
    ph = TAU * f * t
    return e * (math.sin(ph) + 0.5 * math.sin(2 * ph) + 0.25 * math.sin(4 * ph)) / 1.75


VOICES = {"pluck": voice_pluck, "bell": voice_bell, "pad": voice_pad, "bass": voice_bass,
          "lead": voice_lead, "organ": voice_organ}
TAILS = {"pluck": 1.2, "bell": 1.8, "pad": 1.0, "bass": 0.08, "lead": 0.1, "organ": 0.14}


class Track:
    """A float buffer; with loop=True everything wraps round so the ends meet."""

    def __init__(self, seconds, loop=False):
        self.n = int(round(seconds * RATE))
        self.buf = [0.0] * self.n
        self.loop = loop

    def _put(self, i, v):
        if self.loop:
            self.buf[i % self.n] += v
        elif 0 <= i < self.n:
            self.buf[i] += v

    def note(self, start, dur, freq, voice, vol=0.3):
        fn = VOICES[voice]
        length = dur + TAILS[voice]
        s0 = int(start * RATE)
        for k in range(int(length * RATE)):
            t = k / RATE
            self._put(s0 + k, vol * fn(t, freq, dur))

    def chord(self, start, dur, names, voice, vol=0.2):
        for nm in names:
            self.note(start, dur, hz(nm), voice, vol)

    # -------- percussion: short and rounded rather than clicky
    def kick(self, start, vol=0.6):
        s0 = int(start * RATE)
        phase = 0.0
        for k in range(int(0.28 * RATE)):
            t = k / RATE
            f = 45 + 110 * math.exp(-t * 28)
            phase += TAU * f / RATE
            self._put(s0 + k, vol * math.exp(-t * 11) * math.sin(phase) * min(1, t / 0.002))

    def snare(self, start, rng, vol=0.25):
        s0 = int(start * RATE)
        lp = 0.0
        for k in range(int(0.2 * RATE)):
            t = k / RATE
            n = rng.uniform(-1, 1)
            lp += (n - lp) * 0.45
            body = 0.5 * math.sin(TAU * 190 * t) * math.exp(-t * 30)
            self._put(s0 + k, vol * (lp * math.exp(-t * 18) + body))

    def hat(self, start, rng, vol=0.08, length=0.05):
        s0 = int(start * RATE)
        prev = 0.0
        for k in range(int(length * RATE)):
            t = k / RATE
            n = rng.uniform(-1, 1)
            hp = n - prev  # a first difference keeps only the airy top end
            prev = n
            self._put(s0 + k, vol * hp * math.exp(-t * 70) * 0.6)

    def tom(self, start, freq, vol=0.35):
        s0 = int(start * RATE)
        phase = 0.0
        for k in range(int(0.35 * RATE)):
            t = k / RATE
            phase += TAU * freq * (1 + 0.5 * math.exp(-t * 20)) / RATE
            self._put(s0 + k, vol * math.exp(-t * 9) * math.sin(phase))


# ---------------------------------------------------------------- output

def write_wav(path, samples, peak=0.85, fade_in=0.002, fade_out=None, loop=False):
    """Normalise, round off any stray clicks at the ends (one-shots only), soft-clip and save."""
    m = max(1e-9, max(abs(s) for s in samples))
    g = peak / m
    out = bytearray()
    n = len(samples)
    if fade_out is None:
        fade_out = min(0.15, 0.3 * n / RATE)  # let ringing tails die away instead of stopping dead
    fi, fo = max(1, int(fade_in * RATE)), max(1, int(fade_out * RATE))
    for i, s in enumerate(samples):
        v = s * g
        if not loop:
            if i < fi:
                v *= i / fi
            if i >= n - fo:
                v *= (n - 1 - i) / fo
        v = math.tanh(v * 1.1) / math.tanh(1.1)
        out += struct.pack("<h", int(max(-1, min(1, v)) * 32000))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(out))
    print(f"{os.path.relpath(path, ROOT)}: {n / RATE:.2f} s")


def sweep(seconds, f0, f1, shape, env, vol=1.0, curve=1.0):
    """A single tone gliding from f0 to f1; env(t, seconds) shapes the loudness."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for k in range(n):
        t = k / RATE
        u = (t / seconds) ** curve
        f = f0 + (f1 - f0) * u
        phase += TAU * f / RATE
        out.append(vol * env(t, seconds) * shape(phase))
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def noise(seconds, seed, env, smooth=0.5, vol=1.0):
    rng = random.Random(seed)
    lp, out = 0.0, []
    for k in range(int(seconds * RATE)):
        lp += (rng.uniform(-1, 1) - lp) * smooth
        out.append(vol * env(k / RATE, seconds) * lp)
    return out


def notes_track(seconds, seq, voice, vol=0.35):
    """seq = [(start, dur, note name), ...] rendered onto a one-shot track."""
    tr = Track(seconds)
    for start, dur, nm in seq:
        tr.note(start, dur, hz(nm), voice, vol)
    return tr.buf


def decay(rate):
    return lambda t, d: math.exp(-t * rate) * min(1, t / 0.003)


# ---------------------------------------------------------------- sounds

def make_sounds():
    S = lambda name, data, **kw: write_wav(os.path.join(SOUNDS, name + ".wav"), data, **kw)

    # Jump: a quick upward hop.
    S("jump", sweep(0.2, 320, 760, soft_square, lambda t, d: (1 - t / d) ** 1.5 * min(1, t / 0.005), 0.5,
                    curve=0.6), peak=0.6)
    # Land: a soft thump of boots on grass.
    S("land", mix(sweep(0.14, 140, 55, math.sin, decay(28)),
                  noise(0.1, 2, decay(40), smooth=0.15, vol=0.5)), peak=0.55)
    # Step: the quietest tap, heard many times a second while running.
    S("step", noise(0.045, 3, decay(90), smooth=0.25), peak=0.3)
    # Silk shoot: the spool whirs and the line zips out.
    S("silk_shoot", mix(sweep(0.26, 500, 1900, triangle, lambda t, d: (1 - t / d) * min(1, t / 0.01), 0.45, 0.5),
                        noise(0.26, 4, lambda t, d: (1 - t / d) ** 2, smooth=0.7, vol=0.35)), peak=0.6)
    # Silk grip: the hook bites and the taut line twangs.
    grip = Track(0.4)
    grip.note(0, 0.05, hz("A5"), "pluck", 0.5)
    grip.note(0.012, 0.05, hz("E6"), "pluck", 0.25)
    S("silk_grip", mix(grip.buf, noise(0.02, 5, decay(150), smooth=0.9, vol=0.6)), peak=0.6)
    # Hit: the courier is bumped, a short downward bonk.
    S("hit", mix(sweep(0.28, 520, 160, soft_square, decay(9), 0.6, 0.7),
                 noise(0.08, 6, decay(45), smooth=0.4, vol=0.6)), peak=0.7)
    # Die: a wobbly tumble downwards.
    S("die", sweep(0.9, 600, 120, lambda p: triangle(p),
                   lambda t, d: (1 - t / d) * (0.7 + 0.3 * math.sin(TAU * 9 * t)) * min(1, t / 0.01), 0.7, 0.8),
      peak=0.7)
    # Coin: the classic two-note sparkle, bright but short.
    S("coin", notes_track(0.45, [(0, 0.06, "B5"), (0.07, 0.2, "E6")], "bell", 0.5), peak=0.6)
    # Extra life: a happy upward arpeggio.
    S("life", notes_track(0.9, [(0, 0.1, "C5"), (0.08, 0.1, "E5"), (0.16, 0.1, "G5"), (0.24, 0.3, "C6")],
                          "pluck", 0.5), peak=0.7)
    # Click: a small wooden tick for menus.
    S("click", mix(sweep(0.035, 1400, 900, math.sin, decay(120), 0.8),
                   noise(0.01, 7, decay(300), smooth=0.6, vol=0.3)), peak=0.5)
    # Star: sparkling chimes for each star earned.
    S("star", notes_track(0.9, [(0, 0.1, "E6"), (0.06, 0.1, "G#6"), (0.12, 0.1, "B6"), (0.18, 0.3, "E7")],
                          "bell", 0.45), peak=0.6)
    # Checkpoint: a bright two-tone chime as the flag goes up.
    S("checkpoint", notes_track(1.0, [(0, 0.15, "G5"), (0.14, 0.4, "D6"), (0.14, 0.4, "B5")], "bell", 0.4),
      peak=0.65)
    # Enemy hit: a springy bop.
    S("enemy_hit", mix(sweep(0.14, 260, 520, soft_square, decay(22), 0.5),
                       noise(0.05, 8, decay(60), smooth=0.5, vol=0.4)), peak=0.6)
    # Enemy defeated: a pop and a falling chirp.
    S("enemy_die", mix(noise(0.06, 9, decay(50), smooth=0.5, vol=0.7),
                       [0.0] * int(0.04 * RATE) + sweep(0.4, 900, 200, triangle, decay(7), 0.6, 0.6)), peak=0.65)
    # Enemy spit: the seed pod's wet puff and the seed whistling off.
    S("enemy_spit", mix(noise(0.12, 21, lambda t, d: (1 - t / d) ** 2 * min(1, t / 0.004), smooth=0.3, vol=0.8),
                        sweep(0.22, 700, 1300, math.sin, decay(14), 0.35, 0.8)), peak=0.55)
    # Enemy bite: two quick jaw snaps.
    bite = mix(sweep(0.05, 900, 300, soft_square, decay(70), 0.6),
               noise(0.03, 22, decay(120), smooth=0.2, vol=0.6))
    S("enemy_bite", mix(bite, [0.0] * int(0.07 * RATE) + bite), peak=0.6)
    # Shield: a rising shimmer as the bubble forms.
    sh = sweep(0.7, 400, 1200, lambda p: math.sin(p) + 0.3 * math.sin(2.01 * p),
               lambda t, d: math.sin(math.pi * t / d) * (0.75 + 0.25 * math.sin(TAU * 14 * t)), 0.5, 0.7)
    S("shield", mix(sh, notes_track(0.7, [(0.2, 0.2, "A6"), (0.32, 0.2, "E7")], "bell", 0.2)), peak=0.6)
    # Count tick: the lightest tick, repeated fast while a score counts up.
    S("count_tick", sweep(0.03, 2200, 2000, math.sin, decay(160), 0.6), peak=0.4)
    # Health pack: a warm rising pair of chords, the courier catching breath.
    S("heal", mix(notes_track(0.8, [(0, 0.18, "E5"), (0, 0.18, "G#5"), (0.16, 0.4, "B5"), (0.16, 0.4, "E6")],
                              "pad", 0.3),
                  notes_track(0.8, [(0.16, 0.3, "E7")], "bell", 0.12)), peak=0.6)
    # Energy orb: a buzzing charge-up that crackles at the top.
    S("energy", mix(sweep(0.5, 180, 900, soft_square, lambda t, d: math.sin(math.pi * t / d) ** 0.7, 0.35, 0.5),
                    noise(0.5, 11, lambda t, d: (t / d) ** 2 * (1 - t / d) * 3, smooth=0.3, vol=0.3)), peak=0.6)
    # Magnet orb: two wobbling tones pulling together.
    S("magnet", mix(sweep(0.55, 300, 600, math.sin, lambda t, d: (1 - t / d) * (0.6 + 0.4 * math.sin(TAU * 11 * t)),
                          0.4, 0.8),
                    sweep(0.55, 900, 600, math.sin, lambda t, d: (1 - t / d) * min(1, t / 0.02), 0.3, 0.8)),
      peak=0.6)
    # Item box: a wooden crack and clattering splinters.
    S("box_break", mix(noise(0.08, 12, decay(45), smooth=0.2, vol=0.9),
                       sweep(0.12, 220, 90, triangle, decay(30), 0.6),
                       [0.0] * int(0.07 * RATE) + noise(0.25, 13, decay(18), smooth=0.55, vol=0.35)), peak=0.7)

    # Finish: a short fanfare for a delivered level.
    fin = Track(2.6)
    for st, d, nm in ((0, 0.14, "C5"), (0.15, 0.14, "E5"), (0.3, 0.14, "G5"), (0.45, 0.3, "C6"),
                      (0.8, 0.12, "A5"), (0.95, 0.5, "C6"), (1.15, 0.9, "E6")):
        fin.note(st, d, hz(nm), "lead", 0.32)
    fin.chord(1.15, 1.0, ["C4", "G4", "C5", "E5"], "organ", 0.11)
    fin.note(1.15, 1.0, hz("C3"), "bass", 0.35)
    rng = random.Random(10)
    for st in (0, 0.3, 0.45, 1.15):
        fin.kick(st, 0.35)
    fin.snare(0.8, rng, 0.15)
    fin.snare(0.95, rng, 0.18)
    for st, nm in ((1.2, "G6"), (1.3, "C7"), (1.4, "E7"), (1.5, "G7")):
        fin.note(st, 0.1, hz(nm), "bell", 0.08)
    S("finish", fin.buf, peak=0.8, fade_out=0.3)

    # Lose a life: three gentle steps down.
    ll = Track(1.5)
    for st, d, nm in ((0, 0.2, "E5"), (0.22, 0.2, "C5"), (0.44, 0.6, "A4")):
        ll.note(st, d, hz(nm), "lead", 0.35)
    ll.chord(0.44, 0.6, ["A3", "C4", "E4"], "pad", 0.1)
    S("lose_life", ll.buf, peak=0.7, fade_out=0.2)

    # Game over: a slow sigh of a melody resting on a minor chord.
    go = Track(3.1)
    for st, d, nm in ((0, 0.3, "G4"), (0.35, 0.3, "F#4"), (0.7, 0.3, "F4"), (1.05, 1.2, "E4")):
        go.note(st, d, hz(nm), "lead", 0.32)
    go.chord(1.05, 1.4, ["A2", "E3", "A3", "C4"], "pad", 0.13)
    go.note(1.05, 1.2, hz("A2"), "bass", 0.3)
    S("game_over", go.buf, peak=0.75, fade_out=0.5)



def make_boss_sounds():
    """The bosses' attack, hurt and death sounds."""
    S = lambda name, data, **kw: write_wav(os.path.join(SOUNDS, name + ".wav"), data, **kw)

    # Jester shot: a squeaky toy pop with a slide whistle tail.
    S("jester_shot", mix(noise(0.05, 21, decay(70), smooth=0.3, vol=0.6),
                         sweep(0.3, 1400, 700, triangle, decay(10), 0.5, 0.8)), peak=0.6)
    # Jester bomb: a fizzing fuse as the ball is dropped.
    S("jester_drop", mix(sweep(0.35, 700, 300, math.sin, decay(8), 0.4),
                         noise(0.35, 22, lambda t, d: (1 - t / d), smooth=0.05, vol=0.4)), peak=0.55)
    # Burst of a bomb: a round boom with a crackle.
    S("boom", mix(sweep(0.7, 120, 35, math.sin, decay(5), 1.0),
                  noise(0.6, 23, decay(7), smooth=0.6, vol=0.8)), peak=0.8)
    # Box drop: a wooden knock as the box leaves the jester's hands.
    S("box_drop", mix(sweep(0.12, 300, 180, soft_square, decay(35), 0.5),
                      noise(0.06, 24, decay(60), smooth=0.4, vol=0.4)), peak=0.55)
    # Box open: the lid flies up on a boinging spring.
    S("box_open", sweep(0.5, 180, 620, lambda p: math.sin(p) + 0.3 * triangle(2 * p),
                        lambda t, d: (1 - t / d) * (0.6 + 0.4 * math.sin(TAU * 18 * t)) * min(1, t / 0.005),
                        0.6, 0.5), peak=0.65)
    # Jester hurt: a honk like a squeezed horn.
    S("jester_hurt", mix(sweep(0.22, 420, 330, soft_square, decay(9), 0.6),
                         sweep(0.22, 630, 495, soft_square, decay(9), 0.3)), peak=0.65)
    # Jester defeated: a deflating wheeze that tumbles down.
    S("jester_die", sweep(1.1, 900, 90, lambda p: soft_square(p) * 0.6 + triangle(p) * 0.4,
                          lambda t, d: (1 - t / d) * (0.7 + 0.3 * math.sin(TAU * 7 * t)) * min(1, t / 0.01),
                          0.7, 0.7), peak=0.7)
    # Bog lizard claw: a swish of air and a scrape.
    S("lizard_claw", mix(noise(0.22, 25, lambda t, d: math.sin(math.pi * t / d), smooth=0.85, vol=0.7),
                         sweep(0.18, 900, 2400, triangle, decay(20), 0.2)), peak=0.6)
    # Bog lizard spit: a wet gurgle and a flick.
    S("lizard_spit", mix(sweep(0.2, 240, 520, lambda p: math.sin(p + 2 * math.sin(3 * p)), decay(14), 0.6),
                         noise(0.12, 26, decay(30), smooth=0.2, vol=0.4)), peak=0.6)
    # Bog lizard sinks into the mud and comes up again.
    S("lizard_sink", mix(sweep(0.45, 300, 90, math.sin, lambda t, d: math.sin(math.pi * t / d), 0.6),
                         noise(0.45, 27, lambda t, d: math.sin(math.pi * t / d), smooth=0.1, vol=0.3)), peak=0.55)
    # Bog lizard hurt: a hiss and a croak.
    S("lizard_hurt", mix(noise(0.2, 28, decay(12), smooth=0.02, vol=0.5),
                         sweep(0.25, 200, 140, soft_square, decay(10), 0.6)), peak=0.65)
    # Bog lizard defeated: a long falling croak.
    S("lizard_die", sweep(1.2, 260, 60, lambda p: soft_square(p + 0.5 * math.sin(5 * p)),
                          lambda t, d: (1 - t / d) * min(1, t / 0.01), 0.7, 0.9), peak=0.7)
    # Tower weaver's blow: a short thump of a padded fist with a rustle of its cloak.
    S("dodur_blow", mix(sweep(0.16, 180, 70, soft_square, decay(22), 0.7),
                        noise(0.2, 41, decay(16), smooth=0.7, vol=0.4)), peak=0.6)
    # Tower weaver throws a ball of silk: a soft whoosh rising.
    S("dodur_throw", mix(noise(0.28, 42, lambda t, d: math.sin(math.pi * t / d), smooth=0.9, vol=0.6),
                         sweep(0.2, 300, 700, triangle, decay(12), 0.25)), peak=0.55)
    # Tower weaver's thread shoots out: a taut zip that climbs like a plucked wire.
    S("dodur_silk", mix(sweep(0.4, 500, 1500, lambda p: math.sin(p) + 0.3 * math.sin(3 * p), decay(6), 0.45),
                        noise(0.3, 43, decay(10), smooth=0.3, vol=0.25)), peak=0.55)
    # Tower weaver hurt: a clicking chitter.
    S("dodur_hurt", mix(sweep(0.24, 900, 600, lambda p: soft_square(p) * (1 if math.sin(p / 9) > 0 else 0.2),
                              decay(9), 0.5),
                        noise(0.1, 44, decay(30), smooth=0.1, vol=0.3)), peak=0.6)
    # Tower weaver defeated: a long unravelling chitter falling away.
    S("dodur_die", sweep(1.3, 800, 90, lambda p: soft_square(p) * (0.6 + 0.4 * math.sin(p / 7)),
                         lambda t, d: (1 - t / d) * min(1, t / 0.01), 0.6, 0.8), peak=0.7)
    # Laboratory octopus: its robot hands whirr out on servo motors.
    S("octo_hands", mix(sweep(0.5, 220, 660, soft_square, lambda t, d: math.sin(math.pi * t / d) * 0.8, 0.35),
                        noise(0.5, 51, lambda t, d: 0.4 * math.sin(math.pi * t / d), smooth=0.5, vol=0.3)), peak=0.55)
    # Laboratory octopus throws a bolt from its mitt: a bright electric zap.
    S("octo_bolt", mix(sweep(0.18, 1800, 600, triangle, decay(16), 0.45),
                       noise(0.12, 52, decay(25), smooth=0.05, vol=0.35)), peak=0.55)
    # Laboratory octopus hurt: a wet blurble.
    S("octo_hurt", sweep(0.26, 330, 200, lambda p: math.sin(p + 2.5 * math.sin(2 * p)), decay(9), 0.6), peak=0.6)
    # Laboratory octopus defeated: a gurgling slide down with a last fizz of its tub.
    S("octo_die", mix(sweep(1.2, 420, 70, lambda p: math.sin(p + 2 * math.sin(p / 3)),
                            lambda t, d: (1 - t / d) * min(1, t / 0.01), 0.7, 0.8),
                      noise(1.0, 53, lambda t, d: 0.3 * (1 - t / d), smooth=0.3, vol=0.3)), peak=0.7)
    # The hero's silk slips off a slick wall: a squeak and a limp twang.
    S("silk_slip", mix(sweep(0.22, 1400, 500, triangle, decay(10), 0.45),
                       sweep(0.3, 220, 160, lambda p: math.sin(p + 1.5 * math.sin(p / 2)), decay(8), 0.35)),
      peak=0.55)


def make_sand_sounds():
    """The Dunes' sand warden: its stomp, its wheel, its hurt, its death and the glancing hit."""
    S = lambda name, data, **kw: write_wav(os.path.join(SOUNDS, name + ".wav"), data, **kw)

    # A heavy stone foot on sand: a dull thud and a hiss of grains.
    S("sand_stomp", mix(sweep(0.25, 90, 40, math.sin, decay(12), 1.0),
                        noise(0.35, 61, decay(9), smooth=0.8, vol=0.5)), peak=0.7)
    # A wheel of packed sand flung out: a rough rolling rumble rising.
    S("sand_wheel", mix(sweep(0.4, 70, 140, soft_square, lambda t, d: math.sin(math.pi * t / d), 0.4),
                        noise(0.4, 62, lambda t, d: math.sin(math.pi * t / d), smooth=0.6, vol=0.5)), peak=0.6)
    # Hurt: a grinding groan of stone.
    S("sand_hurt", mix(sweep(0.3, 160, 110, lambda p: soft_square(p + 0.8 * math.sin(7 * p)), decay(8), 0.6),
                       noise(0.2, 63, decay(14), smooth=0.4, vol=0.3)), peak=0.6)
    # Defeated: the heap slumps with a long pouring hiss.
    S("sand_die", mix(sweep(1.2, 180, 45, soft_square, lambda t, d: (1 - t / d) * min(1, t / 0.01), 0.6),
                      noise(1.2, 64, lambda t, d: 0.6 * (1 - t / d), smooth=0.7, vol=0.5)), peak=0.7)
    # A hit that glances off the crust: a short stony clink.
    S("sand_glance", mix(sweep(0.12, 2200, 1600, triangle, decay(30), 0.5),
                         noise(0.05, 65, decay(60), smooth=0.2, vol=0.3)), peak=0.5)


def dunes_theme():
    # The Dunes: 108 bpm in D with a raised third over a flat second, a plucked string turning on
    # a drone, hand drums in a loping pattern and a high reed tune that wavers like heat.
    beat = 60 / 108
    tr = Track(32 * beat, loop=True)
    rng = random.Random(909)
    prog = [(["D3", "F#3", "A3"], "D2"), (["Eb3", "G3", "Bb3"], "Eb2"), (["D3", "F#3", "A3"], "D2"),
            (["C3", "Eb3", "G3"], "C2")] * 2
    for bar, (ch, root) in enumerate(prog):
        t0 = bar * 4 * beat
        tr.note(t0, 4 * beat * 0.95, hz("D2"), "pad", 0.06)
        tr.chord(t0, 4 * beat * 0.9, ch, "pad", 0.035)
        for pos in (0, 1.5, 2.5):
            tr.note(t0 + pos * beat, beat * 0.4, hz(root), "bass", 0.2)
        arpeggiate(tr, t0, 4, beat, [n[:-1] + str(int(n[-1]) + 1) for n in ch], "pluck", 0.07, step=0.5,
                   pattern=(0, 2, 1, 2, 0, 1, 2, 1))
        for pos, f, v in ((0, 110, 0.3), (1.5, 150, 0.2), (2, 110, 0.25), (3, 150, 0.18), (3.5, 180, 0.15)):
            tr.tom(t0 + pos * beat, f, v)
        for b in range(4):
            tr.hat(t0 + b * beat + beat / 2, rng, 0.04)
    melody = [
        (0, 1.5, "A5"), (1.5, 0.5, "Bb5"), (2, 1, "A5"), (3, 1, "F#5"), (4, 2, "G5"), (6, 1, "F#5"), (7, 1, "Eb5"),
        (8, 3, "D5"), (11, 1, "F#5"), (12, 1, "A5"), (13, 1, "C6"), (14, 2, "Bb5"),
        (16, 1.5, "A5"), (17.5, 0.5, "G5"), (18, 1, "F#5"), (19, 1, "G5"), (20, 2, "A5"), (22, 1, "Bb5"),
        (23, 1, "A5"), (24, 2, "G5"), (26, 1, "Eb5"), (27, 1, "F#5"), (28, 4, "D5"),
    ]
    for b, d, nm in melody:
        tr.note(b * beat, d * beat * 0.9, hz(nm), "lead", 0.09)
    return tr


def make_dunes_music():
    write_wav(os.path.join(MUSIC, "level_9.wav"), dunes_theme().buf, peak=0.7, loop=True)


def make_goblin_sounds():
    """The Rooftops' chimney imp: its puffs in and out, its throw, its hurt and its death."""
    S = lambda name, data, **kw: write_wav(os.path.join(SOUNDS, name + ".wav"), data, **kw)

    # Popping out of a chimney: a soft whump of soot and a rising cheeky chirp.
    S("goblin_poof_in", mix(noise(0.35, 71, lambda t, d: min(1, t / 0.02) * (1 - t / d) ** 2, smooth=0.85, vol=0.8),
                            sweep(0.18, 90, 60, math.sin, decay(14), 0.6),
                            [0.0] * int(0.12 * RATE) + sweep(0.16, 700, 1500, triangle, decay(10), 0.3)), peak=0.6)
    # Vanishing: the puff again, falling, with a little snicker going down.
    S("goblin_poof_out", mix(noise(0.4, 72, lambda t, d: min(1, t / 0.01) * (1 - t / d) ** 1.5, smooth=0.8, vol=0.8),
                             sweep(0.25, 1200, 400, triangle, lambda t, d: (1 - t / d) * (0.6 + 0.4 * math.sin(TAU * 18 * t)),
                                   0.25)), peak=0.55)
    # A roof tile flung: a quick whoosh with a grunt under it.
    S("goblin_throw", mix(noise(0.22, 73, lambda t, d: math.sin(math.pi * t / d), smooth=0.3, vol=0.6),
                          sweep(0.1, 260, 180, soft_square, decay(20), 0.35)), peak=0.55)
    # Hurt: a squeaky yelp that cracks.
    S("goblin_hurt", sweep(0.22, 900, 520, lambda p: soft_square(p + 0.6 * math.sin(3 * p)), decay(9), 0.5), peak=0.6)
    # Defeated: a long wailing slide, then the clatter of its chimney pot.
    pot = Track(0.5)
    pot.note(0.0, 0.05, hz("F5"), "bell", 0.3)
    pot.note(0.12, 0.05, hz("C5"), "bell", 0.25)
    S("goblin_die", mix(sweep(1.0, 800, 150, lambda p: math.sin(p + 0.8 * math.sin(p / 2)),
                              lambda t, d: (1 - t / d) * min(1, t / 0.02) * (0.8 + 0.2 * math.sin(TAU * 7 * t)), 0.5),
                        [0.0] * int(0.95 * RATE) + pot.buf,
                        [0.0] * int(0.95 * RATE) + noise(0.3, 74, decay(14), smooth=0.2, vol=0.5)), peak=0.65)


# ---------------------------------------------------------------- music

def arpeggiate(tr, start, beats, beat, names, voice, vol, step=0.5, pattern=(0, 1, 2, 1)):
    count = int(beats / step)
    for i in range(count):
        nm = names[pattern[i % len(pattern)] % len(names)]
        tr.note(start + i * step * beat, step * beat * 0.9, hz(nm), voice, vol)


def menu_theme():
    # Calm and open: 80 bpm, C major, four chords of four beats.
    bpm = 80
    beat = 60 / bpm
    tr = Track(16 * beat, loop=True)
    chords = [["C4", "E4", "G4", "B4"], ["A3", "C4", "E4", "G4"], ["F3", "A3", "C4", "E4"], ["G3", "B3", "D4", "A4"]]
    roots = ["C3", "A2", "F2", "G2"]
    for i, ch in enumerate(chords):
        t0 = i * 4 * beat
        tr.chord(t0, 4 * beat * 0.95, ch, "pad", 0.07)
        tr.note(t0, 3.6 * beat, hz(roots[i]), "bass", 0.18)
        arpeggiate(tr, t0, 4, beat, [n[:-1] + str(int(n[-1]) + 1) for n in ch], "pluck", 0.09,
                   pattern=(0, 2, 1, 3, 2, 1, 3, 2))
    melody = [(0, 1.5, "E5"), (2, 1, "G5"), (3, 1, "D5"), (4, 2, "C5"), (6, 1, "E5"), (7, 1, "G5"),
              (8, 1.5, "A5"), (10, 1, "G5"), (11, 1, "E5"), (12, 2, "D5"), (14, 1, "B4"), (15, 1, "D5")]
    for b, d, nm in melody:
        tr.note(b * beat, d * beat, hz(nm), "bell", 0.14)
    return tr


def loading_theme():
    # Soft and patient: two chords, slow bell steps.
    beat = 60 / 80
    tr = Track(8 * beat, loop=True)
    for i, (ch, root) in enumerate(((["F3", "A3", "C4", "E4"], "F2"), (["C3", "G3", "C4", "E4"], "C2"))):
        t0 = i * 4 * beat
        tr.chord(t0, 4 * beat * 0.95, ch, "pad", 0.09)
        tr.note(t0, 3.5 * beat, hz(root), "bass", 0.12)
    for i, nm in enumerate(["A4", "C5", "E5", "C5", "G4", "C5", "E5", "G5"]):
        tr.note(i * beat, beat * 0.8, hz(nm), "bell", 0.11)
    return tr


def level1_theme():
    # Bright and bouncy: 120 bpm in G major, G Em C D, with a busier second half.
    beat = 0.5
    tr = Track(32 * beat, loop=True)
    rng = random.Random(101)
    prog = [(["G3", "B3", "D4"], "G2"), (["E3", "G3", "B3"], "E2"), (["C3", "E3", "G3"], "C2"),
            (["D3", "F#3", "A3"], "D2")] * 2
    for bar, (ch, root) in enumerate(prog):
        t0 = bar * 4 * beat
        tr.chord(t0, 4 * beat * 0.9, [n[:-1] + str(int(n[-1]) + 1) for n in ch], "pad", 0.045)
        for e in range(8):
            nm = root if e % 4 != 3 else root[:-1] + str(int(root[-1]) + 1)
            tr.note(t0 + e * beat / 2, beat * 0.4, hz(nm), "bass", 0.2)
        arpeggiate(tr, t0, 4, beat, [n[:-1] + str(int(n[-1]) + 1) for n in ch], "pluck", 0.06, step=0.5,
                   pattern=(0, 1, 2, 1, 0, 2, 1, 2))
        for b in range(4):
            if b % 2 == 0:
                tr.kick(t0 + b * beat, 0.4)
            else:
                tr.snare(t0 + b * beat, rng, 0.14)
            tr.hat(t0 + b * beat + beat / 2, rng, 0.1)
            tr.hat(t0 + b * beat, rng, 0.05)
        tr.kick(t0 + 2.5 * beat, 0.25)
    melody = [
        (0, 0.5, "D5"), (0.5, 0.5, "G5"), (1, 1, "B5"), (2, 0.5, "A5"), (2.5, 0.5, "G5"), (3, 1, "D5"),
        (4, 1, "E5"), (5, 0.5, "G5"), (5.5, 0.5, "B5"), (6, 1.5, "A5"), (7.5, 0.5, "G5"),
        (8, 1, "E5"), (9, 0.5, "G5"), (9.5, 0.5, "E5"), (10, 1, "C5"), (11, 1, "E5"),
        (12, 1, "F#5"), (13, 1, "A5"), (14, 1.5, "D6"), (15.5, 0.5, "C6"),
        (16, 0.5, "B5"), (16.5, 0.5, "A5"), (17, 1, "G5"), (18, 0.5, "B5"), (18.5, 0.5, "D6"), (19, 1, "B5"),
        (20, 1, "G5"), (21, 1, "E5"), (22, 1, "G5"), (23, 1, "B5"),
        (24, 0.5, "C6"), (24.5, 0.5, "B5"), (25, 1, "A5"), (26, 0.5, "G5"), (26.5, 0.5, "E5"), (27, 1, "G5"),
        (28, 1, "A5"), (29, 1, "F#5"), (30, 1.5, "D5"), (31.5, 0.5, "C5"),
    ]
    for b, d, nm in melody:
        tr.note(b * beat, d * beat * 0.92, hz(nm), "lead", 0.13)
    return tr


def level2_theme():
    # Adventurous and a touch wistful: 128 bpm in A minor, Am F C G, with driving plucks.
    beat = 60 / 128
    tr = Track(32 * beat, loop=True)
    rng = random.Random(202)
    prog = [(["A3", "C4", "E4"], "A2"), (["F3", "A3", "C4"], "F2"), (["C4", "E4", "G4"], "C3"),
            (["G3", "B3", "D4"], "G2")] * 2
    for bar, (ch, root) in enumerate(prog):
        t0 = bar * 4 * beat
        tr.chord(t0, 4 * beat * 0.9, ch, "organ", 0.035)
        # Syncopated bass: 1, the "and" of 2, and 4 give a skipping gait.
        for pos, octv in ((0, 0), (1.5, 0), (2.5, 1), (3, 0)):
            nm = root[:-1] + str(int(root[-1]) + octv)
            tr.note(t0 + pos * beat, beat * 0.45, hz(nm), "bass", 0.22)
        arpeggiate(tr, t0, 4, beat, [n[:-1] + str(int(n[-1]) + 1) for n in ch], "pluck", 0.05, step=0.25,
                   pattern=(0, 1, 2, 1))
        for b in range(4):
            tr.kick(t0 + b * beat, 0.3 if b % 2 else 0.4)
            if b % 2 == 1:
                tr.snare(t0 + b * beat, rng, 0.13)
            tr.hat(t0 + b * beat + beat / 2, rng, 0.09)
    melody = [
        (0, 1, "E5"), (1, 0.5, "A5"), (1.5, 0.5, "B5"), (2, 1.5, "C6"), (3.5, 0.5, "B5"),
        (4, 1, "A5"), (5, 1, "F5"), (6, 2, "C5"),
        (8, 1, "G5"), (9, 0.5, "E5"), (9.5, 0.5, "G5"), (10, 1.5, "C6"), (11.5, 0.5, "B5"),
        (12, 1, "D6"), (13, 1, "B5"), (14, 2, "G5"),
        (16, 0.5, "A5"), (16.5, 0.5, "C6"), (17, 1, "E6"), (18, 1, "D6"), (19, 1, "C6"),
        (20, 1.5, "A5"), (21.5, 0.5, "C6"), (22, 1, "F5"), (23, 1, "A5"),
        (24, 1, "G5"), (25, 1, "E5"), (26, 1, "C5"), (27, 1, "E5"),
        (28, 1, "D5"), (29, 1, "G5"), (30, 1, "B5"), (31, 1, "D5"),
    ]
    for b, d, nm in melody:
        tr.note(b * beat, d * beat * 0.9, hz(nm), "lead", 0.12)
    return tr


def boss_theme():
    # Tense: 160 bpm in D minor, pulsing low eighths, toms and a restless line.
    beat = 60 / 160
    tr = Track(32 * beat, loop=True)
    rng = random.Random(303)
    prog = [(["D3", "F3", "A3"], "D2"), (["D3", "F3", "A3"], "D2"), (["Bb2", "D3", "F3"], "Bb1"),
            (["A2", "C#3", "E3"], "A1")] * 2
    for bar, (ch, root) in enumerate(prog):
        t0 = bar * 4 * beat
        tr.chord(t0, 4 * beat * 0.95, ch, "pad", 0.06)
        for e in range(8):
            tr.note(t0 + e * beat / 2, beat * 0.35, hz(root) * (2 if e % 8 == 7 else 1), "bass", 0.22)
        tr.kick(t0, 0.45)
        tr.kick(t0 + 1.5 * beat, 0.3)
        tr.kick(t0 + 2 * beat, 0.45)
        tr.snare(t0 + beat, rng, 0.12)
        tr.snare(t0 + 3 * beat, rng, 0.14)
        for e in range(8):
            tr.hat(t0 + e * beat / 2, rng, 0.06 if e % 2 else 0.04)
        if bar % 4 == 3:
            for k, f in enumerate((196, 165, 131, 110)):
                tr.tom(t0 + (2 + k * 0.5) * beat, f, 0.28)
    riff = ["D5", "F5", "E5", "D5", "A4", "D5", "F5", "G5", "A5", "G5", "F5", "E5", "C#5", "E5", "A4", "E5",
            "D5", "F5", "A5", "F5", "D6", "A5", "F5", "D5", "C#5", "E5", "A5", "G5", "F5", "E5", "C#5", "A4"]
    for i, nm in enumerate(riff):
        tr.note(i * beat, beat * 0.8, hz(nm), "lead", 0.1)
    for bar in range(8):
        tr.note(bar * 4 * beat, 0.2, hz("D6") if bar % 2 == 0 else hz("C#6"), "bell", 0.05)
    return tr


# ---------------------------------------------------------------- rescue missions

def voice_cry(seconds, f0, f1, vowel=(700, 1200), vib=6.0):
    """A sung vowel: a glottal buzz gliding f0 -> f1 through two soft formants, so a hostage's call
    reads as a voice without any recorded speech."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for k in range(n):
        t = k / RATE
        u = t / seconds
        f = (f0 + (f1 - f0) * u) * (1 + 0.02 * math.sin(TAU * vib * t))
        phase += TAU * f / RATE
        v = 0.0
        # Harmonics near a formant are lifted, the rest kept faint.
        for h in range(1, 14):
            fh = h * f
            w = math.exp(-((fh - vowel[0]) / 260) ** 2) + 0.6 * math.exp(-((fh - vowel[1]) / 380) ** 2) + 0.05
            v += w * math.sin(h * phase) / h ** 0.3
        e = min(1, t / 0.03) * min(1, (seconds - t) / 0.08)
        out.append(0.25 * e * v)
    return out


def make_rescue_sounds():
    S = lambda name, data, **kw: write_wav(os.path.join(SOUNDS, name + ".wav"), data, **kw)

    # Help: two rising calls, "he-ey!", as the rescue starts; each hostage calls in its own voice.
    for name, lo, hi, vowel in (("rescue_help", 330, 470, (760, 1300)), ("rescue_help_child", 560, 780, (900, 1700)),
                                ("rescue_help_old", 190, 260, (600, 1000)), ("rescue_help_girl", 440, 640, (850, 1500))):
        call = voice_cry(0.32, lo, hi) + [0.0] * int(0.06 * RATE) + voice_cry(0.42, lo * 1.1, hi * 1.2, vowel)
        S(name, call, peak=0.7)
    # A rope or a lock gives a little: a creak and a twang, not yet free.
    twang = Track(0.35)
    twang.note(0, 0.04, hz("D5"), "pluck", 0.45)
    S("rescue_hit", mix(twang.buf, noise(0.12, 21, decay(30), smooth=0.2, vol=0.5),
                        sweep(0.18, 240, 180, triangle, decay(18), 0.35)), peak=0.6)
    # Freed: a bright "yay!" over a hop of notes.
    cheer = mix(voice_cry(0.45, 440, 620, (800, 1500), 7.0),
                notes_track(0.8, [(0.05, 0.08, "G5"), (0.14, 0.08, "C6"), (0.23, 0.3, "E6")], "bell", 0.3))
    S("rescue_freed", cheer, peak=0.7)
    # Lost: a falling sigh on a low chord.
    lost = mix(voice_cry(0.9, 330, 200, (600, 1000), 4.0),
               notes_track(1.2, [(0.1, 0.8, "A3"), (0.1, 0.8, "C4"), (0.1, 0.8, "E4")], "pad", 0.12))
    S("rescue_lost", lost, peak=0.7, fade_out=0.2)
    # A stone knocked off: a dry crack and a short rumble.
    S("stone_crack", mix(noise(0.05, 22, decay(80), smooth=0.8, vol=0.8),
                         noise(0.3, 23, decay(12), smooth=0.08, vol=0.7),
                         sweep(0.2, 110, 60, math.sin, decay(16), 0.5)), peak=0.65)
    # The health crate splinters open.
    S("crate_break", mix(noise(0.08, 24, decay(45), smooth=0.6, vol=0.8),
                         noise(0.25, 25, decay(14), smooth=0.25, vol=0.5),
                         sweep(0.12, 300, 150, soft_square, decay(30), 0.3)), peak=0.65)
    # A story or tutorial panel opens: a soft page turn with a chime.
    S("panel_open", mix(noise(0.18, 26, lambda t, d: math.sin(math.pi * t / d) ** 2, smooth=0.35, vol=0.35),
                        notes_track(0.6, [(0.08, 0.2, "A5"), (0.16, 0.3, "E6")], "bell", 0.2)), peak=0.5)


def level4_theme():
    # Harbour: a rolling 6/8 sea shanty in D minor at 100 bpm, with a ticking pulse for the clock.
    beat = 60 / 100 / 2  # an eighth note
    tr = Track(48 * beat, loop=True)
    rng = random.Random(404)
    prog = [(["D3", "F3", "A3"], "D2"), (["A#2", "D3", "F3"], "A#1"), (["C3", "E3", "G3"], "C2"),
            (["A2", "C#3", "E3"], "A1")] * 2
    for bar, (ch, root) in enumerate(prog):
        t0 = bar * 6 * beat
        tr.chord(t0, 6 * beat * 0.92, [n[:-1] + str(int(n[-1]) + 1) for n in ch], "organ", 0.04)
        for pos, octv in ((0, 0), (3, 0), (5, 1)):
            nm = root[:-1] + str(int(root[-1]) + octv)
            tr.note(t0 + pos * beat, beat * 1.6, hz(nm), "bass", 0.22)
        arpeggiate(tr, t0, 6, beat, [n[:-1] + str(int(n[-1]) + 1) for n in ch], "pluck", 0.05, step=1,
                   pattern=(0, 1, 2, 1, 2, 1))
        tr.kick(t0, 0.4)
        tr.kick(t0 + 3 * beat, 0.3)
        tr.snare(t0 + 3 * beat, rng, 0.1)
        for e in range(6):
            tr.hat(t0 + e * beat, rng, 0.07 if e % 3 == 0 else 0.04)
    melody = [
        (0, 2, "A4"), (2, 1, "D5"), (3, 2, "F5"), (5, 1, "E5"), (6, 2, "D5"), (8, 1, "F5"), (9, 3, "A#4"),
        (12, 2, "C5"), (14, 1, "E5"), (15, 2, "G5"), (17, 1, "F5"), (18, 3, "E5"), (21, 3, "C#5"),
        (24, 2, "D5"), (26, 1, "F5"), (27, 2, "A5"), (29, 1, "G5"), (30, 2, "F5"), (32, 1, "D5"),
        (33, 3, "A#4"), (36, 2, "G5"), (38, 1, "F5"), (39, 2, "E5"), (41, 1, "C#5"), (42, 6, "D5"),
    ]
    for b, d, nm in melody:
        tr.note(b * beat, d * beat * 0.9, hz(nm), "lead", 0.12)
    return tr


def level5_theme():
    # A carnival waltz: 3/4 at 160 bpm in F major, oom-pah-pah under a calliope organ tune.
    beat = 60 / 160
    tr = Track(48 * beat, loop=True)
    rng = random.Random(505)
    prog = [(["A3", "C4", "F4"], "F2"), (["Bb3", "D4", "F4"], "Bb2"), (["G3", "C4", "E4"], "C3"),
            (["A3", "C4", "F4"], "F2")] * 4
    for bar, (ch, root) in enumerate(prog):
        t0 = bar * 3 * beat
        tr.note(t0, beat * 0.8, hz(root), "bass", 0.24)
        tr.chord(t0 + beat, beat * 0.5, ch, "organ", 0.035)
        tr.chord(t0 + 2 * beat, beat * 0.5, ch, "organ", 0.035)
        tr.kick(t0, 0.25)
        tr.hat(t0 + beat, rng, 0.06)
        tr.hat(t0 + 2 * beat, rng, 0.06)
    melody = [
        (0, 1, "C5"), (1, 1, "F5"), (2, 1, "A5"), (3, 2, "G5"), (5, 1, "F5"), (6, 1, "E5"), (7, 1, "G5"),
        (8, 1, "C6"), (9, 3, "A5"), (12, 1, "C5"), (13, 1, "F5"), (14, 1, "A5"), (15, 1, "Bb5"), (16, 1, "A5"),
        (17, 1, "G5"), (18, 2, "E5"), (20, 1, "G5"), (21, 3, "F5"),
        (24, 1, "A5"), (25, 1, "C6"), (26, 1, "A5"), (27, 1, "Bb5"), (28, 1, "D6"), (29, 1, "Bb5"),
        (30, 1, "G5"), (31, 1, "C6"), (32, 1, "E5"), (33, 3, "F5"), (36, 1, "C5"), (37, 1, "D5"), (38, 1, "E5"),
        (39, 1, "F5"), (40, 1, "G5"), (41, 1, "A5"), (42, 2, "G5"), (44, 1, "E5"), (45, 3, "F5"),
    ]
    for b, d, nm in melody:
        tr.note(b * beat, d * beat * 0.9, hz(nm), "bell", 0.12)
    return tr


def level6_theme():
    # A murky swamp crawl: 84 bpm in D minor, low drones, a croaking bass and a slow reedy tune.
    beat = 60 / 84
    tr = Track(32 * beat, loop=True)
    rng = random.Random(606)
    prog = [(["D3", "F3", "A3"], "D2"), (["Bb2", "D3", "F3"], "Bb1"), (["C3", "E3", "G3"], "C2"),
            (["A2", "C#3", "E3"], "A1")] * 2
    for bar, (ch, root) in enumerate(prog):
        t0 = bar * 4 * beat
        tr.chord(t0, 4 * beat * 0.95, ch, "pad", 0.06)
        for pos in (0, 1.5, 2, 3.5):
            tr.note(t0 + pos * beat, beat * 0.35, hz(root), "bass", 0.22)
        for b in range(4):
            if b % 2 == 0:
                tr.kick(t0 + b * beat, 0.3)
            tr.hat(t0 + b * beat + beat / 2, rng, 0.05)
    melody = [
        (0, 2, "D5"), (2, 1, "F5"), (3, 1, "E5"), (4, 3, "D5"), (7, 1, "A4"), (8, 2, "C5"), (10, 1, "E5"),
        (11, 1, "D5"), (12, 4, "C#5"), (16, 2, "A4"), (18, 1, "D5"), (19, 1, "F5"), (20, 2, "A5"), (22, 2, "G5"),
        (24, 2, "F5"), (26, 1, "E5"), (27, 1, "C5"), (28, 4, "D5"),
    ]
    for b, d, nm in melody:
        tr.note(b * beat, d * beat * 0.9, hz(nm), "lead", 0.1)
    return tr


def level7_theme():
    # Climbing the web tower: 104 bpm in E minor, a spinning-wheel pluck that keeps turning, a
    # walking bass and a high bell tune like dew on threads.
    beat = 60 / 104
    tr = Track(32 * beat, loop=True)
    rng = random.Random(707)
    prog = [(["E3", "G3", "B3"], "E2"), (["C3", "E3", "G3"], "C2"), (["D3", "F#3", "A3"], "D2"),
            (["B2", "D#3", "F#3"], "B1")] * 2
    for bar, (ch, root) in enumerate(prog):
        t0 = bar * 4 * beat
        tr.chord(t0, 4 * beat * 0.95, ch, "pad", 0.05)
        for pos in (0, 1, 2, 3):
            tr.note(t0 + pos * beat, beat * 0.45, hz(root), "bass", 0.2)
        arpeggiate(tr, t0, 4, beat, [n[:-1] + str(int(n[-1]) + 1) for n in ch], "pluck", 0.08, step=0.25,
                   pattern=(0, 1, 2, 1))
        for b in range(4):
            tr.kick(t0 + b * beat, 0.22 if b % 2 == 0 else 0.12)
            tr.hat(t0 + b * beat + beat / 2, rng, 0.04)
    melody = [
        (0, 1, "B5"), (1, 1, "G5"), (2, 2, "E5"), (4, 1, "C6"), (5, 1, "G5"), (6, 2, "E5"), (8, 1, "A5"),
        (9, 1, "F#5"), (10, 2, "D5"), (12, 3, "D#5"), (15, 1, "F#5"), (16, 1, "B5"), (17, 1, "A5"), (18, 2, "G5"),
        (20, 1, "E5"), (21, 1, "G5"), (22, 2, "C6"), (24, 2, "A5"), (26, 2, "F#5"), (28, 4, "E5"),
    ]
    for b, d, nm in melody:
        tr.note(b * beat, d * beat * 0.9, hz(nm), "bell", 0.09)
    return tr


def level8_theme():
    # The Laboratory: 116 bpm in C minor, a bubbling organ ostinato over a ticking pulse and a
    # curious lead that climbs and slips back.
    beat = 60 / 116
    tr = Track(32 * beat, loop=True)
    rng = random.Random(808)
    prog = [(["C3", "Eb3", "G3"], "C2"), (["Ab2", "C3", "Eb3"], "Ab1"), (["F2", "Ab2", "C3"], "F1"),
            (["G2", "B2", "D3"], "G1")] * 2
    for bar, (ch, root) in enumerate(prog):
        t0 = bar * 4 * beat
        tr.chord(t0, 4 * beat * 0.95, ch, "pad", 0.05)
        for pos in (0, 0.75, 2, 2.75):
            tr.note(t0 + pos * beat, beat * 0.3, hz(root), "bass", 0.2)
        arpeggiate(tr, t0, 4, beat, [n[:-1] + str(int(n[-1]) + 1) for n in ch], "organ", 0.05, step=0.5,
                   pattern=(0, 2, 1, 2))
        for b in range(4):
            tr.kick(t0 + b * beat, 0.2 if b % 2 == 0 else 0.1)
            tr.hat(t0 + b * beat + beat / 2, rng, 0.05)
    melody = [
        (0, 1, "G4"), (1, 1, "C5"), (2, 1, "Eb5"), (3, 1, "D5"), (4, 2, "C5"), (6, 2, "G4"), (8, 1, "Ab4"),
        (9, 1, "C5"), (10, 1, "F5"), (11, 1, "Eb5"), (12, 4, "D5"), (16, 1, "G5"), (17, 1, "F5"), (18, 1, "Eb5"),
        (19, 1, "D5"), (20, 2, "C5"), (22, 2, "Eb5"), (24, 2, "F5"), (26, 2, "D5"), (28, 4, "C5"),
    ]
    for b, d, nm in melody:
        tr.note(b * beat, d * beat * 0.9, hz(nm), "lead", 0.09)
    return tr


def make_boss_music():
    for name, fn in (("level_5", level5_theme), ("level_6", level6_theme),
                     ("level_7", level7_theme), ("level_8", level8_theme)):
        write_wav(os.path.join(MUSIC, name + ".wav"), fn().buf, peak=0.7, loop=True)


def make_music():
    for name, fn in (("menu", menu_theme), ("loading", loading_theme), ("level_1", level1_theme),
                     ("level_2", level2_theme), ("level_4", level4_theme), ("boss", boss_theme)):
        tr = fn()
        write_wav(os.path.join(MUSIC, name + ".wav"), tr.buf, peak=0.7, loop=True)


# ---------------------------------------------------------------- traps

def make_trap_sounds():
    S = lambda name, data, **kw: write_wav(os.path.join(SOUNDS, name + ".wav"), data, **kw)

    # Fist slam: a heavy stone thud with a crunch of grit.
    S("trap_fist", mix(sweep(0.35, 110, 38, math.sin, decay(12), 1.0),
                       noise(0.22, 41, decay(22), smooth=0.2, vol=0.7)), peak=0.8)
    # Gate: an iron clank as the gate reaches its stop, with a short ring.
    gate = Track(0.6)
    gate.note(0.0, 0.05, hz("D4"), "bell", 0.35)
    gate.note(0.0, 0.05, hz("G#4"), "bell", 0.25)
    S("trap_gate", mix(gate.buf, noise(0.08, 42, decay(60), smooth=0.6, vol=0.8),
                       sweep(0.12, 180, 90, soft_square, decay(35), 0.4)), peak=0.7)
    # Rock fall: a low rumble of loose stones letting go.
    S("trap_rockfall", mix(noise(1.1, 43, lambda t, d: min(1, t / 0.08) * (1 - t / d) ** 1.5, smooth=0.08, vol=1.0),
                           sweep(1.1, 70, 40, math.sin, lambda t, d: (1 - t / d) * min(1, t / 0.05), 0.6)),
      peak=0.75)
    # Crumble: a block cracks and falls to pieces.
    S("trap_crumble", mix(noise(0.04, 44, decay(120), smooth=0.9, vol=1.0),
                          [0.0] * int(0.03 * RATE) + noise(0.45, 45, decay(9), smooth=0.25, vol=0.7),
                          sweep(0.2, 240, 90, triangle, decay(20), 0.35)), peak=0.7)
    # Spring: a springy boing that wobbles upwards.
    S("trap_spring", sweep(0.45, 180, 620, lambda p: math.sin(p) + 0.25 * triangle(2 * p),
                           lambda t, d: (1 - t / d) * (0.75 + 0.25 * math.sin(TAU * 22 * t)) * min(1, t / 0.004),
                           0.6, 0.5), peak=0.7)
    # Stair crack: a dry wooden snap.
    S("trap_stair", mix(noise(0.03, 46, decay(160), smooth=0.95, vol=1.0),
                        sweep(0.12, 600, 300, triangle, decay(40), 0.35)), peak=0.65)
    # Bomb: a round boom with a hiss of smoke after it.
    S("trap_bomb", mix(sweep(0.7, 90, 30, math.sin, decay(6), 1.0),
                       noise(0.8, 47, lambda t, d: math.exp(-t * 5) * min(1, t / 0.004), smooth=0.3, vol=0.9)),
      peak=0.85)
    # Clown box: a crank, then the pop of the lid and a silly honk.
    clown = Track(0.7)
    for i, nm in enumerate(("C5", "E5", "G5")):
        clown.note(i * 0.06, 0.04, hz(nm), "pluck", 0.3)
    S("trap_clown", mix(clown.buf, [0.0] * int(0.2 * RATE) + noise(0.05, 48, decay(90), smooth=0.7, vol=0.8),
                        [0.0] * int(0.22 * RATE) + sweep(0.3, 330, 250, soft_square, decay(6), 0.35)), peak=0.7)
    # Bumper: a bright two-tone ding.
    S("trap_bumper", notes_track(0.5, [(0, 0.05, "A5"), (0.05, 0.12, "C#6")], "bell", 0.5), peak=0.6)


def quarry_theme():
    # Dusty and driving: 112 bpm in E minor, Em C D B, hammer-like toms on the off-beats.
    beat = 60 / 112
    tr = Track(32 * beat, loop=True)
    rng = random.Random(404)
    prog = [(["E3", "G3", "B3"], "E2"), (["C3", "E3", "G3"], "C2"), (["D3", "F#3", "A3"], "D2"),
            (["B2", "D#3", "F#3"], "B1")] * 2
    for bar, (ch, root) in enumerate(prog):
        t0 = bar * 4 * beat
        tr.chord(t0, 4 * beat * 0.9, ch, "organ", 0.04)
        for pos, octv in ((0, 0), (0.75, 0), (1.5, 1), (2, 0), (2.75, 0), (3.5, 1)):
            nm = root[:-1] + str(int(root[-1]) + octv)
            tr.note(t0 + pos * beat, beat * 0.4, hz(nm), "bass", 0.22)
        arpeggiate(tr, t0, 4, beat, [n[:-1] + str(int(n[-1]) + 2) for n in ch], "pluck", 0.045, step=0.5,
                   pattern=(0, 2, 1, 2))
        for b in range(4):
            tr.kick(t0 + b * beat, 0.42 if b % 2 == 0 else 0.3)
            if b % 2 == 1:
                tr.snare(t0 + b * beat, rng, 0.13)
            tr.hat(t0 + b * beat + beat / 2, rng, 0.08)
        tr.tom(t0 + 3.5 * beat, 150 if bar % 2 else 120, 0.22)
    melody = [
        (0, 1, "B4"), (1, 0.5, "E5"), (1.5, 0.5, "G5"), (2, 1.5, "F#5"), (3.5, 0.5, "E5"),
        (4, 1, "G5"), (5, 1, "E5"), (6, 2, "C5"),
        (8, 1, "D5"), (9, 0.5, "F#5"), (9.5, 0.5, "A5"), (10, 1.5, "G5"), (11.5, 0.5, "F#5"),
        (12, 1, "D#5"), (13, 1, "F#5"), (14, 2, "B4"),
        (16, 0.5, "E5"), (16.5, 0.5, "G5"), (17, 1, "B5"), (18, 1, "A5"), (19, 1, "G5"),
        (20, 1.5, "E5"), (21.5, 0.5, "G5"), (22, 1, "C6"), (23, 1, "B5"),
        (24, 1, "A5"), (25, 1, "F#5"), (26, 1, "D5"), (27, 1, "F#5"),
        (28, 1, "D#5"), (29, 1, "F#5"), (30, 1, "B5"), (31, 1, "B4"),
    ]
    for b, d, nm in melody:
        tr.note(b * beat, d * beat * 0.9, hz(nm), "lead", 0.11)
    return tr


def make_trap_music():
    write_wav(os.path.join(MUSIC, "level_3.wav"), quarry_theme().buf, peak=0.7, loop=True)


def level10_theme():
    # The Rooftops at night: 132 bpm in B minor, a sneaking pizzicato bass, brushed hats over
    # chimney-pot toms and a sly lead that tiptoes up and darts back down.
    beat = 60 / 132
    tr = Track(32 * beat, loop=True)
    rng = random.Random(1010)
    prog = [(["B2", "D3", "F#3"], "B1"), (["G2", "B2", "D3"], "G1"), (["E2", "G2", "B2"], "E1"),
            (["F#2", "A#2", "C#3"], "F#1")] * 2
    for bar, (ch, root) in enumerate(prog):
        t0 = bar * 4 * beat
        tr.chord(t0, 4 * beat * 0.9, ch, "pad", 0.05)
        for pos, octv in ((0, 0), (1, 1), (1.5, 0), (2.5, 1), (3, 0), (3.5, 1)):
            nm = root[:-1] + str(int(root[-1]) + octv)
            tr.note(t0 + pos * beat, beat * 0.3, hz(nm), "bass", 0.2)
        arpeggiate(tr, t0, 4, beat, [n[:-1] + str(int(n[-1]) + 2) for n in ch], "pluck", 0.04, step=0.5,
                   pattern=(0, 1, 2, 1))
        for b in range(4):
            tr.kick(t0 + b * beat, 0.32 if b % 2 == 0 else 0.18)
            tr.hat(t0 + b * beat + beat / 2, rng, 0.06, length=0.08)
            if b == 3:
                tr.snare(t0 + b * beat, rng, 0.1)
        tr.tom(t0 + 3.5 * beat, 180 if bar % 2 else 140, 0.18)
    melody = [
        (0, 0.5, "F#4"), (0.5, 0.5, "B4"), (1, 1, "D5"), (2, 0.5, "C#5"), (2.5, 0.5, "B4"), (3, 1, "F#4"),
        (4, 0.5, "G4"), (4.5, 0.5, "B4"), (5, 1, "E5"), (6, 2, "D5"),
        (8, 0.5, "E4"), (8.5, 0.5, "G4"), (9, 1, "B4"), (10, 0.5, "A4"), (10.5, 0.5, "G4"), (11, 1, "E4"),
        (12, 1, "F#4"), (13, 1, "A#4"), (14, 2, "C#5"),
        (16, 0.5, "B4"), (16.5, 0.5, "D5"), (17, 1, "F#5"), (18, 0.5, "E5"), (18.5, 0.5, "D5"), (19, 1, "B4"),
        (20, 0.5, "D5"), (20.5, 0.5, "E5"), (21, 1, "G5"), (22, 2, "F#5"),
        (24, 1, "E5"), (25, 0.5, "D5"), (25.5, 0.5, "B4"), (26, 1, "G4"), (27, 1, "E5"),
        (28, 1, "C#5"), (29, 1, "A#4"), (30, 1, "F#4"), (31, 1, "B3"),
    ]
    for b, d, nm in melody:
        tr.note(b * beat, d * beat * 0.85, hz(nm), "lead", 0.1)
    for bar in range(0, 8, 2):
        tr.note(bar * 4 * beat + 3 * beat, 0.15, hz("F#6"), "bell", 0.04)
    return tr


def make_rooftops_music():
    write_wav(os.path.join(MUSIC, "level_10.wav"), level10_theme().buf, peak=0.7, loop=True)


if __name__ == "__main__":
    make_sounds()
    make_rescue_sounds()
    make_boss_sounds()
    make_music()
    make_trap_sounds()
    make_trap_music()
    make_boss_music()
    make_sand_sounds()
    make_dunes_music()
    make_goblin_sounds()
    make_rooftops_music()
