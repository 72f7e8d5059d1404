"""The building blocks of the game's sounds. A signal is a list of mono samples."""

import math
import random

RATE = 44100
TAU = 2 * math.pi


def times(seconds):
    return [i / RATE for i in range(int(seconds * RATE))]


def note(name):
    """The frequency of a note such as "A4" or "F#3"."""
    semitone = "C D EF G A B".index(name[0]) + name.count("#") + 12 * int(name[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def glide(start, end, seconds):
    """A frequency that has gone most of the way from start to end after that long."""
    return lambda t: end + (start - end) * math.exp(-t / seconds)


def _curve(value):
    return value if callable(value) else lambda t: value


def tone(hertz, seconds, harmonics=(1,)):
    hertz, phase, out = _curve(hertz), 0, []
    for t in times(seconds):
        f = hertz(t)
        out.append(sum(a * math.sin(n * phase) for n, a in enumerate(harmonics, 1) if n * f < 16000))
        phase += TAU * f / RATE
    return out


def noise(seconds):
    return [random.uniform(-1, 1) for _ in times(seconds)]


def _filter(signal, hertz, q, tap):
    """A state-variable filter, whose cut-off may move."""
    hertz, s1, s2, out = _curve(hertz), 0, 0, []
    for i, x in enumerate(signal):
        g = math.tan(math.pi * hertz(i / RATE) / RATE)
        high = (x - (1 / q + g) * s1 - s2) / (1 + g * (g + 1 / q))
        band = g * high + s1
        low = g * band + s2
        s1, s2 = g * high + band, g * band + low
        out.append((low, band / q, high)[tap])
    return out


def lowpass(signal, hertz, q=0.7):
    return _filter(signal, hertz, q, 0)


def bandpass(signal, hertz, q=1.0):
    return _filter(signal, hertz, q, 1)


def highpass(signal, hertz, q=0.7):
    return _filter(signal, hertz, q, 2)


def fade(signal, attack, release):
    last = len(signal) - 1
    return [x * min(1, i / (attack * RATE), (last - i) / (release * RATE)) for i, x in enumerate(signal)]


def strike(signal, attack=0.001):
    """Rises at once and dies away, by 50 dB, over the signal's length."""
    return fade([x * math.exp(-5.8 * i / len(signal)) for i, x in enumerate(signal)], attack, 0.005)


def mix(*layers):
    """Each layer is (start in seconds, gain, signal)."""
    out = [0.0] * max(int(start * RATE) + len(signal) for start, _, signal in layers)
    for start, gain, signal in layers:
        for i, x in enumerate(signal, int(start * RATE)):
            out[i] += gain * x
    return out


def drive(signal, amount):
    return [math.tanh(amount * x) for x in signal]


def modes(hertz, seconds, partials):
    """A struck object. Each partial is (frequency ratio, gain, share of the length)."""
    return mix(*((0, gain, strike(tone(hertz * ratio, seconds * share))) for ratio, gain, share in partials))


def room(signal, wet, seconds):
    """Adds a soft reverberation that lasts that long."""
    source = lowpass(signal + [0.0] * int(seconds * 0.6 * RATE), 4500)
    tail = [0.0] * len(source)
    for delay in (1117, 1277, 1423, 1559, 1709, 1877):
        line, feedback = [0.0] * delay + source, 0.001 ** (delay / RATE / seconds)
        for i in range(len(source)):
            line[i + delay] += feedback * line[i]
            tail[i] += line[i] / 6
    for delay in (223, 341, 557):
        line = [0.0] * delay + tail
        for i in range(len(tail)):
            line[i + delay] += 0.6 * line[i]
            tail[i] = line[i] - 0.6 * line[i + delay]
    return mix((0, 1, signal), (0, wet, tail))


def loop(signal, seconds):
    """Folds what rings on past the end back onto the start."""
    length = int(seconds * RATE)
    return mix((0, 1, signal[:length]), (0, 1, signal[length:]))


def loudness(signal):
    """The level of the loudest tenth of a second."""
    window, energy, loudest = RATE // 10, 0, 0
    for i, x in enumerate(signal):
        energy += x * x - (signal[i - window] ** 2 if i >= window else 0)
        loudest = max(loudest, energy)
    return math.sqrt(loudest / window)


def master(signal, level=0.26, ceiling=0.8):
    """Brings a sound to the common loudness, rounds off its peaks, and lets it start and end in silence."""
    signal = highpass(signal, 30)
    for _ in range(3):
        gain = level / loudness(signal)
        signal = [ceiling * math.tanh(gain * x / ceiling) for x in signal]
    return [0.0] * 64 + fade(signal, 0.0005, 0.01)
