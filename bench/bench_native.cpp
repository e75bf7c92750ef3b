// Opening and saving full native lists: a REC-Z47 file of 12,000 channels (the most its reader takes; the writer
// stops at 6,000, so saving is timed with a 6,000-channel list as well) and a REC-QB8 file of 5,000 channels.
// Each timed at four sizes up to those limits. Goal: each operation under 20 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "Banco.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "native/ListaDL9200.h"
#include "native/ListaRECZ47.h"
#include "native/RecordDL4700.h"
#include "platform/file/FileBinario.h"

namespace {

// Puts the shared model back to its starting state and removes the list it holds. RiempiLista
// calls it before building, and the open benchmarks hand it to MiglioreDi next to the timed read,
// so that a read does not start on top of the previous list.
void ListaVuota() {
    Lista().Reimposta();
    SvuotaLista();
}

// A list at the capacity of a format: satellites, transponders spread over them, channels over the
// transponders (one in eight a radio channel), favourite groups of 80 channels each, providers.
void RiempiLista(int satelliti, int transponder, int canali, int gruppi, int provider) {
    ListaVuota();
    auto& m = Lista();
    for (int s = 0; s < satelliti; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(10 + 50 * s);
        m.TabLNB[s] = {1, 3, static_cast<Byte>(s % 4), 0x41, 0, 0};
    }
    for (int t = 0; t < transponder; ++t) {
        DatiTransponder tp;
        // Stays between 10700 and 12699, which fits the signed 16-bit field.
        tp.Frequenza = static_cast<std::int16_t>(10700 + t % 2000);
        tp.SymbolRate = 27500;
        tp.PolModFec = static_cast<Byte>(0x30 | (t % 2));
        // Satellites are dealt out in turn: with 64 of them, transponder 65 goes to satellite 1.
        // The index and the ID are both stored and must name the same satellite.
        tp.IndiceSatellite = static_cast<Byte>(t % satelliti);
        tp.IdSatellite = m.TabSatelliti[tp.IndiceSatellite].IdSatellite;
        tp.IdTransponder = m.NuovoIdTransponder();
        m.AggiungiTransponder(tp);
    }
    for (int p = 0; p < provider; ++p) {
        DatiProvider pr;
        ImpostaNome(pr, "Provider " + std::to_string(p));
        pr.IdProvider = m.NuovoIdProvider();
        m.AggiungiProvider(pr);
    }
    for (int c = 0; c < canali; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale numero " + std::to_string(c));
        ch.SID = static_cast<std::int16_t>(c + 1);
        // The three PID formulas keep PMT in 100 to 7099, video in 200 to 7199 and audio in 300 to
        // 7299, all below the 13-bit limit of 8192.
        ch.PMT = static_cast<std::int16_t>(100 + c % 7000);
        ch.PCR = ch.PMT;
        ch.NumVPid = 1;
        ch.TipoVPid = {2};
        ch.VPid = {static_cast<std::int16_t>(200 + c % 7000)};
        ch.NumAPid = 1;
        ch.LinguaAPid = {255};
        ch.APid = {static_cast<std::int16_t>(300 + c % 7000)};
        ch.Flag = c % 8 == 0 ? FlagRadio : 0;
        // Needs at least one transponder, or the remainder divides by zero; quota in main
        // guarantees that. The ID is then read from the same entry, so index and ID agree.
        ch.IndiceTransponder = static_cast<std::int16_t>(c % transponder);
        ch.IdTransponder = m.TabTransponder[ch.IndiceTransponder].IdTransponder;
        // With no providers, as in the REC-QB8 lists, the index is -1; the test also avoids a
        // remainder by zero.
        ch.IndiceProvider = provider ? static_cast<std::int16_t>(c % provider) : std::int16_t{-1};
        ch.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(ch);
    }
    for (int g = 0; g < gruppi; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g));
        for (int e = 0; e < 80; ++e) {
            // Entries wrap round on short lists. Twelve groups ask for 960 channels, so with 500
            // channels group 6 starts again inside the list, at 480, and passes from 499 to 0.
            const int c = (g * 80 + e) % canali;
            p.IndiciCanali.push_back(static_cast<std::int16_t>(c));
            p.IdCanali.push_back(m.TabCanali[c].IdCanale);
        }
        p.NumVoci = 80;
        m.AggiungiPreferito(p);
    }
    m.ListaAperta = true;
}

// A REC-Z47 file of 12,000 channel records. Its channel section runs past 0x54000, where the provider count is
// read: with 1598 transponders that count falls on the transponder number and PMT of one channel record, which
// are made 1 and 0 so that the file holds one provider record.
std::vector<Byte> FileRECZ47Grande(const std::vector<Byte>& base) {
    constexpr int P = 1598, C = 12000;
    // The header comes from a file already saved by the writer, so base must hold at least 0x4000
    // bytes. The sections after it are written anew from the current Lista(), which must still be
    // filled.
    std::vector<Byte> file(base.begin(), base.begin() + 0x4000);
    ScrittoreByte w;
    w.Dati() = std::move(file);
    w.Vai(0x4000);
    w.U16LE(128);
    w.U16LE(P);
    w.U16LE(C);
    w.U32LE(MarkerApertura);
    const auto& m = Lista();
    // The satellite table is written twice over, and the two rounds together make up the 128
    // records announced above.
    for (int volta = 0; volta < 2; ++volta)
        for (int s = 0; s < NumSlotSatelliti; ++s)
            ScriviSatelliteQV(w, s, m.TabSatelliti[s], m.TabLNB[s], FormatoPorte::Separate);
    w.U32LE(MarkerChiusura);
    w.U32LE(MarkerApertura);
    for (int t = 0; t < P; ++t)
        ScriviTransponderQV(w, m.TabTransponder[t % m.NumTransponder()]);
    w.U32LE(MarkerChiusura);
    w.U32LE(MarkerApertura);
    const std::size_t inizioCanali = w.Posizione();
    for (int c = 0; c < C; ++c) {
        // Channels repeat once the model's own run out: with 6,000 in the model, record 6000
        // copies channel 0 but gets SID 6001, so SIDs stay distinct.
        auto ch = m.TabCanali[c % m.NumCanali()];
        ch.IndiceProvider = -1;
        ch.SID = static_cast<std::int16_t>(c + 1);
        // The transponder number in the record counts from 1: channel 1597 gets 1598, and channel
        // 1598 gets 1 again.
        ScriviCanaleQV(w, ch, 1 + c % P, true);
    }
    w.U32LE(MarkerChiusura);
    // Integer division finds the 36-byte channel record that contains 0x54000. The write at offset
    // 2 of that record hits 0x54000 exactly only if the distance from inizioCanali leaves a
    // remainder of 2, so changing P or any record size before the channels breaks the match.
    const std::size_t k = (0x54000 - inizioCanali) / 36;
    w.Vai(inizioCanali + 36 * k + 2);
    w.U16LE(1); // transponder number, and the low half of the provider count
    w.U16LE(0); // PMT, the high half
    auto& dati = w.Dati();
    // Room for the count and the provider record after it. At 12,000 channels the records alone
    // end beyond 448,000 bytes, well past the 344,104 needed here, so this acts only if C is made
    // much smaller.
    if (dati.size() < 0x54000 + 40) dati.resize(0x54000 + 40, 0);
    // dati is a reference into the writer, so without the move the whole buffer would be copied.
    return std::move(dati);
}

} // namespace

int main() {
    MessaggiMuti muti;
    namespace fs = std::filesystem;
    const auto cartella = fs::temp_directory_path() / ("vestrelle-bench-" + std::to_string(::getpid()));
    fs::create_directories(cartella);
    const std::string z47 = (cartella / "lista.z47").string();
    const std::string z47Grande = (cartella / "grande.z47").string();
    const std::string qb8 = (cartella / "lista.bin").string();
    // Scales a limit to the list size, but never below 1: quota(1600, 3000, 6000) gives 800.
    auto quota = [](int limite, int n, int pieno) { return std::max(1, limite * n / pieno); };

    TabellaBanco tabella("Native lists: REC-Z47 up to the writer's 6,000 channels, REC-QB8 up to 5,000");
    Punti salvaZ47{DimensioniFinoA(6000), {}}, apriZ47{DimensioniFinoA(6000), {}};
    bool salvataZ47 = true, apertaZ47 = true;
    for (int n : salvaZ47.dimensioni) {
        RiempiLista(64, quota(1600, n, 6000), n, 12, quota(999, n, 6000));
        // The save call stands left of &&, so it runs every time even after a failure, while the
        // flag remembers any failure. The file it leaves is the one opened next.
        salvaZ47.ms.push_back(MiglioreDi(
            5, [] {}, [&] { salvataZ47 = SalvaListaRECZ47(z47, 0) && salvataZ47; }));
        apriZ47.ms.push_back(MiglioreDi(5, ListaVuota, [&] { apertaZ47 = LeggiListaRECZ47(z47) && apertaZ47; }));
        apertaZ47 = apertaZ47 && Lista().NumCanali() > 0;
    }
    tabella.Riga("REC-Z47 save (1,600 tp and 999 providers at 6,000 ch)", salvaZ47, 20, salvataZ47);
    tabella.Riga("REC-Z47 open, " + std::to_string(Lista().NumCanali()) + " channels read", apriZ47, 20, apertaZ47);

    // The opens above replaced the model, so the full list is built again: the large file needs
    // both its saved header and its records in memory.
    RiempiLista(64, 1600, 6000, 12, 999);
    SalvaListaRECZ47(z47, 0);
    ScriviFileAtomico(z47Grande, FileRECZ47Grande(LeggiFileIntero(z47)));
    bool apertaGrande = true;
    const double apriGrande =
        MiglioreDi(5, ListaVuota, [&] { apertaGrande = LeggiListaRECZ47(z47Grande) && apertaGrande; });
    tabella.RigaSingola("REC-Z47 open, " + std::to_string(Lista().NumCanali()) + " channels (reader's maximum)",
                        apriGrande, 20, apertaGrande && Lista().NumCanali() > 0);
    // Must stay before the next RiempiLista: the model still holds the large list just read, and
    // the save is expected to return false.
    const bool salvaGrande = SalvaListaRECZ47((cartella / "rifiutato.z47").string(), 0);

    Punti salvaQB8{DimensioniFinoA(5000), {}}, apriQB8{DimensioniFinoA(5000), {}},
        risalvaQB8{DimensioniFinoA(5000), {}};
    bool salvataQB8 = true, apertaQB8 = true, risalvataQB8 = true;
    for (int n : salvaQB8.dimensioni) {
        RiempiLista(32, quota(1000, n, 5000), n, 8, 0);
        // Comes after RiempiLista, which resets the model, and before the first save.
        ImpostaHeaderDL9200(LISTA_RECQB8);
        salvaQB8.ms.push_back(MiglioreDi(
            5, [] {}, [&] { salvataQB8 = SalvaListaDL9200(qb8, 0, LISTA_RECQB8) && salvataQB8; }));
        apriQB8.ms.push_back(MiglioreDi(5, ListaVuota, [&] {
            std::int16_t tipo = LISTA_RECQB8;
            apertaQB8 = LeggiListaDL9200(qb8, tipo) && apertaQB8;
        }));
        apertaQB8 = apertaQB8 && Lista().NumCanali() > 0;
        // Same save as before, but now on the model as the reader filled it rather than as
        // RiempiLista built it.
        risalvaQB8.ms.push_back(MiglioreDi(
            5, [] {}, [&] { risalvataQB8 = SalvaListaDL9200(qb8, 0, LISTA_RECQB8) && risalvataQB8; }));
    }
    tabella.Riga("REC-QB8 save (1,000 tp and 32 satellites at 5,000 ch)", salvaQB8, 20, salvataQB8);
    tabella.Riga("REC-QB8 open, " + std::to_string(Lista().NumCanali()) + " channels read", apriQB8, 20, apertaQB8);
    tabella.Riga("REC-QB8 save after reopening", risalvaQB8, 20, risalvataQB8);
    std::printf("REC-Z47 save of the 12,000-channel list: %s (the format's writer limit is 6,000)\n",
                Riuscito(!salvaGrande) ? "refused, as it should be" : "WRITTEN (FAILED)");
    fs::remove_all(cartella);
    return 0;
}
