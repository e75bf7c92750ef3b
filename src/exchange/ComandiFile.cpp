#include "exchange/ComandiFile.h"

#include <utility>
#include <vector>

#include "exchange/ApriLista.h"
#include "exchange/ScritturaPerComando.h"
#include "exchange/TabellaFormati.h"
#include "exchange/TestiDialoghiFile.h"
#include "formatcore/ConfineErrori.h"
#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/ErroriFile.h"
#include "model/Formattatore.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/Record.h"
#include "model/RegolaUnione.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "platform/finestre/Clessidra.h"
#include "platform/finestre/DialoghiFile.h"
#include "platform/finestre/Messaggi.h"

namespace {

// The native list types in the order of the dialogs' filter entries.
std::vector<const FormatoLista*> VociFiltro() {
    std::vector<const FormatoLista*> voci;
    for (const auto& r : TabellaFormati())
        if (r.nativa) voci.push_back(&r);
    return voci;
}

// "Lista Canali <format>|...|Tutti i File (*.*)|*.*", with the open or the save texts of the formats.
std::string FiltroCompleto(bool perSalvare) {
    std::string filtro;
    for (const auto* v : VociFiltro())
        filtro += EtichettaUtf8(17) + (perSalvare ? v->nativa->filtroSalva : v->nativa->filtroApri) + "|";
    return ConVoceTuttiIFile(filtro);
}

std::string FiltroDelTipo(std::int16_t tipo) {
    return ConVoceTuttiIFile(EtichettaUtf8(17) + VociFiltro()[VoceFiltroDaTipo(tipo) - 1]->nativa->filtroSalva + "|");
}

// The extensions of the entries of the Save dialog of a list of type tipo, or of the Save-as dialog.
// "z47;wdb": the extensions under which a saved list of the type opens again as that type; the first is added
// to a name that carries none of them.
std::string EstensioniDellaVoce(const FormatoLista& f) {
    std::string testo;
    for (const auto& e : f.nativa->estensioni)
        testo += (testo.empty() ? "" : ";") + MinuscoloTesto(e);
    return testo;
}

std::vector<std::string> EstensioniDelTipo(std::int16_t tipo) {
    return {EstensioniDellaVoce(*VociFiltro()[VoceFiltroDaTipo(tipo) - 1]), ""};
}

std::vector<std::string> EstensioniDiTutti() {
    std::vector<std::string> estensioni;
    for (const auto* v : VociFiltro())
        estensioni.push_back(EstensioniDellaVoce(*v));
    estensioni.push_back("");
    return estensioni;
}

RichiestaDialogoFile DialogoSalva(int titolo, std::string filtro, int voce, std::string nomeFile,
                                  std::vector<std::string> estensioni) {
    RichiestaDialogoFile r;
    r.tipo = TipoDialogoFile::Salva;
    r.titolo = EtichettaUtf8(titolo);
    r.filtro = std::move(filtro);
    r.filtroPredefinito = voce;
    r.nomeFile = std::move(nomeFile);
    r.cartellaDeveEsistere = true;
    r.chiediSovrascrittura = true;
    r.estensioniVoci = std::move(estensioni);
    return r;
}

// A cancelled dialog and a dialog that failed both end the command. A name saved under a list type's entry
// carries that type's extension, whatever dialog asked for it.
EsitoDialogoFile ChiediFile(const RichiestaDialogoFile& r) {
    EsitoDialogoFile esito;
    if (EntroConfine([&] { esito = MostraDialogoFile(r); }) != EsitoConfine::Riuscito) return {};
    if (esito.percorso.empty()) esito.annullato = true;
    if (!esito.annullato) esito.percorso = ConEstensioneDellaVoce(esito.percorso, r, esito.filtro);
    return esito;
}

void ImpostaPredefinitiTipo(std::int16_t tipo) {
    const auto* nativa = ListaNativaDi(tipo);
    if (nativa && nativa->impostaPredefiniti) nativa->impostaPredefiniti(tipo);
}

// The whole list, never only the selected channels. A type without a writer writes nothing.
bool ScriviConScrittore(const std::string& percorso, std::int16_t tipo) {
    const auto* nativa = ListaNativaDi(tipo);
    return nativa && nativa->scrivi && nativa->scrivi(percorso, false);
}

// The list as Save as found it, put back when the new file could not be written.
struct StatoSalvataggio {
    std::int16_t tipo;
    std::vector<Byte> header;
    std::vector<Byte> sezioneF0;

    static StatoSalvataggio Attuale() {
        const auto& m = Lista();
        return {m.TipoListaAperta, m.HeaderDL9200, m.SezioneF0DL9200};
    }
    void Ripristina() const {
        auto& m = Lista();
        m.TipoListaAperta = tipo;
        m.HeaderDL9200 = header;
        m.SezioneF0DL9200 = sezioneF0;
    }
};

// Writes the list for Save and Save as, and tells in one message what came of it: the writer's reason when it refused
// the list (a limit of its type), else a failure as the failed save naming the file, followed by whatever was met on
// the way; after a write, what the file leaves out.
bool SalvaNelFile(const std::string& percorso, std::int16_t tipo) {
    const AvvisiDelComando avvisi;
    const EsitoScrittura esito = ScriviPerIlComando([&] { return ScriviListaTipo(percorso, tipo); });
    const std::string fallito = TestoMsgConPercorso(7, percorso);
    return RiferisciScrittura(esito, avvisi, {.scritta = {}, .fileNonScritto = fallito, .fallita = fallito});
}

} // namespace

int VoceFiltroDaTipo(std::int16_t tipo) {
    const auto voci = VociFiltro();
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (voci[i]->codice == tipo) return static_cast<int>(i) + 1;
    return 1;
}

std::int16_t TipoDaVoceFiltro(int voce) {
    const auto voci = VociFiltro();
    if (voce >= 1 && voce <= static_cast<int>(voci.size())) return voci[voce - 1]->codice;
    return TipoListaRipiego();
}

bool ScriviListaTipo(const std::string& percorso, std::int16_t tipo) {
    const FileSegnalatoDalComando nominato;
    return RiuscitoEntroConfine([&] { return ScriviConScrittore(percorso, tipo); });
}

bool DomandaSalvataggio() {
    const auto& m = Lista();
    if (!m.ListaAperta || !m.FlagModificata) return true;
    switch (AvvisaMessaggio(MessaggioUtf8(0), TipoMessaggio::Domanda, PulsantiMessaggio::SiNoAnnulla, Risposta::Si)) {
    case Risposta::Si:
        return SalvaLista();
    case Risposta::No:
        return true;
    default:
        return false;
    }
}

bool SalvaLista() {
    auto& m = Lista();
    if (!m.ListaAperta) return false;
    if (m.NomeFileLista.empty()) {
        EsitoDialogoFile esito = ChiediFile(DialogoSalva(79, FiltroDelTipo(m.TipoListaAperta), 1, EtichettaUtf8(18),
                                                         EstensioniDelTipo(m.TipoListaAperta)));
        if (esito.annullato) return false;
        // A list named for the first time gets its type's default header; the type itself stays.
        ImpostaPredefinitiTipo(m.TipoListaAperta);
        m.NomeFileLista = esito.percorso;
    }

    if (!SalvaNelFile(m.NomeFileLista, m.TipoListaAperta)) return false;
    m.FlagModificata = false;
    ServiziVista().AggiornaTitolo(m.NomeFileLista);
    ServiziVista().AbilitaSalvataggio();
    return true;
}

bool SalvaListaCome() {
    auto& m = Lista();
    if (!m.ListaAperta) return false;
    const std::string nome = m.NomeFileLista.empty() ? EtichettaUtf8(18) : TogliEstensione(m.NomeFileLista);
    EsitoDialogoFile esito = ChiediFile(
        DialogoSalva(80, FiltroCompleto(true), VoceFiltroDaTipo(m.TipoListaAperta), nome, EstensioniDiTutti()));
    if (esito.annullato) return false;

    const StatoSalvataggio prima = StatoSalvataggio::Attuale();
    const std::int16_t nuovoTipo = esito.filtro >= 1 && esito.filtro <= static_cast<int>(VociFiltro().size())
                                       ? TipoDaVoceFiltro(esito.filtro)
                                       : TipoListaDaEstensioneSalva(esito.percorso, prima.tipo);
    // A list that changes into a 0x55AA55AA model, by its filter entry or by its extension, takes that
    // model's default header instead of one that belongs to another model.
    if (nuovoTipo != prima.tipo) ImpostaPredefinitiTipo(nuovoTipo);
    m.TipoListaAperta = nuovoTipo;

    if (!SalvaNelFile(esito.percorso, nuovoTipo)) {
        prima.Ripristina();
        return false;
    }
    m.NomeFileLista = esito.percorso;
    m.FlagModificata = false;
    ServiziVista().AggiornaTitolo(m.NomeFileLista);
    AggiungiFileRecente(m.NomeFileLista);
    ServiziVista().AbilitaSalvataggio();
    return true;
}

void Mnu_SalvaLista_Click() {
    SalvaLista();
}

void Mnu_SalvaListaCome_Click() {
    SalvaListaCome();
}

void Mnu_NuovaLista_Click() {
    if (!DomandaSalvataggio()) return;
    auto& m = Lista();
    SvuotaLista();
    m.ListaAperta = true;
    ApplicaRegolaUnione(RegolaUnione::Accesa);
    m.TipoListaAperta = TipoListaDefault;
    ImpostaPredefinitiTipo(m.TipoListaAperta);
    // An empty list nobody has touched yet holds nothing to lose: it starts unmodified, so that the first command
    // that replaces it asks no save question.
    AzzeraUndo();
    SalvaStatoIniziale();
    InizioDallaPrimaRiga();
    ServiziVista().AggiornaTitolo(m.NomeFileLista);
    ServiziVista().AggiornaContatori();
    ServiziVista().AbilitaComandi();
}

void Mnu_ChiudiLista_Click() {
    if (!DomandaSalvataggio()) return;
    ChiudiLista();
    ServiziVista().ImpostaTitolo(TitoloApplicazione);
    ServiziVista().AbilitaComandi();
    ServiziVista().AggiornaContatori();
}

void Mnu_ApriLista_Click() {
    if (!DomandaSalvataggio()) return;
    RichiestaDialogoFile r;
    r.tipo = TipoDialogoFile::Apri;
    r.titolo = EtichettaUtf8(78);
    r.filtro = FiltroCompleto(false);
    r.filtroPredefinito = VoceFiltroDaTipo(TipoListaDefault);
    r.fileDeveEsistere = true;
    EsitoDialogoFile esito = ChiediFile(r);
    if (esito.annullato) return;

    ClessidraAttiva clessidra;
    // A file whose name (and, for .bin, whose header) tells its type opens as that type whatever filter entry is
    // in use, as on the command line and for the recent files: the entry that the dialog preselects must not make
    // a good list unreadable. Only a name that tells nothing leaves the choice to the entry. A file gone
    // meanwhile, or one that does not open, leaves the open list and its type as they are.
    const std::int16_t tipo = TipoListaDaNome(esito.percorso, true).value_or(TipoDaVoceFiltro(esito.filtro));
    ApriListaDiTipo(esito.percorso, tipo);
    ServiziVista().AggiornaContatori();
    ServiziVista().AbilitaComandi();
}

void Mnu_FileRecenti_Click(int numero) {
    if (numero < 1 || numero > NumFileRecenti) return;
    const std::string percorso = FileRecente[numero - 1];
    if (percorso.empty()) return;
    if (!DomandaSalvataggio()) return;

    ClessidraAttiva clessidra;
    ApriListaDiTipo(percorso, EsisteFile(percorso) ? TipoListaDaFile(percorso) : Lista().TipoListaAperta);
    ServiziVista().AggiornaContatori();
    ServiziVista().AbilitaComandi();
}
