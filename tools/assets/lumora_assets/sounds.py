"""Sounds, all 16-bit mono WAV: the nine built-in feedback clips (praise said by espeak-ng,
jingles made with sox), a clip per letter sound (<letter>_pronunciation) and a word clip
per picture key (<key>_audio), spoken clips normalised to one loudness."""
from .jobs import Job
from .pictures import load_nouns

VOICE = ["espeak-ng", "-v", "en-us+f3", "-s", "140", "-p", "62", "-a", "160"]
SPEECH_RMS_DB = "-17"
JINGLE_RMS_DB = "-20"
PEAK_DB = "-1.5"
# Trims the silence espeak leaves around a word and adds a short, clean tail.
TRIM = ["silence", "1", "0.01", "0.4%", "reverse", "silence", "1", "0.01", "0.4%", "reverse"]
TAIL = ["fade", "q", "0.01", "-0", "0.04", "pad", "0.02", "0.06"]

PRAISE = {
    "nice6": "Nice!",
    "good1": "Good!",
    "wellDone4": "Well done!",
    "wow1": "Wow!",
    "amazing2": "Amazing!",
    "excellent4": "Excellent!",
}

# The sound of each letter, in espeak-ng's phoneme notation: short vowels held a little,
# continuants held, stops released into a light vowel.
LETTER_SOUNDS = {
    "a": "'a:", "b": "b@", "c": "k@", "d": "d@", "e": "'E:", "f": "f:f:", "g": "g@",
    "h": "h@", "i": "'I:", "j": "dZ@", "k": "k@", "l": "l:l:", "m": "m:m:", "n": "n:n:",
    "o": "'0:", "p": "p@", "q": "kw@", "r": "3:", "s": "s:s:", "t": "t@", "u": "'V:",
    "v": "v:v:", "w": "w@", "x": "Eks", "y": "j@", "z": "z:z:",
}


def _spoken(output, text, max_seconds=None):
    steps = [VOICE + ["-w", "{tmp}/raw.wav", text],
             ["sox", "{tmp}/raw.wav", "-b", "16", "{tmp}/cut.wav"] + TRIM,
             ["sox", "{tmp}/cut.wav", "{tmp}/trim.wav"] + TAIL]
    src = "{tmp}/trim.wav"
    if max_seconds:
        # Praise stays under a second: a long word is said a little quicker.
        steps.append(["@fit", src, "{tmp}/fit.wav", str(max_seconds)])
        src = "{tmp}/fit.wav"
    steps.append(["@normalise", src, "{out}", SPEECH_RMS_DB, PEAK_DB])
    return Job(output=output, kind="wav", steps=steps)


def _jingle(output, steps):
    steps = steps + [["@normalise", "{tmp}/j.wav", "{out}", JINGLE_RMS_DB, PEAK_DB]]
    return Job(output=output, kind="wav", steps=steps)


SYNTH = ["sox", "-n", "-r", "44100", "-b", "16", "-c", "1"]

JINGLES = {
    # A short rising chime: three plucked notes, a little apart.
    "activityWin": [SYNTH[:-2] + ["{tmp}/j.wav", "synth", "0.55", "pluck", "E5", "pluck", "G5",
                                  "pluck", "C6", "delay", "0", "0.09", "0.18", "remix", "-",
                                  "fade", "q", "0.005", "0.73", "0.3"]],
    # A happy jingle under two seconds: an arpeggio up, then a held major chord.
    "victory": [
        SYNTH[:-2] + ["{tmp}/a.wav", "synth", "0.4", "pluck", "C5", "pluck", "E5", "pluck", "G5",
                      "pluck", "C6", "delay", "0", "0.12", "0.24", "0.36", "remix", "-"],
        SYNTH[:-2] + ["{tmp}/b.wav", "synth", "1.0", "pluck", "C5", "pluck", "E5", "pluck", "G5",
                      "pluck", "C6", "remix", "-", "pad", "0.62", "0"],
        ["sox", "-m", "{tmp}/a.wav", "{tmp}/b.wav", "-b", "16", "{tmp}/j.wav",
         "fade", "q", "0.005", "1.62", "0.5"]],
    # A soft, low two-note "uh-oh", never harsh: round sine tones with gentle edges.
    "wrong": [
        SYNTH + ["{tmp}/a.wav", "synth", "0.2", "sine", "G4", "fade", "h", "0.03", "0.2", "0.08",
                 "pad", "0", "0.04"],
        SYNTH + ["{tmp}/b.wav", "synth", "0.36", "sine", "D4", "fade", "h", "0.03", "0.36", "0.2"],
        ["sox", "{tmp}/a.wav", "{tmp}/b.wav", "-b", "16", "{tmp}/j.wav", "lowpass", "1800"]],
}


def write(cat, content_dir):
    for key, text in PRAISE.items():
        file = "sounds/feedback/%s.wav" % key
        cat.job(_spoken(file, text, max_seconds=0.9))
        cat.add(key, file, "audio", ["Resources", "Feedback"])
    for key, steps in JINGLES.items():
        file = "sounds/feedback/%s.wav" % key
        cat.job(_jingle(file, steps))
        cat.add(key, file, "audio", ["Resources", "Feedback"])
    for letter, phonemes in LETTER_SOUNDS.items():
        file = "sounds/letters/%s_pronunciation.wav" % letter
        cat.job(_spoken(file, "[[%s]]" % phonemes))
        cat.add(letter + "_pronunciation", file, "audio", ["Pronunciations"])
    for p in load_nouns(content_dir):
        file = "sounds/words/%s_audio.wav" % p["key"]
        cat.job(_spoken(file, p.get("word", p["key"])))
        cat.add(p["key"] + "_audio", file, "audio", ["Words", "Words_" + p["group"]])
