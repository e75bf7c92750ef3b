/*
 * Prepares a main window whose dialogs can be opened without a real decoder, and builds the
 * actions that open them. Each opener is a closure that does nothing until the test runs it; then
 * it selects the rows through InVista and sends the key or command.
 */
#include "DialoghiDiProva.h"

#include <QAbstractItemView>
#include <QApplication>

#include <fstream>
#include <memory>

#include "model/Modello.h"
#include "platform/qt/widget/VistaLista.h"
#include "platform/seriale/FabbricaPortaSeriale.h"
#include "support/PortaSerialeScriptata.h"
#include "webimport/VociSatelliti.h"

void DialoghiDiProva::SetUp() {
    FinestraDiProva::SetUp();
    // A decoder window that starts finds no decoder behind its port.
    ImpostaFabbricaPortaSeriale([] {
        auto porta = std::make_unique<PortaSerialeScriptata>();
        porta->apribile = false;
        return porta;
    });
    // The web import offers one page of its own.
    CartellaFileSatelliti = cartella;
    std::ofstream(cartella + "/SatellitiKosTv.xst", std::ios::binary)
        << "Position=\"192\" Name=\"Astra\" URL=\"http://127.0.0.1:9/tv-19.2E.php\"\r\n";
}

void DialoghiDiProva::InVista(Vista v, const std::vector<int>& righe) {
    QApplication::setActiveWindow(finestra.get());
    // The CanaliPre list is shown as part of the Preferiti view, but the selection and the focus
    // still go to its own list.
    f().MostraVista(v == Vista::CanaliPre ? Vista::Preferiti : v);
    auto& l = vista(v);
    l.DeselezionaTutto();
    for (int r : righe)
        l.Seleziona(r, true);
    l.setFocus();
    Elabora();
    ASSERT_EQ(QApplication::focusWidget(), l.Vista());
}

Apertura DialoghiDiProva::ConTasto(Vista v, std::vector<int> righe, int tasto) {
    // The rows are captured by value because the opener runs after this call has returned; the
    // fixture must outlive it.
    return [this, v, righe, tasto] {
        InVista(v, righe);
        Premi(tasto);
    };
}

Apertura DialoghiDiProva::ConComando(Vista v, std::vector<int> righe, const char* nome) {
    return [this, v, righe, nome] {
        InVista(v, righe);
        EXPECT_TRUE(Comando(nome)) << nome;
    };
}

Apertura DialoghiDiProva::ConTastoFinestra(int tasto, Qt::KeyboardModifiers modificatori) {
    return [this, tasto, modificatori] { Premi(tasto, modificatori); };
}
