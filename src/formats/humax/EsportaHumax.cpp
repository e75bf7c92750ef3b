#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formatcore/ScritturaLista.h"
#include "formatcore/TestoScritto.h"
#include "formats/humax/AntenneHumax.h"
#include "formats/humax/FileHumax.h"
#include "formats/humax/ListaHumax.h"
#include "model/AiutiTesto.h"
#include "model/Formattatore.h"
#include "model/LNBSingoli.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

namespace {

constexpr int MaxCanaliHumax = 4000;
constexpr int MaxSatellitiHumax = 32;
const char* const FineRigaFVT = "\r\n";
const char* const NomiGeneri[] = {"Etc",    "Movie",  "News",      "Show",    "Sports",   "Children",
                                  "Music",  "Art",    "Education", "Leisure", "Shopping", "Adult",
                                  "User A", "User B", "User C",    "User D"};

// The genre a favourite group's name stands for, -1 for none.
int CodiceGenere(const std::string& nome) {
    for (int k = 0; k < static_cast<int>(std::size(NomiGeneri)); ++k)
        if (MaiuscoloTesto(nome) == MaiuscoloTesto(NomiGeneri[k])) return k;
    return -1;
}

// A line of fields separated by TAB.
class Riga {
public:
    Riga& operator<<(const std::string& campo) {
        if (!primo_) testo_ += '\t';
        testo_ += campo;
        primo_ = false;
        return *this;
    }
    Riga& operator<<(int numero) { return *this << std::to_string(numero); }
    std::string Testo() const { return testo_ + FineRigaFVT; }

private:
    std::string testo_;
    bool primo_ = true;
};

// A name as one field: a TAB, CR or LF would split the record or the line.
std::string Campo(const std::string& nome) {
    return SenzaControllo(nome);
}

// A whole-line record that the reader would take for a section header when it began with "[".
std::string RecordRiga(const std::string& nome) {
    const std::string campo = Campo(nome);
    return (!campo.empty() && campo.front() == '[' ? " " + campo : campo) + FineRigaFVT;
}

std::string TestoLNB(const DatiLNB& lnb) {
    const int gruppo = lnb.LNBType & 0xC0, codice = lnb.LNBType & 0x3F;
    if (gruppo == 0xC0) return "";
    if (gruppo == 0x00 && codice >= 1 && codice <= 8) return std::to_string(OscillatoreLNBSingolo(codice));
    if (gruppo == 0x40 && codice == 1) return "4294967295";
    if (gruppo == 0x40 && codice == 2) return "10750";
    // A single LNB's own frequency is its low one, which the reader reads back as such.
    return NumeroSenzaSegno(lnb.LNBFreqL);
}

int FlagAntenna(const DatiLNB& lnb) {
    int flag = 0;
    if (lnb.Switch & 0x0C) flag |= 0x20;
    if (lnb.Switch & 0x03) {
        if (lnb.SwitchPort <= 3) flag |= lnb.SwitchPort * 2;
    } else {
        flag |= 8;
    }
    if (lnb.Alimentazione & 0x04) flag |= 0x40;
    if (lnb.Alimentazione & 0x08) flag |= 0x80;
    return flag;
}

// The state of one export: which channels go out and the indexes the records refer to each other by.
class EsportazioneHumax {
public:
    explicit EsportazioneHumax(bool soloSelezionati) : antenne_(AssegnaAntenneHumax()) {
        const auto& m = Lista();
        for (int s = 0; s < NumSlotSatelliti; ++s)
            conCanali_[s] = SatelliteHaCanali(static_cast<std::int16_t>(s));
        int servizio = 0;
        servizio_.assign(m.TabCanali.size(), -1);
        for (int c = 0; c < m.NumCanali(); ++c)
            if ((!soloSelezionati || CanaleSelezionato(c)) && ConAntenna(TransponderDelCanale(m.TabCanali[c])))
                servizio_[c] = servizio++;
    }

    std::string Testo() {
        std::string t = std::string(IntestazioneHumax) + FineRigaFVT;
        Antenne(t);
        Transponder(t);
        Reti(t);
        Provider(t);
        Preferiti(t);
        Servizi(t);
        t += std::string("[MENU]") + FineRigaFVT;
        Riga menu;
        for (int v :
             {3,  3, 0, 3, 0, 1, 2,     1,         0,    0,    0,    3,    0, 0, 0, 0, 2, 0, 0,    64,   4,    1,
              36, 0, 0, 0, 0, 0, 11200, -16749716, 3700, 8320, 3255, 6111, 1, 1, 3, 0, 0, 0, 2801, 2802, 2800, 0})
            menu << v;
        return t + menu.Testo();
    }

    // What the file has no place for beyond the terrestrial channels: the groups from the fifth on that no genre
    // of their own stands for, and the entries of channels that go out whose genre is not the group's; in an
    // export of the whole list, the satellites left without an antenna record and their transponders (the
    // satellites with channels always have one).
    ElementiTralasciati Tralasciati(bool soloSelezionati) const {
        const auto& m = Lista();
        ElementiTralasciati t;
        const auto genere = Generi();
        std::vector<bool> genereUsato(std::size(NomiGeneri), false);
        for (int g = NumListePreferitiHumax; g < m.NumPreferiti(); ++g) {
            const auto& p = m.TabPreferiti[g];
            const int codice = CodiceGenere(p.Nome);
            if (codice < 0 || genereUsato[codice]) ++t.gruppi;
            if (codice >= 0) genereUsato[codice] = true;
            for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IndiciCanali.size()); ++e) {
                const int c = p.IndiciCanali[e];
                if (c >= 0 && c < m.NumCanali() && servizio_[c] >= 0 && (codice < 0 || genere[c] != codice)) ++t.voci;
            }
        }
        t += CanaliSenzaTransponderScritto(soloSelezionati, [&](int tp) {
            const auto& transponder = m.TabTransponder[tp];
            return transponder.Terrestre() || ConAntenna(transponder);
        });
        if (soloSelezionati) return t;
        for (int s = 0; s < NumSlotSatelliti; ++s)
            if (antenne_.antenna[s] < 0 && SatelliteHaTransponder(static_cast<std::int16_t>(s))) ++t.satelliti;
        return t;
    }

private:
    // Terrestrial transponders have no antenna; a satellite's may lose theirs to a slot from 32 on.
    bool ConAntenna(const DatiTransponder& tp) const {
        return !tp.Terrestre() && tp.IndiceSatellite < NumSlotSatelliti && antenne_.antenna[tp.IndiceSatellite] >= 0;
    }

    void Antenne(std::string& t) {
        const auto& m = Lista();
        t += std::string("[ANTENNA]") + FineRigaFVT;
        int rete = 0;
        for (int a = 0; a < NumAntenneHumax; ++a) {
            const int s = antenne_.slot[a];
            const auto& sat = m.TabSatelliti[s];
            Riga r;
            r << a << TestoLNB(m.TabLNB[s]) << sat.DiSEqCID << 0 << 17 << FlagAntenna(m.TabLNB[s]) << 0 << 0
              << Campo(sat.LenNome == 0 ? std::string("Sat") : sat.Nome);
            t += r.Testo();
            // Antennas whose satellite has channels are numbered as the network records that follow.
            rete_[a] = conCanali_[s] ? rete++ : 0;
        }
    }

    void Transponder(std::string& t) {
        const auto& m = Lista();
        t += std::string("[TS]") + FineRigaFVT;
        ts_.assign(m.TabTransponder.size(), -1);
        int indice = 0;
        for (int k = 0; k < m.NumTransponder(); ++k) {
            const auto& tp = m.TabTransponder[k];
            if (!ConAntenna(tp)) continue;
            const int a = antenne_.antenna[tp.IndiceSatellite];
            ts_[k] = indice++;
            const int pol = tp.Polarizzazione(), fec = tp.PolModFec >> 4;
            Riga r;
            r << a << rete_[a] << NumeroSenzaSegno(tp.Frequenza) << NumeroSenzaSegno(tp.SymbolRate)
              << (pol == 0 || pol == 2 ? 1 : 0) << (fec >= 1 && fec <= 5 ? fec - 1 : 5) << NumeroSenzaSegno(tp.NID)
              << NumeroSenzaSegno(tp.TID);
            t += r.Testo();
        }
    }

    void Reti(std::string& t) {
        const auto& m = Lista();
        t += std::string("[NETWORK]") + FineRigaFVT;
        for (int a = 0; a < NumAntenneHumax; ++a)
            if (conCanali_[antenne_.slot[a]]) t += RecordRiga(m.TabSatelliti[antenne_.slot[a]].Nome);
    }

    void Provider(std::string& t) {
        const auto& m = Lista();
        t += std::string("[PROVIDER]") + FineRigaFVT;
        if (m.TabProvider.empty()) t += std::string("PROVIDER") + FineRigaFVT;
        for (const auto& p : m.TabProvider)
            t += RecordRiga(p.Nome);
    }

    void Preferiti(std::string& t) {
        const auto& m = Lista();
        t += std::string("[FAVORITE]") + FineRigaFVT;
        for (int g = 0; g < std::min<int>(m.NumPreferiti(), NumListePreferitiHumax); ++g) {
            const auto& p = m.TabPreferiti[g];
            for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IndiciCanali.size()); ++e) {
                const int c = p.IndiciCanali[e];
                if (c < 0 || c >= m.NumCanali() || servizio_[c] < 0) continue;
                Riga r;
                r << ((m.TabCanali[c].Flag & FlagRadio) ? 1 : 0) << g << servizio_[c];
                t += r.Testo();
            }
        }
    }

    // The genre of each channel: the first group from the fifth on that holds it and is named after a genre.
    std::vector<int> Generi() const {
        const auto& m = Lista();
        std::vector<int> genere(m.TabCanali.size(), -1);
        for (int g = NumListePreferitiHumax; g < m.NumPreferiti(); ++g) {
            const auto& p = m.TabPreferiti[g];
            const int codice = CodiceGenere(p.Nome);
            if (codice < 0) continue;
            for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IndiciCanali.size()); ++e) {
                const int c = p.IndiciCanali[e];
                if (c >= 0 && c < m.NumCanali() && genere[c] < 0) genere[c] = codice;
            }
        }
        return genere;
    }

    static std::string ParolaPmt(const DatiCanale& ch) {
        if (ch.Flag & FlagNonAggNome) return std::to_string((ch.PMT + 32768) & 0xFFFF);
        return NumeroSenzaSegno(ch.PMT);
    }

    static std::int16_t Video(const DatiCanale& ch) { return ch.NumVPid > 0 ? ch.VPid[0] : std::int16_t{0}; }

    static std::int16_t Pcr(const DatiCanale& ch) { return ch.PCR >= 0 && ch.PCR <= 9999 ? ch.PCR : Video(ch); }

    void Servizi(std::string& t) {
        const auto& m = Lista();
        const auto genere = Generi();
        t += std::string("[SERVICE]") + FineRigaFVT;
        int tv = 0, radio = 0;
        for (int c = 0; c < m.NumCanali(); ++c) {
            if (servizio_[c] < 0) continue;
            const auto& ch = m.TabCanali[c];
            const bool isRadio = (ch.Flag & FlagRadio) != 0;
            const int numero = isRadio ? ++radio : ++tv;
            const auto vero = [](bool b) { return std::string(b ? "TRUE" : "FALSE"); };
            Riga r;
            r << (isRadio ? "A" : "V") << NumeroSenzaSegno(ch.SID) << ParolaPmt(ch) << NumeroSenzaSegno(Video(ch))
              << (ch.NumAPid > 0 ? ch.APid[0] & MascheraPid : 0) << NumeroSenzaSegno(Pcr(ch)) << std::max(genere[c], 0)
              << vero(ch.Flag & FlagBloccato) << vero(ch.Flag & FlagSalta)
              << vero(ch.CAS > 0 || (ch.Flag & FlagCodificato)) << ts_[ch.IndiceTransponder]
              << (ch.IndiceProvider == -1 ? 0 : ch.IndiceProvider)
              << Campo(ch.LenNome == 0 ? std::string(" ") : ch.Nome) << numero;
            t += r.Testo();
        }
    }

    AntenneHumax antenne_;
    std::array<bool, NumSlotSatelliti> conCanali_{};
    std::array<int, NumAntenneHumax> rete_{};
    std::vector<int> ts_;
    std::vector<int> servizio_;
};

// The limits of the receiver, checked before anything is written.
bool EntroLimiti(bool soloSelezionati) {
    const int canali = soloSelezionati ? ServiziVista().ContaSelezionati(Vista::Canali) : Lista().NumCanali();
    if (canali > MaxCanaliHumax) {
        AvvisaLimite(45, MaxCanaliHumax);
        return false;
    }
    int satelliti = 0;
    for (int s = 0; s < NumSlotSatelliti; ++s)
        if (SatelliteHaCanali(static_cast<std::int16_t>(s))) ++satelliti;
    if (satelliti > MaxSatellitiHumax) {
        AvvisaRifiuto(Cp1252AUtf8(sPrintF(TestiMsg[25], {std::int64_t{MaxSatellitiHumax}})));
        return false;
    }
    return true;
}

} // namespace

bool EsportaListaHumaxFVT(const std::string& path, bool soloSelezionati) {
    // Every group goes out, four as favourite lists and the others as the genres they are named after; no
    // terrestrial channel does.
    const CapienzaFormato capienza{.gruppi = MaxPreferiti, .terrestri = false};
    return ScriviFileCostruito(path, soloSelezionati, capienza, [&]() -> std::optional<std::vector<Byte>> {
        if (!EntroLimiti(soloSelezionati)) return std::nullopt;
        EsportazioneHumax esportazione(soloSelezionati);
        AvvisaElementiTralasciati(esportazione.Tralasciati(soloSelezionati));
        const std::string testo = esportazione.Testo();
        return std::vector<Byte>(testo.begin(), testo.end());
    });
}
