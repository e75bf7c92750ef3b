/*
 * Prepares an empty list with in-memory views for each test, builds channel and transponder
 * records, and hands out temporary folders that are deleted at exit.
 */
#include "support/ModelloDiProva.h"

#include "exchange/TabellaFormati.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "support/AzzeramentoPerOgniTest.h"

void ModelloPulito::SetUp() {
    // The program knows its list types from the table of formats from start-up on.
    InstallaTabellaFormati();
    // A failed assertion leaves SetUp here, before the views are installed and the list is
    // emptied.
    ASSERT_TRUE(StatoAzzeratoPerQuestoTest()) << "this test program runs without the reset between tests";
    ImpostaServiziVista(&viste);
    SvuotaLista();
}

DatiCanale CanaleDiProva(const std::string& nome, std::int16_t sid, std::int16_t tp) {
    DatiCanale c = DatiCanale::Nuovo();
    ImpostaNome(c, nome);
    c.SID = sid;
    c.IndiceTransponder = tp;
    return c;
}

DatiTransponder TransponderDiProva(std::int16_t freq, Byte sat, Byte pol) {
    DatiTransponder t;
    t.Frequenza = freq;
    t.SymbolRate = 27500;
    t.PolModFec = pol;
    t.IndiceSatellite = sat;
    return t;
}

// Returns the folder itself, without a file name or a final slash; FileDiPagina, for one, appends
// both.
std::string CartellaTemporanea() {
    namespace fs = std::filesystem;
    std::string modello = (fs::temp_directory_path() / "vestrelle-test-XXXXXX").string();
    if (!mkdtemp(modello.data())) throw std::runtime_error("mkdtemp");
    static std::vector<std::string> daRimuovere;
    static bool registrato = false;
    daRimuovere.push_back(modello);
    // Registered once, after the static vector is built, so the handler runs before that vector is
    // destroyed and also sees folders added later.
    if (!registrato) {
        registrato = true;
        std::atexit([] {
            std::error_code ec;
            for (const auto& c : daRimuovere)
                fs::remove_all(c, ec);
        });
    }
    return modello;
}
