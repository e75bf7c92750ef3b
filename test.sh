#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors, runs every test, and checks the code's formatting. A second
# build beside the first, with clang, runs the tests without windows and those with windows that tests/CMakeLists.txt
# names (on Qt's offscreen screen) under the address and undefined-behaviour sanitizers: a fault that one compiler's
# order of evaluation hides, the other's shows.
set -euo pipefail
cd "$(dirname "$0")"
ALBERO="${BUILD_DIR:-build}"
ALBERO_CLANG="$ALBERO-clang"
./tools/prepara.sh -DVESTRELLE_WERROR=ON
esito=0
(cd "$ALBERO" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)") || esito=1
if BUILD_DIR="$ALBERO_CLANG" ./tools/prepara.sh --target prove_sanitizzate -DVESTRELLE_WERROR=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVESTRELLE_SANITIZZATORI=ON; then
    # A tree that registered no test has proved nothing: it fails.
    (cd "$ALBERO_CLANG" && ctest --output-on-failure --no-tests=error -j "$(nproc)") || esito=1
else
    esito=1
fi
./tools/controlla_formato.sh || esito=1
exit $esito
