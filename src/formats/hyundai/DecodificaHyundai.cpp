#include <unordered_map>
#include <vector>

#include "formatcore/CampiImportati.h"
#include "formatcore/EstraiCampi.h"
#include "formatcore/LetturaConScarti.h"
#include "formatcore/NumeriTesto.h"
#include "formatcore/SezioniTesto.h"
#include "formats/hyundai/ListaHyundai.h"
#include "model/AiutiTesto.h"

namespace {

// The oscillator columns back to an antenna record, the rows of the table tried in order.
void ImpostaLNB(DatiLNB& lnb, std::int16_t alto, std::int16_t basso) {
    lnb.LNBFreqL = 0;
    lnb.LNBFreqH = 0;
    if ((basso == 9750 && alto == 10600) || (basso == 0 && alto == 0))
        lnb.LNBType = 0x41;
    else if (basso == 9750 && alto == 10750)
        lnb.LNBType = 0x42;
    else if (alto == 0) {
        lnb.LNBType = 0;
        lnb.LNBFreqL = basso;
    } else {
        lnb.LNBType = 0x40;
        lnb.LNBFreqL = basso;
        lnb.LNBFreqH = alto;
    }
}

// The leading hexadecimal digits of the service ID column, as a 16-bit field.
std::int16_t Esadecimale16(const std::string& testo) {
    double valore = 0;
    for (char c : TogliBlank(testo)) {
        int cifra;
        if (c >= '0' && c <= '9')
            cifra = c - '0';
        else if (c >= 'A' && c <= 'F')
            cifra = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            cifra = c - 'a' + 10;
        else
            break;
        valore = valore * 16 + cifra;
    }
    return Intero16SenzaSegno(valore);
}

// A network ID column: 65535 stands for none.
std::int16_t Nid(const std::string& testo) {
    const double valore = NumeroTesto(testo);
    return valore == 65535 ? std::int16_t{0} : Intero16SenzaSegno(valore);
}

// A PID column: a whole number of which the lowest 13 bits count.
std::int16_t Pid13(const std::string& testo) {
    return static_cast<std::int16_t>(Campo32(testo) & MascheraPid);
}

class LettoreHyundai {
public:
    void Riga(const std::string& intera) {
        const std::string testo = TogliBlank(intera);
        if (testo.empty() || testo.front() == '#') return;
        if (testo == IntestazioneCanali) conCanali_ = true;
        sezioni_.Riga(*this, testo);
    }

    // Every writer of the format writes the channel heading, also for a list without channels: a file without it
    // was cut before its channels.
    ListaLettaConScarti Risultato() { return {std::move(letta_), saltati_, !conCanali_}; }

private:
    void Satellite(std::string_view& riga) {
        if (static_cast<int>(letta_.satelliti.size()) == MaxSatellitiHyundai) {
            ++saltati_;
            return;
        }
        SatelliteLetto s;
        EstraiCampo(riga);
        ImpostaNome(s.sat, EstraiCampo(riga));
        EstraiCampo(riga);
        const std::int16_t alto = Campo16(EstraiCampo(riga));
        const std::int16_t basso = Campo16(EstraiCampo(riga));
        ImpostaLNB(s.lnb, alto, basso);
        const Byte posizione = CampoByte(EstraiCampo(riga));
        const std::int16_t orbita = Campo16SenzaSegno(EstraiCampo(riga));
        s.lnb.Switch = posizione != 0 ? 4 : 0;
        s.sat.DiSEqCID = posizione;
        if (orbita != 0) s.lnb.Switch |= 8;
        s.lnb.Alimentazione = 3;
        // A signed angle, west negative (or its 16-bit pattern): a place on the circle.
        s.sat.Gradi = GradiNelCerchio(orbita);
        letta_.satelliti.push_back(std::move(s));
    }

    void Transponder(std::string_view& riga) {
        EstraiCampo(riga);
        const int satellite = Campo16(EstraiCampo(riga)) - 1;
        TransponderLetto t;
        t.tp.Frequenza = Campo16(EstraiCampo(riga));
        t.tp.SymbolRate = Campo16SenzaSegno(EstraiCampo(riga));
        t.tp.PolModFec = EstraiCampo(riga).starts_with('H') ? 1 : 0;
        const std::string commento = EstraiCampo(riga);
        ImpostaNome(t.tp, commento);
        t.tp.TID = Campo16SenzaSegno(EstraiCampo(riga));
        t.tp.NID = Nid(EstraiCampo(riga));
        t.tp.ONID = t.tp.NID;
        t.tp.GMTError = GMTErrorAssente;
        // Transponder lines are counted in file order, whether they are read or left out.
        if (satellite < 0 || satellite >= static_cast<int>(letta_.satelliti.size())) {
            ++saltati_;
            righeTransponder_.push_back({-1, -1});
            return;
        }
        t.satellite = satellite;
        righeTransponder_.push_back({static_cast<int>(letta_.transponder.size()), Provider(commento)});
        letta_.transponder.push_back(std::move(t));
    }

    // The comment names a provider too, unless it is empty or "--"; one provider per name.
    int Provider(const std::string& commento) {
        const std::string nome = TogliBlank(commento);
        if (nome.empty() || nome == "--") return -1;
        auto [it, nuovo] =
            provider_.try_emplace(MaiuscoloTesto(TogliBlankDestra(commento)), static_cast<int>(letta_.provider.size()));
        if (nuovo) letta_.provider.push_back(commento);
        return it->second;
    }

    void Canale(std::string_view& riga) {
        EstraiCampo(riga);
        const int numero = Campo16(EstraiCampo(riga)) - 1;
        EstraiCampo(riga);
        CanaleLetto c;
        c.ch.SID = Esadecimale16(EstraiCampo(riga));
        const bool radio = EstraiCampo(riga) == "RADIO";
        const std::string nome = EstraiCampo(riga);
        ImpostaNomeOVuoto(c.ch, nome);
        EstraiCampo(riga);
        EstraiCampo(riga);
        EstraiCampo(riga);
        c.ch.NumVPid = 1;
        c.ch.TipoVPid = {255};
        c.ch.VPid = {Pid13(EstraiCampo(riga))};
        c.ch.NumAPid = 1;
        c.ch.LinguaAPid = {LinguaNessuna};
        c.ch.APid = {Pid13(EstraiCampo(riga))};
        c.ch.PCR = Campo16SenzaSegno(EstraiCampo(riga));
        c.ch.PMT = -1;
        c.ch.Flag = radio ? FlagRadio : 0;
        c.ch.ExtraNDF = -1;
        c.ch.VEcm = -1;
        c.ch.AEcm = -1;
        c.ch.IndiceProvider = -1;
        c.ch.IdProvider = -1;
        c.ch.Volume = 100;
        if (numero < 0 || numero >= static_cast<int>(righeTransponder_.size()) ||
            righeTransponder_[numero].indice < 0) {
            ++saltati_;
            return;
        }
        c.transponder = righeTransponder_[numero].indice;
        c.provider = righeTransponder_[numero].provider;
        letta_.canali.push_back(std::move(c));
    }

    struct RigaTransponder {
        int indice;   // in letta_.transponder, -1 for a line left out
        int provider; // in letta_.provider, -1 for none
    };

    static constexpr const char* IntestazioneCanali = "[DIGITAL CHANNEL]";

    int saltati_ = 0;
    bool conCanali_ = false;
    SezioniTesto<LettoreHyundai> sezioni_{{"[SATELLITE]", &LettoreHyundai::Satellite},
                                          {"[DIGITAL TP]", &LettoreHyundai::Transponder},
                                          {IntestazioneCanali, &LettoreHyundai::Canale}};
    ListaLetta letta_;
    std::vector<RigaTransponder> righeTransponder_;
    std::unordered_map<std::string, int> provider_;
};

} // namespace

ListaLettaConScarti DecodificaHyundai(std::span<const std::uint8_t> dati) {
    LettoreHyundai lettore;
    for (const auto& riga : DividiRighe(dati, FineRiga::CRoLF))
        lettore.Riga(riga);
    return lettore.Risultato();
}
