/*
 * Writes the service database and the list of locked services as texts, from what ContestoLinux
 * has worked out. The database holds the transponders first and then the services, and each
 * service names its transponder by the same three-part key under which that one is filed. Both
 * sections take the key from the same TransponderLinux data, so a change to its form must reach
 * both. Channels that are not exported appear in neither text.
 */
#include "formats/linux_enigma/DatabaseServizi.h"

#include <algorithm>
#include <utility>

#include "formatcore/CodiciFec.h"
#include "formats/linux_enigma/BouquetEnigma.h"
#include "formats/linux_enigma/NomiLinux.h"
#include "formats/linux_enigma/TestiLinux.h"
#include "formats/linux_enigma/TipoServizio.h"
#include "formats/linux_enigma/VersioneEsportazione.h"

namespace {

void Riga(std::string& testo, const std::string& riga) {
    (testo += RigheEnigma(riga)) += FineRigaLinux;
}

// Only the two low bits count: 1 and 2 go out as they are, while 0 and 3 both become "0". A value
// of 5 gives "1".
std::string Inversione(std::int16_t spectrum) {
    const int s = spectrum & 3;
    return s == 1 || s == 2 ? std::to_string(s) : "0";
}

// The flags field and, on DVB-S2, system, modulation, roll-off and pilot. Version 3 files were read by older
// loaders with the system in the seventh field and by today's with the flags there: a DVB-S line of six fields
// reads the same under both.
std::string ParteSistema(const DatiTransponder& tp, int versione) {
    if (!tp.DVBS2()) return versione == 3 ? std::string{} : std::string(":0");
    // The modulation is 2 when both bits of 0x0C are set and 1 otherwise; the roll-off is fixed at
    // 3. With both bits and an odd Pilot the result is ":0:1:2:3:1".
    return std::string((tp.PolModFec & 0x0C) == 0x0C ? ":0:1:2:3" : ":0:1:1:3") + ((tp.Pilot & 1) != 0 ? ":1" : ":0");
}

// A PID as the receiver reads it: the 13 bits of the PID without our flag bits.
std::string Pid4(std::int16_t pid) {
    return Esadecimale4(static_cast<std::int16_t>(pid & MascheraPid));
}

// The receiver keeps a cached PID for good: one the list does not know (0) is left to its own search.
bool PidNoto(Byte numero, const std::vector<std::int16_t>& pid) {
    return numero > 0 && (PrimoPid(pid) & MascheraPid) != 0;
}

// Translates the list's own flag bits into the receiver's values: a skipped channel whose PIDs
// must stay gives 2 + 4 = 6, written as "f:0006".
int SommaFlag(Byte flag) {
    return ((flag & FlagNonAggNome) ? 1 : 0) + ((flag & FlagSalta) ? 2 : 0) + ((flag & FlagNonAggPID) ? 4 : 0) +
           ((flag & FlagNonAggSID) ? 8 : 0);
}

// The loaders split the data line at every comma: a comma in the provider's name would end it there.
std::string NomeProvider(const DatiProvider& p) {
    std::string nome = NomeUtf8(NomeDi(p));
    // The configured substitute may itself be a comma, which would bring back the separator being
    // removed; an underscore then takes its place.
    const char sostituto = SostitutoLinux() == ',' ? '_' : SostitutoLinux();
    std::replace(nome.begin(), nome.end(), ',', sostituto);
    return nome;
}

// An index outside the table and a provider without a name both fall back to the same fixed name,
// so the data line always has a provider entry.
std::string Provider(const ModelloLista& lista, const DatiCanale& ch) {
    if (ch.IndiceProvider >= 0 && ch.IndiceProvider < lista.NumProvider()) {
        const auto& p = lista.TabProvider[static_cast<std::size_t>(ch.IndiceProvider)];
        if (p.LenNome != 0) return "p:" + NomeProvider(p);
    }
    return "p:NETWORK";
}

std::string NomeServizio(const DatiCanale& ch) {
    return NomeVuotoLetto(ch) ? "No Name" : NomeUtf8(NomeDi(ch));
}

void VociTransponder(std::string& testo, const ContestoLinux& c, int versione) {
    for (std::size_t t = 0; t < c.lista.TabTransponder.size(); ++t) {
        const auto& tp = c.lista.TabTransponder[t];
        const auto& dati = c.transponder[t];
        // Skips repeated keys as well, so each key is written once, and services on the repeated
        // transponder find it under the first one's entry.
        if (!c.TransponderNelDatabase(t)) continue;
        Riga(testo, dati.namespace8 + ":" + dati.tsid4 + ":" + dati.onid4);
        Riga(testo, "\t" + RigaDatiTransponder(tp, c.lista.TabSatelliti[tp.IndiceSatellite].Gradi, versione));
        Riga(testo, "/");
    }
}

void VociServizio(std::string& testo, const ContestoLinux& c) {
    for (int i = 0; i < c.lista.NumCanali(); ++i) {
        if (!c.Esportato(i)) continue;
        const auto& ch = c.lista.TabCanali[static_cast<std::size_t>(i)];
        const auto& dati = c.transponder[static_cast<std::size_t>(ch.IndiceTransponder)];
        // The last field is the channel's position in the whole table, counted from 1. Channels
        // left out leave gaps: exporting only indices 0 and 2 gives 1 and 3.
        Riga(testo, Esadecimale4(ch.SID) + ":" + dati.namespace8 + ":" + dati.tsid4 + ":" + dati.onid4 + ":" +
                        std::to_string(TipoServizioEnigma(ch, *c.TransponderDi(ch))) + ":" + std::to_string(i + 1));
        Riga(testo, NomeServizio(ch));
        Riga(testo, RigaDatiServizio(c.lista, ch));
    }
}

} // namespace

// Frequency and symbol rate are scaled by appending three zeros to their digits, so 11766 becomes
// "11766000" without any arithmetic that could overflow.
std::string RigaDatiTransponder(const DatiTransponder& tp, std::int16_t gradi, int versione) {
    return "s " + NumeroSenzaSegno(tp.Frequenza) + "000:" + NumeroSenzaSegno(tp.SymbolRate) +
           "000:" + PolarizzazioneLinux(tp.PolModFec) + ":" +
           std::to_string(NumeroFec(tp.PolModFec, NumerazioneFec::Enigma)) + ":" + PosizioneTesto(gradi) + ":" +
           Inversione(tp.Spectrum) + ParteSistema(tp, versione);
}

std::string RigaDatiServizio(const ModelloLista& lista, const DatiCanale& ch) {
    std::string r;
    // Each optional entry brings its own trailing comma, and the provider, always last, closes the
    // line without one.
    auto voce = [&r](const std::string& v) { (r += v) += ","; };
    if (const int flag = SommaFlag(ch.Flag); flag > 0) voce("f:" + Esadecimale4(static_cast<std::int16_t>(flag)));
    if (PidNoto(ch.NumVPid, ch.VPid)) voce("c:00" + Pid4(PrimoPid(ch.VPid)));
    const bool audio = PidNoto(ch.NumAPid, ch.APid);
    // The AC3 mark is a flag bit in the stored PID, so it is tested on the raw value before Pid4
    // masks it off. The first audio PID goes out as "c:01" or as "c:04", never as both.
    const bool ac3 = audio && (PrimoPid(ch.APid) & PidAC3) != 0;
    if (audio && !ac3) voce("c:01" + Pid4(PrimoPid(ch.APid)));
    if (PidNoto(ch.NumTPid, ch.TPid)) voce("c:02" + Pid4(PrimoPid(ch.TPid)));
    if (ch.PCR != 0) voce("c:03" + Esadecimale4(ch.PCR));
    if (ac3) voce("c:04" + Pid4(PrimoPid(ch.APid)));
    return r + Provider(lista, ch);
}

std::string ScriviDatabaseServizi(const ContestoLinux& c, int versione) {
    std::string testo;
    // Only an estimate to spare reallocations: 100 channels reserve 100 * 96 + 4096 = 13696 bytes,
    // and the text may grow beyond that.
    testo.reserve(static_cast<std::size_t>(c.lista.NumCanali()) * 96 + 4096);
    Riga(testo, "eDVB services /" + std::to_string(versione) + "/");
    Riga(testo, "transponders");
    VociTransponder(testo, c, versione);
    Riga(testo, "end");
    Riga(testo, "services");
    VociServizio(testo, c);
    Riga(testo, "end");
    Riga(testo, "Exported by " + TitoloEVersione());
    return testo;
}

// Uses the plain service reference rather than the bouquet entry, so a locked channel that is also
// skipped is still listed by its identifiers. The Esportato test guarantees the transponder which
// that reference needs.
std::string ScriviServiziBloccati(const ContestoLinux& c) {
    std::string testo;
    Riga(testo, "Parentallocked Services");
    for (int i = 0; i < c.lista.NumCanali(); ++i)
        if (c.Esportato(i) && (c.lista.TabCanali[static_cast<std::size_t>(i)].Flag & FlagBloccato))
            Riga(testo, RiferimentoServizioEnigma(c, i));
    return testo;
}
