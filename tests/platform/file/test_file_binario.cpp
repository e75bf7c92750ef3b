#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/file/FileBinario.h"
#include "platform/programma/ErroreRuntime.h"
#include "support/FileParticolari.h"
#include "support/ModelloDiProva.h"

namespace fs = std::filesystem;

namespace {

// Reads percorso `volte` times while another thread runs cambia over and over: each read gives the file's "abc" or
// nothing, and none raises. How many reads went through.
int LettureMentreCambia(const std::string& percorso, int volte, const std::function<void()>& cambia) {
    std::atomic<bool> fine{false};
    std::thread altro([&] {
        while (!fine)
            cambia();
    });
    int letture = 0;
    for (; letture < volte; ++letture) {
        try {
            const auto dati = LeggiInizioSePresente(percorso, 100);
            if (dati) {
                EXPECT_EQ(*dati, (std::vector<std::uint8_t>{'a', 'b', 'c'}));
            }
        } catch (const ErroreRuntime& e) {
            ADD_FAILURE() << "read " << letture << " raised " << e.Numero();
            break;
        }
    }
    fine = true;
    altro.join();
    return letture;
}

} // namespace

TEST(FileBinario, ScritturaAtomicaELettura) {
    std::string cartella = CartellaTemporanea();
    std::string p = cartella + "/lista.qvs";
    ScriviFileAtomico(p, std::string("vecchio"));
    ScriviFileAtomico(p, std::string("nuovo contenuto"));
    auto dati = LeggiFileIntero(p);
    EXPECT_EQ(std::string(dati.begin(), dati.end()), "nuovo contenuto");
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella), fs::directory_iterator{}), 1)
        << "no temporary file left behind";
}

TEST(FileBinario, UnaScritturaFallitaLasciaIntattoIlVecchioFile) {
    std::string cartella = CartellaTemporanea();
    std::string p = cartella + "/bersaglio";
    fs::create_directory(p); // a folder where the file should go: the rename must fail
    EXPECT_THROW(ScriviFileAtomico(p, std::string("x")), ErroreRuntime);
    EXPECT_TRUE(fs::is_directory(p));
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella), fs::directory_iterator{}), 1);
    EXPECT_THROW(ScriviFileAtomico(cartella + "/manca/lista.bin", std::string("x")), ErroreRuntime);
}

TEST(FileBinario, FileMancante) {
    try {
        LeggiFileIntero(CartellaTemporanea() + "/manca.qvs");
        FAIL();
    } catch (const ErroreRuntime& e) {
        EXPECT_EQ(e.Numero(), 53);
    }
    EXPECT_FALSE(EsisteFileRegolare(CartellaTemporanea()));
}

// A file kept elsewhere and linked into place (a settings file in a dotfiles folder) is written through its link:
// the link stays, the file it names gets the new bytes, atomically beside itself.
TEST(FileBinario, ScritturaAttraversoUnCollegamento) {
    const std::string cartella = CartellaTemporanea();
    fs::create_directory(cartella + "/altrove");
    ScriviFileAtomico(cartella + "/altrove/reale.ini", std::string("vecchio"));
    fs::create_symlink("altrove/reale.ini", cartella + "/vestrelle.ini");
    fs::create_symlink(cartella + "/vestrelle.ini", cartella + "/catena.ini");

    ScriviFileAtomico(cartella + "/catena.ini", std::string("nuovo"));
    EXPECT_TRUE(fs::is_symlink(cartella + "/catena.ini"));
    EXPECT_TRUE(fs::is_symlink(cartella + "/vestrelle.ini"));
    auto dati = LeggiFileIntero(cartella + "/altrove/reale.ini");
    EXPECT_EQ(std::string(dati.begin(), dati.end()), "nuovo");
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella + "/altrove"), fs::directory_iterator{}), 1);

    // A link to a file not there yet: the file is created where the link points.
    fs::create_symlink("altrove/nuovo.ini", cartella + "/pendente.ini");
    ScriviFileAtomico(cartella + "/pendente.ini", std::string("creato"));
    EXPECT_TRUE(fs::is_symlink(cartella + "/pendente.ini"));
    EXPECT_TRUE(fs::is_regular_file(cartella + "/altrove/nuovo.ini"));
}

// A file that may be there: its bytes, or nothing when absent, a folder or a FIFO no one writes to (not waited on),
// also when it goes away between the look and the read (another process removing it meanwhile) — never "File not
// found".
TEST(FileBinario, UnFileCheForseCEOraNonCEPiu) {
    const std::string cartella = CartellaTemporanea();
    const std::string p = cartella + "/modello.bin";
    EXPECT_FALSE(LeggiInizioSePresente(p, 100).has_value());
    EXPECT_FALSE(LeggiInizioSePresente(cartella, 100).has_value());
    EXPECT_FALSE(LeggiInizioSePresente(cartella + "/manca/modello.bin", 100).has_value());
    CreaFIFO(cartella + "/fifo");
    EXPECT_FALSE(LeggiInizioSePresente(cartella + "/fifo", 100).has_value());
    ScriviFileAtomico(p, std::string("abc"));
    EXPECT_EQ(LeggiInizioSePresente(p, 100), (std::vector<std::uint8_t>{'a', 'b', 'c'}));

    const auto toltoERimesso = [&] {
        ScriviFileAtomico(p, std::string("abc"));
        fs::remove(p);
    };
    EXPECT_EQ(LettureMentreCambia(p, 20000, toltoERimesso), 20000);
}

// Another process puts a FIFO in the file's place and back again, over and over, while the file is read: a read
// that looked at the path and then opened it would at times open the FIFO and wait for a writer that never comes.
// None waits, and a FIFO met counts as no file. The FIFO stays reachable under a name of its own, and after every
// swap it is opened for writing: a read that waited on it is let go then, and meets a FIFO where it looked for a
// file, so the test ends either way. The path runs through a chain of links, whose walk gives the swaps a wide window
// between a look and an open.
TEST(FileBinario, UnaFIFOMessaAlPostoDelFileNonVieneAttesa) {
    const std::string cartella = CartellaTemporanea();
    const std::string file = cartella + "/file", fifo = cartella + "/fifo", posto = cartella + "/modello.bin";
    const std::string passaggio = cartella + "/passaggio";
    ScriviFileAtomico(file, std::string("abc"));
    CreaFIFO(fifo);
    std::string percorso = posto;
    for (int anello = 0; anello < 30; ++anello) {
        const std::string link = cartella + "/anello" + std::to_string(anello);
        fs::create_symlink(percorso, link);
        percorso = link;
    }
    const auto metti = [&](const std::string& origine) {
        fs::create_hard_link(origine, passaggio);
        fs::rename(passaggio, posto);
    };
    metti(file);
    const auto scambiati = [&] {
        metti(fifo);
        metti(file);
        const int scrittore = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (scrittore >= 0) ::close(scrittore);
    };
    EXPECT_EQ(LettureMentreCambia(percorso, 100000, scambiati), 100000);
}

// Of a file longer than the memory only the bytes asked for are read; a file there that cannot be read is an error,
// never taken for one that is not there: one whose read fails, and one whose open is refused for lack of permission.
TEST(FileBinario, DiUnFileSoloLInizioEUnFileIlleggibileEUnErrore) {
    const std::string cartella = CartellaTemporanea();
    const std::string enorme = cartella + "/enorme.bin";
    CreaFileEnorme(enorme, {'a', 'b', 'c'});
    EXPECT_EQ(LeggiInizioSePresente(enorme, 2), (std::vector<std::uint8_t>{'a', 'b'}));
    EXPECT_EQ(LeggiInizioSePresente(enorme, 4), (std::vector<std::uint8_t>{'a', 'b', 'c', 0}));
    fs::remove(enorme);

    const std::string illeggibile = cartella + "/illeggibile.bin";
    for (const ModoIlleggibile& modo : ModiIlleggibili) {
        SCOPED_TRACE(modo.come);
        modo.crea(illeggibile);
        SenzaPrivilegi([&] {
            try {
                LeggiInizioSePresente(illeggibile, 100);
                ADD_FAILURE() << "a file that cannot be read was read, or taken for no file";
            } catch (const FileIlleggibile& e) {
                EXPECT_EQ(e.Numero(), ErroreRuntime::AccessoNegato().Numero());
                EXPECT_EQ(e.Percorso(), illeggibile);
                EXPECT_EQ(e.Motivo(), std::generic_category().message(modo.errore));
            }
        });
        fs::remove(illeggibile);
    }
}
