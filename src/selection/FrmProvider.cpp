/*
 * Edits made here touch only the working copy copia_; the list view keeps no provider names of its
 * own, because its renderer reads them from copia_ by row number. After each change the code must
 * therefore redraw the rows it affects. Adding and renaming pass through the name dialog, which
 * shares ModoEditor, TmpProvider and OkProvider in Lista() with this one. Rows count from 1 and 0
 * means no row, while the table behind them counts from 0. Only BOk_Click hands the copy over to
 * the list.
 */
#include "selection/FrmProvider.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/qt/widget/VistaLista.h"
#include "selection/AiutiDialogo.h"
#include "selection/FrmModProvider.h"
#include "selection/SelezioneNellaVista.h"
#include "selection/TrascinaRighe.h"

namespace {

// Returns the pointer it was given, so that a widget can be created, named and stored in one
// expression.
template <class W> W* Nominato(W* w, const char* nome) {
    w->setObjectName(nome);
    return w;
}

} // namespace

FrmProvider::FrmProvider(QWidget* padre) : QDialog(padre) {
    setObjectName("FrmProvider");
    // The result of exec() is ignored: whether the name was confirmed is read from
    // Lista().OkProvider, and the name itself from TmpProvider.
    MostraNome = [](QWidget* p) {
        FrmModProvider nome(p);
        nome.exec();
    };
    // Has to run before the texts are set: until then the widget pointers are uninitialised.
    CreaControlli();
    // 1.
    PrendiIconaPrincipale(this, padre);
    setWindowTitle(Etichetta(14));
    Label1->setText(Etichetta(14));
    BOk->setText(Etichetta(10));
    BAnnulla->setText(Etichetta(11));
    Mnu_SelezionaCanaliPr->setText(Etichetta(250));
    // 2 - 5. The rows are drawn from the working copy.
    Ridisegna();
    // 6.
    if (copia_.Num() == 0) {
        BModifica->setEnabled(false);
        BCancella->setEnabled(false);
    } else {
        ListaProvider->Seleziona(1, true);
    }
    // Called directly so that the buttons match the selection from the start. On an empty copy it
    // also turns off the menu entry, which the branch above leaves alone.
    ListaProvider_Click();
}

void FrmProvider::CreaControlli() {
    Label1 = new QLabel;
    ListaProvider = new VistaLista(ModoVista::Dettagli);
    ListaProvider->setObjectName("ListaProvider");
    ListaProvider->setMinimumSize(360, 300);
    ListaProvider->AggiungiColonna(QString(), 0.08, Qt::AlignLeft, QStringLiteral("0000"));
    ListaProvider->AggiungiColonna(QString(), 0.865, Qt::AlignLeft);
    if (auto* albero = qobject_cast<QTreeView*>(ListaProvider->Vista())) albero->setHeaderHidden(true);
    // Row r shows table entry r - 1, so row 3 reads Tab()[2]. The range test covers a row asked
    // for while the view still counts more rows than the copy, as between a deletion and the
    // refill that follows it.
    ListaProvider->ImpostaRenderer([this](int r, RigaVista& uscita) {
        if (r < 1 || r > copia_.Num()) return;
        uscita.Cella(0).testo = QString::number(r);
        uscita.Cella(1).testo = TestoQt(copia_.Tab()[static_cast<std::size_t>(r - 1)].Nome);
    });
    LabNumProvider = Nominato(new QLabel, "LabNumProvider");
    BAggiungi = Nominato(new QPushButton(QStringLiteral("+")), "BAggiungi");
    BModifica = Nominato(new QPushButton(QStringLiteral("...")), "BModifica");
    BCancella = Nominato(new QPushButton(QStringLiteral("-")), "BCancella");
    BOk = Nominato(new QPushButton, "BOk");
    BAnnulla = Nominato(new QPushButton, "BAnnulla");
    Mnu_File = new QMenu(QStringLiteral("File"), this);
    Mnu_File->setObjectName("Mnu_File");
    Mnu_SelezionaCanaliPr = Mnu_File->addAction(QString());
    Mnu_SelezionaCanaliPr->setObjectName("Mnu_SelezionaCanaliPr");

    // The widgets created above without a parent become children of the dialog when they enter its
    // layout, and are deleted with it.
    auto* g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0, 1, 2);
    g->addWidget(ListaProvider, 1, 0, 1, 2);
    auto* strumenti = new QHBoxLayout;
    strumenti->addWidget(LabNumProvider, 1);
    for (QPushButton* b : {BAggiungi, BModifica, BCancella}) {
        b->setFixedWidth(32);
        strumenti->addWidget(b);
    }
    g->addLayout(strumenti, 2, 0, 1, 2);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(BOk);
    pulsanti->addWidget(BAnnulla);
    g->addLayout(pulsanti, 3, 0, 1, 2);
    // Enter in the list renames: no button is the default one.
    for (QPushButton* b : {BAggiungi, BModifica, BCancella, BOk, BAnnulla})
        b->setAutoDefault(false);

    connect(BAggiungi, &QPushButton::clicked, this, &FrmProvider::BAggiungi_Click);
    connect(BModifica, &QPushButton::clicked, this, &FrmProvider::BModifica_Click);
    connect(BCancella, &QPushButton::clicked, this, &FrmProvider::BCancella_Click);
    connect(BOk, &QPushButton::clicked, this, &FrmProvider::BOk_Click);
    connect(BAnnulla, &QPushButton::clicked, this, &FrmProvider::BAnnulla_Click);
    connect(Mnu_File, &QMenu::aboutToShow, this, &FrmProvider::Mnu_File_Click);
    connect(Mnu_SelezionaCanaliPr, &QAction::triggered, this, &FrmProvider::Mnu_SelezionaCanaliPr_Click);
    connect(ListaProvider, &VistaLista::SelezioneCambiata, this, &FrmProvider::ListaProvider_Click);
    connect(ListaProvider, &VistaLista::DoppioClic, this, [this](int) { BModifica_Click(); });
    // The keys reach the same handlers as the buttons without looking at whether those are
    // enabled, so the handlers must cope with an empty selection themselves.
    SuEvento(ListaProvider->Vista(), [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Insert:
            BAggiungi_Click();
            return true;
        case Qt::Key_Delete:
            BCancella_Click();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            BModifica_Click();
            return true;
        default:
            return false;
        }
    });
    // Mouse presses on an item view arrive at its viewport, hence a second hook, and the position
    // is already in the viewport's coordinates. The selection is settled before the menu pops up,
    // because the menu sets its entry from the selection as it opens.
    SuEvento(ListaProvider->Vista()->viewport(), [this](QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::RightButton) return false;
        ListaProvider_MouseDown(m->position().toPoint());
        Mnu_File->popup(m->globalPosition().toPoint());
        return true;
    });
    trascina_ = new TrascinaRighe(ListaProvider, [this](int bersaglio) { ListaProvider_OLEDragDrop(bersaglio); });
}

// For changes in the number of rows. A rename redraws one row and a move redraws them all without
// refilling, as the count stays the same.
void FrmProvider::Ridisegna() {
    ListaProvider->Riempi(copia_.Num());
    LabNumProvider->setText(QString::number(copia_.Num()));
}

// The selection count is tested first: without it a valid current row would be returned even with
// nothing selected. With several rows selected, a rename acts on this single row.
int FrmProvider::RigaCorrente() const {
    if (ListaProvider->ContaSelezionati() == 0) return 0;
    const int c = ListaProvider->Corrente();
    if (ListaProvider->RigaValida(c)) return c;
    for (int r = 1; r <= ListaProvider->NumeroRighe(); ++r)
        if (ListaProvider->Selezionata(r)) return r;
    return 0;
}

// The one place that ties the buttons and the menu entry to the selection; the methods that refill
// the list call it afterwards.
void FrmProvider::ListaProvider_Click() {
    const bool conSelezione = ListaProvider->ContaSelezionati() >= 1;
    BModifica->setEnabled(conSelezione);
    BCancella->setEnabled(conSelezione);
    Mnu_SelezionaCanaliPr->setEnabled(conSelezione);
}

void FrmProvider::BAggiungi_Click() {
    auto& m = Lista();
    m.ModoEditor = MODO_INSERISCI;
    // A blank record replaces whatever an earlier rename left in the shared TmpProvider.
    m.TmpProvider = DatiProvider{0, {}, -1};
    // Must be cleared before the dialog opens: closing it without an Ok leaves the flag as it is,
    // and a leftover true would add a provider nobody confirmed.
    m.OkProvider = false;
    MostraNome(this);
    if (m.OkProvider) {
        int posizione = 0;
        try {
            // The current row tells the copy where to insert, 0 when nothing is selected; the
            // value returned is the row to select. If the copy throws, the error is shown and the
            // view is left as it was.
            posizione = copia_.Aggiungi(m.TmpProvider, RigaCorrente());
        } catch (const ErroreRuntime& e) {
            MostraErroreRuntime(e);
            ListaProvider->setFocus();
            return;
        }
        // The view must be refilled before the new row is selected, since until then it has one
        // row fewer than the copy.
        Ridisegna();
        ListaProvider->Seleziona(posizione, true);
        ListaProvider->RendiVisibile(posizione);
        ListaProvider_Click();
    }
    ListaProvider->setFocus();
}

void FrmProvider::BModifica_Click() {
    const int riga = RigaCorrente();
    if (riga == 0) return;
    auto& m = Lista();
    m.ModoEditor = MODO_MODIFICA;
    // The dialog edits this duplicate, so a rename that is not confirmed leaves the working copy
    // untouched.
    m.TmpProvider = copia_.Tab()[static_cast<std::size_t>(riga - 1)];
    m.OkProvider = false;
    MostraNome(this);
    if (m.OkProvider) {
        copia_.Rinomina(riga, m.TmpProvider);
        ListaProvider->Ridisegna(riga);
    }
    ListaProvider->setFocus();
}

void FrmProvider::BCancella_Click() {
    // Nothing selected, nothing deleted (the Delete key reaches here whatever the button shows).
    if (copia_.Num() == 0 || ListaProvider->ContaSelezionati() == 0) return;
    // All rows are collected first and deleted in one call, because their numbers hold only for
    // the table as it is now: once row 2 is gone, the former row 5 is row 4.
    std::vector<int> righe;
    for (int r = 1; r <= ListaProvider->NumeroRighe(); ++r)
        if (ListaProvider->Selezionata(r)) righe.push_back(r);
    copia_.Cancella(righe);
    Ridisegna();
    ListaProvider_Click();
    ListaProvider->setFocus();
}

void FrmProvider::ListaProvider_MouseDown(const QPoint& punto) {
    const int riga = ListaProvider->RigaInPunto(punto);
    // A press outside the rows leaves the selection alone, and one on a selected row keeps the
    // whole selection, so the menu can act on several providers.
    if (riga == 0 || ListaProvider->Selezionata(riga)) return;
    ListaProvider->DeselezionaTutto();
    ListaProvider->Seleziona(riga, true);
}

void FrmProvider::Mnu_File_Click() {
    ListaProvider_Click();
}

void FrmProvider::ListaProvider_OLEDragDrop(int bersaglio) {
    // Comes before the early returns, so that a refused drop leaves no row highlighted.
    trascina_->TogliEvidenza();
    if (bersaglio == 0 || RigaCorrente() == 0) return;
    std::vector<int> blocco;
    for (int r = 1; r <= ListaProvider->NumeroRighe(); ++r)
        if (ListaProvider->Selezionata(r)) blocco.push_back(r);
    // Returns the first row of the block at its new place, or 0 when there is nothing to redraw.
    const int nuova = copia_.Sposta(blocco, bersaglio);
    if (nuova == 0) return;
    // The counts are the same: the rows are drawn again, and the block is selected at its new place.
    ListaProvider->RidisegnaTutto();
    ListaProvider->DeselezionaTutto();
    const int k = static_cast<int>(blocco.size());
    // Goes from the last row up, so that the top of the block is selected last: three rows that
    // now start at 4 are selected as 6, 5, 4.
    for (int r = nuova + k - 1; r >= nuova; --r)
        ListaProvider->Seleziona(r, true);
}

void FrmProvider::Mnu_SelezionaCanaliPr_Click() {
    std::vector<int> righe;
    for (int r = 1; r <= ListaProvider->NumeroRighe(); ++r)
        if (ListaProvider->Selezionata(r)) righe.push_back(r);
    // The working copy has to turn the rows into channels, not the list: after a move or a
    // deletion here, row 2 may no longer be the list's second provider.
    const auto canali = copia_.CanaliDi(righe);
    SelezionaNellaVista(Vista::Canali, canali.righe, canali.corrente);
}

void FrmProvider::BOk_Click() {
    // A copy left as the list holds it changes nothing: the Ok is an Annulla.
    if (copia_.ComeLaLista()) {
        reject();
        return;
    }
    // Applied before accept(), so that a caller acting on the accepted result finds the list
    // already updated.
    copia_.Applica();
    accept();
}

// There is nothing to undo: the edits live in copia_ alone and go with the dialog.
void FrmProvider::BAnnulla_Click() {
    reject();
}
