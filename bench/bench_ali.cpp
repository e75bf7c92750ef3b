// The ALi user database: import of a full database (6,000 transponders, 30,000 programs) and export of the
// largest lists the models take (type 47: 1,800 transponders and 6,400 channels; type 43: 1,000 and 5,000).
// Goal: each under 100 ms.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "Banco.h"
#include "formats/ali/EsportaALi.h"
#include "formats/ali/ImportaALi.h"
#include "formats/ali/ModelliALi.h"
#include "formats/ali/NodiALi.h"
#include "formats/ali/NomeALi.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/file/FileBinario.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte bytes of v at pos, least significant first: 36,060 (0x8CDC) in 2 bytes
// becomes DC 8C. Nothing checks the range, so b must already reach pos + byte, and byte must not
// pass 4, the width of v.
void Poni(Bytes& b, std::size_t pos, std::uint32_t v, int byte) {
    for (int k = 0; k < byte; ++k)
        b[pos + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// A dump of type 45: satelliti satellites (60 in a full one) of 100 transponders of 5 programs. The index takes the
// first sectors.
Bytes DatabasePieno(int satelliti) {
    // Holds each encoded node beside its id, in the order satellites, transponders, programs. The
    // whole list must exist before the file is laid out, because the size of the index depends on
    // how many nodes there are.
    std::vector<std::pair<std::uint32_t, Bytes>> nodi;
    for (int s = 1; s <= satelliti; ++s) {
        NodoSatelliteALi n;
        n.id = static_cast<std::uint32_t>(s) << 20;
        n.posizione = static_cast<std::uint16_t>(s * 30);
        n.flagLNB = 0x41;
        n.freqBassa = 9750;
        n.freqAlta = 10600;
        n.nome = ConvertiNomeALi("Satellite " + std::to_string(s), NomeVersoALi);
        nodi.push_back({n.id, CodificaNodoALi(n)});
    }
    for (int s = 1; s <= satelliti; ++s)
        for (int t = 1; t <= 100; ++t) {
            NodoTransponderALi n;
            // An id packs the satellite from bit 20, the transponder from bit 10 and the program
            // in the low bits, all numbered from 1. Program 3 of transponder 2 of satellite 1 is
            // 0x100000 + 0x800 + 3 = 0x100803. Transponder and program numbers must stay below
            // 1,024 or they would run into the field above.
            n.id = (static_cast<std::uint32_t>(s) << 20) + (static_cast<std::uint32_t>(t) << 10);
            n.frequenza16 = static_cast<std::uint16_t>(10700 + 10 * t);
            n.symbolRate = 27500;
            n.parolaPolarizzazione = static_cast<std::uint16_t>(t & 1);
            n.tid = static_cast<std::uint16_t>(t);
            n.nid = 1;
            nodi.push_back({n.id, CodificaNodoALi(n, false)});
        }
    for (int s = 1; s <= satelliti; ++s)
        for (int t = 1; t <= 100; ++t)
            for (int p = 1; p <= 5; ++p) {
                NodoProgrammaALi n;
                n.id = (static_cast<std::uint32_t>(s) << 20) + (static_cast<std::uint32_t>(t) << 10) +
                       static_cast<std::uint32_t>(p);
                n.parolaPID = 0x10 | (101u << 6) | (101u << 19);
                n.sid = static_cast<std::uint16_t>(p);
                n.parolaPMT = 0x6000 | 100;
                // With p from 1 to 5 each program sets one bit of its own, from bit 1 to bit 5:
                // program 3 gives 8.
                n.bitPreferiti = 1u << (p % 8);
                n.parolaTeletext = 0x3FFE | (0x1FFFu << 14);
                n.audio = {102, 103};
                n.audio2 = {0, 0};
                n.nome = ConvertiNomeALi("Programma " + std::to_string(p), NomeVersoALi);
                // Ten provider names in a full dump, shared by satellites whose numbers end in the
                // same digit: 3 and 13 both give "Provider 3".
                n.provider = ConvertiNomeALi("Provider " + std::to_string(s % 10), NomeVersoALi);
                nodi.push_back({n.id, CodificaNodoALi(n, {})});
            }
    // Index bytes: 22 before the entries, 7 for each node, 4 for the closing value. A full dump
    // has 60 + 6,000 + 30,000 = 36,060 nodes, so 252,446 bytes, which is 3 whole sectors and a
    // part: 4 sectors. With 7 satellites, 4,207 nodes need 29,475 bytes and 1 sector.
    const std::size_t settoriIndice = (22 + 7 * nodi.size() + 4) / 65536 + 1;
    Bytes b(settoriIndice * 65536, 0xFF);
    b[0] = 0xFC;
    Poni(b, 16, 0xF00FF00F, 4);
    Poni(b, 20, static_cast<std::uint32_t>(nodi.size()), 2);
    // pos is taken before the resize below, so it falls 16 bytes into the first node sector, the
    // one that call adds. voce walks the index entries separately, from byte 22.
    std::size_t pos = b.size() + 16, voce = 22;
    b.resize(b.size() + 65536, 0xFF);
    for (const auto& [id, nodo] : nodi) {
        // A node is never split between sectors: b always ends on a sector boundary, so a node
        // that would pass its end goes 16 bytes into a new sector, and the rest of the old one
        // stays 0xFF. This holds for nodes of up to 65,520 bytes.
        if (pos + nodo.size() > b.size()) {
            pos = b.size() + 16;
            b.resize(b.size() + 65536, 0xFF);
        }
        std::copy(nodo.begin(), nodo.end(), b.begin() + static_cast<std::ptrdiff_t>(pos));
        Poni(b, voce, id, 4);
        // The offset counts from the start of the file, index included, and has 3 bytes, so nodes
        // must start below 16 MiB.
        Poni(b, voce + 4, static_cast<std::uint32_t>(pos), 3);
        voce += 7;
        pos += nodo.size();
    }
    // Follows the last entry directly, in the 4 bytes that settoriIndice counted for it.
    Poni(b, voce, 0x12345678, 4);
    return b;
}

// Replaces the model's list with one built for an export. Transponders go round the 60 satellites
// and channels round the transponders, so the load is even: 5,000 channels on 1,000 transponders
// make 5 each. transponder must not be 0, since it divides the channel number.
void ListaPiena(int transponder, int canali) {
    Lista().Reimposta();
    SvuotaLista();
    auto& m = Lista();
    for (int s = 0; s < 60; ++s) {
        ImpostaNome(m.TabSatelliti[s], "Satellite " + std::to_string(s));
        m.TabSatelliti[s].Gradi = static_cast<std::int16_t>(30 * s + 1);
    }
    for (int t = 0; t < transponder; ++t) {
        DatiTransponder tp;
        tp.Frequenza = static_cast<std::int16_t>(10700 + t);
        tp.SymbolRate = 27500;
        tp.PolModFec = static_cast<Byte>(t & 1);
        tp.IndiceSatellite = static_cast<Byte>(t % 60);
        m.TabTransponder.push_back(tp);
    }
    DatiProvider p;
    ImpostaNome(p, "Provider");
    m.TabProvider.push_back(p);
    for (int c = 0; c < canali; ++c) {
        DatiCanale ch = DatiCanale::Nuovo();
        ImpostaNome(ch, "Canale numero " + std::to_string(c));
        ch.SID = static_cast<std::int16_t>(c);
        ch.NumVPid = 1;
        ch.VPid = {100};
        ch.NumAPid = 2;
        ch.APid = {101, 102};
        ch.LinguaAPid = {0, 1};
        ch.IndiceTransponder = static_cast<std::int16_t>(c % transponder);
        ch.IndiceProvider = c % 3 == 0 ? 0 : -1;
        ch.IdCanale = static_cast<std::int16_t>(c);
        m.TabCanali.push_back(ch);
    }
    for (int g = 0; g < 32; ++g) {
        DatiPreferito pr;
        ImpostaNome(pr, "Gruppo " + std::to_string(g));
        // A step of 40 with 32 starting points puts a channel in at most one group; those whose
        // number modulo 40 is 32 or more are in none. With 6,400 channels each group gets 160.
        // Index and id can both be c only because IdCanale was set to c above.
        for (int c = g; c < canali; c += 40) {
            pr.IndiciCanali.push_back(static_cast<std::int16_t>(c));
            pr.IdCanali.push_back(static_cast<std::int16_t>(c));
        }
        pr.NumVoci = static_cast<std::int16_t>(pr.IndiciCanali.size());
        m.TabPreferiti.push_back(pr);
    }
    m.ListaAperta = true;
}

} // namespace

int main() {
    MessaggiMuti muti;
    const std::string cartella =
        std::filesystem::temp_directory_path().string() + "/bench-ali-" + std::to_string(::getpid());
    std::filesystem::create_directories(cartella);
    // A template of the program folder for type 47, removed at the end.
    const std::string modello = "bench-ali-" + std::to_string(::getpid()) + ".bin";
    const std::string ini = "bench-ali-" + std::to_string(::getpid()) + ".ini";
    Bytes sistema(65536, 0xFF);
    Poni(sistema, 0x200, 0x12345678, 4);
    ScriviFileAtomico(CartellaProgramma() + "/" + modello, sistema);
    ScriviFileAtomico(CartellaProgramma() + "/" + ini,
                      std::string("[LISTA_ALI_EDISIONMINI]\nFileSetting=") + modello + "\n");
    // Set before the type 47 export, and without a folder, since the file was written into the
    // program folder.
    SettingsALi = ini;

    const std::string dump = cartella + "/pieno.udf";
    bool letto = true;
    TabellaBanco tabella("ALi user databases: import of dumps of 7 to 60 satellites, exports at the models' limits");
    Punti importa{{3500, 7500, 15000, 30000}, {}};
    for (int programmi : importa.dimensioni) {
        // A satellite carries 100 * 5 = 500 programs, so 3,500 asks for 7 satellites and 30,000
        // for 60; sizes must be multiples of 500. Building and writing the dump stay outside the
        // timing.
        ScriviFileAtomico(dump, DatabasePieno(programmi / 500));
        // The list is emptied before each run, so none starts from the channels of the run before.
        // The import stands to the left of && so that it still runs, and is timed, after an
        // earlier failure, while letto keeps that failure.
        importa.ms.push_back(MiglioreDi(
            5,
            [] {
                Lista().Reimposta();
                SvuotaLista();
                Lista().ModalitaUnione = true;
            },
            [&] { letto = ImportaListaALi(dump, LISTA_ALI_TRS82) && letto; }));
        letto = letto && Lista().NumCanali() > 0;
    }
    // Must come before ListaPiena: the channel count in the row's name is read from the list the
    // last import left.
    tabella.Riga("import, 100 transponders of 5 programs a satellite (" + std::to_string(Lista().NumCanali()) +
                     " channels at the full size)",
                 importa, 100, letto);
    // Built once for all the timed runs, which export the same list again with nothing to prepare
    // in between.
    ListaPiena(1800, 6400);
    bool scritto47 = true, scritto43 = true;
    tabella.RigaSingola(
        "export type 47, 1800 transponders, 6400 channels",
        MiglioreDi(
            5, [] {},
            [&] { scritto47 = EsportaListaALi(cartella + "/e47.udf", false, LISTA_ALI_EDISIONMINI) && scritto47; }),
        100, scritto47);
    ListaPiena(1000, 5000);
    tabella.RigaSingola(
        "export type 43, 1000 transponders, 5000 channels",
        MiglioreDi(
            5, [] {},
            [&] { scritto43 = EsportaListaALi(cartella + "/e43.udf", false, LISTA_ALI_GENERIC_CAS) && scritto43; }),
        100, scritto43);

    std::filesystem::remove(CartellaProgramma() + "/" + modello);
    std::filesystem::remove(CartellaProgramma() + "/" + ini);
    std::filesystem::remove_all(cartella);
    return 0;
}
