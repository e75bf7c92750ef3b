// The list type of a file by its extension and, for .bin files, by the header probe; the type Save as gives to
// the "all files" entry by extension.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "exchange/TipoFile.h"
#include "model/Record.h"
#include "support/ModelloDiProva.h"

namespace {

std::string ScriviFile(const std::string& nome, const std::vector<unsigned char>& byte) {
    static const std::string cartella = CartellaTemporanea();
    std::string percorso = cartella + "/" + nome;
    std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(byte.data()), static_cast<std::streamsize>(byte.size()));
    return percorso;
}

// A 0x55AA55AA header of 64 bytes with the model word at offset 24.
std::vector<unsigned char> Header55AA(std::vector<unsigned char> modello) {
    std::vector<unsigned char> b(64, 0);
    b[0] = 0x55, b[1] = 0xAA, b[2] = 0x55, b[3] = 0xAA;
    for (std::size_t i = 0; i < modello.size(); ++i)
        b[24 + i] = modello[i];
    return b;
}

// A WCXT header of 128 bytes: magic, version text, padding.
std::vector<unsigned char> HeaderWCXT(const std::string& versione, std::size_t lunghezza = 128) {
    std::vector<unsigned char> b(lunghezza, ' ');
    std::string testa = "WCXT" + versione;
    for (std::size_t i = 0; i < testa.size() && i < lunghezza; ++i)
        b[i] = static_cast<unsigned char>(testa[i]);
    return b;
}

} // namespace

TEST(TipoFile, ByExtensionIgnoringCase) {
    struct Caso {
        const char* nome;
        std::int16_t tipo;
    };
    const Caso casi[] = {
        {"/l/canali.z47", LISTA_RECZ47}, {"/l/canali.WDB", LISTA_RECZ47}, {"/l/canali.QVS", LISTA_DL4700},
        {"/l/canali.qvp", LISTA_DL9200}, {"/l/canali.qv2", LISTA_RECT7},  {"/l/canali.QVB", LISTA_RECQB8},
        {"/l/canali.qvb", LISTA_RECQB8}, {"/l/canali.ndp", LISTA_NDP},    {"/l/canali.cndp", LISTA_NDP},
        {"/l/canali.txt", LISTA_NDP},    {"/l/canali", LISTA_NDP},        {"/l/canali.", LISTA_NDP},
    };
    for (const auto& c : casi)
        EXPECT_EQ(TipoListaDaFile(c.nome), c.tipo) << c.nome;
}

TEST(TipoFile, BinByHeaderProbe) {
    struct Caso {
        const char* nome;
        std::vector<unsigned char> byte;
        std::int16_t tipo;      // ordinary detection
        std::int16_t tipoAvvio; // start-up detection, which also reads the model word
    };
    const Caso casi[] = {
        {"t7.bin", Header55AA({0x06, 0xF2, 0xD2, 0x41}), LISTA_RECT7, LISTA_RECT7},
        {"qb8.BIN", Header55AA({0x07, 0xF2, 0xD2, 0x41}), LISTA_RECT7, LISTA_RECQB8},
        {"altro.bin", Header55AA({0x01, 0x02, 0x03, 0x04}), LISTA_RECT7, LISTA_RECT7},
        // The magic alone: the missing model word reads as zeros.
        {"corto55.bin", {0x55, 0xAA, 0x55, 0xAA}, LISTA_RECT7, LISTA_RECT7},
        {"t5.bin", HeaderWCXT("6351"), LISTA_RECT5, LISTA_RECT5},
        {"t5b.bin", HeaderWCXT("5351"), LISTA_RECT5, LISTA_RECT5},
        {"dlt6.bin", HeaderWCXT("5751"), LISTA_DLT6, LISTA_DLT6},
        {"dlt6b.bin", HeaderWCXT("6751"), LISTA_DLT6, LISTA_DLT6},
        {"ignota.bin", HeaderWCXT("9999"), LISTA_DLT6, LISTA_DLT6},
        // A version cut short cannot read as REC-T5.
        {"wcxtcorto.bin", HeaderWCXT("63", 6), LISTA_DLT6, LISTA_DLT6},
        {"vuoto.bin", {}, LISTA_NDP, LISTA_NDP},
        {"due.bin", {0x55, 0xAA}, LISTA_NDP, LISTA_NDP},
        {"testo.bin", {'N', 'D', 'P', '1', '2', '3', '4', '5'}, LISTA_NDP, LISTA_NDP},
        // Magic in little-endian order is not the magic.
        {"rovescio.bin", {0xAA, 0x55, 0xAA, 0x55, 0, 0, 0, 0}, LISTA_NDP, LISTA_NDP},
    };
    for (const auto& c : casi) {
        std::string percorso = ScriviFile(c.nome, c.byte);
        EXPECT_EQ(TipoListaDaFile(percorso), c.tipo) << c.nome;
        EXPECT_EQ(TipoListaDaFile(percorso, true), c.tipoAvvio) << c.nome;
    }
    // A .bin that cannot be read fails every test.
    EXPECT_EQ(TipoListaDaFile(CartellaTemporanea() + "/manca.bin"), LISTA_NDP);
}

TEST(TipoFile, SaveAsAllFilesEntryByExtension) {
    struct Caso {
        const char* nome;
        std::int16_t tipo;
    };
    // The open type here is DLT-6: unknown extensions keep it, and .bin is not probed.
    const Caso casi[] = {
        {"x.Z47", LISTA_RECZ47}, {"x.wdb", LISTA_RECZ47}, {"x.qvs", LISTA_DL4700}, {"x.QVP", LISTA_DL9200},
        {"x.bin", LISTA_RECT7},  {"x.qv2", LISTA_RECT7},  {"x.qvb", LISTA_RECQB8}, {"x.ndp", LISTA_NDP},
        {"x.CNDP", LISTA_NDP},   {"x.cndf", LISTA_DLT6},  {"x.txt", LISTA_DLT6},   {"x", LISTA_DLT6},
    };
    for (const auto& c : casi)
        EXPECT_EQ(TipoListaDaEstensioneSalva(c.nome, LISTA_DLT6), c.tipo) << c.nome;
}
