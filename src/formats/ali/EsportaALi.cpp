#include "formats/ali/EsportaALi.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "formatcore/ConfineErrori.h"
#include "formatcore/ScritturaLista.h"
#include "formats/ali/AreaDatabaseALi.h"
#include "formats/ali/BloccoSistemaALi.h"
#include "formats/ali/ImpostazioniALi.h"
#include "formats/ali/ModelliALi.h"
#include "formats/ali/SettoriALi.h"
#include "formats/ali/TabelleEsportaALi.h"
#include "model/AiutiPercorso.h"
#include "model/Formattatore.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"

namespace {

struct Destinazione {
    std::string percorso;
    bool immagine = false;
    std::vector<std::uint8_t> dati; // the image copied, or empty for a dump
    AreaDatabaseALi area;
};

// The image to copy and its database chunk. nullopt after a message for an image that does not exist (it is
// never created empty), silently for one without a database chunk.
std::optional<Destinazione> DestinazioneImmagine(const std::string& percorso) {
    if (!EsisteFileRegolare(percorso)) {
        AvvisaRifiuto(sPrintF(Cp1252AUtf8(TestiMsg[26]), {percorso}));
        return std::nullopt;
    }
    Destinazione d;
    d.immagine = true;
    d.dati = LeggiFileIntero(percorso);
    const auto area = TrovaDatabaseInImmagine(d.dati);
    if (!area) return std::nullopt;
    d.area = *area;
    d.percorso = NomeCopiaImmagineALi(percorso);
    return d;
}

// The file written: the database dump, or the image with the database in its chunk. nullopt after the message
// of a limit, a missing template or a chunk too small.
std::optional<std::vector<std::uint8_t>> Contenuto(Destinazione& d, bool solo, std::int16_t tipo,
                                                   const ImpostazioniALi& impostazioni) {
    const auto tabelle = CostruisciTabelleALi(tipo, solo, impostazioni);
    if (!tabelle) return std::nullopt;
    const auto database = CostruisciDatabaseALi(*tabelle, tipo, impostazioni);
    if (!database) return std::nullopt;
    // The database goes into its chunk of the image and no further: past it lie the chunks that follow.
    if (d.immagine && database->size() > d.area.fine - d.area.base) {
        AvvisaRifiuto("La lista non entra nell'area del database dell'immagine firmware: servono " +
                      std::to_string(database->size()) + " byte, l'area ne contiene " +
                      std::to_string(d.area.fine - d.area.base) + "!");
        return std::nullopt;
    }
    AvvisaElementiTralasciati(tabelle->tralasciati);
    const std::size_t base = d.area.base;
    if (d.dati.size() < base + database->size()) d.dati.resize(base + database->size(), 0xFF);
    std::copy(database->begin(), database->end(), d.dati.begin() + static_cast<std::ptrdiff_t>(base));
    if (!GruppiSenzaNomeALi(tipo)) {
        const std::size_t fine = d.immagine ? d.area.fine : d.dati.size();
        ScriviBloccoSistemaALi(d.dati, base, fine, impostazioni);
    }
    return std::move(d.dati);
}

// The target is settled first: an image that cannot take a database fails before the list is looked at. Then
// the writing frame builds the file, tells what the model's database has no place for and writes it.
bool Esporta(const std::string& percorso, bool solo, std::int16_t tipo) {
    const auto impostazioni = LeggiImpostazioniALi(tipo);
    Destinazione d;
    if (ImmagineALi(percorso)) {
        auto trovata = DestinazioneImmagine(percorso);
        if (!trovata) return false;
        d = std::move(*trovata);
    } else {
        d.percorso = percorso;
    }
    // The favourite groups past the model's count go out with none of their entries. A written group holds every
    // entry: each is its channel's group bit, whatever places the combined models' favourites block has. Only the
    // combined models tune terrestrial transponders.
    const CapienzaFormato capienza{.gruppi = impostazioni.favNum, .terrestri = ConTerrestriALi(tipo)};
    return ScriviFileCostruito(d.percorso, solo, capienza, [&] { return Contenuto(d, solo, tipo, impostazioni); });
}

} // namespace

std::string NomeCopiaImmagineALi(const std::string& percorso) {
    const std::string radice = TogliEstensione(percorso);
    const std::string estensione = EstensioneFile(percorso);
    for (int n = 1;; ++n) {
        char numero[16];
        std::snprintf(numero, sizeof numero, "%02d", n);
        const std::string nome = radice + "_List" + numero + "." + estensione;
        if (!EsisteFile(nome)) return nome;
    }
}

bool EsportaListaALi(const std::string& percorso, bool soloSelezionati, std::int16_t tipo) {
    return RiuscitoEntroConfine([&] { return Esporta(percorso, soloSelezionati, tipo); });
}
