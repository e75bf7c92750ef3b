#!/usr/bin/env bash
# Proves the README's two commands on a machine that lacks a Debian package: each asks apt-get for exactly what is
# missing and goes on to build (and to start the editor, or run the tests). dpkg-query, apt-get, sudo, id, cmake,
# ctest and the editor are stand-ins on PATH that only record what they were asked; nothing is installed or built.
set -euo pipefail
RADICE="$(cd "$(dirname "$0")/.." && pwd)"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
FINTI="$TMP/finti"
REGISTRO="$TMP/registro"
mkdir -p "$FINTI"

finto() { # name, body
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$FINTI/$1"
    chmod +x "$FINTI/$1"
}
# Like the real one: the format given with -f= for each installed package, and status 1 when any named package is
# not installed: those MANCANTI names, until apt-get installed them. Each is of version 8.5.0-1, or of the one
# VERSIONI gives it ("name=version ...").
cat >"$FINTI/dpkg-query" <<'FINE'
#!/usr/bin/env bash
formato='${Package}\n'
esito=0
for a in "$@"; do
    case "$a" in -f=*) formato="${a#-f=}" ;; esac
done
installati=" $(cat "$INSTALLATI" 2>/dev/null || true) "
for p in "$@"; do
    case "$p" in -*) continue ;; esac
    if [[ " $MANCANTI " == *" $p "* && "$installati" != *" $p "* ]]; then
        echo "dpkg-query: no packages found matching $p" >&2
        esito=1
        continue
    fi
    versione=8.5.0-1
    for v in ${VERSIONI:-}; do [ "${v%%=*}" = "$p" ] && versione="${v#*=}"; done
    riga="${formato//'${db:Status-Abbrev}'/ii }"
    riga="${riga//'${Package}'/$p}"
    printf '%b' "${riga//'${Version}'/$versione}"
done
exit $esito
FINE
chmod +x "$FINTI/dpkg-query"
finto apt-get 'echo "apt-get $*" >>"$REGISTRO"
[ "$1" = install ] && echo "$*" >>"$INSTALLATI"
true'
finto sudo 'echo "sudo" >>"$REGISTRO"; exec "$@"'
finto id 'if [ "${1:-}" = -u ]; then echo "$UTENTE"; else exec /usr/bin/id "$@"; fi'
# A step whose line of the record FALLISCE matches (an extended regex) fails, as a build or a test that fails does.
# A configure step writes its -D options into the tree's cache as CMake does, a compiler given by its name as the path
# PATH finds it at.
finto cmake 'echo "cmake $*" >>"$REGISTRO"
[[ -n "${FALLISCE:-}" && "cmake $*" =~ $FALLISCE ]] && exit 1
[ -n "${AVVISO:-}" ] && [ "$1" = -S ] && printf "CMake Warning at src/CMakeLists.txt:1 (message):\n  %s\n\n" "$AVVISO"
[ "$1" = -S ] || exit 0
voci=()
while [ $# -gt 0 ]; do
    case "$1" in
        -B) albero="$2"; mkdir -p "$albero" && : >"$albero/build.ninja"; shift ;;
        -D*) voci+=("${1#-D}") ;;
    esac
    shift
done
for voce in "${voci[@]}"; do
    nome="${voce%%=*}" && nome="${nome%%:*}" && valore="${voce#*=}"
    [[ "$nome" == *_COMPILER && "$valore" != */* ]] && valore="$(type -P "$valore")"
    sed -i "/^$nome:/d" "$albero/CMakeCache.txt" 2>/dev/null || true
    echo "$nome:STRING=$valore" >>"$albero/CMakeCache.txt"
done'
# The compilers of the second build, found on PATH.
finto clang 'true'
finto clang++ 'true'
finto ctest 'echo "ctest $* in $PWD" >>"$REGISTRO"
[[ -n "${FALLISCE:-}" && "ctest $* in $PWD" =~ $FALLISCE ]] && exit 1
true'

fallimenti=0
controlla() { # description, what the record must show (an extended regex over the whole record, lines joined by |)
    local visto
    visto="$(paste -sd '|' "$REGISTRO" 2>/dev/null || true)"
    if [[ "$visto" =~ $2 ]]; then
        echo "ok: $1"
    else
        echo "FAILED: $1"
        echo "  expected: $2"
        echo "  recorded: $visto"
        fallimenti=$((fallimenti + 1))
    fi
}
esegui() { # missing packages, user id, command... (which must fail where FALLISCE says what fails)
    local mancanti="$1" utente="$2" stato=0
    shift 2
    : >"$REGISTRO"
    : >"$TMP/installati"
    rm -rf "$TMP/build" "$TMP/build-clang"
    mkdir -p "$TMP/build/bin"
    # A tree configured before, whose cache holds CACHE.
    if [ -n "${CACHE:-}" ]; then
        printf '%s\n' "$CACHE" >"$TMP/build/CMakeCache.txt"
        : >"$TMP/build/build.ninja"
    fi
    printf '#!/usr/bin/env bash\necho "vestrelle $*" >>"%s"\n' "$REGISTRO" >"$TMP/build/bin/vestrelle"
    chmod +x "$TMP/build/bin/vestrelle"
    env -u CI PATH="$FINTI:$PATH" MANCANTI="$mancanti" UTENTE="$utente" REGISTRO="$REGISTRO" \
        INSTALLATI="$TMP/installati" BUILD_DIR="$TMP/build" VESTRELLE_SENZA_FORMATO=1 "$@" >"$TMP/uscita" 2>&1 ||
        stato=$?
    if [ -n "${FALLISCE:-}" ] && [ $stato -eq 0 ]; then
        echo "FAILED: $* succeeded though a step failed (${FALLISCE})"
        fallimenti=$((fallimenti + 1))
    elif [ -z "${FALLISCE:-}" ] && [ $stato -ne 0 ]; then
        echo "FAILED: $* exited with status $stato (missing: $mancanti)"
        sed 's/^/  /' "$TMP/uscita"
        fallimenti=$((fallimenti + 1))
    fi
}

esegui "lhasa" 0 "$RADICE/tools/prepara.sh"
controlla "one package missing: installed, then configured and built" \
    '^apt-get update\|apt-get install -y --no-install-recommends lhasa\|cmake -S .*\|cmake --build [^|]*$'

esegui "cmake qt6-base-dev" 1000 "$RADICE/tools/prepara.sh"
controlla "not root: installed through sudo" \
    '^sudo\|apt-get update\|sudo\|apt-get install -y --no-install-recommends cmake qt6-base-dev\|cmake -S '

esegui "" 0 "$RADICE/tools/prepara.sh"
controlla "nothing missing: no apt-get, straight to the build" '^cmake -S [^|]*\|cmake --build [^|]*$'

esegui "zlib1g-dev" 0 "$RADICE/run.sh" lista.qvs
controlla "run.sh: installs, builds the editor alone, starts it with the list" \
    '^apt-get update\|apt-get install -y --no-install-recommends zlib1g-dev\|cmake -S .*\|cmake --build .* --target vestrelle\|vestrelle lista.qvs$'

esegui "libgtest-dev" 0 "$RADICE/test.sh"
controlla "test.sh: installs, builds everything, runs the tests" \
    '^apt-get update\|apt-get install -y --no-install-recommends libgtest-dev\|cmake -S .*-DVESTRELLE_WERROR=ON.*\|cmake --build [^|]*\|ctest '

# The second build of test.sh: the tests built with clang under the sanitizers, in a tree beside the first, and run
# after the first build's tests. What the first step installed is not asked for again.
PRIMO='cmake -S [^|]* -B [^|]*/build -G [^|]*\|cmake --build [^|]*/build -j [0-9]+\|ctest [^|]* in [^|]*/build'
SECONDO='cmake -S [^|]* -B [^|]*/build-clang -G Ninja [^|]*-DCMAKE_CXX_COMPILER=clang\+\+ -DVESTRELLE_SANITIZZATORI=ON'
SECONDO+='\|cmake --build [^|]*/build-clang -j [0-9]+ --target prove_sanitizzate'
esegui "clang libclang-rt-dev" 0 "$RADICE/test.sh"
controlla "test.sh: installs clang and its sanitizers' runtime once, runs the tests with them" \
    "^apt-get update\|apt-get install -y --no-install-recommends clang libclang-rt-dev\|$PRIMO\|$SECONDO\|ctest [^|]*\
--no-tests=error[^|]* in [^|]*/build-clang\$"
# A failure of either of its steps fails test.sh, after the first build's tests have run all the same.
FALLISCE="^cmake --build .*/build-clang " esegui "" 0 "$RADICE/test.sh"
controlla "test.sh: the second build failing fails the tests" "^$PRIMO\|$SECONDO\$"
FALLISCE="^ctest .* in .*/build-clang\$" esegui "" 0 "$RADICE/test.sh"
controlla "test.sh: a test of the second build failing fails the tests" "^$PRIMO\|$SECONDO\|ctest [^|]* in [^|]*/build-clang\$"

# An option already in force is not configured again, whatever its value holds (clang++ is no pattern); one of another
# value is.
CACHE=$'CMAKE_CXX_COMPILER:UNINITIALIZED=clang++\nVESTRELLE_SANITIZZATORI:BOOL=ON' esegui "" 0 \
    "$RADICE/tools/prepara.sh" -DCMAKE_CXX_COMPILER=clang++ -DVESTRELLE_SANITIZZATORI=ON
controlla "the options in force: built, not configured again" '^cmake --build [^|]*$'
CACHE=$'CMAKE_CXX_COMPILER:STRING=/usr/bin/g++\nVESTRELLE_SANITIZZATORI:BOOL=ON' esegui "" 0 \
    "$RADICE/tools/prepara.sh" -DCMAKE_CXX_COMPILER=clang++ -DVESTRELLE_SANITIZZATORI=ON
controlla "another compiler in force: configured again, then built" \
    '^cmake -S [^|]*-DCMAKE_CXX_COMPILER=clang\+\+ -DVESTRELLE_SANITIZZATORI=ON\|cmake --build [^|]*$'

# A compiler given by its name is in force where the cache holds the path PATH finds it at, as CMake writes it there
# (a second ./test.sh configures neither tree again); one of the same name elsewhere is another compiler.
CACHE="CMAKE_C_COMPILER:STRING=$FINTI/clang"$'\n'"CMAKE_CXX_COMPILER:STRING=$FINTI/clang++" esegui "" 0 \
    "$RADICE/tools/prepara.sh" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
controlla "a compiler by its name, in force by its path: built, not configured again" '^cmake --build [^|]*$'
CACHE=$'CMAKE_C_COMPILER:STRING=/usr/bin/clang\nCMAKE_CXX_COMPILER:STRING=/opt/altro/clang++' esegui "" 0 \
    "$RADICE/tools/prepara.sh" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
controlla "a compiler of the same name elsewhere: configured again" '^cmake -S [^|]*\|cmake --build [^|]*$'
esegui "" 0 bash -c "\"$RADICE/test.sh\" && : >\"\$REGISTRO\" && \"$RADICE/test.sh\""
controlla "test.sh run again: nothing configured, both trees built and tested" \
    '^cmake --build [^|]*/build -j [^|]*\|ctest [^|]* in [^|]*/build\|cmake --build [^|]*/build-clang [^|]*\|ctest [^|]* in [^|]*/build-clang$'

# The packages only the window manager's tests need: a fresh machine gets them from both commands alike.
esegui "openbox xfwm4 dbus-daemon libxcb1-dev libxcb-xtest0-dev" 0 "$RADICE/test.sh"
controlla "test.sh: installs the window managers, their message bus and the X headers of the window tests, then runs the tests" \
    '^apt-get update\|apt-get install -y --no-install-recommends openbox xfwm4 dbus-daemon libxcb1-dev libxcb-xtest0-dev\|cmake -S .*\|cmake --build [^|]*\|ctest '

esegui "xfwm4 libxcb-xtest0-dev" 1000 "$RADICE/run.sh"
controlla "run.sh: installs the window test's packages too, through sudo, and starts the editor" \
    '^sudo\|apt-get update\|sudo\|apt-get install -y --no-install-recommends xfwm4 libxcb-xtest0-dev\|cmake -S .*\|cmake --build .* --target vestrelle\|vestrelle ?$'

# The download's library (the editor needs it) and the third window manager of the window tests: both commands install
# each of them when missing and go on.
SENZA_LIBCURL="libcurl4-openssl-dev libcurl4-gnutls-dev libcurl4-nss-dev"
for comando in run.sh test.sh; do
    esegui "fluxbox $SENZA_LIBCURL" 0 "$RADICE/$comando"
    controlla "$comando: installs libcurl's headers and fluxbox, then builds" \
        '^apt-get update\|apt-get install -y --no-install-recommends fluxbox libcurl4-openssl-dev\|cmake -S .*\|cmake --build '
done

# Debian lets one flavour of libcurl's headers be installed at a time, and any of them builds: a GnuTLS one of the
# version the download needs is kept, so nothing of libcurl is asked of apt-get, to install or to remove.
esegui "libcurl4-openssl-dev libcurl4-nss-dev" 0 "$RADICE/tools/prepara.sh"
controlla "a GnuTLS libcurl kept: no apt-get, straight to the build" '^cmake -S [^|]*\|cmake --build [^|]*$'
esegui "libcurl4-openssl-dev libcurl4-nss-dev lhasa" 1000 "$RADICE/tools/prepara.sh"
controlla "a GnuTLS libcurl kept while another package is installed" \
    '^sudo\|apt-get update\|sudo\|apt-get install -y --no-install-recommends lhasa\|cmake -S '

# A libcurl older than the download needs is no libcurl: the OpenSSL one is installed over it.
VERSIONI="libcurl4-openssl-dev=7.74.0-1.3+deb11u14" esegui "libcurl4-gnutls-dev libcurl4-nss-dev" 0 \
    "$RADICE/tools/prepara.sh"
controlla "an old libcurl: the OpenSSL one installed" \
    '^apt-get update\|apt-get install -y --no-install-recommends libcurl4-openssl-dev\|cmake -S '

# https needs the certificates, which libcurl only recommends: the editor's command installs them with the rest.
esegui "ca-certificates" 0 "$RADICE/run.sh"
controlla "run.sh: installs the certificates of https, then builds and starts the editor" \
    '^apt-get update\|apt-get install -y --no-install-recommends ca-certificates\|cmake -S .*\|cmake --build .* --target vestrelle\|vestrelle ?$'
esegui "ca-certificates" 0 "$RADICE/test.sh"
controlla "test.sh: installs the certificates of https, then builds and runs the tests" \
    '^apt-get update\|apt-get install -y --no-install-recommends ca-certificates\|cmake -S .*\|cmake --build .*\|ctest '

# A page a server compressed anyway is expanded by the program, brotli and zstd too: both commands install their
# headers when missing and go on.
for comando in run.sh test.sh; do
    esegui "libbrotli-dev libzstd-dev" 0 "$RADICE/$comando"
    controlla "$comando: installs the headers of brotli and zstd, then builds" \
        '^apt-get update\|apt-get install -y --no-install-recommends libbrotli-dev libzstd-dev\|cmake -S .*\|cmake --build '
done

# The fourth window manager of the window tests: both commands install it when missing and go on.
for comando in run.sh test.sh; do
    esegui "icewm" 0 "$RADICE/$comando"
    controlla "$comando: installs icewm, then builds" \
        '^apt-get update\|apt-get install -y --no-install-recommends icewm\|cmake -S .*\|cmake --build '
done

# Qt's private headers, for the keys typed ahead: the editor itself needs them, so both commands install them.
for comando in run.sh test.sh; do
    esegui "qt6-base-private-dev" 0 "$RADICE/$comando"
    controlla "$comando: installs Qt's private headers, then builds" \
        '^apt-get update\|apt-get install -y --no-install-recommends qt6-base-private-dev\|cmake -S .*\|cmake --build '
done

# A Qt the hold of keys was not tried on: the configure step's warning reaches the user of either command, and the
# package missing is installed and the build goes on all the same.
for comando in run.sh test.sh; do
    AVVISO="the hold of keys typed ahead is left out" esegui "libgtest-dev" 0 "$RADICE/$comando"
    controlla "$comando: a configure warning, the package installed, built all the same" \
        '^apt-get update\|apt-get install -y --no-install-recommends libgtest-dev\|cmake -S .*\|cmake --build '
    if ! grep -q "the hold of keys typed ahead is left out" "$TMP/uscita"; then
        echo "FAILED: $comando: the configure step's warning was not shown"
        fallimenti=$((fallimenti + 1))
    fi
done

# Every package of the set-up's list, missing alone: both commands install it and go on. The list is read from the
# set-up itself, so that a package added or taken out there is proved here as it stands.
eval "$(sed -n '/^PACCHETTI=(/,/)/p' "$RADICE/tools/prepara.sh")"
for pacchetto in "${PACCHETTI[@]}"; do
    esegui "$pacchetto" 0 "$RADICE/run.sh"
    controlla "run.sh: installs $pacchetto alone, builds and starts the editor" \
        "^apt-get update\|apt-get install -y --no-install-recommends $pacchetto\|cmake -S .*\|cmake --build .* --target vestrelle\|vestrelle ?\$"
    esegui "$pacchetto" 0 "$RADICE/test.sh"
    controlla "test.sh: installs $pacchetto alone, builds and runs the tests" \
        "^apt-get update\|apt-get install -y --no-install-recommends $pacchetto\|cmake -S .*\|cmake --build [^|]*\|ctest "
done

[ $fallimenti -eq 0 ] && echo "set-up: all cases passed"
exit $((fallimenti > 0))
