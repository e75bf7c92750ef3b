// Fixtures of the ALi tests: synthetic user databases built from the layout (index sector, data sector, journal,
// system area), firmware images wrapping them, and settings and template files placed in the program folder for
// the length of a test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/ali/NodiALi.h"

using Bytes = std::vector<std::uint8_t>;

NodoSatelliteALi NodoSat(int numero, const std::string& nome, std::uint16_t posizione = 192);
NodoTransponderALi NodoTp(int sat, int numero, std::int32_t frequenza, bool conTerrestri = false);
NodoProgrammaALi NodoProg(int sat, int tp, int numero, std::uint16_t sid, const std::string& nome);

// A dump built node by node: the index sector, then the nodes one after the other from 0x10010 in the data
// sectors; the journal's items follow the index's end marker.
class DatabaseDiProva {
public:
    // settoriIndice: the sectors the index takes (one in real files; more for very large tests).
    DatabaseDiProva(std::int16_t tipo, bool cas, int settoriIndice = 1);

    // Appends the node to the data sectors and, unless nelGiornale, its entry to the index; with nelGiornale the
    // entry becomes a journal item of kind 1. Returns the node's address.
    std::uint32_t Aggiungi(const NodoSatelliteALi& n, bool nelGiornale = false);
    std::uint32_t Aggiungi(const NodoTransponderALi& n, bool nelGiornale = false);
    std::uint32_t Aggiungi(const NodoProgrammaALi& n, bool nelGiornale = false);
    // Raw entries.
    void Voce(std::uint32_t id, std::uint32_t indirizzo);
    void VoceGiornale(std::uint8_t tipo, std::uint32_t id, std::uint32_t indirizzo, std::uint8_t separatore = 0xA5);
    // Group names in a system area of 64 KB after the data sectors: the marker at 0x100 of that block.
    void NomiGruppi(std::int32_t favOffset, const std::vector<std::string>& nomi);

    Bytes Dump() const;
    std::uint32_t MarcaNodi = 0x12345678;

private:
    std::uint32_t Posa(const Bytes& nodo, std::uint32_t id, bool nelGiornale);
    void NuovoSettore();
    std::int16_t tipo_;
    bool cas_;
    Bytes db_; // the index sector (filled by Dump) and the data sectors
    std::size_t pos_ = 0x10010;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> indice_;
    Bytes giornale_;
    Bytes sistema_;
};

// A firmware image: a leading chunk, the "userdb" chunk holding the database, a trailing chunk.
Bytes ImmagineDiProva(const Bytes& database, std::size_t* base = nullptr);

// A 128-byte chunk header.
Bytes IntestazioneChunk(const std::string& nome, std::uint32_t lunghezza, std::uint32_t successivo);

// A template of one 64 KB block, 0xFF, with the system area's marker at offset marca.
Bytes ModelloDiProva(std::size_t marca = 0x200);

// A file in the program folder for the length of a test, under a name of its own; removed at the end.
class FileNelProgramma {
public:
    FileNelProgramma(const std::string& prefisso, const Bytes& contenuto);
    ~FileNelProgramma();
    FileNelProgramma(const FileNelProgramma&) = delete;
    FileNelProgramma& operator=(const FileNelProgramma&) = delete;
    const std::string& Nome() const { return nome_; }
    std::string Percorso() const;

private:
    std::string nome_;
};

// A settings file in the program folder, made the ALi settings file for the length of a test.
class ImpostazioniDiProva {
public:
    explicit ImpostazioniDiProva(const std::string& testo);

private:
    FileNelProgramma file_;
};

Bytes LeggiTutto(const std::string& percorso);
void ScriviTutto(const std::string& percorso, const Bytes& dati);
std::uint32_t U32(const Bytes& b, std::size_t pos);
std::uint16_t U16(const Bytes& b, std::size_t pos);
