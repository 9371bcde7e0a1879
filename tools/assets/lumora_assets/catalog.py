"""The catalogue the engine reads: labels -> keys, and per key its file and type."""
import hashlib
import json
import os

from .jobs import Job


# How keys are named, written into the catalogue for whoever writes scene data.
NAMING = {
    "pictures": "<noun> (content/pictures.json), e.g. lion, apple; labels Pictures, Pictures_<group>",
    "words": "<noun>_audio: the noun said once, e.g. lion_audio; labels Words, Words_<group>",
    "letters": "a-z: the lower-case letter; a_upper-z_upper and A-Z: the capital (one file); "
               "a_white, A_white ...: white glyphs for tinting; al_bubble; al_word_<noun> and "
               "al_word_<noun>_upper: a letter noun over its word; al_stage_<noun>_<k>of<n>: the "
               "noun pale, stage k of n on its way into colour; label Letters",
    "letterSounds": "<letter>_pronunciation, e.g. a_pronunciation; label Pronunciations",
    "letterFrames": "<letter><1-25>, e.g. a7: the letter written in, then a bounce; label Alphabets",
    "animations": "<name><1-N>, e.g. penguinWave12, 25 frames a second; label Animations",
    "numbers": "num_<0-20>; num_<0-20>_white (for tinting); label Numbers",
    "counting": "count_<noun>_<1-10>: that many of the noun (content/counting_pictures.json), "
                "e.g. count_duck_3; labels Counting, Counting_<noun>",
    "signs": "sign_plus, sign_minus, sign_equals, sign_question, sign_question_white; "
             "maths_sum_tile (1536x512, a sum's tile); label Signs",
    "blocks": "tile_white, tile_white_F, bgCorrect, block_yellow, block_yellow_filled, "
              "bg_block_yellow_F3, bg_block_yellow_F5, al_bgBox1, al_bgBox1_F1, pm_bgBox2, "
              "pm_bgBox2_F, sp_box_O (empty slot), tile_<category key> (solid, in the category's "
              "colour); label Blocks; btn_yes, btn_no (the yes/no answer buttons, 440x340); "
              "labels Blocks, Answers",
    "cards": "bg_card_blue and cardBack (the back), card_front; label Cards",
    "memoryCards": "card faces (384x512): card_<picture key>, word_<noun>, card_upper_<letter>, "
                   "card_lower_<letter>, card_num_<0-20>, card_sum_<a>_<b>, card_color_<colour>, "
                   "card_shape_<shape>_<colour>, card_count_<noun>_<n>, card_speaker; "
                   "label MemoryCards",
    "bodyParts": "body_<part> (the body group of content/pictures.json) and body_<part>_white "
                 "(the same in whites and light greys, to be tinted); label BodyParts",
    "clocks": "clock_<h>_<mm> (analog) and digital_<h>_<mm>, every five minutes, e.g. clock_3_05; "
              "later_<h>_<mm>_<hour|half|quarter>: a face with how much later under it",
    "shapes": "shape_<shape> (blue) and shape_<shape>_<colour>; label Shapes",
    "colours": "color_<colour>: a paint drop; label Colors",
    "shadows": "<noun>_shadow: the picture filled dark; label Shadows",
    "halves": "<noun>_half_left, <noun>_half_right: the picture clipped at its middle; label Halves",
    "feedback": "activityWin, victory, wrong, amazing2, excellent4, good1, nice6, wellDone4, wow1; "
                "labels Resources, Feedback",
    "video": "splash: the opening video; labels Resources, Video",
    "animals": "animal_food_<food>, animal_home_<home>, animal_shadow_<animal>, "
               "animal_<animal>_food, animal_<animal>_home, animal_little_<animal>, "
               "animal_<animal>_family, animal_<animal>_half_left/right, animal_gift_<gift>, "
               "animal_<animal>_gives (content/animals.json); label Animals",
    "animalTaps": "animal_found_<animal>, animal_sound_<animal> (its sound said), "
                  "animal_card_<animal>, animal_card_shadow_<animal>, animal_card_food_<food>, "
                  "animal_card_home_<home> (content/animal_taps.json); label Animals",
    "animalColours": "animal_colour_<animal>_outline, animal_colour_<animal>_fill, "
                     "animal_colour_<animal>_fill_<region>: colouring layers, the fills white "
                     "masks (content/animal_colours.json); label Animals",
}


class Catalog:
    """Collects catalogue entries and the jobs that make their files.

    Frames whose picture is the same (the held frames of an animation, the two halves of a
    symmetric sway) share one file, so the engine loads and keeps that texture once."""

    def __init__(self):
        self.entries = {}   # key -> {"file", "type"}
        self.labels = {}    # label -> [keys]
        self.jobs = []
        self._by_output = {}
        self._svg_files = {}

    def add(self, key, file, kind, labels):
        if key in self.entries:
            raise ValueError("catalogue key twice: " + key)
        self.entries[key] = {"file": file, "type": kind}
        for label in labels:
            self.labels.setdefault(label, []).append(key)

    def job(self, job):
        if job.output in self._by_output:
            return
        self._by_output[job.output] = job
        self.jobs.append(job)

    def svg_picture(self, key, folder, svg, width, height, labels, share=False):
        """A picture made from SVG. With share, an identical picture baked before is reused."""
        file = "%s/%s.png" % (folder, key)
        if share:
            digest = hashlib.sha256(("%dx%d" % (width, height) + svg).encode()).hexdigest()
            file = self._svg_files.setdefault(digest, file)
        self.job(Job(output=file, kind="svg", svg=svg, width=width, height=height))
        self.add(key, file, "sprite", labels)
        return file

    def svg_of(self, key):
        """The SVG text of a picture baked from SVG, or None."""
        entry = self.entries.get(key)
        job = self._by_output.get(entry["file"]) if entry else None
        return job.svg if job and job.kind == "svg" else None

    def write(self, out_dir):
        doc = {
            "version": 1,
            "naming": NAMING,
            "labels": self.labels,
            "entries": self.entries,
        }
        text = json.dumps(doc, indent=1, sort_keys=False) + "\n"
        path = os.path.join(out_dir, "catalog.json")
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == text:
                    return False
        except OSError:
            pass
        tmp = path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(tmp, path)
        return True
