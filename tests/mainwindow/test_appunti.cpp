// Cut, Copy, Paste, Paste from clipboard and the sibling editor's format from the main window's menu, keys and
// toolbar, with the Edit menu's rules deciding what is enabled.
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "FinestraDiProva.h"
#include "editing/Dialoghi.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "platform/appunti/Appunti.h"
#include "platform/appunti/Istanza.h"
#include "platform/qt/appunti/AppuntiQt.h"
#include "support/ComeUtente.h"

namespace {

class ComandiAppunti : public FinestraDiProva {
protected:
    void SetUp() override {
        FinestraDiProva::SetUp();
        ImpostaAppunti(&appunti);
        ApriListaDiProva();
        Lista().ModalitaUnione = true;
    }
    void TearDown() override {
        ImpostaAppunti(nullptr);
        FinestraDiProva::TearDown();
    }
    bool Voce(const char* nome) {
        f().Mnu_Modifica_Click();
        return f().Azione(nome)->isEnabled();
    }
    void Seleziona(Vista v, std::initializer_list<int> righe) {
        vista(v).DeselezionaTutto();
        for (int r : righe)
            vista(v).Seleziona(r, true);
        Elabora();
    }
    void DaUnAltraCopia() {
        std::string t = appunti.Testo();
        const std::string mio = "HWND=" + std::to_string(IdIstanza());
        t.replace(t.find(mio), mio.size(), "HWND=" + std::to_string(IdIstanza() == 7 ? 8 : 7));
        appunti.ImpostaTesto(t);
    }
    AppuntiInMemoria appunti;
};

const QColor Grigio(128, 128, 128);

TEST_F(ComandiAppunti, SenzaListaApertaTuttoDisabilitato) {
    Lista().ListaAperta = false;
    Seleziona(Vista::Canali, {1});
    for (const char* n : {"Mnu_Taglia", "Mnu_Copia", "Mnu_Incolla", "Mnu_IncollaDaClipboard", "Mnu_CopiaQRV"})
        EXPECT_FALSE(Voce(n)) << n;
}

TEST_F(ComandiAppunti, TagliaEIncollaDalMenuEDaiTasti) {
    EXPECT_FALSE(Voce("Mnu_Taglia"));
    Seleziona(Vista::Canali, {2, 3});
    EXPECT_TRUE(Voce("Mnu_Taglia"));
    EXPECT_TRUE(Voce("Mnu_Copia"));
    EXPECT_TRUE(Voce("Mnu_CopiaQRV"));
    EXPECT_FALSE(Voce("Mnu_Incolla"));
    Premi(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Lista().NumCopiaCanali, 2);
    EXPECT_EQ(vista(Vista::Canali).ColoreTesto(2, 1), Grigio);
    EXPECT_EQ(vista(Vista::Canali).ColoreTesto(3, 1), Grigio);
    EXPECT_NE(vista(Vista::Canali).ColoreTesto(1, 1), Grigio);
    EXPECT_TRUE(Voce("Mnu_Incolla"));
    EXPECT_TRUE(f().PulsanteToolbar("Incolla")->isEnabled());
    // The text is this window's own: not offered here.
    EXPECT_FALSE(Voce("Mnu_IncollaDaClipboard"));

    Seleziona(Vista::Canali, {7});
    Premi(Qt::Key_Insert, Qt::ShiftModifier);
    // The last row was current: the two channels go after it.
    EXPECT_EQ(Lista().TabCanali[4].Nome, "Dati");
    EXPECT_EQ(Lista().TabCanali[5].Nome, "Sky & Co");
    EXPECT_EQ(Lista().TabCanali[6].Nome, "Radio");
    EXPECT_EQ(Lista().NumCopiaCanali, 0);
    EXPECT_FALSE(Voce("Mnu_Incolla"));
    EXPECT_NE(vista(Vista::Canali).ColoreTesto(6, 1), Grigio);
    EXPECT_TRUE(f().windowTitle().startsWith("*"));
    EXPECT_EQ(f().Pannello("Selezionati"), "Canali selezionati: 2/7");
}

// The group switch an AltGr layout reports counts for no key: AltGr with an item's key runs the item.
TEST_F(ComandiAppunti, ConAltGrUnTastoEQuelloSenza) {
    Seleziona(Vista::Canali, {2, 3});
    Premi(Qt::Key_X, Qt::ControlModifier | Qt::GroupSwitchModifier);
    EXPECT_EQ(Lista().NumCopiaCanali, 2);
    Seleziona(Vista::Canali, {7});
    Premi(Qt::Key_Insert, Qt::ShiftModifier | Qt::GroupSwitchModifier);
    EXPECT_EQ(Lista().NumCopiaCanali, 0);
    EXPECT_EQ(Lista().TabCanali[5].Nome, "Sky & Co");
    EXPECT_EQ(Lista().TabCanali[6].Nome, "Radio");
}

TEST_F(ComandiAppunti, CopiaDallaToolbarEIncollaDaUnAltraCopiaConCtrlV) {
    f().Mnu_VisTransponder_Click();
    Seleziona(Vista::Transponder, {2});
    Premi(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Lista().NumCopiaTransponder, 1);
    EXPECT_NE(appunti.Testo().find("TrList_Clipboard"), std::string::npos);
    ComeUtente([&] { f().PulsanteToolbar("Incolla")->trigger(); });
    EXPECT_EQ(Lista().NumTransponder(), 6);

    DaUnAltraCopia();
    EXPECT_TRUE(Voce("Mnu_IncollaDaClipboard"));
    // Another kind's view is not offered the text.
    f().Mnu_VisCanali_Click();
    EXPECT_FALSE(Voce("Mnu_IncollaDaClipboard"));
    f().Mnu_VisTransponder_Click();
    Seleziona(Vista::Transponder, {1});
    const auto transponder = Lista().NumTransponder();
    Premi(Qt::Key_V, Qt::ControlModifier);
    // The transponder is in the list already (its copy first): found and selected, not added.
    EXPECT_EQ(Lista().NumTransponder(), transponder);
    EXPECT_EQ(vista(Vista::Transponder).Selezionata(2), true);
    EXPECT_EQ(vista(Vista::Transponder).ContaSelezionati(), 1);
}

// Ctrl+V sees the clipboard as it is when pressed: another copy of the program wrote it after the command states were
// last worked out, and no menu has opened since. Each text stands for another copy's Copy of a transponder the list
// lacks.
TEST_F(ComandiAppunti, CtrlVVedeGliAppuntiDiUnAltraCopiaSenzaAprireIlMenu) {
    f().Mnu_VisTransponder_Click();
    Seleziona(Vista::Transponder, {2});
    Premi(Qt::Key_Insert, Qt::ControlModifier);
    const std::string diUnAltraCopia = [this] {
        DaUnAltraCopia();
        std::string t = appunti.Testo();
        t.replace(t.find("11538"), 5, "12600");
        return t;
    }();
    // The window's own text again, as after its Copy: the item is disabled, and stays so until something asks.
    Premi(Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_FALSE(f().Azione("Mnu_IncollaDaClipboard")->isEnabled());

    // The desktop's clipboard tells of a change: the item follows it at once.
    AppuntiQt desktop;
    ImpostaAppunti(&desktop);
    desktop.ImpostaTesto(diUnAltraCopia);
    Elabora();
    EXPECT_TRUE(f().Azione("Mnu_IncollaDaClipboard")->isEnabled());
    Premi(Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_FALSE(f().Azione("Mnu_IncollaDaClipboard")->isEnabled());

    // A clipboard that tells nothing: the key finds the text when it comes.
    ImpostaAppunti(&appunti);
    appunti.ImpostaTesto(diUnAltraCopia);
    const auto transponder = Lista().NumTransponder();
    Premi(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Lista().NumTransponder(), transponder + 1);
}

namespace {

// An in-memory clipboard that notes what the program read of its text: the most bytes of its head, and how many times
// the whole.
class AppuntiLetti : public AppuntiInMemoria {
public:
    std::string Testo() const override {
        ++interi;
        return AppuntiInMemoria::Testo();
    }
    std::string Inizio(std::size_t byte) const override {
        testa = std::max(testa, byte);
        return AppuntiInMemoria::Inizio(byte);
    }
    mutable int interi = 0;
    mutable std::size_t testa = 0;
};

} // namespace

// Whether another copy's items are on the clipboard is decided from the head of its text alone, whoever asks (the
// notice of a change, the menu, a key whose item is disabled, the window's activation): another copy's text of
// thousands of channels is read whole only by the command that pastes them.
TEST_F(ComandiAppunti, IlControlloDegliAppuntiLeggeSoloLaTesta) {
    Seleziona(Vista::Canali, {2, 3});
    Premi(Qt::Key_Insert, Qt::ControlModifier);
    DaUnAltraCopia();
    Lista().NumCopiaCanali = 0;
    AppuntiLetti letti;
    letti.ImpostaTesto(appunti.Testo());
    ImpostaAppunti(&letti);
    emit NotizieDegliAppunti().Cambiate();
    Elabora();
    EXPECT_TRUE(f().Azione("Mnu_IncollaDaClipboard")->isEnabled());
    EXPECT_TRUE(Voce("Mnu_IncollaDaClipboard"));
    Premi(Qt::Key_Z, Qt::ControlModifier);
    f().activateWindow();
    Elabora();
    EXPECT_EQ(letti.interi, 0) << "the command states read the whole text";
    EXPECT_GT(letti.testa, 0u);
    EXPECT_LT(letti.testa, 200u);
    const int livello = LivelloUndo();
    Seleziona(Vista::Canali, {1});
    Premi(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(letti.interi, 1);
    EXPECT_EQ(LivelloUndo(), livello + 1) << "Paste from clipboard did not run";
    ImpostaAppunti(&appunti);
}

namespace {

// What a key did in a view: the dialogs it opened, the messages it showed, whether it started a label edit, and the
// list it left.
struct EffettoTasto {
    std::vector<int> aperti;
    std::vector<std::string> messaggi;
    bool etichetta = false;
    int livello = 0;
    decltype(Lista().TabCanali) canali;
    decltype(Lista().TabTransponder) transponder;
    decltype(Lista().TabSatelliti) satelliti;
    decltype(Lista().TabPreferiti) preferiti;
    bool operator==(const EffettoTasto&) const = default;
};

const std::pair<Vista, const char*> VisteTasti[] = {{Vista::Canali, "channels"},
                                                    {Vista::Transponder, "transponders"},
                                                    {Vista::Satelliti, "satellites"},
                                                    {Vista::Preferiti, "groups"},
                                                    {Vista::CanaliPre, "a group's entries"}};

} // namespace

// A view's key acts as the key alone whether Shift is held or not, as a keyboard user extending a selection with
// Shift presses it; so does it with the group switch an AltGr layout reports, which counts for no key (AltGr+Shift+
// Insert is Shift+Insert). With Ctrl, Alt or Meta held it is none of the view's keys, and Shift+Insert is Paste's
// key: with nothing to paste it does nothing, while Paste from clipboard would take another copy's items.
TEST_F(ComandiAppunti, ITastiDellaVistaConShiftEConAltriModificatori) {
    std::vector<int> aperti;
    for (int d = 0; d <= static_cast<int>(Dialogo::ModSelezionati); ++d)
        CollegaDialogo(static_cast<Dialogo>(d), [&aperti, d](int) { aperti.push_back(d); });
    const int tasti[] = {Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2};
    for (const auto& [v, nome] : VisteTasti) {
        SCOPED_TRACE(nome);
        // The view with two rows selected and another copy's items on the clipboard, nothing of this copy's.
        auto prepara = [&, v = v] {
            ApriListaDiProva();
            f().MostraVista(v);
            if (v == Vista::Preferiti || v == Vista::CanaliPre) Seleziona(Vista::Preferiti, {1});
            f().FuocoVista(v == Vista::Preferiti ? Vista::CanaliPre : v);
            Seleziona(v == Vista::Preferiti ? Vista::CanaliPre : v, {1});
            EXPECT_TRUE(Comando("Mnu_Copia"));
            DaUnAltraCopia();
            auto& m = Lista();
            m.NumCopiaCanali = m.NumCopiaTransponder = m.NumCopiaSatelliti = m.NumCopiaPreferiti = 0;
            f().FuocoVista(v);
            Seleziona(v, v == Vista::Preferiti ? std::initializer_list<int>{1} : std::initializer_list<int>{1, 2});
            EXPECT_FALSE(Voce("Mnu_Incolla"));
            EXPECT_TRUE(Voce("Mnu_IncollaDaClipboard"));
            aperti.clear();
        };
        // Key 0 presses none.
        auto effetto = [&](int tasto, Qt::KeyboardModifiers modificatori) {
            prepara();
            messaggi.mostrati.clear();
            if (tasto) Premi(tasto, modificatori);
            auto* editore = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            EffettoTasto e{aperti,
                           messaggi.Testi(),
                           editore != nullptr,
                           LivelloUndo(),
                           Lista().TabCanali,
                           Lista().TabTransponder,
                           Lista().TabSatelliti,
                           Lista().TabPreferiti};
            if (editore) Premi(Qt::Key_Escape);
            return e;
        };
        const EffettoTasto nessuno = effetto(0, Qt::NoModifier);
        for (int tasto : tasti) {
            const EffettoTasto solo = effetto(tasto, Qt::NoModifier);
            // The plain key acts wherever the view has it: no Insert among the satellites, F2 only on channels.
            const bool agisce =
                !(tasto == Qt::Key_Insert && v == Vista::Satelliti) && !(tasto == Qt::Key_F2 && v != Vista::Canali);
            EXPECT_EQ(!(solo == nessuno), agisce) << QKeySequence(tasto).toString().toStdString();
            for (Qt::KeyboardModifiers modificatori :
                 {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::GroupSwitchModifier),
                  Qt::GroupSwitchModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::ShiftModifier,
                  Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
                  Qt::KeyboardModifiers(Qt::MetaModifier)}) {
                SCOPED_TRACE(QKeySequence(tasto | modificatori).toString().toStdString() + " " +
                             std::to_string(modificatori.toInt()));
                const auto contano = modificatori & ~Qt::GroupSwitchModifier;
                const bool comeSolo =
                    (contano == Qt::ShiftModifier && tasto != Qt::Key_Insert) || contano == Qt::NoModifier;
                // Ctrl+Insert is Copy's key, which writes no record either.
                EXPECT_TRUE(effetto(tasto, modificatori) == (comeSolo ? solo : nessuno));
            }
        }
    }
    // The plain keys of the keypad: Enter opens the current channel, Insert the editor of a new one.
    ApriListaDiProva();
    f().MostraVista(Vista::Canali);
    Seleziona(Vista::Canali, {3});
    aperti.clear();
    Premi(Qt::Key_Enter, Qt::KeypadModifier);
    Premi(Qt::Key_Insert, Qt::KeypadModifier);
    EXPECT_EQ(aperti, (std::vector<int>{static_cast<int>(Dialogo::ModCanale), static_cast<int>(Dialogo::ModCanale)}));
}

// Back from another program that copied items while the window was inactive, with no word of the change from the
// clipboard (the in-memory clipboard sends none): the window's activation decides the command states again, so
// "Incolla da Clipboard" is enabled on the menu before the menu opens or a key asks.
TEST_F(ComandiAppunti, LaFinestraRiattivataVedeGliAppuntiDiUnAltraCopia) {
    f().Mnu_VisTransponder_Click();
    Seleziona(Vista::Transponder, {2});
    Premi(Qt::Key_Insert, Qt::ControlModifier);
    const std::string nostro = appunti.Testo();
    DaUnAltraCopia();
    const std::string altrui = appunti.Testo();
    appunti.ImpostaTesto(nostro);
    Lista().NumCopiaTransponder = 0;
    f().AbilitaComandi();
    QAction* voce = f().Azione("Mnu_IncollaDaClipboard");
    ASSERT_FALSE(voce->isEnabled());

    auto attiva = [](QWidget& w) {
        w.activateWindow();
        return QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; });
    };
    QWidget altroProgramma;
    altroProgramma.show();
    ASSERT_TRUE(attiva(altroProgramma));
    appunti.ImpostaTesto(altrui);
    Elabora();
    ASSERT_FALSE(voce->isEnabled()); // nothing told the window of the new text
    ASSERT_TRUE(attiva(f()));
    EXPECT_TRUE(voce->isEnabled());
}

TEST_F(ComandiAppunti, SatellitiTagliatiInGrigioConISottoelementi) {
    f().Mnu_VisSatelliti_Click();
    Seleziona(Vista::Satelliti, {1});
    ComeUtente([&] { f().PulsanteToolbar("Copia")->trigger(); });
    EXPECT_EQ(Lista().NumCopiaSatelliti, 0);
    EXPECT_FALSE(Voce("Mnu_Incolla"));
    EXPECT_FALSE(Voce("Mnu_CopiaQRV"));
    ComeUtente([&] { f().PulsanteToolbar("Taglia")->trigger(); });
    EXPECT_EQ(Lista().NumCopiaSatelliti, 1);
    const RigaVista r = vista(Vista::Satelliti).Riga(1);
    EXPECT_EQ(vista(Vista::Satelliti).ColoreTesto(1, 1), Grigio);
    EXPECT_EQ(vista(Vista::Satelliti).ColoreTesto(1, 3), Grigio);
    Seleziona(Vista::Satelliti, {3});
    EXPECT_TRUE(Comando("Mnu_Incolla"));
    EXPECT_EQ(Lista().TabSatelliti[0].Nome, "Hot Bird");
    EXPECT_EQ(Lista().TabSatelliti[1].Nome, "Astra");
    EXPECT_EQ(Lista().TabTransponder[0].IndiceSatellite, 1);
}

TEST_F(ComandiAppunti, VociDeiPreferiti) {
    f().Mnu_VisPreferiti_Click();
    f().FuocoVista(Vista::CanaliPre);
    Seleziona(Vista::CanaliPre, {1});
    EXPECT_TRUE(Voce("Mnu_Taglia"));
    EXPECT_FALSE(Voce("Mnu_CopiaQRV"));
    EXPECT_TRUE(Comando("Mnu_Taglia"));
    EXPECT_EQ(vista(Vista::CanaliPre).ColoreTesto(1, 1), Grigio);
    EXPECT_TRUE(Voce("Mnu_Incolla"));
    // Pasted into the empty second group.
    Seleziona(Vista::Preferiti, {2});
    EXPECT_EQ(vista(Vista::CanaliPre).NumeroRighe(), 0);
    EXPECT_TRUE(Comando("Mnu_Incolla"));
    EXPECT_EQ(Lista().TabPreferiti[1].NumVoci, 1);
    EXPECT_EQ(Lista().TabPreferiti[1].IndiciCanali[0], 0);
    EXPECT_EQ(vista(Vista::CanaliPre).NumeroRighe(), 1);

    // A text of entries from another copy needs a group to paste into.
    Seleziona(Vista::Preferiti, {1});
    Seleziona(Vista::CanaliPre, {1});
    Comando("Mnu_Copia");
    DaUnAltraCopia();
    EXPECT_TRUE(Voce("Mnu_IncollaDaClipboard"));
    Lista().TabPreferiti.clear();
    f().RiempiListaPreferiti();
    EXPECT_FALSE(Voce("Mnu_IncollaDaClipboard"));
}

TEST_F(ComandiAppunti, CopiaInFormatoQRV) {
    Seleziona(Vista::Canali, {1});
    EXPECT_TRUE(Comando("Mnu_CopiaQRV"));
    EXPECT_EQ(appunti.Testo().substr(0, 48), "Quorvane - ChList_Clipboard v1.7\r\nTSRSec\r\n0001\r\n");
    f().Mnu_VisTransponder_Click();
    Seleziona(Vista::Transponder, {1, 4});
    EXPECT_TRUE(Comando("Mnu_CopiaQRV"));
    EXPECT_EQ(appunti.Testo().substr(0, 48), "Quorvane - TpList_Clipboard v1.6\r\nTSRSec\r\n0002\r\n");
    EXPECT_EQ(Lista().NumCopiaTransponder, 0);
    EXPECT_FALSE(Lista().FlagModificata);
}

} // namespace
