/*
 * Builds the bytes that the ALi tests read back. Nodes get fixed plausible values, Posa lays their
 * encoded form in the data sectors and records the address in the index or the journal, and Dump
 * joins these parts into one database. ImmagineDiProva can then wrap that database in firmware
 * chunks. The file helpers put templates and settings on disk and remove them when their object is
 * destroyed.
 */
#include "ProvaALi.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "formats/ali/ModelliALi.h"
#include "formats/ali/NomeALi.h"
#include "model/Impostazioni.h"
#include "platform/desktop/CartellaProgramma.h"

namespace {

// Writes the low bytes of v in little-endian order, growing the buffer with 0xFF when needed:
// 0x010010 in 3 bytes becomes 10 00 01.
void Poni(Bytes& b, std::size_t pos, std::uint32_t v, int byte) {
    if (b.size() < pos + byte) b.resize(pos + byte, 0xFF);
    for (int k = 0; k < byte; ++k)
        b[pos + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

} // namespace

NodoSatelliteALi NodoSat(int numero, const std::string& nome, std::uint16_t posizione) {
    NodoSatelliteALi n;
    n.id = static_cast<std::uint32_t>(numero) << 20;
    n.posizione = posizione;
    n.parolaAlimentazione = 7;
    n.flagLNB = 0x41;
    n.freqBassa = 9750;
    n.freqAlta = 10600;
    n.nome = ConvertiNomeALi(nome, NomeVersoALi);
    return n;
}

// The key holds the satellite from bit 20 and the transponder from bit 10, so satellite 1,
// transponder 1 gives 0x00100400. The terrestrial layout is longer and uses the 32-bit frequency;
// the other keeps only 16 bits.
NodoTransponderALi NodoTp(int sat, int numero, std::int32_t frequenza, bool conTerrestri) {
    NodoTransponderALi n;
    n.id = (static_cast<std::uint32_t>(sat) << 20) + (static_cast<std::uint32_t>(numero) << 10);
    n.lunghezza = conTerrestri ? 21 : 13;
    if (conTerrestri)
        n.frequenza32 = frequenza;
    else
        n.frequenza16 = static_cast<std::uint16_t>(frequenza);
    n.symbolRate = 27500;
    n.tid = 1000;
    n.nid = 1;
    return n;
}

// The program number fills the low 10 bits of the key, below its transponder's: 1, 1, 1 gives
// 0x00100401. A number above 1023 would run into the transponder's bits.
NodoProgrammaALi NodoProg(int sat, int tp, int numero, std::uint16_t sid, const std::string& nome) {
    NodoProgrammaALi n;
    n.id = (static_cast<std::uint32_t>(sat) << 20) + (static_cast<std::uint32_t>(tp) << 10) +
           static_cast<std::uint32_t>(numero);
    n.parolaPID = 0x10 | (101u << 6) | (101u << 19);
    n.sid = sid;
    n.parolaPMT = 0x6000 | 100;
    n.parolaModoAudio = 0x4000;
    n.parolaTeletext = 0x3FFE | (0x1FFFu << 14);
    n.audio = {102};
    // One entry for each entry of audio; keep the two lists the same length.
    n.audio2 = {0};
    n.nome = ConvertiNomeALi(nome, NomeVersoALi);
    return n;
}

DatabaseDiProva::DatabaseDiProva(std::int16_t tipo, bool cas, int settoriIndice)
    : tipo_(tipo), cas_(cas), db_(static_cast<std::size_t>(settoriIndice) * 65536, 0xFF) {
    NuovoSettore();
}

// Sectors are numbered from 1, so the one starting at 65536 carries number 2. Nodes start after
// its 16-byte head.
void DatabaseDiProva::NuovoSettore() {
    const std::size_t inizio = db_.size();
    db_.resize(inizio + 65536, 0xFF);
    db_[inizio] = 0xF0;
    Poni(db_, inizio + 3, static_cast<std::uint32_t>(inizio / 65536 + 1), 4);
    pos_ = inizio + 16;
}

// A node never straddles two sectors: if it does not fit, the rest of the sector stays 0xFF. The
// address must be read after NuovoSettore, which moves pos_. A node can take at most 65520 bytes,
// a sector less its head.
std::uint32_t DatabaseDiProva::Posa(const Bytes& nodo, std::uint32_t id, bool nelGiornale) {
    if (pos_ + nodo.size() > db_.size()) NuovoSettore();
    const auto indirizzo = static_cast<std::uint32_t>(pos_);
    std::copy(nodo.begin(), nodo.end(), db_.begin() + static_cast<std::ptrdiff_t>(pos_));
    pos_ += nodo.size();
    if (nelGiornale)
        VoceGiornale(1, id, indirizzo);
    else
        Voce(id, indirizzo);
    return indirizzo;
}

std::uint32_t DatabaseDiProva::Aggiungi(const NodoSatelliteALi& n, bool g) {
    return Posa(CodificaNodoALi(n), n.id, g);
}

std::uint32_t DatabaseDiProva::Aggiungi(const NodoTransponderALi& n, bool g) {
    return Posa(CodificaNodoALi(n, ConTerrestriALi(tipo_)), n.id, g);
}

std::uint32_t DatabaseDiProva::Aggiungi(const NodoProgrammaALi& n, bool g) {
    return Posa(CodificaNodoALi(n, {ConTerrestriALi(tipo_), ProgrammaLungoALi(tipo_), cas_}), n.id, g);
}

void DatabaseDiProva::Voce(std::uint32_t id, std::uint32_t indirizzo) {
    indice_.push_back({id, indirizzo});
}

void DatabaseDiProva::VoceGiornale(std::uint8_t tipo, std::uint32_t id, std::uint32_t indirizzo,
                                   std::uint8_t separatore) {
    // Nine bytes: kind, 4 of key, 3 of address, separator.
    Bytes v(9);
    v[0] = tipo;
    Poni(v, 1, id, 4);
    Poni(v, 5, indirizzo, 3);
    v[8] = separatore;
    giornale_.insert(giornale_.end(), v.begin(), v.end());
}

void DatabaseDiProva::NomiGruppi(std::int32_t favOffset, const std::vector<std::string>& nomi) {
    sistema_.assign(65536, 0xFF);
    Poni(sistema_, 0x100, 0x12345678, 4);
    // Clears 32 places of 18 bytes, so groups without a name read as empty. A name of 18
    // characters fills its place with no closing NUL, and a longer one is cut.
    std::fill(sistema_.begin() + 0x100 + favOffset + 4, sistema_.begin() + 0x100 + favOffset + 4 + 32 * 18, 0);
    for (std::size_t g = 0; g < nomi.size(); ++g)
        for (std::size_t k = 0; k < 18; ++k)
            sistema_[0x100 + favOffset + 4 + g * 18 + k] =
                k < nomi[g].size() ? static_cast<std::uint8_t>(nomi[g][k]) : 0;
}

// Works on a copy, so the database can be extended and dumped again. Entries take 7 bytes from
// offset 22: with three of them the end marker falls at 43 and the journal at 47.
Bytes DatabaseDiProva::Dump() const {
    Bytes b = db_;
    b[0] = 0xFC;
    Poni(b, 16, 0xF00FF00F, 4);
    Poni(b, 20, static_cast<std::uint32_t>(indice_.size()), 2);
    std::size_t pos = 22;
    for (const auto& [id, indirizzo] : indice_) {
        Poni(b, pos, id, 4);
        Poni(b, pos + 4, indirizzo, 3);
        pos += 7;
    }
    Poni(b, pos, MarcaNodi, 4);
    pos += 4;
    std::copy(giornale_.begin(), giornale_.end(), b.begin() + static_cast<std::ptrdiff_t>(pos));
    b.insert(b.end(), sistema_.begin(), sistema_.end());
    return b;
}

// Length and next-chunk distance are big-endian, unlike the database fields written by Poni: 1000
// is stored as 00 00 03 E8.
Bytes IntestazioneChunk(const std::string& nome, std::uint32_t lunghezza, std::uint32_t successivo) {
    Bytes h(128, 0);
    for (int k = 0; k < 4; ++k) {
        h[4 + k] = static_cast<std::uint8_t>(lunghezza >> (24 - 8 * k));
        h[8 + k] = static_cast<std::uint8_t>(successivo >> (24 - 8 * k));
    }
    std::copy(nome.begin(), nome.end(), h.begin() + 16);
    return h;
}

// Each length leaves out the first 16 bytes of its header, while the distance to the next chunk
// counts the whole chunk; 0 marks the last. The first chunk is 1000 bytes, so base comes out as
// 1128, just past the second header.
Bytes ImmagineDiProva(const Bytes& database, std::size_t* base) {
    Bytes img = IntestazioneChunk("bootloader", 1000 - 16, 1000);
    img.resize(1000, 0x5A);
    const std::size_t inizio = img.size();
    const auto lunghezza = static_cast<std::uint32_t>(128 + database.size() - 16);
    auto h = IntestazioneChunk("   userdb  ", lunghezza, 128 + static_cast<std::uint32_t>(database.size()));
    img.insert(img.end(), h.begin(), h.end());
    if (base) *base = inizio + 128;
    img.insert(img.end(), database.begin(), database.end());
    auto coda = IntestazioneChunk("config", 200 - 16, 0);
    img.insert(img.end(), coda.begin(), coda.end());
    img.resize(img.size() + 72, 0x3C);
    return img;
}

Bytes ModelloDiProva(std::size_t marca) {
    Bytes b(65536, 0xFF);
    Poni(b, marca, 0x12345678, 4);
    return b;
}

namespace {
std::atomic<int> contatoreFile{0};
}

// The process id and the counter keep names apart between test processes running together and
// between files of one test.
FileNelProgramma::FileNelProgramma(const std::string& prefisso, const Bytes& contenuto)
    : nome_(prefisso + "-" + std::to_string(::getpid()) + "-" + std::to_string(++contatoreFile) + ".prova") {
    ScriviTutto(Percorso(), contenuto);
}

FileNelProgramma::~FileNelProgramma() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove(Percorso(), ec);
}

std::string FileNelProgramma::Percorso() const {
    return CartellaProgramma() + "/" + nome_;
}

ImpostazioniDiProva::ImpostazioniDiProva(const std::string& testo)
    : file_("impostazioni-ali", Bytes(testo.begin(), testo.end())) {
    SettingsALi = file_.Nome();
}

Bytes LeggiTutto(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

void ScriviTutto(const std::string& percorso, const Bytes& dati) {
    std::ofstream f(percorso, std::ios::binary);
    f.write(reinterpret_cast<const char*>(dati.data()), static_cast<std::streamsize>(dati.size()));
}

std::uint32_t U32(const Bytes& b, std::size_t pos) {
    // The top byte is widened before the shift, since as an int a value from 0x80 up would reach
    // the sign bit. A short buffer makes at() throw.
    return b.at(pos) | (b.at(pos + 1) << 8) | (b.at(pos + 2) << 16) | (static_cast<std::uint32_t>(b.at(pos + 3)) << 24);
}

std::uint16_t U16(const Bytes& b, std::size_t pos) {
    return static_cast<std::uint16_t>(b.at(pos) | (b.at(pos + 1) << 8));
}
