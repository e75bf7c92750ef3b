#include "formats/iotronic7121/RigheIotronic.h"

#include "model/AiutiTesto.h"
#include "platform/ErroreRuntime.h"

namespace {

// The words of a record line after its tag, taken one by one; a line that ends early gives empty words.
class Parole {
public:
    Parole(std::string riga, ErroriLettura& errori) : riga_(std::move(riga)), errori_(errori) {
        tag_ = MinuscoloTesto(EstraiParolaFinoApici(riga_));
    }
    const std::string& Tag() const { return tag_; }
    std::string Testo() { return EstraiParolaFinoApici(riga_); }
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
    std::string tag_;
    ErroriLettura& errori_;
};

SatelliteIotronic Satellite(Parole p) {
    SatelliteIotronic s;
    s.nome = p.Nome();
    s.lnbBassa = p.Intero();
    s.lnbAlta = p.Intero();
    s.tipoLnb = p.Minuscolo();
    s.angolo = p.Testo();
    s.estOvest = p.Minuscolo();
    s.diseqc12 = p.Minuscolo();
    s.diseqc = p.Minuscolo();
    s.toni22 = p.Byte();
    s.uscita12 = p.Byte();
    return s;
}

TransponderIotronic Transponder(Parole p) {
    TransponderIotronic t;
    t.frequenza = p.SenzaSegno();
    t.symbolRate = p.SenzaSegno();
    t.polarizzazione = p.Minuscolo();
    p.Byte(); // tone, voltage and 12 V output are the satellite's
    p.Byte();
    p.Byte();
    t.fec = p.Testo();
    return t;
}

ServizioIotronic Servizio(Parole p) {
    ServizioIotronic s;
    s.tag = p.Tag();
    s.nome = p.Nome();
    p.Byte(); // the antenna: the satellite line holds its settings
    s.satellite = p.Byte();
    s.transponder = p.Intero();
    s.sid = p.SenzaSegno();
    s.video = p.Intero();
    s.audio = p.Intero();
    s.pcr = p.SenzaSegno();
    s.televideo = p.Intero();
    s.codificato = p.Vero();
    s.preferiti = p.Testo();
    s.bloccato = p.Vero();
    return s;
}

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

std::string EstraiParolaFinoApici(std::string& riga) {
    std::string parola;
    if (!riga.empty() && riga[0] == '"') {
        const std::size_t chiusa = riga.find('"', 1);
        const std::size_t spazio = riga.find(' ', chiusa == std::string::npos ? 0 : chiusa + 1);
        if (spazio == std::string::npos) {
            parola = std::move(riga);
            riga.clear();
        } else {
            parola = riga.substr(0, spazio);
            riga.erase(0, spazio + 1);
        }
    } else {
        const std::size_t fine = riga.find_first_of(" \"");
        if (fine == std::string::npos) {
            parola = std::move(riga);
            riga.clear();
        } else {
            parola = riga.substr(0, fine);
            riga.erase(0, fine);
        }
    }
    riga = TogliBlankSinistra(riga);
    return parola;
}

RigheIotronic LeggiRigheIotronic(const std::string& testo, ErroriLettura& errori) {
    RigheIotronic r;
    PerOgniRiga(testo, [&](const std::string& grezza) {
        const std::string riga = TogliBlank(grezza);
        if (riga.empty()) return;
        const std::string tipo = MinuscoloTesto(riga.substr(0, 1));
        if (tipo == "s") {
            r.satelliti.push_back(Satellite(Parole(riga, errori)));
        } else if (tipo == "t") {
            if (r.satelliti.empty()) {
                errori.Segna(ErroreRuntime::IndiceFuoriIntervallo());
                return;
            }
            r.transponder.push_back(Transponder(Parole(riga, errori)));
            r.satelliti.back().transponder.push_back(static_cast<int>(r.transponder.size()) - 1);
        } else if (tipo == "v" || tipo == "r") {
            r.servizi.push_back(Servizio(Parole(riga, errori)));
        }
    });
    return r;
}
