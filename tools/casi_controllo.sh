# Shared by the scripts that prove a check of src/ on small trees; sourced, not run. Each case of the array CASI is
# "expected result (ok or no)|field|field": ProvaCasi builds the case's tree in an empty $TMP/src with the function
# Albero (given the fields), runs the check command on it and counts the cases whose result differs.
# Usage: ProvaCasi <check command and its arguments, the tree's folder written as {}>
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

ProvaCasi() {
    local caso atteso primo secondo esito fallite=0 albero="$TMP/src" comando
    for caso in "${CASI[@]}"; do
        IFS='|' read -r atteso primo secondo <<<"$caso"
        rm -rf "$albero"
        mkdir -p "$albero"
        Albero "$albero" "$primo" "$secondo"
        comando=("${@//\{\}/$albero}")
        if "${comando[@]}" >/dev/null 2>&1; then esito=ok; else esito=no; fi
        if [[ "$esito" != "$atteso" ]]; then
            echo "FAILED: '$primo' with '$secondo': expected $atteso, got $esito" >&2
            fallite=$((fallite + 1))
        fi
    done
    ((fallite == 0))
}
