"""The click: a small wooden tap, made of three partials that die away within a twelfth of a second."""
import math
import struct
import wave

NAME = "button1.wav"
RATE = 44100
SECONDS = 0.08
TAIL_SECONDS = 0.17  # of silence: Qt stops a sound once it is all handed over, which can cut off a very short one
ATTACK_SECONDS = 0.0015
PARTIALS = [(740, 0.30, 0.012), (1480, 0.10, 0.007), (2960, 0.03, 0.004)]  # hertz, level, decay in seconds


def sample(time):
    tone = sum(level * math.exp(-time / decay) * math.sin(math.tau * hertz * time) for hertz, level, decay in PARTIALS)
    return tone * min(1, time / ATTACK_SECONDS) * (1 - time / SECONDS)


def write(path):
    samples = [round(32767 * sample(n / RATE)) for n in range(int(RATE * SECONDS))] + [0] * int(RATE * TAIL_SECONDS)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *samples))
