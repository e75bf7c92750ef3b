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

// What a type keeps of the favourite groups.
struct Gruppi {
    int numero = 0;      // groups written; 0: the type holds none
    bool sempre = false; // exactly numero groups come back, the missing ones under riempitivo's name
    std::function<std::string(int)> riempitivo = [](int) { return std::string(); };
    std::size_t nome = 255;     // characters of a name kept; 0: the riempitivo names stand for every group
    std::size_t voci = 0xFFFF;  // entries of each kind (TV, radio) kept per group
    bool ordineCanali = false;  // the entries come back in channel order, else TV entries before radio ones
    bool soloConCanali = false; // a file without channels brings no group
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
    Gruppi gruppi;
    // The FEC and system bits of PolModFec as they come back; empty: all kept.
    std::function<Byte(Byte)> fec;
    // The antenna record as it comes back, given the satellite's position; empty: all kept.
    std::function<DatiLNB(const DatiLNB&, std::int16_t gradi)> lnb;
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

// The FEC number of a PolModFec (bits 4 to 7).
int Fec(Byte pmf) {
    return pmf >> 4;
}

Byte ConFec(int fec, Byte sistema = 0) {
    return static_cast<Byte>(fec << 4 | sistema);
}

bool Tra(int v, std::initializer_list<int> valori) {
    return std::find(valori.begin(), valori.end(), v) != valori.end();
}

// DVB-S only: the FEC codes 1/2 to 7/8 are kept, any other reads as automatic.
Byte FecDVBS(Byte pmf) {
    const int f = Fec(pmf);
    return ConFec(Tra(f, {1, 2, 3, 4, 5}) ? f : 0);
}

// Each system has its own FEC codes; a FEC its system has no code for reads as the system's first.
Byte Fec55AA(Byte pmf) {
    const int f = Fec(pmf);
    switch (pmf & 0x0C) {
    case 0x0C: // DVB-S2 8PSK
        return ConFec(Tra(f, {2, 3, 4, 6, 9}) ? f : 2, 0x0C);
    case 0x04: // DVB-S2 QPSK
        return ConFec(Tra(f, {1, 2, 3, 4, 6, 7, 8, 9}) ? f : 1, 0x04);
    default: // the system bits 0x08 are written as DVB-S
        return FecDVBS(pmf);
    }
}

// No system bits; 8/9, 3/5 and 9/10 have no code and read as automatic.
Byte FecWCXT(Byte pmf) {
    const int f = Fec(pmf);
    return ConFec(Tra(f, {1, 2, 3, 4, 5, 8}) ? f : 0);
}

constexpr std::int16_t OscillatoriSingoli[] = {5150, 9750, 10000, 10050, 10600, 10750, 11200, 11475};

// The oscillators travel as a pair (second, first) and the type is guessed back from them.
DatiLNB LnbDL4700(const DatiLNB& a, std::int16_t) {
    int secondo = 0, primo = 0;
    const int famiglia = a.LNBType & 0xC0;
    if (a.LNBType >= 1 && a.LNBType <= 8) {
        primo = OscillatoriSingoli[a.LNBType - 1];
    } else if (famiglia == 0) {
        secondo = a.LNBFreqH;
        primo = a.LNBFreqL;
    } else if (a.LNBType == 0x41 || a.LNBType == 0x42) {
        secondo = 9750;
        primo = a.LNBType == 0x41 ? 10600 : 10750;
    } else if (a.LNBType == 0x40 || famiglia == 0x80) {
        secondo = a.LNBFreqL;
        primo = a.LNBFreqH;
    }
    DatiLNB r;
    const auto singolo = std::find(std::begin(OscillatoriSingoli), std::end(OscillatoriSingoli), primo);
    if (secondo == 9750 && (primo == 10600 || primo == 10750)) {
        r.LNBType = primo == 10600 ? 0x41 : 0x42;
    } else if (secondo == 0 && singolo != std::end(OscillatoriSingoli)) {
        r.LNBType = static_cast<Byte>(singolo - std::begin(OscillatoriSingoli) + 1);
    } else if (secondo == 0) {
        r.LNBType = 0;
        r.LNBFreqL = static_cast<std::int16_t>(primo);
    } else {
        r.LNBType = 0x40;
        r.LNBFreqL = static_cast<std::int16_t>(secondo);
        r.LNBFreqH = static_cast<std::int16_t>(primo);
    }
    r.Alimentazione = static_cast<Byte>(((a.Alimentazione & 3) ? 3 : 0) | (a.Alimentazione & 0x0C)); // power: on/off
    r.Switch = (a.Switch & 8) ? 8 : (a.Switch & 4) ? 4 : (a.Switch & 2) ? 3 : (a.Switch & 1) ? 1 : 0;
    r.SwitchPort = 0;
    if (r.Switch == 3) // a 1.1 switch keeps its port only, not the 1.0 port beside it
        r.SwitchPort = static_cast<Byte>(a.SwitchPort & 0xF0);
    else if (a.Switch & 1) {
        r.SwitchPort = a.SwitchPort & 3;
        r.Switch |= 1;
    }
    return r;
}

// A frequency code, a band code and a switch code; the oscillators are not stored.
DatiLNB Lnb55AA(const DatiLNB& a, bool codiciLetti) {
    const int famiglia = a.LNBType & 0xC0, codice = a.LNBType & 0x3F;
    const bool doppio = famiglia == 0x40 || (famiglia == 0x80 && a.LNBFreqL >= 6000);
    DatiLNB r;
    r.LNBType = doppio ? 0x41 : 0x01;
    r.LNBFreqL = r.LNBFreqH = 0;
    r.Alimentazione = 3; // the band code written for a dual-band LNB reads as 22 kHz off
    r.Switch = 8;
    r.SwitchPort = 0;
    if (!codiciLetti) return r;
    if (famiglia == 0x40 && codice == 2) r.LNBType = 0x42;
    if (famiglia == 0 && Tra(codice, {2, 3, 6, 7, 8})) r.LNBType = static_cast<Byte>(codice);
    int porta = 0;
    if (a.Switch & 1) porta = (a.SwitchPort & 3) + 1;
    if ((a.Switch & 2) && (a.SwitchPort >> 4) < 4) porta = (a.SwitchPort >> 4) + 1;
    r.Switch = (a.Switch & 8) ? 8 : (a.Switch & 4) ? 4 : porta ? 1 : 0;
    if (r.Switch == 1) r.SwitchPort = static_cast<Byte>(porta - 1);
    return r;
}

// A kind and two oscillators; a motor is told by the position alone.
DatiLNB LnbWCXT(const DatiLNB& a, std::int16_t gradi) {
    const int famiglia = a.LNBType & 0xC0, codice = a.LNBType & 0x3F;
    int tipo = 0, basso = a.LNBFreqL, alto = a.LNBFreqH;
    if (famiglia == 0 && codice >= 1 && codice <= 8) {
        basso = alto = OscillatoriSingoli[codice - 1];
    } else if (famiglia == 0) {
        alto = alto ? alto : basso;
    } else if (a.LNBType == 0x41 || a.LNBType == 0x42) {
        tipo = 1;
        basso = 9750;
        alto = a.LNBType == 0x41 ? 10600 : 10750;
    } else {
        tipo = famiglia == 0x80 ? 2 : 1;
    }
    DatiLNB r;
    r.LNBFreqL = r.LNBFreqH = 0;
    constexpr std::pair<int, Byte> codici[] = {{5150, 1}, {9750, 2}, {10600, 5}, {10750, 6}, {11200, 7}, {11475, 8}};
    const auto c = std::find_if(std::begin(codici), std::end(codici), [&](auto v) { return v.first == alto; });
    if (tipo == 0 && c != std::end(codici)) {
        r.LNBType = c->second;
    } else if (tipo == 1 && basso == 9750 && (alto == 10600 || alto == 10750)) {
        r.LNBType = alto == 10600 ? 0x41 : 0x42;
    } else {
        r.LNBType = tipo == 0 ? 0 : tipo == 2 ? 0x80 : 0x40;
        r.LNBFreqL = static_cast<std::int16_t>(basso);
        r.LNBFreqH = static_cast<std::int16_t>(alto);
    }
    r.Alimentazione = a.Alimentazione & 0x0F;
    r.Switch = (a.Switch & 2) ? 3 : (a.Switch & 1) ? 1 : 0;
    r.SwitchPort = static_cast<Byte>(r.Switch == 3 ? a.SwitchPort & 0xF0 : r.Switch == 1 ? a.SwitchPort & 3 : 0);
    if (gradi > 0) r.Switch |= 8;
    return r;
}

Contenuto DL4700() {
    Contenuto c;
    c.nomeCanale = c.nomeSatellite = 16;
    c.audioByte = true;
    c.fec = FecDVBS;
    c.lnb = LnbDL4700;
    c.limiti = [](const Conti& n) {
        return Primo({Oltre(n.transponder, 1600, "transponder"), Oltre(n.canali, 6000, "canali")});
    };
    return c;
}

Contenuto RECZ47() {
    Contenuto c = DL4700();
    c.nomeProvider = 31;
    c.tuner = true;
    c.gruppi.numero = 12;
    c.gruppi.sempre = c.gruppi.soloConCanali = true;
    c.gruppi.riempitivo = [](int g) {
        static const char* nomi[] = {"SPORTS",      "MOVIE",    "NEWS",     "MUSIC", "CARTOON", "DRAMA",
                                     "DOCUMENTARY", "SHOPPING", "RELIGION", "LIFE",  "ADULT",   "TRAVEL"};
        return std::string(nomi[g]);
    };
    c.gruppi.nome = 16;
    c.gruppi.voci = 80;
    return c;
}

Contenuto Famiglia55AA(int canali, bool dl9200) {
    Contenuto c;
    c.nomeCanale = 23;
    c.nomeSatellite = 43;
    c.radioInFondo = true;
    c.fec = dl9200 ? FecDVBS : Fec55AA; // the DL9200 has no system byte
    // The DL9200 reads no LNB codes: every satellite has a motor and the power on.
    c.lnb = [dl9200](const DatiLNB& a, std::int16_t) { return Lnb55AA(a, !dl9200); };
    c.gruppi.numero = dl9200 ? 10 : 8;
    c.gruppi.sempre = c.gruppi.soloConCanali = true;
    c.gruppi.riempitivo = [](int g) { return "Fav " + std::to_string(g + 1); };
    c.gruppi.nome = 23;
    c.gruppi.voci = 100;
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
    c.fec = FecWCXT;
    c.lnb = LnbWCXT;
    // Sixteen groups of fixed names, held as a mask in each channel record.
    c.gruppi.numero = 16;
    c.gruppi.sempre = c.gruppi.ordineCanali = true;
    c.gruppi.riempitivo = [](int g) {
        static const char* nomi[] = {"Fav.Sports", "Fav.Movies", "Fav.Music",  "Fav.Drama",  "Fav.News",   "Fav.Child",
                                     "Fav.Radio",  "Fav.User-1", "Fav.User-2", "Fav.User-3", "Fav.User-4", "Fav.User-5",
                                     "Fav.User-6", "Fav.User-7", "Fav.User-8", "Fav.User-9"};
        return std::string(nomi[g]);
    };
    c.gruppi.nome = 0;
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
    c.gruppi.numero = 255;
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
        return Famiglia55AA(4000, true);
    case LISTA_RECT7:
    case LISTA_RECQB8:
        return Famiglia55AA(5000, false);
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
    r += " fec " + std::to_string((scritto && k.fec ? k.fec(tp.PolModFec) : tp.PolModFec) & 0xFC);
    const auto& sat = l.satelliti.at(tp.IndiceSatellite);
    r +=
        " | sat " + std::to_string(sat.Gradi) + " '" + (scritto ? sat.Nome.substr(0, k.nomeSatellite) : sat.Nome) + "'";
    if (!k.lnb) return r;
    const auto& a = l.lnb.at(tp.IndiceSatellite);
    const auto b = scritto ? k.lnb(a, sat.Gradi) : a;
    return r + " lnb " + std::to_string(b.LNBType) + " " + std::to_string(b.LNBFreqL) + "/" +
           std::to_string(b.LNBFreqH) + " switch " + std::to_string(b.Switch) + " porta " +
           std::to_string(b.SwitchPort) + " alim " + std::to_string(b.Alimentazione);
}

// The channels as lines in the order the type gives them back, and each channel's place among them (-1: not
// written).
struct Righe {
    std::vector<std::string> righe;
    std::vector<int> posto;
};

Righe RigheCanali(const Contenuto& k, const Istantanea& l, bool scritto) {
    std::vector<std::size_t> tv, radio;
    for (std::size_t i = 0; i < l.canali.size(); ++i) {
        const auto& c = l.canali[i];
        if (scritto && !k.terrestri && Terrestre(l, c)) continue;
        ((k.radioInFondo && (c.Flag & FlagRadio)) ? radio : tv).push_back(i);
    }
    tv.insert(tv.end(), radio.begin(), radio.end());
    Righe r{{}, std::vector<int>(l.canali.size(), -1)};
    for (auto i : tv) {
        r.posto[i] = static_cast<int>(r.righe.size());
        r.righe.push_back(RigaCanale(k, l, l.canali[i], scritto));
    }
    return r;
}

// One favourite group as a line: its name and the places of its channels.
std::string RigaGruppo(const std::string& nome, const std::vector<int>& posti) {
    std::string r = "'" + nome + "'";
    for (auto p : posti)
        r += " " + std::to_string(p);
    return r;
}

// The groups that the type writes of the list before the save, as they come back.
std::vector<std::string> GruppiScritti(const Gruppi& k, const Istantanea& l, const std::vector<int>& posto) {
    const bool canali = std::any_of(posto.begin(), posto.end(), [](int p) { return p >= 0; });
    if (k.numero == 0 || (k.soloConCanali && !canali)) return {};
    const int presenti = std::min(static_cast<int>(l.preferiti.size()), k.numero);
    std::vector<std::string> righe;
    for (int g = 0; g < (k.sempre ? k.numero : presenti); ++g) {
        if (g >= presenti) {
            righe.push_back(RigaGruppo(k.riempitivo(g), {}));
            continue;
        }
        const auto& gruppo = l.preferiti[static_cast<std::size_t>(g)];
        std::vector<int> tv, radio;
        for (auto i : gruppo.IndiciCanali) {
            const int p = posto.at(static_cast<std::size_t>(i));
            auto& specie = (l.canali[static_cast<std::size_t>(i)].Flag & FlagRadio) ? radio : tv;
            if (p >= 0 && specie.size() < k.voci) specie.push_back(p);
        }
        tv.insert(tv.end(), radio.begin(), radio.end());
        if (k.ordineCanali) std::sort(tv.begin(), tv.end());
        righe.push_back(RigaGruppo(k.nome ? gruppo.Nome.substr(0, k.nome) : k.riempitivo(g), tv));
    }
    return righe;
}

std::vector<std::string> GruppiLetti(const Istantanea& l, const std::vector<int>& posto) {
    std::vector<std::string> righe;
    for (const auto& gruppo : l.preferiti) {
        std::vector<int> posti;
        for (auto i : gruppo.IndiciCanali)
            posti.push_back(posto.at(static_cast<std::size_t>(i)));
        righe.push_back(RigaGruppo(gruppo.Nome, posti));
    }
    return righe;
}

std::string PrimaDifferenza(const char* cosa, const std::vector<std::string>& attese,
                            const std::vector<std::string>& lette) {
    for (std::size_t i = 0; i < std::min(attese.size(), lette.size()); ++i)
        if (attese[i] != lette[i])
            return std::string(cosa) + " " + std::to_string(i) + ": [" + attese[i] + "] / [" + lette[i] + "]";
    if (attese.size() != lette.size())
        return std::to_string(attese.size()) + " / " + std::to_string(lette.size()) + " " + cosa;
    return {};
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
    const auto attese = RigheCanali(*k, prima, true);
    const auto lette = RigheCanali(*k, riaperta, false);
    return Primo(
        {PrimaDifferenza("canale", attese.righe, lette.righe),
         PrimaDifferenza("gruppo", GruppiScritti(k->gruppi, prima, attese.posto), GruppiLetti(riaperta, lette.posto))});
}
