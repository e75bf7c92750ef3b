// M-Vision ST-5 export and import at the format's limits: 5,000 channels on 1,991 transponders of 64 satellites
// (with the 57 default terrestrial ones, the full table of 2,048). Target: each under 50 ms.
// Run by hand: build/bin/bench_mvision_st5
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "ListaAlLimite.h"
#include "formats/mvision_st5/ListaMVisionST5.h"
#include "model/Modello.h"

int main() {
    VisteInMemoria viste;
    ImpostaServiziVista(&viste);
    const std::string cartella =
        std::filesystem::temp_directory_path().string() + "/bench_mvision_st5_" + std::to_string(::getpid());
    std::filesystem::create_directories(cartella);
    const std::string file = cartella + "/lista.sdb";
    ListaAlLimite(1991, 5000, 300);
    const double esporta = Millisecondi([] {}, [&] { EsportaListaMVisionST5(file, false); });
    const double importa = Millisecondi([] { SvuotaLista(); }, [&] { ImportaListaMVisionST5(file); });
    std::printf("M-Vision ST-5, 5000 channels: export %7.1f ms, import %7.1f ms (%d channels read)\n", esporta, importa,
                Lista().NumCanali());
    std::filesystem::remove_all(cartella);
    ImpostaServiziVista(nullptr);
}
