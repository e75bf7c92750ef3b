// Smart Enigma export and import at the format's limits: 6,100 channels on 4,000 transponders of 64 satellites,
// with providers, audio tracks and favourites. Target: each under 50 ms. Run by hand: build/bin/bench_smartenigma
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "ListaAlLimite.h"
#include "formats/smartenigma/ListaSmartEnigma.h"
#include "model/Modello.h"

int main() {
    VisteInMemoria viste;
    ImpostaServiziVista(&viste);
    const std::string cartella =
        std::filesystem::temp_directory_path().string() + "/bench_smartenigma_" + std::to_string(::getpid());
    std::filesystem::create_directories(cartella);
    const std::string file = cartella + "/lista.sdx";
    ListaAlLimite(4000, 6100, 300);
    const double esporta = Millisecondi([] {}, [&] { EsportaListaSmartEnigmaDa(file, false, cartella); });
    const double importa = Millisecondi([] { SvuotaLista(); }, [&] { ImportaListaSmartEnigma(file); });
    std::printf("Smart Enigma, 6100 channels: export %7.1f ms, import %7.1f ms (%d channels read)\n", esporta, importa,
                Lista().NumCanali());
    std::filesystem::remove_all(cartella);
    ImpostaServiziVista(nullptr);
}
