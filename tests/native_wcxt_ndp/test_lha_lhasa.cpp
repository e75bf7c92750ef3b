// Our packed streams checked by an independent unpacker: Debian's lhasa. Each stream is wrapped in a named
// level-1 archive; `lhasa t` must verify it and `lhasa x` must give back the same bytes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "native_wcxt_ndp/CNDFContenitore.h"
#include "native_wcxt_ndp/LhaCrc16.h"
#include "native_wcxt_ndp/LhaIntestazione.h"
#include "native_wcxt_ndp/LhaLh5.h"
#include "native_wcxt_ndp/NDFScrittore.h"
#include "platform/file/FileBinario.h"
#include "support/ModelloDiProva.h"
#include "test_ndp_modello.h"

namespace {

std::string ProgrammaLhasa() {
    for (const char* p : {"/usr/bin/lhasa", "/usr/bin/lha"})
        if (::access(p, X_OK) == 0) return p;
    return {};
}

// Runs lhasa with an argument vector (no shell) inside `cartella`; the exit status, or -1.
int EseguiLhasa(const std::string& cartella, const std::vector<std::string>& argomenti) {
    std::string programma = ProgrammaLhasa();
    pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (::chdir(cartella.c_str()) != 0) ::_exit(126);
        int nulla = ::open("/dev/null", O_WRONLY);
        if (nulla >= 0) {
            ::dup2(nulla, 1);
            ::dup2(nulla, 2);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>("lhasa"));
        for (const auto& a : argomenti)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(programma.c_str(), argv.data());
        ::_exit(127);
    }
    int stato = 0;
    if (::waitpid(pid, &stato, 0) != pid) return -1;
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

// A one-member archive: named level-1 header, packed data, end mark.
Bytes Archivio(const std::string& nome, const Bytes& originale, const Bytes& pacchetto) {
    DatiLHA h;
    h.Nome = nome;
    h.DimensionePacchetto = static_cast<std::uint32_t>(pacchetto.size());
    h.DimensioneOriginale = static_cast<std::uint32_t>(originale.size());
    h.CRC = CrcLHA(originale);
    ScrittoreByte w;
    ScriviDatiLHA(w, h);
    w.Blocco(pacchetto);
    w.U8(0);
    return w.Dati();
}

class LhaConLhasa : public ::testing::Test {
protected:
    void SetUp() override {
        if (ProgrammaLhasa().empty()) GTEST_SKIP() << "lhasa is not installed";
        cartella = CartellaTemporanea();
    }
    // Packs with our codec, then lets lhasa test and extract the member.
    Bytes PassaPerLhasa(const Bytes& originale) {
        auto archivio = Archivio("corpo.bin", originale, ComprimiLh5(originale));
        ScriviFileAtomico(cartella + "/prova.lzh", archivio);
        EXPECT_EQ(EseguiLhasa(cartella, {"t", "prova.lzh"}), 0);
        std::filesystem::remove(cartella + "/corpo.bin");
        EXPECT_EQ(EseguiLhasa(cartella, {"x", "prova.lzh"}), 0);
        return LeggiFileIntero(cartella + "/corpo.bin");
    }
    std::string cartella;
};

TEST_F(LhaConLhasa, LhasaEstraeGliStessiByte) {
    std::mt19937 g(5);
    Bytes casuali(40000);
    for (auto& b : casuali)
        b = static_cast<std::uint8_t>(g());
    Bytes testo;
    while (testo.size() < 200000) {
        std::string riga = "Canale " + std::to_string(g() % 3000) + " SID " + std::to_string(g() % 65536) + "\n";
        testo.insert(testo.end(), riga.begin(), riga.end());
    }
    Bytes uguali(100000, 0xAA);
    Bytes piccolo{'x', 'y', 'z'};
    for (const Bytes* d : {&testo, &casuali, &uguali, &piccolo})
        EXPECT_EQ(PassaPerLhasa(*d), *d);
}

TEST_F(LhaConLhasa, LhasaRifiutaUnCrcSbagliato) {
    Bytes d(5000, 'q');
    auto archivio = Archivio("corpo.bin", d, ComprimiLh5(d));
    archivio[22 + 9] ^= 0xFF; // low byte of the CRC, right after the name
    // Keep the header checksum right, so that only the CRC is wrong.
    unsigned somma = 0;
    for (std::size_t i = 2; i < 2u + archivio[0]; ++i)
        somma += archivio[i];
    archivio[1] = static_cast<std::uint8_t>(somma);
    ScriviFileAtomico(cartella + "/rotto.lzh", archivio);
    EXPECT_NE(EseguiLhasa(cartella, {"t", "rotto.lzh"}), 0);
}

// A packed NDP list: its chunk, taken as it stands from the container and given a name, is a member lhasa
// extracts to the plain file's body.
TEST_F(LhaConLhasa, ListaCNDPEstrattaDaLhasa) {
    VisteInMemoria viste;
    ImpostaServiziVista(&viste);
    SvuotaLista();
    RiempiListaDiProva();
    // Enough channels for several blocks and matches across the whole window.
    auto base = Lista().TabCanali[0];
    for (int i = 0; i < 3000; ++i) {
        auto c = base;
        ImpostaNome(c, "Canale " + std::to_string(i * 7919 % 10007));
        c.SID = static_cast<std::int16_t>(i * 31);
        Lista().TabCanali.push_back(c);
    }
    RiempiViste();
    auto piano = ImmagineListaNDF(false, LISTA_NDP);
    auto contenitore = ImpacchettaCNDF(piano);

    LettoreByte r(contenitore);
    r.Vai(28);
    auto h = LeggiDatiLHASenzaNome(r);
    ASSERT_EQ(h.Metodo, "-lh5-");
    Bytes corpo(piano.begin() + 16, piano.end() - 4);
    ASSERT_EQ(h.DimensioneOriginale, corpo.size());
    auto dati = r.Blocco(h.DimensionePacchetto);

    h.Nome = "lista.bin";
    ScrittoreByte w;
    ScriviDatiLHA(w, h);
    w.Blocco(dati);
    w.U8(0);
    ScriviFileAtomico(cartella + "/lista.lzh", w.Dati());
    EXPECT_EQ(EseguiLhasa(cartella, {"t", "lista.lzh"}), 0);
    ASSERT_EQ(EseguiLhasa(cartella, {"x", "lista.lzh"}), 0);
    EXPECT_EQ(LeggiFileIntero(cartella + "/lista.bin"), corpo);
}

} // namespace
