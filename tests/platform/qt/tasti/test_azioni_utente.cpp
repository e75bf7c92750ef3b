// The user's actions begin on the program's own thread only: Qt's other threads (the network's under a download, the
// file dialog's) hand the application their events too, calls queued for them included.
#include <gtest/gtest.h>

#include <QObject>
#include <QThread>

#include <atomic>

#include "model/Modello.h"
#include "model/Undo.h"
#include "support/ComeUtente.h"
#include "support/ModelloDiProva.h"

namespace {

class AzioniUtente : public ModelloPulito {};

TEST_F(AzioniUtente, UnaChiamataInCodaAUnAltroFiloNonEUnAzione) {
    QThread filo;
    filo.start();
    QObject destinatario;
    destinatario.moveToThread(&filo);
    std::atomic<bool> eseguita{false};
    // The call ends the other thread once it ran there.
    QMetaObject::invokeMethod(
        &destinatario,
        [&eseguita] {
            eseguita = true;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(filo.wait(QDeadlineTimer(10000)));
    ASSERT_TRUE(eseguita);
    // An action begun on the other thread would fail the next level saved (the tests' check).
    m().ListaAperta = true;
    m().AggiungiCanale(CanaleDiProva("Uno", 1));
    EXPECT_NO_THROW(ComeUtente([] { ListaModificata(); }));
    EXPECT_EQ(LivelloUndo(), 1);
}

} // namespace
