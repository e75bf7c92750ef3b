// The own round trip of the text families: a list whose names hold control bytes, commas, quotes, non-ASCII
// characters and 255 characters, on satellites east and west, with DVB-S and DVB-S2 transponders and TV and radio
// channels, is exported, the list emptied, the file imported and each channel compared on what the family holds.
#include <gtest/gtest.h>
#include <utility>

#include <algorithm>
#include <functional>
#include <map>

#include "formatcore/ElementiTralasciati.h"
#include "formatcore/TestoScritto.h"
#include "formats/hyundai/ListaHyundai.h"
#include "formats/lyngsat/ListaLyngsat.h"
#include "formats/nokia9701/ListaNokia9701.h"
#include "formats/satcodx/ListaSatcoDX.h"
#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "platform/codici/CodePage1252.h"
#include "support/ModelloDiProva.h"
#include "support/TestoDiProva.h"

namespace {

// 254 N and a closing Z make 255 characters, so a name that loses only its last character no
// longer compares equal.
const std::string NomeLungo = std::string(254, 'N') + "Z";

struct CanaleRicco {
    std::string nome;
    std::int16_t sid;
    std::int16_t tp;
    bool radio;
};

// Four satellites (east, west, just west of 0 and at 180 degrees), one transponder each, DVB-S2 on two of them.
void CostruisciListaTesto() {
    SvuotaLista();
    auto& m = Lista();
    m.ListaAperta = true;
    const std::pair<const char*, std::int16_t> satelliti[] = {
        {"Astra 19.2E", 192}, {"Hispasat", 3300}, {"Thor, 0.1W", 3599}, {"Lontano", 1800}};
    // Transponder s goes on satellite s, which is why the tp of a CanaleRicco can index
    // TabTransponder and picks the satellite too.
    for (int s = 0; s < 4; ++s) {
        ImpostaNome(m.TabSatelliti[s], satelliti[s].first);
        m.TabSatelliti[s].Gradi = satelliti[s].second;
        m.TabLNB[s].LNBType = 0x41;
        // For s = 0 to 3 the last argument is 0x30, 0x31, 0x34 and 0x35, so each value of bit 0 is
        // paired with each state of 0x04.
        DatiTransponder tp = TransponderDiProva(static_cast<std::int16_t>(11000 + 100 * s), static_cast<Byte>(s),
                                                static_cast<Byte>((s % 2) | 0x30 | (s >= 2 ? 0x04 : 0)));
        tp.SymbolRate = 27500;
        tp.TID = static_cast<std::int16_t>(100 + s);
        tp.NID = 1;
        tp.ONID = 1;
        tp.IdSatellite = static_cast<std::int16_t>(s);
        tp.IdTransponder = m.NuovoIdTransponder();
        m.AggiungiTransponder(tp);
    }
    // Service IDs must stay unique, because Portati files the channels under them. A \x escape
    // takes in all hex digits that follow it, so a letter from A to F placed right after one would
    // change the byte.
    const CanaleRicco canali[] = {
        {"Rai\nUno", 101, 0, false},
        {"Radio,Due\r", 102, 0, true},
        {"T\xE9l\xE9\x01Sud", 103, 1, false},
        {NomeLungo, 104, 2, false},
        {"Tab\tRadio", 105, 1, true},
        {"Canale \"A\" & <B>", 106, 3, false},
        {"Citt\xE0, Radio \xC0", 107, 3, true},
    };
    for (const auto& c : canali) {
        DatiCanale ch = CanaleDiProva(c.nome, c.sid, c.tp);
        // Only TV channels get a video PID, and the PCR below follows it: service 101 gets video
        // 501, audio 601 and PCR 501, while radio 102 gets audio 602 and PCR 602. The PIDs are not
        // part of the comparison.
        if (!c.radio) ch.NumVPid = 1, ch.VPid = {static_cast<std::int16_t>(c.sid + 400)}, ch.TipoVPid = {2};
        ch.NumAPid = 1, ch.APid = {static_cast<std::int16_t>(c.sid + 500)}, ch.LinguaAPid = {0};
        ch.PCR = c.radio ? ch.APid[0] : ch.VPid[0];
        ch.Flag = c.radio ? FlagRadio : 0;
        ch.IdTransponder = m.TabTransponder[c.tp].IdTransponder;
        ch.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(ch);
    }
    RiempiTutteLeViste();
}

// What comes back of a channel, by service ID.
struct Portato {
    std::string nome;
    bool radio;
    std::int16_t frequenza;
    int orizzontale;
    std::int16_t gradi; // -1 where the family keeps no position
    int dvbs2;          // -1 where the family keeps no system
    // The defaulted comparison covers each member, so a field added here is compared without
    // further code, and Portati must then fill it.
    bool operator==(const Portato&) const = default;
};

struct Famiglia {
    const char* nome;
    std::function<bool(const std::string&)> esporta;
    std::function<bool(const std::string&)> importa;
    // Applied to the expected side only. It describes the loss a family is allowed, and any other
    // difference in a name fails the test.
    std::function<std::string(const std::string&)> nomeLetto; // a name as the family brings it back
    bool posizioni;
    bool sistema;
};

// With scritti the names pass through nomeLetto and give what should come back; without it they
// are taken as read. Fields the family does not hold become -1 on both sides and so compare equal.
// Keying by service ID makes channel order irrelevant, but a repeated ID would overwrite the
// earlier entry.
std::map<std::int16_t, Portato> Portati(const Famiglia& f, bool scritti) {
    const auto& m = Lista();
    std::map<std::int16_t, Portato> p;
    for (const auto& ch : m.TabCanali) {
        const auto& tp = m.TabTransponder[ch.IndiceTransponder];
        p[ch.SID] = {scritti ? f.nomeLetto(ch.Nome) : ch.Nome,
                     (ch.Flag & FlagRadio) != 0,
                     tp.Frequenza,
                     tp.Polarizzazione() & 1,
                     f.posizioni ? m.TabSatelliti[tp.IndiceSatellite].Gradi : std::int16_t{-1},
                     f.sistema ? int{tp.DVBS2()} : -1};
    }
    return p;
}

// Applied to the names expected from Lyngsat DAT: Canale "A" & <B> is expected back as Canale 'A'
// & <B>.
std::string Apostrofi(std::string nome) {
    std::replace(nome.begin(), nome.end(), '"', '\'');
    return nome;
}

} // namespace

class GiroFormatiTesto : public ModelloPulito {};

TEST_F(GiroFormatiTesto, OgniFamigliaRileggeCioCheScrive) {
    // The cuts come after the character replacement, and TogliBlank comes last because a cut can
    // leave a blank at the end. NomeLungo is expected back as 13, 20 or 64 N where there is a cut,
    // and up to its Z for Nokia and Lyngsat. Both Hyundai widths share one importer, as do both
    // SatcoDX versions, and it receives only the path.
    const Famiglia famiglie[] = {
        {"Nokia 9701s", [](const std::string& p) { return EsportaListaNokia9701(p, false); }, ImportaListaNokia9701,
         [](const std::string& n) { return SenzaControllo(n); }, false, false},
        {"Lyngsat DAT", [](const std::string& p) { return EsportaListaLyngsatDAT(p, false); }, ImportaListaLyngsat,
         [](const std::string& n) { return Apostrofi(SenzaControllo(n)); }, true, false},
        {"Hyundai 32", [](const std::string& p) { return EsportaListaHyundai(p, false, 32); }, ImportaListaHyundai,
         [](const std::string& n) { return SostituisciCaratteriSpeciali(n).substr(0, 13); }, true, false},
        {"Hyundai 40", [](const std::string& p) { return EsportaListaHyundai(p, false, 40); }, ImportaListaHyundai,
         [](const std::string& n) { return SostituisciCaratteriSpeciali(n).substr(0, 13); }, true, false},
        {"SatcoDX V.03", [](const std::string& p) { return EsportaListaSatcoDX(p, false, LISTA_SATCODX); },
         ImportaListaSatcoDX, [](const std::string& n) { return TogliBlank(SenzaControllo(n).substr(0, 20)); }, true,
         true},
        {"SatcoDX V.10", [](const std::string& p) { return EsportaListaSatcoDX(p, false, LISTA_SATCODX_V10); },
         ImportaListaSatcoDX, [](const std::string& n) { return TogliBlank(SenzaControllo(n).substr(0, 64)); }, true,
         true},
    };
    for (const auto& f : famiglie) {
        SCOPED_TRACE(f.nome);
        // Rebuilt for each family, since the previous round leaves its imported list in the model.
        CostruisciListaTesto();
        // Must be taken before PreparaImportazione, while the model still holds the list that was
        // built.
        const auto attesi = Portati(f, true);
        // The name has no extension that could hint at the format, and each family writes over the
        // same path.
        const std::string path = CartellaTemporanea() + "/giro";
        ASSERT_TRUE(f.esporta(path));
        PreparaImportazione(false);
        ASSERT_TRUE(f.importa(path));
        // Catches a channel read twice, which the map by service ID would hide.
        EXPECT_EQ(m().NumCanali(), static_cast<int>(attesi.size()));
        const auto letti = Portati(f, false);
        for (const auto& [sid, a] : attesi) {
            SCOPED_TRACE(sid);
            const auto it = letti.find(sid);
            ASSERT_NE(it, letti.end());
            // Checked apart from the whole record so that a failure prints both names; Portato has
            // no printer of its own.
            EXPECT_EQ(it->second.nome, a.nome);
            EXPECT_EQ(it->second, a);
        }
        // A family without satellite positions says so, and nothing else.
        const int satelliti = 4; // the list's
        const std::string tralasciati =
            f.posizioni ? "" : Cp1252AUtf8(TestoElementiTralasciati({.posizioni = satelliti}));
        // Only the first message is compared here; the size check below rules out a second one.
        EXPECT_EQ(messaggi.mostrati.empty() ? "" : messaggi.mostrati.front().testo, tralasciati);
        EXPECT_LE(messaggi.mostrati.size(), 1u);
        // The messages outlive the round, so those of one family would otherwise be counted
        // against the next.
        messaggi.mostrati.clear();
    }
}
