#!/usr/bin/env bash
# Fails when a file of src/ sets a main view's place other than through the one rule of the place (model/PostoVista):
# - a call of a place setter of the view services (SelezionaRiga, DeselezionaTutto of a view, ImpostaCorrente of a
#   view with its anchor, ImpostaSelezione of a view) outside the rule and the services' own in-memory views;
# - in mainwindow/, where the main views live, a call of a list view's own setters (Seleziona, SelezionaIntervallo,
#   DeselezionaTutto, ImpostaCorrente, ImpostaSelezione) outside the window's implementation of those services, or of
#   its refill (Riempi, which drops every mark) outside the fillers that the view services' refills call, which give
#   the marks back, and the window's start-up.
# The view services' setters are told from a list view's by their number of arguments. A declaration or a definition
# is no call; comments and strings are skipped. Usage: controlla_posto.sh [src folder]
set -euo pipefail
QUI="$(cd "$(dirname "$0")" && pwd)"
SRC="${1:-$QUI/../src}"

mapfile -t file < <(cd "$SRC" && find . -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's|^\./||' | LC_ALL=C sort)

# One line per call that breaks the rule: "file<TAB>line<TAB>name".
Chiamate() {
    awk '
        FNR == 1 { if (NR > 1) Esamina(nomeFile); nomeFile = FILENAME; n = 0; commento = 0 }
        {
            riga = $0
            gsub(/"([^"\\]|\\.)*"/, "\"\"", riga)
            gsub(/\x27([^\x27\\]|\\.)*\x27/, "0", riga)
            if (commento) { if (sub(/^.*\*\//, "", riga)) commento = 0; else riga = "" }
            gsub(/\/\*.*\*\//, "", riga)
            if (sub(/\/\*.*$/, "", riga)) commento = 1
            sub(/\/\/.*$/, "", riga)
            righe[++n] = riga
        }
        END { if (NR > 0) Esamina(nomeFile) }

        # The number of arguments of the call whose "(" stands at column c of line r, read on to its ")".
        function Argomenti(r, c,    livello, argomenti, vuota, i, ch, testo) {
            livello = 0; argomenti = 0; vuota = 1
            for (; r <= n; r++) {
                testo = righe[r]
                for (i = c; i <= length(testo); i++) {
                    ch = substr(testo, i, 1)
                    if (ch == "(" || ch == "[" || ch == "{") { if (livello++ == 0) continue }
                    else if (ch == ")" || ch == "]" || ch == "}") { if (--livello == 0) return vuota ? 0 : argomenti + 1 }
                    else if (ch == "," && livello == 1) argomenti++
                    if (livello >= 1 && ch !~ /[[:space:]]/) vuota = 0
                }
                c = 1
            }
            return argomenti + 1
        }

        function Esamina(f,    r, testo, resto, pos, nome, prima, arg, funzione, relativo) {
            relativo = f
            sub(/^.*\/src\//, "", relativo)
            funzione = ""
            for (r = 1; r <= n; r++) {
                testo = righe[r]
                # A definition at the start of a line names the function the lines below belong to.
                if (testo ~ /^[[:alpha:]_].*[[:alnum:]_]+[[:space:]]*\(/ && testo !~ /;[[:space:]]*$/) {
                    funzione = testo
                    sub(/[[:space:]]*\(.*$/, "", funzione)
                    sub(/^.*[^[:alnum:]_:]/, "", funzione)
                }
                resto = testo; pos = 0
                while (match(resto, /(SelezionaRiga|DeselezionaTutto|ImpostaCorrente|ImpostaSelezione|SelezionaIntervallo|Seleziona|Riempi)[[:space:]]*\(/)) {
                    nome = substr(resto, RSTART, RLENGTH)
                    sub(/[[:space:]]*\($/, "", nome)
                    prima = substr(resto, 1, RSTART - 1)
                    pos += RSTART + RLENGTH - 1
                    resto = substr(resto, RSTART + RLENGTH)
                    if (prima ~ /[[:alnum:]_]$/) continue
                    if (prima ~ /(::|(void|int|bool|auto)[[:space:]]+)$/) continue
                    arg = Argomenti(r, pos)
                    if (Servizi(nome, arg)) {
                        if (relativo != "model/PostoVista.cpp" && relativo != "model/ServiziVista.cpp")
                            printf "%s\t%d\t%s\n", relativo, r, nome
                    } else if (relativo ~ /^mainwindow\// && nome == "Riempi") {
                        if (funzione !~ /^FrmPrincipale::(RiempiRighe(Canali|Transponder|Satelliti|Gruppi)|RiempiVoci|Form_Load)$/)
                            printf "%s\t%d\t%s\n", relativo, r, nome
                    } else if (relativo ~ /^mainwindow\// && nome != "SelezionaRiga") {
                        if (funzione !~ /^FrmPrincipale::(SelezionaRiga|DeselezionaTutto|ImpostaCorrente|ImpostaSelezione)$/)
                            printf "%s\t%d\t%s\n", relativo, r, nome
                    }
                }
            }
        }

        # Whether a call of this name and arity is a setter of the view services (it names a view), not a list
        # view own.
        function Servizi(nome, arg) {
            return nome == "SelezionaRiga" || (nome == "DeselezionaTutto" && arg == 1) ||
                   (nome == "ImpostaCorrente" && arg == 3) || (nome == "ImpostaSelezione" && arg == 2)
        }
    ' "$@"
}

errori=0
while IFS=$'\t' read -r f riga nome; do
    if [ "$nome" = Riempi ]; then
        echo "src/$f:$riga: $nome refills a main view and drops its marks: go through the view services' refills" >&2
    else
        echo "src/$f:$riga: $nome sets a main view's place: go through ImpostaPosto (model/PostoVista.h)" >&2
    fi
    errori=$((errori + 1))
done < <(((${#file[@]} > 0)) && Chiamate "${file[@]/#/$SRC/}" || true)

if ((errori > 0)); then
    echo "$errori call(s) set a main view's place outside its one rule" >&2
    exit 1
fi
echo "${#file[@]} files set the main views' place only through its rule"
