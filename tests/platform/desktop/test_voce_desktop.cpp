#include <gtest/gtest.h>

#include <chrono>

#include "platform/desktop/CercaProgramma.h"
#include "platform/desktop/Processi.h"
#include "platform/desktop/VoceDesktop.h"
#include "platform/file/FileBinario.h"
#include "support/ModelloDiProva.h"

namespace {

using namespace std::chrono_literals;

struct CasoExec {
    const char* programma;
    const char* valore; // as written in the file
};

// Quoted only when a reserved character asks for it; "%" doubled everywhere; inside the quotes '"', "`", "$" and
// "\" take a backslash, and every backslash of the value is then written twice by the file's string escapes.
const CasoExec CasiExec[] = {
    {"/opt/vestrelle/vestrelle", "/opt/vestrelle/vestrelle %f"},
    {"/opt/My Prog/vestrelle", "\"/opt/My Prog/vestrelle\" %f"},
    {"/opt/100%/vestrelle", "/opt/100%%/vestrelle %f"},
    {"/opt/My 100%/vestrelle", "\"/opt/My 100%%/vestrelle\" %f"},
    {"/opt/a$b/vestrelle", "\"/opt/a\\\\$b/vestrelle\" %f"},
    {"/opt/a\\b/vestrelle", "\"/opt/a\\\\\\\\b/vestrelle\" %f"},
    {"/opt/a\"b/vestrelle", "\"/opt/a\\\\\"b/vestrelle\" %f"},
    {"/opt/a`b/vestrelle", "\"/opt/a\\\\`b/vestrelle\" %f"},
    {"/opt/it's/vestrelle", "\"/opt/it's/vestrelle\" %f"},
    {"/opt/a\tb/vestrelle", "\"/opt/a\\tb/vestrelle\" %f"},
    {"/opt/a\nb/vestrelle", "\"/opt/a\\nb/vestrelle\" %f"},
    {"/opt/città/vestrelle", "/opt/città/vestrelle %f"},
};

TEST(VoceDesktop, ExecQuotatoComeVuoleLoStandard) {
    for (const auto& c : CasiExec) {
        EXPECT_EQ(ValoreExec(c.programma), c.valore) << c.programma;
        auto argomenti = ArgomentiExec(c.valore);
        ASSERT_TRUE(argomenti) << c.valore;
        ASSERT_EQ(argomenti->size(), 2u) << c.valore;
        EXPECT_EQ((*argomenti)[0], c.programma);
        EXPECT_EQ((*argomenti)[1], "%f");
    }
}

TEST(VoceDesktop, ExecMalformatoRifiutato) {
    for (const char* v : {"\"/opt/aperto %f", "/opt/a\"b\" %f", "\"/opt/a\"b %f", "/opt/v %"})
        EXPECT_FALSE(ArgomentiExec(v)) << v;
    // A string escape "\s" is a blank.
    auto a = ArgomentiExec("\"/opt/a\\sb/v\" %f");
    ASSERT_TRUE(a);
    EXPECT_EQ((*a)[0], "/opt/a b/v");
}

TEST(VoceDesktop, ChiaveDelGruppoDesktopEntry) {
    const std::string testo = "# commento\n[Altro]\nExec=no\n[Desktop Entry]\nName=Vestrelle\nExec = /opt/v %f\r\n"
                              "Exec[it]=localizzata\n[Desktop Action x]\nExec=neppure\n";
    EXPECT_EQ(ChiaveVoceDesktop(testo, "Exec"), "/opt/v %f");
    EXPECT_EQ(ChiaveVoceDesktop(testo, "Name"), "Vestrelle");
    EXPECT_FALSE(ChiaveVoceDesktop(testo, "Icon"));
}

TEST(VoceDesktop, VoceValidaPerGliStrumentiDelDesktop) {
    const std::string validatore = CercaProgramma("desktop-file-validate");
    ASSERT_FALSE(validatore.empty()) << "desktop-file-validate (desktop-file-utils) is not installed";
    const std::string cartella = CartellaTemporanea();
    int n = 0;
    for (const char* programma : {"/opt/vestrelle/vestrelle", "/opt/My 100%/a$b\\c\"d`e/vestrelle"}) {
        const std::string voce = cartella + "/vestrelle-prova" + std::to_string(n++) + ".desktop";
        const std::string testo = TestoVoceDesktop("Vestrelle", programma, "application/x-vestrelle-qvs");
        ScriviFileAtomico(voce, testo);
        EXPECT_TRUE(EseguiEAttendi(validatore, {voce}, 30s)) << testo;
        auto exec = ChiaveVoceDesktop(testo, "Exec");
        ASSERT_TRUE(exec);
        EXPECT_EQ(ArgomentiExec(*exec)->front(), programma);
    }
}

TEST(VoceDesktop, Utf8Valido) {
    EXPECT_TRUE(TestoUtf8Valido("/opt/città/€/𝄞"));
    EXPECT_TRUE(TestoUtf8Valido(""));
    for (const char* t : {"\xE0", "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "\xE2\x82"})
        EXPECT_FALSE(TestoUtf8Valido(t)) << t;
}

TEST(CercaProgramma, NelPercorsoSoltanto) {
    EXPECT_EQ(CercaProgramma("sh").empty(), false);
    EXPECT_TRUE(CercaProgramma("/bin/sh").empty());
    EXPECT_TRUE(CercaProgramma("programma-che-non-esiste-davvero").empty());
    EXPECT_TRUE(CercaProgramma("").empty());
}

} // namespace
