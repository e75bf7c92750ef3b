/*
 * Fills the model with two fixed channel lists and gives the tests the steps to export them, read
 * a written file back and have its XML checked. The tables refer to one another by position: a
 * channel holds the index of its transponder, a transponder the slot of its satellite, a favourite
 * group the indices of its channels. Inserting an entry in the middle of a table therefore shifts
 * what the others point to. The names, numbers and flags chosen here reappear in the tests'
 * expected values, so both have to change together.
 */
#include "ListaLinux.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "exchange/TabellaFormati.h"
#include "platform/desktop/CercaProgramma.h"
#include "platform/desktop/Processi.h"

void ListaLinux::ListaRicca() {
    auto& l = m();
    ImpostaNome(l.TabSatelliti[0], "Astra 19.2E");
    l.TabSatelliti[0].Gradi = 192;
    // Positions are tenths of a degree counted eastwards through 3600, so a western one is 3600
    // minus its degrees: 3600 - 3550 = 50, which is 5.0 W.
    l.TabSatelliti[1].Gradi = 3550; // no name: 5.0 W
    ImpostaNome(l.TabSatelliti[2], "Hot & <Bird> \"13\" \xE9\x80");
    l.TabSatelliti[2].Gradi = 130;
    ImpostaNome(l.TabSatelliti[3], "Vuoto");
    l.TabSatelliti[3].Gradi = 3300;

    // The last argument packs the tuning: FEC in the high nibble, modulation in bits 0x0C,
    // polarisation in the low two bits. 0x31 is FEC 3 (3/4) with polarisation 1 (H); 0x53 is FEC 5
    // (7/8) with polarisation 3 (L).
    auto t0 = TransponderDiProva(11778, 0, 0x31); // H, 3/4
    t0.NID = 1;
    t0.TID = 0x044D;
    auto t1 = TransponderDiProva(11362, 0, 0x2C); // V, DVB-S2 8PSK, 2/3
    t1.Pilot = 1;
    t1.Spectrum = 2;
    t1.NID = 0x85;
    t1.TID = 0;
    auto t2 = TransponderDiProva(11000, 1, 0x00);
    t2.NID = 0;
    t2.TID = 5;
    auto t3 = TransponderDiProva(12000, 3, 0x01); // no channels
    auto t4 = TransponderDiProva(698, SatelliteTerrestre, 0);
    auto t5 = TransponderDiProva(10719, 2, 0x53); // L, 7/8
    t5.NID = 0x13E;
    t5.TID = 0x3E8;
    l.TabTransponder = {t0, t1, t2, t3, t4, t5};

    DatiProvider p0;
    ImpostaNome(p0, "ARD & Co");
    l.TabProvider = {p0, DatiProvider{}};

    // The order fixes the numbers the exports give: c0 is number 1 and c6 number 7. c5 sits on the
    // terrestrial transponder and leaves a gap at 6.
    auto c0 = CanaleDiProva("Das Erste", 0x6FEE, 0);
    c0.NumVPid = 1;
    c0.VPid = {101};
    c0.TipoVPid = {1};
    c0.NumAPid = 1;
    c0.APid = {102};
    c0.LinguaAPid = {6};
    c0.NumTPid = 1;
    c0.TPid = {PidSub | 104};
    c0.TipoTPid = {1};
    c0.PCR = 101;
    c0.PMT = 100;
    c0.IndiceProvider = 0;
    auto c1 = CanaleDiProva("Radio \xE9t\xE9\x80", 1, 0);
    c1.Flag = FlagRadio;
    c1.NumAPid = 1;
    c1.APid = {0x0101};
    c1.LinguaAPid = {255};
    auto c2 = CanaleDiProva("HD <&>", 0x1234, 1);
    c2.NumVPid = 1;
    c2.VPid = {0xA2};
    c2.TipoVPid = {1};
    c2.NumAPid = 1;
    c2.APid = {PidAC3 | 0x60};
    c2.LinguaAPid = {0};
    c2.PCR = 0xA2;
    c2.PMT = -1;
    c2.Flag = FlagSalta;
    c2.IndiceProvider = 1;
    auto c3 = CanaleDiProva("\xA0", 7, 2);
    c3.Flag = FlagBloccato | FlagSalta;
    auto c4 = CanaleDiProva("Dati\nriga", 0, 2);
    c4.Flag = FlagBloccato;
    auto c5 = CanaleDiProva("Terrestre", 9, 4);
    // SID 0x8001 is negative as a 16-bit value, so an export that sign-extends it would not print
    // 8001.
    auto c6 = CanaleDiProva("", static_cast<std::int16_t>(0x8001), 5);
    c6.NumVPid = 1;
    c6.VPid = {0x200};
    c6.TipoVPid = {1};
    l.TabCanali = {c0, c1, c2, c3, c4, c5, c6};

    DatiPreferito g0;
    ImpostaNome(g0, "Preferiti \x80");
    // Channel 0 is listed twice and channel 5 is terrestrial: a repeated entry has to survive the
    // export while the terrestrial one drops out.
    g0.IndiciCanali = {0, 2, 0, 5};
    g0.IdCanali = {0, 0, 0, 0};
    g0.NumVoci = 4;
    DatiPreferito g1;
    g1.IndiciCanali = {1};
    g1.IdCanali = {0};
    g1.NumVoci = 1;
    l.TabPreferiti = {g0, g1};
    // Comes after the tables are complete; a test that adds channels later has to call it again.
    RiempiTutteLeViste();
}

void ListaLinux::ListaAiLimiti() {
    auto& l = m();
    ImpostaNome(l.TabSatelliti[0], "Astra 19.2E");
    l.TabSatelliti[0].Gradi = 192;
    l.TabSatelliti[1].Gradi = 3550; // 5.0 W, no name
    ImpostaNome(l.TabSatelliti[2], "Zero, \"0.0\" & <co>");
    l.TabSatelliti[2].Gradi = 0;
    ImpostaNome(l.TabSatelliti[3], std::string(255, 'S'));
    l.TabSatelliti[3].Gradi = 3300; // 30.0 W
    ImpostaNome(l.TabSatelliti[4], "Sat \x01\n\xE9\x80");
    l.TabSatelliti[4].Gradi = 1801; // 179.9 W

    auto s = TransponderDiProva(11778, 0, 0x31);  // DVB-S H 3/4
    auto s2 = TransponderDiProva(11362, 0, 0x2C); // DVB-S2 8PSK V 2/3
    s2.Pilot = 1;
    auto ovest = TransponderDiProva(11000, 1, 0x00); // DVB-S V auto
    auto zero = TransponderDiProva(3700, 2, 0x94);   // DVB-S2 QPSK V 9/10, C band
    auto trenta = TransponderDiProva(12750, 3, 0x78 | 0x01);
    // 60536 does not fit a signed 16-bit field and is stored as 60536 - 65536 = -5000, so the
    // frequency must be read back as unsigned.
    auto lontano = TransponderDiProva(static_cast<std::int16_t>(-5000), 4, 0xC0 | 0x0B); // 60536 MHz, code 12
    auto terra = TransponderDiProva(698, SatelliteTerrestre, 0);
    s.NID = 1;
    s.TID = 0x044D;
    s2.NID = 0x85;
    ovest.NID = 0;
    ovest.TID = 5;
    zero.NID = 0x13E;
    zero.TID = 0x3E8;
    trenta.NID = 0x0002;
    trenta.TID = 0x7D0;
    l.TabTransponder = {s, s2, ovest, zero, trenta, lontano, terra};

    DatiProvider virgole, lungo;
    ImpostaNome(virgole, "Sky, Inc, Ltd");
    // 120 + 1 + 134 = 255 characters, with the comma inside the name.
    ImpostaNome(lungo, std::string(120, 'P') + "," + std::string(134, 'Q'));
    l.TabProvider = {virgole, lungo};

    auto tv = CanaleDiProva(std::string(255, 'A'), 0x6FEE, 0);
    tv.NumVPid = 1;
    tv.VPid = {0x101};
    tv.NumAPid = 1;
    tv.APid = {PidAC3 | 0x102};
    tv.NumTPid = 1;
    tv.TPid = {PidSub | 0x104};
    tv.PCR = 0x101;
    tv.PMT = 0x100;
    tv.IndiceProvider = 1;
    auto hd = CanaleDiProva("HD <&> \"x\" \xE9", 0x1234, 1);
    hd.NumVPid = 1;
    hd.VPid = {0xA2};
    hd.NumAPid = 1;
    hd.APid = {PidDTS | 0x60};
    hd.IndiceProvider = 0;
    auto radio = CanaleDiProva("Radio\x01\x1F\t\x7F", 2, 0);
    radio.Flag = FlagRadio;
    radio.NumAPid = 1;
    radio.APid = {0x0201};
    auto radioSenzaPid = CanaleDiProva("Radio muta", 3, 2);
    radioSenzaPid.Flag = FlagRadio | FlagBloccato;
    auto datiNulli = CanaleDiProva("Dati, nulli", 4, 2);
    datiNulli.NumVPid = 1;
    datiNulli.VPid = {0};
    datiNulli.NumAPid = 1;
    datiNulli.APid = {0};
    datiNulli.Flag = FlagSalta | FlagBloccato;
    auto senzaPid = CanaleDiProva(std::string(250, 'D') + "\n\xE0\xFF", 5, 3);
    senzaPid.IndiceProvider = 0;
    auto s2tv = CanaleDiProva("", 6, 3);
    s2tv.NumVPid = 1;
    s2tv.VPid = {0x200};
    auto trentaOvest = CanaleDiProva("\xA0", 7, 4);
    trentaOvest.NumAPid = 1;
    trentaOvest.APid = {0x300};
    auto sidZero = CanaleDiProva("Senza SID", 0, 4);
    auto lontanoTv = CanaleDiProva("Lontano", 8, 5);
    // 0x1FFF and 0x1FFE are the top of the 13-bit PID range.
    lontanoTv.NumVPid = 1;
    lontanoTv.VPid = {0x1FFF};
    lontanoTv.NumAPid = 1;
    lontanoTv.APid = {0x1FFE};
    auto cifre = CanaleDiProva("1,2,3", static_cast<std::int16_t>(0xFFFF), 5);
    cifre.NumVPid = 1;
    cifre.VPid = {0x30};
    cifre.NumAPid = 1;
    cifre.APid = {0x31};
    auto terrestre = CanaleDiProva("Terrestre", 9, 6);
    l.TabCanali = {tv,   hd,          radio,   radioSenzaPid, datiNulli, senzaPid,
                   s2tv, trentaOvest, sidZero, lontanoTv,     cifre,     terrestre};

    DatiPreferito lungo255;
    ImpostaNome(lungo255, std::string(255, 'G'));
    lungo255.IndiciCanali = {0, 3, 4, 9};
    lungo255.IdCanali = {0, 0, 0, 0};
    lungo255.NumVoci = 4;
    l.TabPreferiti = {lungo255};
    RiempiTutteLeViste();
}

// The format table supplies both the writer and the file name. The function returns void because
// ASSERT_TRUE needs it; a failed assertion leaves only this function, and the calling test runs
// on. The false asks for the whole list, not just the selected rows.
void ListaLinux::EsportaInCartella(const std::string& cartella, std::int16_t tipo) {
    const auto* f = FormatoDi(tipo);
    ASSERT_TRUE(f && f->esporta && f->esporta->scrivi);
    ASSERT_TRUE(f->esporta->scrivi(cartella + "/" + f->esporta->finale, false));
}

// Binary mode keeps line ends and control bytes as written, so exact comparisons hold. A missing
// file throws, which keeps it apart from an empty one.
std::string ListaLinux::Leggi(const std::string& cartella, const std::string& nome) {
    std::ifstream f(cartella + "/" + nome, std::ios::binary);
    if (!f) throw std::runtime_error("missing file " + nome);
    return {std::istreambuf_iterator<char>(f), {}};
}

// A missing xmllint throws instead of returning false, so that an incomplete installation is not
// taken for malformed XML. With --noout the tool only parses and does not print the document.
bool ListaLinux::XmlValido(const std::string& percorso) {
    const std::string xmllint = CercaProgramma("xmllint");
    if (xmllint.empty()) throw std::runtime_error("xmllint (libxml2-utils) is not installed");
    return EseguiEAttendi(xmllint, {"--noout", percorso});
}
