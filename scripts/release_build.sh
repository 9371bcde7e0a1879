# Sourced by scripts/run, scripts/test and scripts/bench (after they set $here): the one
# Release build they share. Each configure passes every option, so whichever script ran last,
# the folder holds the program, the tests and the benchmarks built with -O3; each script then
# builds what it needs of it.
release="$here/build/release"

configure_release() {
  cmake -S "$here" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_SANITIZE=OFF \
    -DLUMORA_TESTS=ON -DLUMORA_BENCH=ON >/dev/null
}
