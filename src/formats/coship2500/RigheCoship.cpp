#include "formats/coship2500/RigheCoship.h"

#include "model/AiutiTesto.h"
#include "platform/ErroreRuntime.h"

namespace {

// The words of a record line after its tag, taken one by one; a line that ends early gives empty words.
class Parole {
public:
    Parole(std::string riga, ErroriLettura& errori) : riga_(std::move(riga)), errori_(errori) { EstraiParola(riga_); }
    std::string Testo() { return EstraiParola(riga_); }
    std::string Minuscolo() { return MinuscoloTesto(Testo()); }
    std::int16_t Intero() { return Intero16(Testo(), errori_); }
    std::int16_t SenzaSegno() { return SenzaSegno16(Testo(), errori_); }
    std::uint8_t Byte() { return ByteParola(Testo(), errori_); }
    bool Vero() { return NumeroParola(Testo()) != 0; }
    // A name in double quotes: the word without its first and last character, trimmed. A shorter word names
    // nothing.
    std::string Nome() {
        const std::string parola = Testo();
        if (parola.size() < 2) {
            errori_.Segna(ErroreRuntime::ChiamataNonValida());
            return {};
        }
        std::string nome = TogliBlank(parola.substr(1, parola.size() - 2));
        if (nome.size() > 255) nome.resize(255);
        return nome;
    }

private:
    std::string riga_;
    ErroriLettura& errori_;
};

AntennaCoship Antenna(Parole p) {
    AntennaCoship a;
    p.Byte(); // the antenna number: the line's place in the file is what counts
    a.tipoLnb = p.Minuscolo();
    a.lnbBassa = p.Intero();
    a.lnbAlta = p.Intero();
    p.Testo(); // fixed, motor or actuator: the satellite line tells
    a.diseqc = p.Minuscolo();
    a.toni22 = p.Minuscolo();
    a.uscita12 = p.Minuscolo();
    a.tensione = p.Minuscolo();
    return a;
}

SatelliteCoship Satellite(Parole p) {
    SatelliteCoship s;
    s.nome = p.Nome();
    s.lnbBassa = p.Intero();
    s.lnbAlta = p.Intero();
    s.tipoLnb = p.Minuscolo();
    s.angolo = p.Testo();
    s.estOvest = p.Minuscolo();
    s.diseqc12 = p.Minuscolo();
    s.numeroDiseqc = p.Intero();
    return s;
}

TransponderCoship Transponder(Parole p) {
    TransponderCoship t;
    t.frequenza = p.SenzaSegno();
    t.symbolRate = p.SenzaSegno();
    t.polarizzazione = p.Minuscolo();
    p.Byte(); // tone, voltage and 12 V output are the antenna's
    p.Byte();
    p.Byte();
    t.fec = p.Testo();
    return t;
}

ServizioCoship Servizio(const std::string& tag, Parole p) {
    ServizioCoship s;
    s.tag = tag;
    s.nome = p.Nome();
    s.antenna = p.Byte();
    s.satellite = p.Byte();
    s.transponder = p.Intero();
    s.sid = p.SenzaSegno();
    s.video = p.Intero();
    s.audio = p.Intero();
    s.pcr = p.SenzaSegno();
    s.televideo = p.Intero();
    s.codificato = p.Vero();
    s.preferiti = p.Byte();
    s.bloccato = p.Vero();
    return s;
}

// Calls riga for every line of the text, whatever its end.
template <class F> void PerOgniRiga(const std::string& testo, F riga) {
    std::size_t inizio = 0;
    while (inizio <= testo.size()) {
        const std::size_t fine = testo.find_first_of("\r\n", inizio);
        riga(testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio));
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
}

} // namespace

std::string EstraiParola(std::string& riga) {
    std::size_t q = 0;
    if (!riga.empty() && riga[0] == '"') {
        const std::size_t chiusa = riga.find('"', 1);
        q = chiusa == std::string::npos ? 0 : chiusa;
    }
    const std::size_t spazio = riga.find(' ', q == 0 ? 0 : q + 1);
    std::string parola;
    if (spazio == std::string::npos) {
        parola = std::move(riga);
        riga.clear();
    } else {
        parola = riga.substr(0, spazio);
        riga.erase(0, spazio + 1);
    }
    riga = TogliBlankSinistra(riga);
    return parola;
}

RigheCoship LeggiRigheCoship(const std::string& testo, ErroriLettura& errori) {
    RigheCoship r;
    PerOgniRiga(testo, [&](const std::string& grezza) {
        const std::string riga = TogliBlank(grezza);
        if (riga.empty()) return;
        const std::string tipo = MinuscoloTesto(riga.substr(0, 1));
        if (tipo == "a") {
            r.antenne.push_back(Antenna(Parole(riga, errori)));
        } else if (tipo == "s") {
            r.satelliti.push_back(Satellite(Parole(riga, errori)));
        } else if (tipo == "t") {
            if (r.satelliti.empty()) {
                errori.Segna(ErroreRuntime::IndiceFuoriIntervallo());
                return;
            }
            r.transponder.push_back(Transponder(Parole(riga, errori)));
            r.satelliti.back().transponder.push_back(static_cast<int>(r.transponder.size()) - 1);
        } else if (tipo == "v" || tipo == "r") {
            Parole parole(riga, errori);
            std::string copia = riga;
            r.servizi.push_back(Servizio(MinuscoloTesto(EstraiParola(copia)), std::move(parole)));
        }
    });
    return r;
}
