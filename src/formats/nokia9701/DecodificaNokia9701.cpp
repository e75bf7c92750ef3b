#include "formats/nokia9701/FileNokia9701.h"

#include "formatcore/EstraiCampi.h"
#include "formatcore/NumeriTesto.h"
#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"

namespace {

enum class Sezione { Nessuna, Canali, Transponder, SymbolRate };

// The attribute names and values of an element, pair by pair. A token that leaves the rest of the line as it
// was ends the element: the line stopped without its closing bracket, and looping on would never end.
class AttributiXML {
public:
    explicit AttributiXML(std::string_view resto) : resto_(resto) {}

    std::string_view Resto() const { return resto_; }
    bool Finito() const { return finito_; }

    std::string Token() {
        const std::size_t prima = resto_.size();
        std::string token = EstraiTokenXML(resto_);
        if (resto_.size() == prima) finito_ = true;
        return token;
    }

private:
    std::string_view resto_; // a view into the line, which outlives it
    bool finito_ = false;
};

char PrimoCarattere(const std::string& valore) {
    return valore.empty() ? '\0' : valore.front();
}

// The numeric attributes of a CH line and their fields: a signed number, or an unsigned one kept in 16 bits.
struct AttributoCanale {
    const char* nome;
    std::int16_t SlotCanaleNokia::*campo;
    bool senzaSegno;
};

constexpr AttributoCanale AttributiCanale[] = {
    {"Sid", &SlotCanaleNokia::Sid, true},
    {"TP", &SlotCanaleNokia::TP, false},
    {"VideoPid", &SlotCanaleNokia::VideoPid, false},
    {"VideoEcm", &SlotCanaleNokia::VideoEcm, false},
    {"AudioPid", &SlotCanaleNokia::AudioPid, false},
    {"AudioEcm", &SlotCanaleNokia::AudioEcm, false},
    {"TeletextPid", &SlotCanaleNokia::TeletextPid, false},
    {"TeletextEcm", &SlotCanaleNokia::TeletextEcm, false},
    {"SubtitlesPid", &SlotCanaleNokia::SubtitlesPid, false},
    {"SubtitlesEcm", &SlotCanaleNokia::SubtitlesEcm, false},
    {"PcrPid", &SlotCanaleNokia::PcrPid, true},
    {"PmtPid", &SlotCanaleNokia::PmtPid, true},
};

void ImpostaAttributoCanale(SlotCanaleNokia& c, const std::string& nome, const std::string& valore) {
    if (nome == "Name") {
        c.Name = DecodificaHTML(valore);
        return;
    }
    for (const auto& a : AttributiCanale) {
        if (nome != a.nome) continue;
        c.*a.campo = a.senzaSegno ? Campo16SenzaSegno(valore) : Campo16(valore);
        return;
    }
}

// A CH line's attributes: every name is followed by its value, known or not.
SlotCanaleNokia LeggiCanale(AttributiXML& a) {
    SlotCanaleNokia c;
    while (!a.Finito() && a.Resto().size() > 1 && a.Resto().front() != '>') {
        const std::string nome = a.Token();
        if (a.Finito()) break;
        ImpostaAttributoCanale(c, nome, a.Token());
    }
    return c;
}

// Sets the attribute when the TP line reads it; an unknown name is passed over alone, so that its value is taken
// as the next name.
void ImpostaAttributoTransponder(SlotTransponderNokia& t, const std::string& nome, AttributiXML& a) {
    static const char* const noti[] = {"Frequency", "Polarity", "SR",  "Fec",      "Band",
                                       "Lnb",       "Tid",      "Nid", "Channels", "Spectrum"};
    bool noto = false;
    for (const char* n : noti)
        noto = noto || nome == n;
    if (!noto) return;
    const std::string valore = a.Token();
    if (nome == "Frequency")
        t.Frequency = Campo16SenzaSegno(valore);
    else if (nome == "Polarity")
        t.Polarity = PrimoCarattere(valore);
    else if (nome == "SR")
        t.SR = Campo16(valore);
    else if (nome == "Fec")
        t.Fec = valore;
    else if (nome == "Band")
        t.Band = valore;
    else if (nome == "Lnb")
        t.Lnb = PrimoCarattere(valore);
    else if (nome == "Tid")
        t.Tid = Campo16SenzaSegno(valore);
    else if (nome == "Nid")
        t.Nid = Campo16SenzaSegno(valore);
    else if (nome == "Channels")
        t.Channels = Campo16(valore);
    else
        t.Spectrum = valore;
}

SlotTransponderNokia LeggiTransponder(AttributiXML& a) {
    SlotTransponderNokia t;
    while (!a.Finito() && !a.Resto().empty() && a.Resto().front() != '>') {
        const std::string nome = a.Token();
        if (a.Finito()) break;
        ImpostaAttributoTransponder(t, nome, a);
    }
    return t;
}

// The value of the element's first attribute when that is nome; nothing otherwise.
bool PrimoAttributo(AttributiXML& a, const char* nome, std::string& valore) {
    if (a.Token() != nome || a.Finito()) return false;
    valore = a.Token();
    return true;
}

class LettoreNokia {
public:
    explicit LettoreNokia(bool mantieniLayout) : mantieniLayout_(mantieniLayout) {}

    void Riga(std::string_view riga) {
        const auto inizio = riga.find_first_not_of(' ');
        if (inizio == std::string_view::npos || riga[inizio] != '<') return;
        const auto fine = riga.find_last_not_of(' ');
        AttributiXML a(riga.substr(inizio + 1, fine - inizio));
        const std::string elemento = MaiuscoloTesto(a.Token());
        if (elemento == "TPT")
            Tabella(a);
        else if (elemento == "CH") {
            sezione_ = Sezione::Canali;
            file_.canali.push_back(LeggiCanale(a));
        } else if (elemento == "TP") {
            sezione_ = Sezione::Transponder;
            file_.transponder.push_back(LeggiTransponder(a));
        } else if (elemento == "SR") {
            sezione_ = Sezione::SymbolRate;
            std::string valore;
            file_.symbolRate.push_back(PrimoAttributo(a, "Value", valore) ? Campo16SenzaSegno(valore)
                                                                          : std::int16_t{0});
        } else if (elemento == "VOID")
            SlotVuoto();
    }

    FileNokia9701 Risultato() { return std::move(file_); }

private:
    // A table declared larger than the usual 1000 slots starts the transponder slots afresh.
    void Tabella(AttributiXML& a) {
        std::string valore;
        if (PrimoAttributo(a, "Size", valore) && Campo16(valore) > 1000) file_.transponder.clear();
    }

    // An empty slot belongs to the section of the last entry line before it.
    void SlotVuoto() {
        if (sezione_ == Sezione::Canali && mantieniLayout_)
            file_.canali.emplace_back();
        else if (sezione_ == Sezione::Transponder)
            file_.transponder.push_back(SlotTransponderNokia{.vuoto = true});
    }

    bool mantieniLayout_;
    Sezione sezione_ = Sezione::Nessuna;
    FileNokia9701 file_;
};

} // namespace

FileNokia9701 DecodificaNokia9701(std::span<const std::uint8_t> dati, bool mantieniLayout) {
    LettoreNokia lettore(mantieniLayout);
    PerOgniRiga(dati, FineRiga::CRoLF, [&](std::string_view riga) { lettore.Riga(riga); });
    return lettore.Risultato();
}
