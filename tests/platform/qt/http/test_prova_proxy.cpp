// The check of a proxy, as the program's exit meets it.
#include <gtest/gtest.h>

#include <QNetworkProxy>

#include <string>

#include "ProcessoFiglio.h"
#include "RicercaSospesa.h"
#include "platform/qt/http/FiloStaccato.h"
#include "platform/qt/http/ProvaProxy.h"
#include "support/AttesaStato.h"

// A check of a proxy whose name's lookup never answers, given up, holds nothing of the program's: its thread ends,
// and the program exits while the lookup still hangs.
TEST(ProvaProxy, LUscitaNonAspettaLaRicercaDelNomeDelProxy) {
    if (!NelFiglio()) {
        EXPECT_TRUE(EsitoDelFiglio()) << "the child did not exit while the lookup of the proxy's name hung";
        return;
    }
    RicercaSospesa& ricerca = RicercaSospesa::FinoAllUscita();
    {
        ProvaProxy prova(QNetworkProxy(QNetworkProxy::HttpProxy, "proxy" + QString(RicercaSospesa::Dominio), 3128),
                         [] {});
        ASSERT_TRUE(AttendiStato([&] { return ricerca.InCorso(); }));
        EXPECT_FALSE(prova.Finita());
    }
    EXPECT_TRUE(AttendiStato([] { return FiloStaccato::InCorso() == 0; })) << "the check's thread waits for the lookup";
    EXPECT_TRUE(ricerca.InCorso());
}
