#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/ArchivioSegreti.h"

namespace {

// Without a desktop session the default store keeps secrets in memory for the session, and says so: a secret
// kept only there must not be taken away from where it lasts.
TEST(ArchivioSegreti, SenzaServizioRestaInMemoria) {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    auto& a = ArchivioSegreti();
    EXPECT_FALSE(a.Leggi("vestrelle-prova").has_value());
    EXPECT_FALSE(a.Salva("vestrelle-prova", "segreta"));
    EXPECT_EQ(a.Leggi("vestrelle-prova"), "segreta");
    EXPECT_TRUE(a.Cancella("vestrelle-prova"));
    EXPECT_FALSE(a.Leggi("vestrelle-prova").has_value());
}

TEST(ArchivioSegreti, InMemoria) {
    SegretiInMemoria s;
    ImpostaArchivioSegreti(&s);
    ArchivioSegreti().Salva("a", "1");
    ArchivioSegreti().Salva("a", "2");
    EXPECT_EQ(s.Leggi("a"), "2");
    ImpostaArchivioSegreti(nullptr);
    EXPECT_NE(&ArchivioSegreti(), &s);
}

} // namespace
