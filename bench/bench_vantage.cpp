// MediaBox ST HD (Vantage variant 39) export and import at the variant's limits: 20,000 channels on 2,791
// transponders of 64 satellites (with the fillers and the terrestrial plan, the full table of 3,000). Goal: each
// under 50 ms.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "ListaAlLimite.h"
#include "formats/vantage/ListaVantage.h"
#include "model/Modello.h"
#include "platform/file/FileBinario.h"

int main() {
    MessaggiMuti muti;
    VisteInMemoria viste;
    ImpostaServiziVista(&viste);
    const std::string cartella =
        std::filesystem::temp_directory_path().string() + "/bench_vantage_" + std::to_string(::getpid());
    std::filesystem::create_directories(cartella);
    const std::string file = cartella + "/lista.si";
    ScriviFileAtomico(cartella + "/SettingST_V4.bin", std::vector<std::uint8_t>(10564, 4));
    TabellaFormato(
        "MediaBox ST HD", 2791, 20000, 399, [&] { return EsportaListaVantageDa(file, false, 39, cartella); },
        [&] { return ImportaListaVantage(file); }, 50);
    std::filesystem::remove_all(cartella);
    ImpostaServiziVista(nullptr);
}
