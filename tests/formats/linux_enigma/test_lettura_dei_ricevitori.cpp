// A list at the formats' limits exported for every Linux receiver and read back by the rules of the receivers' own
// loaders: every line read whole, every record where the loader looks for it, every reference naming a service
// the receiver holds, every transponder tuned as the list describes it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "LetturaRigorosa.h"
#include "LetturaZapit.h"
#include "ListaLinux.h"
#include "model/Modello.h"

namespace {

using Chiave = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>;

// Each test gets the list at the limits and a folder of its own. A test that exports several
// formats writes them one after the other into that folder, so the files must be read before the
// next Esporta.
class LetturaDeiRicevitori : public ListaLinux {
protected:
    std::string cartella = CartellaTemporanea();

    void SetUp() override {
        ListaLinux::SetUp();
        ListaAiLimiti();
    }
    void Esporta(std::int16_t tipo) { EsportaInCartella(cartella, tipo); }
    std::string File(const std::string& nome) { return Leggi(cartella, nome); }

    // satellites.xml as both receivers read it: each satellite with channels once, at its signed position.
    std::map<int, SatelliteXml> Satelliti() {
        std::map<int, SatelliteXml> r;
        // emplace refuses a position already present, so a satellite written twice fails here with
        // its position instead of quietly replacing the first.
        for (const auto& s : LeggiSatellitesXmlRigoroso(File("satellites.xml")))
            EXPECT_TRUE(r.emplace(s.posizione, s).second) << s.posizione;
        return r;
    }
};

std::set<Chiave> ServiziDi(const Lamedb& db) {
    std::set<Chiave> r;
    for (const auto& s : db.servizi)
        r.insert(ChiaveServizio(s));
    return r;
}

// The transponder of satellites.xml the receiver tunes for a database or services.xml transponder.
const TransponderXml* InSatellitesXml(const std::map<int, SatelliteXml>& satelliti, int posizione, std::uint32_t khz) {
    // The databases may give a position as 0 to 3599, while satellites.xml is signed: 3300 is
    // looked up as -300, and a position that is already negative passes unchanged. The first
    // transponder with the same frequency in kHz is taken, without comparing polarisation. The
    // pointer returned reaches into the caller's map and lasts as long as that map.
    const auto it = satelliti.find(posizione > 1800 ? posizione - 3600 : posizione);
    if (it == satelliti.end()) return nullptr;
    for (const auto& t : it->second.transponder)
        if (t.frequenza == khz) return &t;
    return nullptr;
}

} // namespace

TEST_F(LetturaDeiRicevitori, Enigma2LeggeOgniServizioEOgniRiferimento) {
    for (std::int16_t tipo : {LISTA_ENIGMA2, LISTA_ENIGMA2_V4}) {
        SCOPED_TRACE(tipo);
        Esporta(tipo);
        EXPECT_TRUE(XmlValido(cartella + "/satellites.xml"));
        const auto satelliti = Satelliti();
        const auto db = LeggiLamedbRigoroso(File("lamedb"));
        // The counts are asserted before the references are checked: a service lost by the export
        // would otherwise show up as a string of broken references. Channels that are not on a
        // satellite have no place in this count.
        ASSERT_EQ(db.servizi.size(), static_cast<std::size_t>(CanaliSatelliteAiLimiti));
        ASSERT_EQ(db.transponder.size(), 6u);
        for (const auto& t : db.transponder) {
            const auto* xml =
                InSatellitesXml(satelliti, t.posizione, static_cast<std::uint32_t>(std::stoul(t.campi[0])));
            ASSERT_NE(xml, nullptr) << t.campi[0];
            EXPECT_EQ(xml->sistema == 1, t.dvbs2);
        }
        const auto servizi = ServiziDi(db);
        std::size_t riferimenti = 0;
        for (const std::string estensione : {".tv", ".radio"}) {
            // The bouquet files are found as the receiver finds them, through the names in the
            // index, so a file named there must exist and be readable. Markers name no service and
            // are passed over.
            for (const auto& nome : LeggiIndiceBouquetRigoroso(File("bouquets" + estensione), estensione)) {
                for (const auto& v : LeggiBouquetRigoroso(File(nome)).voci) {
                    if (v.marcatore) continue;
                    EXPECT_TRUE(servizi.count(ChiaveServizio(v))) << nome << " " << v.tipo << ":" << v.sid;
                    ++riferimenti;
                }
            }
        }
        // Without this count the loops above would also pass on empty bouquets.
        EXPECT_GT(riferimenti, 0u);
        for (const auto& v : LeggiBloccatiRigoroso(File("services.locked")))
            EXPECT_TRUE(servizi.count(ChiaveServizio(v))) << "services.locked " << v.sid;
    }
}

TEST_F(LetturaDeiRicevitori, Enigma1LeggeIlSuoDatabaseEIBouquetDeiProvider) {
    Esporta(LISTA_ENIGMA1);
    const auto db = LeggiLamedbRigoroso(File("services"));
    EXPECT_EQ(db.versione, 2);
    ASSERT_EQ(db.servizi.size(), static_cast<std::size_t>(CanaliSatelliteAiLimiti));
    const auto servizi = ServiziDi(db);
    // In this format the file "bouquets" holds the provider bouquets with their entries, while the
    // user's bouquets have files of their own, such as the one read below.
    const auto provider = LeggiBouquetEnigma1Rigoroso(File("bouquets"));
    ASSERT_EQ(provider.size(), 2u);
    for (const auto& b : provider)
        for (const auto& v : b.voci)
            EXPECT_TRUE(servizi.count(ChiaveServizio(v))) << b.nome << " " << v.tipo << ":" << v.sid;
    EXPECT_EQ(provider[0].voci.size(), 2u);
    for (const auto& v : LeggiBouquetRigoroso(File("userbouquet.dbe00.tv")).voci) {
        if (!v.marcatore) {
            EXPECT_TRUE(servizi.count(ChiaveServizio(v))) << v.sid;
        }
    }
}

TEST_F(LetturaDeiRicevitori, NomiEProviderRestanoSuUnaRigaSenzaVirgole) {
    Esporta(LISTA_ENIGMA2);
    const auto db = LeggiLamedbRigoroso(File("lamedb"));
    EXPECT_EQ(db.servizi[0].nome, std::string(254, 'A'));
    // The whole data line fills the 254 bytes: 36 for the fields before the provider, 2 for "p:",
    // 120 for the P's, 1 for the replaced character and 95 for the Q's that still fit.
    EXPECT_EQ(db.servizi[0].dati.back(), "p:" + std::string(120, 'P') + "_" + std::string(254 - 120 - 1 - 2 - 36, 'Q'));
    EXPECT_EQ(db.servizi[1].dati.back(), "p:Sky_ Inc_ Ltd");
    // Cut at the line's limit, never inside a letter's UTF-8 sequence.
    EXPECT_EQ(db.servizi[5].nome, std::string(250, 'D') + "_\xC3\xA0");
    EXPECT_EQ(db.servizi[10].nome, "1,2,3") << "a comma in a name line is the name's own";
    const auto gruppo = LeggiBouquetRigoroso(File("userbouquet.dbe08.tv"));
    // "#NAME " takes 6 of the 254 bytes, which leaves 248 for the name.
    EXPECT_EQ(gruppo.nome, std::string(254 - 6, 'G'));
    const auto satellite = LeggiBouquetRigoroso(File("userbouquet.dbe06.tv"));
    EXPECT_EQ(satellite.nome, std::string(254 - 6, 'S'));
}

TEST_F(LetturaDeiRicevitori, INamespaceStannoSottoLaPosizioneDelSatellite) {
    Esporta(LISTA_ENIGMA2);
    const auto db = LeggiLamedbRigoroso(File("lamedb"));
    std::set<std::uint32_t> posizioni;
    for (const auto& s : db.servizi)
        posizioni.insert(s.ns >> 16);
    // Unlike satellites.xml, the namespace keeps western positions unsigned: 3300, not -300. The
    // shift drops the lower 16 bits, which may hold a value made from the transponder.
    EXPECT_EQ(posizioni, (std::set<std::uint32_t>{0, 192, 1801, 3300, 3550}));
}

TEST_F(LetturaDeiRicevitori, ITipiDeiServizi) {
    Esporta(LISTA_ENIGMA2_V4);
    const auto db = LeggiLamedbRigoroso(File("lamedb"));
    std::vector<int> tipi;
    for (const auto& s : db.servizi)
        tipi.push_back(s.tipo);
    EXPECT_EQ(tipi, (std::vector<int>{1, 25, 2, 192, 192, 192, 25, 25, 192, 25, 25}));
    Esporta(LISTA_NEUTRINO3);
    std::vector<std::uint32_t> zapit;
    for (const auto& sat : LeggiServiziZapitRigoroso(File("services.xml")).satelliti)
        for (const auto& tp : sat.transponder)
            for (const auto& s : tp.servizi)
                zapit.push_back(s.tipo);
    // zapit's services carry type 1 where Enigma has 25, since DVB-S2 is told by the transponder.
    // The order differs as well, because services.xml groups the channels by satellite and
    // transponder.
    EXPECT_EQ(zapit, (std::vector<std::uint32_t>{1, 2, 1, 192, 192, 192, 1, 1, 192, 1, 1})) << "by satellite";
}

TEST_F(LetturaDeiRicevitori, ZapitLeggeOgniTransponderEOgniVoce) {
    for (std::int16_t tipo : {LISTA_NEUTRINO2, LISTA_NEUTRINO3}) {
        SCOPED_TRACE(tipo);
        Esporta(tipo);
        for (const char* nome : {"satellites.xml", "services.xml", "bouquets.xml", "ubouquets.xml"})
            EXPECT_TRUE(XmlValido(cartella + "/" + nome)) << nome;
        const auto satelliti = Satelliti();
        const auto servizi = LeggiServiziZapitRigoroso(File("services.xml"));
        EXPECT_EQ(servizi.api, tipo == LISTA_NEUTRINO2 ? 2 : 3);
        std::size_t canali = 0;
        for (const auto& sat : servizi.satelliti)
            for (const auto& tp : sat.transponder) {
                const auto* xml = InSatellitesXml(satelliti, sat.posizione, tp.frequenza);
                ASSERT_NE(xml, nullptr) << tp.frequenza;
                EXPECT_EQ(xml->sistema, tp.sistema) << tp.frequenza;
                // The two files number the same modulation differently: 8PSK is 2 in
                // satellites.xml and 9 in services.xml. Comparing the two conditions also catches
                // a transponder that is 8PSK in just one of them.
                EXPECT_EQ(xml->modulazione == 2, tp.modulazione == 9) << tp.frequenza;
                canali += tp.servizi.size();
            }
        EXPECT_EQ(canali, static_cast<std::size_t>(CanaliSatelliteAiLimiti));
        std::size_t voci = 0;
        for (const char* nome : {"bouquets.xml", "ubouquets.xml"})
            for (const auto& b : LeggiBouquetZapitRigoroso(File(nome)))
                for (const auto& v : b.voci) {
                    // A bouquet entry must lead to a service of services.xml; a null result is an
                    // entry the receiver could not tune.
                    EXPECT_NE(ServizioDellaVoce(servizi, v), nullptr) << nome << " " << b.nome << " " << v.sid;
                    ++voci;
                }
        EXPECT_GT(voci, 0u);
    }
}
