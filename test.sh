#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors, runs every test, and checks the code's formatting.
set -euo pipefail
cd "$(dirname "$0")"
./tools/prepara.sh -DVESTRELLE_WERROR=ON
esito=0
(cd "${BUILD_DIR:-build}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)") || esito=1
./tools/controlla_formato.sh || esito=1
exit $esito
