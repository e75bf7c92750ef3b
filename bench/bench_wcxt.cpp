// DLT-6 images up to a full one: 64 satellites and the pseudo-satellite, 3500 transponders (with the 60-entry plan
// behind them), 4200 TV and 1396 radio channels, each channel in some of the 16 favourite groups; the smaller
// images in the same proportions. Times one save (build and atomic write) and one open into an emptied list (read,
// check and insert), the best of several runs. Goal: under 20 ms each.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "Banco.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Undo.h"
#include "native_wcxt_ndp/DLT6Lista.h"

namespace {

// 4200 TV plus 1396 radio channels make 5596, the size at which the divisions below give back
// exactly 3500 transponders and 4200 TV channels.
constexpr int CanaliPieni = 4200 + 1396;

// Scales the full image down with integer division: 1000 channels get 625 transponders and 750 TV
// channels. At least 2 channels are needed, since with 1 the transponder count is 0 and the
// remainder taken for each channel's transponder would divide by zero.
void CostruisciLista(int canali) {
    const int transponder = 3500 * canali / CanaliPieni;
    const int tv = 4200 * canali / CanaliPieni;
    SvuotaLista();
    auto& m = Lista();
    for (int s = 0; s < 64; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(s * 50 + 10);
    }
    for (int t = 0; t < transponder; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + t % 2000);
        tp.SymbolRate = 27500;
        tp.PolModFec = static_cast<Byte>((t % 2) | 0x30);
        tp.IndiceSatellite = static_cast<Byte>(t % 64);
        tp.IdSatellite = static_cast<std::int16_t>(t % 64);
        tp.IdTransponder = m.NuovoIdTransponder();
        m.AggiungiTransponder(tp);
    }
    for (int c = 0; c < canali; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale " + std::to_string(c));
        ch.SID = static_cast<std::int16_t>(c);
        ch.NumVPid = 1;
        ch.VPid = {static_cast<std::int16_t>(100 + c % 1000)};
        ch.TipoVPid = {2};
        ch.NumAPid = 2;
        ch.APid = {200, 201};
        ch.LinguaAPid = {9, 0};
        ch.NumTPid = 1;
        ch.TPid = {300};
        ch.TipoTPid = {1};
        // TV channels come first and the radio ones after them, so the list is split at one point.
        ch.Flag = c >= tv ? FlagRadio : 0;
        // Channels wrap around the transponders: in the full list channel 3500 is back on
        // transponder 0.
        ch.IndiceTransponder = static_cast<std::int16_t>(c % transponder);
        // The index doubles as the key, which holds as long as the keys handed out above start at
        // 0 and rise by one.
        ch.IdTransponder = ch.IndiceTransponder;
        ch.IdCanale = m.NuovoIdCanale();
        m.AggiungiCanale(ch);
    }
    for (int g = 0; g < 16; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g));
        // Group g starts at channel g and takes every third one, so groups overlap: channel 15 is
        // in groups 0, 3, 6, 9, 12 and 15, channel 16 in 1, 4, 7, 10 and 13.
        for (int c = g; c < m.NumCanali(); c += 3) {
            p.IndiciCanali.push_back(static_cast<std::int16_t>(c));
            p.IdCanali.push_back(static_cast<std::int16_t>(c));
        }
        p.NumVoci = static_cast<std::int16_t>(p.IndiciCanali.size());
        m.AggiungiPreferito(p);
    }
    m.ListaAperta = true;
    auto& v = ServiziVista();
    v.RiempiListaCanali();
    v.RiempiListaTransponder();
    v.RiempiListaSatelliti();
    v.RiempiListaPreferiti();
}

} // namespace

int main() {
    MessaggiMuti muti;
    auto cartella = std::filesystem::temp_directory_path() / ("bench_wcxt_" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    // The process id in the folder name keeps two runs at the same time from sharing the image
    // file.
    std::string path = (cartella / "full.bin").string();
    const auto dimensioni = DimensioniFinoA(CanaliPieni);
    Punti salva{dimensioni, {}}, apri{dimensioni, {}};
    bool salvata = true, aperta = true;
    for (int n : dimensioni) {
        CostruisciLista(n);
        // The save stands before && so that it runs each time, even after a failed one; the flag
        // stays false once a save has failed.
        salva.ms.push_back(MiglioreDi(
            10, [] {}, [&] { salvata = SalvaListaDLT6(path, false) && salvata; }));
        // Opens the image that the saves just above left at this size, so the saves must come
        // first. List and undo history are emptied before an open, or it would meet the records of
        // the previous one.
        apri.ms.push_back(MiglioreDi(
            10,
            [] {
                SvuotaLista();
                AzzeraUndo();
            },
            [&] { aperta = LeggiListaDLT6(path) && aperta; }));
        // An open that reports success but leaves no channels counts as failed.
        aperta = aperta && Lista().NumCanali() > 0;
    }
    const auto& m = Lista();
    TabellaBanco tabella("DLT-6 image: n channels on transponders in the full image's proportions, 16 groups");
    tabella.Riga("DLT-6 save", salva, 20, salvata);
    // The count comes from the list as the last open left it, so it belongs to the largest size
    // measured last, not to each point of the row.
    tabella.Riga("DLT-6 open, " + std::to_string(m.NumCanali()) + " channels read", apri, 20, aperta);
    std::filesystem::remove_all(cartella);
    return 0;
}
