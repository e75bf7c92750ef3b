/*
 * An association is a few files plus one default entry; the paths come from PercorsiDi and the
 * names from the lower-cased extension. Writing goes icons, MIME package, desktop entry, default
 * entry, cache tools. A step that fails throws an Errore, which the public function catches to run
 * the removal path before it returns the text. Removal goes on after a failed step and keeps the
 * first error. Verification writes nothing: it follows the extension to its type, the type to its
 * default entry and that entry to its Exec, reading the user's folders before the system's.
 */
#include "platform/desktop/AssociazioneDesktop.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/desktop/CartelleXdg.h"
#include "platform/desktop/CercaProgramma.h"
#include "platform/desktop/ListaMimeApps.h"
#include "platform/desktop/Processi.h"
#include "platform/desktop/VoceDesktop.h"
#include "platform/file/FileBinario.h"
#include "platform/programma/ErroreRuntime.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* NomeProgramma = "Vestrelle";
// Above the 50 of an ordinary glob: the extension is taken over from a type the system already gives it (.wdb has
// one), as an association takes the extension over from another program.
constexpr int PesoGlob = 80;
// Counted for each tool on its own; a run that outlasts it counts as a failed step.
constexpr auto LimiteStrumenti = std::chrono::seconds(30);

// The cast matters: tolower is undefined for a negative char, which a byte above 0x7F can be.
std::string Minuscolo(std::string t) {
    for (auto& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// The MIME type with its "/" turned into "-". The package's icon element and the PNG file names
// both use it, so they must stay equal.
std::string NomeIcona(const std::string& e) {
    return "application-x-vestrelle-" + Minuscolo(e);
}

// The files of one extension's association, under the user's data and config folders.
struct Percorsi {
    std::string dati;
    std::string pacchetto;
    // Its file name has to equal IdDesktopEstensione, because mimeapps.list refers to the entry by
    // that ID.
    std::string voce;
    std::string temaIcone;
    std::string mimeApps;
};

// Both base folders must be known; otherwise the result is nullopt and the callers stop before
// touching a file.
std::optional<Percorsi> PercorsiDi(const std::string& e) {
    const std::string dati = CartellaDatiUtente();
    const std::string config = CartellaConfigUtente();
    if (dati.empty() || config.empty()) return std::nullopt;
    const std::string nome = "vestrelle-" + Minuscolo(e);
    return Percorsi{dati, dati + "/mime/packages/" + nome + ".xml", dati + "/applications/" + nome + ".desktop",
                    dati + "/icons/hicolor", config + "/mimeapps.list"};
}

// For lato 48 and "QVS" the path ends in /48x48/mimetypes/application-x-vestrelle-qvs.png.
std::string PercorsoIcona(const Percorsi& p, int lato, const std::string& e) {
    const std::string dimensione = std::to_string(lato) + "x" + std::to_string(lato);
    return p.temaIcone + "/" + dimensione + "/mimetypes/" + NomeIcona(e) + ".png";
}

// The extension enters the XML unescaped, which relies on EstensioneAssociabile having let through
// only ASCII letters and digits.
std::string TestoPacchetto(const std::string& e) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" +
           TipoMimeEstensione(e) +
           "\">\n"
           "    <comment>" +
           NomeProgramma +
           "</comment>\n"
           "    <icon name=\"" +
           NomeIcona(e) +
           "\"/>\n"
           "    <glob pattern=\"*." +
           Minuscolo(e) + "\" weight=\"" + std::to_string(PesoGlob) +
           "\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

// Carries the user's message from a failed step to the public functions, which turn it into an
// EsitoAssociazione; it does not derive from std::exception, so it has to be caught by its own
// type.
class Errore {
public:
    explicit Errore(std::string testo) : testo_(std::move(testo)) {}
    const std::string& Testo() const { return testo_; }

private:
    std::string testo_;
};

void CreaCartella(const std::string& cartella) {
    std::error_code ec;
    // A folder that already exists is no error here, so each write can call this first.
    fs::create_directories(cartella, ec);
    if (ec) throw Errore("impossibile creare la cartella " + cartella);
}

void Scrivi(const std::string& percorso, const std::string& testo) {
    CreaCartella(fs::path(percorso).parent_path().string());
    try {
        // An ErroreRuntime becomes an Errore, the type that the rollback and the step-by-step
        // removal catch.
        ScriviFileAtomico(percorso, testo);
    } catch (const ErroreRuntime&) {
        throw Errore("impossibile scrivere il file " + percorso);
    }
}

void Scrivi(const std::string& percorso, const std::vector<std::uint8_t>& dati) {
    CreaCartella(fs::path(percorso).parent_path().string());
    try {
        ScriviFileAtomico(percorso, dati);
    } catch (const ErroreRuntime&) {
        throw Errore("impossibile scrivere il file " + percorso);
    }
}

// The text of a file that may be missing (the empty text then); nullopt when it exists but cannot be read.
std::optional<std::string> LeggiSeEsiste(const std::string& percorso) {
    try {
        auto dati = LeggiFileIntero(percorso);
        return std::string(dati.begin(), dati.end());
    } catch (const ErroreRuntime& e) {
        // Just the file-not-found number stands for an empty text. Another error gives nullopt, so
        // that CambiaMimeApps stops instead of replacing a list it could not read.
        if (e.Numero() == ErroreRuntime::FileNonTrovato().Numero()) return std::string();
        return std::nullopt;
    }
}

// mimeapps.list kept in a dotfile folder is often a link: the file it points to is the one rewritten, so the link
// stays.
std::string DestinazioneLink(const std::string& percorso) {
    std::error_code ec;
    if (!fs::is_symlink(percorso, ec)) return percorso;
    auto vera = fs::weakly_canonical(percorso, ec);
    // When the link cannot be resolved, the path is used as given.
    return ec ? percorso : vera.string();
}

// modifica receives the whole text and returns the new one; equal texts skip the write. Taking our
// entry out of a missing list compares "" with "" and so creates no file.
template <class Modifica> void CambiaMimeApps(const std::string& percorso, Modifica modifica) {
    const std::string vero = DestinazioneLink(percorso);
    auto testo = LeggiSeEsiste(vero);
    if (!testo) throw Errore("impossibile leggere il file " + vero);
    const std::string nuovo = modifica(*testo);
    if (nuovo != *testo) Scrivi(vero, nuovo);
}

void Cancella(const std::string& percorso) {
    std::error_code ec;
    // A file that is not there sets no error, so an association written only in part can be taken
    // away too.
    fs::remove(percorso, ec);
    if (ec) throw Errore("impossibile cancellare il file " + percorso);
}

// The desktop's own tools rebuild its caches of the user's folders; a tool that is not installed is passed over.
void AggiornaCacheDesktop(const Percorsi& p) {
    // Each tool is paired with the folder it is given as its one argument.
    const std::pair<const char*, std::string> strumenti[] = {
        {"update-mime-database", p.dati + "/mime"},
        {"update-desktop-database", p.dati + "/applications"},
    };
    for (const auto& [nome, cartella] : strumenti) {
        const std::string programma = CercaProgramma(nome);
        std::error_code ec;
        // A missing folder is passed over like a missing tool: there is nothing in it to index.
        if (programma.empty() || !fs::is_directory(cartella, ec)) continue;
        // False covers a tool that did not start, one that ended with a non-zero code and one
        // stopped at the time limit.
        if (!EseguiEAttendi(programma, {cartella}, LimiteStrumenti))
            throw Errore(std::string("il programma ") + nome + " non ha finito il suo lavoro");
    }
}

// Every file of ours and our default entry go; each step is tried even when an earlier one failed, and the
// first failure is reported.
std::optional<Errore> TogliFileNostri(const Percorsi& p, const std::string& e) {
    std::optional<Errore> primo;
    // Runs one step and keeps its Errore only if no earlier step has failed, so the message names
    // the first cause.
    auto passo = [&](auto f) {
        try {
            f();
        } catch (const Errore& err) {
            if (!primo) primo = err;
        }
    };
    // The default entry goes first, before the desktop entry it names is deleted.
    passo([&] {
        CambiaMimeApps(p.mimeApps, [&](const std::string& t) {
            return TogliPredefinita(t, TipoMimeEstensione(e), IdDesktopEstensione(e));
        });
    });
    passo([&] { Cancella(p.voce); });
    passo([&] { Cancella(p.pacchetto); });
    std::error_code ec;
    // The icon sizes are not passed to a removal, so the theme's size folders are read from disk.
    // If the theme folder cannot be opened, ec is set and the loop does not run.
    for (fs::directory_iterator d(p.temaIcone, ec), fine; !ec && d != fine; d.increment(ec)) {
        const std::string icona = d->path().string() + "/mimetypes/" + NomeIcona(e) + ".png";
        passo([&] { Cancella(icona); });
    }
    return primo;
}

// The order counts: the default entry is set once the desktop entry it names exists, and the
// caches are rebuilt last because the tools read the files written before. The first failure
// leaves by exception, and undoing the earlier steps is up to the caller.
void ScriviAssociazione(const Percorsi& p, const std::string& e, const std::string& programma,
                        const std::vector<IconaPng>& icone) {
    for (const auto& icona : icone)
        Scrivi(PercorsoIcona(p, icona.lato, e), icona.dati);
    Scrivi(p.pacchetto, TestoPacchetto(e));
    Scrivi(p.voce, TestoVoceDesktop(NomeProgramma, programma, TipoMimeEstensione(e)));
    CambiaMimeApps(p.mimeApps, [&](const std::string& t) {
        return ImpostaPredefinita(t, TipoMimeEstensione(e), IdDesktopEstensione(e));
    });
    AggiornaCacheDesktop(p);
}

// ---- Verification ----

std::vector<std::string> CartelleDati() {
    std::vector<std::string> cartelle;
    if (auto u = CartellaDatiUtente(); !u.empty()) cartelle.push_back(u);
    for (auto& s : CartelleDatiSistema())
        cartelle.push_back(s);
    return cartelle;
}

// The type the MIME database gives to "*.e": the glob of the highest weight in the user's database, then the
// system's. nullopt when no database lists the extension.
std::optional<std::string> TipoDaGlob(const std::string& e) {
    const std::string cercato = "*." + Minuscolo(e);
    std::optional<std::string> tipo;
    int pesoMigliore = -1;
    for (const auto& cartella : CartelleDati()) {
        auto testo = LeggiSeEsiste(cartella + "/mime/globs2");
        // An unreadable database is skipped, and a missing one is an empty text with no lines to
        // read.
        if (!testo) continue;
        std::size_t inizio = 0;
        while (inizio < testo->size()) {
            std::size_t fine = testo->find('\n', inizio);
            if (fine == std::string::npos) fine = testo->size();
            const std::string riga = testo->substr(inizio, fine - inizio);
            inizio = fine + 1;
            if (riga.empty() || riga[0] == '#') continue;
            // weight:type:glob[:flags]
            std::size_t a = riga.find(':');
            // In "80:application/x-vestrelle-qvs:*.qvs" a is 2 and b is 30, so the weight is 80,
            // the type lies between them and the glob follows b. With no third colon c is npos and
            // the glob runs to the end of the line.
            std::size_t b = a == std::string::npos ? a : riga.find(':', a + 1);
            if (b == std::string::npos) continue;
            std::size_t c = riga.find(':', b + 1);
            std::string glob = riga.substr(b + 1, c == std::string::npos ? std::string::npos : c - b - 1);
            const bool maiuscoleContano = c != std::string::npos && riga.find("cs", c) != std::string::npos;
            // cercato is already lower case, so a glob flagged "cs" has to be written in lower
            // case to match, while for the others case is ignored.
            if (!(maiuscoleContano ? glob == cercato : Minuscolo(glob) == cercato)) continue;
            int peso = 0;
            // Digits build the number from the left (8, then 80); other characters are skipped,
            // and a field without digits weighs 0.
            for (char ch : riga.substr(0, a))
                peso = std::isdigit(static_cast<unsigned char>(ch)) ? peso * 10 + (ch - '0') : peso;
            // Strictly greater, across all the databases: on equal weights the one read first
            // stays, which favours the user's folder. Starting from -1 lets a weight of 0 win when
            // nothing else matches.
            if (peso > pesoMigliore) {
                pesoMigliore = peso;
                tipo = riga.substr(a + 1, b - a - 1);
            }
        }
    }
    return tipo;
}

// Where the desktop finds the entry of an ID: "a-b.desktop" may also be the file b.desktop of a folder a.
std::optional<std::string> TrovaVoceDesktop(const std::string& id) {
    std::vector<std::string> relativi{id};
    // One dash at a time becomes a slash: "vestrelle-qvs.desktop" is also looked for as
    // "vestrelle/qvs.desktop".
    for (std::size_t i = id.find('-'); i != std::string::npos; i = id.find('-', i + 1))
        relativi.push_back(id.substr(0, i) + "/" + id.substr(i + 1));
    std::error_code ec;
    // The folder outranks the spelling: both forms of the name are tried in the user's folder
    // before a system folder is looked at.
    for (const auto& cartella : CartelleDati())
        for (const auto& r : relativi)
            if (fs::is_regular_file(cartella + "/applications/" + r, ec)) return cartella + "/applications/" + r;
    return std::nullopt;
}

// The lists of default applications in the order the desktop reads them.
std::vector<std::string> ListeMimeApps() {
    std::vector<std::string> cartelle;
    if (auto c = CartellaConfigUtente(); !c.empty()) cartelle.push_back(c);
    for (auto& c : CartelleConfigSistema())
        cartelle.push_back(c);
    for (auto& d : CartelleDati())
        cartelle.push_back(d + "/applications");
    std::vector<std::string> liste;
    for (const auto& c : cartelle) {
        // In each folder the desktop-specific lists come before the general one, so with "kde"
        // current, kde-mimeapps.list is read ahead of mimeapps.list.
        for (const auto& desktop : DesktopCorrenti())
            liste.push_back(c + "/" + desktop + "-mimeapps.list");
        liste.push_back(c + "/mimeapps.list");
    }
    return liste;
}

// The entry the desktop opens files of the type with: the first installed one of the first list that names any.
std::optional<std::pair<std::string, std::string>> ApplicazionePredefinita(const std::string& tipo) {
    for (const auto& lista : ListeMimeApps()) {
        auto testo = LeggiSeEsiste(lista);
        if (!testo) continue;
        // An ID whose entry is not found is passed over, and if a list yields none the search goes
        // on to the next list.
        for (const auto& id : PredefinitePerTipo(*testo, tipo))
            if (auto percorso = TrovaVoceDesktop(id)) return std::make_pair(id, *percorso);
    }
    return std::nullopt;
}

// Compares the first argument of Exec with programma as plain text: links are not resolved, so two
// paths to one file count as different. An unreadable entry, or one without a usable Exec, gives
// false.
bool ExecAvvia(const std::string& voce, const std::string& programma) {
    auto testo = LeggiSeEsiste(voce);
    if (!testo) return false;
    auto exec = ChiaveVoceDesktop(*testo, "Exec");
    if (!exec) return false;
    auto argomenti = ArgomentiExec(*exec);
    return argomenti && !argomenti->empty() && argomenti->front() == programma;
}

} // namespace

// This check comes before the extension is put into file names, XML and list lines, so no "/",
// quote or "<" can reach them. The 0x80 test also refuses bytes that isalnum accepts as letters in
// some locales.
bool EstensioneAssociabile(const std::string& estensione) {
    if (estensione.empty() || estensione.size() > 16) return false;
    for (char c : estensione)
        if (!std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Lower case makes "QVS" and "qvs" one association with the same type and files.
std::string TipoMimeEstensione(const std::string& estensione) {
    return "application/x-vestrelle-" + Minuscolo(estensione);
}

std::string IdDesktopEstensione(const std::string& estensione) {
    return "vestrelle-" + Minuscolo(estensione) + ".desktop";
}

EsitoAssociazione AssociaEstensioneDesktop(const std::string& estensione, const std::string& programma,
                                           const std::vector<IconaPng>& icone) {
    if (!EstensioneAssociabile(estensione)) return {false, "estensione non valida: " + estensione};
    // Exec must start the program whatever the working folder is, hence the absolute path.
    if (programma.empty() || programma[0] != '/' || !TestoUtf8Valido(programma))
        return {false, "il percorso del programma non può essere scritto in una voce del desktop: " + programma};
    auto p = PercorsiDi(estensione);
    if (!p) return {false, "la cartella dei dati dell'utente è sconosciuta"};
    try {
        ScriviAssociazione(*p, estensione, programma, icone);
        return {};
    } catch (const Errore& errore) {
        // Half an association would leave the desktop with a type and no program, or the reverse.
        TogliFileNostri(*p, estensione);
        // The caches may already list what was just removed, so they are rebuilt again. A failure
        // here is dropped, as are those of the removal, so that the user reads the error that
        // started the rollback.
        try {
            AggiornaCacheDesktop(*p);
        } catch (const Errore&) {
        }
        return {false, errore.Testo()};
    }
}

bool VerificaEstensioneDesktop(const std::string& estensione, const std::string& programma) {
    if (!EstensioneAssociabile(estensione)) return false;
    auto p = PercorsiDi(estensione);
    if (!p) return false;
    const std::string tipo = TipoMimeEstensione(estensione);
    std::error_code ec;
    // Without any MIME database (the tool is missing) our package alone decides.
    auto tipoGlob = TipoDaGlob(estensione);
    // With a glob found, its type must be ours: another program's glob of higher weight makes the
    // check fail even though our files are in place.
    if (tipoGlob ? *tipoGlob != tipo : !fs::is_regular_file(p->pacchetto, ec)) return false;
    auto predefinita = ApplicazionePredefinita(tipo);
    // Being listed is not enough: our entry has to be the first installed default, and a different
    // one ahead of it gives false.
    return predefinita && predefinita->first == IdDesktopEstensione(estensione) &&
           ExecAvvia(predefinita->second, programma);
}

EsitoAssociazione RimuoviEstensioneDesktop(const std::string& estensione) {
    if (!EstensioneAssociabile(estensione)) return {false, "estensione non valida: " + estensione};
    auto p = PercorsiDi(estensione);
    if (!p) return {false, "la cartella dei dati dell'utente è sconosciuta"};
    // The caches are rebuilt even when a removal step failed, since other files may have gone; a
    // cache error is reported only if there was none before it.
    auto errore = TogliFileNostri(*p, estensione);
    try {
        AggiornaCacheDesktop(*p);
    } catch (const Errore& e) {
        if (!errore) errore = e;
    }
    if (errore) return {false, errore->Testo()};
    return {};
}
