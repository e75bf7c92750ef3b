/*
 * Lists the process's descriptors from /proc/self/fd and fills the free numbers with descriptors
 * on /dev/null. The vector OccupaDescrittoriLiberi returns is the only record of them: it goes to
 * AncoraOccupati for the check and then to LiberaDescrittori, which closes them.
 */
#include "support/Descrittori.h"

#include <algorithm>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The device every number taken is open on.
dev_t Nulla() {
    struct stat s {};
    return stat("/dev/null", &s) == 0 ? s.st_rdev : 0;
}

} // namespace

std::map<int, std::string> DescrittoriAperti() {
    std::map<int, std::string> aperti;
    DIR* cartella = opendir("/proc/self/fd");
    if (!cartella) std::abort();
    while (const dirent* voce = readdir(cartella)) {
        const int numero = std::atoi(voce->d_name);
        // atoi turns "." and ".." into 0, which would pass for descriptor 0. The listing's own
        // descriptor is left out too, as closedir ends it.
        if (voce->d_name[0] == '.' || numero == dirfd(cartella)) continue;
        const std::string via = "/proc/self/fd/" + std::string(voce->d_name);
        char destinazione[4096];
        const ssize_t n = readlink(via.c_str(), destinazione, sizeof destinazione);
        // readlink writes no final null, so n gives the length; if it fails, the number stays with
        // an empty string.
        aperti[numero] = n < 0 ? std::string() : std::string(destinazione, static_cast<std::size_t>(n));
    }
    closedir(cartella);
    return aperti;
}

std::vector<int> OccupaDescrittoriLiberi(int massimo) {
    // The system gives the lowest free number.
    std::vector<int> occupati;
    for (;;) {
        const int numero = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (numero < 0) break;
        // With 0, 1, 2 and 5 open and massimo 6, the loop keeps 3, 4 and 6, then gets 7 and closes
        // it.
        if (numero > massimo) {
            close(numero);
            break;
        }
        occupati.push_back(numero);
    }
    return occupati;
}

bool AncoraOccupati(const std::vector<int>& occupati) {
    const dev_t nulla = Nulla();
    // A number closed and then reused passes fstat, so the device is compared as well. An empty
    // list gives true.
    return std::all_of(occupati.begin(), occupati.end(), [nulla](int numero) {
        struct stat s {};
        return fstat(numero, &s) == 0 && S_ISCHR(s.st_mode) && s.st_rdev == nulla;
    });
}

void LiberaDescrittori(const std::vector<int>& occupati) {
    for (const int numero : occupati)
        close(numero);
}
