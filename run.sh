#!/usr/bin/env bash
# Installs what is needed, builds the editor (the tests and benchmarks wait for ./test.sh), and starts it, optionally
# with a list file, relative to where you are. Says nothing when the build is up to date.
set -euo pipefail
QUI="$(cd "$(dirname "$0")" && pwd)"
"$QUI/tools/prepara.sh" --target vestrelle
BUILD="${BUILD_DIR:-build}"
[[ "$BUILD" == /* ]] || BUILD="$QUI/$BUILD"
exec "$BUILD/bin/vestrelle" "$@"
