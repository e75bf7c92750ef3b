#!/usr/bin/env bash
# Fails when a header of src/ declares a function template without its body. Every file that includes the header
# may then call it, but only the .cpp file that defines it can make a copy, and an optimising build (-O3, link-time
# optimisation) may inline that file's own calls and make none: the other files no longer link. A template whose
# return type is deduced (auto) is let through, as the compiler itself refuses a call that cannot see its body; so
# is one that a .cpp file instantiates explicitly. Usage: controlla_template.sh [src folder]
set -euo pipefail
QUI="$(cd "$(dirname "$0")" && pwd)"
SRC="${1:-$QUI/../src}"

mapfile -t intestazioni < <(find "$SRC" -type f -name '*.h' | LC_ALL=C sort)
mapfile -t sorgenti < <(find "$SRC" -type f -name '*.cpp' | LC_ALL=C sort)

# One line per declaration without a body: "file<TAB>line<TAB>name<TAB>deduced" (deduced: 1 for an auto return).
# A declaration runs from "template <" to its first "{" or ";" outside brackets; comments and strings are skipped.
Dichiarazioni() {
    awk '
        FNR == 1 { dentro = 0; commento = 0 }
        {
            riga = $0
            gsub(/"([^"\\]|\\.)*"/, "\"\"", riga)
            if (commento) { if (sub(/^.*\*\//, "", riga)) commento = 0; else next }
            gsub(/\/\*.*\*\//, "", riga)
            if (sub(/\/\*.*$/, "", riga)) commento = 1
            sub(/\/\/.*$/, "", riga)
            if (!dentro) {
                if (riga !~ /(^|[^[:alnum:]_])template[[:space:]]*</ || riga ~ /^[[:space:]]*(extern[[:space:]]+)?template[[:space:]]*[^[:space:]<]/) next
                sub(/^.*template[[:space:]]*</, "template <", riga)
                dentro = 1; testo = ""; prima = FNR; tonde = 0
            }
            for (i = 1; i <= length(riga); i++) {
                c = substr(riga, i, 1)
                if (c == "(") tonde++
                else if (c == ")") tonde--
                else if (tonde == 0 && (c == "{" || c == ";")) {
                    dentro = 0
                    if (c == ";") Giudica(testo " ", FILENAME, prima)
                    break
                }
                testo = testo c
            }
            if (dentro) testo = testo " "
        }
        # The template parameters are dropped (their angle brackets balanced), then what stays is judged: a class,
        # an alias or a variable is not a function; a function names itself just before its "(".
        function Giudica(t, file, riga,    i, c, angoli, resto, nome) {
            angoli = 0
            for (i = index(t, "<"); i <= length(t); i++) {
                c = substr(t, i, 1)
                if (c == "<") angoli++
                else if (c == ">" && --angoli == 0) break
            }
            resto = substr(t, i + 1)
            if (resto ~ /^[[:space:]]*(class|struct|union|using|concept)[[:space:]]/) return
            if (resto !~ /\(/) return
            nome = substr(resto, 1, index(resto, "(") - 1)
            if (nome ~ /=/) return
            sub(/[[:space:]]+$/, "", nome)
            sub(/^.*[^[:alnum:]_~]/, "", nome)
            if (nome == "") return
            dedotto = (resto ~ /^[[:space:]]*((static|inline|constexpr|virtual|friend|explicit)[[:space:]]+)*(auto|decltype[[:space:]]*\([[:space:]]*auto[[:space:]]*\))[[:space:]]/ && resto !~ /->/)
            printf "%s\t%d\t%s\t%d\n", file, riga, nome, dedotto
        }
    ' "$@"
}

errori=0
while IFS=$'\t' read -r file riga nome dedotto; do
    ((dedotto)) && continue
    # An explicit instantiation ("template int X::Nome<int>(...);") makes the copies every caller needs.
    if ((${#sorgenti[@]} > 0)) &&
        grep -qE "^[[:space:]]*template[[:space:]]+[^<[:space:]].*[^[:alnum:]_]$nome[[:space:]]*<" "${sorgenti[@]}"; then
        continue
    fi
    echo "src/${file#"$SRC"/}:$riga: the template $nome is declared without its body; define it in the header" >&2
    errori=$((errori + 1))
done < <(((${#intestazioni[@]} > 0)) && Dichiarazioni "${intestazioni[@]}" || true)

if ((errori > 0)); then
    echo "$errori template(s) declared in a header without a body: an optimising build may not link" >&2
    exit 1
fi
echo "${#intestazioni[@]} headers define the templates they declare"
