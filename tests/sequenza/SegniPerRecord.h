// The marks of the views followed by the records their rows show. Before a command every view's marked rows (the
// selected ones, the current row, the row Shift extends from) are noted as records; after it every mark must sit on
// a record the user had marked, one the command added, or one the command picks by its own rule, and a command that
// keeps the user's marks must have kept them on their records. The records are told apart by the tables' keys,
// plainly, whatever the program does to follow them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/ServiziVista.h"

// A record as the check follows it across a command: a channel, transponder or satellite slot by its key (and which
// of the records with that key it is, should several share it); a group by its place before the command (a group
// the command added by a number from GruppoNuovo on); an entry by its group, its channel's key and which of the
// group's entries for that channel it is. A row past its table's records shows none (gruppo SenzaRecord).
struct RecordSeguito {
    int gruppo = -1;
    std::int16_t chiave = 0;
    int volta = 0;
    bool operator==(const RecordSeguito&) const = default;
    std::uint64_t Codice() const;
};

constexpr int GruppoNuovo = 1 << 20;
constexpr int SenzaRecord = -2;

// Every view's rows as records and their marks, and each group's entries as channel keys.
struct SegniViste {
    struct Segni {
        std::vector<RecordSeguito> righe; // the record of row r at r - 1
        std::vector<int> selezionate;
        int corrente = 0;
        int ancora = 0;
    };
    std::array<Segni, NumViste> viste;
    std::vector<std::string> nomiGruppi;
    std::vector<std::vector<std::int16_t>> vociGruppi;
    std::vector<int> idGruppi; // the record of each group, by table position
    int gruppoMostrato = -1;   // the record of the group whose entries the entries view shows, -1 for none

    // The views as they stand, the groups followed as idGruppi says (by their positions when it is empty).
    static SegniViste Attuali(std::vector<int> idGruppi = {});
};

// What a command may do to a view's marks. A passive view keeps every mark on its record: a record that leaves
// takes its marks with it, and a current row whose record left gives way to the record that followed it, unselected.
// A view whose marks the command keeps (an insert, a paste, a merge) keeps the user's selected records selected but
// those the rule leaves; a view the command places itself (a delete, a paste from the clipboard) may also take the
// record after the ones it took out.
enum class RuoloVista { Passiva, Tiene, Propria };

struct RegolaVista {
    RuoloVista ruolo = RuoloVista::Passiva;
    // A record the command picks by its own rule (met, pasted, emptied), at row riga after the command.
    std::function<bool(const RecordSeguito&, int riga)> scelto;
    // Records the user had selected that the command's rule takes out of the selection.
    std::vector<RecordSeguito> lasciati;
};

struct RegolaSegni {
    std::array<RegolaVista, NumViste> viste;
    // The table positions of the groups the command took out, when it says which.
    std::vector<int> gruppiTolti;
    RegolaVista& operator[](Vista v) { return viste[static_cast<std::size_t>(v)]; }
};

// The first mark, in any view, that sits on a record nobody chose, or a mark the command had to keep and lost, in
// words with the view, the row and the record; empty when there is none. prima: the views before the command.
std::string SegniFuoriPosto(const SegniViste& prima, const RegolaSegni& regola);

// The last of the rows' records that tolto does not take out (nothing when every one goes).
std::vector<RecordSeguito> UltimoCheResta(const std::vector<RecordSeguito>& righe,
                                          const std::function<bool(const RecordSeguito&)>& tolto);
