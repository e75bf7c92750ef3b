#include "formats/coship2500/EsportaCoship.h"

#include <array>
#include <cstdio>
#include <vector>

#include "formatcore/ScritturaLista.h"
#include "formats/coship2500/TestoCoship.h"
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

// The low and high oscillator columns and the LNB kind. An LNB type with both top bits set has no table entry:
// its own frequencies are written, as for the 0x80 type, so the line keeps every column.
struct ColonneLnb {
    std::string coppia;
    bool universale = false;
};

ColonneLnb Lnb(const DatiLNB& lnb) {
    static const char* const singolo[] = {"5150", "9750", "10000", "10050", "10600", "10750", "11200", "11475"};
    const int codice = lnb.LNBType & 0x3F;
    const std::string proprie =
        ColonnaCoship(QuattroCifre(lnb.LNBFreqL), 10) + ColonnaCoship(QuattroCifre(lnb.LNBFreqH), 10);
    switch (lnb.LNBType & 0xC0) {
    case 0x00:
        if (codice >= 1 && codice <= 8)
            return {ColonnaCoship("5150", 10) + ColonnaCoship(singolo[codice - 1], 10), false};
        return {proprie, false};
    case 0x40:
        if (codice == 1) return {ColonnaCoship("9750", 10) + ColonnaCoship("10600", 10), true};
        if (codice == 2) return {ColonnaCoship("9750", 10) + ColonnaCoship("10750", 10), true};
        return {proprie, true};
    default:
        return {proprie, true};
    }
}

std::string Porta(const DatiLNB& lnb) {
    const int modo = lnb.Switch & 3;
    int porta = -1;
    if (modo == 1 || modo == 3) porta = lnb.SwitchPort & 3;
    if (modo == 2 && (lnb.SwitchPort >> 4) < 4) porta = lnb.SwitchPort >> 4;
    return porta < 0 ? "n" : std::string(1, static_cast<char>('a' + porta));
}

bool Motore(const DatiLNB& lnb) {
    return (lnb.Switch & 0x0C) != 0;
}

std::string RigaAntenna(int slot, bool usato, const DatiLNB& lnb) {
    char numero[8];
    std::snprintf(numero, sizeof numero, "%2d", slot + 1);
    std::string r = std::string("a         ") + numero + "       ";
    if (!usato) return r + AntennaNonUsata;
    const auto colonne = Lnb(lnb);
    r += ColonnaCoship(colonne.universale ? "universal" : "normal", 17) + colonne.coppia;
    r += ColonnaCoship(Motore(lnb) ? "d" : "f", 21);
    r += ColonnaCoship(Porta(lnb), 11);
    r += ColonnaCoship((lnb.Alimentazione & 0x04) ? "22" : "0", 11);
    r += ColonnaCoship((lnb.Alimentazione & 0x08) ? "12" : "0", 11);
    const int tensione = lnb.Alimentazione & 3;
    return r + ColonnaCoship(tensione == 1 ? "0" : tensione == 2 ? "18" : "n", 11);
}

std::string RigaSatellite(const DatiSatellite& sat, const DatiLNB& lnb) {
    const auto colonne = Lnb(lnb);
    std::string r = "  s       " + NomeCoship(sat.Nome.substr(0, sat.LenNome));
    r += colonne.coppia + ColonnaCoship(colonne.universale ? "universal" : "normal", 10);
    r += ColonnaCoship(AngoloCoship(sat.Gradi), 10);
    r += ColonnaCoship(sat.Gradi <= 1800 ? "east" : "west", 10);
    r += ColonnaCoship(Motore(lnb) ? "y" : "n", 10);
    return r + ColonnaCoship(sat.DiSEqCID, 10);
}

std::string RigaTransponder(const DatiTransponder& tp) {
    std::string r = "      t   " + ColonnaCoship(tp.Frequenza, 16);
    r += tp.SymbolRate == 0 ? std::string("27500    ") : ColonnaCoship(ValoreSenzaSegno(tp.SymbolRate), 10);
    r += ColonnaCoship(tp.Polarizzazione() == 1 || tp.Polarizzazione() == 3 ? "hor" : "ver", 10);
    return r + "0         14        0         " + FecCoship(tp.PolModFec);
}

// The receiver reads a PID, without our flag bits above the 13 bits of the PID.
int Pid(Byte numero, const std::vector<std::int16_t>& pid) {
    return numero == 0 || pid.empty() ? 0 : pid.front() & MascheraPid;
}

// The bit of the first of the first eight groups that holds each channel, 0 for none.
std::vector<int> MaschereGruppi(const ModelloLista& m) {
    std::vector<int> maschera(m.TabCanali.size(), 0);
    const int gruppi = std::min<int>(8, m.NumPreferiti());
    for (int g = 0; g < gruppi; ++g) {
        const auto& p = m.TabPreferiti[static_cast<std::size_t>(g)];
        for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IndiciCanali.size()); ++e) {
            const int i = p.IndiciCanali[e];
            if (i >= 0 && i < m.NumCanali() && maschera[static_cast<std::size_t>(i)] == 0)
                maschera[static_cast<std::size_t>(i)] = 1 << g;
        }
    }
    return maschera;
}

// A channel read without a name holds the single no-break space; the file gives it no name again.
std::string NomeCanale(const DatiCanale& ch) {
    const std::string nome = ch.Nome.substr(0, ch.LenNome);
    return nome == "\xA0" ? std::string() : nome;
}

std::string RigaServizio(const DatiCanale& ch, int slot, int numeroTp, int maschera) {
    std::string r = (ch.Flag & FlagRadio) ? "r         " : "v         ";
    r += NomeCoship(NomeCanale(ch));
    r += ColonnaCoship(slot + 1, 10) + ColonnaCoship(slot + 1, 10) + ColonnaCoship(numeroTp, 10);
    r += ColonnaCoship(ValoreSenzaSegno(ch.SID), 10);
    r += ColonnaCoship(Pid(ch.NumVPid, ch.VPid), 10) + ColonnaCoship(Pid(ch.NumAPid, ch.APid), 10);
    r += ColonnaCoship(ValoreSenzaSegno(ch.PCR), 10) + ColonnaCoship(Pid(ch.NumTPid, ch.TPid), 10);
    r += ColonnaCoship(ch.CAS > 0 || (ch.Flag & FlagCodificato) ? "1" : "0", 10);
    r += ColonnaCoship(maschera, 10);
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
    f.Righe(TestaCoship);
    f.Righe(RiquadroAntenne);
    for (int s = 0; s < NumSlotSatelliti; ++s)
        f.Riga(RigaAntenna(s, usato[static_cast<std::size_t>(s)], m.TabLNB[static_cast<std::size_t>(s)]));
    f.Righe(RiquadroSatelliti);
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        if (!usato[static_cast<std::size_t>(s)]) {
            f.Riga(SatelliteNonUsato);
            continue;
        }
        f.Riga(RigaSatellite(m.TabSatelliti[static_cast<std::size_t>(s)], m.TabLNB[static_cast<std::size_t>(s)]));
        for (const auto& tp : m.TabTransponder)
            if (tp.IndiceSatellite == s) f.Riga(RigaTransponder(tp));
    }
    f.Righe(RiquadroProgrammi);
    const auto numeri = NumeriTransponder(m, usato);
    const auto maschere = MaschereGruppi(m);
    for (int i = 0; i < m.NumCanali(); ++i) {
        if (soloSelezionati && !CanaleSelezionato(i)) continue;
        const auto& ch = m.TabCanali[static_cast<std::size_t>(i)];
        const auto& tp = TransponderDelCanale(ch);
        const int numero = numeri[static_cast<std::size_t>(ch.IndiceTransponder)];
        // A channel whose transponder has no line (terrestrial, or on a slot not in use) has nothing to name.
        if (numero == 0) continue;
        f.Riga(RigaServizio(ch, tp.IndiceSatellite, numero, maschere[static_cast<std::size_t>(i)]));
    }
    return f.Dati();
}

int CanaliDaContare(bool soloSelezionati) {
    return soloSelezionati ? ServiziVista().ContaSelezionati(Vista::Canali) : Lista().NumCanali();
}

} // namespace

bool EsportaListaCoship2500(const std::string& percorso, bool soloSelezionati) {
    return ScriviFileCostruito(percorso, [&]() -> std::optional<std::vector<Byte>> {
        if (CanaliDaContare(soloSelezionati) > LimiteCanaliCoship) {
            AvvisaLimite(45, LimiteCanaliCoship);
            return std::nullopt;
        }
        return Testo(soloSelezionati);
    });
}
