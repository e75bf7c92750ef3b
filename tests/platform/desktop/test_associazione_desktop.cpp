#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/AssociazioneDesktop.h"
#include "platform/desktop/CercaProgramma.h"
#include "platform/desktop/ListaMimeApps.h"
#include "platform/file/FileBinario.h"
#include "support/ModelloDiProva.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string Leggi(const std::string& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a program prints on its standard output, and whether it ended well.
std::optional<std::string> Uscita(const std::string& programma, const std::vector<std::string>& argomenti) {
    int tubo[2];
    if (::pipe(tubo) != 0) return std::nullopt;
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    std::vector<char*> argv{const_cast<char*>(programma.c_str())};
    for (const auto& a : argomenti)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, programma.c_str(), &azioni, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    ::close(tubo[1]);
    std::string testo;
    char buf[4096];
    for (ssize_t n; r == 0 && (n = ::read(tubo[0], buf, sizeof buf)) > 0;)
        testo.append(buf, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int stato = 0;
    if (r != 0 || ::waitpid(pid, &stato, 0) != pid || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) return std::nullopt;
    return testo;
}

std::vector<IconaPng> IconeDiProva() {
    return {{16, {0x89, 'P', 'N', 'G'}}, {48, {0x89, 'P', 'N', 'G', 1}}};
}

// Every test works in a desktop of its own: the user's data and config folders in a fresh temporary folder.
class AssociazioneDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CURRENT_DESKTOP", "PATH"})
            if (const char* valore = std::getenv(v)) salvate_[v] = valore;
        cartella = CartellaTemporanea();
        dati = cartella + "/dati";
        config = cartella + "/config";
        setenv("XDG_DATA_HOME", dati.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        unsetenv("XDG_CURRENT_DESKTOP");
    }
    void TearDown() override {
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CURRENT_DESKTOP", "PATH"}) {
            auto s = salvate_.find(v);
            if (s == salvate_.end())
                unsetenv(v);
            else
                setenv(v, s->second.c_str(), 1);
        }
    }

    std::string MimeApps() const { return config + "/mimeapps.list"; }
    std::string Voce(const char* e) const { return dati + "/applications/vestrelle-" + std::string(e) + ".desktop"; }
    std::string Pacchetto(const char* e) const { return dati + "/mime/packages/vestrelle-" + std::string(e) + ".xml"; }
    std::string Icona(int lato, const char* e) const {
        return dati + "/icons/hicolor/" + std::to_string(lato) + "x" + std::to_string(lato) +
               "/mimetypes/application-x-vestrelle-" + e + ".png";
    }
    // Our files of an extension, present or not.
    std::vector<std::string> FileNostri(const char* e) const {
        return {Voce(e), Pacchetto(e), Icona(16, e), Icona(48, e)};
    }

    std::string cartella, dati, config;
    const std::string programma = "/opt/Vestrelle 100%/bin/vestrelle";

private:
    std::map<std::string, std::string> salvate_;
};

TEST_F(AssociazioneDesktop, AndataVerificaERitornoConSpaziEPercento) {
    EXPECT_FALSE(VerificaEstensioneDesktop("qvs", programma));
    auto esito = AssociaEstensioneDesktop("qvs", programma, IconeDiProva());
    ASSERT_TRUE(esito.riuscita) << esito.errore;
    for (const auto& f : FileNostri("qvs"))
        EXPECT_TRUE(fs::is_regular_file(f)) << f;
    EXPECT_NE(Leggi(Voce("qvs")).find("Exec=\"/opt/Vestrelle 100%%/bin/vestrelle\" %f\n"), std::string::npos);
    const std::string pacchetto = Leggi(Pacchetto("qvs"));
    EXPECT_NE(pacchetto.find("type=\"application/x-vestrelle-qvs\""), std::string::npos);
    EXPECT_NE(pacchetto.find("<glob pattern=\"*.qvs\""), std::string::npos);
    EXPECT_EQ(PredefinitePerTipo(Leggi(MimeApps()), "application/x-vestrelle-qvs"),
              std::vector<std::string>{"vestrelle-qvs.desktop"});
    // The desktop's own tool has built the user's MIME database with our type.
    EXPECT_NE(Leggi(dati + "/mime/globs2").find("application/x-vestrelle-qvs:*.qvs"), std::string::npos);
    EXPECT_TRUE(VerificaEstensioneDesktop("qvs", programma));
    // The word in any case is the same extension.
    EXPECT_TRUE(VerificaEstensioneDesktop("QVS", programma));
    // A copy of the program in another folder sees the association as foreign.
    EXPECT_FALSE(VerificaEstensioneDesktop("qvs", "/opt/altrove/vestrelle"));
    EXPECT_FALSE(VerificaEstensioneDesktop("z47", programma));

    esito = RimuoviEstensioneDesktop("qvs");
    ASSERT_TRUE(esito.riuscita) << esito.errore;
    for (const auto& f : FileNostri("qvs"))
        EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_TRUE(PredefinitePerTipo(Leggi(MimeApps()), "application/x-vestrelle-qvs").empty());
    EXPECT_EQ(Leggi(dati + "/mime/globs2").find("vestrelle"), std::string::npos);
    EXPECT_FALSE(VerificaEstensioneDesktop("qvs", programma));
}

TEST_F(AssociazioneDesktop, IlDesktopRisolveIlTipoNellaNostraVoce) {
    const std::string xdgMime = CercaProgramma("xdg-mime");
    ASSERT_FALSE(xdgMime.empty()) << "xdg-mime (xdg-utils) is not installed";
    // The desktop checks that the entry's program can be run: this test program stands in for it.
    const std::string noi = fs::read_symlink("/proc/self/exe").string();
    // Another program that also opens the type, listed first by the desktop's cache: without our default entry
    // the desktop would pick it.
    fs::create_directories(dati + "/applications");
    ScriviFileAtomico(dati + "/applications/aaa-altro.desktop",
                      std::string("[Desktop Entry]\nType=Application\nName=Altro\nExec=/bin/true %f\n"
                                  "MimeType=application/x-vestrelle-qvs;\n"));
    ASSERT_TRUE(AssociaEstensioneDesktop("qvs", noi, IconeDiProva()).riuscita);
    auto predefinita = Uscita(xdgMime, {"query", "default", "application/x-vestrelle-qvs"});
    ASSERT_TRUE(predefinita);
    EXPECT_EQ(*predefinita, "vestrelle-qvs.desktop\n");
    EXPECT_TRUE(VerificaEstensioneDesktop("qvs", noi));
}

TEST_F(AssociazioneDesktop, LeVociDegliAltriProgrammiRestanoBytePerByte) {
    fs::create_directories(config);
    const std::string originale =
        "# le mie scelte\r\n[Default Applications]\r\ntext/plain=ed.desktop;\r\napplication/pdf = evince.desktop\r\n"
        "\r\n[Added Associations]\r\napplication/x-vestrelle-qvs=altro.desktop;\r\nimage/png=gimp.desktop;";
    ScriviFileAtomico(MimeApps(), originale);
    // Another program's entry and files stay too.
    fs::create_directories(dati + "/applications");
    ScriviFileAtomico(dati + "/applications/altro.desktop", std::string("[Desktop Entry]\nExec=altro %f\n"));

    ASSERT_TRUE(AssociaEstensioneDesktop("qvs", programma, IconeDiProva()).riuscita);
    ASSERT_TRUE(AssociaEstensioneDesktop("wdb", programma, IconeDiProva()).riuscita);
    const std::string con = Leggi(MimeApps());
    EXPECT_EQ(con.rfind("# le mie scelte\r\n[Default Applications]\r\ntext/plain=ed.desktop;\r\n"
                        "application/pdf = evince.desktop\r\n",
                        0),
              0u);
    // Our glob outweighs the system's type of .wdb, so the desktop takes the extension for ours.
    EXPECT_TRUE(VerificaEstensioneDesktop("wdb", programma));

    ASSERT_TRUE(RimuoviEstensioneDesktop("qvs").riuscita);
    ASSERT_TRUE(RimuoviEstensioneDesktop("wdb").riuscita);
    EXPECT_EQ(Leggi(MimeApps()), originale);
    EXPECT_TRUE(fs::is_regular_file(dati + "/applications/altro.desktop"));
}

TEST_F(AssociazioneDesktop, UnAltroProgrammaPredefinitoRendeLAssociazioneEstranea) {
    ASSERT_TRUE(AssociaEstensioneDesktop("qvs", programma, IconeDiProva()).riuscita);
    ScriviFileAtomico(dati + "/applications/altro.desktop", std::string("[Desktop Entry]\nExec=altro %f\n"));
    ScriviFileAtomico(MimeApps(),
                      ImpostaPredefinita(Leggi(MimeApps()), "application/x-vestrelle-qvs", "altro.desktop"));
    EXPECT_FALSE(VerificaEstensioneDesktop("qvs", programma));
    // A default that names an entry no longer installed is passed over, as the desktop does.
    fs::remove(dati + "/applications/altro.desktop");
    EXPECT_TRUE(VerificaEstensioneDesktop("qvs", programma));
}

TEST_F(AssociazioneDesktop, UnLinkAMimeAppsRestaUnLink) {
    fs::create_directories(config);
    const std::string vero = cartella + "/dotfiles-mimeapps.list";
    ScriviFileAtomico(vero, std::string("[Default Applications]\ntext/plain=ed.desktop;\n"));
    fs::create_symlink(vero, MimeApps());
    ASSERT_TRUE(AssociaEstensioneDesktop("ndp", programma, {}).riuscita);
    EXPECT_TRUE(fs::is_symlink(MimeApps()));
    EXPECT_NE(Leggi(vero).find("application/x-vestrelle-ndp=vestrelle-ndp.desktop;"), std::string::npos);
}

TEST_F(AssociazioneDesktop, UnFileNonScrivibileFallisceSenzaLasciareMezzeAssociazioni) {
    ASSERT_TRUE(AssociaEstensioneDesktop("z47", programma, IconeDiProva()).riuscita);
    const std::string mimeAppsPrima = Leggi(MimeApps());
    // A file where the folder of the desktop entries should be: nothing can be written in it.
    fs::remove_all(dati + "/applications");
    ScriviFileAtomico(dati + "/applications", std::string("non una cartella"));

    auto esito = AssociaEstensioneDesktop("qvs", programma, IconeDiProva());
    EXPECT_FALSE(esito.riuscita);
    EXPECT_NE(esito.errore.find(dati + "/applications"), std::string::npos) << esito.errore;
    for (const auto& f : {Pacchetto("qvs"), Icona(16, "qvs"), Icona(48, "qvs")})
        EXPECT_FALSE(fs::exists(f)) << f;
    // The other extension's association is as it was.
    EXPECT_EQ(Leggi(MimeApps()), mimeAppsPrima);
    EXPECT_TRUE(fs::is_regular_file(Pacchetto("z47")));
}

TEST_F(AssociazioneDesktop, UnoStrumentoDelDesktopCheFallisceVieneRiferito) {
    const std::string strumenti = cartella + "/strumenti";
    fs::create_directories(strumenti);
    ScriviFileAtomico(strumenti + "/update-mime-database", std::string("#!/bin/sh\nexit 3\n"));
    fs::permissions(strumenti + "/update-mime-database", fs::perms::owner_all);
    setenv("PATH", strumenti.c_str(), 1);
    auto esito = AssociaEstensioneDesktop("qvs", programma, IconeDiProva());
    EXPECT_FALSE(esito.riuscita);
    EXPECT_NE(esito.errore.find("update-mime-database"), std::string::npos) << esito.errore;
    for (const auto& f : FileNostri("qvs"))
        EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_TRUE(PredefinitePerTipo(Leggi(MimeApps()), "application/x-vestrelle-qvs").empty());
}

TEST_F(AssociazioneDesktop, SenzaStrumentiBastaIlNostroPacchetto) {
    setenv("PATH", (cartella + "/vuota").c_str(), 1);
    ASSERT_TRUE(AssociaEstensioneDesktop("qvp", programma, {}).riuscita);
    EXPECT_FALSE(fs::exists(dati + "/mime/globs2"));
    EXPECT_TRUE(VerificaEstensioneDesktop("qvp", programma));
}

TEST_F(AssociazioneDesktop, EstensioniEPercorsiRifiutati) {
    for (const char* e : {"", "../x", "q v", "qvs/..", "abcdefghijklmnopq", "qv\xC3\xA8"}) {
        EXPECT_FALSE(AssociaEstensioneDesktop(e, programma, {}).riuscita) << e;
        EXPECT_FALSE(RimuoviEstensioneDesktop(e).riuscita) << e;
        EXPECT_FALSE(VerificaEstensioneDesktop(e, programma)) << e;
    }
    for (const char* p : {"relativo/vestrelle", "", "/opt/\xFF/vestrelle"})
        EXPECT_FALSE(AssociaEstensioneDesktop("qvs", p, {}).riuscita) << p;
    EXPECT_FALSE(fs::exists(dati));
    EXPECT_EQ(TipoMimeEstensione("Ndp"), "application/x-vestrelle-ndp");
    EXPECT_EQ(IdDesktopEstensione("Ndp"), "vestrelle-ndp.desktop");
}

TEST_F(AssociazioneDesktop, RimuovereCioCheNonCeNonEUnErrore) {
    auto esito = RimuoviEstensioneDesktop("qvs");
    EXPECT_TRUE(esito.riuscita) << esito.errore;
    EXPECT_FALSE(fs::exists(MimeApps()));
}

} // namespace
