#!/usr/bin/env bash
# Installs what is needed, builds, and starts the editor (optionally with a list file, relative to where you are).
# Says nothing when the build is up to date.
set -euo pipefail
QUI="$(cd "$(dirname "$0")" && pwd)"
"$QUI/tools/prepara.sh"
exec "$QUI/${BUILD_DIR:-build}/bin/vestrelle" "$@"
