// The desktop's clipboard as the program reads it: the beginning of its text is the beginning of the whole text,
// whatever characters stand where it ends, and a change on the desktop is seen.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <string>

#include "platform/qt/appunti/AppuntiQt.h"

namespace {

TEST(AppuntiQt, LInizioELInizioDelTestoIntero) {
    AppuntiQt appunti;
    // A blank, an accented letter (two bytes), the euro sign (three) and a character outside the basic plane (four,
    // two UTF-16 units) at every place a cut may fall.
    const std::string testi[] = {"", "Rai 1",
                                 "a\xC3\xA9"
                                 "b\xE2\x82\xAC"
                                 "c\xF0\x9F\x98\x80"
                                 "d",
                                 "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", std::string(70'000, 'x') + "\xC3\xA9"};
    for (const auto& testo : testi) {
        appunti.ImpostaTesto(testo);
        ASSERT_TRUE(appunti.HaTesto());
        ASSERT_EQ(appunti.Testo(), testo);
        for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4},
                              std::size_t{5}, std::size_t{6}, std::size_t{7}, std::size_t{9}, std::size_t{12},
                              std::size_t{70'000}, std::size_t{70'001}, std::string::npos})
            EXPECT_EQ(appunti.Inizio(n), testo.substr(0, n)) << testo.substr(0, 20) << " " << n;
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("altro programma"));
    EXPECT_EQ(appunti.Inizio(5), "altro");
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(appunti.HaTesto());
    EXPECT_EQ(appunti.Inizio(5), "");
}

} // namespace
