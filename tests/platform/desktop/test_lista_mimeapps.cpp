#include <gtest/gtest.h>

#include "platform/desktop/ListaMimeApps.h"

namespace {

const char* const Tipo = "application/x-vestrelle-qvs";
const char* const Nostra = "vestrelle-qvs.desktop";

struct CasoImposta {
    const char* nome;
    const char* prima;
    const char* dopo;
};

const CasoImposta CasiImposta[] = {
    {"file vuoto", "", "[Default Applications]\napplication/x-vestrelle-qvs=vestrelle-qvs.desktop;\n"},
    {"senza gruppo delle predefinite, senza a capo finale", "[Added Associations]\ntext/plain=ed.desktop;",
     "[Added Associations]\ntext/plain=ed.desktop;\n[Default Applications]\n"
     "application/x-vestrelle-qvs=vestrelle-qvs.desktop;\n"},
    {"in fondo al gruppo, prima della riga vuota",
     "[Default Applications]\ntext/plain=ed.desktop;\n\n[Added Associations]\nimage/png=gimp.desktop;\n",
     "[Default Applications]\ntext/plain=ed.desktop;\napplication/x-vestrelle-qvs=vestrelle-qvs.desktop;\n\n"
     "[Added Associations]\nimage/png=gimp.desktop;\n"},
    {"a capo di Windows mantenuti", "[Default Applications]\r\ntext/plain=ed.desktop;\r\n",
     "[Default Applications]\r\ntext/plain=ed.desktop;\r\napplication/x-vestrelle-qvs=vestrelle-qvs.desktop;\r\n"},
    {"riga esistente riscritta dove sta, le altre voci dopo la nostra",
     "# mio\n[Default Applications]\napplication/x-vestrelle-qvs = altro.desktop;vestrelle-qvs.desktop\n"
     "text/plain=ed.desktop;\n",
     "# mio\n[Default Applications]\napplication/x-vestrelle-qvs=vestrelle-qvs.desktop;altro.desktop;\n"
     "text/plain=ed.desktop;\n"},
    {"la chiave in un altro gruppo non conta",
     "[Added Associations]\napplication/x-vestrelle-qvs=altro.desktop;\n[Default Applications]\n",
     "[Added Associations]\napplication/x-vestrelle-qvs=altro.desktop;\n[Default Applications]\n"
     "application/x-vestrelle-qvs=vestrelle-qvs.desktop;\n"},
};

TEST(ListaMimeApps, ImpostaPredefinita) {
    for (const auto& c : CasiImposta) {
        const std::string dopo = ImpostaPredefinita(c.prima, Tipo, Nostra);
        EXPECT_EQ(dopo, c.dopo) << c.nome;
        EXPECT_EQ(PredefinitePerTipo(dopo, Tipo).front(), Nostra) << c.nome;
        // Setting it again changes nothing.
        EXPECT_EQ(ImpostaPredefinita(dopo, Tipo, Nostra), dopo) << c.nome;
    }
}

struct CasoTogli {
    const char* nome;
    const char* prima;
    const char* dopo;
};

const CasoTogli CasiTogli[] = {
    {"la nostra sola: la riga va",
     "[Default Applications]\r\ntext/plain=ed.desktop;\r\napplication/x-vestrelle-qvs=vestrelle-qvs.desktop;\r\n"
     "image/png=gimp.desktop;\r\n",
     "[Default Applications]\r\ntext/plain=ed.desktop;\r\nimage/png=gimp.desktop;\r\n"},
    {"le voci degli altri restano nel loro ordine",
     "[Default Applications]\napplication/x-vestrelle-qvs=a.desktop;vestrelle-qvs.desktop;b.desktop;\n",
     "[Default Applications]\napplication/x-vestrelle-qvs=a.desktop;b.desktop;\n"},
    {"in due gruppi",
     "[Default Applications]\napplication/x-vestrelle-qvs=vestrelle-qvs.desktop;\n"
     "[Default Applications]\napplication/x-vestrelle-qvs=vestrelle-qvs.desktop;\nx=y\n",
     "[Default Applications]\n[Default Applications]\nx=y\n"},
    {"ultima riga senza a capo", "[Default Applications]\nx=y;\napplication/x-vestrelle-qvs=vestrelle-qvs.desktop;",
     "[Default Applications]\nx=y;\n"},
};

TEST(ListaMimeApps, TogliPredefinita) {
    for (const auto& c : CasiTogli)
        EXPECT_EQ(TogliPredefinita(c.prima, Tipo, Nostra), c.dopo) << c.nome;
}

TEST(ListaMimeApps, SenzaLaNostraIlTestoNonCambia) {
    // Not even spacing or a missing line end: an untouched file keeps every byte.
    for (const char* t : {"", "[Default Applications]\napplication/x-vestrelle-qvs = altro.desktop ;  \n",
                          "[Added Associations]\napplication/x-vestrelle-qvs=vestrelle-qvs.desktop;",
                          "[Default Applications]\n#application/x-vestrelle-qvs=vestrelle-qvs.desktop;\n"})
        EXPECT_EQ(TogliPredefinita(t, Tipo, Nostra), t) << t;
}

TEST(ListaMimeApps, AndataERitornoConservaIlFile) {
    const std::string originale = "# scritto a mano\r\n[Default Applications]\r\ntext/plain=ed.desktop;\r\n\r\n"
                                  "[Added Associations]\r\nimage/png=gimp.desktop;eog.desktop;\r\n[Removed "
                                  "Associations]\r\ntext/html=firefox.desktop;";
    const std::string con = ImpostaPredefinita(originale, Tipo, Nostra);
    EXPECT_EQ(TogliPredefinita(con, Tipo, Nostra), originale);
}

TEST(ListaMimeApps, PredefinitePerTipo) {
    const std::string t = "[Default Applications]\n application/x-vestrelle-qvs = a.desktop; b.desktop ;;\n"
                          "[Other]\napplication/x-vestrelle-qvs=c.desktop\n";
    EXPECT_EQ(PredefinitePerTipo(t, Tipo), (std::vector<std::string>{"a.desktop", "b.desktop"}));
    EXPECT_TRUE(PredefinitePerTipo(t, "text/plain").empty());
}

} // namespace
