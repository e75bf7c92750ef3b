/*
 * Turns the text of Enigma database, bouquet, index and locked-service files into plain structs
 * and throws at the first rule broken. The public readers wrap the text in a Righe cursor, which
 * splits it at LF and checks the line lengths, then pass that cursor by reference to helpers that
 * consume the lines strictly in order. Campi cuts a line into fields; Esa and Decimale check a
 * field's form before they convert it. The database reader makes a further pass after its sections
 * are read, because duplicate transponder keys and services without a transponder show only on the
 * whole.
 */
#include "LetturaRigorosa.h"

#include <cstdio>
#include <map>
#include <regex>
#include <stdexcept>

namespace {

// Quotes the offending line so that the message alone locates the breach. As it never returns, a
// failed check needs no return of its own.
[[noreturn]] void Violazione(const std::string& cosa, const std::string& riga) {
    throw std::runtime_error(cosa + ": \"" + riga + "\"");
}

// Keeps empty fields: "a::b" gives "a", "" and "b", and a closing separator gives a last empty
// field. Even an empty text yields one field, so callers may use back() and pop_back() on the
// result.
std::vector<std::string> Campi(const std::string& riga, char separatore) {
    std::vector<std::string> r;
    std::size_t inizio = 0;
    for (;;) {
        const auto p = riga.find(separatore, inizio);
        r.push_back(riga.substr(inizio, p == std::string::npos ? std::string::npos : p - inizio));
        if (p == std::string::npos) return r;
        inizio = p + 1;
    }
}

// The pattern comes first because stoul alone would accept leading blanks, a sign or "0x" and
// would stop quietly at the first foreign character. Callers must keep cifreMax at 8 or less, so
// that the value fits 32 bits.
std::uint32_t Esa(const std::string& campo, std::size_t cifreMin, std::size_t cifreMax, const std::string& riga) {
    static const std::regex esa("[0-9A-Fa-f]+");
    if (campo.size() < cifreMin || campo.size() > cifreMax || !std::regex_match(campo, esa))
        Violazione("hexadecimal field \"" + campo + "\"", riga);
    return static_cast<std::uint32_t>(std::stoul(campo, nullptr, 16));
}

// The whole field must match, since stoi would ignore text after the digits. A leading plus sign
// is refused, leading zeros are not.
int Decimale(const std::string& campo, const std::string& riga) {
    static const std::regex dec("-?[0-9]+");
    if (!std::regex_match(campo, dec)) Violazione("decimal field \"" + campo + "\"", riga);
    return std::stoi(campo);
}

} // namespace

// Valid UTF-8 without the control characters below blank (a line end among them would split the record).
bool TestoValido(const std::string& t) {
    // i stands on the first byte of a character at each turn; the step at the end of the body
    // jumps over its continuation bytes.
    for (std::size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        int seguito = 0;
        if (c < 0x20) return false;
        // Sets how many continuation bytes must follow. C0 and C1 could only encode ASCII in
        // overlong form and bytes above F4 lie beyond U+10FFFF, so they fall to the last branch,
        // as does a stray continuation byte.
        if (c < 0x80)
            seguito = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            seguito = 1;
        else if ((c & 0xF0) == 0xE0)
            seguito = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            seguito = 3;
        else
            return false;
        // Guards the reads below against a character cut off at the end: with 3 bytes and a
        // three-byte lead at index 1, 1 + 2 >= 3 refuses it.
        if (seguito > 0 && i + static_cast<std::size_t>(seguito) >= t.size()) return false;
        for (int k = 1; k <= seguito; ++k)
            if ((static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) return false;
        i += static_cast<std::size_t>(seguito) + 1;
    }
    // An empty text comes straight here, so empty names and descriptions pass.
    return true;
}

namespace {

// The loaders read a line into 256 bytes: a longer one, LF included, is read as two.
constexpr std::size_t LunghezzaMassimaRiga = 254;

// A cursor over the lines that only moves forward; i_ is the index of the next unread line. The
// lines are not changed after construction, so the references it hands out stay valid while it
// advances.
class Righe {
public:
    // Measures all lines before the first is parsed, so a long line near the end is reported ahead
    // of a format breach near the start.
    explicit Righe(const std::string& testo) : righe_(RigheLF(testo)) {
        for (const auto& riga : righe_)
            if (riga.size() > LunghezzaMassimaRiga)
                Violazione("a line of " + std::to_string(riga.size()) + " bytes before its LF", riga);
    }
    bool Finite() const { return i_ >= righe_.size(); }
    const std::string& Prossima() {
        if (Finite()) throw std::runtime_error("the file ends early");
        return righe_[i_++];
    }
    // Looks without consuming, which lets a loop test for its end marker. It throws when no line
    // is left, so a section whose marker is missing cannot loop on.
    const std::string& Guarda() const {
        if (Finite()) throw std::runtime_error("the file ends early");
        return righe_[i_];
    }
    void Esatta(const std::string& attesa) {
        const auto& r = Prossima();
        if (r != attesa) Violazione("expected \"" + attesa + "\"", r);
    }
    std::size_t Restanti() const { return righe_.size() - i_; }

private:
    std::vector<std::string> righe_;
    std::size_t i_ = 0;
};

// Today's loaders read frequency, symbol rate, polarisation, FEC, position, inversion, flags, then system,
// modulation, roll-off and pilot; those of version 3 before them read the system in the seventh field. Version 3
// DVB-S lines therefore stop after the inversion, DVB-S2 lines carry all eleven fields.
void ContaCampiTransponder(TransponderLamedb& t, int versione, const std::string& dati) {
    const std::size_t n = t.campi.size();
    if (n == 11) {
        if (t.campi[7] != "1") Violazione("eleven fields are for DVB-S2 only (system 1)", dati);
        if (t.campi[8] != "1" && t.campi[8] != "2") Violazione("DVB-S2 modulation", dati);
        t.dvbs2 = true;
        return;
    }
    if (versione == 3 && n != 6) Violazione("a version 3 DVB-S line needs 6 fields", dati);
    if (versione != 3 && n != 7) Violazione("a DVB-S line needs 7 fields", dati);
}

// Consumes three lines: the key, the data and the closing "/". The cursor must stand on the key.
TransponderLamedb Transponder(Righe& r, int versione) {
    const std::string chiave = r.Prossima();
    const auto c = Campi(chiave, ':');
    if (c.size() != 3) Violazione("transponder key needs 3 fields", chiave);
    // The values go to the members by position, so the order here must follow the declaration: ns,
    // tsid, onid, campi.
    TransponderLamedb t{Esa(c[0], 8, 8, chiave), Esa(c[1], 4, 4, chiave), Esa(c[2], 4, 4, chiave), {}};
    const std::string dati = r.Prossima();
    if (dati.rfind("\ts ", 0) != 0) Violazione("satellite transponder line", dati);
    t.campi = Campi(dati.substr(3), ':');
    // All fields must be decimal, also those not used here, before their number is judged.
    for (const auto& campo : t.campi)
        Decimale(campo, dati);
    ContaCampiTransponder(t, versione, dati);
    // Field 4 exists because the count check above let only 6, 7 or 11 fields through.
    const int posizione = Decimale(t.campi[4], dati);
    if (posizione < -1800 || posizione > 3599) Violazione("orbital position", dati);
    // Moves negative positions onto the circle: -50 becomes 3550, -1800 becomes 1800.
    t.posizione = posizione < 0 ? posizione + 3600 : posizione;
    // Position 192 is 0x00C0, so its key must begin with 00C0, as in 00C00000. The comparison uses
    // the converted position; a negative one could not match.
    if (t.ns >> 16 != static_cast<std::uint32_t>(t.posizione))
        Violazione("the namespace's upper 16 bits must be the position " + std::to_string(t.posizione), chiave);
    r.Esatta("/");
    return t;
}

// SID, namespace, TSID and ONID: the first four fields of a service key and of an Enigma 1 reference.
template <class R> void Identificativi(const std::vector<std::string>& c, const std::string& riga, R& r) {
    // Fills any type with these four members, and reads c[0] to c[3] unchecked: the caller must
    // have counted the fields. The namespace comes second here, but last in the references
    // Riferimento reads.
    r.sid = Esa(c[0], 4, 4, riga);
    r.ns = Esa(c[1], 8, 8, riga);
    r.tsid = Esa(c[2], 4, 4, riga);
    r.onid = Esa(c[3], 4, 4, riga);
}

// Consumes three lines: key, name and data. Because the name is taken without a look at its
// content, a service called "end" does not close the section.
ServizioLamedb Servizio(Righe& r) {
    const std::string chiave = r.Prossima();
    const auto c = Campi(chiave, ':');
    if (c.size() != 6) Violazione("service key needs 6 fields", chiave);
    ServizioLamedb s;
    Identificativi(c, chiave, s);
    s.tipo = Decimale(c[4], chiave);
    s.numero = Decimale(c[5], chiave);
    s.nome = r.Prossima();
    if (!TestoValido(s.nome)) Violazione("name is not valid UTF-8 text", s.nome);
    const std::string dati = r.Prossima();
    s.dati = Campi(dati, ',');
    // Hexadecimal digits must be upper case here, unlike in Esa: "c:0000A1" passes, "c:0000a1"
    // does not.
    static const std::regex voce("(c:[0-9]{2}[0-9A-F]{4}|f:[0-9A-F]{4})");
    // Stops before the last item, which is left to the provider check below.
    for (std::size_t k = 0; k + 1 < s.dati.size(); ++k) {
        // A provider "A,B" is split into "p:A" and "B"; catching the first part here gives a
        // clearer message than the pattern would.
        if (s.dati[k].rfind("p:", 0) == 0) Violazione("a comma in the provider ends the data line", dati);
        if (!std::regex_match(s.dati[k], voce)) Violazione("data item \"" + s.dati[k] + "\"", dati);
    }
    if (s.dati.back().rfind("p:", 0) != 0) Violazione("the provider item must come last", dati);
    if (!TestoValido(s.dati.back())) Violazione("provider is not valid UTF-8 text", dati);
    return s;
}

// The closing colon makes an eleventh, empty field. "#SERVICE 1:0:1:2EE3:441:1:C00000:0:0:0:"
// gives type 1, SID 2EE3, TSID 441, ONID 1 and namespace C00000, all hexadecimal and without need
// of leading zeros.
VoceBouquet Riferimento(const std::string& riga, const std::string& prefisso) {
    if (riga.rfind(prefisso, 0) != 0) Violazione("reference line", riga);
    const auto c = Campi(riga.substr(prefisso.size()), ':');
    if (c.size() != 11 || !c[10].empty()) Violazione("reference needs ten fields and a closing colon", riga);
    if (c[0] != "1") Violazione("reference type", riga);
    VoceBouquet v;
    const std::uint32_t flag = Esa(c[1], 1, 8, riga);
    v.tipo = Esa(c[2], 1, 8, riga);
    v.sid = Esa(c[3], 1, 8, riga);
    v.tsid = Esa(c[4], 1, 8, riga);
    v.onid = Esa(c[5], 1, 8, riga);
    v.ns = Esa(c[6], 1, 8, riga);
    for (int k = 7; k < 10; ++k)
        if (c[static_cast<std::size_t>(k)] != "0") Violazione("reference tail", riga);
    // The flags are compared as a number, so "64" and "0064" both mean a marker. Of the other
    // values only 0 is accepted.
    v.marcatore = flag == 0x64;
    if (!v.marcatore && flag != 0) Violazione("reference flags", riga);
    return v;
}

// Reads to the end of the text, so the caller must have consumed the heading. A description after
// an entry that is no marker fails as a bad reference line.
std::vector<VoceBouquet> Voci(Righe& r) {
    std::vector<VoceBouquet> voci;
    while (!r.Finite()) {
        auto v = Riferimento(r.Prossima(), "#SERVICE ");
        if (v.marcatore) {
            const std::string d = r.Prossima();
            if (d.rfind("#DESCRIPTION ", 0) != 0) Violazione("a marker needs its description", d);
            // 13 is the length of "#DESCRIPTION " with its blank.
            v.descrizione = d.substr(13);
            if (!TestoValido(v.descrizione)) Violazione("description is not valid UTF-8 text", d);
        }
        voci.push_back(v);
    }
    return voci;
}

// Formats a key for messages in the order namespace, TSID, ONID, as in 00C00000:0441:0001. Keys
// read here need 18 characters and the closing zero.
std::string Chiave(const std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>& chiave) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%08X:%04X:%04X", std::get<0>(chiave), std::get<1>(chiave), std::get<2>(chiave));
    return testo;
}

} // namespace

std::vector<std::string> RigheLF(const std::string& testo) {
    if (testo.find('\r') != std::string::npos) throw std::runtime_error("a CR in a file of LF lines");
    if (testo.empty() || testo.back() != '\n') throw std::runtime_error("the last line has no LF");
    std::vector<std::string> righe = Campi(testo, '\n');
    // The final LF leaves an empty field behind it: "a\nb\n" splits into "a", "b" and "". Without
    // this step each file would seem to have an extra line.
    righe.pop_back();
    return righe;
}

Lamedb LeggiLamedbRigoroso(const std::string& testo) {
    Righe r(testo);
    Lamedb db;
    const std::string versione = r.Prossima();
    static const std::regex intestazione("eDVB services /([234])/");
    std::smatch m;
    // The match keeps iterators into versione, so that string must outlive m.
    if (!std::regex_match(versione, m, intestazione)) Violazione("version line", versione);
    db.versione = std::stoi(m[1]);
    r.Esatta("transponders");
    // The marker is only looked at here and is consumed by Esatta afterwards. A section may be
    // empty.
    while (r.Guarda() != "end")
        db.transponder.push_back(Transponder(r, db.versione));
    r.Esatta("end");
    r.Esatta("services");
    while (r.Guarda() != "end")
        db.servizi.push_back(Servizio(r));
    r.Esatta("end");
    // One free line may follow the last section and is kept in ultimaRiga, which otherwise stays
    // empty.
    if (r.Restanti() > 1) throw std::runtime_error("lines after the last section");
    if (!r.Finite()) db.ultimaRiga = r.Prossima();
    // The loaders file each transponder under its key and keep one a key: a key twice loses a transponder, and
    // the services of both tune to the one kept.
    std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, int> perChiave;
    for (const auto& t : db.transponder)
        ++perChiave[{t.ns, t.tsid, t.onid}];
    for (const auto& [chiave, quanti] : perChiave)
        if (quanti > 1)
            throw std::runtime_error("transponder key " + Chiave(chiave) + " " + std::to_string(quanti) + " times");
    // The whole namespace counts, not just its position half: a service under 00C00001 does not
    // belong to a transponder under 00C00000.
    for (const auto& s : db.servizi)
        if (!perChiave.count({s.ns, s.tsid, s.onid}))
            throw std::runtime_error("service " + std::to_string(s.numero) + " on transponder " +
                                     Chiave({s.ns, s.tsid, s.onid}) + ", which the file does not hold");
    return db;
}

std::vector<std::string> LeggiIndiceBouquetRigoroso(const std::string& testo, const std::string& estensione) {
    Righe r(testo);
    // Any extension other than ".tv" expects the radio heading.
    r.Esatta(estensione == ".tv" ? "#NAME User - bouquets (TV)" : "#NAME User - bouquets (Radio)");
    std::vector<std::string> file;
    static const std::regex voce("#SERVICE: 1:7:1:0:0:0:0:0:0:0:(userbouquet\\.dbe[0-9a-f]{2,}\\.(tv|radio))");
    while (!r.Finite()) {
        const std::string riga = r.Prossima();
        std::smatch m;
        // The pattern admits both endings, so the end of the captured name is compared with the
        // wanted extension as well. m[1] is read only after a match.
        if (!std::regex_match(riga, m, voce) || m[1].str().substr(m[1].str().size() - estensione.size()) != estensione)
            Violazione("index line", riga);
        file.push_back(m[1]);
    }
    return file;
}

BouquetLetto LeggiBouquetRigoroso(const std::string& testo) {
    Righe r(testo);
    BouquetLetto b;
    const std::string nome = r.Prossima();
    if (nome.rfind("#NAME ", 0) != 0) Violazione("bouquet name line", nome);
    // 6 is the length of "#NAME " with its blank; the name after it may be empty.
    b.nome = nome.substr(6);
    if (!TestoValido(b.nome)) Violazione("bouquet name is not valid UTF-8 text", nome);
    b.voci = Voci(r);
    return b;
}

std::vector<VoceBouquet> LeggiBloccatiRigoroso(const std::string& testo) {
    Righe r(testo);
    r.Esatta("Parentallocked Services");
    // The list follows the same grammar as a bouquet, so markers with descriptions are accepted
    // here too.
    return Voci(r);
}

// Two levels of sections: "/" closes a bouquet, "end" closes the list. Both may be empty.
std::vector<BouquetEnigma1> LeggiBouquetEnigma1Rigoroso(const std::string& testo) {
    Righe r(testo);
    r.Esatta("eDVB bouquets /2/");
    r.Esatta("bouquets");
    std::vector<BouquetEnigma1> bouquet;
    while (r.Guarda() != "end") {
        const std::string id = r.Prossima();
        BouquetEnigma1 b;
        b.id = Decimale(id, id);
        b.nome = r.Prossima();
        if (!TestoValido(b.nome)) Violazione("bouquet name is not valid UTF-8 text", b.nome);
        while (r.Guarda() != "/") {
            const std::string riga = r.Prossima();
            const auto c = Campi(riga, ':');
            if (c.size() != 5) Violazione("an Enigma 1 reference needs 5 fields", riga);
            VoceBouquet v;
            Identificativi(c, riga, v);
            // The type is decimal here and hexadecimal in Riferimento: 25 in this file equals 19
            // there, and both give the same tipo.
            v.tipo = static_cast<std::uint32_t>(Decimale(c[4], riga));
            b.voci.push_back(v);
        }
        r.Esatta("/");
        bouquet.push_back(b);
    }
    r.Esatta("end");
    // One further line is tolerated but, unlike in the database reader, its text is not kept.
    if (r.Restanti() > 1) throw std::runtime_error("lines after the last section");
    return bouquet;
}

std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>
ChiaveServizio(const ServizioLamedb& s) {
    // The order of the parts must stay the same as in the overload below, or services and entries
    // would no longer compare equal. The cast gives both tuples the same type.
    return {static_cast<std::uint32_t>(s.tipo), s.sid, s.ns, s.tsid, s.onid};
}

std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>
ChiaveServizio(const VoceBouquet& v) {
    return {v.tipo, v.sid, v.ns, v.tsid, v.onid};
}
