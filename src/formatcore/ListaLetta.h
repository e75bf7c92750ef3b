// The reading frame that every reader and importer shares. A decoder turns a file into a ListaLetta, checking it
// whole; the frame then places it in the open list: satellites, transponders, providers and channels through the
// add services, the new channels as one block at the insertion point, the favourite groups after them, the
// counters and the views' refresh; all or nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/Record.h"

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

// Whether the add services look for equal records while the file's records go in: the import command switches
// merging on and opening a list switches it off; each reader then says what its file does with that.
enum class RegolaUnione {
    SpentaSenzaLista, // as the command set it, but off when no list is open: a replaced list takes every record
    ComeImpostata,    // as the command set it: a replacing import also merges the file's equal records
    Accesa,           // the file decides, whatever the command set
    Spenta,
};

// Every index in it refers to a record that exists: the decoders check them while decoding.
struct ListaLetta {
    std::vector<SatelliteLetto> satelliti;
    std::vector<TransponderLetto> transponder;
    std::vector<std::string> provider;
    std::vector<CanaleLetto> canali;
    std::vector<std::string> gruppi; // group names; every group is found or added before the entries
    std::vector<VoceLetta> voci;     // in the order they join their groups
    // Most formats leave the groups alone when the file brings no new channel; the WCXT images' fixed groups are
    // found or added, and their entries joined, whatever the channels.
    bool gruppiSempre = false;
    RegolaUnione unione = RegolaUnione::SpentaSenzaLista;
};

// The import counters as a read starts; conPreferiti false reports no favourite groups (-1).
void AzzeraContatoriImportazione(bool conPreferiti);

// Places the records in the open list; alTermine, when given, runs just before the list is marked modified (a
// reader's own state of the open list, such as its type). A runtime error while placing them (a table or key
// counter that would pass its limit) puts the list back as it was, reports the error and returns false.
// A satellite that finds no slot leaves out its transponders and the channels on them.
bool InserisciListaLetta(const ListaLetta& letta, const std::function<void()>& alTermine = {});

// What the readers share around their decoder: reads the whole file (a file that cannot be read is reported),
// decodes it (a file that fails a check or ends early is refused silently: nothing added, false) and places it.
bool LeggiConDecodificatore(const std::string& path,
                            const std::function<ListaLetta(std::span<const std::uint8_t>)>& decodifica,
                            const std::function<void()>& alTermine = {});
