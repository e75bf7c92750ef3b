#!/usr/bin/env bash
# Proves the layer check on small trees built here, one include per case, against the real layer table.
set -euo pipefail
QUI="$(cd "$(dirname "$0")" && pwd)"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

# expected result | file of src/ | its include line
CASI=(
    'ok|model/A.cpp|#include "platform/B.h"'
    'ok|model/A.cpp|#include "model/B.h"'
    'ok|model/A.cpp|#include <vector>'
    'ok|model/A.cpp|#include <sys/stat.h>'
    'no|model/A.cpp|#include "mainwindow/B.h"'
    'no|platform/A.h|#include "model/B.h"'
    'no|platform/A.cpp|#include "platform/qt/B.h"'
    'ok|platform/qt/A.cpp|#include "platform/B.h"'
    'ok|platform/qt/A.cpp|#include <QWidget>'
    'no|model/A.cpp|#include <QString>'
    'no|exchange/A.cpp|#include <QtCore/QString>'
    'no|formats/uno/A.cpp|#include <qstring.h>'
    'ok|native/A.cpp|#include "native_wcxt_ndp/B.h"'
    'no|native_wcxt_ndp/A.cpp|#include "native/B.h"'
    'ok|formats/uno/A.cpp|#include "formats/uno/B.h"'
    'no|formats/uno/A.cpp|#include "formats/due/B.h"'
    'ok|formats/uno/A.cpp|#include "formatcore/B.h"'
    'no|formatcore/A.cpp|#include "formats/uno/B.h"'
    'ok|exchange/A.cpp|#include "formats/uno/B.h"'
    'no|native/A.cpp|#include "exchange/B.h"'
    'ok|mainwindow/A.cpp|#include "editing/B.h"'
    'ok|editing/A.cpp|#include "mainwindow/B.h"'
    'no|mainwindow/A.cpp|#include "app/B.h"'
    'ok|app/A.cpp|#include "mainwindow/B.h"'
    'ok|seriallink/qt/A.cpp|#include "seriallink/B.h"'
    'no|seriallink/A.cpp|#include "seriallink/qt/B.h"'
    'no|seriallink/A.cpp|#include <QObject>'
    'no|seriallink/A.cpp|#include "exchange/B.h"'
    'no|sconosciuta/A.cpp|#include <vector>'
    'no|model/A.cpp|#include "sconosciuta/B.h"'
)

fallite=0
for caso in "${CASI[@]}"; do
    IFS='|' read -r atteso file riga <<<"$caso"
    albero="$TMP/src"
    rm -rf "$albero"
    mkdir -p "$albero/$(dirname "$file")"
    printf '%s\n' "$riga" >"$albero/$file"
    # The included header exists, as the check only judges headers of the tree.
    if [[ "$riga" =~ \"([^\"]+)\" ]]; then
        mkdir -p "$albero/$(dirname "${BASH_REMATCH[1]}")"
        touch "$albero/${BASH_REMATCH[1]}"
    fi
    if "$QUI/controlla_strati.sh" "$albero" "$QUI/strati.txt" >/dev/null 2>&1; then esito=ok; else esito=no; fi
    if [[ "$esito" != "$atteso" ]]; then
        echo "FAILED: $file with '$riga': expected $atteso, got $esito" >&2
        fallite=$((fallite + 1))
    fi
done
((fallite == 0)) || exit 1
echo "${#CASI[@]} cases as expected"
