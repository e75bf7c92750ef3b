#!/usr/bin/env bash
# Proves the check of the place setters on small trees built here, one file per case.
set -euo pipefail
QUI="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=casi_controllo.sh
source "$QUI/casi_controllo.sh"

# expected result | file of src/ | its text (\n between lines)
CASI=(
    'ok|model/PostoVista.cpp|void ImpostaPosto(Vista v) {\n    s.ImpostaSelezione(v, righe);\n    s.ImpostaCorrente(v, 1, 0);\n}'
    'ok|model/ServiziVista.cpp|void VisteInMemoria::X(Vista v) {\n    DeselezionaTutto(v);\n    SelezionaRiga(v, 1, true);\n}'
    'no|editing/Comandi.cpp|void Cancella() {\n    V().SelezionaRiga(Vista::Canali, 3, true);\n}'
    'no|editing/Comandi.cpp|void Cancella() {\n    V().DeselezionaTutto(Vista::Canali);\n}'
    'no|exchange/Apri.cpp|void Apri() {\n    v.ImpostaCorrente(Vista::Canali,\n                      1, 0);\n}'
    'no|clipboard/Incolla.cpp|void Incolla() {\n    ServiziVista().ImpostaSelezione(Vista::Canali, RigheScelte::Riga(f(1, 2)));\n}'
    'no|model/Ordinamento.cpp|void Ordina() { s.ImpostaSelezione(v, {}); }'
    'ok|selection/FrmSR.cpp|void FrmSR::Clic(int riga) {\n    ListaSR->DeselezionaTutto();\n    ListaSR->Seleziona(riga, true);\n    ListaSR->ImpostaCorrente(riga);\n}'
    'no|mainwindow/Riempitori.cpp|void FrmPrincipale::RiempiListaPreferiti() {\n    auto* v = ListaVista(Vista::Preferiti);\n    v->Seleziona(1, true);\n}'
    'no|mainwindow/Eventi.cpp|void EventiViste::Clic(Vista v) {\n    f_.ListaVista(v)->ImpostaCorrente(3);\n}'
    'no|mainwindow/Eventi.cpp|void EventiViste::Clic(Vista v) {\n    l->SelezionaIntervallo(1, 4, true);\n}'
    'ok|mainwindow/Riempitori.cpp|void FrmPrincipale::SelezionaRiga(Vista v, int riga, bool s) {\n    ListaVista(v)->Seleziona(riga, s);\n}\nvoid FrmPrincipale::ImpostaCorrente(Vista v, int riga, int ancora) {\n    ListaVista(v)->ImpostaCorrente(riga, ancora);\n}'
    'ok|mainwindow/FrmPrincipale.h|class FrmPrincipale {\n    void SelezionaRiga(Vista v, int riga, bool selezionata) override;\n    void ImpostaCorrente(Vista v, int riga, int ancora) override;\n};'
    'ok|mainwindow/Riempitori.cpp|void FrmPrincipale::RiempiRigheCanali() {\n    ListaVista(Vista::Canali)->Riempi(n);\n}'
    'no|mainwindow/Comandi.cpp|void Incolla(FrmPrincipale& f) {\n    f.ListaVista(Vista::Satelliti)->Riempi(64);\n}'
    'ok|mainwindow/Comandi.cpp|void Incolla(FrmPrincipale& f) {\n    f.RiempiListaSatelliti();\n    RiempiTutteLeViste();\n}'
    'ok|editing/Comandi.cpp|// V().SelezionaRiga(Vista::Canali, 3, true);\nconst char* t = "DeselezionaTutto(v)";\nvoid PreSeleziona(int r);\nbool Selezionata(int r);'
)

Albero() {
    local albero=$1 file=$2 testo=$3
    mkdir -p "$albero/$(dirname "$file")"
    printf '%b\n' "$testo" >"$albero/$file"
}

ProvaCasi "$QUI/controlla_posto.sh" {}
