#!/usr/bin/env bash
# Every row of a parameterised test has a name of its own and prints as readable text, so that CTest and
# GoogleTest show "Casi/Prova.Test/SilentDecoder", not an index and the row's raw bytes.
# Usage: controlla_nomi_test.sh <test program>...
set -euo pipefail
esito=0
for programma in "$@"; do
    if ! elenco="$("$programma" --gtest_list_tests)"; then
        echo "$programma: its tests cannot be listed" >&2
        esito=1
        continue
    fi
    # A row named by its index: no name generator.
    while IFS= read -r riga; do
        echo "$(basename "$programma"): row without a name: $riga" >&2
        esito=1
    done < <(grep -E '^  [^ ]+/[0-9]+  # GetParam\(\) = ' <<<"$elenco" || true)
    # A row printed as bytes: no PrintTo for its type.
    while IFS= read -r riga; do
        echo "$(basename "$programma"): row printed as bytes: $riga" >&2
        esito=1
    done < <(grep -E '# GetParam\(\) = [0-9]+-byte object' <<<"$elenco" || true)
done
exit $esito
