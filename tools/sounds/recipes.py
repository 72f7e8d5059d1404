"""Every sound of the game. All that has a pitch is in C major, so that sounds which meet agree."""

import math
import random

from synth import (TAU, bandpass, drive, fade, glide, highpass, loop, lowpass, mix, modes, noise, note, room, strike,
                   tone)

# Instruments


def thump(start, end, seconds):
    return strike(tone(glide(start, end, seconds / 7), seconds))


def snap(hertz, seconds, q=1.0):
    return strike(bandpass(noise(seconds), hertz, q), 0.0003)


def bell(hertz, seconds=0.6):
    return modes(hertz, seconds, [(1, 1, 1), (2, 0.35, 0.6), (3.01, 0.15, 0.4), (4.2, 0.08, 0.2)])


def marimba(hertz, seconds=0.3):
    return modes(hertz, seconds, [(1, 1, 1), (2, 0.15, 0.5), (4, 0.3, 0.25)])


def wood(hertz, seconds=0.16):
    body = modes(hertz, seconds, [(1, 1, 1), (2.3, 0.6, 0.6), (3.9, 0.35, 0.35)])
    return mix((0, 1, body), (0, 0.8, snap(hertz * 6, 0.02)))


def metal(hertz, seconds):
    return modes(hertz, seconds, [(1, 1, 1), (1.51, 0.6, 0.7), (2.24, 0.45, 0.5), (2.93, 0.25, 0.3)])


def brass(hertz, seconds):
    vibrato = lambda t: hertz * (1 + 0.006 * min(1, 3 * t) * math.sin(TAU * 5.5 * t))
    raw = tone(vibrato, seconds, [1 / n for n in range(1, 11)])
    return fade(lowpass(raw, lambda t: hertz * (2.5 + 5 * math.exp(-t / 0.12))), 0.012, seconds * 0.45)


def bass(hertz, seconds=0.45):
    return strike(tone(hertz, seconds, (1, 0.5, 0.25, 0.1)), 0.005)


def run(instrument, notes, step, seconds):
    """Plays notes one step apart; "-" is a rest."""
    return mix(*((i * step, 1, instrument(note(n), seconds)) for i, n in enumerate(notes.split()) if n != "-"))


def chord(instrument, notes, seconds):
    return run(instrument, notes, 0.004, seconds)


def sparkle(count, seconds):
    pitches = [note(n) for n in "C7 D7 E7 G7 A7".split()]
    return mix(*((seconds * i / count, 1 - 0.8 * i / count, bell(random.choice(pitches), 0.25)) for i in range(count)))


# The stage


def gunshot(seconds, brightness, start, end):
    blast = strike(lowpass(noise(seconds), glide(brightness, 500, seconds / 6)), 0.0003)
    return drive(mix((0, 1.2, blast), (0, 1, snap(2400, 0.04)), (0, 0.8, thump(start, end, seconds * 0.7))), 2.2)


def shotgun():
    pump = mix((0, 1, snap(1300, 0.06, 3)), (0.11, 1, snap(2100, 0.05, 3)))
    return room(mix((0, 1, gunshot(0.55, 6500, 240, 52)), (0.4, 0.9, pump)), 0.3, 0.6)


def explosion():
    fire = strike(lowpass(noise(1.5), glide(4500, 220, 0.16)), 0.002)
    boom = drive(mix((0, 1.6, fire), (0, 1, thump(170, 42, 1.0))), 2.6)
    debris = [(random.uniform(0.15, 0.8), 0.25, snap(random.uniform(700, 2600), 0.05, 3)) for _ in range(14)]
    return room(mix((0, 1, boom), (0, 0.2, metal(196, 0.5)), *debris), 0.3, 0.8)


def logs():
    knocks = [(0.06 + 0.075 * i + random.uniform(0, 0.04), 1 - i / 18, wood(random.uniform(150, 330)))
              for i in range(14)]
    rumble = fade(lowpass(noise(1.25), 190), 0.1, 0.7)
    return room(mix((0, 1.6, snap(1900, 0.06)), (0, 2, rumble), *knocks), 0.2, 0.3)


def ricochet():
    whine = strike(tone(glide(3000, 1050, 0.12), 0.45), 0.01)
    return room(mix((0, 0.7, metal(1175, 0.25)), (0, 1, snap(4000, 0.02)), (0.02, 0.55, whine)), 0.25, 0.4)


def hit(pitch, smack):
    """A cartoon punch: a smack, a thud and a falling bloop."""
    bloop = strike(tone(glide(note(pitch) * 2, note(pitch), 0.03), 0.24, (1, 0.3)))
    layers = mix((0, 1.5, snap(smack, 0.09)), (0, 0.9, thump(220, 75, 0.2)), (0.012, 0.6, bloop))
    return room(drive(layers, 1.6), 0.15, 0.2)


def ringside_bell():
    ding = modes(note("G5"), 1.3, [(1, 1, 1), (1.004, 0.5, 1), (2.32, 0.6, 0.6), (3.86, 0.3, 0.35), (5.4, 0.15, 0.2)])
    return room(mix((0, 0.8, ding), (0.17, 0.8, ding), (0.34, 1, ding)), 0.2, 0.6)


# The screens


def boss_ahead():
    def stab(notes, seconds):
        return mix((0, 0.5, chord(brass, notes, seconds)), (0, 1, thump(150, 65, 0.5)))

    stabs = mix((0, 0.9, stab("A2 E3 A3", 0.22)), (0.3, 0.9, stab("C3 G3 C4", 0.16)), (0.5, 1, stab("B2 F3 B3", 0.8)))
    return room(stabs, 0.35, 0.8)


def pip():
    rise = strike(tone(glide(note("G4"), note("G5"), 0.025), 0.2), 0.004)
    return room(mix((0, 1, rise), (0.06, 0.6, marimba(note("C6")))), 0.15, 0.25)


def fanfare(lead_in, step, final):
    landing = step * len(lead_in.split())
    layers = mix((0, 1, run(brass, lead_in, step, step)), (landing, 0.6, chord(brass, final, 0.8)),
                 (landing, 0.8, thump(160, 65, 0.4)), (landing, 0.2, sparkle(8, 0.6)))
    return room(layers, 0.35, 0.8)


def chime(notes, step, seconds=0.5, sparkles=0):
    layers = [(0, 1, run(bell, notes, step, seconds))]
    if sparkles:
        layers.append((step * len(notes.split()), 0.35, sparkle(sparkles, 0.06 * sparkles)))
    return room(mix(*layers), 0.3, 0.5)


def coins():
    return room(mix(*((0.05 * i + random.uniform(0, 0.03), 1 - i / 14, metal(random.uniform(1700, 2500), 0.2))
                      for i in range(10))), 0.2, 0.3)


def unlock():
    latch = mix((0, 2, snap(1500, 0.04, 3)), (0.09, 1, wood(520, 0.1)))
    return mix((0, 1, latch), (0.18, 0.8, chime("G5 D6", 0.07)))


def blip(start, end, seconds):
    return strike(tone(glide(note(start), note(end), seconds / 8), seconds, (1, 0.2, 0.1)), 0.002)


# Music


def tune(beat, roots, melody, instrument, drums):
    """Four beats to a root; the melody is in half beats."""
    layers = [(0, 0.55, run(instrument, melody, beat / 2, 0.7))]
    kick, brush, hat = thump(140, 50, 0.22), snap(1900, 0.14), strike(highpass(noise(0.05), 7000))
    for bar, root in enumerate(roots.split()):
        for count, interval in enumerate((1, 1.5, 1, 1.5)):
            start = (4 * bar + count) * beat
            layers += [(start, 0.7, bass(note(root) * interval)), (start, 0.7 * drums, brush if count % 2 else kick),
                       (start + beat / 2, 0.15 * drums, hat)]
    return loop(room(mix(*layers), 0.2, 0.8), 4 * beat * len(roots.split()))


MAIN_MELODY = """A4 - C5 E5 - D5 C5 -   A4 - - E4 G4 A4 - -   F4 - A4 C5 - D5 C5 A4   G4 - B4 D5 - - B4 -
                 A4 - C5 E5 - G5 E5 -   D5 C5 A4 - C5 - - -   D5 - F5 D5 - C5 A4 -   B4 - E5 - B4 - G4 -"""
MENU_MELODY = """E5 - G5 - C6 - G5 -   A5 - - E5 - - C5 -   F5 - A5 - C6 - A5 -   G5 - - D5 - - - -
                 E5 - G5 - C6 - D6 -   E6 - - C6 - - A5 -   F5 - A5 - G5 - F5 -   D5 - - G5 - - - -"""

SOUNDS = {
    "Pistol": lambda: room(gunshot(0.26, 9000, 420, 85), 0.25, 0.4),
    "Shotgun": shotgun,
    "BarrelExplosion": explosion,
    "Logs": logs,
    "RiotShieldHit": ricochet,
    "WallHit": lambda: mix((0, 1, thump(260, 110, 0.16)), (0, 1.4, snap(1100, 0.12))),
    "Draw": pip,
    "Pompopom": boss_ahead,
    "WinFanfare": lambda: fanfare("G4 C5 E5", 0.12, "C4 E4 C5 G5"),
    "Ring": ringside_bell,
    "Gems": lambda: chime("C6 E6 G6 A6 C7", 0.05, 0.35, sparkles=5),
    "NewUnlock": lambda: chime("C5 E5 G5 C6 - G5 C6 E6", 0.075, 0.8, sparkles=10),
    "Hit_1": lambda: hit("A3", 1100),
    "Hit_2": lambda: hit("C4", 1700),
    "Hit_3": lambda: hit("D4", 900),
    "Hit_4": lambda: hit("E4", 2000),
    "Hit_5": lambda: hit("G4", 1300),
    "Hit_6": lambda: hit("A4", 1500),
    "ButtonPositive": lambda: run(marimba, "G5 C6", 0.07, 0.25),
    "ButtonNegative": lambda: run(marimba, "E5 C5", 0.07, 0.25),
    "AutoButton": lambda: blip("C5", "G5", 0.12),
    "MusicMain": lambda: tune(0.5, "A2 A2 F2 G2 A2 F2 D2 E2", MAIN_MELODY, marimba, drums=1),
    "MusicMenu": lambda: tune(0.625, "C2 A2 F2 G2 C2 A2 F2 G2", MENU_MELODY, bell, drums=0.3),
    "UpgradeButton": lambda: mix((0, 0.7, blip("C4", "C5", 0.2)), (0.04, 1, run(marimba, "E5 G5 E6", 0.05, 0.3))),
    "Talk": lambda: blip("A4", "E4", 0.13),
    "NewRecord": lambda: fanfare("C5 C5 C5 D5 E5", 0.1, "F4 A4 C5 F5"),
    "PrizeBoxCoins": coins,
    "PrizeBoxTopReward": lambda: mix((0, 1, fanfare("C4 E4 G4 C5 E5 G5", 0.07, "C4 G4 E5 C6")), (0.5, 0.4, coins())),
    "PrizeBoxKeyUnlocked": unlock,
    "ProgressRewardTargetHit": lambda: chime("E5 A5 E6", 0.09, 0.7),
    "CoinWidgetTallyUp": lambda: run(bell, "B5 E6", 0.04, 0.15),
    "CoinWidgetTallyDown": lambda: run(bell, "A5 E5", 0.04, 0.15),
}
