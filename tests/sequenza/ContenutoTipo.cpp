#include "ContenutoTipo.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int Tutti = -1;
constexpr std::int16_t SenzaPid = 0x1FFF;

enum class PidMancante {
    Marca, // a missing video or audio PID, or one whose 13 bits are 0, is written as the no-PID mark and read back
           // as 8191
    Zero,  // a missing video or teletext PID is written and read back as 8191; PID 0 stays 0
    Tutti, // every PID as the list holds it
};

// The limits a writer refuses a list beyond.
struct Conti {
    int canali = 0, tv = 0, radio = 0, transponder = 0;
    int canaliSat = 0, tvSat = 0, radioSat = 0, transponderSat = 0, satelliUsati = 0;
};

struct Contenuto {
    std::size_t nomeCanale = 255;
    std::size_t nomeSatellite = 255;
    bool vuotoSpazio = true; // an empty channel name comes back as the no-break space
    PidMancante pid = PidMancante::Marca;
    int video = 1, audio = 1, televideo = 0;
    bool terrestri = false;    // channels of terrestrial transponders are written
    bool radioInFondo = false; // the radio channels come back after the TV channels
    // The polarisations that read back as horizontal; the others read back as vertical. Empty: all four kept.
    std::vector<int> orizzontali = {1, 3};
    // A terrestrial transponder's bandwidth is written as "by frequency": 7 MHz (code 1) below 470.0 MHz (4700).
    bool bandaDallaFrequenza = false;
    Byte flag = FlagCodificato | FlagBloccato | FlagRadio;
    bool cas = false, audioByte = false, tuner = false, altro = false; // altro: ECM, extra word, volume
    std::size_t nomeProvider = 0;                                      // 0: no providers
    std::function<std::string(const Conti&)> limiti;
};

std::string Oltre(int n, int limite, const char* cosa) {
    return n > limite ? std::to_string(n) + " " + cosa + " > " + std::to_string(limite) : std::string();
}

std::string Primo(std::initializer_list<std::string> esiti) {
    for (const auto& e : esiti)
        if (!e.empty()) return e;
    return {};
}

Contenuto DL4700() {
    Contenuto c;
    c.nomeCanale = c.nomeSatellite = 16;
    c.audioByte = true;
    c.limiti = [](const Conti& n) {
        return Primo({Oltre(n.transponder, 1600, "transponder"), Oltre(n.canali, 6000, "canali")});
    };
    return c;
}

Contenuto RECZ47() {
    Contenuto c = DL4700();
    c.nomeProvider = 31;
    c.tuner = true;
    return c;
}

Contenuto Famiglia55AA(int canali) {
    Contenuto c;
    c.nomeCanale = 23;
    c.nomeSatellite = 43;
    c.radioInFondo = true;
    c.limiti = [canali](const Conti& n) {
        return Primo({Oltre(n.satelliUsati, 32, "satelliti"), Oltre(n.transponderSat, 1000, "transponder"),
                      Oltre(n.canaliSat, canali, "canali")});
    };
    return c;
}

Contenuto DLT6() {
    Contenuto c;
    c.nomeCanale = 13;
    c.nomeSatellite = 23;
    c.pid = PidMancante::Zero;
    c.audio = 2;
    c.televideo = 1;
    c.terrestri = true;
    c.radioInFondo = true;
    c.orizzontali = {1, 2};
    c.bandaDallaFrequenza = true;
    c.flag = FlagCodificato | FlagBloccato | FlagRadio | FlagSalta;
    c.limiti = [](const Conti& n) {
        // The radio section holds 1,396 records: the writer may stop there, below the limit it states (1,420).
        return Primo({Oltre(n.tv, 4200, "canali Tv"), Oltre(n.radio, 1396, "canali radio"),
                      Oltre(n.transponder, 3500, "transponder")});
    };
    return c;
}

Contenuto RECT5() {
    Contenuto c = DLT6();
    c.terrestri = false;
    c.limiti = [](const Conti& n) {
        return Primo({Oltre(n.tvSat, 4200, "canali Tv"), Oltre(n.radioSat, 1100, "canali radio"),
                      Oltre(n.transponderSat, 2040, "transponder")});
    };
    return c;
}

Contenuto NDP() {
    Contenuto c;
    c.pid = PidMancante::Tutti;
    c.video = c.audio = c.televideo = Tutti;
    c.terrestri = true;
    c.orizzontali.clear();
    c.flag = 0xFF;
    c.cas = c.audioByte = c.tuner = c.altro = true;
    c.nomeProvider = 255;
    c.limiti = [](const Conti&) { return std::string(); };
    return c;
}

std::optional<Contenuto> ContenutoDi(std::int16_t tipo) {
    switch (tipo) {
    case LISTA_DL4700:
        return DL4700();
    case LISTA_RECZ47:
        return RECZ47();
    case LISTA_DL9200:
        return Famiglia55AA(4000);
    case LISTA_RECT7:
    case LISTA_RECQB8:
        return Famiglia55AA(5000);
    case LISTA_DLT6:
        return DLT6();
    case LISTA_RECT5:
        return RECT5();
    case LISTA_NDP:
        return NDP();
    default:
        return std::nullopt;
    }
}

bool Terrestre(const Istantanea& l, const DatiCanale& c) {
    return l.transponder.at(static_cast<std::size_t>(c.IndiceTransponder)).Terrestre();
}

Conti Conta(const Istantanea& l) {
    Conti n;
    n.canali = static_cast<int>(l.canali.size());
    n.transponder = static_cast<int>(l.transponder.size());
    for (const auto& c : l.canali) {
        const bool radio = c.Flag & FlagRadio;
        (radio ? n.radio : n.tv)++;
        if (Terrestre(l, c)) continue;
        n.canaliSat++;
        (radio ? n.radioSat : n.tvSat)++;
    }
    std::vector<bool> usato(NumSlotSatelliti, false);
    for (const auto& t : l.transponder) {
        if (t.Terrestre()) continue;
        n.transponderSat++;
        usato[t.IndiceSatellite] = true;
    }
    n.satelliUsati = static_cast<int>(std::count(usato.begin(), usato.end(), true));
    return n;
}

std::string Elenco(const std::vector<std::int16_t>& pid) {
    std::string t = "[";
    for (auto p : pid)
        t += " " + std::to_string(p);
    return t + " ]";
}

enum class Specie { Video, Audio, Televideo };

// The PIDs of one kind as the type writes them and reads them back.
std::vector<std::int16_t> PidScritti(const Contenuto& k, const std::vector<std::int16_t>& pid, Byte numero, int tenuti,
                                     Specie specie) {
    std::vector<std::int16_t> v(pid.begin(), pid.begin() + std::min<std::size_t>(numero, pid.size()));
    if (tenuti == Tutti) return v;
    if (tenuti == 0) return {};
    if (k.pid == PidMancante::Marca) {
        const std::int16_t p = v.empty() ? 0 : static_cast<std::int16_t>(v[0] & SenzaPid);
        return {p == 0 ? SenzaPid : p};
    }
    if (specie == Specie::Audio) { // up to two audio words, each with its AC3 and DTS bits; the bare mark is none
        std::vector<std::int16_t> a;
        for (std::size_t i = 0; i < v.size() && static_cast<int>(i) < tenuti; ++i)
            if (v[i] != SenzaPid) a.push_back(v[i]);
        return a;
    }
    if (v.empty()) return {SenzaPid};
    const auto p = static_cast<std::int16_t>(v[0] & SenzaPid);
    if (specie == Specie::Video || p == SenzaPid) return {p};
    return {static_cast<std::int16_t>(p | (v[0] & PidAC3))}; // the subtitle bit of a teletext PID
}

std::string NomeScritto(const std::string& nome, std::size_t lunghezza, bool vuotoSpazio) {
    const auto n = nome.substr(0, lunghezza);
    return n.empty() && vuotoSpazio ? std::string("\xA0") : n;
}

std::string Polarita(const Contenuto& k, Byte polModFec, bool scritto) {
    const int p = polModFec & 3;
    if (k.orizzontali.empty() || !scritto) return std::to_string(p);
    return std::count(k.orizzontali.begin(), k.orizzontali.end(), p) ? "1" : "0";
}

// One channel as a line of what the type keeps: from the list before the save (scritto) or the reopened one.
std::string RigaCanale(const Contenuto& k, const Istantanea& l, const DatiCanale& c, bool scritto) {
    const auto& tp = l.transponder.at(static_cast<std::size_t>(c.IndiceTransponder));
    std::string r = "'" + (scritto ? NomeScritto(c.Nome, k.nomeCanale, k.vuotoSpazio) : c.Nome) + "'";
    r += " sid " + std::to_string(static_cast<std::uint16_t>(c.SID));
    auto pid = [&](const std::vector<std::int16_t>& v, Byte n, int tenuti, Specie specie) {
        return Elenco(scritto ? PidScritti(k, v, n, tenuti, specie)
                              : std::vector<std::int16_t>(v.begin(), v.begin() + std::min<std::size_t>(n, v.size())));
    };
    r += " pmt " + std::to_string(c.PMT) + " pcr " + std::to_string(c.PCR); // every type keeps both as they are
    r += " video " + pid(c.VPid, c.NumVPid, k.video, Specie::Video);
    r += " audio " + pid(c.APid, c.NumAPid, k.audio, Specie::Audio);
    r += " tt " + pid(c.TPid, c.NumTPid, k.televideo, Specie::Televideo);
    Byte flag = c.Flag;
    if (scritto && !k.cas && c.CAS > 0) flag |= FlagCodificato;
    r += " flag " + std::to_string(flag & k.flag);
    if (k.cas) r += " cas " + std::to_string(c.CAS);
    if (k.audioByte) r += " audio-byte " + std::to_string(k.altro || !scritto ? c.Audio : c.Audio & 0x60);
    if (k.tuner) r += " tuner " + std::to_string(k.altro || !scritto ? c.TunerVideo : c.TunerVideo & 1);
    if (k.altro)
        r += " ecm " + std::to_string(c.VEcm) + "/" + std::to_string(c.AEcm) + " extra " + std::to_string(c.ExtraNDF) +
             " vol " + std::to_string(scritto ? 0 : c.Volume); // the volume is not stored: it reads back as 0
    if (k.nomeProvider > 0) {
        const auto p = c.IndiceProvider;
        r += " provider " +
             (p < 0 ? std::string("-")
                    : "'" + l.provider.at(static_cast<std::size_t>(p)).Nome.substr(0, k.nomeProvider) + "'");
    }
    auto sr = tp.SymbolRate;
    if (scritto && tp.Terrestre() && k.bandaDallaFrequenza) sr = tp.Frequenza < 4700 ? 1 : 0;
    r += " | tp " + std::to_string(tp.Frequenza) + " " + Polarita(k, tp.PolModFec, scritto) + " sr " +
         std::to_string(sr);
    if (tp.Terrestre()) return r + " terrestre";
    const auto& sat = l.satelliti.at(tp.IndiceSatellite);
    return r + " | sat " + std::to_string(sat.Gradi) + " '" +
           (scritto ? sat.Nome.substr(0, k.nomeSatellite) : sat.Nome) + "'";
}

std::vector<std::string> Righe(const Contenuto& k, const Istantanea& l, bool scritto) {
    std::vector<std::string> tv, radio;
    for (const auto& c : l.canali) {
        if (scritto && !k.terrestri && Terrestre(l, c)) continue;
        ((k.radioInFondo && (c.Flag & FlagRadio)) ? radio : tv).push_back(RigaCanale(k, l, c, scritto));
    }
    tv.insert(tv.end(), radio.begin(), radio.end());
    return tv;
}

} // namespace

bool ContenutoNoto(std::int16_t tipo) {
    return ContenutoDi(tipo).has_value();
}

std::string OltreLimiti(std::int16_t tipo, const Istantanea& lista) {
    const auto k = ContenutoDi(tipo);
    return k ? k->limiti(Conta(lista)) : std::string();
}

std::string DifferenzaContenuto(std::int16_t tipo, const Istantanea& prima, const Istantanea& riaperta) {
    const auto k = ContenutoDi(tipo);
    if (!k) return {};
    const auto attese = Righe(*k, prima, true);
    const auto lette = Righe(*k, riaperta, false);
    for (std::size_t i = 0; i < std::min(attese.size(), lette.size()); ++i)
        if (attese[i] != lette[i]) return "canale " + std::to_string(i) + ": [" + attese[i] + "] / [" + lette[i] + "]";
    if (attese.size() != lette.size())
        return std::to_string(attese.size()) + " / " + std::to_string(lette.size()) + " canali";
    return {};
}
