// Clipboard texts that cannot be taken apart are refused whole: one message, the list unchanged, no undo step.
#include <gtest/gtest.h>

#include <functional>

#include "ListaDiProva.h"
#include "clipboard/MenuAppunti.h"
#include "clipboard/ScambioCanali.h"
#include "clipboard/ScambioPreferiti.h"
#include "clipboard/ScambioSatelliti.h"
#include "clipboard/ScambioTransponder.h"
#include "model/Undo.h"

namespace {

// The text is held as a function so that it is built while a test runs. The table below is made at
// program start, before the fixture has a list to copy from.
struct Tipo {
    std::int16_t vista;
    std::function<std::string()> testo; // a sound text of two items from another copy
};

class TestiNonValidi : public ListaAppunti {
protected:
    // The entries view is filled from the group on row 2 before the state is saved, so the undo
    // baseline stands on a list that is ready for a paste of each kind.
    void SetUp() override {
        ListaAppunti::SetUp();
        CreaLista();
        viste.SelezionaRiga(Vista::Preferiti, 2, true);
        viste.RiempiCanaliPreferito();
        SalvaStatoIniziale();
    }

    // Pastes the text into the list and tells whether the list took it.
    bool Incolla(std::int16_t vista, const std::string& testo) {
        // ListaCorrente names the view the paste goes to, so it is set before the command runs.
        // The result is the modified flag, which this method does not clear: a caller has to start
        // with it false, or an earlier paste would count as this one.
        appunti.ImpostaTesto(testo);
        m().ListaCorrente = vista;
        Mnu_IncollaDaClipboard_Click();
        return m().FlagModificata;
    }

    // The key counters are compared along with the tables, because a paste undone halfway could
    // leave the same records but keys already spent.
    bool ListaComePrima(const ModelloLista& prima) const {
        const auto& l = Lista();
        return l.TabCanali == prima.TabCanali && l.TabTransponder == prima.TabTransponder &&
               l.TabSatelliti == prima.TabSatelliti && l.TabLNB == prima.TabLNB &&
               l.TabPreferiti == prima.TabPreferiti && l.TabProvider == prima.TabProvider &&
               l.ProssimoIdCanale == prima.ProssimoIdCanale && l.ProssimoIdTransponder == prima.ProssimoIdTransponder;
    }
};

// Each text carries two items, so its count line reads 0002. The count changes below look for
// exactly that line.
const Tipo Tipi[] = {
    {VIS_CANALI,
     [] {
         return TestoCanaliAppunti({0, 6}, 1);
     }},
    {VIS_TRANSPONDER,
     [] {
         return TestoTransponderAppunti({0, 3}, 1);
     }},
    {VIS_SATELLITI,
     [] {
         return TestoSatellitiAppunti({0, 1}, 1);
     }},
    {VIS_PREFERITI,
     [] {
         return TestoVociAppunti(0, {0, 1}, 1);
     }},
};

// Changes of a sound text that leave one that cannot be taken apart.
const struct {
    const char* nome;
    // The text comes by value, so a change works on its own copy and the sound text serves the
    // next one. Where a searched piece is missing, replace gets npos and throws, so such a change
    // cannot pass unnoticed as a text left sound.
    std::function<std::string(std::string)> cambia;
} Guasti[] = {
    {"cut in the last line", [](std::string t) { return t.substr(0, t.size() - 9); }},
    {"cut after the header", [](std::string t) { return t.substr(0, t.find("\r\n", t.find("HWND=")) + 8); }},
    {"no last line end", [](std::string t) { return t.substr(0, t.size() - 2); }},
    {"a count above the lines", [](std::string t) { return t.replace(t.find("\r\n0002\r\n"), 8, "\r\n0003\r\n"); }},
    {"a count below the lines", [](std::string t) { return t.replace(t.find("\r\n0002\r\n"), 8, "\r\n0001\r\n"); }},
    {"a huge count", [](std::string t) { return t.replace(t.find("\r\n0002\r\n"), 8, "\r\n999999999\r\n"); }},
    {"a letter among the digits",
     [](std::string t) {
         // The text ends with a two-character line end, so the fourth character from the end is
         // the last but one of the last line.
         t[t.size() - 4] = 'x';
         return t;
     }},
    {"a byte field above 255",
     [](std::string t) {
         // From the end of the HWND= line, 2 characters of line end and 6 of "0002" with its own
         // line end make 8: p is where the first item starts.
         auto p = t.find("\r\n", t.find("HWND=")) + 8;
         return t.replace(p, 3, "999");
     }},
    {"a name longer than its line",
     [](std::string t) {
         auto p = t.find("\r\n", t.find("HWND=")) + 8;
         auto primo = t.find_first_not_of("0123456789", p);
         // The digits that open the first item become zeros and 250 follows them: a run of 5
         // digits turns into 00000250, and the text grows by three characters.
         return t.substr(0, p) + std::string(primo - p, '0') + "250" + t.substr(primo);
     }},
    {"line feeds only",
     [](std::string t) {
         std::string r;
         for (char c : t)
             if (c != '\r') r += c;
         return r;
     }},
    {"something after the last line", [](std::string t) { return t + "x"; }},
    {"a missing separator",
     [](std::string t) {
         auto p = t.rfind('_');
         // A text without an underscore loses its first character instead, so the case still
         // changes something.
         return p == std::string::npos ? t.substr(1) : t.erase(p, 1);
     }},
    {"another kind's header",
     [](std::string t) {
         auto p = t.find(" - ");
         auto q = t.find(" Ver.");
         // A text that mentions ChList gets the transponder header and the others get the channel
         // one, so neither of these two kinds is handed its own header back.
         return t.replace(p, q - p,
                          t.find("ChList") != std::string::npos ? " - TrList_Clipboard" : " - ChList_Clipboard");
     }},
    // Every kind's text holds the satellite Hotbird at 13.0 E.
    {"a position of 360 degrees", [](std::string t) { return t.replace(t.find("Hotbird0130"), 11, "Hotbird3600"); }},
    {"a position of 999.9 degrees", [](std::string t) { return t.replace(t.find("Hotbird0130"), 11, "Hotbird9999"); }},
    {"a negative count", [](std::string t) { return t.replace(t.find("\r\n0002\r\n"), 8, "\r\n-002\r\n"); }},
};

TEST_F(TestiNonValidi, OgniTestoGuastoRifiutatoSenzaCambiareNulla) {
    for (const auto& tipo : Tipi) {
        const std::string sano = tipo.testo();
        for (const auto& guasto : Guasti) {
            const std::string testo = guasto.cambia(sano);
            // The copy is taken anew for each change, so a difference is reported at the text that
            // made it.
            const ModelloLista prima = Lista();
            const int livello = LivelloUndo();
            messaggi.mostrati.clear();
            EXPECT_FALSE(Incolla(tipo.vista, testo)) << tipo.vista << ": " << guasto.nome;
            EXPECT_TRUE(ListaComePrima(prima)) << tipo.vista << ": " << guasto.nome;
            EXPECT_EQ(LivelloUndo(), livello);
            // This has to stop the test, since the next line reads the first message.
            ASSERT_EQ(messaggi.mostrati.size(), 1u) << tipo.vista << ": " << guasto.nome;
            EXPECT_EQ(messaggi.mostrati[0].testo, "Importazione non riuscita!");
        }
    }
}

// The counterpart of the test above: the same texts, unchanged, are taken, so the refusals there
// come from the changes and not from the texts.
TEST_F(TestiNonValidi, ITestiSaniPassano) {
    for (const auto& tipo : Tipi) {
        CreaLista();
        viste.SelezionaRiga(Vista::Preferiti, 2, true);
        viste.RiempiCanaliPreferito();
        // The paste of the previous kind set this flag, and Incolla would report it again even if
        // this paste were refused.
        m().FlagModificata = false;
        EXPECT_TRUE(Incolla(tipo.vista, tipo.testo())) << tipo.vista;
    }
}

// A name may hold any character, a line end too: the reader goes by the length.
TEST_F(TestiNonValidi, UnNomeConUnFineRigaSiLeggeComunque) {
    ImpostaNome(m().TabSatelliti[0], "Hot\r\nbird");
    // The text is taken while the list still holds the satellite. The list is then emptied, so the
    // name found at the end can only have come from the paste.
    const std::string testo = TestoSatellitiAppunti({0}, 1);
    SvuotaLista();
    m().ListaAperta = true;
    m().ModalitaUnione = true;
    RiempiTutteLeViste();
    EXPECT_TRUE(Incolla(VIS_SATELLITI, testo));
    EXPECT_EQ(m().TabSatelliti[0].Nome, "Hot\r\nbird");
}

} // namespace
