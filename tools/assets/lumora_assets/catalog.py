"""The catalogue the engine reads: labels -> keys, and per key its file and type."""
import hashlib
import json
import os

from .jobs import Job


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

    def write(self, out_dir):
        doc = {
            "version": 1,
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
