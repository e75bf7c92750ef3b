/*
 * Lets the user tick channels and append them to one favourite group. The constructor builds the
 * controls, fills the satellite box and loads the list once by hand before it connects the boxes.
 * From then on a change runs down a chain: the satellite refills the transponder box, the
 * transponder reloads the rows, and the reload sets the state of Ok. The ticks live in righe_, so
 * a change of filter loses them. BOk_Click reads them back from there and turns row texts into
 * channel indices for AggiungiCanaliAlGruppo.
 */
#include "selection/FrmInsPreferiti.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "model/TestiViste.h"
#include "platform/finestre/Clessidra.h"
#include "platform/qt/finestre/SpazioSchermo.h"
#include "selection/AiutiDialogo.h"
#include "selection/GruppiPreferiti.h"
#include "selection/ListaOrdinabile.h"
#include "selection/RigheElenco.h"
#include "selection/TestiSelezione.h"

namespace {

// A column takes its heading either from testo or, when that is null, from the language label
// numbered etichetta; rows with a fixed heading carry -1 as the number, which is then not read.
struct Colonna {
    const char* testo; // nullptr: the language label
    int etichetta;
    double larghezza;
    bool centrata;
    const char* campione; // the widest text the column shows; nullptr for names
};
// The order matters beyond looks: BOk_Click finds the channel number by cell position, so a column
// put in front of it would change which channels are added. The widths add up to 0.965, which
// leaves little room for another column.
const Colonna Colonne[] = {
    {"N.", -1, 0.035, false, "000"}, // room for the check box
    {nullptr, 0, 0.07, false, "0000"},     {nullptr, 94, 0.16, false, nullptr},
    {"SID", -1, 0.075, true, "65535"},     {"VPid", -1, 0.07, true, "8191"},
    {"APid", -1, 0.07, true, "16484 (3)"}, {"Cod.", -1, 0.055, true, "Si"},
    {"N.", -1, 0.06, true, "0000"},        {"Transp.", -1, 0.08, true, "11111 (8 MHz)"},
    {nullptr, 14, 0.08, false, nullptr},   {"N.", -1, 0.05, true, "64"},
    {nullptr, 3, 0.16, false, nullptr},
};

// Returns the pointer with its own type, so a widget can be created, named and stored in its
// member in one expression.
template <class W> W* Nominato(W* w, const char* nome) {
    w->setObjectName(nome);
    return w;
}

} // namespace

FrmInsPreferiti::FrmInsPreferiti(int gruppo, QWidget* padre) : QDialog(padre), gruppo_(gruppo) {
    setObjectName("FrmInsPreferiti");
    CreaControlli();
    const auto& m = Lista();
    // 1.
    PrendiIconaPrincipale(this, padre);
    // An index outside TabPreferiti leaves the name in the title empty instead of reading past the
    // table.
    const bool valido = gruppo_ >= 0 && gruppo_ < static_cast<int>(m.TabPreferiti.size());
    setWindowTitle(Etichetta(93) + QStringLiteral(" - ") +
                   (valido ? TestoQt(m.TabPreferiti[static_cast<std::size_t>(gruppo_)].Nome) : QString()));
    Label1->setText(Etichetta(1));
    Label2->setText(Etichetta(3));
    Label3->setText(Etichetta(2));
    BOk->setText(Etichetta(10));
    BAnnulla->setText(Etichetta(11));
    // 2.
    CreaColonne();
    // 3. Choosing the first entry loads the list.
    CSatellite->addItem(Etichetta(114));
    // The position of an entry is the filter value itself: slot s stands at index s + 1, so slot 0
    // is entry 1, and the terrestrial entry follows at NumSlotSatelliti + 1. An entry inserted or
    // skipped here would shift the filter.
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        const auto& sat = m.TabSatelliti[static_cast<std::size_t>(s)];
        CSatellite->addItem(TestoQt(TestoPosizione(sat.Gradi) + " - " + sat.Nome));
    }
    CSatellite->addItem(QStringLiteral("Terrestrial"));
    CSatellite->setCurrentIndex(0);
    CSatellite_Click();
    // Connected after the box is filled, so that adding the entries does not reload the list; the
    // first load is the direct call above.
    connect(CSatellite, &QComboBox::currentIndexChanged, this, &FrmInsPreferiti::CSatellite_Click);
    connect(CTransponder, &QComboBox::currentIndexChanged, this, [this](int voce) {
        if (voce >= 0) CTransponder_Click();
    });
    // 4.
    BOk->setEnabled(false);
    ParteCedevole(*this, *ListaInsPreferiti, {900, 360});
}

void FrmInsPreferiti::CreaControlli() {
    auto* g = new QGridLayout(this);
    Label1 = new QLabel;
    ListaInsPreferiti = new VistaLista(ModoVista::Dettagli);
    ListaInsPreferiti->setObjectName("ListaInsPreferiti");
    BOk = Nominato(new QPushButton, "BOk");
    BAnnulla = Nominato(new QPushButton, "BAnnulla");
    Label2 = new QLabel;
    CSatellite = Nominato(new QComboBox, "CSatellite");
    CSatellite->setMinimumContentsLength(30);
    Label3 = new QLabel;
    CTransponder = Nominato(new QComboBox, "CTransponder");
    CTransponder->setMinimumContentsLength(16);
    g->addWidget(Label1, 0, 0, 1, 6);
    g->addWidget(ListaInsPreferiti, 1, 0, 1, 6);
    g->addWidget(Label2, 2, 0);
    g->addWidget(CSatellite, 2, 1);
    g->addWidget(Label3, 2, 2);
    g->addWidget(CTransponder, 2, 3);
    g->addWidget(BOk, 2, 4);
    g->addWidget(BAnnulla, 2, 5);
    g->setColumnStretch(1, 1);
    g->setRowStretch(1, 1);
    // Enter in the list ticks rows: no button is the default one.
    for (QPushButton* b : {BOk, BAnnulla})
        b->setAutoDefault(false);
    righe_ = new ListaOrdinabile(ListaInsPreferiti, true);
    connect(righe_, &ListaOrdinabile::SpuntaCambiata, this, &FrmInsPreferiti::AbilitaOk);
    connect(ListaInsPreferiti, &VistaLista::DoppioClic, this, [this](int) { ListaInsPreferiti_DblClick(); });
    // Returning true swallows the key, so neither the view nor the dialog acts on it again. Qt
    // reports the main Enter key and the keypad one as different keys, hence the two tests.
    SuEvento(ListaInsPreferiti->Vista(), [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter) return false;
        ListaInsPreferiti_Invio();
        return true;
    });
    connect(BOk, &QPushButton::clicked, this, &FrmInsPreferiti::BOk_Click);
    connect(BAnnulla, &QPushButton::clicked, this, &FrmInsPreferiti::BAnnulla_Click);
}

void FrmInsPreferiti::CreaColonne() {
    for (const auto& c : Colonne) {
        QString testo = c.testo ? QString::fromLatin1(c.testo) : Etichetta(c.etichetta);
        ListaInsPreferiti->AggiungiColonna(testo, c.larghezza, c.centrata ? Qt::AlignHCenter : Qt::AlignLeft,
                                           c.campione ? QString::fromLatin1(c.campione) : QString());
    }
}

void FrmInsPreferiti::AbilitaOk() {
    BOk->setEnabled(righe_->ContaSpuntate() > 0);
}

void FrmInsPreferiti::CSatellite_Click() {
    // Clearing and refilling the box would otherwise fire its index signal and reload the list on
    // the way; with the signal blocked, the list is loaded once, by the call at the end.
    const QSignalBlocker blocco(CTransponder);
    CTransponder->clear();
    CTransponder->addItem(Etichetta(8), -1);
    const auto& tab = Lista().TabTransponder;
    for (int t : TransponderDelFiltro(CSatellite->currentIndex())) {
        const auto& tp = tab[static_cast<std::size_t>(t)];
        // A terrestrial transponder shows its band, taken from the SymbolRate field, where the
        // others show the polarization letter taken from PolModFec.
        const std::string voce =
            std::to_string(tp.Frequenza) + " " +
            (tp.Terrestre() ? "(" + TestoBanda(tp.SymbolRate) + ")" : LetteraPolarizzazione(tp.PolModFec));
        CTransponder->addItem(TestoQt(voce), t);
    }
    CTransponder->setCurrentIndex(0);
    CTransponder_Click();
}

void FrmInsPreferiti::CTransponder_Click() {
    righe_->Svuota();
    FiltroInserimento filtro;
    filtro.voceSatellite = CSatellite->currentIndex();
    // The first entry means no restriction and yields -1; the others carry their index in
    // TabTransponder as item data, because the box lists a filtered subset and its positions are
    // not table indices.
    filtro.transponder = CTransponder->currentIndex() > 0 ? CTransponder->currentData().toInt() : -1;
    for (int c : CanaliPerGruppo(gruppo_, filtro)) {
        RigaElenco riga;
        CelleCanale(c, riga, TipoRigaCanale::InserimentoPreferiti);
        righe_->Aggiungi(std::move(riga));
    }
    // Sorting comes before the choice of the first row, which would otherwise fall on the row
    // loaded first.
    righe_->Ordina();
    ScegliPrimaRiga(*ListaInsPreferiti);
    // The reload dropped every tick.
    AbilitaOk();
}

void FrmInsPreferiti::ListaInsPreferiti_DblClick() {
    const int riga = ListaInsPreferiti->Corrente();
    // The current row can be missing or no longer selected, in which case the double click changes
    // nothing.
    if (!ListaInsPreferiti->RigaValida(riga) || !ListaInsPreferiti->Selezionata(riga)) return;
    righe_->Spunta(riga, !righe_->Spuntata(riga));
    AbilitaOk();
}

// Each selected row is flipped on its own, so a mixed selection swaps: with row 1 ticked and row 2
// not, Enter leaves row 2 ticked and row 1 not.
void FrmInsPreferiti::ListaInsPreferiti_Invio() {
    for (int r = 1; r <= righe_->NumeroRighe(); ++r)
        if (ListaInsPreferiti->Selezionata(r)) righe_->Spunta(r, !righe_->Spuntata(r));
    AbilitaOk();
}

void FrmInsPreferiti::BOk_Click() {
    {
        // The inner block ends the life of clessidra before the dialog is accepted.
        ClessidraAttiva clessidra;
        std::vector<int> canali;
        // Rows count from 1 and follow the sorted order, so a row number says nothing about the
        // channel. Cell 2 begins with the channel's number counted from 1: a text starting with 12
        // gives index 11.
        for (int r = 1; r <= righe_->NumeroRighe(); ++r)
            if (righe_->Spuntata(r)) canali.push_back(static_cast<int>(NumeroIniziale(righe_->TestoCella(r, 2))) - 1);
        try {
            AggiungiCanaliAlGruppo(gruppo_, canali);
        } catch (const ErroreRuntime& e) {
            // After an error the dialog stays open with its ticks, since accept is skipped.
            MostraErroreRuntime(e);
            return;
        }
    }
    accept();
}

void FrmInsPreferiti::BAnnulla_Click() {
    reject();
}
