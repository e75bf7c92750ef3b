#include <vector>

#include "formatcore/CampiImportati.h"
#include "formatcore/CodiciFec.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/EstraiCampi.h"
#include "formatcore/ImportazioneCollegata.h"
#include "formatcore/NumeriTesto.h"
#include "formats/lyngsat/ListaLyngsat.h"
#include "model/AiutiTesto.h"
#include "model/ServiziAggiunta.h"
#include "platform/file/FileBinario.h"

namespace {

// A channel line's starting values: every channel starts from them, so nothing that the add services copied
// into one channel (a duplicate's ECM PIDs, provider or key) passes to the next.
DatiCanale CanaleIniziale() {
    DatiCanale ch;
    ch.PMT = -1;
    ch.ExtraNDF = -1;
    ch.VEcm = -1;
    ch.AEcm = -1;
    ch.IndiceProvider = -1;
    ch.IdProvider = -1;
    ch.Volume = 100;
    return ch;
}

// The working records of the lines read so far: a channel line takes the satellite and transponder lines before
// it.
class LettoreLyngsat {
public:
    LettoreLyngsat() { tp_.GMTError = GMTErrorAssente; }

    void Riga(std::string_view riga) {
        const std::string tag = MaiuscoloTesto(EstraiCampo(riga));
        if (tag == ":SAT")
            Satellite(riga);
        else if (tag == ":TRP")
            Transponder(riga);
        else if (tag == ":CHN")
            Canale(riga);
    }

    std::vector<DatiCanale> Nuovi() { return std::move(nuovi_); }

private:
    void Satellite(std::string_view& riga) {
        ImpostaNome(sat_, TogliBlankDestra(EstraiCampo(riga)));
        // Degrees east or west: a place on the circle, "0.0 W" and "30.0 W" as much as "330.0 E".
        const std::int16_t gradi = Intero16(NumeroIniziale(EstraiCampo(riga)) * 10);
        sat_.Gradi = GradiNelCerchio(MaiuscoloTesto(EstraiCampo(riga)) == "W" ? -gradi : gradi);
    }

    void Transponder(std::string_view& riga) {
        tp_.TID = Campo16SenzaSegno(EstraiCampo(riga));
        tp_.Frequenza = Intero16(NumeroIniziale(EstraiCampo(riga)) / 100);
        tp_.SymbolRate = Intero16SenzaSegno(NumeroIniziale(EstraiCampo(riga)) / 10);
        tp_.NID = Campo16SenzaSegno(EstraiCampo(riga));
        tp_.ONID = tp_.NID;
        const std::string polarizzazione = MaiuscoloTesto(EstraiCampo(riga));
        static const char* const lettere[] = {"V", "H", "R", "L"};
        for (int k = 0; k < 4; ++k)
            if (polarizzazione == lettere[k]) tp_.PolModFec = static_cast<Byte>(k);
        EstraiCampo(riga);
        tp_.PolModFec =
            static_cast<Byte>((tp_.PolModFec & 0x0F) | (CodiceDaFrazioneFec(EstraiCampo(riga), UltimoFecDVBS) << 4));
    }

    void Canale(std::string_view& riga) {
        DatiCanale ch = CanaleIniziale();
        const std::string nome = TogliBlankDestra(EstraiCampo(riga));
        ImpostaNomeOVuoto(ch, nome);
        ch.SID = Campo16SenzaSegno(EstraiCampo(riga));
        if (MaiuscoloTesto(EstraiCampo(riga)) == "R") ch.Flag = FlagRadio;
        DatiTransponder tp = tp_;
        DatiSatellite sat = sat_;
        DatiLNB antenna = antenna_;
        // An equal channel in the list stands for it; a satellite without a slot was reported and leaves it out.
        if (CollegaCanaleCompleto(ch, tp, sat, antenna).DaAggiungere()) nuovi_.push_back(std::move(ch));
    }

    DatiSatellite sat_;
    DatiLNB antenna_; // a universal LNB on its own, power on and automatic
    DatiTransponder tp_;
    std::vector<DatiCanale> nuovi_;
};

} // namespace

bool ImportaListaLyngsat(const std::string& path) {
    std::vector<std::string> righe;
    if (!RiuscitoEntroConfine([&] {
            righe = DividiRighe(LeggiFileIntero(path), FineRiga::CRoLF);
            return true;
        }))
        return false;
    return ImportaCollegando(false, [&] {
        LettoreLyngsat lettore;
        for (auto& riga : righe)
            lettore.Riga(std::move(riga));
        return lettore.Nuovi();
    });
}
