#!/usr/bin/env bash
# Fails when a .cpp or .h file of the project differs from what clang-format (the version tools/prepara.sh installs)
# makes of it under .clang-format. VESTRELLE_SENZA_FORMATO=1 skips the check on a developer's machine, never under CI.
set -euo pipefail
cd "$(dirname "$0")/.."
FORMATTATORE=/usr/bin/clang-format

if [ -n "${VESTRELLE_SENZA_FORMATO:-}" ]; then
    if [ -z "${CI:-}" ]; then
        echo "Format check skipped (VESTRELLE_SENZA_FORMATO is set)"
        exit 0
    fi
    echo "VESTRELLE_SENZA_FORMATO is ignored under CI" >&2
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    elenco() { git ls-files -z -- '*.cpp' '*.h'; }
else
    elenco() { find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0; }
fi
# clang-format names each file it would change in its diagnostics ("file:line:col: error: ...").
stato=0
uscita=$(elenco | xargs -0 -r "$FORMATTATORE" --dry-run --Werror 2>&1) || stato=$?
diversi=$(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' <<<"$uscita" | sort -u)
if [ -z "$diversi" ]; then
    [ $stato -eq 0 ] && exit 0
    echo "$uscita" >&2
    echo "clang-format failed ($FORMATTATORE, from the Debian package clang-format)" >&2
    exit 1
fi
sed 's/^/not formatted: /' <<<"$diversi" >&2
versione=$("$FORMATTATORE" --version | sed -nE 's/.*version ([0-9.]+).*/\1/p')
echo "$(wc -l <<<"$diversi") file(s) differ from clang-format $versione: run $FORMATTATORE -i on them" >&2
exit 1
