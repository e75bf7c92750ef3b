// The reading frame that every reader and importer shares. A decoder turns a file into a ListaLetta, checking it
// whole; the frame then places it in the open list: satellites, transponders, providers and channels through the
// add services, the new channels as one block at the insertion point, the favourite groups after them, the
// counters and the views' refresh; all or nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formatcore/FormatoLista.h"
#include "model/Record.h"
#include "model/RegolaUnione.h"

struct SatelliteLetto {
    DatiSatellite sat;
    DatiLNB lnb;
};

// A transponder's satellite that is the terrestrial pseudo-satellite.
constexpr int SatelliteLettoTerrestre = -1;

struct TransponderLetto {
    DatiTransponder tp;
    int satellite = 0; // index into ListaLetta::satelliti, or SatelliteLettoTerrestre
};

struct CanaleLetto {
    DatiCanale ch;
    int transponder = 0; // index into ListaLetta::transponder
    int provider = -1;   // index into ListaLetta::provider, -1 for none
};

// One favourite entry: a channel of the file joining a group of the file.
struct VoceLetta {
    int gruppo = 0; // index into ListaLetta::gruppi
    int canale = 0; // index into ListaLetta::canali
};

// What the frame does with a family's groups when the file brings no new channel, unless the file keeps a list of
// groups of its own (ListaLetta::gruppiDelFile): those are part of what it brings, and come in with their entries
// whatever the channels.
enum class GruppiSenzaCanaliNuovi {
    Lasciati,   // the groups and their entries stay out
    SoloGruppi, // the groups are found or added, without their entries
    ConVoci,    // the groups are found or added and their entries joined (the WCXT images' fixed groups)
};

// What a native file gives the open list beside its records: the list's type, and the header and 0xF0 section that
// a later save of that type writes back. The frame sets them together with the records, before the change is
// recorded, and only when the whole file went in.
struct StatoListaLetta {
    std::int16_t tipo = 0;
    std::vector<Byte> headerDL9200;
    std::optional<std::vector<Byte>> sezioneF0DL9200; // only the types that keep one
};

// Every index in it refers to a record that exists: the decoders check them while decoding.
struct ListaLetta {
    std::vector<SatelliteLetto> satelliti;
    std::vector<TransponderLetto> transponder;
    std::vector<std::string> provider;
    std::vector<CanaleLetto> canali;
    std::vector<std::string> gruppi; // group names; every group is found or added before the entries
    std::vector<VoceLetta> voci;     // in the order they join their groups
    // The file keeps a list of groups of its own, as many as the user made and named by the user. Otherwise the
    // groups are the family's fixed ones, found or added on every read whatever the file holds.
    bool gruppiDelFile = false;
    GruppiSenzaCanaliNuovi gruppiSenzaCanali = GruppiSenzaCanaliNuovi::Lasciati;
    RegolaUnione unione = RegolaUnione::SpentaSenzaLista;
    std::optional<StatoListaLetta> stato; // none: the open list keeps its own
};

// The import counters as a read starts; conPreferiti false reports no favourite groups (-1).
void AzzeraContatoriImportazione(bool conPreferiti);
// The views after records went in: the new channel rows from primoNuovo on (-1: none), the info panel, the
// satellites, every transponder row and the favourite groups.
void AggiornaVisteDopoImportazione(int primoNuovo);

// Places the records in the open list. A runtime error while placing them (a table or key counter that would pass
// its limit) puts the list back as it was, reports the error and returns false. A satellite that finds no slot
// leaves out its transponders and the channels on them.
bool InserisciListaLetta(const ListaLetta& letta);

// What the readers share around their decoder: reads the whole file (a file that cannot be read is reported),
// decodes it (a file that fails a check or ends early is refused silently: nothing added, false) and places it.
bool LeggiConDecodificatore(const std::string& path,
                            const std::function<ListaLetta(std::span<const std::uint8_t>)>& decodifica);
// The same, saying why a file was refused: the status its decoder gave, Dimensioni for a file that ends before its
// own layout does; Fallita for a file that could not be read or placed (already reported).
EsitoLettura LetturaConDecodificatore(const std::string& path,
                                      const std::function<ListaLetta(std::span<const std::uint8_t>)>& decodifica);
