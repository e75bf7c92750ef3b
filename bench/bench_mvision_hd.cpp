// M-Vision 300HD export and import at the model's limits: 7,700 channels on 3,440 transponders of 64 satellites
// (with the 60 default terrestrial ones, the full table of 3,500). Target: each under 50 ms.
// Run by hand: build/bin/bench_mvision_hd
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "ListaAlLimite.h"
#include "formats/mvision_hd/ListaMVisionHD.h"
#include "model/Modello.h"

int main() {
    VisteInMemoria viste;
    ImpostaServiziVista(&viste);
    const std::string cartella =
        std::filesystem::temp_directory_path().string() + "/bench_mvision_hd_" + std::to_string(::getpid());
    std::filesystem::create_directories(cartella);
    const std::string file = cartella + "/lista.udb";
    ListaAlLimite(3440, 7700, 200);
    const double esporta = Millisecondi([] {}, [&] { EsportaListaMVisionHD(file, false, LISTA_MVISION300HD); });
    const double importa =
        Millisecondi([] { SvuotaLista(); }, [&] { ImportaListaMVisionHD(file, LISTA_MVISION300HD); });
    std::printf("M-Vision 300HD, 7700 channels: export %7.1f ms, import %7.1f ms (%d channels read)\n", esporta,
                importa, Lista().NumCanali());
    std::filesystem::remove_all(cartella);
    ImpostaServiziVista(nullptr);
}
