// The toolbar's command states, the status bar's counters and the window caption, recomputed from the model
// after every command and selection change.
#include <QAbstractItemView>
#include <QAction>
#include <QCursor>

#include <QLabel>
#include <QStringDecoder>
#include <algorithm>
#include <initializer_list>

#include "editing/TestoQt.h"
#include "mainwindow/EventiViste.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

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

// The model tells of a change that moves a button's rule (a new undo level, a list now modified): the window
// recomputes every command's state, so that the menu items and their shortcut keys move with the button.
void FrmPrincipale::AbilitaPulsante(const std::string&, bool) {
    AbilitaComandi();
}

// A button runs a menu item: it is enabled exactly when that item would run, so that button, item and shortcut
// key never disagree.
void FrmPrincipale::AllineaPulsante(const char* chiave) {
    QAction* p = pulsanti_.at(chiave);
    p->setEnabled(ComandoEseguibile(p->data().toString().toStdString()));
}

void FrmPrincipale::AbilitaSalvataggio() {
    ApplicaRegoleMenu("Mnu_File");
    AllineaPulsante("SalvaLista");
    AllineaPulsante("UploadDecoder");
}

// One rule decides each command's state: the menus' rules set the items (and so their shortcut keys) from the
// list as it stands, and the toolbar follows the items.
void FrmPrincipale::AbilitaComandi() {
    ApplicaRegoleTuttiMenu();
    for (const char* k : PulsantiConRegole)
        AllineaPulsante(k);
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
    if (m.ListaCorrente == VIS_CANALI || m.ListaCorrente == VIS_TRANSPONDER) {
        // The rows may have changed under the pointer: the panel describes what is there now, or nothing.
        const Vista v = m.ListaCorrente == VIS_CANALI ? Vista::Canali : Vista::Transponder;
        MostraStatoRiga(v, ListaVista(v)->Vista()->viewport()->mapFromGlobal(QCursor::pos()));
    } else {
        pannelli_.at("Satellite")->clear();
    }
    AggiornaStatoSelezionati();
}

void FrmPrincipale::MostraStatoRiga(Vista v, const QPoint& punto) {
    const VistaLista* l = ListaVista(v);
    const int r = l->Vista()->viewport()->rect().contains(punto) ? l->RigaInPunto(punto) : 0;
    std::string testo;
    if (r > 0) testo = v == Vista::Canali ? TestoStatoCanale(r - 1) : TestoStatoTransponder(r - 1);
    pannelli_.at("Satellite")->setText(DaCp1252(testo));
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
