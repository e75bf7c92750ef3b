// M-Vision 300HD export and import at the model's limits: 7,700 channels on 3,440 transponders of 64 satellites
// (with the 60 default terrestrial ones, the full table of 3,500). Goal: each under 50 ms.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "ListaAlLimite.h"
#include "formats/mvision_hd/ListaMVisionHD.h"
#include "model/Modello.h"

int main() {
    MessaggiMuti muti;
    VisteInMemoria viste;
    ImpostaServiziVista(&viste);
    const std::string cartella =
        std::filesystem::temp_directory_path().string() + "/bench_mvision_hd_" + std::to_string(::getpid());
    std::filesystem::create_directories(cartella);
    const std::string file = cartella + "/lista.udb";
    TabellaFormato(
        "M-Vision 300HD", 3440, 7700, 200, [&] { return EsportaListaMVisionHD(file, false, LISTA_MVISION300HD); },
        [&] { return ImportaListaMVisionHD(file, LISTA_MVISION300HD); }, 50);
    std::filesystem::remove_all(cartella);
    ImpostaServiziVista(nullptr);
}
