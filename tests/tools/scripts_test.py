#!/usr/bin/env python3
"""The set-up scripts, run on a copy of them with cmake, ctest, the package tools and the
program stood in by recorders (nothing is built):
  options   scripts/run, scripts/test and scripts/bench configure the Release build they share
            with every option each relies on, so whichever ran last, the folder still builds
            the tests and the benchmarks with -O3; the sanitizer build keeps its tests on too.
  uptodate  scripts/run starts the program at once, with no package check, configure or build,
            when nothing it builds from has changed since it last built; otherwise it builds."""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# A recorder: appends its name and arguments to $LOG, one line a call.
RECORDER = '#!/bin/sh\necho "$(basename "$0") $*" >> "$LOG"\n'
# cmake also makes what the scripts look for: the build folder and its cache, and after a
# build the program (a recorder too) and the generated data.
CMAKE = RECORDER + '''
while [ $# -gt 0 ]; do
  case "$1" in
    -B) mkdir -p "$2" && echo cache > "$2/CMakeCache.txt"; shift ;;
    --build) mkdir -p "$2/app" "$CHECKOUT/build/content/scenes" "$CHECKOUT/build/assets"
             printf '%s' "$PROGRAM" > "$2/app/lumora"; chmod +x "$2/app/lumora"
             echo '{}' > "$CHECKOUT/build/assets/catalog.json"; shift ;;
  esac
  shift
done
'''
DPKG_QUERY = RECORDER + 'printf "install ok installed"\n'

RELEASE_OPTIONS = {"-DCMAKE_BUILD_TYPE=Release", "-DLUMORA_SANITIZE=OFF", "-DLUMORA_TESTS=ON",
                   "-DLUMORA_BENCH=ON"}
TEST_OPTIONS = {"-DLUMORA_SANITIZE=ON", "-DLUMORA_TESTS=ON"}


def executable(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


class Checkout:
    def __init__(self, tmp):
        self.root = os.path.join(tmp, "checkout")
        shutil.copytree(os.path.join(ROOT, "scripts"), os.path.join(self.root, "scripts"))
        for name in ("CMakeLists.txt", "app/main.cpp"):
            executable(os.path.join(self.root, name), "source\n")
        executable(os.path.join(self.root, "bench/window/measure"), RECORDER)
        self.bin = os.path.join(tmp, "bin")
        for tool in ("ctest", "npm", "sudo", "apt-get"):
            executable(os.path.join(self.bin, tool), RECORDER)
        executable(os.path.join(self.bin, "cmake"), CMAKE)
        executable(os.path.join(self.bin, "dpkg-query"), DPKG_QUERY)
        self.log = os.path.join(tmp, "log")

    def run(self, script, *args):
        """Runs a script; the calls it made, as lists of words."""
        open(self.log, "w").close()
        env = dict(os.environ, PATH=self.bin + ":/usr/bin:/bin", LOG=self.log,
                   CHECKOUT=self.root, PROGRAM=RECORDER.replace("$(basename \"$0\")", "lumora"))
        done = subprocess.run([os.path.join(self.root, "scripts", script)] + list(args), env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            raise AssertionError("scripts/%s failed:\n%s" % (script, done.stdout))
        with open(self.log) as f:
            return [line.split() for line in f]

    def change(self, name):
        """Changes a file after the last build, clear of the clock's grain: the build's stamp
        is set two seconds back."""
        now = time.time()
        os.utime(os.path.join(self.root, name), (now, now))
        stamp = os.path.join(self.root, "build/release/run.stamp")
        if os.path.exists(stamp):
            os.utime(stamp, (now - 2, now - 2))


def configures(calls, folder):
    """The option sets of the cmake configures of a build folder."""
    return [set(c[1:]) for c in calls
            if c[0] == "cmake" and "-B" in c and c[c.index("-B") + 1].endswith(folder)]


def check_options(tmp, failures):
    checkout = Checkout(tmp)
    for script in ("run", "test", "bench"):
        calls = checkout.run(script)
        release = configures(calls, "build/release")
        if not release:
            failures.append("scripts/%s: no configure of build/release" % script)
        for options in release:
            if not RELEASE_OPTIONS <= options:
                failures.append("scripts/%s: build/release configured without %s"
                                % (script, sorted(RELEASE_OPTIONS - options)))
        if script == "test":
            sanitizer = configures(calls, "build/test")
            if not sanitizer or not TEST_OPTIONS <= sanitizer[0]:
                failures.append("scripts/test: build/test configured with %s" % sanitizer)


def check_up_to_date(tmp, failures):
    checkout = Checkout(tmp)
    cases = [
        # (what happens before the launch, whether it builds)
        ("a first launch", None, True),
        ("nothing changed", None, False),
        ("a source changed", "app/main.cpp", True),
        ("nothing changed since that build", None, False),
        ("the build reconfigured by another script", "build/release/CMakeCache.txt", True),
        ("the program removed", "-build/release/app/lumora", True),
    ]
    for name, change, builds in cases:
        if change and change.startswith("-"):
            os.remove(os.path.join(checkout.root, change[1:]))
        elif change:
            checkout.change(change)
        calls = checkout.run("run", "--seconds", "1")
        tools = {c[0] for c in calls}
        built = "cmake" in tools
        if built != builds:
            failures.append("%s: scripts/run %s" % (name, "built nothing" if builds else
                                                    "built again with %s" % sorted(tools)))
        if not builds and "dpkg-query" in tools:
            failures.append("%s: scripts/run checked the packages" % name)
        if ["lumora", "--seconds", "1"] not in calls:
            failures.append("%s: the program was not started with its arguments" % name)


def main():
    checks = {"options": check_options, "uptodate": check_up_to_date}
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        checks[sys.argv[1]](tmp, failures)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
