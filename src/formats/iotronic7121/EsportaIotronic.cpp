#include "formats/iotronic7121/EsportaIotronic.h"

#include <array>
#include <cstdio>
#include <vector>

#include "formatcore/ScritturaLista.h"
#include "formats/iotronic7121/TestoIotronic.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"

namespace {

class TestoFile {
public:
    void Riga(const std::string& riga) { (testo_ += riga) += "\r\n"; }
    void Righe(const char* const* righe) {
        for (; *righe; ++righe)
            Riga(*righe);
    }
    std::vector<Byte> Dati() const { return {testo_.begin(), testo_.end()}; }

private:
    std::string testo_;
};

// At least four digits, with leading zeros.
std::string QuattroCifre(std::int16_t valore) {
    char testo[16];
    std::snprintf(testo, sizeof testo, valore < 0 ? "-%04d" : "%04d", valore < 0 ? -valore : valore);
    return testo;
}

// lnb_low, lnb_high and lnb_type. An LNB type with both top bits set has no entry of its own: its own frequencies
// are written, as for the 0x80 type, so the line keeps every column.
std::string ColonneLnb(const DatiLNB& lnb) {
    static const char* const alta[] = {"5750", "9750", "10000", "10050", "10600", "10750", "11200", "11475"};
    const int codice = lnb.LNBType & 0x3F;
    const std::string proprie = ColonnaIotronic(QuattroCifre(lnb.LNBFreqL), 10) +
                                ColonnaIotronic(QuattroCifre(lnb.LNBFreqH), 10) + ColonnaIotronic("normal", 10);
    switch (lnb.LNBType & 0xC0) {
    case 0x00:
        if (codice < 1 || codice > 8) return proprie;
        return ColonnaIotronic("5150", 10) + ColonnaIotronic(alta[codice - 1], 10) +
               ColonnaIotronic(codice == 1 ? "oscband" : "normal", 10);
    case 0x40:
        if (codice == 1)
            return ColonnaIotronic("9750", 10) + ColonnaIotronic("10600", 10) + ColonnaIotronic("universal", 10);
        if (codice == 2)
            return ColonnaIotronic("9750", 10) + ColonnaIotronic("10750", 10) + ColonnaIotronic("wideband", 10);
        return proprie;
    default:
        return proprie;
    }
}

// The DiSEqC 1.0 port; a 1.1 port beyond the four of the format is written as no switch.
std::string Porta(const DatiLNB& lnb) {
    const int modo = lnb.Switch & 3;
    int porta = -1;
    if (modo == 1 || modo == 3) porta = lnb.SwitchPort & 3;
    if (modo == 2 && (lnb.SwitchPort >> 4) < 4) porta = lnb.SwitchPort >> 4;
    return porta < 0 ? "n" : std::string(1, static_cast<char>('a' + porta));
}

std::string RigaSatellite(const DatiSatellite& sat, const DatiLNB& lnb) {
    std::string r = "  s " + NomeIotronic(sat.Nome.substr(0, sat.LenNome)) + ColonneLnb(lnb);
    r += ColonnaIotronic(AngoloIotronic(sat.Gradi), 10);
    r += ColonnaIotronic(sat.Gradi <= 1800 ? "east" : "west", 10);
    r += ColonnaIotronic("n", 10) + ColonnaIotronic(Porta(lnb), 10);
    r += ColonnaIotronic((lnb.Alimentazione & 0x04) ? "22" : "0", 10);
    return r + ColonnaIotronic((lnb.Alimentazione & 0x08) ? "12" : "0", 10);
}

std::string RigaSatelliteNonUsato() {
    std::string r = "  s \"            \"  ";
    for (const char* v : {"9750", "10600", "universal", "0.0", "east", "n", "n", "0", "0"})
        r += ColonnaIotronic(v, 10);
    return r;
}

std::string RigaTransponder(const DatiTransponder& tp) {
    std::string r = "      t   " + ColonnaIotronic(tp.Frequenza, 16);
    r += tp.SymbolRate == 0 ? std::string("27500    ") : ColonnaIotronic(ValoreSenzaSegno(tp.SymbolRate), 10);
    r += ColonnaIotronic(tp.Polarizzazione() == 1 || tp.Polarizzazione() == 3 ? "hor" : "ver", 10);
    return r + ColonnaIotronic("0", 10) + ColonnaIotronic("18", 10) + ColonnaIotronic("0", 10) +
           FecIotronic(tp.PolModFec);
}

int Pid(Byte numero, const std::vector<std::int16_t>& pid) {
    return numero == 0 || pid.empty() ? 0 : pid.front() & MascheraPid;
}

// The digits of the first eight groups that hold each channel, "0" for none.
std::vector<std::string> CifreGruppi(const ModelloLista& m) {
    std::vector<std::string> cifre(m.TabCanali.size());
    const int gruppi = std::min<int>(8, m.NumPreferiti());
    for (int g = 0; g < gruppi; ++g) {
        const auto& p = m.TabPreferiti[static_cast<std::size_t>(g)];
        for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IndiciCanali.size()); ++e) {
            const int i = p.IndiciCanali[e];
            if (i < 0 || i >= m.NumCanali()) continue;
            auto& c = cifre[static_cast<std::size_t>(i)];
            const char cifra = static_cast<char>('1' + g);
            if (c.empty() || c.back() != cifra) c += cifra;
        }
    }
    for (auto& c : cifre)
        if (c.empty()) c = "0";
    return cifre;
}

// A channel read without a name holds the single no-break space; the file gives it no name again.
std::string NomeCanale(const DatiCanale& ch) {
    const std::string nome = ch.Nome.substr(0, ch.LenNome);
    return nome == "\xA0" ? std::string() : nome;
}

std::string RigaServizio(const DatiCanale& ch, int slot, int numeroTp, const std::string& gruppi) {
    std::string r = (ch.Flag & FlagRadio) ? "  r       " : "  v       ";
    r += NomeIotronic(NomeCanale(ch));
    r += ColonnaIotronic("0", 10) + ColonnaIotronic(slot + 1, 10) + ColonnaIotronic(numeroTp, 10);
    r += ColonnaIotronic(ValoreSenzaSegno(ch.SID), 10);
    r += ColonnaIotronic(Pid(ch.NumVPid, ch.VPid), 10) + ColonnaIotronic(Pid(ch.NumAPid, ch.APid), 10);
    r += ColonnaIotronic(ch.PCR & MascheraPid, 10) + ColonnaIotronic(Pid(ch.NumTPid, ch.TPid), 10);
    r += ColonnaIotronic(ch.CAS > 0 || (ch.Flag & FlagCodificato) ? "1" : "0", 10);
    r += ColonnaIotronic(gruppi, 10);
    return r + ((ch.Flag & FlagBloccato) ? "1" : "0");
}

// Every transponder's number among the transponder lines of its slot, from 1; 0 for one that has no line.
std::vector<int> NumeriTransponder(const ModelloLista& m, const std::array<bool, NumSlotSatelliti>& usato) {
    std::vector<int> numero(m.TabTransponder.size(), 0);
    std::array<int, NumSlotSatelliti> righe{};
    for (std::size_t t = 0; t < m.TabTransponder.size(); ++t) {
        const Byte slot = m.TabTransponder[t].IndiceSatellite;
        if (slot < NumSlotSatelliti && usato[slot]) numero[t] = ++righe[slot];
    }
    return numero;
}

std::vector<Byte> Testo(bool soloSelezionati) {
    const auto& m = Lista();
    std::array<bool, NumSlotSatelliti> usato{};
    for (int s = 0; s < NumSlotSatelliti; ++s)
        usato[static_cast<std::size_t>(s)] = SatelliteUsato(static_cast<std::int16_t>(s));
    TestoFile f;
    f.Righe(TestaIotronic);
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        if (!usato[static_cast<std::size_t>(s)]) {
            f.Riga(RigaSatelliteNonUsato());
            continue;
        }
        f.Riga(RigaSatellite(m.TabSatelliti[static_cast<std::size_t>(s)], m.TabLNB[static_cast<std::size_t>(s)]));
        for (const auto& tp : m.TabTransponder)
            if (tp.IndiceSatellite == s) f.Riga(RigaTransponder(tp));
    }
    f.Righe(BloccoProgrammi);
    const auto numeri = NumeriTransponder(m, usato);
    const auto gruppi = CifreGruppi(m);
    for (int i = 0; i < m.NumCanali(); ++i) {
        if (soloSelezionati && !CanaleSelezionato(i)) continue;
        const auto& ch = m.TabCanali[static_cast<std::size_t>(i)];
        const auto& tp = TransponderDelCanale(ch);
        const int numero = numeri[static_cast<std::size_t>(ch.IndiceTransponder)];
        // A channel whose transponder has no line (terrestrial, or on a slot not in use) has nothing to name.
        if (numero == 0) continue;
        f.Riga(RigaServizio(ch, tp.IndiceSatellite, numero, gruppi[static_cast<std::size_t>(i)]));
    }
    return f.Dati();
}

int CanaliDaContare(bool soloSelezionati) {
    return soloSelezionati ? ServiziVista().ContaSelezionati(Vista::Canali) : Lista().NumCanali();
}

} // namespace

bool EsportaListaIotronic7121(const std::string& percorso, bool soloSelezionati) {
    return ScriviFileCostruito(percorso, [&]() -> std::optional<std::vector<Byte>> {
        if (CanaliDaContare(soloSelezionati) > LimiteCanaliIotronic) {
            AvvisaLimite(45, LimiteCanaliIotronic);
            return std::nullopt;
        }
        return Testo(soloSelezionati);
    });
}
