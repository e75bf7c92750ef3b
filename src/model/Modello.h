// The one open list: its tables, current items, state flags, working copies and counters, with the services
// that empty it, mark it modified, query satellite slots and transponders, relink records after they moved, and
// manage favourite-group membership. Reached through Lista(); AzzeraStatoProgramma puts it back with Reimposta().
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/ContatoreChiavi.h"
#include "model/Record.h"
#include "model/ServiziVista.h"
#include "model/TabellaRecord.h"

constexpr int MaxPreferiti = 255;
// The key of a record placed in its table that waits for its own (ChiaviAiCanaliNuovi).
constexpr std::int16_t SenzaChiave = -1;

// The open list without its four tables of records: the satellite slots, the focused view, the state flags, the
// dialogs' working copies, the counters and the lists' headers. What a copy of the list without its records holds.
struct ListaSenzaTabelle {
    std::array<DatiSatellite, NumSlotSatelliti> TabSatelliti;
    std::array<DatiLNB, NumSlotSatelliti> TabLNB;

    // The focused view. The current items are its views' current rows (ElementiCorrenti.h).
    std::int16_t ListaCorrente = VIS_CANALI;

    // State of the open list.
    bool ListaAperta = false;
    bool FlagModificata = false;
    std::int16_t TipoListaAperta = LISTA_DL4700;
    std::string NomeFileLista;
    bool ModalitaUnione = false;

    // Dialog exchange.
    std::int16_t ModoEditor = MODO_MODIFICA;
    DatiCanale TmpCanale;
    DatiTransponder TmpTransponder;
    DatiSatellite TmpSatellite;
    DatiLNB TmpLNB;
    DatiPreferito TmpPreferito;
    DatiProvider TmpProvider;
    bool OkCanale = false;
    bool OkTransponder = false;
    bool OkSatellite = false;
    bool OkPreferito = false;
    bool OkProvider = false;

    // Key counters.
    ContatoreChiavi ProssimoIdCanale = 0;
    ContatoreChiavi ProssimoIdTransponder = 0;
    std::int16_t ProssimoIdProvider = 0;

    // Import counters; -1 = not reported by the reader.
    std::int16_t NumCanaliImportati = -1;
    std::int16_t NumTransponderImportati = -1;
    std::int16_t NumSatellitiImportati = -1;
    std::int16_t NumPreferitiImportati = -1;

    // How many items the internal copy buffers hold.
    std::int16_t NumCopiaCanali = 0;
    std::int16_t NumCopiaTransponder = 0;
    std::int16_t NumCopiaSatelliti = 0;
    std::int16_t NumCopiaPreferiti = 0;

    // The last search text of the find dialog, per view.
    std::string TestoTrovaCanali;
    std::string TestoTrovaTransponder;
    std::string TestoTrovaSatelliti;
    std::string TestoTrovaPreferiti;

    // Header and trailer of NDF/NDP lists.
    DatiHeaderLista HeaderLista;
    DatiCodaLista CodaLista;

    // Header and 0xF0 section of the 0x55AA55AA family: those of the last file read, or the defaults. They live
    // as long as the program: emptying the list keeps them.
    std::vector<Byte> HeaderDL9200;
    std::vector<Byte> SezioneF0DL9200;
};

struct ModelloLista : ListaSenzaTabelle {
    // Tables; the table sizes are the counts.
    TabellaRecord<DatiCanale> TabCanali;
    TabellaRecord<DatiTransponder> TabTransponder;
    TabellaRecord<DatiPreferito> TabPreferiti;
    TabellaRecord<DatiProvider> TabProvider;

    std::int16_t NumCanali() const { return static_cast<std::int16_t>(TabCanali.size()); }
    std::int16_t NumTransponder() const { return static_cast<std::int16_t>(TabTransponder.size()); }
    Byte NumPreferiti() const { return static_cast<Byte>(TabPreferiti.size()); }
    std::int16_t NumProvider() const { return static_cast<std::int16_t>(TabProvider.size()); }

    // Append one record at the end; a count that would pass its limit raises the overflow error and changes nothing.
    std::int16_t AggiungiCanale(const DatiCanale& c);
    std::int16_t AggiungiTransponder(const DatiTransponder& t);
    std::int16_t AggiungiPreferito(const DatiPreferito& p);
    std::int16_t AggiungiProvider(const DatiProvider& p);
    // Insert at an index (later records move up); the caller relinks.
    void InserisciCanale(int indice, const DatiCanale& c);
    void InserisciTransponder(int indice, const DatiTransponder& t);

    // Take a key that no record and no copy buffer uses; past 32767 the counters go on from 0.
    std::int16_t NuovoIdCanale();
    std::int16_t NuovoIdTransponder();
    std::int16_t NuovoIdProvider();
    // Each record of the positions da to a - 1 that holds SenzaChiave takes a new key. Records are put in their
    // table first and keyed there, so that a key taken for one of them never repeats another's.
    void ChiaviAiCanaliNuovi(std::size_t da, std::size_t a);
    void ChiaviAiTransponderNuovi(std::size_t da, std::size_t a);

    // Puts the whole object back to its start-up state (tests).
    void Reimposta();
};

ModelloLista& Lista();

// For every old provider key (as unsigned 16-bit), the key it became, or -1 for a key no provider held.
using NuoveChiaviProvider = std::vector<std::int32_t>;
// The provider key service, for the open list and for a working copy of its providers alike: the next key of the
// table's counter. A counter that has run out first gives the table's providers the keys 0, 1, 2, ... in table
// order and restarts after them; rinumerate then tells the new key of each old one (of the first provider that
// held it), so that whatever names providers by key can follow. A key taken alone writes no provider.
struct ChiaveProvider {
    std::int16_t chiave;
    NuoveChiaviProvider rinumerate; // empty unless the providers were renumbered
};
ChiaveProvider PrendiChiaveProvider(TabellaRecord<DatiProvider>& provider, std::int16_t& prossimo);
ChiaveProvider PrendiChiaveProvider(std::vector<DatiProvider>& provider, std::int16_t& prossimo);

// Runs a change of the list as one whole: when the change raises, the list is put back as it was, the views are
// refilled and the exception goes on to the caller. Readers use it so that a file refused halfway adds nothing.
void ModificaIntera(const std::function<void()>& modifica);

// Lifecycle.
void SvuotaLista();
void ChiudiLista();
void ListaModificata();

// Queries.
bool TransponderHaCanali(std::int16_t tp);
// For every transponder, whether a channel uses it: one pass instead of a search per transponder.
std::vector<char> TransponderConCanali();
bool SatelliteHaTransponder(std::int16_t sat);
bool SatelliteHaCanali(std::int16_t sat);
bool SatelliteUsato(std::int16_t sat);
// A slot is in use when its name holds more than blanks or its position is not 0.
bool SatelliteInUso(const DatiSatellite& s);
std::int16_t ContaSatelliti();

// Relinking after records moved.
void RicollegaCanaliTransponder();
void RicollegaTransponderSatelliti();
void RicollegaPreferiti();

// Favourite membership.
bool CanaleInPreferito(std::int16_t gruppo, std::int16_t canale);
bool CanaleInPreferiti(std::int16_t canale);
// For every channel, whether any group holds it: what a refill of the channel view ticks, in one pass.
std::vector<bool> CanaliNeiPreferiti();
void TogliCanaleDaPreferito(std::int16_t gruppo, std::int16_t canale);
void AggiungiCanaleAPreferito(std::int16_t gruppo, std::int16_t canale);
