#include "mainwindow/EventiViste.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <utility>

#include "editing/ComandiModifica.h"
#include "editing/Dialoghi.h"
#include "editing/TestiEditori.h"
#include "editing/TestoQt.h"
#include "mainwindow/ComandiEditing.h"
#include "mainwindow/CombinazioneTasto.h"
#include "mainwindow/DialoghiSelezione.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/Testi.h"
#include "model/TestiViste.h"
#include "model/Undo.h"
#include "platform/finestre/Clessidra.h"

namespace {

constexpr Vista TutteLeViste[] = {Vista::Canali, Vista::Transponder, Vista::Satelliti, Vista::Preferiti,
                                  Vista::CanaliPre};

// A view's keys act as the key alone, Shift held or not: a user who extends a selection with Shift+Down may press
// Delete or Return before letting go. Shift with a key that is another command's (Shift+Insert is Paste) leaves the
// key to that command, which acts or, with nothing to do, does nothing. With Ctrl, Alt or Meta held a key is none of
// the view's. Which modifiers count is the rule of the items' keys (CombinazioneTasto.h).
bool TastoDellaVista(const QKeyEvent& evento, const FrmPrincipale& finestra) {
    const auto modificatori = CombinazioneDelTasto(evento).keyboardModifiers();
    if (modificatori == Qt::NoModifier) return true;
    return modificatori == Qt::ShiftModifier && !finestra.TastoDiUnComando(evento);
}

} // namespace

std::string TestoStatoTransponder(int indice) {
    const auto& m = Lista();
    if (indice < 0 || indice >= m.NumTransponder()) return {};
    const Byte s = m.TabTransponder[static_cast<std::size_t>(indice)].IndiceSatellite;
    if (s == SatelliteTerrestre) return "Terrestrial";
    if (s >= NumSlotSatelliti) return {};
    const auto& sat = m.TabSatelliti[s];
    return TestiLabel[3] + " N." + std::to_string(s + 1) + " - " + EtichettaPosizione(sat.Gradi) + " - " + sat.Nome;
}

std::string TestoStatoCanale(int indice) {
    const auto& m = Lista();
    if (indice < 0 || indice >= m.NumCanali()) return {};
    const int t = m.TabCanali[static_cast<std::size_t>(indice)].IndiceTransponder;
    if (t < 0 || t >= m.NumTransponder()) return {};
    const auto& tp = m.TabTransponder[static_cast<std::size_t>(t)];
    const std::string frequenza = std::to_string(ValoreSenzaSegno(tp.Frequenza));
    const std::string numero = TestiLabel[2] + " N." + std::to_string(t + 1) + " - " + frequenza + " ";
    if (tp.Terrestre())
        return "Terrestrial - " + numero + "Ch." + std::to_string(CanaleTerrestre(tp.Frequenza)) + " (" +
               std::to_string(BandaTerrestre(tp.SymbolRate)) + " MHz)";
    const std::string satellite = TestoStatoTransponder(t);
    if (satellite.empty()) return {};
    return satellite + " - " + numero + LetteraPolarizzazione(tp.PolModFec) + " " +
           std::to_string(ValoreSenzaSegno(tp.SymbolRate)) + " " + TestoFec(tp.PolModFec);
}

EventiViste::EventiViste(FrmPrincipale& finestra) : QObject(&finestra), f_(finestra) {
    setObjectName("EventiViste");
    for (Vista v : TutteLeViste)
        Collega(v);
    f_.ListaVista(Vista::Canali)->AbilitaModificaEtichette(true);
    connect(f_.ListaVista(Vista::Canali), &VistaLista::EtichettaModificata, this,
            [](int riga, const QString& testo, bool confermata) {
                const std::string nome = ACp1252(testo);
                EseguiComandoEditing([&] { RinominaCanale(riga, confermata ? &nome : nullptr); });
            });
}

EventiViste::~EventiViste() {
    // The dialogs connected by this window go with it.
    ScollegaDialoghi();
    ScollegaDialoghiSelezione();
}

void EventiViste::Collega(Vista v) {
    VistaLista* l = f_.ListaVista(v);
    l->AbilitaTrascinamento(true);
    l->IntercettaTastoDestro(true);
    l->Vista()->installEventFilter(this);
    l->Vista()->viewport()->installEventFilter(this);
    if (v == Vista::Canali || v == Vista::Transponder) l->Vista()->viewport()->setMouseTracking(true);
    connect(l, &VistaLista::DoppioClic, this, [this, v] { DoppioClic(v); });
    connect(l, &VistaLista::PremutoDestro, this, [this, v](const QPoint& p) { PremutoDestro(v, p); });
    connect(l, &VistaLista::TrascinamentoSopra, this, [this, v](const QPoint& p) { TrascinaSopra(v, p); });
    connect(l, &VistaLista::Rilasciato, this, [this, v](const QPoint& p) { Rilascia(v, p); });
}

void EventiViste::DoppioClic(Vista v) {
    EseguiComandoEditing([v] {
        switch (v) {
        case Vista::Canali:
            ModificaCanaleCorrente();
            break;
        case Vista::Transponder:
            ModificaTransponderCorrente();
            break;
        case Vista::Satelliti:
            ModificaSatelliteCorrente();
            break;
        case Vista::Preferiti:
            BPreferitiMod_Click();
            break;
        case Vista::CanaliPre:
            ModificaVoceCorrente();
            break;
        }
    });
}

bool EventiViste::Tasto(Vista v, int tasto) {
    VistaLista* l = f_.ListaVista(v);
    switch (tasto) {
    case Qt::Key_Insert:
        if (v == Vista::Satelliti) return false;
        EseguiComandoEditing([v] {
            if (v == Vista::Canali)
                TastoInsCanali();
            else if (v == Vista::Transponder)
                InserisciTransponder();
            else if (v == Vista::Preferiti)
                BPreferitiAdd_Click();
            else // channels chosen in a dialog join the group whose entries the view shows
                AggiungiVociAlGruppo();
        });
        return true;
    case Qt::Key_Delete:
        EseguiComandoEditing([v] {
            if (v == Vista::Canali)
                TastoCancCanali();
            else if (v == Vista::Transponder)
                TastoCancTransponder();
            else if (v == Vista::Satelliti)
                SvuotaSatellitiSelezionati();
            else if (v == Vista::Preferiti)
                BPreferitiCanc_Click();
            else
                TogliVociSelezionate();
        });
        return true;
    case Qt::Key_F2:
        // Renaming in place, of the current channel only.
        if (v != Vista::Canali) return false;
        if (l->Corrente() > 0) l->IniziaModificaEtichetta(l->Corrente());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const auto fuoco = FuocoNeiPreferiti(f_);
        EseguiComandoEditing([v, fuoco] {
            if (v == Vista::Preferiti)
                BPreferitiMod_Click();
            else
                Mnu_ModificaSelezionati_Click(fuoco);
        });
        return true;
    }
    default:
        return false;
    }
}

// A right click on an unselected row selects it alone (a multiple selection is not broken by a click inside it);
// the Edit menu then opens at the pointer, row or not.
void EventiViste::PremutoDestro(Vista v, const QPoint& punto) {
    VistaLista* l = f_.ListaVista(v);
    const int r = l->RigaInPunto(punto);
    if (r > 0 && !l->Selezionata(r)) {
        // A group joins the selection, its entries shown; in another view the row is selected alone.
        ImpostaPosto(v, v == Vista::Preferiti ? PostoVista{r, f_.Selezione(v).Con(r)} : PostoVista::SuRiga(r));
        f_.AggiornaStatoSelezionati();
    }
    if (QMenu* menu = f_.Menu("Mnu_Modifica")) menu->popup(l->Vista()->viewport()->mapToGlobal(punto));
}

void EventiViste::MouseSopra(Vista v, const QPoint& punto) {
    f_.MostraStatoRiga(v, punto);
}

bool EventiViste::eventFilter(QObject* oggetto, QEvent* evento) {
    for (Vista v : TutteLeViste) {
        VistaLista* l = f_.ListaVista(v);
        if (oggetto == l->Vista()) {
            if (evento->type() == QEvent::KeyPress) {
                // Keys the label editor let through (its Enter, its Escape) are not the view's.
                if (QApplication::focusWidget() != l->Vista()) return false;
                const auto* e = static_cast<QKeyEvent*>(evento);
                if (!TastoDellaVista(*e, f_)) return false;
                return Tasto(v, e->key());
            }
            if (evento->type() == QEvent::FocusIn && (v == Vista::Preferiti || v == Vista::CanaliPre)) {
                f_.AbilitaComandi();
                f_.AggiornaContatori();
            }
            return false;
        }
        if (oggetto == l->Vista()->viewport()) {
            if (evento->type() == QEvent::MouseMove && (v == Vista::Canali || v == Vista::Transponder))
                MouseSopra(v, static_cast<QMouseEvent*>(evento)->position().toPoint());
            return false;
        }
    }
    return false;
}
