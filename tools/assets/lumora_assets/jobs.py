"""Bake jobs: one output file each, made by one of a few recipes, run in parallel and
skipped when their recipe is unchanged.

A job's fingerprint is a hash of everything that goes into it (the SVG text, the command
line, the fingerprints of the jobs it reads). The bake keeps the fingerprints of what it made
in <out>/.bake-state.json; a job whose output exists with the same fingerprint is not run.
"""
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import tempfile
from dataclasses import dataclass, field

STATE_FILE = ".bake-state.json"
# Bumped when a recipe's meaning changes without its text changing.
RECIPE_VERSION = "1"


@dataclass
class Job:
    """One output file (relative to the output folder) and how to make it."""
    output: str
    kind: str                      # "svg", "wav" or "video"
    svg: str = ""                  # svg: the picture
    width: int = 0                 # svg: size in pixels
    height: int = 0
    steps: list = field(default_factory=list)  # wav/video: argument lists, see run_job
    inputs: list = field(default_factory=list)  # outputs of other jobs this one reads
    fingerprint: str = ""


def fingerprint(job, known):
    h = hashlib.sha256()
    h.update(RECIPE_VERSION.encode())
    h.update(job.kind.encode())
    h.update(job.svg.encode())
    h.update(("%dx%d" % (job.width, job.height)).encode())
    h.update(json.dumps(job.steps).encode())
    for i in job.inputs:
        h.update(known.get(i, i).encode())
    return h.hexdigest()


def _run(args, cwd):
    done = subprocess.run(args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if done.returncode != 0:
        raise RuntimeError("%s failed: %s" % (args[0], done.stderr.decode(errors="replace")[-800:]))
    return done.stdout.decode(errors="replace")


def _sox_gain_to(path, target_rms_db, peak_limit_db):
    """The gain in dB that brings a clip's RMS level to the target without its peak
    passing the limit."""
    done = subprocess.run(["sox", path, "-n", "stats"], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE)
    rms, peak = None, None
    for line in done.stderr.decode(errors="replace").splitlines():
        if line.startswith("RMS lev dB"):
            rms = float(line.split()[3])
        elif line.startswith("Pk lev dB"):
            peak = float(line.split()[3])
    if rms is None or peak is None:
        return 0.0
    return min(target_rms_db - rms, peak_limit_db - peak)


def run_job(job, out_dir):
    """Makes one output. Runs in a worker process; writes through a temporary file so an
    interrupted bake never leaves half a file behind."""
    target = os.path.join(out_dir, job.output)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    work = tempfile.mkdtemp(prefix="bake-", dir=os.path.dirname(target))
    try:
        result = os.path.join(work, "out" + os.path.splitext(target)[1])
        if job.kind == "svg":
            src = os.path.join(work, "in.svg")
            with open(src, "w", encoding="utf-8") as f:
                f.write(job.svg)
            _run(["rsvg-convert", "-w", str(job.width), "-h", str(job.height), "-f", "png",
                  "-o", result, src], work)
        else:
            # Steps are argument lists run in the work folder. "{out}" is the result, "{in:X}"
            # the output X of another job, "{tmp}" a scratch folder, "{outdir}" the output folder; a step
            # ["@normalise", src, dst, rms, peak] measures src and writes dst at that level,
            # ["@fit", src, dst, seconds] speeds src up to last no longer than seconds.
            def expand(a):
                a = a.replace("{out}", result).replace("{tmp}", work).replace("{outdir}", out_dir)
                if a.startswith("{in:") and a.endswith("}"):
                    return os.path.join(out_dir, a[4:-1])
                return a
            for step in job.steps:
                args = [expand(a) for a in step]
                if args[0] == "@fit":
                    _, src, dst, limit = args
                    length = float(_run(["soxi", "-D", src], work).strip() or 0)
                    factor = max(1.0, length / float(limit))
                    _run(["sox", src, dst, "tempo", "-s", "%.3f" % factor], work)
                elif args[0] == "@normalise":
                    _, src, dst, rms, peak = args
                    gain = _sox_gain_to(src, float(rms), float(peak))
                    _run(["sox", src, "-b", "16", dst, "gain", "%.2f" % gain], work)
                else:
                    _run(args, work)
        os.replace(result, target)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return job.output


class Runner:
    """Runs the jobs whose outputs are missing or stale, in dependency order, in parallel."""

    def __init__(self, out_dir, workers=None):
        self.out_dir = out_dir
        self.workers = workers or max(1, (os.cpu_count() or 2))
        self.state_path = os.path.join(out_dir, STATE_FILE)
        try:
            with open(self.state_path, encoding="utf-8") as f:
                self.state = json.load(f)
        except (OSError, ValueError):
            self.state = {}

    def run(self, jobs, dry_run=False, log=print):
        known = {}
        for job in jobs:  # jobs come after the jobs they read
            job.fingerprint = fingerprint(job, known)
            known[job.output] = job.fingerprint
        stale = [j for j in jobs
                 if self.state.get(j.output) != j.fingerprint
                 or not os.path.exists(os.path.join(self.out_dir, j.output))]
        if dry_run or not stale:
            return stale
        log("bake: making %d of %d files with %d workers" % (len(stale), len(jobs), self.workers))
        stale_names = {j.output for j in stale}
        first = [j for j in stale if not any(i in stale_names for i in j.inputs)]
        later = [j for j in stale if any(i in stale_names for i in j.inputs)]
        failures = []
        with concurrent.futures.ProcessPoolExecutor(max_workers=self.workers) as pool:
            for batch in (first, later):
                futures = {pool.submit(run_job, j, self.out_dir): j for j in batch}
                for fut in concurrent.futures.as_completed(futures):
                    j = futures[fut]
                    try:
                        fut.result()
                        self.state[j.output] = j.fingerprint
                    except Exception as e:  # noqa: BLE001 - report every failure at the end
                        failures.append("%s: %s" % (j.output, e))
                self.save()
        if failures:
            raise RuntimeError("bake failed:\n" + "\n".join(failures[:20]))
        return stale

    def prune(self, jobs):
        """Removes files of earlier bakes that no job makes any more."""
        wanted = {j.output for j in jobs}
        for name in list(self.state):
            if name not in wanted:
                try:
                    os.remove(os.path.join(self.out_dir, name))
                except OSError:
                    pass
                del self.state[name]
        self.save()

    def save(self):
        tmp = self.state_path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(self.state, f, indent=0, sort_keys=True)
        os.replace(tmp, self.state_path)
