#include "model/Undo.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/ImmagineRecord.h"
#include "model/Modello.h"
#include "model/RigheDelleTabelle.h"
#include "model/Testi.h"
#include "platform/finestre/Clessidra.h"
#include "platform/programma/StatoProgramma.h"

namespace {

bool verificaBlocchi = false;

// The user's actions being answered, one inside another: only the first begun keeps the place.
int azioniInCorso = 0;
bool azioneRichiesta = false;
// The thread the list lives on, and the user's input with it: the program's, which makes its static objects. An
// action begun on another thread is none (it would count the actions under way from two threads at once); that one
// was begun is kept for the tests' checks, which fail the next level saved.
const std::thread::id filoDellaLista = std::this_thread::get_id();
std::atomic<bool> azioneFuoriDalFilo{false};
const AzzeramentoStato azzeraAzioni([] {
    azioniInCorso = 0;
    azioneRichiesta = false;
    azioneFuoriDalFilo = false;
});

bool NelFiloDellaLista() {
    return std::this_thread::get_id() == filoDellaLista;
}

// A table as stored in one level: blocks of records as compact bytes, each shared with every other level that
// holds it unchanged. A table that was last saved as, or restored from, a level tells which of its blocks may have
// changed since; the others are shared without reading them. A marked block is compared with the level by its
// bytes, so that a record written with its own value again costs no new block.
template <class T> class TabellaCondivisa {
public:
    void Salva(TabellaRecord<T>& tab, const TabellaCondivisa* precedente) {
        const std::size_t nBlocchi = (tab.size() + Dim - 1) / Dim;
        const bool tracciata = precedente && tab.SincronizzataCon(precedente->identita_);
        std::vector<Blocco> nuovi(nBlocchi);
        Immagine immagine;
        for (std::size_t k = 0; k < nBlocchi; ++k) {
            if (precedente && k < precedente->blocchi_.size() &&
                Invariato(tab, k, *precedente->blocchi_[k], tracciata && !tab.BloccoSegnato(k))) {
                nuovi[k] = precedente->blocchi_[k];
                continue;
            }
            ImmagineBlocco(tab, k, immagine);
            nuovi[k] = std::make_shared<const std::string>(immagine.Byte());
        }
        blocchi_ = std::move(nuovi);
        n_ = tab.size();
        identita_ = NuovaIdentitaCopia();
        tab.Sincronizza(identita_);
    }

    // Puts the level's records into tab; a block of tab that holds them already is left as it is.
    void Ripristina(TabellaRecord<T>& tab) const {
        if (tab.size() != n_) tab.resize(n_);
        for (std::size_t k = 0; k < blocchi_.size(); ++k)
            if (!Uguale(tab, k, *blocchi_[k])) LeggiBlocco(tab, k);
        tab.Sincronizza(identita_);
    }

    // The same, for a tab that holds the records of the level attuale, the one the list stands at: a block both
    // levels share is already in tab, so only the blocks a step changed, and those tab marks as written since, are
    // read. A tab that does not describe itself against attuale is compared block by block.
    void Ripristina(TabellaRecord<T>& tab, const TabellaCondivisa& attuale) const {
        if (!tab.SincronizzataCon(attuale.identita_) || tab.size() != attuale.n_) return Ripristina(tab);
        std::vector<char> daLeggere(blocchi_.size());
        for (std::size_t k = 0; k < blocchi_.size(); ++k)
            daLeggere[k] = k >= attuale.blocchi_.size() || blocchi_[k] != attuale.blocchi_[k] || tab.BloccoSegnato(k);
        if (tab.size() != n_) tab.resize(n_);
        for (std::size_t k = 0; k < blocchi_.size(); ++k)
            if (daLeggere[k]) LeggiBlocco(tab, k);
        tab.Sincronizza(identita_);
    }

    // Whether two levels hold the same records: a block saved unchanged is shared with the level before it.
    bool StessiBlocchi(const TabellaCondivisa& altra) const { return n_ == altra.n_ && blocchi_ == altra.blocchi_; }

    void Svuota() {
        blocchi_.clear();
        n_ = 0;
        identita_ = 0;
    }

private:
    static constexpr std::size_t Dim = RecordPerBlocco;
    using Blocco = std::shared_ptr<const std::string>;

    // Whether block k of tab still holds the records salvato holds. A block the table has not marked does; the
    // tests have every such block compared all the same.
    static bool Invariato(const TabellaRecord<T>& tab, std::size_t k, std::string_view salvato, bool nonSegnato) {
        if (nonSegnato && !verificaBlocchi) return true;
        const bool uguale = Uguale(tab, k, salvato);
        if (nonSegnato && !uguale) throw std::logic_error("undo: a block changed without being marked");
        return uguale;
    }

    void LeggiBlocco(TabellaRecord<T>& tab, std::size_t k) const {
        std::size_t p = 0;
        for (std::size_t i = k * Dim; i < std::min(n_, (k + 1) * Dim); ++i)
            LeggiImmagine(*blocchi_[k], p, tab.Scrivi(i));
    }

    static void ImmagineBlocco(const TabellaRecord<T>& tab, std::size_t k, Immagine& immagine) {
        immagine.Svuota();
        for (std::size_t i = k * Dim; i < std::min(tab.size(), (k + 1) * Dim); ++i)
            AggiungiImmagine(immagine, tab[i]);
    }

    // Whether block k of tab holds the records whose bytes are salvato, read without building its bytes.
    static bool Uguale(const TabellaRecord<T>& tab, std::size_t k, std::string_view salvato) {
        std::size_t p = 0;
        for (std::size_t i = k * Dim; i < std::min(tab.size(), (k + 1) * Dim); ++i)
            if (!UgualeAImmagine(salvato, p, tab[i])) return false;
        return p == salvato.size();
    }

    std::vector<Blocco> blocchi_;
    std::size_t n_ = 0;
    // Given anew at each save; the table saved or restored carries it while it describes its changes against it.
    std::uint64_t identita_ = 0;
};

struct Livello {
    TabellaCondivisa<DatiCanale> canali;
    TabellaCondivisa<DatiTransponder> transponder;
    std::array<DatiSatellite, NumSlotSatelliti> satelliti;
    std::array<DatiLNB, NumSlotSatelliti> lnb;
    TabellaCondivisa<DatiPreferito> preferiti;
    TabellaCondivisa<DatiProvider> provider;
    std::int16_t idCanale = 0, idTransponder = 0, idProvider = 0;
};

// What a command changes in the list outside the tables that a level holds: the list's date, or its area and
// version. Undo leaves it as it is, but a save writes it, so a change of it ends the redo branch as any change does.
struct FuoriDaiLivelli {
    Byte anno = 0, mese = 0, giorno = 0;
    bool operator==(const FuoriDaiLivelli&) const = default;

    static FuoriDaiLivelli Attuale() {
        const auto& h = Lista().HeaderLista;
        return {h.Anno, h.Mese, h.Giorno};
    }
};

struct Storia {
    std::array<Livello, NumLivelliUndo> livelli;
    // The list outside the levels as the history last met it.
    FuoriDaiLivelli fuori;
    // Each level's place of every view: where the user was when they last left the level.
    std::array<PostiViste, NumLivelliUndo> posti{};
    std::int32_t undo = 0;
    std::int32_t redo = 0;
};

Storia& S() {
    static Storia s;
    return s;
}

// Level by level: the whole history at once would be a large temporary.
const AzzeramentoStato azzeraStoria([] {
    for (auto& livello : S().livelli)
        livello = Livello{};
    S().posti = {};
    S().fuori = {};
    AzzeraUndo();
});

bool StesseTabelle(const Livello& a, const Livello& b) {
    return a.canali.StessiBlocchi(b.canali) && a.transponder.StessiBlocchi(b.transponder) &&
           a.satelliti == b.satelliti && a.lnb == b.lnb && a.preferiti.StessiBlocchi(b.preferiti) &&
           a.provider.StessiBlocchi(b.provider);
}

void RiempiLivello(Livello& liv, const Livello* precedente) {
    auto& m = Lista();
    liv.canali.Salva(m.TabCanali, precedente ? &precedente->canali : nullptr);
    liv.transponder.Salva(m.TabTransponder, precedente ? &precedente->transponder : nullptr);
    liv.satelliti = m.TabSatelliti;
    liv.lnb = m.TabLNB;
    liv.preferiti.Salva(m.TabPreferiti, precedente ? &precedente->preferiti : nullptr);
    liv.provider.Salva(m.TabProvider, precedente ? &precedente->provider : nullptr);
    liv.idCanale = m.ProssimoIdCanale;
    liv.idTransponder = m.ProssimoIdTransponder;
    liv.idProvider = m.ProssimoIdProvider;
}

void SalvaLivello(int l, const Livello* precedente) {
    RiempiLivello(S().livelli[l], precedente);
}

// The list holds level attuale, as every change saves a level once it is made: a step reads only what differs
// between the two levels.
void RipristinaLivello(int l, int attuale) {
    auto& m = Lista();
    const auto& liv = S().livelli[l];
    const auto& da = S().livelli[attuale];
    liv.canali.Ripristina(m.TabCanali, da.canali);
    liv.transponder.Ripristina(m.TabTransponder, da.transponder);
    m.TabSatelliti = liv.satelliti;
    m.TabLNB = liv.lnb;
    liv.preferiti.Ripristina(m.TabPreferiti, da.preferiti);
    liv.provider.Ripristina(m.TabProvider, da.provider);
    m.ProssimoIdCanale = liv.idCanale;
    m.ProssimoIdTransponder = liv.idTransponder;
    m.ProssimoIdProvider = liv.idProvider;
}

// The level the list stands at becomes the last one: redo has nowhere to go.
void ChiudiRedo() {
    auto& s = S();
    s.redo = s.undo;
    DimezzaUndo();
    ServiziVista().AbilitaPulsante("Undo", s.undo != 0);
    ServiziVista().AbilitaPulsante("Redo", false);
}

// The level's records are put in place over those the views show, which no longer show their tables; the views are
// filled again and take the level's places.
void Sposta(int passo) {
    ClessidraAttiva clessidra;
    const PostoDalComando posto;
    S().fuori = FuoriDaiLivelli::Attuale();
    RicordaPostoLivello();
    S().undo += passo;
    StaccaViste();
    RipristinaLivello(S().undo, S().undo - passo);
    DimezzaUndo();
    AggiornaDopoUndo();
}

std::string NomeDaPercorso(const std::string& percorso) {
    auto p = percorso.find_last_of("/\\");
    return p == std::string::npos ? percorso : percorso.substr(p + 1);
}

} // namespace

void ImpostaVerificaBlocchiNonSegnati(bool verifica) {
    verificaBlocchi = verifica;
}

std::int32_t LivelloUndo() {
    return S().undo;
}
std::int32_t LivelloRedo() {
    return S().redo;
}

void RicordaPostoLivello() {
    S().posti[S().undo] = PostiAttuali();
}

AzioneUtente::AzioneUtente() {
    if (!NelFiloDellaLista()) {
        azioneFuoriDalFilo = true;
        return;
    }
    if (azioniInCorso++ > 0) return;
    // Before the place is kept: the level keeps the place the user sees, on the rows the view now shows. Only
    // between commands: one inside a command (a focus it moves) would refresh what the command is still writing.
    ServiziVista().CompletaAggiornamento();
    RicordaPostoLivello();
}

AzioneUtente::~AzioneUtente() {
    if (!NelFiloDellaLista()) return;
    if (--azioniInCorso == 0) ServiziVista().AzioneFinita();
}

void RichiediAzioneUtente(bool richiesta) {
    azioneRichiesta = richiesta;
}

const PostoVista& PostoDelLivello(Vista v, int livello) {
    return S().posti.at(livello)[static_cast<std::size_t>(v)];
}

void SalvaStatoUndo() {
    if (verificaBlocchi && azioneRichiesta && azioniInCorso == 0)
        throw std::logic_error("undo: a level saved outside an action of the user, with no place kept for the level "
                               "it leaves");
    if (verificaBlocchi && azioneFuoriDalFilo)
        throw std::logic_error("undo: an action of the user was begun outside the thread of the list");
    auto& s = S();
    const int precedente = s.undo;
    Livello nuovo;
    RiempiLivello(nuovo, &s.livelli[precedente]);
    const FuoriDaiLivelli fuori = std::exchange(s.fuori, FuoriDaiLivelli::Attuale());
    // A command that changed only what no level holds is no step either, but the steps redo would take no longer
    // follow from the list the user has: the redo branch ends.
    if (StesseTabelle(nuovo, s.livelli[precedente])) {
        s.livelli[precedente] = std::move(nuovo);
        if (fuori != s.fuori) ChiudiRedo();
        return;
    }
    s.undo += 1;
    s.livelli[s.undo] = std::move(nuovo);
    RicordaPostoLivello();
    ChiudiRedo();
}

void SalvaStatoIniziale() {
    S().fuori = FuoriDaiLivelli::Attuale();
    SalvaLivello(S().undo, nullptr);
    RicordaPostoLivello();
}

void RicominciaUndo() {
    auto& s = S();
    const Livello corrente = s.livelli[s.undo];
    AzzeraUndo();
    S().fuori = FuoriDaiLivelli::Attuale();
    SalvaLivello(0, &corrente);
    RicordaPostoLivello();
}

void DimezzaUndo() {
    auto& s = S();
    if (s.undo != NumLivelliUndo - 1) return;
    for (int i = 0; i <= 25; ++i) {
        s.livelli[i] = s.livelli[i + 25];
        s.posti[i] = s.posti[i + 25];
    }
    s.undo = 25;
    s.redo = 25;
}

// A step past either end of the history (a command run while it should be disabled) does nothing, rather than
// restoring a level that holds no list.
void ApplicaUndo() {
    if (S().undo > 0) Sposta(-1);
}
void ApplicaRedo() {
    if (S().undo < S().redo) Sposta(+1);
}

void AzzeraUndo() {
    auto& s = S();
    for (auto& l : s.livelli) {
        l.canali.Svuota();
        l.transponder.Svuota();
        l.preferiti.Svuota();
        l.provider.Svuota();
    }
    s.posti[0] = {};
    s.undo = 0;
    s.redo = 0;
}

void AggiornaDopoUndo() {
    auto& m = Lista();
    auto& v = ServiziVista();
    v.SvuotaInfoCanale();
    m.NumCopiaCanali = m.NumCopiaTransponder = m.NumCopiaSatelliti = m.NumCopiaPreferiti = 0;
    v.RiempiListaCanali();
    v.RiempiListaTransponder();
    v.RiempiListaSatelliti();
    v.RiempiListaPreferiti();
    RipristinaPosti(S().posti[S().undo]);
    if (!m.FlagModificata) {
        m.FlagModificata = true;
        std::string nome = m.NomeFileLista.empty() ? TestiLabel[18] + ".ndf" : NomeDaPercorso(m.NomeFileLista);
        v.ImpostaTitolo("*" + nome + " - " + TitoloApplicazione);
    }
    v.AbilitaComandi();
    v.AggiornaContatori();
}

// The whole history as one value: Storia lives in this file alone.
struct StoriaUndo {
    Storia storia;
};

std::shared_ptr<const StoriaUndo> CopiaStoriaUndo() {
    return std::make_shared<const StoriaUndo>(StoriaUndo{S()});
}

void RipristinaStoriaUndo(const std::shared_ptr<const StoriaUndo>& copia) {
    if (copia) S() = copia->storia;
}
