#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (when missing), then configures and builds.
set -euo pipefail
cd "$(dirname "$0")/.."

PACCHETTI=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
           libsecret-1-dev lhasa xvfb xauth locales libxml2-utils xdg-utils shared-mime-info desktop-file-utils
           qt6-translations-l10n zlib1g-dev)
mancanti=()
for p in "${PACCHETTI[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || mancanti+=("$p")
done
if [ ${#mancanti[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${mancanti[@]}"
fi

BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
