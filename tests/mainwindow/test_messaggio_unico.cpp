// A command tells its result in one message box, as the user meets it: Qt's own boxes, answered from the keyboard,
// over the real main window.
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest> // the test library declares Qt's own entry for simulated key presses, used below
#include <QTimer>
#include <QWindow>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "FinestraDiProva.h"
#include "exchange/ComandiFile.h"
#include "exchange/ImportaLista.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "platform/qt/finestre/FinestraMessaggio.h"
#include "platform/qt/finestre/MessaggiQt.h"
#include "support/ComeUtente.h"
#include "support/ModelloDiProva.h"
#include "support/qt/AttesaDialogo.h"
#include "support/qt/FinestraNelloSchermo.h"

namespace {

class MessaggioUnico : public FinestraDiProva {
protected:
    // An open list of n transponders on one satellite, each keeping one channel, shown in the views.
    void ApriTransponderConCanali(int n) {
        auto& m = Lista();
        SvuotaLista();
        m.ListaAperta = true;
        ImpostaNome(m.TabSatelliti[0], "Astra");
        m.TabSatelliti[0].Gradi = 192;
        for (int t = 0; t < n; ++t) {
            DatiTransponder tp = TransponderDiProva(static_cast<std::int16_t>(10700 + t));
            tp.IdTransponder = m.NuovoIdTransponder();
            const std::int16_t indice = m.AggiungiTransponder(tp);
            DatiCanale c = CanaleDiProva("C" + std::to_string(t), static_cast<std::int16_t>(t + 1), indice);
            c.IdCanale = m.NuovoIdCanale();
            c.IdTransponder = tp.IdTransponder;
            m.AggiungiCanale(c);
        }
        f().RiempiListaCanali();
        f().RiempiListaTransponder();
        f().RiempiListaSatelliti();
        f().RiempiListaPreferiti();
        f().AggiornaContatori();
        f().AbilitaComandi();
        Elabora();
    }

    // Runs comando with the program's own message boxes, as the user meets them: each box is answered by risposta once
    // it shows. The texts of the boxes shown, in order.
    std::vector<QString> ConFinestreDiQt(const std::function<void(FinestraMessaggio&)>& risposta,
                                         const std::function<void()>& comando) {
        MessaggiQt qt;
        ImpostaMessaggi(&qt);
        std::vector<QString> testi;
        QTimer utente;
        utente.setInterval(20);
        QObject::connect(&utente, &QTimer::timeout, [&] {
            auto* box = qobject_cast<FinestraMessaggio*>(ModaleConLaTastiera(FinestraMessaggio::staticMetaObject));
            if (!box) return;
            testi.push_back(box->Testo());
            risposta(*box);
        });
        utente.start();
        comando();
        utente.stop();
        ImpostaMessaggi(&messaggi);
        Elabora();
        return testi;
    }

    // A key pressed and released on the window that has the keyboard, as the user types it.
    static void Digita(QWindow* finestra, int tasto) {
        qt_handleKeyEvent(finestra, QEvent::KeyPress, tasto, Qt::NoModifier);
        qt_handleKeyEvent(finestra, QEvent::KeyRelease, tasto, Qt::NoModifier);
    }
};

// The user's case: an import that leaves the list past its type's limits. Its summary and the limit come in one
// box, which the user closes with Space; no second box waits behind it, so the key typed next moves in the channel
// view of the main window.
TEST_F(MessaggioUnico, LImportazioneOltreILimitiDelTipoSiDiceInUnaSolaFinestra) {
    std::vector<int> sid(5001);
    std::iota(sid.begin(), sid.end(), 1);
    const std::string file = FileDL4700("grande.qvs", sid);
    TipoListaDefault = LISTA_RECT7; // 5000 satellite channels
    RispondiDialogo(file, 1);
    const std::vector<QString> testi =
        ConFinestreDiQt([](FinestraMessaggio& box) { Digita(box.windowHandle(), Qt::Key_Space); },
                        [] {
                            std::int16_t codice = LISTA_DL4700;
                            ComeUtente([&] { ImportaListaMenu(codice); });
                        });

    ASSERT_EQ(Lista().NumCanali(), 5001);
    ASSERT_EQ(testi.size(), 1u) << testi.back().toStdString();
    EXPECT_TRUE(testi[0].startsWith(QStringLiteral("Canali: 5001\r\n"))) << testi[0].toStdString();
    EXPECT_TRUE(testi[0].endsWith(QStringLiteral("ma una lista REC-T7 ne può salvare al massimo 5000: con Salva "
                                                 "Lista Come... si può scegliere un tipo di lista che li contenga!")))
        << testi[0].toStdString();
    // Nothing modal is left to block the main window: the next key moves its channel view.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(vista(Vista::Canali).Corrente(), 1);
    Premi(Qt::Key_Down);
    EXPECT_EQ(vista(Vista::Canali).Corrente(), 2);
}

// The user's case: every transponder of a large list keeps its channels, and Select all then Delete in the
// transponder view refuses each one. The refusals come in one box that lies on the screen with its Ok button in
// reach, and a click on Ok closes it; the list is left whole.
TEST_F(MessaggioUnico, ITransponderRifiutatiSiDiconoInUnaFinestraCheEntraNelloSchermo) {
    constexpr int NumTransponder = 400;
    ApriTransponderConCanali(NumTransponder);
    f().MostraVista(Vista::Transponder);
    vista(Vista::Transponder).setFocus();
    Elabora();
    ASSERT_TRUE(Comando("Mnu_SelezionaTutti"));
    ASSERT_EQ(vista(Vista::Transponder).ContaSelezionati(), NumTransponder);

    const std::vector<QString> testi = ConFinestreDiQt(
        [](FinestraMessaggio& box) {
            EXPECT_TRUE(EntraNelloSchermo(box));
            QTest::mouseClick(box.Pulsante(Risposta::Ok), Qt::LeftButton);
        },
        [this] { Premi(Qt::Key_Delete); });

    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0].count(QStringLiteral("\r\n")) + 1, NumTransponder);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Lista().NumTransponder(), NumTransponder);
    EXPECT_EQ(Lista().NumCanali(), NumTransponder);
}

} // namespace
