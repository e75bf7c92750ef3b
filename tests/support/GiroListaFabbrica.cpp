/*
 * Builds a varied channel list, exports it through the format of codice_, imports the file again
 * and compares the two models. FormatoDi supplies both writer and reader, and they share the file
 * at percorso. VerificaGiroListaRicca runs the whole sequence on the global list that Lista()
 * returns, so it keeps a copy of the list before emptying it. Esporta, Importa, File and Scrivi
 * also serve tests that check or supply the file's text themselves.
 */
#include "support/GiroListaFabbrica.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "exchange/TabellaFormati.h"
#include "model/AiutiFormati.h"
#include "model/Modello.h"

namespace {

void Satellite(int slot, const std::string& nome, std::int16_t gradi, const DatiLNB& lnb) {
    auto& l = Lista();
    ImpostaNome(l.TabSatelliti[static_cast<std::size_t>(slot)], nome);
    l.TabSatelliti[static_cast<std::size_t>(slot)].Gradi = gradi;
    l.TabLNB[static_cast<std::size_t>(slot)] = lnb;
}

// A video of 0 leaves the video fields as CanaleDiProva made them, and the PCR then falls back on
// the audio PID: "Radio, Uno" gets 0x300.
DatiCanale Canale(const std::string& nome, std::int16_t sid, std::int16_t tp, std::int16_t video, std::int16_t audio,
                  Byte flag) {
    auto c = CanaleDiProva(nome, sid, tp);
    if (video > 0) {
        c.NumVPid = 1;
        c.TipoVPid = {255};
        c.VPid = {video};
    }
    c.NumAPid = 1;
    c.LinguaAPid = {LinguaNessuna};
    c.APid = {audio};
    c.PCR = video > 0 ? video : audio;
    c.Flag = flag;
    return c;
}

// Goes from the channel to its transponder and on to the satellite slot. The reference points into
// l, which must outlive it.
const DatiSatellite& SatelliteDi(const ModelloLista& l, const DatiCanale& c) {
    return l.TabSatelliti[l.TabTransponder[static_cast<std::size_t>(c.IndiceTransponder)].IndiceSatellite];
}

// The slot number that finds the satellite finds its LNB too, since Satellite fills both tables
// under one slot.
const DatiLNB& LnbDi(const ModelloLista& l, const DatiCanale& c) {
    return l.TabLNB[l.TabTransponder[static_cast<std::size_t>(c.IndiceTransponder)].IndiceSatellite];
}

} // namespace

std::size_t ContaParole(std::string riga, std::string (*estrai)(std::string&)) {
    // The line needs at least one character that is not a blank: otherwise the search gives npos
    // and substr throws std::out_of_range.
    riga = riga.substr(riga.find_first_not_of(' '));
    std::size_t n = 0;
    while (!riga.empty()) {
        // estrai has to shorten riga at each call, or the loop does not end. riga is a copy, so
        // the caller's line stays whole.
        estrai(riga);
        ++n;
    }
    return n;
}

bool FileListaFabbrica::Esporta(bool soloSelezionati) {
    return FormatoDi(codice_)->esporta->scrivi(percorso, soloSelezionati);
}

bool FileListaFabbrica::Importa() {
    // A local copy is passed, so codice_ keeps its value whatever leggi does with its argument.
    std::int16_t tipo = codice_;
    return FormatoDi(codice_)->importa->leggi(percorso, tipo).Riuscito();
}

std::string FileListaFabbrica::File() const {
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void FileListaFabbrica::Scrivi(const std::vector<std::string>& righe) const {
    std::ofstream f(percorso, std::ios::binary);
    for (const auto& r : righe)
        f << r << "\r\n";
}

void FileListaFabbrica::CostruisciListaRicca() {
    auto& l = Lista();
    Satellite(0, "Astra 19.2E", 192, DatiLNB{1, 3 | 0x04, 2, 0x41, 0, 0});
    // Gradi counts tenths of a degree eastward: 3590 is 359.0 east, that is 1.0 west, and 3300
    // further down is 30 west.
    Satellite(1, "Thor, 1W \xE9", 3590, DatiLNB{0x0C, 2, 0, 0, 10600, 10600});
    Satellite(2, "Sat Zero", 0, DatiLNB{0, 1 | 0x08, 0, 5, 0, 0});
    Satellite(3, "Hot Bird", 130, DatiLNB{0, 3, 0, 0x40, 9750, 10700});
    Satellite(4, "Ovest 30", 3300, DatiLNB{0, 3, 0, 0x42, 0, 0});
    l.TabTransponder = {TransponderDiProva(11778, 0, 0x31), TransponderDiProva(12603, 0, 0x3C),
                        TransponderDiProva(10872, 1, 0x40), TransponderDiProva(3800, 2, 0x11),
                        TransponderDiProva(11034, 3, 0x20), TransponderDiProva(12000, 4, 0x01)};
    // 40000 does not fit a signed 16-bit field, so it is stored as -25536, which has the same
    // bits. The SID 50000 below becomes -15536 in the same way.
    l.TabTransponder.Scrivi(4).SymbolRate = static_cast<std::int16_t>(40000 - 65536);
    l.TabCanali = {Canale("Das Erste", 28106, 0, 101, 102, 0),
                   Canale("Rai 1, HD", 3401, 1, 0x1FF, 0x200, FlagBloccato),
                   Canale("T\xE9l\xE9 5", static_cast<std::int16_t>(50000 - 65536), 2, 160, 80, FlagCodificato),
                   Canale("Radio, Uno", 7, 3, 0, 0x300, FlagRadio),
                   Canale("Zero", 8, 4, 200, 201, 0),
                   Canale("Ovest", 9, 5, 300, 301, 0)};
    l.TabCanali.Scrivi(0).NumTPid = 1;
    l.TabCanali.Scrivi(0).TipoTPid = {255};
    l.TabCanali.Scrivi(0).TPid = {104};
    // entra addresses these groups as 0 and 1, so the list must hold no group before them.
    for (const char* nome : {"Uno", "Due"}) {
        DatiPreferito p;
        ImpostaNome(p, nome);
        l.TabPreferiti.push_back(p);
    }
    // Keeps the two vectors and NumVoci in step: one more entry in each for every channel added.
    auto entra = [&](std::size_t g, std::int16_t canale) {
        auto& p = l.TabPreferiti.Scrivi(g);
        p.IndiciCanali.push_back(canale);
        p.IdCanali.push_back(0);
        ++p.NumVoci;
    };
    // Channel 3 goes into both groups, so the file has to carry a channel with more than one
    // group.
    entra(0, 0);
    entra(0, 3);
    entra(1, 3);
    RiempiTutteLeViste();
}

// A failed ASSERT leaves only this function; the test that called it goes on.
void FileListaFabbrica::VerificaGiroListaRicca(bool conTensione) {
    CostruisciListaRicca();
    ASSERT_TRUE(Esporta());
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messaggi.mostrati.empty()) << messaggi.mostrati.front().testo;
    // This must be a copy: SvuotaLista empties the very list that Lista() refers to.
    const ModelloLista prima = Lista();
    SvuotaLista();
    // As the import command leaves the list when it replaces it.
    Lista().ModalitaUnione = true;
    ASSERT_TRUE(Importa());
    EXPECT_TRUE(messaggi.mostrati.empty()) << messaggi.mostrati.front().testo;
    const auto& dopo = Lista();
    EXPECT_EQ(ContaSatelliti(), 5);
    EXPECT_EQ(dopo.NumTransponder(), 6);
    ASSERT_EQ(dopo.NumCanali(), prima.NumCanali());
    // Channels are matched by position, so the format has to keep their order.
    for (std::size_t i = 0; i < prima.TabCanali.size(); ++i) {
        const auto& a = prima.TabCanali[i];
        const auto& b = dopo.TabCanali[i];
        EXPECT_EQ(b.Nome, SostituisciCaratteriSpeciali(a.Nome)) << i;
        EXPECT_EQ(b.SID, a.SID) << i;
        EXPECT_EQ(b.VPid, a.VPid) << i;
        EXPECT_EQ(b.APid, a.APid) << i;
        EXPECT_EQ(b.TPid, a.TPid) << i;
        EXPECT_EQ(b.PCR, a.PCR) << i;
        // FlagSalta is masked only on the channel read back, so an import that sets it still
        // passes.
        EXPECT_EQ(b.Flag & ~FlagSalta, a.Flag) << i;
        const auto& ta = prima.TabTransponder[static_cast<std::size_t>(a.IndiceTransponder)];
        const auto& tb = dopo.TabTransponder[static_cast<std::size_t>(b.IndiceTransponder)];
        EXPECT_EQ(tb.Frequenza, ta.Frequenza) << i;
        EXPECT_EQ(tb.SymbolRate, ta.SymbolRate) << i;
        // The file has no column for the system: DVB-S2 comes back as DVB-S.
        EXPECT_EQ(tb.PolModFec, ta.PolModFec & 0xF3) << i;
        // Satellites are compared through the channel, not by slot number, so the import may place
        // them in other slots.
        EXPECT_EQ(SatelliteDi(dopo, b).Nome, SostituisciCaratteriSpeciali(SatelliteDi(prima, a).Nome)) << i;
        EXPECT_EQ(SatelliteDi(dopo, b).Gradi, SatelliteDi(prima, a).Gradi) << i;
        auto lnb = LnbDi(prima, a);
        // Setting both low bits gives the value expected back: 2 becomes 3, and 0x09 becomes 0x0B.
        if (!conTensione) lnb.Alimentazione |= 3;
        EXPECT_EQ(LnbDi(dopo, b), lnb) << i;
    }
    // More than two groups are accepted, but the first two must be the ones written, in the same
    // order.
    ASSERT_GE(dopo.NumPreferiti(), 2);
    EXPECT_EQ(dopo.TabPreferiti[0].IndiciCanali, prima.TabPreferiti[0].IndiciCanali);
    EXPECT_EQ(dopo.TabPreferiti[1].IndiciCanali, prima.TabPreferiti[1].IndiciCanali);
}
