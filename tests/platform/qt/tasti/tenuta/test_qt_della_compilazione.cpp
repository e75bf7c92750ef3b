// The hold of keys typed ahead reads Qt's insides only on the Qt the program was built with, and holds keys only as
// the handler Qt calls.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface_p.h>

#include <string>

#include "platform/qt/tasti/TastiAnticipati.h"
#include "platform/qt/tasti/tenuta/QtDellaCompilazione.h"

namespace {

using Interfaccia = QWindowSystemInterfacePrivate;

class GestoreDiProva final : public QWindowSystemEventHandler {};

// Qt hands the window system's events to `gestore` (to none when null) for as long as the object lasts, and then
// again to the handler it had: the program's own.
class AlPostoDelGestore {
public:
    explicit AlPostoDelGestore(QWindowSystemEventHandler* gestore) : prima_(Interfaccia::eventHandler) {
        Interfaccia::removeWindowSystemEventhandler(prima_);
        if (gestore) Interfaccia::installWindowSystemEventHandler(gestore);
    }
    ~AlPostoDelGestore() {
        Interfaccia::removeWindowSystemEventhandler(Interfaccia::eventHandler);
        Interfaccia::installWindowSystemEventHandler(prima_);
    }
    AlPostoDelGestore(const AlPostoDelGestore&) = delete;
    AlPostoDelGestore& operator=(const AlPostoDelGestore&) = delete;

private:
    QWindowSystemEventHandler* prima_;
};

} // namespace

// Another Qt than the one built with, later or earlier, is never taken for it, whatever their names share.
TEST(QtDellaCompilazione, SoloLoStessoQt) {
    struct Caso {
        const char* inEsecuzione;
        const char* compilato;
        bool stesso;
    };
    for (const Caso& c : {Caso{"6.4.2", "6.4.2", true}, Caso{"6.4.3", "6.4.2", false}, Caso{"6.4.1", "6.4.2", false},
                          Caso{"6.5.0", "6.4.2", false}, Caso{"6.4.20", "6.4.2", false}, Caso{"6.4", "6.4.2", false},
                          Caso{"", "6.4.2", false}})
        EXPECT_EQ(StessoQt(c.inEsecuzione, c.compilato), c.stesso) << c.inEsecuzione << " built with " << c.compilato;
    EXPECT_TRUE(GiraSulQtDellaCompilazione()) << "the tests run on the Qt they were built with";
}

// A handler is in use only when Qt calls it: not before it is installed, nor behind one installed before it.
TEST(QtDellaCompilazione, SoloIlGestoreCheQtChiama) {
    GestoreDiProva nostro, altro;
    {
        const AlPostoDelGestore nessuno(nullptr);
        EXPECT_FALSE(GestoreInUso(&nostro));
        EXPECT_FALSE(GestoreInUso(nullptr));
        Interfaccia::installWindowSystemEventHandler(&nostro);
        EXPECT_TRUE(GestoreInUso(&nostro));
    }
    const AlPostoDelGestore primo(&altro);
    Interfaccia::installWindowSystemEventHandler(&nostro);
    EXPECT_FALSE(GestoreInUso(&nostro));
    EXPECT_TRUE(GestoreInUso(&altro));
}

// The hold takes the window system's events when no handler has them, and gives them back when it goes; behind a
// handler installed before it, that handler keeps them, also once the hold has gone.
TEST(QtDellaCompilazione, LaTrattenutaSoloDoveQtLaChiama) {
    {
        const AlPostoDelGestore nessuno(nullptr);
        {
            const TastiAnticipati tasti;
            EXPECT_NE(Interfaccia::eventHandler, nullptr);
        }
        EXPECT_EQ(Interfaccia::eventHandler, nullptr);
    }
    GestoreDiProva altro;
    const AlPostoDelGestore primo(&altro);
    {
        const TastiAnticipati tasti;
        EXPECT_TRUE(GestoreInUso(&altro));
    }
    EXPECT_TRUE(GestoreInUso(&altro));
}
