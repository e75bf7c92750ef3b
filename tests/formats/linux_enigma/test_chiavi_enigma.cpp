// The keys of an Enigma export: the receiver files every transponder under namespace, TSID and ONID and keeps one a
// key, and finds every service of a bouquet by its key. Transponders of one position that share TSID and ONID must
// come out under keys of their own, or the receiver tunes the services of one to the other's frequency.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "LetturaRigorosa.h"
#include "LetturaZapit.h"
#include "ListaLinux.h"
#include "formatcore/ElementiTralasciati.h"
#include "model/Modello.h"
#include "platform/codici/CodePage1252.h"

namespace {

using Chiave = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>;

struct TransponderAtteso {
    Byte slot;
    std::int16_t gradi, frequenza;
    Byte polModFec;
    std::int16_t tsid, onid;
    std::uint32_t namespaceAtteso;
};

// Pairs taken from a real receiver's settings, each pair at one position with one TSID and ONID, then transponders
// whose ONID and TSID alone name them, which keep the namespace of their position.
const TransponderAtteso Transponder[] = {
    {0, 48, 12322, 0x00, 0x0001, 0x005E, 0x0030B022}, // 4.8 E V
    {0, 48, 12360, 0x00, 0x0001, 0x005E, 0x0030B048},
    {1, 70, 11221, 0x01, static_cast<std::int16_t>(0x9EFC), 0x007E, 0x00462BD5}, // 7.0 E H
    {1, 70, 11345, 0x01, static_cast<std::int16_t>(0x9EFC), 0x007E, 0x00462C51},
    {2, 260, 10772, 0x00, 0x0002, 0x0002, 0x0104AA14}, // 26.0 E V, ONID 2 away from 28.2 E
    {2, 260, 11012, 0x00, 0x0002, 0x0002, 0x0104AB04},
    {3, 192, 11362, 0x01, 0x03F9, 0x0001, 0x00C00000}, // 19.2 E: ONID 1 is unique there
    {3, 192, 11778, 0x01, 0x044D, 0x0001, 0x00C00000},
    {4, 3300, 11000, 0x02, 0x0005, 0x0085, 0x0CE40000}, // 30.0 W, R
    {4, 3300, 11050, 0x03, 0x0006, 0x0085, 0x0CE40000}, // 30.0 W, L
};
constexpr std::size_t NumTransponder = std::size(Transponder);
constexpr int CanaliPerTransponder = 2;

class ChiaviEnigma : public ListaLinux {
protected:
    std::string cartella = CartellaTemporanea();

    // Two channels on every transponder, with the same SIDs on both of a pair as such networks give them; every
    // channel in a favourite group, and the first of each transponder locked.
    void SetUp() override {
        ListaLinux::SetUp();
        auto& l = m();
        DatiPreferito gruppo;
        ImpostaNome(gruppo, "Tutti");
        for (std::size_t t = 0; t < NumTransponder; ++t) {
            const auto& a = Transponder[t];
            l.TabSatelliti[a.slot].Gradi = a.gradi;
            auto tp = TransponderDiProva(a.frequenza, a.slot, a.polModFec);
            tp.TID = a.tsid;
            tp.NID = a.onid;
            l.TabTransponder.push_back(tp);
            for (int k = 0; k < CanaliPerTransponder; ++k) {
                auto ch = CanaleDiProva("C" + std::to_string(t) + "_" + std::to_string(k),
                                        static_cast<std::int16_t>(0x100 + k), static_cast<std::int16_t>(t));
                ch.NumVPid = 1;
                ch.VPid = {0x200};
                ch.Flag = k == 0 ? FlagBloccato : Byte{0};
                gruppo.IndiciCanali.push_back(static_cast<std::int16_t>(l.TabCanali.size()));
                gruppo.IdCanali.push_back(0);
                l.TabCanali.push_back(ch);
            }
        }
        gruppo.NumVoci = static_cast<std::int16_t>(gruppo.IndiciCanali.size());
        l.TabPreferiti = {gruppo};
        RiempiTutteLeViste();
    }
    void Esporta(std::int16_t tipo) { EsportaInCartella(cartella, tipo); }
    std::string File(const std::string& nome) { return Leggi(cartella, nome); }
};

// The frequency in kHz of the transponder each service of the database is filed under.
std::map<Chiave, std::uint32_t> FrequenzaDeiServizi(const Lamedb& db) {
    std::map<Chiave, std::uint32_t> r;
    for (const auto& s : db.servizi)
        for (const auto& t : db.transponder)
            if (t.ns == s.ns && t.tsid == s.tsid && t.onid == s.onid) {
                EXPECT_TRUE(r.emplace(ChiaveServizio(s), std::stoul(t.campi[0])).second) << s.nome;
            }
    return r;
}

} // namespace

TEST_F(ChiaviEnigma, OgniTransponderHaLaSuaChiaveEOgniServizioLaSuaFrequenza) {
    for (std::int16_t tipo : {LISTA_ENIGMA1, LISTA_ENIGMA2, LISTA_ENIGMA2_V4}) {
        SCOPED_TRACE(tipo);
        Esporta(tipo);
        const auto db = LeggiLamedbRigoroso(File(tipo == LISTA_ENIGMA1 ? "services" : "lamedb"));
        ASSERT_EQ(db.transponder.size(), NumTransponder);
        for (std::size_t t = 0; t < NumTransponder; ++t) {
            EXPECT_EQ(db.transponder[t].ns, Transponder[t].namespaceAtteso) << Transponder[t].frequenza;
            EXPECT_EQ(db.transponder[t].campi[0], std::to_string(Transponder[t].frequenza) + "000");
        }
        ASSERT_EQ(db.servizi.size(), NumTransponder * CanaliPerTransponder);
        const auto frequenze = FrequenzaDeiServizi(db);
        ASSERT_EQ(frequenze.size(), db.servizi.size()) << "every service under a key of its own";
        for (const auto& s : db.servizi) {
            const auto t = static_cast<std::size_t>(s.numero - 1) / CanaliPerTransponder;
            EXPECT_EQ(frequenze.at(ChiaveServizio(s)), static_cast<std::uint32_t>(Transponder[t].frequenza) * 1000)
                << s.nome;
        }
    }
}

// Bouquets and the locked services name each service by the key the database files it under.
TEST_F(ChiaviEnigma, IBouquetNominanoIServiziConLeStesseChiavi) {
    Esporta(LISTA_ENIGMA2_V4);
    const auto frequenze = FrequenzaDeiServizi(LeggiLamedbRigoroso(File("lamedb")));
    std::map<std::string, std::set<Chiave>> nominati;
    for (const auto& nome : LeggiIndiceBouquetRigoroso(File("bouquets.tv"), ".tv")) {
        const auto b = LeggiBouquetRigoroso(File(nome));
        for (const auto& v : b.voci) {
            EXPECT_TRUE(frequenze.count(ChiaveServizio(v))) << nome << " " << v.sid;
            nominati[b.nome].insert(ChiaveServizio(v));
        }
    }
    EXPECT_EQ(nominati.at("All Satellites").size(), frequenze.size());
    EXPECT_EQ(nominati.at("Tutti").size(), frequenze.size());
    std::set<Chiave> bloccati;
    for (const auto& v : LeggiBloccatiRigoroso(File("services.locked"))) {
        EXPECT_TRUE(frequenze.count(ChiaveServizio(v))) << v.sid;
        bloccati.insert(ChiaveServizio(v));
    }
    EXPECT_EQ(bloccati.size(), NumTransponder);

    Esporta(LISTA_ENIGMA1);
    const auto enigma1 = FrequenzaDeiServizi(LeggiLamedbRigoroso(File("services")));
    std::set<Chiave> tutti;
    for (const auto& v : LeggiBouquetRigoroso(File("userbouquet.dbe00.tv")).voci) {
        EXPECT_TRUE(enigma1.count(ChiaveServizio(v))) << v.sid;
        tutti.insert(ChiaveServizio(v));
    }
    EXPECT_EQ(tutti.size(), enigma1.size());
}

// The same transponder twice in the list (same frequency, polarisation and identifiers at one position) can only be
// one transponder for the receiver: it is written once, its services name it, and the user is told of the one
// transponder whose tuning data is not written.
TEST_F(ChiaviEnigma, UnTransponderRipetutoEScrittoUnaVolta) {
    auto doppio = m().TabTransponder[0];
    doppio.SymbolRate = 30000;
    m().TabTransponder.push_back(doppio);
    auto ch = CanaleDiProva("Sul doppio", 0x300, static_cast<std::int16_t>(NumTransponder));
    ch.NumVPid = 1;
    ch.VPid = {0x200};
    m().TabCanali.push_back(ch);
    RiempiTutteLeViste();
    messaggi.mostrati.clear();
    Esporta(LISTA_ENIGMA2_V4);
    const auto db = LeggiLamedbRigoroso(File("lamedb"));
    ASSERT_EQ(db.transponder.size(), NumTransponder);
    EXPECT_EQ(FrequenzaDeiServizi(db).size(), db.servizi.size());
    EXPECT_EQ(db.servizi.back().ns, Transponder[0].namespaceAtteso);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestoElementiTralasciati({.transponder = 1})));
}

// Zapit names a transponder by its position and frequency as well: the pairs stay apart there too.
TEST_F(ChiaviEnigma, NeutrinoTieneDistintiITransponderDelleCoppie) {
    Esporta(LISTA_NEUTRINO3);
    const auto servizi = LeggiServiziZapitRigoroso(File("services.xml"));
    std::size_t transponder = 0;
    for (const auto& sat : servizi.satelliti)
        transponder += sat.transponder.size();
    EXPECT_EQ(transponder, NumTransponder);
    for (const auto& b : LeggiBouquetZapitRigoroso(File("ubouquets.xml")))
        for (const auto& v : b.voci) {
            const auto* s = ServizioDellaVoce(servizi, v);
            EXPECT_NE(s, nullptr) << v.sid;
        }
}

namespace {

struct DatabaseRifiutato {
    const char* nome;
    const char* testo;
};

// Databases that a receiver would load with a transponder lost or a service without its transponder.
const DatabaseRifiutato Rifiutati[] = {
    {"ChiaveDueVolte", "eDVB services /4/\ntransponders\n"
                       "00300000:0001:005e\n\ts 12322000:27500000:1:3:48:2:0\n/\n"
                       "00300000:0001:005e\n\ts 12360000:27500000:1:3:48:2:0\n/\n"
                       "end\nservices\nend\n"},
    {"ServizioSenzaTransponder", "eDVB services /4/\ntransponders\n"
                                 "0030B022:0001:005e\n\ts 12322000:27500000:1:3:48:2:0\n/\n"
                                 "end\nservices\n"
                                 "0100:00300000:0001:005E:1:1\nA\np:NETWORK\n"
                                 "end\n"},
};

void PrintTo(const DatabaseRifiutato& d, std::ostream* os) {
    *os << d.nome;
}

class LetturaRigorosaRifiuta : public ::testing::TestWithParam<DatabaseRifiutato> {};

} // namespace

TEST_P(LetturaRigorosaRifiuta, IlDatabase) {
    EXPECT_THROW(LeggiLamedbRigoroso(GetParam().testo), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(ChiaviEnigma, LetturaRigorosaRifiuta, ::testing::ValuesIn(Rifiutati),
                         [](const auto& info) { return std::string(info.param.nome); });
