// Qt's message boxes as the program shows them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>

#include "platform/qt/MessaggiQt.h"
#include "support/qt/AttesaDialogo.h"

// A box with a short text still leaves its title whole in the title bar, whatever its icon and buttons take.
TEST(MessaggiQt, UnaFinestraDalTestoBreveELargaQuantoIlSuoTitolo) {
    MessaggiQt messaggi;
    const QString titolo = QStringLiteral("Vestrelle - Importazione della lista");
    int larghezza = 0;
    AttesaDialogo<QMessageBox> attesa([&](QMessageBox& b) {
        larghezza = b.width();
        b.accept();
    });
    messaggi.Mostra("Ok!", TipoMessaggio::Informazione, PulsantiMessaggio::Ok, Risposta::Ok, titolo.toStdString());
    ASSERT_TRUE(attesa.Mostrato());
    QFont grassetto = QApplication::font();
    grassetto.setBold(true);
    EXPECT_GE(larghezza, QFontMetrics(grassetto).horizontalAdvance(titolo) + 120);
}
