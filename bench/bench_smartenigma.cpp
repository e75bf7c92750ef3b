// Smart Enigma export and import at the format's limits: 6,100 channels on 4,000 transponders of 64 satellites,
// with providers, audio tracks and favourites. Goal: each under 50 ms.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "ListaAlLimite.h"
#include "formats/smartenigma/ListaSmartEnigma.h"
#include "model/Modello.h"

int main() {
    MessaggiMuti muti;
    VisteInMemoria viste;
    ImpostaServiziVista(&viste);
    const std::string cartella =
        std::filesystem::temp_directory_path().string() + "/bench_smartenigma_" + std::to_string(::getpid());
    std::filesystem::create_directories(cartella);
    const std::string file = cartella + "/lista.sdx";
    TabellaFormato(
        "Smart Enigma", 4000, 6100, 300, [&] { return EsportaListaSmartEnigmaDa(file, false, cartella); },
        [&] { return ImportaListaSmartEnigma(file); }, 50);
    std::filesystem::remove_all(cartella);
    ImpostaServiziVista(nullptr);
}
