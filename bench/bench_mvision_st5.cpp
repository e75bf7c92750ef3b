// M-Vision ST-5 export and import at the format's limits: 5,000 channels on 1,991 transponders of 64 satellites
// (with the 57 default terrestrial ones, the full table of 2,048). Goal: each under 50 ms.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "ListaAlLimite.h"
#include "formats/mvision_st5/ListaMVisionST5.h"
#include "model/Modello.h"

int main() {
    MessaggiMuti muti;
    VisteInMemoria viste;
    ImpostaServiziVista(&viste);
    const std::string cartella =
        std::filesystem::temp_directory_path().string() + "/bench_mvision_st5_" + std::to_string(::getpid());
    std::filesystem::create_directories(cartella);
    const std::string file = cartella + "/lista.sdb";
    TabellaFormato(
        "M-Vision ST-5", 1991, 5000, 300, [&] { return EsportaListaMVisionST5(file, false); },
        [&] { return ImportaListaMVisionST5(file); }, 50);
    std::filesystem::remove_all(cartella);
    ImpostaServiziVista(nullptr);
}
