// AltGr types in a field what the layout gives it, however the system reports it; Alt with a letter types nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// The text a key with these modifiers leaves in an empty field that has the keyboard.
QString Scritto(QLineEdit& campo, Qt::Key tasto, const QString& testo, Qt::KeyboardModifiers modificatori) {
    campo.clear();
    QTest::sendKeyEvent(QTest::Press, &campo, tasto, testo, modificatori);
    QTest::sendKeyEvent(QTest::Release, &campo, tasto, testo, modificatori);
    return campo.text();
}

} // namespace

TEST(AltNonScrive, AltGrScriveComeIlSistemaLoRiporta) {
    QLineEdit campo;
    campo.show();
    QApplication::setActiveWindow(&campo);
    campo.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return campo.hasFocus(); }));

    struct Caso {
        const char* come;
        Qt::KeyboardModifiers modificatori;
        const char* scritto;
    };
    for (const Caso& c :
         {Caso{"AltGr as Ctrl+Alt", Qt::ControlModifier | Qt::AltModifier, "@"},
          Caso{"AltGr as Alt and the group switch", Qt::AltModifier | Qt::GroupSwitchModifier, "@"},
          Caso{"AltGr as the group switch", Qt::GroupSwitchModifier, "@"}, Caso{"Alt", Qt::AltModifier, ""}})
        EXPECT_EQ(Scritto(campo, Qt::Key_Q, QStringLiteral("@"), c.modificatori), QString(c.scritto)) << c.come;
}
