// The first pass of an ALi import: the user database of a dump or a firmware image read into node tables. It
// finds the database, its index sector, the node index with the journal that the receiver appends to it, the
// favourite-group names of the system area, and reads every indexed node. Nothing of the open list is touched.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/ali/ImpostazioniALi.h"
#include "formats/ali/NodiALi.h"

// Bounds of the node tables and of the satellite numbers the import maps.
constexpr std::size_t MaxNodiSatelliteALi = 255;
constexpr std::size_t MaxNodiTransponderALi = 6000;
constexpr std::size_t MaxNodiProgrammaALi = 30000;
constexpr int MaxNumeroSatelliteALi = 254;

constexpr std::uint32_t MarcaIndiceALi = 0xF00FF00F;
constexpr std::uint32_t MarcaNodiALi = 0x12345678; // also the marker of the system area
constexpr std::size_t DimensioneSettoreALi = 65536;
constexpr std::size_t DimensioneTestaSettoreALi = 16;
constexpr std::size_t DimensioneNomeGruppoALi = 18;

struct VoceIndiceALi {
    std::uint32_t id = 0;
    std::uint32_t indirizzo = 0; // from the database's first byte
};

struct DatabaseALi {
    std::vector<NodoSatelliteALi> satelliti;
    std::vector<NodoTransponderALi> transponder;
    std::vector<NodoProgrammaALi> programmi;
    // The nodes of each kind read before the first journal entry: those from here on came from the journal. All
    // 0 when the journal added nothing.
    std::size_t confineSatelliti = 0;
    std::size_t confineTransponder = 0;
    std::size_t confineProgrammi = 0;
    std::vector<std::string> nomiGruppi; // favNum names
};

// The index entries, the journal's after the index's; throws FileNonValido when the database, its index sector,
// its index marker or a sound index is missing. numeroNodi receives the count of the index's own entries.
std::vector<VoceIndiceALi> LeggiIndiceALi(std::span<const std::uint8_t> database, std::size_t& numeroNodi);

// The group names: "Fav group " and the number from 1, unless the model names its groups in the system area.
// There they are looked for only inside the database, at the marker nearest its end; a name is cut at its first
// NUL. A name without a marker, or whose field lies outside the database, keeps the numbered name.
std::vector<std::string> LeggiNomiGruppiALi(std::span<const std::uint8_t> database, std::int16_t tipo,
                                            const ImpostazioniALi& impostazioni);

// The whole first pass on a file's bytes. Nodes that cannot be read whole inside the database, that pass a
// table's bound or carry a satellite number above 254 are left out. Throws FileNonValido when the file has no
// usable database.
DatabaseALi DecodificaDatabaseALi(std::span<const std::uint8_t> file, std::int16_t tipo, bool immagine,
                                  const ImpostazioniALi& impostazioni);
