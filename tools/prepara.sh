#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (when missing), configures (when the build folder has no
# build files yet, or lacks one of the -D options given here) and builds everything, or only the named target and
# what it needs. Silent when there is nothing to do.
# Usage: prepara.sh [--target NAME] [-DNAME=VALUE ...]
set -euo pipefail
cd "$(dirname "$0")/.."

PACCHETTI=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev libgl-dev libgtest-dev lhasa
           libgmock-dev libsecret-1-dev xvfb xauth openbox xfwm4 fluxbox icewm dbus-daemon libxcb1-dev libxcb-xtest0-dev
           locales libxml2-utils xdg-utils shared-mime-info desktop-file-utils qt6-translations-l10n zlib1g-dev
           clang-format libcurl4-openssl-dev)
# dpkg-query exits 1 when any package is unknown or absent: that is the case we are here for, not a failure.
installati=" $({ dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' "${PACCHETTI[@]}" 2>/dev/null || true; } |
    awk '$1 == "ii" { printf "%s ", $2 }') "
mancanti=()
for p in "${PACCHETTI[@]}"; do
    [[ "$installati" == *" $p "* ]] || mancanti+=("$p")
done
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
    # -DNAME=VALUE is already in force when the cache holds NAME:<type>=VALUE.
    if [[ "$opzione" =~ ^-D([A-Za-z0-9_]+)(:[A-Z]+)?=(.*)$ ]]; then
        grep -qxE "${BASH_REMATCH[1]}:[A-Z]+=${BASH_REMATCH[3]}" "$BUILD_DIR/CMakeCache.txt" 2>/dev/null || configura=1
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
