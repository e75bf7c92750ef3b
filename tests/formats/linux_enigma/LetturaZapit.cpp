/*
 * Reads zapit's services and bouquet files and satellites.xml into structs, taking one XML tag a
 * line and throwing at the first breach. Elementi holds the lines and the read position, and
 * LeggiElemento turns a line into an Elemento with decoded attributes. Aperto, Vuoto and Chiusura
 * insist on the kind and name of the next tag, while Figli repeats a callback until the parent
 * closes. The public readers nest such callbacks to follow the tree, so the order of the calls is
 * the order of the file, and Fine must come last. ServizioDellaVoce then works on the finished
 * structs alone.
 */
#include "LetturaZapit.h"

#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <regex>
#include <stdexcept>

#include "LetturaRigorosa.h"

namespace {

[[noreturn]] void Violazione(const std::string& cosa, const std::string& riga) {
    throw std::runtime_error(cosa + ": \"" + riga + "\"");
}

// Compared with the whole first line, so quotes, blanks and the case of the encoding name count.
const char* const Dichiarazione = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// One parsed tag. At most one of chiusura and vuoto is set; with both false it is an opening tag.
// The source line is kept so that later checks can quote it.
struct Elemento {
    std::string nome;
    bool chiusura = false; // </nome>
    bool vuoto = false;    // <nome .../>
    std::map<std::string, std::string> attributi;
    std::string riga;

    // The reference points into this element and lives no longer than it does.
    const std::string& Attributo(const std::string& a) const {
        const auto it = attributi.find(a);
        if (it == attributi.end()) Violazione("attribute " + a + " missing", riga);
        return it->second;
    }
    bool Ha(const std::string& a) const { return attributi.count(a) != 0; }
    // Refuses names outside the list but does not ask for those in it; a required attribute is
    // found missing only when Attributo reads it.
    void SoloAttributi(std::initializer_list<const char*> ammessi) const {
        for (const auto& [nomeAttributo, valore] : attributi) {
            bool noto = false;
            for (const char* a : ammessi)
                noto = noto || nomeAttributo == a;
            if (!noto) Violazione("unexpected attribute " + nomeAttributo, riga);
        }
    }
};

// Decodes in a single pass and does not scan the result again, so "&amp;lt;" gives "&lt;" and not
// "<". Only the five named entities are known; a numeric reference such as "&#38;" is refused.
std::string Decodifica(const std::string& valore, const std::string& riga) {
    static const std::map<std::string, std::string> entita = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    std::string r;
    for (std::size_t i = 0; i < valore.size(); ++i) {
        if (valore[i] == '<') Violazione("a raw < in an attribute", riga);
        if (valore[i] != '&') {
            r += valore[i];
            continue;
        }
        // A raw & with a semicolon somewhere after it gets past this check but fails the lookup:
        // "A & B;" gives the unknown name " B".
        const auto fine = valore.find(';', i);
        if (fine == std::string::npos) Violazione("a raw & in an attribute", riga);
        const std::string nome = valore.substr(i + 1, fine - i - 1);
        const auto it = entita.find(nome);
        if (it == entita.end()) Violazione("unknown entity &" + nome + ";", riga);
        r += it->second;
        // Leaves i on the semicolon; the loop's own step moves past it.
        i = fine;
    }
    if (!TestoValido(r)) Violazione("attribute is not valid UTF-8 text", riga);
    return r;
}

// Parses exactly one tag, indented by tabs only. Text content, comments and two tags on a line are
// all refused.
Elemento LeggiElemento(const std::string& riga) {
    Elemento e;
    e.riga = riga;
    // npos means that the line is empty or holds nothing but tabs.
    std::size_t p = riga.find_first_not_of('\t');
    if (p == std::string::npos || riga[p] != '<') Violazione("an element expected", riga);
    ++p;
    if (p < riga.size() && riga[p] == '/') {
        e.chiusura = true;
        ++p;
    }
    const std::size_t inizioNome = p;
    // The cast is needed because isalnum is undefined for negative char values, which bytes of
    // UTF-8 text can have.
    while (p < riga.size() && (std::isalnum(static_cast<unsigned char>(riga[p])) || riga[p] == '_'))
        ++p;
    e.nome = riga.substr(inizioNome, p - inizioNome);
    if (e.nome.empty()) Violazione("element name", riga);
    // Each turn skips blanks and then either ends the tag or reads one attribute, with p moving
    // past what was read.
    for (;;) {
        while (p < riga.size() && riga[p] == ' ')
            ++p;
        if (p >= riga.size()) Violazione("the element does not end on its line", riga);
        // A "/>" on a closing tag is not taken here and ends in the refusal of attributes below.
        if (riga.compare(p, 2, "/>") == 0 && !e.chiusura) {
            e.vuoto = true;
            p += 2;
            break;
        }
        if (riga[p] == '>') {
            ++p;
            break;
        }
        if (e.chiusura) Violazione("a closing element has no attributes", riga);
        // Looks for the equals sign and the double quote together. Single quotes or blanks around
        // the sign are not skipped: the search fails or runs on to a later attribute, and the name
        // pattern then refuses the text between.
        const std::size_t uguale = riga.find("=\"", p);
        if (uguale == std::string::npos) Violazione("attribute form", riga);
        const std::string nome = riga.substr(p, uguale - p);
        static const std::regex nomeValido("[A-Za-z_][A-Za-z0-9_]*");
        if (!std::regex_match(nome, nomeValido)) Violazione("attribute name \"" + nome + "\"", riga);
        // The value ends at the next double quote, so one inside it must be written as &quot;.
        const std::size_t chiusa = riga.find('"', uguale + 2);
        if (chiusa == std::string::npos) Violazione("unterminated attribute", riga);
        // emplace leaves an existing entry alone and reports false, which is how a repeated
        // attribute is noticed.
        if (!e.attributi.emplace(nome, Decodifica(riga.substr(uguale + 2, chiusa - uguale - 2), riga)).second)
            Violazione("attribute " + nome + " twice", riga);
        p = chiusa + 1;
        // Refuses a="1"b="2", which the loop would otherwise read as two attributes.
        if (p < riga.size() && riga[p] != ' ' && riga[p] != '>' && riga[p] != '/')
            Violazione("attributes need a blank between them", riga);
    }
    // Even a blank after the tag is refused, and so is an element opened and closed on the same
    // line.
    if (p != riga.size()) Violazione("text after the element", riga);
    return e;
}

// Eight digits at most keep the value within 32 bits; massimo then narrows it to the field. With a
// limit of 0xFF, "FF" passes and "100", which is 256, does not.
std::uint32_t Esa(const Elemento& e, const std::string& a, std::uint32_t massimo) {
    static const std::regex esa("[0-9A-Fa-f]{1,8}");
    const std::string& v = e.Attributo(a);
    if (!std::regex_match(v, esa)) Violazione(a + " is not hexadecimal", e.riga);
    const auto n = static_cast<std::uint32_t>(std::stoul(v, nullptr, 16));
    if (n > massimo) Violazione(a + " does not fit the receiver's field (zapit reads it in hexadecimal)", e.riga);
    return n;
}

// Both limits are inclusive, and the attribute must be present. Several callers drop the result
// and want only the check.
long Decimale(const Elemento& e, const std::string& a, long minimo, long massimo) {
    static const std::regex dec("-?[0-9]{1,10}");
    const std::string& v = e.Attributo(a);
    if (!std::regex_match(v, dec)) Violazione(a + " is not decimal", e.riga);
    const long n = std::stol(v);
    if (n < minimo || n > massimo) Violazione(a + " out of range", e.riga);
    return n;
}

// The cursor over the file's lines; RigheLF has already refused a CR or a missing last LF. Unlike
// Righe it sets no limit on the length of a line.
class Elementi {
public:
    explicit Elementi(const std::string& testo) : righe_(RigheLF(testo)) {}
    const std::string& Riga() {
        if (i_ >= righe_.size()) throw std::runtime_error("the file ends early");
        return righe_[i_++];
    }
    // Does not skip anything, so an empty line or a comment between elements is a breach.
    Elemento Prossimo() { return LeggiElemento(Riga()); }
    // A look ahead that consumes nothing and only searches for the text; Chiusura afterwards
    // parses the line in full. At the end of the file it is false, so the next read reports the
    // early end.
    bool Chiude(const std::string& nome) const {
        return i_ < righe_.size() && righe_[i_].find("</" + nome + ">") != std::string::npos;
    }
    void Chiusura(const std::string& nome) {
        const auto e = Prossimo();
        if (!e.chiusura || e.nome != nome) Violazione("</" + nome + "> expected", e.riga);
    }
    // Must come after the root is closed. i_ never passes the size, so when they differ righe_[i_]
    // exists.
    void Fine() const {
        if (i_ != righe_.size()) Violazione("lines after the root element", righe_[i_]);
    }

private:
    std::vector<std::string> righe_;
    std::size_t i_ = 0;
};

// Refuses the self-closing form as well, so a satellite or bouquet without children still needs
// separate opening and closing tags.
Elemento Aperto(Elementi& el, const std::string& nome) {
    auto e = el.Prossimo();
    if (e.chiusura || e.vuoto || e.nome != nome) Violazione("<" + nome + "> expected", e.riga);
    return e;
}

Elemento Vuoto(Elementi& el, const std::string& nome) {
    auto e = el.Prossimo();
    if (!e.vuoto || e.nome != nome) Violazione("<" + nome + " .../> expected", e.riga);
    return e;
}

// Reads the children of the element just opened, each with leggi, and then its closing tag.
template <class F> void Figli(Elementi& el, const std::string& padre, F leggi) {
    // leggi must consume at least one line at each call, or the loop would not end. A parent
    // without children goes straight to its closing tag.
    while (!el.Chiude(padre))
        leggi();
    el.Chiusura(padre);
}

void Dichiarato(Elementi& el) {
    const std::string& prima = el.Riga();
    if (prima != Dichiarazione) Violazione("XML declaration", prima);
}

// The delivery system (0 DVB-S, 1 DVB-S2), modulation (0 QPSK, 9 8PSK) and code rate (Linux DVB numbering: 1 to 8
// and 10, 11 the rates, 9 automatic; 0 "none" is an unknown rate to zapit) of a TS element.
void SistemaTS(const Elemento& e, TransponderZapit& t) {
    // Asked for first to give the reason in the message; Attributo would only say that it is
    // missing.
    if (!e.Ha("sys")) Violazione("a TS without sys is tuned as DVB-S", e.riga);
    t.sistema = static_cast<int>(Decimale(e, "sys", 0, 1));
    t.modulazione = static_cast<int>(Decimale(e, "mod", 0, 9));
    // Modulation 0 goes with both systems, 9 only with system 1; the values between pass the range
    // check and are refused here.
    if (t.modulazione != 0 && !(t.sistema == 1 && t.modulazione == 9)) Violazione("modulation of the system", e.riga);
    // The range lets 0 through only so that the next check can name its meaning.
    t.fec = static_cast<int>(Decimale(e, "fec", 0, 11));
    if (t.fec == 0) Violazione("fec 0 is an unknown code rate to zapit", e.riga);
}

// Takes an element already read and does not touch the cursor.
ServizioZapit Servizio(const Elemento& e) {
    e.SoloAttributi({"i", "n", "t", "v", "a", "p", "pmt", "tx"});
    ServizioZapit s;
    s.sid = Esa(e, "i", 0xFFFF);
    s.nome = e.Attributo("n");
    s.tipo = Esa(e, "t", 0xFF);
    // 0x1FFF is the largest 13-bit PID. An absent PID leaves no entry in the map, so it can be
    // told from a PID of 0.
    for (const char* pid : {"v", "a", "p", "tx"})
        if (e.Ha(pid)) s.pid[pid] = Esa(e, pid, 0x1FFF);
    // Kept out of the loop because its limit is wider, 0xFFFF.
    if (e.Ha("pmt")) s.pid["pmt"] = Esa(e, "pmt", 0xFFFF);
    return s;
}

// e is the opening TS tag, already consumed; this reads the services below it and the closing tag.
TransponderZapit Transponder(Elementi& el, const Elemento& e) {
    e.SoloAttributi({"id", "on", "frq", "inv", "sr", "fec", "pol", "mod", "sys"});
    TransponderZapit t;
    t.tsid = Esa(e, "id", 0xFFFF);
    t.onid = Esa(e, "on", 0xFFFF);
    t.frequenza = static_cast<std::uint32_t>(Decimale(e, "frq", 1, 99999999));
    // Checked but not stored, so inv must be present although the result does not show it.
    Decimale(e, "inv", 0, 2);
    t.symbolRate = static_cast<std::uint32_t>(Decimale(e, "sr", 1, 99999999));
    t.polarizzazione = static_cast<int>(Decimale(e, "pol", 0, 3));
    SistemaTS(e, t);
    Figli(el, "TS", [&] { t.servizi.push_back(Servizio(Vuoto(el, "S"))); });
    return t;
}

} // namespace

ServiziZapit LeggiServiziZapitRigoroso(const std::string& testo) {
    Elementi el(testo);
    Dichiarato(el);
    ServiziZapit r;
    // The opened element is a temporary that lasts until the end of this statement, long enough
    // for its attribute to be read. Other attributes of the root are not refused.
    r.api = static_cast<int>(Decimale(Aperto(el, "zapit"), "api", 1, 99));
    Figli(el, "zapit", [&] {
        const auto sat = Aperto(el, "sat");
        sat.SoloAttributi({"name", "diseqc", "position"});
        SatelliteZapit s;
        s.nome = sat.Attributo("name");
        s.posizione = static_cast<int>(Decimale(sat, "position", -1800, 1800));
        Decimale(sat, "diseqc", -1, 63);
        // The argument is evaluated before the call, so the opening TS tag is consumed before
        // Transponder reads the children.
        Figli(el, "sat", [&] { s.transponder.push_back(Transponder(el, Aperto(el, "TS"))); });
        // Copied only after the children are read; earlier, the copy would lack its transponders.
        r.satelliti.push_back(s);
    });
    el.Fine();
    return r;
}

std::vector<BouquetZapit> LeggiBouquetZapitRigoroso(const std::string& testo) {
    Elementi el(testo);
    Dichiarato(el);
    // Unlike the root of the services file, this one must not carry an api attribute or any other.
    if (!Aperto(el, "zapit").attributi.empty()) throw std::runtime_error("the bouquet root has no attributes");
    std::vector<BouquetZapit> r;
    Figli(el, "zapit", [&] {
        const auto b = Aperto(el, "Bouquet");
        b.SoloAttributi({"name", "hidden", "locked"});
        BouquetZapit bouquet;
        bouquet.nome = b.Attributo("name");
        // hidden and locked must be present and be 0 or 1, but neither is stored.
        Decimale(b, "hidden", 0, 1);
        Decimale(b, "locked", 0, 1);
        Figli(el, "Bouquet", [&] {
            const auto e = Vuoto(el, "S");
            e.SoloAttributi({"i", "n", "t", "on", "s", "frq"});
            VoceZapit v;
            v.sid = Esa(e, "i", 0xFFFF);
            v.nome = e.Attributo("n");
            // The letters differ from the services file: t is the TSID here and the service type
            // there, and s is the satellite's position.
            v.tsid = Esa(e, "t", 0xFFFF);
            v.onid = Esa(e, "on", 0xFFFF);
            v.posizione = static_cast<int>(Decimale(e, "s", -1800, 1800));
            // At most five digits' worth, as this is in MHz, while frq of a TS goes up to
            // 99999999.
            v.frequenza = static_cast<std::uint32_t>(Decimale(e, "frq", 1, 99999));
            bouquet.voci.push_back(v);
        });
        r.push_back(bouquet);
    });
    el.Fine();
    return r;
}

std::vector<SatelliteXml> LeggiSatellitesXmlRigoroso(const std::string& testo) {
    Elementi el(testo);
    Dichiarato(el);
    // The header comment, then an empty line.
    std::string riga = el.Riga();
    if (riga.rfind("<!--", 0) != 0) Violazione("header comment", riga);
    // A comment that closes on its first line skips the loop; one that never closes runs into the
    // early-end error of Riga.
    while (riga.find("-->") == std::string::npos)
        riga = el.Riga();
    // Consumes the one empty line; a second would fail as the opening tag.
    if (!el.Riga().empty()) throw std::runtime_error("an empty line after the header comment");
    if (!Aperto(el, "satellites").attributi.empty()) throw std::runtime_error("<satellites> has no attributes");
    std::vector<SatelliteXml> r;
    Figli(el, "satellites", [&] {
        const auto sat = Aperto(el, "sat");
        sat.SoloAttributi({"name", "flags", "position"});
        SatelliteXml s;
        s.nome = sat.Attributo("name");
        Decimale(sat, "flags", 0, 15);
        s.posizione = static_cast<int>(Decimale(sat, "position", -1800, 1800));
        Figli(el, "sat", [&] {
            const auto e = Vuoto(el, "transponder");
            e.SoloAttributi({"frequency", "symbol_rate", "polarization", "fec_inner", "system", "modulation"});
            TransponderXml t;
            t.frequenza = static_cast<std::uint32_t>(Decimale(e, "frequency", 1, 99999999));
            t.symbolRate = static_cast<std::uint32_t>(Decimale(e, "symbol_rate", 1, 99999999));
            t.polarizzazione = static_cast<int>(Decimale(e, "polarization", 0, 3));
            // 0 is accepted here, unlike the fec of a TS element.
            t.fec = static_cast<int>(Decimale(e, "fec_inner", 0, 9));
            if (!e.Ha("system")) Violazione("a transponder without system is read as DVB-S", e.riga);
            t.sistema = static_cast<int>(Decimale(e, "system", 0, 1));
            // The numbering differs from that of a TS element: here 1 is the value DVB-S must
            // have, and 2 passes only with system 1.
            t.modulazione = static_cast<int>(Decimale(e, "modulation", 1, 2));
            if (t.sistema == 0 && t.modulazione != 1) Violazione("DVB-S is QPSK", e.riga);
            s.transponder.push_back(t);
        });
        r.push_back(s);
    });
    el.Fine();
    return r;
}

// Returns the first match in file order. The pointer leads into servizi, so it holds only while
// that object lives and its lists are unchanged.
const ServizioZapit* ServizioDellaVoce(const ServiziZapit& servizi, const VoceZapit& voce) {
    for (const auto& sat : servizi.satelliti) {
        if (sat.posizione != voce.posizione) continue;
        for (const auto& tp : sat.transponder) {
            // A value below 20000 is taken as MHz already, a larger one is rounded from kHz:
            // 11953500 becomes 11954.
            const long mhz = tp.frequenza < 20000 ? static_cast<long>(tp.frequenza) : (tp.frequenza + 500) / 1000;
            // With 11954 an entry of 11952 still matches and 11951 does not. The cast to long
            // keeps the difference signed; an unsigned one would wrap below zero.
            if (tp.tsid != voce.tsid || tp.onid != voce.onid || std::labs(mhz - static_cast<long>(voce.frequenza)) > 2)
                continue;
            // If the SID is not on this transponder the search goes on, since another one may
            // match the same entry within the tolerance.
            for (const auto& s : tp.servizi)
                if (s.sid == voce.sid) return &s;
        }
    }
    return nullptr;
}
