/*
 * Makes the odd files on disk and runs a caller's function without privileges. ModiIlleggibili
 * pairs each way of making an unreadable file with the errno its reading gives; a test creates the
 * file through crea, then reads it inside SenzaPrivilegi.
 */
#include "support/FileParticolari.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "platform/file/FileBinario.h"

namespace {

void CreaLetturaFallita(const std::string& percorso) {
    std::filesystem::create_symlink("/proc/self/mem", percorso);
}

void CreaSenzaPermesso(const std::string& percorso) {
    // The content goes in first, while the file can still be written; the permissions are removed
    // last.
    ScriviFileAtomico(percorso, std::string("modello"));
    std::filesystem::permissions(percorso, std::filesystem::perms::none);
}

// The calling thread's effective capabilities given up, its permitted ones kept: a thread's capabilities are its own
// on Linux, so the other threads of the process keep theirs. A user without privileges has none to give up.
void RinunciaAiPrivilegi() {
    __user_cap_header_struct testa{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 spreads the capabilities over two 32-bit words, so capget fills an array. Starting
    // from its answer leaves the permitted and inheritable sets as they were.
    __user_cap_data_struct dati[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &testa, dati) != 0) throw std::system_error(errno, std::generic_category(), "capget");
    for (auto& d : dati)
        d.effective = 0;
    if (::syscall(SYS_capset, &testa, dati) != 0) throw std::system_error(errno, std::generic_category(), "capset");
}

} // namespace

const ModoIlleggibile ModiIlleggibili[2] = {
    {"its read fails", CreaLetturaFallita, EIO},
    {"no permission to read it", CreaSenzaPermesso, EACCES},
};

std::string MessaggioModelloIlleggibile(const std::string& percorso, int errore) {
    return "Errore durante l'apertura del file " + percorso + "!\r\nErrore N.75, Path/File access error! (" +
           std::generic_category().message(errore) + ")";
}

void SenzaPrivilegi(const std::function<void()>& fai) {
    std::exception_ptr errore;
    // An exception leaving a thread's function would end the program, so it is stored here and
    // rethrown after the join.
    std::thread filo([&] {
        try {
            RinunciaAiPrivilegi();
            fai();
        } catch (...) {
            errore = std::current_exception();
        }
    });
    filo.join();
    if (errore) std::rethrow_exception(errore);
}

void CreaFileEnorme(const std::string& percorso, const std::vector<std::uint8_t>& inizio) {
    ScriviFileAtomico(percorso, inizio);
    // Growing the file to 1 << 40 = 1,099,511,627,776 bytes adds a hole that reads as zeros.
    std::filesystem::resize_file(percorso, std::uintmax_t{1} << 40);
}

void CreaFIFO(const std::string& percorso) {
    if (::mkfifo(percorso.c_str(), 0600) != 0)
        throw std::filesystem::filesystem_error("mkfifo", percorso, std::error_code(errno, std::generic_category()));
}
