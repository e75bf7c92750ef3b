#!/usr/bin/env bash
# Builds the benchmarks for speed (Release, in build-release/) and runs every one of them, one after another. Each prints a table: the time of each work at 4,096, 8,192, 16,384 and 32,767 channels (or up to a
# format's own limits), its growth per doubling of the list, its goal and a verdict.
# Usage: tools/benchmark.sh [name ...]   e.g. tools/benchmark.sh undo viste   (default: all of them)
# VESTRELLE_BANCO_CPU=1 times the processor time of the benchmark instead of the wall clock: on a machine busy with
# other work, the time it waited for a processor is then left out.
set -euo pipefail
cd "$(dirname "$0")/.."

# The packages the build needs are those of ./run.sh and ./test.sh, which install them.
if [ ! -f build-release/build.ninja ]; then
    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build-release --target benchmark -j "$(nproc)" |
    { grep --line-buffered -vxE '\[0/[0-9]+\] Re-checking globbed directories\.\.\.|ninja: no work to do\.' || true; }

programmi=()
if [ $# -gt 0 ]; then
    for nome in "$@"; do programmi+=("build-release/bin/bench_${nome#bench_}"); done
else
    for p in build-release/bin/bench_*; do programmi+=("$p"); done
fi
stato=0
for p in "${programmi[@]}"; do
    [ -x "$p" ] || { echo "no such benchmark: $p" >&2; stato=1; continue; }
    echo "== $(basename "$p")"
    "$p" || { echo "$(basename "$p") failed" >&2; stato=1; }
    echo
done
exit $stato
