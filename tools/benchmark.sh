#!/usr/bin/env bash
# Builds the benchmarks for speed (Release, in build-release/) and runs every one of them, one after another. Each
# prints a table: the time of each work at 4,096, 8,192, 16,384 and 32,767 channels (or up to a format's own limits),
# its growth per doubling of the list, its goal and a verdict.
# Usage: tools/benchmark.sh [name ...]   e.g. tools/benchmark.sh undo viste   (default: all of them)
# VESTRELLE_BANCO_CPU=1 times the processor time of the benchmark instead of the wall clock: on a machine busy with
# other work, the time it waited for a processor is then left out.
#
# Usage: tools/benchmark.sh --istruzioni name function ...   e.g.
#        tools/benchmark.sh --istruzioni appunti_altrui ArrivoIntero IncollaNellaVista
# counts the instructions the program's thread runs in each call of the benchmark's works, with valgrind's callgrind
# (the processor's own counters are not needed): each work is a function of its own, named in the benchmark's header.
# The benchmark runs under callgrind once for each function named (callgrind tells the calls of one function apart,
# not those of several), and one line is printed for each call, in the order they ran. A figure that does not depend
# on how busy the machine is; under callgrind a benchmark runs some fifty times slower (VESTRELLE_BANCO_BREVE=1 runs
# each work once at its smallest size).
set -euo pipefail
cd "$(dirname "$0")/.."

istruzioni=0
if [ "${1:-}" = --istruzioni ]; then
    istruzioni=1
    shift
    if [ $# -lt 2 ]; then
        echo "usage: tools/benchmark.sh --istruzioni name function ..." >&2
        exit 2
    fi
    command -v valgrind >/dev/null || { echo "counting instructions needs valgrind (apt-get install valgrind)" >&2; exit 1; }
fi

# The packages the build needs are those of ./run.sh and ./test.sh, which install them.
if [ ! -f build-release/build.ninja ]; then
    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
bersaglio=benchmark
[ $istruzioni -eq 1 ] && bersaglio="bench_${1#bench_}"
cmake --build build-release --target "$bersaglio" -j "$(nproc)" |
    { grep --line-buffered -vxE '\[0/[0-9]+\] Re-checking globbed directories\.\.\.|ninja: no work to do\.' || true; }

# Groups the digits of a count by thousands.
migliaia() {
    sed -E ':a; s/([0-9])([0-9]{3})($|,)/\1,\2\3/; ta'
}

# The instructions of each call of a function of the benchmark, named as the program spells it (letters, digits, _)
# and found by its full name among the benchmark's symbols, which callgrind matches exactly. Collection is on only
# within the function, and callgrind writes what it counted at each return from it, one file per call, numbered in the
# order they came. The benchmark's own children (a process holding the clipboard, the benchmark itself started again
# on an X server of its own) run under callgrind too, the X server apart; the benchmark's table goes to a file, shown
# only when the benchmark fails.
istruzioni_di() {
    local programma="$1" funzione="$2" cartella="$3"
    if [[ ! "$funzione" =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]]; then
        echo "not a function's name: $funzione" >&2
        return 1
    fi
    local opzioni=(-q --tool=callgrind --collect-atstart=no --trace-children=yes
                   --trace-children-skip='Xvfb,*/Xvfb,xauth,*/xauth' --callgrind-out-file="$cartella/callgrind.%p")
    local nome trovati=0
    while IFS= read -r nome; do
        opzioni+=(--toggle-collect="$nome" --dump-after="$nome")
        trovati=1
    done < <(nm -C --defined-only "$programma" | cut -d' ' -f3- | grep -E "^(.*::)?${funzione}\([^()]*\)$" || true)
    [ $trovati -eq 1 ] || { echo "no function $funzione in $programma" >&2; return 1; }
    if ! valgrind "${opzioni[@]}" "$programma" >"$cartella/tabella" 2>&1; then
        cat "$cartella/tabella" >&2
        echo "$(basename "$programma") failed under callgrind" >&2
        return 1
    fi
    local dump
    for dump in "$cartella"/callgrind.*.*; do
        [ -e "$dump" ] || continue
        awk -v file="${dump##*/}" '
            /^desc: Trigger: --dump-after=/ { sub(/^desc: Trigger: --dump-after=/, ""); funzione = $0 }
            /^totals:/ { totale = $2 }
            END { if (funzione != "") print file "\t" funzione "\t" totale }' "$dump"
    done | sort -t. -k2,2n -k3,3n | cut -f2- | sed 's/^(anonymous namespace):://' |
        awk -F'\t' '{ printf "%-50s %15s\n", $1, $2 }' | migliaia
}

conta_istruzioni() {
    local programma="build-release/bin/bench_${1#bench_}"
    shift
    [ -x "$programma" ] || { echo "no such benchmark: $programma" >&2; return 1; }
    local cartella
    cartella=$(mktemp -d)
    # shellcheck disable=SC2064 # the folder is known now
    trap "rm -rf '$cartella'" EXIT
    echo "== $(basename "$programma"): instructions of each call of each work, in the order they ran"
    local funzione
    for funzione in "$@"; do
        mkdir "$cartella/$funzione"
        istruzioni_di "$programma" "$funzione" "$cartella/$funzione" || return 1
    done
}

if [ $istruzioni -eq 1 ]; then
    conta_istruzioni "$@"
    exit
fi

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
