// The widest of many texts, found without shaping each: always the width that shaping every text gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>
#include <ostream>
#include <vector>

#include "platform/qt/widget/TestoPiuLargo.h"

namespace {

// Feeds the same texts to TestoPiuLargo and to a plain loop that measures each one with
// QFontMetrics, then requires the two widths to be equal. Every case is repeated over a range of
// point sizes, regular and bold, since which text is widest can depend on the font. Two helpers
// build the long lists, and the short ones are written out in the cases.
struct CasoTesti {
    const char* nome;
    std::vector<QString> testi;
};

void PrintTo(const CasoTesti& c, std::ostream* os) {
    *os << c.nome << " (" << c.testi.size() << " texts)";
}

// Gives the numbers 1 to n once each in scattered order, as long as n is not a multiple of the
// prime 7919. With n = 2000 the first is 7919 % 2000 + 1 = 1920, the next 1839, so the widest text
// does not simply come last.
std::vector<QString> Numerati(const QString& prefisso, int n) {
    std::vector<QString> testi;
    for (int i = 1; i <= n; ++i)
        testi.push_back(prefisso + QString::number((i * 7919) % n + 1));
    return testi;
}

// Takes the list by value, so the caller's own is untouched; the extra texts go in after it.
std::vector<QString> Con(std::vector<QString> testi, std::initializer_list<QString> altri) {
    testi.insert(testi.end(), altri);
    return testi;
}

class TestoPiuLargoProva : public testing::TestWithParam<CasoTesti> {};

} // namespace

TEST_P(TestoPiuLargoProva, LaLarghezzaDelTestoPiuLargoFormato) {
    for (const int punti : {9, 10, 13, 24}) {
        for (const bool grassetto : {false, true}) {
            QFont font = QApplication::font();
            font.setPointSize(punti);
            font.setBold(grassetto);
            const QFontMetrics fm(font);
            // Starting from zero makes zero the expected width for no texts at all and for empty
            // ones.
            int attesa = 0;
            // A new one for each font, so no width carries over from the previous size or weight.
            TestoPiuLargo testi(font);
            for (const QString& t : GetParam().testi) {
                attesa = std::max(attesa, fm.horizontalAdvance(t));
                testi.Aggiungi(t);
            }
            EXPECT_EQ(testi.Larghezza(), attesa) << punti << " pt" << (grassetto ? " bold" : "");
        }
    }
}

// The cases set character count against real width: many narrow letters against fewer wide ones,
// kerned pairs, combining accents, a tab, a soft hyphen, and scripts whose letters join or stack.
// "Canale 1111" is already among the 2000 numbered names, so there it also comes as a duplicate.
INSTANTIATE_TEST_SUITE_P(
    Casi, TestoPiuLargoProva,
    testing::Values(
        CasoTesti{"Nessuno", {}}, CasoTesti{"SoloVuoti", {QString(), QString()}},
        CasoTesti{"PiuStrettoMaPiuLungo", {QStringLiteral("iiiiiiiiiiiiii"), QStringLiteral("WWWWWWW")}},
        CasoTesti{"CoppieConCrenatura",
                  {QStringLiteral("AVAVAVAVAVAV"), QStringLiteral("Yo To Wa Te"), QStringLiteral("HHHHHHHHHH"),
                   QStringLiteral("LT AV Ty")}},
        CasoTesti{"Numeri", Numerati(QString(), 2000)},
        CasoTesti{"NomiNumeratiEUnoLargo", Con(Numerati(QStringLiteral("Canale "), 2000),
                                               {QStringLiteral("MWM 1"), QStringLiteral("Canale 1111")})},
        CasoTesti{"Ripetuti",
                  {QStringLiteral("Astra 19.2E"), QStringLiteral("Astra 19.2E"), QStringLiteral("Hot Bird 13.0E")}},
        CasoTesti{"AltreScritture",
                  {QStringLiteral("Sky Cinema"), QString::fromUtf8("قناة الجزيرة الإخبارية"),
                   QString::fromUtf8("दूरदर्शन"), QString::fromUtf8("ช่อง 3")}},
        CasoTesti{"GrecoECirillico",
                  {QString::fromUtf8("Первый канал"), QString::fromUtf8("ΕΡΤ1 HD"), QStringLiteral("RAI 1")}},
        CasoTesti{"SegniCombinatiEControllo",
                  {QString::fromUtf8("Te\u0301le\u0301 5"), QStringLiteral("Tele\t5"), QString::fromUtf8("Télé 5"),
                   QString::fromUtf8("ab\u00ADcd")}}),
    [](const testing::TestParamInfo<CasoTesti>& info) { return std::string(info.param.nome); });
