// The toolbar's command states, the status bar's counters and the window caption, recomputed from the model
// after every command and selection change.
#include <QAction>

#include <QLabel>
#include <QStringDecoder>
#include <algorithm>
#include <initializer_list>

#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "platform/CodePage1252.h"

namespace {

QString Etichetta(int indice) {
    return QString::fromStdString(Cp1252AUtf8(TestiLabel[static_cast<std::size_t>(indice)]));
}

// A caption joins language texts (Windows-1252) with a file name (the file system's UTF-8); a text that is not
// valid UTF-8 is read as Windows-1252.
QString TestoTitolo(const std::string& titolo) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString testo = utf8(QByteArray::fromStdString(titolo));
    if (!utf8.hasError()) return testo;
    return QString::fromStdString(Cp1252AUtf8(titolo));
}

} // namespace

const char* const FrmPrincipale::PulsantiConRegole[10] = {
    "SalvaLista", "Taglia", "Copia", "Incolla", "Elimina", "Trova", "Undo", "Redo", "DataLista", "UploadDecoder"};

void FrmPrincipale::AbilitaPulsante(const std::string& chiave, bool abilitato) {
    auto p = pulsanti_.find(chiave);
    if (p == pulsanti_.end()) return;
    // A button whose command is not present stays disabled whatever the rules say.
    p->second->setEnabled(abilitato && gestori_.count(p->second->data().toString().toStdString()));
}

void FrmPrincipale::AbilitaSalvataggio() {
    const bool aperta = Lista().ListaAperta;
    AbilitaPulsante("SalvaLista", aperta);
    AbilitaPulsante("UploadDecoder", aperta);
}

void FrmPrincipale::AbilitaComandi() {
    for (const char* k : PulsantiConRegole)
        AbilitaPulsante(k, false);
    const auto& m = Lista();
    if (m.ListaAperta) {
        VistaLista* l = nullptr;
        bool incolla = false;
        switch (m.ListaCorrente) {
        case VIS_CANALI:
            l = ListaVista(Vista::Canali);
            incolla = m.NumCopiaCanali > 0;
            break;
        case VIS_TRANSPONDER:
            l = ListaVista(Vista::Transponder);
            incolla = m.NumCopiaTransponder > 0;
            break;
        case VIS_SATELLITI:
            l = ListaVista(Vista::Satelliti);
            incolla = m.NumCopiaSatelliti > 0;
            break;
        default:
            l = ListaVista(FuocoSuGruppi() ? Vista::Preferiti : Vista::CanaliPre);
            break;
        }
        AbilitaPulsante("Incolla", incolla);
        if (l->NumeroRighe() > 0) {
            if (l->ContaSelezionati() > 0) {
                const bool gruppi = l == ListaVista(Vista::Preferiti);
                AbilitaPulsante("Taglia", !gruppi);
                AbilitaPulsante("Copia", !gruppi);
                AbilitaPulsante("Elimina", m.ListaCorrente != VIS_SATELLITI);
            }
            AbilitaPulsante("Trova", true);
        }
        AbilitaPulsante("DataLista", true);
        AbilitaPulsante("Undo", LivelloUndo() != 0);
        AbilitaPulsante("Redo", LivelloRedo() != LivelloUndo());
    }
    AbilitaSalvataggio();
    // Shortcut keys follow the rules the menus apply when they drop down.
    ApplicaRegoleTuttiMenu();
}

void FrmPrincipale::AggiornaContatori() {
    const auto& m = Lista();
    QString elementi;
    switch (m.ListaCorrente) {
    case VIS_CANALI:
        elementi = Etichetta(1) + ": " + QString::number(m.NumCanali());
        break;
    case VIS_TRANSPONDER:
        elementi = Etichetta(2) + ": " + QString::number(m.NumTransponder());
        break;
    case VIS_SATELLITI:
        elementi = Etichetta(4) + ": " + QString::number(ContaSatelliti()) + "/64";
        break;
    default:
        // The entries are counted only while their list has the focus; the groups otherwise, also when the focus
        // is on a button or on nothing.
        if (FuocoSuVoci()) {
            // With no group selected there are no entries to count.
            int g = ListaVista(Vista::Preferiti)->ContaSelezionati() > 0 ? GruppoCorrente() : -1;
            int voci = g >= 0 && g < m.NumPreferiti() ? m.TabPreferiti[static_cast<std::size_t>(g)].NumVoci : 0;
            elementi = Etichetta(1) + ": " + QString::number(voci);
        } else {
            elementi = Etichetta(6) + ": " + QString::number(m.NumPreferiti());
        }
        break;
    }
    pannelli_.at("Elementi")->setText(elementi);
    if (m.ListaCorrente != VIS_CANALI && m.ListaCorrente != VIS_TRANSPONDER) pannelli_.at("Satellite")->clear();
    AggiornaStatoSelezionati();
}

// The counter panels are as wide as the longest text they show (the widest label with the largest counts), so that
// no count reads cut short; the language's texts decide, so they are measured again when it changes.
void FrmPrincipale::DimensionaPannelli() {
    const QString conteggi = QStringLiteral(": 32767/32767");
    const struct {
        const char* pannello;
        std::initializer_list<int> etichette;
    } pannelli[] = {{"Elementi", {1, 2, 4, 6}}, {"Selezionati", {150, 151, 152, 153}}};
    for (const auto& p : pannelli) {
        QLabel* l = pannelli_.at(p.pannello);
        int larghezza = 0;
        for (int e : p.etichette)
            larghezza = std::max(larghezza, l->fontMetrics().horizontalAdvance(Etichetta(e) + conteggi));
        const QMargins m = l->contentsMargins();
        l->setMinimumWidth(larghezza + m.left() + m.right() + 2 * l->margin() + 8);
    }
}

void FrmPrincipale::AggiornaStatoSelezionati() {
    const auto& m = Lista();
    Vista v = Vista::CanaliPre;
    int etichetta = 153;
    switch (m.ListaCorrente) {
    case VIS_CANALI:
        v = Vista::Canali, etichetta = 150;
        break;
    case VIS_TRANSPONDER:
        v = Vista::Transponder, etichetta = 151;
        break;
    case VIS_SATELLITI:
        v = Vista::Satelliti, etichetta = 152;
        break;
    default:
        break;
    }
    auto* l = ListaVista(v);
    pannelli_.at("Selezionati")
        ->setText(Etichetta(etichetta) + ": " + QString::number(l->ContaSelezionati()) + "/" +
                  QString::number(l->NumeroRighe()));
}

void FrmPrincipale::AggiornaTitolo(const std::string& nomeFileLista) {
    ImpostaTitolo(TitoloFinestra(nomeFileLista));
}

void FrmPrincipale::ImpostaTitolo(const std::string& titolo) {
    titolo_ = titolo;
    setWindowTitle(TestoTitolo(titolo));
}

std::string FrmPrincipale::Titolo() const {
    return titolo_;
}

QString FrmPrincipale::Pannello(const std::string& chiave) const {
    auto p = pannelli_.find(chiave);
    return p == pannelli_.end() ? QString() : p->second->text();
}
