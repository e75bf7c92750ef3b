// One transfer's life, against a server of the test's own on 127.0.0.1.
#include <gtest/gtest.h>

#include <QNetworkProxy>
#include <QTcpServer>

#include <string>

#include "AttesaSullaRete.h"
#include "platform/qt/http/FiloStaccato.h"
#include "platform/qt/http/TrasferimentoCurl.h"
#include "support/AttesaStato.h"

// A transfer given up while its thread waits on a connection where nothing comes, no timer of libcurl's due: only
// the stop's wake-up can end that wait, and the thread ends.
TEST(TrasferimentoCurl, UnaFermataSvegliaIlFiloCheAttendeLaRete) {
    QTcpServer muto; // takes the connection and the request, and never answers
    ASSERT_TRUE(muto.listen(QHostAddress::LocalHost, 0));
    const AttesaSullaRete attesa(muto.serverPort());
    {
        TrasferimentoCurl trasferimento("http://127.0.0.1:" + std::to_string(muto.serverPort()) + "/",
                                        QNetworkProxy(QNetworkProxy::NoProxy), 1000, {}, [] {});
        ASSERT_TRUE(AttendiStato([&] { return attesa.InCorso(); }));
    }
    EXPECT_TRUE(AttendiStato([] { return FiloStaccato::InCorso() == 0; }));
}
