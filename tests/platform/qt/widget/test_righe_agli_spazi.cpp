// A text laid out on lines by the program: lines break at blanks only, as far as each word fits a line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QStringList>

#include <ostream>

#include "platform/qt/widget/RigheAgliSpazi.h"
#include "support/NomiCasi.h"

namespace {

// Runs a text through the line breaker at a given width and compares the pieces with the expected
// lines. Each case gives its width as a sample text, which the test measures in the application's
// font; Mostrate then turns the ranges the breaker yields back into strings. The test checks both
// where the breaks fall and that no line overruns the width.
struct CasoRighe {
    const char* nome;
    QString testo;
    QString misura; // a line is as wide as this text in the application's font
    // The lines in order, without the blanks dropped at a break; an empty string stands for an
    // empty line.
    QStringList attese;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoRighe.
void PrintTo(const CasoRighe& c, std::ostream* os) {
    *os << c.nome;
}

QStringList Mostrate(const QString& testo, qreal riga) {
    MisuraParole misura(testo, QApplication::font());
    QStringList righe;
    // fine is one past the last character shown, so the length is the plain difference.
    for (const RigaMostrata& r : RigheAgliSpazi(misura, riga))
        righe.push_back(testo.sliced(r.inizio, r.fine - r.inizio));
    return righe;
}

class RigheAgliSpaziProva : public testing::TestWithParam<CasoRighe> {};

} // namespace

TEST_P(RigheAgliSpaziProva, LeRigheSiSpezzanoAgliSpazi) {
    const CasoRighe& c = GetParam();
    // Measured rather than fixed in pixels, so the room follows whatever font the machine gives.
    const qreal riga = QFontMetricsF(QApplication::font()).horizontalAdvance(c.misura);
    const QStringList righe = Mostrate(c.testo, riga);
    EXPECT_EQ(righe, c.attese);
    // The extra pixel allows for fractional advances adding up differently when a line is measured
    // alone.
    for (const QString& r : righe)
        EXPECT_LE(QFontMetricsF(QApplication::font()).horizontalAdvance(r), riga + 1) << r.toStdString();
}

// In the no-break space case "aaa bbb" would fit, but bbb is tied to ccc, so both go down
// together. CRLF ends one line while two CRs end two, which leaves the empty line before
// "quattro". Ten x's in the room of four give 4, 4 and 2.
INSTANTIATE_TEST_SUITE_P(
    Casi, RigheAgliSpaziProva,
    testing::Values(CasoRighe{"DopoUnaParolaCheFinisceConUnaCifra",
                              "Il Transponder 11778 27500 contiene ancora dei canali",
                              "Il Transponder 11778 27500 conti",
                              {"Il Transponder 11778 27500", "contiene ancora dei canali"}},
                    CasoRighe{"UnIndirizzoRestaIntero",
                              "Il proxy [::1]:3128 non risponde",
                              "Il proxy [::1]:3128 no",
                              {"Il proxy [::1]:3128", "non risponde"}},
                    CasoRighe{"UnoSpazioUnificatoreTieneInsiemeLeParole",
                              QStringLiteral("aaa bbb\u00A0ccc"),
                              "aaa bbb c",
                              {"aaa", QStringLiteral("bbb\u00A0ccc")}},
                    CasoRighe{"IFiniRigaSpezzano_CRLFComeUno",
                              "uno\r\ndue\ntre\r\rquattro",
                              "uno due tre quattro",
                              {"uno", "due", "tre", "", "quattro"}},
                    CasoRighe{"GliSpaziAUnaRotturaNonSiVedono", "uno   due", "uno  ", {"uno", "due"}},
                    CasoRighe{"UnaParolaPiuLargaSiSpezzaDovePuo",
                              "/home/utente/liste/astra.qvs",
                              "/home/utente/li",
                              {"/home/utente/", "liste/astra.qvs"}},
                    CasoRighe{"UnaParteAncoraPiuLargaSiSpezzaOvunque", "xxxxxxxxxx", "xxxx", {"xxxx", "xxxx", "xx"}}),
    NomeDelCaso());
