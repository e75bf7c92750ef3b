#include "formats/ali/ModelliALi.h"

#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/Record.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

const ModelloALi Modelli[] = {
    {LISTA_ALI_GENERIC_CAS, "LISTA_ALI_GENERIC_CAS", "ALi Generic CAS", "udf", "abs", true, 32, 0, 16, "TRS-82.bin",
     5000, 1000, 17, 30, 27},
    {LISTA_ALI_GENERIC_NOCAS, "LISTA_ALI_GENERIC_NOCAS", "ALi Generic No CAS", "udf", "abs", false, 32, 0, 16,
     "TRS-82.bin", 5000, 1000, 17, 30, 27},
    {LISTA_ALI_TRS82, "LISTA_ALI_TRS82", "TRS-82", "udf", "abs", false, 8, 234, 16, "TRS-82.bin", 4000, 1000, 16, 16,
     16},
    {LISTA_ALI_MVISION400HD, "LISTA_ALI_MVISION400HD", "M-Vision 400HD", "upd", "upb", false, 8, 326, 11,
     "MVision400HD.bin", 5000, 1000, 17, 17, 17},
    {LISTA_ALI_EDISIONMINI, "LISTA_ALI_EDISIONMINI", "Edision Mini", "udf", "abs", true, 32, 322, 16, "EdisionMini.bin",
     6400, 1800, 17, 17, 17},
    {LISTA_ALI_GOLDENMEDIA9080, "LISTA_ALI_GOLDENMEDIA9080", "Golden Media 9080", "udf", "abs", true, 32, 386, 13,
     "GoldenMedia9080.bin", 6400, 1800, 17, 17, 17},
    {LISTA_ALI_NEXPRO2012HDMI, "LISTA_ALI_NEXPRO2012HDMI", "NexPro 2012 HDMI", "udf", "abs", true, 32, 250, 16,
     "NexPro2012HDMI.bin", 5000, 1000, 17, 30, 27},
    {LISTA_ALI_NEXPRO2012USB, "LISTA_ALI_NEXPRO2012USB", "NexPro 2012 USB", "udf", "abs", true, 32, 246, 16,
     "NexPro2012USB.bin", 5000, 1000, 17, 30, 27},
    {LISTA_ALI_NEXPRO2012FTA, "LISTA_ALI_NEXPRO2012FTA", "NexPro 2012 FTA", "udf", "abs", false, 32, 238, 13,
     "NexPro2012FTA.bin", 4000, 1000, 16, 16, 16},
    {LISTA_ALI_NEXPRO2500HDMI, "LISTA_ALI_NEXPRO2500HDMI", "NexPro 2500 HDMI", "udf", "abs", false, 8, 310, 21,
     "NexPro2500HDMI.bin", 4000, 1000, 16, 16, 16},
};

} // namespace

const ModelloALi& ModelloDi(std::int16_t tipo) {
    for (const auto& m : Modelli)
        if (m.tipo == tipo) return m;
    throw ErroreRuntime::IndiceFuoriIntervallo();
}

bool ConTerrestriALi(std::int16_t tipo) {
    return tipo == LISTA_ALI_EDISIONMINI || tipo == LISTA_ALI_GOLDENMEDIA9080;
}

bool GruppiSenzaNomeALi(std::int16_t tipo) {
    return tipo == LISTA_ALI_GENERIC_CAS || tipo == LISTA_ALI_GENERIC_NOCAS;
}

bool ProgrammaLungoALi(std::int16_t tipo) {
    return tipo == LISTA_ALI_NEXPRO2012HDMI || tipo == LISTA_ALI_NEXPRO2012USB;
}

bool ImmagineALi(const std::string& percorso) {
    const std::string est = MinuscoloTesto(EstensioneFile(percorso));
    return est == "abs" || est == "upb";
}

std::string FiltroALi(std::int16_t tipo) {
    const auto& m = ModelloDi(tipo);
    const std::string lista = Cp1252AUtf8(TestiLabel[17]) + " " + m.nome;
    const std::string dump = std::string("*.") + m.dump;
    const std::string immagine = std::string("*.") + m.immagine;
    const std::string entrambi = dump + ";" + immagine;
    return lista + " (" + entrambi + ")|" + entrambi + "|" + lista + " " + Cp1252AUtf8(TestiLabel[7]) + " (" + dump +
           ")|" + dump + "|" + lista + " Firmware (" + immagine + ")|" + immagine + "|";
}
