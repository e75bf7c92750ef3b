#!/usr/bin/env bash
# Installs what is needed, builds, and starts the editor (optionally with a list file).
set -euo pipefail
cd "$(dirname "$0")"
./tools/prepara.sh
exec "${BUILD_DIR:-build}/bin/vestrelle" "$@"
