/*
 * The table of rates is built once, when the window is constructed, and stays as it is; row r of
 * the view is drawn from tabSR_[r - 1]. A search and a choice by hand both end as the view's
 * selection, which is the only record of what is chosen. The menu, a double click and Enter all
 * lead to the same command, which reads that selection and passes it on together with the table.
 */
#include "selection/FrmSR.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QTreeView>

#include "model/Modello.h"
#include "platform/finestre/Messaggi.h"
#include "platform/qt/widget/VistaLista.h"
#include "selection/AiutiDialogo.h"
#include "selection/ControlloNumero.h"
#include "selection/TabellaSymbolRate.h"

namespace {

template <class W> W* Nominato(W* w, const char* nome) {
    w->setObjectName(nome);
    return w;
}

// A search field takes digits only, five at most; a value above 65535 keeps the focus in it, with a beep.
void CampoRicerca(QLineEdit* campo) {
    // Five digits still allow numbers up to 99999, beyond the 16 bits of a rate, which is why the
    // value is checked again when the field is left.
    campo->setMaxLength(5);
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), campo));
    SelezionaAllIngresso(campo);
    // The check is skipped when the window is no longer visible, so closing it with a bad value
    // neither beeps nor asks for the focus back. 65535 passes, 70000 does not.
    SuEvento(campo, [campo](QEvent* e) {
        if (e->type() == QEvent::FocusOut && campo->window()->isVisible() &&
            ValoreCampo(TestoCp(campo->text())) > 65535) {
            Beep();
            // The focus change is still under way inside this event, so the field takes the focus
            // back on the next turn of the event loop. With the field as the timer's context, the
            // call is dropped if the field is destroyed first.
            QTimer::singleShot(0, campo, [campo] { campo->setFocus(); });
        }
        return false;
    });
}

} // namespace

FrmSR::FrmSR(QWidget* padre) : QDialog(padre) {
    setObjectName("FrmSR");
    setWindowTitle(QStringLiteral("Symbol Rate"));
    // Creates the widgets that the lines below fill; their pointers are uninitialised before it.
    CreaControlli();
    // 1.
    PrendiIconaPrincipale(this, padre);
    BChiudi->setText(Etichetta(27));
    Mnu_SelezionaTransponderSR->setText(Etichetta(251));
    LabRicercaSR->setText(Etichetta(117));
    // 2 - 5.
    tabSR_ = CostruisciTabSR();
    // The table must be complete by now: the view gets its row count from it, and the renderer
    // reads it for each row drawn.
    LabNumSR->setText(QString::number(tabSR_.size()));
    ListaSR->Riempi(static_cast<int>(tabSR_.size()));
    // 6.
    if (tabSR_.empty()) {
        // With no rates there is nothing to search, so only closing is left. The element type is
        // spelled out because the widgets are of different classes.
        for (QWidget* w : std::initializer_list<QWidget*>{ListaSR, TRicercaDa, TRicercaA, BRicercaSR})
            w->setEnabled(false);
    } else {
        ListaSR->Seleziona(1, true);
    }
}

void FrmSR::CreaControlli() {
    Label1 = new QLabel(QStringLiteral("Symbol Rate"));
    ListaSR = new VistaLista(ModoVista::Dettagli);
    ListaSR->setObjectName("ListaSR");
    ListaSR->setMinimumSize(260, 300);
    ListaSR->AggiungiColonna(QString(), 0.2, Qt::AlignLeft, QStringLiteral("0000"));
    ListaSR->AggiungiColonna(QString(), 0.67, Qt::AlignLeft);
    if (auto* albero = qobject_cast<QTreeView*>(ListaSR->Vista())) albero->setHeaderHidden(true);
    // A row outside the table is left blank instead of reading past its end.
    ListaSR->ImpostaRenderer([this](int r, RigaVista& uscita) {
        if (r < 1 || r > static_cast<int>(tabSR_.size())) return;
        uscita.Cella(0).testo = QString::number(r);
        // The entries are signed 16-bit numbers, so a rate above 32767 is held as a negative one
        // and needs converting for display: 40000 is stored as -25536.
        uscita.Cella(1).testo = QString::number(ValoreSenzaSegno(tabSR_[static_cast<std::size_t>(r - 1)]));
    });
    LabNumSR = Nominato(new QLabel, "LabNumSR");
    LabRicercaSR = Nominato(new QLabel, "LabRicercaSR");
    TRicercaDa = Nominato(new QLineEdit, "TRicercaDa");
    TRicercaA = Nominato(new QLineEdit, "TRicercaA");
    BRicercaSR = Nominato(new QPushButton(QStringLiteral("<>")), "BRicercaSR");
    BChiudi = Nominato(new QPushButton, "BChiudi");
    Mnu_File = new QMenu(QStringLiteral("File"), this);
    Mnu_File->setObjectName("Mnu_File");
    Mnu_SelezionaTransponderSR = Mnu_File->addAction(QString());
    Mnu_SelezionaTransponderSR->setObjectName("Mnu_SelezionaTransponderSR");

    auto* g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0, 1, 3);
    g->addWidget(ListaSR, 1, 0, 1, 3);
    g->addWidget(LabNumSR, 2, 0, 1, 3);
    g->addWidget(LabRicercaSR, 3, 0, 1, 3);
    g->addWidget(TRicercaDa, 4, 0);
    g->addWidget(TRicercaA, 4, 1);
    g->addWidget(BRicercaSR, 4, 2);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(BChiudi);
    g->addLayout(pulsanti, 5, 0, 1, 3);
    for (QPushButton* b : {BRicercaSR, BChiudi})
        b->setAutoDefault(false);
    // Both wait for text in the first field; see TRicercaDa_Change.
    TRicercaA->setEnabled(false);
    BRicercaSR->setEnabled(false);
    CampoRicerca(TRicercaDa);
    CampoRicerca(TRicercaA);

    connect(TRicercaDa, &QLineEdit::textChanged, this, &FrmSR::TRicercaDa_Change);
    connect(BRicercaSR, &QPushButton::clicked, this, &FrmSR::BRicercaSR_Click);
    connect(BChiudi, &QPushButton::clicked, this, &FrmSR::BChiudi_Click);
    connect(Mnu_File, &QMenu::aboutToShow, this, &FrmSR::Mnu_File_Click);
    connect(Mnu_SelezionaTransponderSR, &QAction::triggered, this, &FrmSR::Mnu_SelezionaTransponderSR_Click);
    connect(ListaSR, &VistaLista::DoppioClic, this, [this](int) { Mnu_SelezionaTransponderSR_Click(); });
    SuEvento(ListaSR->Vista(), [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        // Enter is handled even with no row selected: it then does nothing, but is not passed on.
        if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter) return false;
        if (ListaSR->ContaSelezionati() >= 1) Mnu_SelezionaTransponderSR_Click();
        return true;
    });
    SuEvento(ListaSR->Vista()->viewport(), [this](QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::RightButton) return false;
        // Settles the selection before the menu opens, as Mnu_File_Click enables the entry from
        // it.
        ListaSR_MouseDown(m->position().toPoint());
        Mnu_File->popup(m->globalPosition().toPoint());
        return true;
    });
}

// The upper bound and the button depend on the first field alone, since a range cannot start
// without it. Emptying that field turns both off but keeps what was typed in the second.
void FrmSR::TRicercaDa_Change() {
    const bool conTesto = !TRicercaDa->text().isEmpty();
    TRicercaA->setEnabled(conTesto);
    BRicercaSR->setEnabled(conTesto);
}

void FrmSR::BRicercaSR_Click() {
    // The old selection goes first, so a search without matches leaves nothing selected.
    ListaSR->DeselezionaTutto();
    // The second field may be empty and is not tested here; telling one value from a range is left
    // to RigheSRCercate.
    const auto righe =
        RigheSRCercate(tabSR_, ValoreCampo(TestoCp(TRicercaDa->text())), ValoreCampo(TestoCp(TRicercaA->text())));
    // From the last row up, so that the topmost match ends as the list's selected item.
    for (auto r = righe.rbegin(); r != righe.rend(); ++r)
        ListaSR->Seleziona(*r, true);
    if (!righe.empty()) {
        // The current row is the topmost match, thanks to the order above. The focus then moves to
        // the list, so Enter can act on the matches at once; without a match it stays where it
        // was.
        ListaSR->RendiVisibile(ListaSR->Corrente());
        ListaSR->setFocus();
    }
}

// Gives the rows in ascending order, counted from 1, whatever the order in which they were
// selected.
std::vector<int> FrmSR::RigheScelte() const {
    std::vector<int> righe;
    for (int r = 1; r <= ListaSR->NumeroRighe(); ++r)
        if (ListaSR->Selezionata(r)) righe.push_back(r);
    return righe;
}

void FrmSR::Mnu_SelezionaTransponderSR_Click() {
    // The rows mean something only together with the table: row r stands for tabSR_[r - 1].
    SelezionaTransponderDelSR(tabSR_, RigheScelte());
}

void FrmSR::ListaSR_MouseDown(const QPoint& punto) {
    const int riga = ListaSR->RigaInPunto(punto);
    // A selected row keeps the whole selection, so that the menu works on several rates; a point
    // without a row changes nothing.
    if (riga == 0 || ListaSR->Selezionata(riga)) return;
    ListaSR->DeselezionaTutto();
    ListaSR->Seleziona(riga, true);
}

void FrmSR::Mnu_File_Click() {
    // Worked out each time the menu opens, so changes of selection need not be followed in
    // between.
    Mnu_SelezionaTransponderSR->setEnabled(ListaSR->ContaSelezionati() >= 1);
}

void FrmSR::BChiudi_Click() {
    reject();
}
