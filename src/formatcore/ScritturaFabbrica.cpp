/*
 * Builds the text of a factory-data list in memory from the open list and hands it to the shared
 * file writer. Transponder numbers and group memberships are worked out first, then the service
 * lines that use them; the head, satellite and transponder lines go into the text before those
 * services. A service names its transponder only by its place under the satellite, so the
 * numbering pass and the pass that writes transponder lines must walk the same table in the same
 * order with the same slots in use. What differs between families comes from the schema.
 */
#include "formatcore/ScritturaFabbrica.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "formatcore/CodiciFec.h"
#include "formatcore/ElementiTralasciati.h"
#include "formatcore/ScritturaLista.h"
#include "formatcore/SlotInUso.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"

namespace {

constexpr int NumGruppiFabbrica = 8;

// The receiver reads a PID, without our flag bits above the 13 bits of the PID.
int Pid(Byte numero, const std::vector<std::int16_t>& pid) {
    // Only the first PID is written; a count of zero or an empty list gives 0, whatever the other
    // of the two says.
    return numero == 0 || pid.empty() ? 0 : pid.front() & MascheraPid;
}

std::string RigaTransponder(const DatiTransponder& tp, const std::string& tensione) {
    std::string r = "      t   " + ColonnaFabbrica(tp.Frequenza, 16);
    r += tp.SymbolRate == 0 ? std::string("27500    ") : ColonnaFabbrica(ValoreSenzaSegno(tp.SymbolRate), 10);
    r += ColonnaFabbrica(tp.Polarizzazione() == 1 || tp.Polarizzazione() == 3 ? "hor" : "ver", 10);
    return r + ColonnaFabbrica("0", 10) + ColonnaFabbrica(tensione, 10) + ColonnaFabbrica("0", 10) +
           FecFabbrica(tp.PolModFec);
}

// Every transponder's number among the transponder lines of its slot, from 1; 0 for one that has no line.
std::vector<int> NumeriTransponder(const ModelloLista& m, const SlotUsati& usato) {
    std::vector<int> numero(m.TabTransponder.size(), 0);
    std::array<int, NumSlotSatelliti> righe{};
    for (std::size_t t = 0; t < m.TabTransponder.size(); ++t) {
        const Byte slot = m.TabTransponder[t].IndiceSatellite;
        // Each slot has its own count, raised before use: transponders in used slots 0, 2, 0 get
        // 1, 1, 2. An unused or out-of-range slot leaves the 0 that makes the callers pass over
        // the channel.
        if (slot < NumSlotSatelliti && usato[slot]) numero[t] = ++righe[slot];
    }
    return numero;
}

// The groups among the first eight that hold each channel, in group order, each once.
std::vector<std::vector<int>> GruppiDeiCanali(const ModelloLista& m) {
    std::vector<std::vector<int>> gruppi(m.TabCanali.size());
    const int quanti = std::min<int>(NumGruppiFabbrica, m.NumPreferiti());
    for (int g = 0; g < quanti; ++g) {
        const auto& p = m.TabPreferiti[static_cast<std::size_t>(g)];
        for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IndiciCanali.size()); ++e) {
            const int i = p.IndiciCanali[e];
            // An entry that points outside the channel table is passed over, since the index is
            // used directly below.
            if (i < 0 || i >= m.NumCanali()) continue;
            auto& del = gruppi[static_cast<std::size_t>(i)];
            // Groups are visited in rising order, so a group already noted for this channel can
            // only be the last one; comparing with the back is enough to drop repeats inside a
            // group.
            if (del.empty() || del.back() != g) del.push_back(g);
        }
    }
    return gruppi;
}

std::string RigaServizio(const DatiCanale& ch, int slot, int numeroTp, const std::string& preferiti,
                         const SchemaFabbrica& schema) {
    std::string r = schema.testaServizio(ch, slot);
    // The satellite is named by its line, counted from 1. Fillers count as lines too, so slot 2 is
    // always 3.
    r += ColonnaFabbrica(slot + 1, 10) + ColonnaFabbrica(numeroTp, 10);
    r += ColonnaFabbrica(ValoreSenzaSegno(ch.SID), 10);
    r += ColonnaFabbrica(Pid(ch.NumVPid, ch.VPid), 10) + ColonnaFabbrica(Pid(ch.NumAPid, ch.APid), 10);
    r += ColonnaFabbrica(schema.pcrComePid ? ch.PCR & MascheraPid : ValoreSenzaSegno(ch.PCR), 10);
    r += ColonnaFabbrica(Pid(ch.NumTPid, ch.TPid), 10);
    // Either sign marks the channel as scrambled: a CAS count above zero or the flag alone.
    r += ColonnaFabbrica(ch.CAS > 0 || (ch.Flag & FlagCodificato) ? "1" : "0", 10);
    r += ColonnaFabbrica(preferiti, 10);
    return r + ((ch.Flag & FlagBloccato) ? "1" : "0");
}

std::vector<Byte> Testo(bool soloSelezionati, const SchemaFabbrica& schema) {
    const auto& m = Lista();
    SlotUsati usato{};
    // The slots in use are read once, so that the numbering, the head and the satellite lines all
    // work from the same answer.
    for (int s = 0; s < NumSlotSatelliti; ++s)
        usato[static_cast<std::size_t>(s)] = SlotInUso(static_cast<std::int16_t>(s));
    const auto numeri = NumeriTransponder(m, usato);
    const auto gruppi = GruppiDeiCanali(m);

    // A channel whose transponder has no line (terrestrial) has nothing to name.
    AvvisaElementiTralasciati(CanaliSenzaTransponderScritto(
        soloSelezionati, [&](int tp) { return numeri[static_cast<std::size_t>(tp)] != 0; }));
    std::vector<std::string> servizi;
    for (int i = 0; i < m.NumCanali(); ++i) {
        if (soloSelezionati && !CanaleSelezionato(i)) continue;
        const auto& ch = m.TabCanali[static_cast<std::size_t>(i)];
        // This call throws when the channel's transponder index lies outside the table, so it must
        // come before the index is used on numeri, which has the same size as that table.
        const auto& tp = TransponderDelCanale(ch);
        const int numero = numeri[static_cast<std::size_t>(ch.IndiceTransponder)];
        if (numero == 0) continue;
        const auto testo = schema.preferiti(gruppi[static_cast<std::size_t>(i)]);
        servizi.push_back(RigaServizio(ch, tp.IndiceSatellite, numero, testo, schema));
    }
    TestoFabbrica f;
    schema.testa(f, usato);
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        if (!usato[static_cast<std::size_t>(s)]) {
            // The filler holds the place of the slot: without it every later satellite would move
            // up a line and the services would name the wrong one.
            f.Riga(schema.segnaposto);
            continue;
        }
        f.Riga(schema.rigaSatellite(s));
        // Table order within the slot, as in NumeriTransponder: the second line written here is
        // the transponder that services call 2. Sorting or skipping here must be matched there.
        for (const auto& tp : m.TabTransponder)
            if (tp.IndiceSatellite == s) f.Riga(RigaTransponder(tp, schema.tensioneTransponder));
    }
    f.Righe(schema.riquadroProgrammi);
    for (const auto& r : servizi)
        f.Riga(r);
    return f.Dati();
}

int CanaliDaContare(bool soloSelezionati) {
    return soloSelezionati ? ServiziVista().ContaSelezionati(Vista::Canali) : Lista().NumCanali();
}

} // namespace

std::string ColonnaFabbrica(const std::string& valore, std::size_t n) {
    std::string r = valore;
    if (r.size() < n) r.resize(n, ' ');
    return r;
}

std::string ColonnaFabbrica(int valore, std::size_t n) {
    return ColonnaFabbrica(std::to_string(valore), n);
}

std::string QuattroCifre(std::int16_t valore) {
    char testo[16];
    // The sign stands outside the four digits: 50 gives "0050" and -50 gives "-0050". The negation
    // is done in int, so -32768 does not overflow.
    std::snprintf(testo, sizeof testo, valore < 0 ? "-%04d" : "%04d", valore < 0 ? -valore : valore);
    return testo;
}

std::string AngoloFabbrica(std::int16_t gradi) {
    // The value is in tenths of a degree: 192 gives "19.2", and 3550 gives 3600 - 3550 = 50, so
    // "5.0", which LatoFabbrica calls west. Both functions must turn at the same 1800.
    const int decimi = gradi <= 1800 ? gradi : 3600 - gradi;
    return std::to_string(decimi / 10) + "." + std::to_string(decimi % 10);
}

std::string LatoFabbrica(std::int16_t gradi) {
    return gradi <= 1800 ? "east" : "west";
}

std::string FecFabbrica(Byte polModFec) {
    // 8/9 is the one rate past 7/8 these lists write.
    return FrazioneFec(polModFec >> 4, UltimoFecDVBS + 1, "auto");
}

std::string PortaFabbrica(const DatiLNB& lnb) {
    // The low two bits choose where the port is read: 1 and 3 take the low two bits of SwitchPort,
    // 2 takes its upper part. With mode 2, a SwitchPort of 0x20 gives "c" and 0x50 gives "n".
    const int modo = lnb.Switch & 3;
    int porta = -1;
    if (modo == 1 || modo == 3) porta = lnb.SwitchPort & 3;
    if (modo == 2 && (lnb.SwitchPort >> 4) < 4) porta = lnb.SwitchPort >> 4;
    return porta < 0 ? "n" : std::string(1, static_cast<char>('a' + porta));
}

bool MotoreFabbrica(const DatiLNB& lnb) {
    return (lnb.Switch & 0x0C) != 0;
}

std::string NomeCanaleFabbrica(const DatiCanale& ch) {
    const std::string nome = ch.Nome.substr(0, ch.LenNome);
    return nome == NomeCanaleVuoto ? std::string() : nome;
}

bool EsportaListaFabbrica(const std::string& percorso, bool soloSelezionati, const SchemaFabbrica& schema) {
    // The groups past the eight are the capacity's; the channels without a transponder line are counted as the
    // text is built.
    const CapienzaFormato capienza{.gruppi = NumGruppiFabbrica, .terrestri = true};
    return ScriviFileCostruito(percorso, soloSelezionati, capienza, [&]() -> std::optional<std::vector<Byte>> {
        // Checked before any text is built; the empty result makes ScriviFileCostruito return
        // false with nothing written. A count equal to the limit passes, and channels that will
        // get no service line count towards it too.
        if (CanaliDaContare(soloSelezionati) > schema.limiteCanali) {
            AvvisaLimite(45, schema.limiteCanali);
            return std::nullopt;
        }
        return Testo(soloSelezionati, schema);
    });
}
