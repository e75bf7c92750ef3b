// Whole exports into a folder: every file the receivers read, read back by the strict reader and by xmllint.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "LetturaRigorosa.h"
#include "LetturaZapit.h"
#include "ListaLinux.h"
#include "exchange/TabellaFormati.h"
#include "formatcore/ElementiTralasciati.h"
#include "formats/linux_enigma/EsportaEnigma.h"
#include "formats/linux_enigma/EsportaNeutrino.h"
#include "formats/satcodx/ListaSatcoDX.h"
#include "model/Modello.h"
#include "platform/codici/CodePage1252.h"
#include "support/CampioniPubblici.h"
#include "support/TestoDiProva.h"

namespace fs = std::filesystem;

namespace {

using Chiave = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>;

// Exports into a folder and looks at the result from outside, through file contents, file names
// and the strict readers. GoogleTest builds a new fixture object for each test, so the folder is
// requested anew each time; exports within one test share it, and a later one meets the files of
// the earlier one.
class CartelleLinux : public ListaLinux {
protected:
    std::string cartella = CartellaTemporanea();

    // Hands back the writer's own result instead of asserting it, because one test expects the
    // export to fail. The format must have a fixed file name, since that name is appended to the
    // folder; solo limits the export to the selected channels.
    bool Esporta(std::int16_t tipo, bool solo = false) {
        const auto* f = FormatoDi(tipo);
        EXPECT_TRUE(f && f->esporta && f->esporta->scrivi && f->esporta->nomeFisso);
        return f->esporta->scrivi(cartella + "/" + f->esporta->finale, solo);
    }
    std::string File(const std::string& nome) { return Leggi(cartella, nome); }
    bool Esiste(const std::string& nome) { return fs::exists(cartella + "/" + nome); }
    // The full set of names lets a test prove that nothing else was left in the folder, which
    // Esiste cannot do.
    std::set<std::string> NomiNellaCartella() {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(cartella))
            r.insert(e.path().filename().string());
        return r;
    }

    // Reads an Enigma 2 folder back strictly: every bouquet's entries name services of lamedb, type included.
    std::map<std::string, BouquetLetto> BouquetEnigma2(const Lamedb& db) {
        // Collected first so that each bouquet entry can be looked up by its whole key; an entry
        // that differs from the database in a single field counts as missing.
        std::set<Chiave> servizi;
        for (const auto& s : db.servizi)
            servizi.insert(ChiaveServizio(s));
        std::map<std::string, BouquetLetto> bouquet;
        // Television and radio have an index each. The files named there are read in turn and kept
        // under their file names, so a bouquet file that no index lists does not appear in the
        // result.
        for (const std::string estensione : {".tv", ".radio"}) {
            for (const auto& nome : LeggiIndiceBouquetRigoroso(File("bouquets" + estensione), estensione)) {
                auto b = LeggiBouquetRigoroso(File(nome));
                for (const auto& v : b.voci) {
                    // A marker is only a line of text in the bouquet and has no service to look
                    // up.
                    if (!v.marcatore) {
                        EXPECT_TRUE(servizi.count(ChiaveServizio(v))) << nome;
                    }
                }
                bouquet[nome] = b;
            }
        }
        return bouquet;
    }
};

// Shortens a bouquet to strings that are easy to compare, in file order and with repeats. SID
// 0x6FEE under namespace 0x00C00000 becomes "6FEE:C00000", without leading zeros; a marker becomes
// "marker " and its text.
std::vector<std::string> Riferimenti(const BouquetLetto& b) {
    std::vector<std::string> r;
    for (const auto& v : b.voci) {
        char testo[64];
        std::snprintf(testo, sizeof testo, "%X:%X", v.sid, v.ns);
        r.push_back(v.marcatore ? "marker " + v.descrizione : testo);
    }
    return r;
}

} // namespace

TEST_F(CartelleLinux, Enigma2SiRileggeConLaLetturaRigorosa) {
    ListaRicca();
    for (std::int16_t tipo : {LISTA_ENIGMA2, LISTA_ENIGMA2_V4}) {
        ASSERT_TRUE(Esporta(tipo));
        const auto db = LeggiLamedbRigoroso(File("lamedb"));
        EXPECT_EQ(db.versione, tipo == LISTA_ENIGMA2 ? 3 : 4);
        EXPECT_EQ(db.ultimaRiga, "Exported by Vestrelle Ver.1.0.0");
        // Of the six transponders, 12000 has no channels and 698 is terrestrial, which leaves
        // 11778, 11362, 11000 and 10719.
        ASSERT_EQ(db.transponder.size(), 4u) << "with channels, not terrestrial";
        ASSERT_EQ(db.servizi.size(), 6u) << "all but the terrestrial channel";
        // The model's names are Windows-1252 and come out in UTF-8: byte 0x80 turns into the euro
        // sign. A lone no-break space becomes "No Name", a line feed an underscore, and an empty
        // name stays empty here.
        const std::vector<std::string> nomi = {
            "Das Erste", "Radio \xC3\xA9t\xC3\xA9\xE2\x82\xAC", "HD <&>", "No Name", "Dati_riga", ""};
        // Numbers are positions in the channel table counted from 1, so the terrestrial channel at
        // 6 leaves a gap instead of moving the last one up.
        const std::vector<int> numeri = {1, 2, 3, 4, 5, 7};
        // The two 192s are the channels that have neither a video PID nor the radio flag.
        const std::vector<int> tipi = {1, 2, 25, 192, 192, 1};
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(db.servizi[i].nome, nomi[i]);
            EXPECT_EQ(db.servizi[i].numero, numeri[i]);
            EXPECT_EQ(db.servizi[i].tipo, tipi[i]);
        }
        // After "c:" come two digits for the kind of PID and four for its value in hex: video 101
        // is 0065, audio 102 is 0066, teletext 104 is 0068, and PCR is 101 again.
        EXPECT_EQ(db.servizi[0].dati,
                  (std::vector<std::string>{"c:000065", "c:010066", "c:020068", "c:030065", "p:ARD & Co"}));

        const auto bouquet = BouquetEnigma2(db);
        // Two providers, All Satellites, three satellites with exported channels and two groups
        // make 8 bouquets, each with a .tv and a .radio file. "Vuoto" has no channels and gets
        // none.
        ASSERT_EQ(bouquet.size(), 16u);
        EXPECT_EQ(bouquet.at("userbouquet.dbe00.tv").nome, "ARD & Co");
        EXPECT_EQ(bouquet.at("userbouquet.dbe01.tv").nome, "Provider 02");
        EXPECT_EQ(bouquet.at("userbouquet.dbe02.tv").nome, "All Satellites");
        // Skipped channels stay in place as markers. The radio channel goes to the .radio file,
        // and the data channel that is not skipped is in neither list.
        EXPECT_EQ(Riferimenti(bouquet.at("userbouquet.dbe02.tv")),
                  (std::vector<std::string>{"6FEE:C00000", "marker HD <&>", "marker \xC2\xA0", "8001:820000"}));
        EXPECT_EQ(Riferimenti(bouquet.at("userbouquet.dbe02.radio")), (std::vector<std::string>{"1:C00000"}));
        EXPECT_EQ(bouquet.at("userbouquet.dbe03.tv").nome, "Astra 19.2E");
        EXPECT_EQ(bouquet.at("userbouquet.dbe04.tv").nome, "Satellite 005.0\xC2\xB0W");
        EXPECT_EQ(bouquet.at("userbouquet.dbe05.tv").nome, "Hot & <Bird> \"13\" \xC3\xA9\xE2\x82\xAC");
        EXPECT_EQ(bouquet.at("userbouquet.dbe06.tv").nome, "Preferiti \xE2\x82\xAC");
        // The group holds channels 0, 2, 0 and 5: the repeat is kept, the terrestrial channel
        // goes.
        EXPECT_EQ(Riferimenti(bouquet.at("userbouquet.dbe06.tv")),
                  (std::vector<std::string>{"6FEE:C00000", "marker HD <&>", "6FEE:C00000"}));
        EXPECT_EQ(bouquet.at("userbouquet.dbe07.radio").nome, "Favorites 002");
        EXPECT_TRUE(XmlValido(cartella + "/satellites.xml"));
    }
}

// In a bouquet a skipped channel becomes a marker, which names no service. The list of locked
// services must still give the real reference, or the lock would be lost.
TEST_F(CartelleLinux, UnCanaleBloccatoESaltatoTieneIlSuoBlocco) {
    ListaRicca();
    ASSERT_TRUE(Esporta(LISTA_ENIGMA2));
    const auto db = LeggiLamedbRigoroso(File("lamedb"));
    std::set<Chiave> servizi;
    for (const auto& s : db.servizi)
        servizi.insert(ChiaveServizio(s));
    const auto bloccati = LeggiBloccatiRigoroso(File("services.locked"));
    ASSERT_EQ(bloccati.size(), 2u);
    for (const auto& v : bloccati) {
        EXPECT_FALSE(v.marcatore);
        EXPECT_TRUE(servizi.count(ChiaveServizio(v)));
    }
    // The namespace DDEAAF8 is worked out from the transponder: 3550 is DDE in hex, and the low
    // half is 11000 (2AF8) plus 8000 for vertical polarisation. A network ID of 0 is written as
    // FFFF.
    EXPECT_EQ(File("services.locked"), "Parentallocked Services\n"
                                       "#SERVICE 1:0:C0:7:5:FFFF:DDEAAF8:0:0:0:\n"
                                       "#SERVICE 1:0:C0:0:5:FFFF:DDEAAF8:0:0:0:\n");
}

TEST_F(CartelleLinux, Enigma1ScriveIlSuoFileDeiProviderEGliIndiciEpl) {
    ListaRicca();
    ASSERT_TRUE(Esporta(LISTA_ENIGMA1));
    EXPECT_EQ(LeggiLamedbRigoroso(File("services")).versione, 2);
    EXPECT_FALSE(Esiste("lamedb"));
    EXPECT_FALSE(Esiste("bouquets.tv"));
    // Provider blocks count up from -180. The second provider has no name and gets a default, and
    // the transponder ID 0 of its service is written as FFFF.
    EXPECT_EQ(File("bouquets"), "eDVB bouquets /2/\n"
                                "bouquets\n"
                                "-180\n"
                                "001 ARD & Co\n"
                                "6FEE:00C00000:044D:0001:1\n"
                                "/\n"
                                "-179\n"
                                "002 Provider\n"
                                "1234:00C00000:FFFF:0085:25\n"
                                "/\n"
                                "end\n"
                                "Edited with Vestrelle Ver.1.0.0\n");
    const auto epl = RigheLF(File("userbouquets.tv.epl"));
    // Three lines for each bouquet, 6 x 3 = 18. Providers have their own file in this format, so
    // numbering starts with All Satellites at 00 and the second group is 05, where Enigma 2 has it
    // at 07.
    ASSERT_EQ(epl.size(), 18u) << "All Satellites, three satellites and two groups";
    EXPECT_EQ(epl[0], "#SERVICE: 4097:7:0:dbe00:0:0:0:0:0:0:/var/tuxbox/config/enigma/userbouquet.dbe00.tv");
    EXPECT_EQ(epl[1], "#TYPE 16385");
    EXPECT_EQ(epl[2], "/var/tuxbox/config/enigma/userbouquet.dbe00.tv");
    EXPECT_EQ(RigheLF(File("userbouquets.radio.epl"))[2], "/var/tuxbox/config/enigma/userbouquet.dbe00.radio");
    EXPECT_EQ(LeggiBouquetRigoroso(File("userbouquet.dbe00.tv")).nome, "All Satellites");
    EXPECT_EQ(LeggiBouquetRigoroso(File("userbouquet.dbe05.radio")).nome, "Favorites 002");
}

// With no channels the files are still written with their complete frame, and All Satellites stays
// as the one bouquet in the index. The Neutrino export then goes into the same folder and writes
// satellites.xml again.
TEST_F(CartelleLinux, UnaListaVuotaDaFileValidi) {
    ASSERT_TRUE(Esporta(LISTA_ENIGMA2));
    EXPECT_EQ(File("lamedb"), "eDVB services /3/\ntransponders\nend\nservices\nend\nExported by Vestrelle Ver.1.0.0\n");
    EXPECT_EQ(File("services.locked"), "Parentallocked Services\n");
    EXPECT_EQ(LeggiBouquetRigoroso(File("userbouquet.dbe00.tv")).nome, "All Satellites");
    EXPECT_EQ(LeggiIndiceBouquetRigoroso(File("bouquets.tv"), ".tv").size(), 1u);
    EXPECT_TRUE(XmlValido(cartella + "/satellites.xml"));
    ASSERT_TRUE(Esporta(LISTA_NEUTRINO3));
    for (const char* nome : {"satellites.xml", "services.xml", "bouquets.xml", "ubouquets.xml"})
        EXPECT_TRUE(XmlValido(cartella + "/" + nome)) << nome;
    EXPECT_EQ(File("bouquets.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zapit>\n"
                                    "\t<Bouquet name=\"All Satellites\" hidden=\"0\" locked=\"0\">\n\t</Bouquet>\n"
                                    "</zapit>\n");
}

TEST_F(CartelleLinux, SoloISelezionatiTengonoIlNumeroDellaTabella) {
    for (std::int16_t i = 0; i < 5; ++i)
        m().TabCanali.push_back(CanaleDiProva("C" + std::to_string(i), static_cast<std::int16_t>(i + 1)));
    m().TabTransponder = {TransponderDiProva(11778)};
    ImpostaNome(m().TabSatelliti[0], "Astra");
    m().TabSatelliti[0].Gradi = 192;
    // The views must be filled before rows can be selected. Rows count from 1, so 1, 4 and 5 are
    // the channels C0, C3 and C4.
    RiempiTutteLeViste();
    for (int riga : {1, 4, 5})
        viste.SelezionaRiga(Vista::Canali, riga, true);
    ASSERT_TRUE(Esporta(LISTA_ENIGMA2, true));
    const auto db = LeggiLamedbRigoroso(File("lamedb"));
    ASSERT_EQ(db.servizi.size(), 3u);
    // Numbered among the selected channels alone, these two would be 2 and 3.
    EXPECT_EQ(db.servizi[1].numero, 4);
    EXPECT_EQ(db.servizi[2].numero, 5);
    EXPECT_EQ(db.transponder.size(), 1u);
}

TEST_F(CartelleLinux, IVecchiBouquetNonPiuScrittiVannoViaGliAltriFileRestano) {
    ListaRicca();
    // The list yields bouquets dbe00 to dbe07, so 07 is replaced and 0c is left over from a longer
    // list. The other three do not fit the exporter's naming, which has two hex digits after
    // "dbe", and may belong to the user.
    for (const char* nome : {"userbouquet.dbe07.tv", "userbouquet.dbe0c.radio", "userbouquet.favourites.tv",
                             "userbouquet.dbe7.tv", "lamedb.bak"})
        std::ofstream(cartella + "/" + nome) << "vecchio\n";
    ASSERT_TRUE(Esporta(LISTA_ENIGMA2));
    EXPECT_TRUE(Esiste("userbouquet.dbe07.tv")) << "written again by this export";
    EXPECT_NE(File("userbouquet.dbe07.tv"), "vecchio\n");
    EXPECT_FALSE(Esiste("userbouquet.dbe0c.radio"));
    EXPECT_EQ(File("userbouquet.favourites.tv"), "vecchio\n");
    EXPECT_EQ(File("userbouquet.dbe7.tv"), "vecchio\n");
    EXPECT_EQ(File("lamedb.bak"), "vecchio\n");
    // rfind with position 0 gives 0 only when the name starts with that prefix.
    for (const auto& nome : NomiNellaCartella())
        EXPECT_NE(nome.rfind(".vestrelle-", 0), 0u) << "temporary file left: " << nome;
}

TEST_F(CartelleLinux, UnaScritturaFallitaLasciaLaCartellaComEra) {
    ListaRicca();
    std::ofstream(cartella + "/satellites.xml") << "vecchio\n";
    std::ofstream(cartella + "/userbouquet.dbe09.tv") << "vecchio\n";
    // A folder that is not empty stands where lamedb should go, so that file cannot be put in
    // place.
    fs::create_directories(cartella + "/lamedb/dentro");
    EXPECT_FALSE(Esporta(LISTA_ENIGMA2));
    ASSERT_EQ(messaggi.mostrati.size(), 2u) << "the terrestrial channel left out, then the failure";
    EXPECT_EQ(messaggi.mostrati[1].tipo, TipoMessaggio::Esclamazione);
    EXPECT_NE(messaggi.mostrati[1].testo.find("Errore"), std::string::npos);
    EXPECT_EQ(File("satellites.xml"), "vecchio\n");
    // No bouquet 09 belongs to this list, so a successful export would delete the file. That it
    // survives shows old bouquets are not removed when the export fails.
    EXPECT_EQ(File("userbouquet.dbe09.tv"), "vecchio\n");
    // The exact set also rules out temporary files and new files written before the failure.
    EXPECT_EQ(NomiNellaCartella(), (std::set<std::string>{"lamedb", "satellites.xml", "userbouquet.dbe09.tv"}));
    EXPECT_FALSE(EsportaListaNeutrino(cartella + "/manca/services.xml", false, LISTA_NEUTRINO2));
}

// The receivers' files hold satellite services only: a terrestrial channel is left out, and the user is told how
// many before anything is written.
TEST_F(CartelleLinux, ICanaliTerrestriTralasciatiSonoContati) {
    ListaRicca();
    // Index 4 is the terrestrial transponder, which brings the channels left out to two.
    m().TabCanali.push_back(CanaleDiProva("Terrestre 2", 10, 4));
    RiempiTutteLeViste();
    for (std::int16_t tipo : {LISTA_ENIGMA1, LISTA_ENIGMA2, LISTA_NEUTRINO3}) {
        // Messages pile up over the loop, and the count below is meant for one export.
        messaggi.mostrati.clear();
        ASSERT_TRUE(Esporta(tipo));
        ASSERT_EQ(messaggi.mostrati.size(), 1u) << tipo;
        EXPECT_NE(messaggi.mostrati[0].testo.find("2 canali"), std::string::npos) << messaggi.mostrati[0].testo;
    }
    messaggi.mostrati.clear();
    viste.SelezionaRiga(Vista::Canali, 1, true);
    ASSERT_TRUE(Esporta(LISTA_ENIGMA2, true));
    // Channels not chosen are not left out; the DVB-S2 transponders go out all the same.
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // Row 1 is a satellite channel, so the message speaks only of the list's single DVB-S2
    // transponder. The text is made in Windows-1252 and converted, because the recorded messages
    // are UTF-8.
    EXPECT_EQ(messaggi.mostrati[0].testo, Cp1252AUtf8(TestoElementiTralasciati({.transponderS2 = 1})));
}

TEST_F(CartelleLinux, NeutrinoScriveQuattroFileXmlValidi) {
    ListaRicca();
    ASSERT_TRUE(Esporta(LISTA_NEUTRINO2));
    for (const char* nome : {"satellites.xml", "services.xml", "bouquets.xml", "ubouquets.xml"}) {
        EXPECT_TRUE(XmlValido(cartella + "/" + nome)) << nome;
        EXPECT_NO_THROW(RigheLF(File(nome))) << nome;
    }
    const auto servizi = RigheLF(File("services.xml"));
    EXPECT_EQ(servizi[1], "<zapit api=\"2\">");
    // Frequencies are in kHz and western positions negative: 3550 - 3600 = -50. IDs of 0 and a PMT
    // of -1 become FFFF. Polarisation and FEC are renumbered: L is 3 in the model and 2 here, and
    // FEC code 5 (7/8) is written as 7.
    const std::vector<std::string> attese = {
        "\t<sat name=\"Astra 19.2E\" diseqc=\"0\" position=\"192\">",
        "\t\t<TS id=\"044D\" on=\"0001\" frq=\"11778000\" inv=\"2\" sr=\"27500000\" fec=\"3\" pol=\"0\" mod=\"0\" "
        "sys=\"0\">",
        "\t\t\t<S i=\"6FEE\" n=\"Das Erste\" t=\"1\" v=\"65\" a=\"66\" p=\"65\" pmt=\"64\" tx=\"68\"/>",
        "\t\t\t<S i=\"0001\" n=\"Radio \xC3\xA9t\xC3\xA9\xE2\x82\xAC\" t=\"2\"/>",
        "\t\t</TS>",
        "\t\t<TS id=\"FFFF\" on=\"0085\" frq=\"11362000\" inv=\"2\" sr=\"27500000\" fec=\"2\" pol=\"1\" mod=\"9\" "
        "sys=\"1\">",
        "\t\t\t<S i=\"1234\" n=\"HD &lt;&amp;&gt;\" t=\"1\" v=\"A2\" a=\"60\" p=\"A2\" pmt=\"FFFF\"/>",
        "\t\t</TS>",
        "\t</sat>",
        "\t<sat name=\"Satellite 005.0\xC2\xB0W\" diseqc=\"0\" position=\"-50\">",
        "\t\t<TS id=\"0005\" on=\"FFFF\" frq=\"11000000\" inv=\"2\" sr=\"27500000\" fec=\"9\" pol=\"1\" mod=\"0\" "
        "sys=\"0\">",
        "\t\t\t<S i=\"0007\" n=\"No Name\" t=\"C0\"/>",
        "\t\t\t<S i=\"0000\" n=\"Dati_riga\" t=\"C0\"/>",
        "\t\t</TS>",
        "\t</sat>",
        "\t<sat name=\"Hot &amp; &lt;Bird&gt; &quot;13&quot; \xC3\xA9\xE2\x82\xAC\" diseqc=\"0\" position=\"130\">",
        "\t\t<TS id=\"03E8\" on=\"013E\" frq=\"10719000\" inv=\"2\" sr=\"27500000\" fec=\"7\" pol=\"2\" mod=\"0\" "
        "sys=\"0\">",
        "\t\t\t<S i=\"8001\" n=\"No Name\" t=\"1\" v=\"200\"/>",
        "\t\t</TS>",
        "\t</sat>",
        "</zapit>",
    };
    // Everything after the XML declaration and the root tag is compared as a whole, so order
    // counts and an extra satellite or transponder would fail.
    EXPECT_EQ(std::vector<std::string>(servizi.begin() + 2, servizi.end()), attese);

    const auto bouquet = RigheLF(File("bouquets.xml"));
    EXPECT_EQ(bouquet[2], "\t<Bouquet name=\"All Satellites\" hidden=\"0\" locked=\"0\">");
    // Bouquet entries give the frequency in MHz, while services.xml has the same transponder in
    // kHz.
    EXPECT_EQ(bouquet[3], "\t\t<S i=\"6FEE\" n=\"Das Erste\" t=\"044D\" on=\"0001\" s=\"192\" frq=\"11778\" />");
    // The nameless channel keeps an empty name here, although services.xml calls it "No Name".
    EXPECT_NE(std::find(bouquet.begin(), bouquet.end(),
                        "\t\t<S i=\"8001\" n=\"\" t=\"03E8\" on=\"013E\" s=\"130\" frq=\"10719\" />"),
              bouquet.end());
    EXPECT_NE(std::find(bouquet.begin(), bouquet.end(),
                        "\t<Bouquet name=\"Hot &amp; &lt;Bird&gt; &quot;13&quot; \xC3\xA9\xE2\x82\xAC\" hidden=\"0\" "
                        "locked=\"0\">"),
              bouquet.end());
    EXPECT_NE(std::find(bouquet.begin(), bouquet.end(), "\t<Bouquet name=\"Provider 002\" hidden=\"0\" locked=\"0\">"),
              bouquet.end());
    // Favourite groups go into a file of their own, apart from the bouquets made from providers
    // and satellites.
    const auto utente = RigheLF(File("ubouquets.xml"));
    EXPECT_EQ(utente[2], "\t<Bouquet name=\"Preferiti \xE2\x82\xAC\" hidden=\"0\" locked=\"0\">");
    EXPECT_NE(std::find(utente.begin(), utente.end(), "\t<Bouquet name=\"Favorites 002\" hidden=\"0\" locked=\"0\">"),
              utente.end());

    ASSERT_TRUE(Esporta(LISTA_NEUTRINO3));
    EXPECT_EQ(RigheLF(File("services.xml"))[1], "<zapit api=\"3\">");
}

// The SatcoDX lists of real receivers give no PIDs: their television and radio channels still go out as
// television and radio, with no PID the list does not know, and their names keep their letters in UTF-8.
TEST_F(CartelleLinux, LeListeRealiEsconoColTipoEINomiDelFile) {
    struct Campione {
        const char* file;
        std::size_t televisione, radio;
        const char* nome; // one of its names, in UTF-8
    };
    // The last name is split in two literals because a hex escape takes in all hex digits that
    // follow, and the "d" would be read as part of it.
    const Campione campioni[] = {
        {"satcodx/silva_schneider.sdx", 948, 160, "WDR HD K\xC3\xB6ln"},
        {"satcodx/sirfi_turksat.sdx", 368, 166, "CNN T\xC3\x9CRK HD"},
        {"satcodx/telefunken105.sdx", 627, 87,
         "BR Fernsehen S\xC3\xBC"
         "d HD"},
    };
    for (const auto& c : campioni) {
        SCOPED_TRACE(c.file);
        CAMPIONE_O_SALTA(percorso, c.file);
        PreparaImportazione(false);
        ASSERT_TRUE(ImportaListaSatcoDX(percorso));

        ASSERT_TRUE(Esporta(LISTA_ENIGMA2));
        const auto db = LeggiLamedbRigoroso(File("lamedb"));
        std::map<int, std::size_t> tipi;
        for (const auto& s : db.servizi) {
            // Type 25 is counted with type 1, since the expected figures do not separate the two
            // kinds of television service.
            ++tipi[s.tipo == 25 ? 1 : s.tipo];
            // The provider is the only entry; a known PID would add a "c:" entry beside it.
            EXPECT_EQ(s.dati, (std::vector<std::string>{"p:NETWORK"})) << s.nome;
        }
        // Comparing the whole map also fails on a service of any further type, such as 192 for
        // data.
        EXPECT_EQ(tipi, (std::map<int, std::size_t>{{1, c.televisione}, {2, c.radio}}));
        EXPECT_TRUE(std::any_of(db.servizi.begin(), db.servizi.end(), [&](const auto& s) { return s.nome == c.nome; }));
        const auto bouquet = BouquetEnigma2(db);
        EXPECT_EQ(bouquet.at("userbouquet.dbe00.radio").voci.size(), c.radio) << "All Satellites";
        EXPECT_EQ(bouquet.at("userbouquet.dbe00.tv").voci.size(), c.televisione);

        ASSERT_TRUE(Esporta(LISTA_NEUTRINO3));
        std::map<std::uint32_t, std::size_t> tipiZapit;
        bool trovato = false;
        for (const auto& sat : LeggiServiziZapitRigoroso(File("services.xml")).satelliti)
            for (const auto& tp : sat.transponder)
                for (const auto& s : tp.servizi) {
                    ++tipiZapit[s.tipo];
                    // The keys are the attribute names in services.xml: v for video, a for audio,
                    // p for PCR.
                    EXPECT_FALSE(s.pid.count("v") || s.pid.count("a") || s.pid.count("p")) << s.nome;
                    trovato |= s.nome == c.nome;
                }
        EXPECT_EQ(tipiZapit, (std::map<std::uint32_t, std::size_t>{{1, c.televisione}, {2, c.radio}}));
        EXPECT_TRUE(trovato);
    }
}
