/*
 * Turns the text into plain records without touching the open list. DecodificaHumax splits the
 * bytes into lines, checks the header line and feeds the rest in order to LettoreHumax, whose
 * section table names the method that parses each record. Fields are taken strictly from left to
 * right, so the order of the extraction calls is the file layout, and a call whose result is
 * dropped still has to be made to step over its field.
 */
#include "formats/humax/FileHumax.h"

#include "formatcore/ConfineErrori.h"
#include "formatcore/EstraiCampi.h"
#include "formatcore/NumeriTesto.h"
#include "formatcore/SezioniTesto.h"
#include "model/AiutiTesto.h"
#include "platform/programma/ErroreRuntime.h"

const char* const IntestazioneHumax = "[FORMULA V3 FILE]";

namespace {

// Case is ignored; any other text, an empty field included, counts as false.
bool Vero(const std::string& campo) {
    return MaiuscoloTesto(campo) == "TRUE";
}

// The 16-bit fields (frequency, symbol rate, IDs, PIDs, the PMT word) hold the receiver's values from 0 to 65535, as
// the writer and the converters write them; the list keeps those above 32767 negative.
class LettoreHumax {
public:
    void Riga(const std::string& riga) { sezioni_.Riga(*this, riga); }

    // Moves the records out, so it is called once, after the last line.
    FileHumax Risultato() { return std::move(file_); }

private:
    void Antenna(std::string_view& r) {
        // A transponder that names an antenna past this limit finds no record at import and is
        // counted as skipped.
        if (static_cast<int>(file_.antenne.size()) == NumAntenneHumax) return;
        AntennaHumax a;
        // The written record number is dropped: transponders refer to the position in the vector.
        EstraiCampoTab(r);
        a.oscillatore = EstraiCampoTab(r);
        a.numero = CampoByte(EstraiCampoTab(r));
        EstraiCampoTab(r);
        a.codiceNome = CampoByte(EstraiCampoTab(r));
        a.flag = CampoByte(EstraiCampoTab(r));
        EstraiCampoTab(r);
        EstraiCampoTab(r);
        a.nome = EstraiCampoTab(r);
        file_.antenne.push_back(std::move(a));
    }

    void Transponder(std::string_view& r) {
        TransponderHumax t;
        t.antenna = CampoByte(EstraiCampoTab(r));
        EstraiCampoTab(r);
        t.frequenza = Campo16SenzaSegno(EstraiCampoTab(r));
        t.symbolRate = Campo16SenzaSegno(EstraiCampoTab(r));
        t.polarizzazione = CampoByte(EstraiCampoTab(r));
        t.fec = CampoByte(EstraiCampoTab(r));
        t.nid = Campo16SenzaSegno(EstraiCampoTab(r));
        t.tid = Campo16SenzaSegno(EstraiCampoTab(r));
        file_.transponder.push_back(t);
    }

    void Servizio(std::string_view& r) {
        ServizioHumax s;
        const std::string tipo = EstraiCampoTab(r);
        // front() needs a non-empty string; an empty type stays '\0' and is imported as radio.
        s.tipo = tipo.empty() ? '\0' : tipo.front();
        s.sid = Campo16SenzaSegno(EstraiCampoTab(r));
        // Back to unsigned so that bit 15 can be tested as the mark: 32868 is read as -32668 and
        // becomes 32868 again, the mark plus PID 100.
        s.pmt = static_cast<std::uint16_t>(Campo16SenzaSegno(EstraiCampoTab(r)));
        s.video = Campo16SenzaSegno(EstraiCampoTab(r));
        s.audio = Campo16SenzaSegno(EstraiCampoTab(r));
        s.pcr = Campo16SenzaSegno(EstraiCampoTab(r));
        s.genere = CampoByte(EstraiCampoTab(r));
        s.bloccato = Vero(EstraiCampoTab(r));
        s.salta = Vero(EstraiCampoTab(r));
        s.codificato = Vero(EstraiCampoTab(r));
        // Both indexes are stored unchecked; the import tests them against the records it has
        // linked.
        s.ts = Campo32(EstraiCampoTab(r));
        s.provider = Campo32(EstraiCampoTab(r));
        // The writer puts a running channel number after the name, which is left unread.
        s.nome = EstraiCampoTab(r);
        file_.servizi.push_back(std::move(s));
    }

    // The whole line is the name, with no split at TABs.
    void Provider(std::string_view& r) { file_.provider.emplace_back(r); }

    void Preferito(std::string_view& r) {
        EstraiCampoTab(r);
        const std::int32_t lista = Campo32(EstraiCampoTab(r));
        const std::int32_t servizio = Campo32(EstraiCampoTab(r));
        if (lista < 0 || lista >= NumListePreferitiHumax) {
            // Nothing refers to a favourite entry by position, so dropping one shifts no index;
            // the count starts the import's total of skipped records.
            ++file_.saltati;
            return;
        }
        file_.preferiti.push_back({static_cast<int>(lista), servizio});
    }

    SezioniTesto<LettoreHumax> sezioni_{{"[ANTENNA]", &LettoreHumax::Antenna},
                                        {"[TS]", &LettoreHumax::Transponder},
                                        {"[SERVICE]", &LettoreHumax::Servizio},
                                        {"[FAVORITE]", &LettoreHumax::Preferito},
                                        {"[PROVIDER]", &LettoreHumax::Provider}};
    FileHumax file_;
};

} // namespace

FileHumax DecodificaHumax(std::span<const std::uint8_t> dati) {
    const auto righe = DividiRighe(dati, FineRiga::CR);
    // Must come before front(), which is undefined on an empty vector.
    if (righe.empty()) throw ErroreRuntime::InputOltreFine();
    Richiedi(righe.front() == IntestazioneHumax);
    LettoreHumax lettore;
    for (std::size_t k = 1; k < righe.size(); ++k)
        lettore.Riga(righe[k]);
    return lettore.Risultato();
}
