#!/usr/bin/env bash
# Proves the layer check on small trees built here, one include per case, against the real layer table.
set -euo pipefail
QUI="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=casi_controllo.sh
source "$QUI/casi_controllo.sh"

# expected result | file of src/ | its include line
CASI=(
    'ok|model/A.cpp|#include "platform/file/B.h"'
    'ok|model/A.cpp|#include "model/B.h"'
    'ok|model/A.cpp|#include <vector>'
    'ok|model/A.cpp|#include <sys/stat.h>'
    'no|model/A.cpp|#include "mainwindow/B.h"'
    'no|platform/file/A.h|#include "model/B.h"'
    'no|platform/http/A.cpp|#include "platform/qt/x11/B.h"'
    'no|platform/http/A.cpp|#include <QString>'
    'ok|platform/http/A.cpp|#include "platform/programma/B.h"'
    'no|platform/A.cpp|#include <vector>'
    'ok|platform/qt/x11/A.cpp|#include "platform/programma/B.h"'
    'ok|platform/qt/x11/A.cpp|#include <QWidget>'
    'ok|platform/qt/appunti/A.cpp|#include "platform/qt/x11/B.h"'
    'ok|platform/qt/tasti/tenuta/A.cpp|#include "platform/qt/tasti/B.h"'
    'no|platform/qt/tasti/A.cpp|#include "platform/qt/tasti/tenuta/B.h"'
    'no|platform/qt/x11/A.cpp|#include "mainwindow/B.h"'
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

Albero() {
    local albero=$1 file=$2 riga=$3
    mkdir -p "$albero/$(dirname "$file")"
    printf '%s\n' "$riga" >"$albero/$file"
    # The included header exists, as the check only judges headers of the tree.
    if [[ "$riga" =~ \"([^\"]+)\" ]]; then
        mkdir -p "$albero/$(dirname "${BASH_REMATCH[1]}")"
        touch "$albero/${BASH_REMATCH[1]}"
    fi
}

ProvaCasi "$QUI/controlla_strati.sh" {} "$QUI/strati.txt"
