// Whether a paste from the clipboard is offered is asked at every key whose item is disabled and at every change of
// the clipboard: the check reads only the frame at the start of the text, however long the text, and answers for
// every text as a read of the whole text does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clipboard/CorniceAppunti.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "platform/appunti/Appunti.h"
#include "platform/appunti/Istanza.h"
#include "platform/codici/CodePage1252.h"
#include "support/ModelloDiProva.h"

namespace {

// An in-memory clipboard that notes the longest text it gave.
class AppuntiContati : public AppuntiInMemoria {
public:
    std::string Testo() const override { return Nota(AppuntiInMemoria::Testo()); }
    std::string Inizio(std::size_t byte) const override { return Nota(AppuntiInMemoria::Inizio(byte)); }
    mutable std::size_t letti = 0;

private:
    std::string Nota(std::string testo) const {
        letti = std::max(letti, testo.size());
        return testo;
    }
};

class CorniceLetta : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        ImpostaAppunti(&appunti);
        Lista().ListaCorrente = VIS_CANALI;
    }
    void TearDown() override {
        ImpostaAppunti(nullptr);
        ModelloPulito::TearDown();
    }
    // The answer for a text as the whole of it read tells: its frame as the paste reads it, from another copy.
    static bool DalTestoIntero(const std::string& utf8) {
        const std::string testo = Utf8ACp1252(utf8);
        LettoreAppunti lettore(testo);
        std::int64_t handle = 0;
        try {
            LeggiCornice(lettore, TipoAppunti::Canali, &handle);
        } catch (const TestoAppuntiNonValido&) {
            return false;
        }
        return handle != IdIstanza();
    }
    bool Verifica(const std::string& testo) {
        appunti.ImpostaTesto(testo);
        return VerificaClipboard();
    }
    AppuntiContati appunti;
};

const std::string Titolo = std::string(TitoloApplicazione) + " - ChList_Clipboard Ver.";
const std::string Altro = std::to_string(IdIstanza() == 4242 ? 4343 : 4242);
const std::string Corpo = "003Uno00001_...\r\n003Due00002_...\r\n";

TEST_F(CorniceLetta, OgniTestoHaLaRispostaDellaLetturaIntera) {
    const std::string grande(6'000'000, 'x');
    const struct {
        const char* caso;
        std::string testo;
        bool atteso;
    } casi[] = {
        {"another copy's header", Titolo + "5\r\nHWND=" + Altro + "\r\n0002\r\n" + Corpo, true},
        {"our own handle", Titolo + "5\r\nHWND=" + std::to_string(IdIstanza()) + "\r\n0002\r\n" + Corpo, false},
        {"a short text", "Rai 1", false},
        {"an empty text", "", false},
        {"no line break", Titolo + "5" + grande, false},
        {"line ends of LF", Titolo + "5\nHWND=" + Altro + "\n0002\n" + Corpo, false},
        {"a huge text of another copy", Titolo + "5\r\nHWND=" + Altro + "\r\n32767\r\n" + grande, true},
        {"a huge text of our own", Titolo + "5\r\nHWND=" + std::to_string(IdIstanza()) + "\r\n32767\r\n" + grande,
         false},
        {"the widest numbers", Titolo + "123456789\r\nHWND=-1234567890\r\n123456789\r\n", true},
        {"a count one digit too long", Titolo + "5\r\nHWND=" + Altro + "\r\n1234567890\r\n", false},
        {"a handle one digit too long", Titolo + "5\r\nHWND=12345678901\r\n0002\r\n", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Verifica(c.testo), c.atteso);
        EXPECT_EQ(DalTestoIntero(c.testo), c.atteso);
    }
    appunti.Svuota();
    EXPECT_FALSE(VerificaClipboard());
}

// Every text around a frame of each width: cut at any character, any character changed (a digit, a letter, a line
// end, characters of two, three and four bytes) or a digit put in, followed by nothing, by items, or by a text far
// longer than any frame, of letters or of digits that lengthen the number cut before them.
TEST_F(CorniceLetta, AttornoAllaCorniceLaRispostaNonCambia) {
    const std::string cornici[] = {
        Titolo + "5\r\nHWND=" + Altro + "\r\n0002\r\n",
        Titolo + "123456789\r\nHWND=-1234567890\r\n123456789\r\n",
        Titolo + "1\r\nHWND=1\r\n1\r\n",
    };
    const std::string cambi[] = {"0", "9", "x", "-", "\r", "\n", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    int varianti = 0;
    for (const auto& cornice : cornici)
        for (std::size_t i = 0; i <= cornice.size(); ++i) {
            std::vector<std::string> testi = {cornice.substr(0, i), cornice.substr(0, i) + "0" + cornice.substr(i)};
            if (i < cornice.size())
                for (const auto& cambio : cambi)
                    testi.push_back(cornice.substr(0, i) + cambio + cornice.substr(i + 1));
            for (const auto& testo : testi)
                for (const std::string& coda : {std::string(), Corpo, std::string(1000, 'x'), std::string(1000, '7')}) {
                    SCOPED_TRACE(testo);
                    EXPECT_EQ(Verifica(testo + coda), DalTestoIntero(testo + coda));
                    ++varianti;
                }
        }
    EXPECT_GT(varianti, 4000);
}

// Another copy's copy of every channel is megabytes of text: the check asks the clipboard for its frame only.
TEST_F(CorniceLetta, SiLeggeSoloLaCornice) {
    const std::string testo = Titolo + "5\r\nHWND=" + Altro + "\r\n32767\r\n" + std::string(6'000'000, 'x');
    EXPECT_TRUE(Verifica(testo));
    EXPECT_LT(appunti.letti, 200u);
}

} // namespace
