// The extensions a save dialog adds, read from the dialog's filter text.
#include <gtest/gtest.h>

#include "platform/finestre/DialoghiFile.h"

using Estensioni = std::vector<std::string>;

TEST(DialoghiFile, EstensioniDeiFiltri) {
    EXPECT_EQ(EstensioniDeiFiltri("Lista Canali DVB2000 (*.dvb)|*.dvb|Tutti i File (*.*)|*.*"),
              (Estensioni{"dvb", ""}));
    EXPECT_EQ(EstensioniDeiFiltri("GoldBox|*.bin;*.rcu;*.dat|"), Estensioni{"bin;rcu;dat"});
    // A fixed name, a pattern with a name part and "any file" add nothing.
    EXPECT_EQ(EstensioniDeiFiltri("Enigma|lamedb|Misto|*.sdx;Sat*.txt|Tutti|*"), (Estensioni{"", "", ""}));
    EXPECT_EQ(EstensioniDeiFiltri(""), Estensioni{});
}

TEST(DialoghiFile, LEstensioneDellaVoceScelta) {
    RichiestaDialogoFile r;
    r.estensioniVoci = EstensioniDeiFiltri("Z47|*.z47;*.wdb|Tutti|*.*");
    EXPECT_EQ(ConEstensioneDellaVoce("/l/lista", r, 1), "/l/lista.z47");
    EXPECT_EQ(ConEstensioneDellaVoce("/l/lista.WDB", r, 1), "/l/lista.WDB");
    EXPECT_EQ(ConEstensioneDellaVoce("/l/lista.txt", r, 1), "/l/lista.txt.z47");
    EXPECT_EQ(ConEstensioneDellaVoce("/l/lista", r, 2), "/l/lista");
    EXPECT_EQ(ConEstensioneDellaVoce("/l/", r, 1), "/l/");
}
