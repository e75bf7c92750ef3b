#!/usr/bin/env bash
# Fails when a file of src/ includes a header of a layer above its own, of a folder on its own level that its line
# of the layer table does not name, or a Qt header where its line allows none; also when a folder of src/ has no
# line in the table. Usage: controlla_strati.sh [src folder] [layer table]
set -euo pipefail
QUI="$(cd "$(dirname "$0")" && pwd)"
SRC="${1:-$QUI/../src}"
TABELLA="${2:-$QUI/strati.txt}"

declare -A livello qt vicini
voci=()
while read -r lv cartella q resto; do
    [[ -z "$lv" || "$lv" == \#* ]] && continue
    livello[$cartella]=$lv
    qt[$cartella]=$q
    vicini[$cartella]=" $resto "
    voci+=("$cartella")
done <"$TABELLA"

# The table line a folder of src/ belongs to (the longest entry that covers it) in $voce, and the folder that line
# stands for in $propria ("formats/x" for the entry "formats/*"). Both empty when no line covers it.
declare -A voce_di propria_di
Colloca() {
    local dir=$1
    if [[ -z "${voce_di[$dir]+x}" ]]; then
        local parti c n p i prof migliore="" sua="" lung=0
        IFS=/ read -ra parti <<<"$dir"
        for c in "${voci[@]}"; do
            IFS=/ read -ra prof <<<"$c"
            n=${#prof[@]}
            ((n > ${#parti[@]} || n <= lung)) && continue
            p=${parti[0]}
            for ((i = 1; i < n; i++)); do p+=/${parti[i]}; done
            # shellcheck disable=SC2053 # the entry is a pattern
            if [[ "$p" == $c ]]; then
                migliore=$c
                sua=$p
                lung=$n
            fi
        done
        voce_di[$dir]=$migliore
        propria_di[$dir]=$sua
    fi
    voce=${voce_di[$dir]}
    propria=${propria_di[$dir]}
}

errori=0
Errore() {
    echo "$1" >&2
    errori=$((errori + 1))
}

# Each file's table line and own folder, in one pass over the names; then every include line of the tree from one
# grep: a process per file or per include made the check take a minute.
mapfile -t file_di_src < <(find "$SRC" -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
declare -A cartelle_segnalate voce_del_file cartella_del_file
file_controllati=0
for file in "${file_di_src[@]}"; do
    rel=${file#"$SRC"/}
    dir=.
    [[ "$rel" == */* ]] && dir=${rel%/*}
    Colloca "$dir"
    if [[ -z "$voce" ]]; then
        if [[ -z "${cartelle_segnalate[$dir]+x}" ]]; then
            Errore "src/$dir: folder without a line in $(basename "$TABELLA"); add one for its layer"
            cartelle_segnalate[$dir]=1
        fi
        continue
    fi
    voce_del_file[$file]=$voce
    cartella_del_file[$file]=$propria
    file_controllati=$((file_controllati + 1))
done

while IFS= read -r riscontro; do
    file=${riscontro%%:*}
    resto=${riscontro#*:}
    riga=${resto%%:*}
    testo=${resto#*:}
    [[ -n "${voce_del_file[$file]+x}" ]] || continue
    rel=${file#"$SRC"/}
    mia_voce=${voce_del_file[$file]}
    mia_cartella=${cartella_del_file[$file]}
    [[ "$testo" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([<\"])([^>\"]+) ]] || continue
    apertura=${BASH_REMATCH[1]}
    incluso=${BASH_REMATCH[2]}
    if [[ "$apertura" == "<" && "$incluso" =~ ^(Q[A-Za-z0-9]*|Qt[A-Za-z]+/.*|q[a-z0-9]+\.h)$ ]]; then
        [[ "${qt[$mia_voce]}" == yes ]] ||
            Errore "src/$rel:$riga: includes the Qt header <$incluso>, but $mia_cartella uses the standard library only"
        continue
    fi
    [[ "$incluso" == */* && -f "$SRC/$incluso" ]] || continue
    Colloca "${incluso%/*}"
    if [[ -z "$voce" ]]; then
        Errore "src/$rel:$riga: includes $incluso, of a folder without a line in $(basename "$TABELLA")"
        continue
    fi
    [[ "$propria" == "$mia_cartella" ]] && continue
    ((${livello[$voce]} < ${livello[$mia_voce]})) && continue
    if ((${livello[$voce]} == ${livello[$mia_voce]})); then
        [[ "${vicini[$mia_voce]}" == *" * "* || "${vicini[$mia_voce]}" == *" $voce "* ]] && continue
        Errore "src/$rel:$riga: includes $incluso; $mia_cartella may not include $propria, beside it on level ${livello[$voce]}"
    else
        Errore "src/$rel:$riga: includes $incluso; $mia_cartella (level ${livello[$mia_voce]}) may not include $propria (level ${livello[$voce]}), a layer above it"
    fi
done < <(((${#file_di_src[@]} > 0)) && printf '%s\0' "${file_di_src[@]}" |
    xargs -0 grep -n -H -E '^[[:space:]]*#[[:space:]]*include' || true)

if ((errori > 0)); then
    echo "$errori problem(s) with the layers; the layer table is $TABELLA" >&2
    exit 1
fi
echo "$file_controllati files keep to the layers"
