#include "ComandiSequenza.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "ContenutoTipo.h"
#include "EliminaAtteso.h"
#include "IncollaAtteso.h"
#include "OrdineAtteso.h"
#include "PostoAtteso.h"
#include "RegoleSegni.h"
#include "SelezioneCasuale.h"
#include "SostituzioneAttesa.h"
#include "UnioneAttesa.h"
#include "clipboard/MenuAppunti.h"
#include "editing/ComandiModifica.h"
#include "editing/Normalizzazione.h"
#include "editing/Selezioni.h"
#include "editing/Trascinamento.h"
#include "editing/Unione.h"
#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "exchange/ImportaLista.h"
#include "exchange/TabellaFormati.h"
#include "exchange/TipoFile.h"
#include "formatcore/ConfineErrori.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/Impostazioni.h"
#include "model/Ordinamento.h"
#include "selection/CopiaProvider.h"
#include "selection/ModificaDatiCanali.h"
#include "support/ControlliLista.h"

namespace {

constexpr Vista VisteComandi[] = {Vista::Canali, Vista::Transponder, Vista::Satelliti, Vista::Preferiti};

std::string Estensione(const FacciaNativa& f) {
    std::string e = f.estensioni.empty() ? "bin" : f.estensioni.front();
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e;
}

const std::vector<std::int16_t>& TipiNativi() {
    static const std::vector<std::int16_t> tipi = [] {
        std::vector<std::int16_t> t;
        for (const auto& f : TabellaFormati())
            if (f.nativa && f.nativa->leggi && f.nativa->scrivi) t.push_back(f.codice);
        return t;
    }();
    return tipi;
}

// The imports a sequence runs: the families that read back what they write, without outside programs or files.
const std::vector<std::int16_t>& CodiciImporta() {
    static const std::vector<std::int16_t> codici = {LISTA_CLARKETECH, LISTA_SATCODX, LISTA_DL4700, LISTA_RECZ47,
                                                     LISTA_DL9200,     LISTA_RECT7,   LISTA_RECQB8, LISTA_DLT6};
    return codici;
}

bool ImportaUnisce(const Passo& p) {
    return p.b % 2 == 0;
}

// One replacing import in three reads a file without channels: over a list with channels, it asks first.
bool SorgenteSenzaCanali(const Passo& p) {
    return !ImportaUnisce(p) && p.c / 3 % 3 == 0;
}

std::string Percorso(const Sessione& s, const std::string& nome, std::int16_t tipo) {
    const auto* f = ListaNativaDi(tipo);
    return s.cartella + "/" + nome + "." + (f ? Estensione(*f) : std::string("txt"));
}

// Selects the rows of a view that the two numbers draw (RigheDaSelezionare) and makes the first drawn current; one
// time in four the last one drawn is current and Shift extends from the first, as after Shift with a click or the
// arrows. False when the view has no rows.
bool Seleziona(Sessione& s, Vista v, std::uint32_t primo, std::uint32_t quanti) {
    const auto righe = RigheDaSelezionare(s.viste.NumeroRighe(v), primo, quanti);
    s.viste.DeselezionaTutto(v);
    for (int r : righe)
        s.viste.SelezionaRiga(v, r, true);
    if (!righe.empty()) s.viste.SelezionaRiga(v, righe.front(), true);
    if (righe.size() > 1 && primo % 4 == 1) {
        s.viste.ImpostaCorrente(v, righe.back(), righe.front());
        s.viste.RendiVisibile(v, righe.back());
    }
    // A click on a group shows its entries, as the window does.
    if (v == Vista::Preferiti) s.viste.RiempiCanaliPreferito();
    s.AlPosto();
    return !righe.empty();
}

// The group of the favourites view made current, its entries shown.
bool ScegliGruppo(Sessione& s, std::uint32_t n) {
    return Seleziona(s, Vista::Preferiti, n, 0);
}

void MostraVista(Sessione& s, std::uint32_t n) {
    const auto i = n % 4;
    Lista().ListaCorrente = static_cast<std::int16_t>(VIS_CANALI + i);
    s.viste.FuocoVista(VisteComandi[i]);
    s.AlPosto();
}

// A delete run with its check of the place it leaves.
void Cancella(Sessione& s, const CancellazioneAttesa& attesa, const std::function<void()>& comando) {
    comando();
    s.VerificaAncheDopo([attesa] { return DifferenzaPostoCancellazione(attesa); });
}

// Rows of the focused view selected as the step says: for the favourites view a group and its entries.
void SelezionaNellaVista(Sessione& s, const Passo& p) {
    MostraVista(s, p.a);
    const Vista v = VisteComandi[p.a % 4];
    if (v == Vista::Preferiti) {
        ScegliGruppo(s, p.b / 7);
        Seleziona(s, Vista::CanaliPre, p.b, p.c);
    } else {
        Seleziona(s, v, p.b, p.c);
    }
}

// Select all or Invert in the focused view, on rows the step selects or, one time in three, on the place the last
// command left there.
void EseguiSegni(Sessione& s, const Passo& p) {
    if (p.a / 4 % 3 == 0)
        MostraVista(s, p.a);
    else
        SelezionaNellaVista(s, p);
    const Vista v = VisteComandi[p.a % 4] == Vista::Preferiti ? Vista::CanaliPre : VisteComandi[p.a % 4];
    const bool tutti = p.comando == SelezionaTutti;
    const auto atteso = PostoDopoSegni(v, tutti ? CambioSegni::Tutti : CambioSegni::Inverti);
    if (tutti)
        Mnu_SelezionaTutti_Click();
    else
        Mnu_SelezionaInverti_Click();
    s.verificaDopo = [atteso] { return DifferenzaSelezione(atteso, SelezioneViste::Attuale()); };
}

// The table positions a sort works on: the selected rows of its view when two or more are and the question
// whether to sort only them is answered Yes, else every row.
std::vector<int> PosizioniDaOrdinare(const Sessione& s, Vista v, bool soloSelezionate) {
    std::vector<int> scelte, tutte;
    for (int r = 1; r <= s.viste.NumeroRighe(v); ++r) {
        tutte.push_back(r - 1);
        if (s.viste.RigaSelezionata(v, r)) scelte.push_back(r - 1);
    }
    return scelte.size() >= 2 && soloSelezionate ? scelte : tutte;
}

void EseguiOrdina(Sessione& s, const Passo& p) {
    SelezionaNellaVista(s, p);
    static constexpr std::int16_t primo[] = {ORD_CH_NOME, ORD_TP_FREQ, ORD_SAT_GRADI, ORD_PRE_NOME};
    static constexpr std::uint32_t modi[] = {6, 4, 3, 6};
    static constexpr Vista viste[] = {Vista::Canali, Vista::Transponder, Vista::Satelliti, Vista::CanaliPre};
    const auto i = p.a % 4;
    SortFatto fatto{static_cast<std::int16_t>(primo[i] + p.c % modi[i]),
                    PosizioniDaOrdinare(s, viste[i], RispondeSi(p, DomandaSoloSelezionati)), GruppoPreferitiCorrente()};
    const auto prima = Istantanea::DellaLista();
    switch (i) {
    case 0:
        OrdinaCanali(fatto.modo);
        break;
    case 1:
        OrdinaTransponder(fatto.modo);
        break;
    case 2:
        OrdinaSatelliti(fatto.modo);
        break;
    default:
        OrdinaCanaliPreferito(fatto.modo);
        break;
    }
    s.verificaDopo = [prima, fatto] {
        const auto dopo = Istantanea::DellaLista();
        if (fatto.posizioni.size() < 2 || (fatto.modo > ORD_SAT_ARCO && fatto.gruppo < 0))
            return StesseTabelle(prima, dopo) ? std::string() : "ordina cambia una tabella che non ha da ordinare";
        return DifferenzaOrdine(prima, dopo, fatto);
    };
}

void EseguiProvider(const Passo& p) {
    CopiaProvider copia;
    const int righe = copia.Num();
    const int riga = righe == 0 ? 0 : static_cast<int>(p.b % static_cast<std::uint32_t>(righe)) + 1;
    DatiProvider nuovo;
    ImpostaNome(nuovo, std::string(p.c % 40, 'p') + std::to_string(p.c % 7));
    switch (p.a % 5) {
    case 0:
    case 1:
        copia.Aggiungi(nuovo, riga);
        break;
    case 2:
        copia.Cancella({riga});
        break;
    case 3:
        if (righe > 0) copia.Sposta({riga}, static_cast<int>(p.c % static_cast<std::uint32_t>(righe)) + 1);
        break;
    default:
        copia.Rinomina(riga, nuovo);
        break;
    }
    copia.Applica();
}

void EseguiTrascina(Sessione& s, const Passo& p) {
    SelezionaNellaVista(s, p);
    const Vista v = VistaTrascinata(p);
    if (v == Vista::Preferiti) Seleziona(s, Vista::Preferiti, p.b, p.c / 3);
    const int righe = s.viste.NumeroRighe(v);
    if (righe == 0) return;
    RilasciaSuVista(v, static_cast<int>(p.c % static_cast<std::uint32_t>(righe)) + 1);
}

// Delete of the selected rows, of the others, or of every row of the focused view, as the Edit menu runs it; the
// menu's Delete is disabled in the satellite view, whose slots are never deleted.
void EseguiElimina(Sessione& s, const Passo& p) {
    SelezionaNellaVista(s, p);
    const Vista v = VisteComandi[p.a % 4] == Vista::Preferiti ? Vista::CanaliPre : VisteComandi[p.a % 4];
    if (v == Vista::Satelliti) return;
    SegniPropri(s, v);
    const auto fuoco = v == Vista::CanaliPre ? FuocoPreferiti::Voci : FuocoPreferiti::Nessuno;
    switch (p.c % 3) {
    case 0:
        Cancella(s, PrimaDiCancellare(v, DopoCancella::Selezionata), [fuoco] { Mnu_EliminaSelezionati_Click(fuoco); });
        break;
    case 1: {
        const auto attesa = PrimaDiCancellare(v, DopoCancella::SoloCorrente);
        SegniPropriConRifiutate(s, v, attesa.tenute);
        Cancella(s, attesa, [fuoco] { Mnu_EliminaNonSelezionati_Click(fuoco); });
        break;
    }
    default: {
        const auto fatto = PrimaDiEliminareTutto(Lista().ListaCorrente, GruppoPreferitiCorrente());
        const auto attesa = PrimaDiCancellareTutto(v);
        Mnu_EliminaTutto_Click();
        s.verificaDopo = [&s, fatto] { return DifferenzaEliminazione(fatto, s.messaggi, Istantanea::DellaLista()); };
        s.VerificaAncheDopo([attesa] { return DifferenzaPostoCancellazione(attesa); });
        break;
    }
    }
}

// The groups a delete of groups takes: the selected rows of the favourites view.
void EseguiCancGruppo(Sessione& s) {
    std::vector<int> gruppi;
    for (int r = 1; r <= s.viste.NumeroRighe(Vista::Preferiti); ++r)
        if (s.viste.RigaSelezionata(Vista::Preferiti, r)) gruppi.push_back(r - 1);
    const auto fatto = PrimaDiEliminareGruppi(gruppi);
    const auto attesa = PrimaDiCancellare(Vista::Preferiti, DopoCancella::Selezionata);
    SegniGruppiTolti(s, gruppi);
    BPreferitiCanc_Click();
    s.verificaDopo = [&s, fatto] { return DifferenzaEliminazione(fatto, s.messaggi, Istantanea::DellaLista()); };
    s.VerificaAncheDopo([attesa] { return DifferenzaPostoCancellazione(attesa); });
}

// A channel renamed in place: a name typed with a number prefix, blank, long, or the edit abandoned.
void EseguiRinomina(Sessione& s, const Passo& p) {
    const int righe = s.viste.NumeroRighe(Vista::Canali);
    if (righe == 0) return;
    const int riga = static_cast<int>(p.a % static_cast<std::uint32_t>(righe)) + 1;
    static const std::string testi[] = {"12 - Nuovo", "-Trattino", "", std::string(300, 'x'), "Rai  "};
    const auto i = p.b % (std::size(testi) + 1);
    RinominaCanale(riga, i < std::size(testi) ? &testi[i] : nullptr);
}

bool SalvaCome(Sessione& s, const std::string& percorso, std::int16_t tipo) {
    s.dialoghi.Scegli(percorso, VoceFiltroDaTipo(tipo));
    return SalvaListaCome();
}

bool Apri(const std::string& percorso, std::int16_t tipo) {
    return ApriListaDiTipo(percorso, TipoListaDaNome(percorso, true).value_or(tipo));
}

// An opened list starts at its first channel; one that does not open leaves the list with every view's place.
std::string PostoDopoApri(bool aperta, const SelezioneViste& prima) {
    if (aperta) return PostoDopoApertura();
    if (auto d = DifferenzaSelezione(prima, SelezioneViste::Attuale()); !d.empty()) return "lista tenuta: " + d;
    return {};
}

void SalvaERiapri(Sessione& s, const Passo& p) {
    const auto& tipi = TipiNativi();
    const auto tipo = tipi[p.a % tipi.size()];
    const auto percorso = Percorso(s, "salvata" + std::to_string(p.b % 3), tipo);
    if (!SalvaCome(s, percorso, tipo)) return;
    const auto prima = SelezioneViste::Attuale();
    const bool aperta = Apri(percorso, tipo);
    s.VerificaAncheDopo([aperta, prima] { return PostoDopoApri(aperta, prima); });
}

// The list without its channels, its groups without their entries: a file cut before its channels, or of a model
// that holds the satellites and transponders alone.
void TogliCanali() {
    auto& m = Lista();
    m.TabCanali.clear();
    for (auto& g : m.TabPreferiti.ScriviTutto()) {
        g.NumVoci = 0;
        g.IndiciCanali.clear();
        g.IdCanali.clear();
    }
}

// The file an import reads: the list written by the format's export, or for a native type as Save as writes it,
// with the type's own defaults (which the list then takes back); without its channels when senzaCanali.
bool ScriviSorgente(Sessione& s, const FormatoLista& f, const std::string& percorso, bool senzaCanali) {
    if (!f.esporta && !f.nativa) return false;
    const StatoCompleto prima(s);
    if (senzaCanali) TogliCanali();
    if (!f.esporta && f.nativa->impostaPredefiniti) f.nativa->impostaPredefiniti(f.codice);
    const bool scritto = RiuscitoEntroConfine(
        [&] { return f.esporta ? f.esporta->scrivi(percorso, false) : f.nativa->scrivi(percorso, false); });
    prima.Ripristina(s);
    return scritto;
}

// A SID that none of usati is, marked used: a channel that carries it is a double of none.
std::int16_t SidNuovo(Sessione& s, std::vector<bool>& usati) {
    auto sid = SidCasuale(s);
    while (usati[static_cast<std::uint16_t>(sid)])
        sid = SidCasuale(s);
    usati[static_cast<std::uint16_t>(sid)] = true;
    return sid;
}

// The list as another, newer file holds it: every satellite slot named, some at other positions or under other
// names; frequencies moved within and beyond 2 MHz, other symbol rates; other PIDs, SIDs and names; new
// providers; and channels of its own.
void ListaDiversa(Sessione& s) {
    auto& m = Lista();
    // The SIDs of the list and of the file, whichever transponder carries them: a transponder of the file may
    // merge into another of the list, whose channels a channel of the file's own must not meet as doubles.
    std::vector<bool> usati(65536, false);
    for (const auto& c : m.TabCanali)
        usati[static_cast<std::uint16_t>(c.SID)] = true;
    for (std::size_t slot = 0; slot < NumSlotSatelliti; ++slot) {
        auto& sat = m.TabSatelliti[slot];
        if (sat.Nome.empty() || s.Caso(6) == 0) ImpostaNome(sat, "Sat " + std::to_string(slot + s.Caso(3) * 64));
        if (sat.Gradi == 0 || s.Caso(5) == 0) sat.Gradi = static_cast<std::int16_t>(1 + s.Caso(3599));
    }
    for (auto& t : m.TabTransponder.ScriviTutto()) {
        if (s.Caso(3) == 0) t.Frequenza = static_cast<std::int16_t>(t.Frequenza + s.Caso(5) - 2);
        if (s.Caso(8) == 0) t.Frequenza = static_cast<std::int16_t>(t.Frequenza + 3 + s.Caso(30));
        if (s.Caso(4) == 0) t.SymbolRate = static_cast<std::int16_t>(1000 + s.Caso(29000));
        // Another code rate, modulation and system on the same polarisation: the transponder is still found.
        if (s.Caso(3) == 0) t.PolModFec = static_cast<Byte>((t.PolModFec & 0x03) | s.Caso(4) << 2 | s.Caso(10) << 4);
    }
    for (auto& p : m.TabProvider.ScriviTutto())
        if (s.Caso(3) == 0) ImpostaNome(p, p.Nome.substr(0, 200) + " nuovo");
    if (m.TabProvider.size() < 100 && s.Caso(2) == 0) {
        DatiProvider nuovo;
        ImpostaNome(nuovo, "Altro " + std::to_string(s.Caso(1000)));
        std::int16_t chiave = 0;
        for (const auto& p : m.TabProvider)
            chiave = std::max<std::int16_t>(chiave, static_cast<std::int16_t>(p.IdProvider + 1));
        nuovo.IdProvider = chiave;
        m.TabProvider.push_back(nuovo);
    }
    for (auto& c : m.TabCanali.ScriviTutto()) {
        if (s.Caso(3) == 0 && c.NumVPid > 0) c.VPid[0] = static_cast<std::int16_t>(1 + s.Caso(8000));
        if (s.Caso(3) == 0 && c.NumAPid > 0) c.APid[0] = static_cast<std::int16_t>(1 + s.Caso(8000));
        if (s.Caso(4) == 0) c.PMT = static_cast<std::int16_t>(1 + s.Caso(8000));
        if (s.Caso(6) == 0) ImpostaNome(c, c.Nome.substr(0, 200) + " bis");
        if (s.Caso(8) == 0) {
            c.SID = SidCasuale(s);
            usati[static_cast<std::uint16_t>(c.SID)] = true;
        }
        // Another provider of the file, for one channel in two that has one and one in four that has none: an update
        // takes it.
        const auto provider = static_cast<std::uint32_t>(m.TabProvider.size());
        if (c.IndiceProvider >= 0 && provider > 1 && s.Caso(2) == 0) {
            c.IndiceProvider = static_cast<std::int16_t>((c.IndiceProvider + 1 + s.Caso(provider - 1)) % provider);
            c.IdProvider = m.TabProvider[static_cast<std::size_t>(c.IndiceProvider)].IdProvider;
        } else if (c.IndiceProvider < 0 && provider > 0 && s.Caso(4) == 0) {
            c.IndiceProvider = static_cast<std::int16_t>(s.Caso(provider));
            c.IdProvider = m.TabProvider[static_cast<std::size_t>(c.IndiceProvider)].IdProvider;
        }
    }
    const auto n = m.TabCanali.size();
    for (std::size_t i = 0; i < n && !m.TabTransponder.empty(); ++i)
        if (s.Caso(5) == 0) {
            auto c = m.TabCanali[i];
            c.SID = SidNuovo(s, usati);
            c.IdCanale = m.ProssimoIdCanale++;
            m.TabCanali.push_back(c);
        }
}

struct Sorgente {
    std::string percorso;
    Istantanea entrata; // the file as it reads into an empty list
};

// A file of the native type tipo that differs from the open list, and what it holds; nullopt when the type's
// writer refuses the list.
std::optional<Sorgente> SorgenteDiversa(Sessione& s, const FormatoLista& f) {
    const StatoCompleto prima(s);
    Sorgente sorgente{s.cartella + "/diversa" + std::to_string(f.codice) + "." + Estensione(*f.nativa), {}};
    ListaDiversa(s);
    if (f.nativa->impostaPredefiniti) f.nativa->impostaPredefiniti(f.codice);
    const bool scritto = RiuscitoEntroConfine([&] { return f.nativa->scrivi(sorgente.percorso, false); });
    const bool letto = scritto && ApriListaDiTipo(sorgente.percorso, f.codice);
    sorgente.entrata = Istantanea::DellaLista();
    prima.Ripristina(s);
    if (!letto) return std::nullopt;
    return sorgente;
}

// After an import that took effect, the list was told past a limit of its type exactly when it is past one.
std::string LimiteDettoAllImportazione(const MessaggiSequenza& m) {
    if (!m.riepilogo) return {};
    const std::string oltre = OltreLimiti(Lista().TipoListaAperta, Istantanea::DellaLista());
    if (oltre.empty() == !m.limiteDetto) return {};
    return oltre.empty() ? "importazione: detta oltre i limiti del tipo " + std::to_string(Lista().TipoListaAperta)
                         : "importazione: non detta oltre i limiti (" + oltre + ")";
}

// A merge that stopped before it chose its file: only a save that failed, after a Yes to the save question, stops
// it there, and the list stays as it was, still modified.
std::string UnioneFermata(const MessaggiSequenza& m, const Istantanea& prima) {
    if (!m.Risposto(DomandaSalvare).value_or(false) || !Lista().FlagModificata)
        return "unione fermata prima di scegliere il file, senza un salvataggio fallito";
    if (auto d = Differenza(prima, Istantanea::DellaLista()); !d.empty())
        return "unione fermata, la lista cambia: " + d;
    return {};
}

// An import that took effect in place of the list starts at its first channel; one that did not leaves every
// view's place as it was. A merge that took effect selects what it brought, which its own check reads.
std::string PostoDopoImporta(const MessaggiSequenza& m, const SelezioneViste& prima) {
    const bool tenuta = !m.riepilogo || m.Risposto(DomandaSostituire) == false;
    if (!tenuta) return m.Risposto(DomandaUnire).value_or(false) ? std::string() : PostoDopoApri(true, prima);
    return PostoDopoApri(false, prima);
}

// A merge of a file that differs from the list, under options drawn at random, checked against the plain rules.
void ImportaDiversa(Sessione& s, const FormatoLista& f) {
    const auto sorgente = SorgenteDiversa(s, f);
    if (!sorgente) return;
    // One merge in two looks for doubles and updates them: what reaches the fields and the provider that a file
    // changes in a channel of the list.
    OpzioniUnione o{s.Caso(4) != 0, s.Caso(2) == 0, s.Caso(2) == 0, s.Caso(3) != 0, 0};
    ControllaCanaliDoppi = o.canaliDoppi;
    AggiornaSat = o.aggiornaSat;
    AggiornaTp = o.aggiornaTp;
    AggiornaCh = o.aggiornaCh;
    if (s.viste.ContaSelezionati(Vista::Canali) > 0)
        o.canaleCorrente = std::max(s.viste.ElementoCorrente(Vista::Canali) - 1, 0);
    const auto prima = Istantanea::DellaLista();
    IncontriUnione incontri;
    const auto attesa = UnioneAttesa(prima, sorgente->entrata, o, &incontri);
    SegniUnione(s, incontri, !prima.canali.empty() && o.canaleCorrente == static_cast<int>(prima.canali.size()) - 1);
    s.messaggi.unisci = true;
    s.messaggi.Azzera();
    s.dialoghi.Scegli(sorgente->percorso, 1);
    auto codice = f.codice;
    const auto primaPosto = SelezioneViste::Attuale();
    ImportaListaMenu(codice);
    // The file still to choose: the import stopped before it asked for one.
    const bool fermata = !s.dialoghi.risposte.empty();
    s.verificaDopo = [&s, prima, fermata, attesa, o] {
        if (fermata) return UnioneFermata(s.messaggi, prima);
        if (auto l = LimiteDettoAllImportazione(s.messaggi); !l.empty()) return l;
        const auto d = DifferenzaUnione(attesa, Istantanea::DellaLista());
        if (d.empty()) return d;
        return std::string("unione (doppi ") + (o.canaliDoppi ? "si" : "no") + ", aggiorna sat/tp/canali " +
               (o.aggiornaSat ? "si" : "no") + "/" + (o.aggiornaTp ? "si" : "no") + "/" + (o.aggiornaCh ? "si" : "no") +
               ", inserimento a " + std::to_string(o.canaleCorrente) + ") " + d;
    };
    s.VerificaAncheDopo([&s, primaPosto] { return PostoDopoImporta(s.messaggi, primaPosto); });
}

// Whether a channel of the list has a provider: the merge then reads a REC-Z47 file, the native type whose files keep
// the channels' providers, so that it meets channels whose provider the file changes.
bool CanaliConProvider() {
    const auto& canali = Lista().TabCanali;
    return std::any_of(canali.begin(), canali.end(), [](const DatiCanale& c) { return c.IndiceProvider >= 0; });
}

void EseguiImporta(Sessione& s, const Passo& p) {
    const auto& codici = CodiciImporta();
    auto codice = codici[p.a % codici.size()];
    const auto* f = FormatoDi(codice);
    if (!f || !f->importa) return;
    if (ImportaUnisce(p) && Lista().ListaAperta && f->nativa && p.c % 3 != 0)
        return ImportaDiversa(s, CanaliConProvider() ? *FormatoDi(LISTA_RECZ47) : *f);
    const std::string estensione = f->esporta ? f->esporta->finale : f->nativa ? Estensione(*f->nativa) : "txt";
    const std::string percorso = s.cartella + "/importa" + std::to_string(codice) + "." + estensione;
    if (!ScriviSorgente(s, *f, percorso, SorgenteSenzaCanali(p))) return;
    s.messaggi.unisci = ImportaUnisce(p);
    s.messaggi.Azzera();
    s.dialoghi.Scegli(percorso, 1);
    if (ImportaUnisce(p)) SegniUnioneDellaLista(s);
    const auto fatta = PrimaDiSostituire(s);
    const auto prima = SelezioneViste::Attuale();
    ImportaListaMenu(codice);
    s.verificaDopo = [&s, fatta] {
        if (auto d = DifferenzaSostituzione(fatta, s); !d.empty()) return d;
        return LimiteDettoAllImportazione(s.messaggi);
    };
    s.VerificaAncheDopo([&s, prima] { return PostoDopoImporta(s.messaggi, prima); });
}

// The bulk channel editor's Ok on the selected channels: the groups ticked gain them, the others lose them unless
// the memberships are kept; one time in two a flag is set as well.
void EseguiModDatiCanali(Sessione& s, const Passo& p) {
    if (!Seleziona(s, Vista::Canali, p.a, p.b)) return;
    SceltaDatiCanali scelta;
    scelta.preferiti = p.c % 4 != 0;
    scelta.mantieniPreferiti = p.c % 3 == 0;
    scelta.gruppi.resize(Lista().TabPreferiti.size());
    for (std::size_t g = 0; g < scelta.gruppi.size(); ++g)
        scelta.gruppi[g] = s.Caso(2) == 0;
    scelta.salta = s.Caso(2) == 0;
    scelta.valSalta = s.Caso(2) == 0;
    ApplicaDatiCanali(scelta, ServiziVista().RigheSelezionate(Vista::Canali));
}

// The commands whose marks the check by record follows: all but those whose job is to choose records (Select all,
// Invert, a sort, a drag, which have checks of their own), undo and redo, and those that reopen or replace the list.
bool SegniSeguiti(const Passo& p) {
    switch (p.comando) {
    case Ordina:
    case Trascina:
    case SelezionaTutti:
    case InvertiSelezione:
    case Undo:
    case Redo:
    case SalvaRiapri:
    case ListaGrande:
        return false;
    default:
        return EffettoDi(p) == Effetto::Modifica;
    }
}

void Modifica(Sessione& s, const Passo& p) {
    switch (p.comando) {
    case InsCanale:
        Seleziona(s, Vista::Canali, p.a, 0);
        SegniTenuti(s, Vista::Canali);
        TastoInsCanali();
        break;
    case ModCanale:
        // One time in four the channel of an entry, opened from the favourites view.
        if (p.b % 4 == 0) {
            if (ScegliGruppo(s, p.a) && Seleziona(s, Vista::CanaliPre, p.c, 0)) ModificaVoceCorrente();
        } else if (Seleziona(s, Vista::Canali, p.a, 0)) {
            ModificaCanaleCorrente();
        }
        break;
    case CancCanali:
        Seleziona(s, Vista::Canali, p.a, p.b);
        SegniPropri(s, Vista::Canali);
        Cancella(s, PrimaDiCancellare(Vista::Canali, DopoCancella::Selezionata), TastoCancCanali);
        break;
    case InsTransponder:
        Seleziona(s, Vista::Transponder, p.a, 0);
        SegniTenuti(s, Vista::Transponder);
        InserisciTransponder();
        break;
    case ModTransponder:
        if (Seleziona(s, Vista::Transponder, p.a, 0)) ModificaTransponderCorrente();
        break;
    case CancTransponder:
        Seleziona(s, Vista::Transponder, p.a, p.b);
        SegniPropri(s, Vista::Transponder);
        Cancella(s, PrimaDiCancellare(Vista::Transponder, DopoCancella::Selezionata), TastoCancTransponder);
        break;
    case ModSatellite:
        if (Seleziona(s, Vista::Satelliti, p.a, 0)) ModificaSatelliteCorrente();
        break;
    case SvuotaSatelliti:
        Seleziona(s, Vista::Satelliti, p.a, p.b);
        SvuotaSatellitiSelezionati();
        break;
    case NuovoGruppo:
        SegniPropri(s, Vista::Preferiti);
        SegniPropri(s, Vista::CanaliPre);
        BPreferitiAdd_Click();
        break;
    case RinominaGruppo:
        if (ScegliGruppo(s, p.a)) BPreferitiMod_Click();
        break;
    case CancGruppo:
        if (ScegliGruppo(s, p.a)) EseguiCancGruppo(s);
        break;
    case AggiungiVoci:
        SegniTenuti(s, Vista::CanaliPre);
        if (ScegliGruppo(s, p.a)) AggiungiVociAlGruppo();
        break;
    case TogliVoci:
        SegniPropri(s, Vista::CanaliPre);
        if (ScegliGruppo(s, p.a) && Seleziona(s, Vista::CanaliPre, p.b, p.c))
            Cancella(s, PrimaDiCancellare(Vista::CanaliPre, DopoCancella::Selezionata), TogliVociSelezionate);
        break;
    default:
        break;
    }
}

void Appunti(Sessione& s, const Passo& p) {
    SelezionaNellaVista(s, p);
    switch (p.comando) {
    case Taglia:
        Mnu_Taglia_Click();
        break;
    case Copia:
        Mnu_Copia_Click();
        break;
    case Incolla: {
        const auto fatto = PrimaDiIncollare(VisteComandi[p.a % 4]);
        SegniIncolla(s, fatto);
        Mnu_Incolla_Click();
        s.verificaDopo = [fatto] { return DifferenzaIncolla(fatto, Istantanea::DellaLista()); };
        break;
    }
    default:
        SegniIncollaAppunti(s, VisteComandi[p.a % 4]);
        Mnu_IncollaDaClipboard_Click();
        break;
    }
}

} // namespace

Vista VistaTrascinata(const Passo& p) {
    const Vista v = VisteComandi[p.a % 4];
    return v == Vista::Preferiti && p.c % 2 ? Vista::CanaliPre : v;
}

Effetto EffettoDi(const Passo& p) {
    switch (p.comando) {
    case Undo:
        return Effetto::Undo;
    case Redo:
        return Effetto::Redo;
    case SalvaRiapri:
    case ListaGrande:
        return Effetto::Ricomincia;
    case Importa:
        return ImportaUnisce(p) ? Effetto::Modifica : Effetto::Ricomincia;
    default:
        return Effetto::Modifica;
    }
}

void IniziaLista(Sessione&) {
    Mnu_NuovaLista_Click();
}

namespace {

// Sizes at the native types' channel limits and at the model's, or any size from 1,000 up.
int CanaliListaGrande(const Passo& p) {
    static constexpr int limiti[] = {4000, 4001, 5000, 5001, 6000, 6001, MaxRecord16};
    if (p.a % 10 < std::size(limiti)) return limiti[p.a % 10];
    return 1000 + static_cast<int>(p.a % static_cast<std::uint32_t>(MaxRecord16 - 1000 + 1));
}

// A new list of thousands of channels, up to the most a list holds, as a reopened file gives it.
void IniziaListaGrande(Sessione& s, const Passo& p) {
    Mnu_NuovaLista_Click();
    RiempiListaGrande(s, CanaliListaGrande(p));
    auto& v = ServiziVista();
    v.RiempiListaSatelliti();
    v.RiempiListaTransponder();
    v.RiempiListaCanali();
    v.RiempiListaPreferiti();
    RicominciaUndo();
}

} // namespace

void EseguiPasso(Sessione& s, const Passo& p) {
    s.caso.seed(p.a ^ (p.b << 11) ^ (p.c << 22));
    s.verificaDopo = nullptr;
    s.regolaSegni = {};
    s.messaggi.InizioPasso(p);
    s.AlPosto();
    // The window runs every command inside the error boundary, which reports a runtime error.
    EntroConfine([&] {
        switch (p.comando) {
        case Ordina:
            EseguiOrdina(s, p);
            break;
        case Taglia:
        case Copia:
        case Incolla:
        case IncollaClipboard:
            Appunti(s, p);
            break;
        case Provider:
            EseguiProvider(p);
            break;
        case UnisciTransponder:
            SegniPropri(s, Vista::Transponder);
            UnisciTransponderUguali();
            break;
        case UnisciSatelliti:
            SegniSatellitiUniti(s);
            UnisciSatellitiUguali();
            break;
        case Undo:
            if (LivelloUndo() > 0) ApplicaUndo();
            break;
        case Redo:
            if (LivelloUndo() < LivelloRedo()) ApplicaRedo();
            break;
        case SalvaRiapri:
            SalvaERiapri(s, p);
            break;
        case Importa:
            EseguiImporta(s, p);
            break;
        case Trascina:
            EseguiTrascina(s, p);
            break;
        case Elimina:
            EseguiElimina(s, p);
            break;
        case RinominaInLinea:
            EseguiRinomina(s, p);
            break;
        case ListaGrande:
            IniziaListaGrande(s, p);
            break;
        case SelezionaTutti:
        case InvertiSelezione:
            EseguiSegni(s, p);
            break;
        case NormalizzaNomi:
            SelezionaNellaVista(s, p);
            AggiustaNomi(static_cast<OperazioneNome>(p.c % 6));
            break;
        case ModDatiCanali:
            EseguiModDatiCanali(s, p);
            break;
        default:
            Modifica(s, p);
            break;
        }
    });
    if (SegniSeguiti(p))
        s.VerificaAncheDopo(
            [prima = std::move(s.segniPrima), regola = s.regolaSegni] { return SegniFuoriPosto(prima, regola); });
    // A command that stopped before its file dialog leaves the file it was to choose to no other dialog: not to the
    // saves of the checks, nor to the next step's.
    s.dialoghi.risposte.clear();
}

StatoCompleto::StatoCompleto(const Sessione& s)
    : lista_(Lista()), storia_(CopiaStoriaUndo()), viste_(s.viste), buffer_(Buffer()) {}

void StatoCompleto::Ripristina(Sessione& s) const {
    Lista() = lista_;
    RipristinaStoriaUndo(storia_);
    s.viste = viste_;
    Buffer() = buffer_;
}

std::vector<std::int16_t> TipiNativiDelPasso(const Passo& p) {
    const auto& tipi = TipiNativi();
    if (p.comando == ListaGrande) return tipi;
    return {tipi[(p.a / 7 + p.b / 11 + p.c / 13) % tipi.size()]};
}

namespace {

// Provider keys keep rising from one list read to the next: two reopened lists are compared with their providers
// numbered in table order.
Istantanea ConProviderNumerati(Istantanea x) {
    for (std::size_t i = 0; i < x.provider.size(); ++i)
        x.provider[i].IdProvider = static_cast<std::int16_t>(i);
    for (auto& c : x.canali)
        c.IdProvider = c.IndiceProvider;
    x.idProvider = 0;
    return x;
}

std::string NomeTipo(std::int16_t tipo) {
    const auto* f = ListaNativaDi(tipo);
    return f ? f->modello : std::to_string(tipo);
}

std::string Riapri(Sessione& s, const std::string& percorso, std::int16_t tipo, Istantanea& letta) {
    s.messaggi.ultimo.clear();
    if (!Apri(percorso, tipo)) return "salvata come " + NomeTipo(tipo) + ", non si riapre (" + s.messaggi.ultimo + ")";
    if (auto d = LinkNonValidi(); !d.empty()) return "riaperta come " + NomeTipo(tipo) + ": " + d;
    letta = ConProviderNumerati(Istantanea::DellaLista());
    return {};
}

std::string VerificaPuntoFisso(Sessione& s, std::int16_t tipo) {
    const auto primo = Percorso(s, "punto-fisso-1", tipo);
    const auto secondo = Percorso(s, "punto-fisso-2", tipo);
    const auto lista = Istantanea::DellaLista();
    const auto oltre = OltreLimiti(tipo, lista);
    if (!SalvaCome(s, primo, tipo)) {
        if (oltre.empty() && ContenutoNoto(tipo))
            return "salvataggio come " + NomeTipo(tipo) + " rifiutato entro i limiti (" + s.messaggi.ultimo + ")";
        return {};
    }
    if (!oltre.empty()) return "salvata come " + NomeTipo(tipo) + " oltre un limite: " + oltre;
    Istantanea prima, dopo;
    if (auto d = Riapri(s, primo, tipo, prima); !d.empty()) return d;
    if (auto d = DifferenzaContenuto(tipo, lista, prima); !d.empty())
        return "salvata e riaperta come " + NomeTipo(tipo) + " non tiene cio' che il tipo tiene: " + d;
    const auto tipoLetto = Lista().TipoListaAperta;
    if (!SalvaCome(s, secondo, tipoLetto))
        return "riaperta come " + NomeTipo(tipo) + ", non si salva di nuovo (" + s.messaggi.ultimo + ")";
    if (auto d = Riapri(s, secondo, tipoLetto, dopo); !d.empty()) return d;
    if (auto d = Differenza(prima, dopo); !d.empty())
        return "salva e riapri come " + NomeTipo(tipo) + " cambia la lista: " + d;
    return {};
}

} // namespace

std::string PuntoFissoSalvataggio(Sessione& s, std::int16_t tipo) {
    const StatoCompleto prima(s);
    const auto esito = VerificaPuntoFisso(s, tipo);
    prima.Ripristina(s);
    return esito;
}

std::string NomeComando(int comando) {
#define NOME_COMANDO(nome, peso) #nome,
    static const char* const nomi[] = {COMANDI_SEQUENZA(NOME_COMANDO)};
#undef NOME_COMANDO
    static_assert(std::size(nomi) == NumComandi);
    return comando >= 0 && comando < NumComandi ? nomi[comando] : "?";
}
