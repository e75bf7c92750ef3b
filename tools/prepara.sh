#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (when missing), configures (when the build folder has no
# build files yet, or lacks one of the -D options given here) and builds everything, or only the named target and
# what it needs. Silent when there is nothing to do.
# Usage: prepara.sh [--target NAME] [-DNAME=VALUE ...]
set -euo pipefail
cd "$(dirname "$0")/.."

# ca-certificates: libcurl only recommends it, and without it every https page fails. clang and the runtime of its
# sanitizers, which clang's packages only recommend: ./test.sh runs the tests in a second build, with clang and the
# address and undefined-behaviour sanitizers.
# libglib2.0-dev: a benchmark watches Qt's event loop where it waits, in glib's poll.
PACCHETTI=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev libgl-dev libgtest-dev lhasa
           libgmock-dev libsecret-1-dev xvfb xauth openbox xfwm4 fluxbox icewm dbus-daemon libxcb1-dev libxcb-xtest0-dev
           locales libxml2-utils xdg-utils shared-mime-info desktop-file-utils qt6-translations-l10n zlib1g-dev
           clang-format ca-certificates libbrotli-dev libzstd-dev clang libclang-rt-dev libglib2.0-dev)
# libcurl's headers come in flavours of which Debian lets one be installed at a time; any of them builds the program.
# The flavour the machine has is kept, when it is of the version the download needs (the one src/CMakeLists.txt asks
# for); else the OpenSSL one is installed. Asked of dpkg, which is there before pkg-config is.
LIBCURL=(libcurl4-openssl-dev libcurl4-gnutls-dev libcurl4-nss-dev)
LIBCURL_MINIMA=7.87.0
# dpkg-query exits 1 when any package is unknown or absent: that is the case we are here for, not a failure.
declare -A versioni=()
while read -r pacchetto versione; do
    versioni[$pacchetto]=$versione
done < <({ dpkg-query -W -f='${db:Status-Abbrev}${Package} ${Version}\n' "${PACCHETTI[@]}" "${LIBCURL[@]}" \
    2>/dev/null || true; } | awk '$1 == "ii" { print $2, $3 }')
mancanti=()
for p in "${PACCHETTI[@]}"; do
    [ -n "${versioni[$p]:-}" ] || mancanti+=("$p")
done
libcurl_adatta() {
    local p
    for p in "${LIBCURL[@]}"; do
        [ -n "${versioni[$p]:-}" ] && dpkg --compare-versions "${versioni[$p]}" ge "$LIBCURL_MINIMA" && return 0
    done
    return 1
}
libcurl_adatta || mancanti+=(libcurl4-openssl-dev)
if [ ${#mancanti[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${mancanti[@]}"
fi

bersaglio=()
opzioni=()
while [ $# -gt 0 ]; do
    case "$1" in
        --target) bersaglio=(--target "$2"); shift 2 ;;
        *) opzioni+=("$1"); shift ;;
    esac
done

BUILD_DIR="${BUILD_DIR:-build}"
configura=0
[ -f "$BUILD_DIR/build.ninja" ] || configura=1
for opzione in "${opzioni[@]}"; do
    # -DNAME=VALUE is already in force when the cache holds NAME:<type>=VALUE, VALUE as written (clang++ too), or, for
    # a compiler given by its name, as CMake writes it there: the path the name finds on PATH (/usr/bin/clang++). The
    # path is not followed through its links: clang and clang++ are one file, which tells C from C++ by the name it is
    # called by.
    if [[ "$opzione" =~ ^-D([A-Za-z0-9_]+)(:[A-Z]+)?=(.*)$ ]]; then
        nome="${BASH_REMATCH[1]}"
        valore="${BASH_REMATCH[3]}"
        trovato="$valore"
        if [[ "$nome" =~ ^CMAKE_[A-Z]+_COMPILER$ && "$valore" != */* ]]; then
            trovato="$(type -P "$valore" || echo "$valore")"
        fi
        nella_cache="$(sed -n "s/^${nome}:[A-Z]*=//p" "$BUILD_DIR/CMakeCache.txt" 2>/dev/null || true)"
        [ "$nella_cache" = "$valore" ] || [ "$nella_cache" = "$trovato" ] || configura=1
    else
        configura=1
    fi
done
if [ $configura -eq 1 ]; then
    registro="$(mktemp)"
    trap 'rm -f "$registro"' EXIT
    if ! cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${opzioni[@]}" >"$registro" 2>&1; then
        cat "$registro" >&2
        exit 1
    fi
    # A warning of the configure step says what the build leaves out (the hold of keys on an untried Qt).
    sed -n '/^CMake Warning/,/^$/p' "$registro" >&2
fi

# Ninja's two lines for a build with nothing to do are left out; whatever else it prints is work or a failure.
cmake --build "$BUILD_DIR" -j "$(nproc)" "${bersaglio[@]}" |
    { grep --line-buffered -vxE '\[0/[0-9]+\] Re-checking globbed directories\.\.\.|ninja: no work to do\.' || true; }
