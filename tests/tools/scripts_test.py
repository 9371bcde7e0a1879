#!/usr/bin/env python3
"""The set-up scripts, run on a copy of them with cmake, ctest, the package tools and the
program stood in by recorders (nothing is built):
  options   scripts/run, scripts/test and scripts/bench configure the Release build they share
            with every option each relies on, so whichever ran last, the folder still builds
            the tests and the benchmarks with -O3; the sanitizer build keeps its tests on too.
  uptodate  scripts/run starts the program at once, with no package check, configure or build,
            when nothing it builds from has changed since it last built; otherwise it builds.
  order     scripts/test runs the suite on the sanitizer build before it starts the Release
            build, builds that after failed tests too, and exits with the tests' status.
  tsan      scripts/test --tsan builds the ThreadSanitizer folder alone and runs only the tests
            labelled "threads" there, with the suppressions named."""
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
# ctest records its working folder and ThreadSanitizer's options too, and fails when asked.
CTEST = ('#!/bin/sh\necho "ctest $* in=$(pwd) tsan=${TSAN_OPTIONS:-}" >> "$LOG"\n'
         'exit "${CTEST_STATUS:-0}"\n')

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
        for tool in ("npm", "sudo", "apt-get"):
            executable(os.path.join(self.bin, tool), RECORDER)
        executable(os.path.join(self.bin, "ctest"), CTEST)
        executable(os.path.join(self.bin, "cmake"), CMAKE)
        executable(os.path.join(self.bin, "dpkg-query"), DPKG_QUERY)
        self.log = os.path.join(tmp, "log")

    def run(self, script, *args, ctest_status=0, status=0):
        """Runs a script, which must exit with `status`; the calls it made, as lists of
        words."""
        open(self.log, "w").close()
        env = dict(os.environ, PATH=self.bin + ":/usr/bin:/bin", LOG=self.log,
                   CHECKOUT=self.root, PROGRAM=RECORDER.replace("$(basename \"$0\")", "lumora"),
                   CTEST_STATUS=str(ctest_status))
        env.pop("TSAN_OPTIONS", None)
        done = subprocess.run([os.path.join(self.root, "scripts", script)] + list(args), env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode != status:
            raise AssertionError("scripts/%s exited with %d, not %d:\n%s"
                                 % (script, done.returncode, status, done.stdout))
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


def builds(calls, folder):
    """The indices of the cmake --build calls of a build folder."""
    return [i for i, c in enumerate(calls)
            if c[0] == "cmake" and "--build" in c and c[c.index("--build") + 1].endswith(folder)]


def ctests(calls):
    return [i for i, c in enumerate(calls) if c[0] == "ctest"]


def check_order(tmp, failures):
    checkout = Checkout(tmp)
    for name, ctest_status in (("the tests pass", 0), ("a test fails", 8)):
        calls = checkout.run("test", "-R", "Some", ctest_status=ctest_status, status=ctest_status)
        runs, sanitizer, release = ctests(calls), builds(calls, "build/test"), builds(
            calls, "build/release")
        if len(runs) != 1 or not calls[runs[0]][-2].endswith("build/test"):
            failures.append("%s: ctest runs %s, not once in build/test" % (name, runs))
            continue
        if ["-R", "Some"] != calls[runs[0]][-4:-2]:
            failures.append("%s: ctest was not given the script's arguments" % name)
        if not sanitizer or sanitizer[-1] > runs[0]:
            failures.append("%s: the tests ran before the sanitizer build" % name)
        if not release or release[0] < runs[0]:
            failures.append("%s: the Release build %s" % (
                name, "was not built" if not release else "started before the tests ran"))


def check_tsan(tmp, failures):
    checkout = Checkout(tmp)
    calls = checkout.run("test", "--tsan", "-R", "Channel")
    tsan = configures(calls, "build/tsan")
    if not tsan or not {"-DLUMORA_SANITIZE_THREAD=ON", "-DLUMORA_SANITIZE=OFF"} <= tsan[0]:
        failures.append("build/tsan configured with %s" % tsan)
    if builds(calls, "build/test") or builds(calls, "build/release"):
        failures.append("scripts/test --tsan built another folder too")
    runs = ctests(calls)
    if len(runs) != 1:
        failures.append("ctest runs %d times" % len(runs))
        return
    words = calls[runs[0]]
    if not words[-2].endswith("build/tsan") or "-L" not in words or \
            words[words.index("-L") + 1] != "threads" or words[-4:-2] != ["-R", "Channel"]:
        failures.append("ctest ran as %s" % words)
    options = dict(o.split("=", 1) for o in words[-1][len("tsan="):].split(":") if "=" in o)
    if not options.get("suppressions", "").endswith("tests/tsan_suppressions.txt") or \
            options.get("halt_on_error") != "1":
        failures.append("ThreadSanitizer's options were %s" % words[-1])


def main():
    checks = {"options": check_options, "uptodate": check_up_to_date, "order": check_order,
              "tsan": check_tsan}
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        checks[sys.argv[1]](tmp, failures)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
