#include "native/ComandiFile.h"

#include <exception>
#include <utility>
#include <vector>

#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/Formattatore.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/Record.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "native/ListaDL4700.h"
#include "native/ListaDL9200.h"
#include "native/ListaRECZ47.h"
#include "native_wcxt_ndp/CNDFContenitore.h"
#include "native_wcxt_ndp/DLT6Lista.h"
#include "native_wcxt_ndp/NDFScrittore.h"
#include "native_wcxt_ndp/RECT5Lista.h"
#include "platform/Clessidra.h"
#include "platform/CodePage1252.h"
#include "platform/DialoghiFile.h"
#include "platform/ErroreRuntime.h"
#include "platform/FileBinario.h"
#include "platform/Messaggi.h"

namespace {

// The list formats in the order of the dialogs' filter entries, with the text of each entry. The Open dialog
// offers plain NDP lists only; the save dialogs also the packed form.
struct VoceFiltro {
    std::int16_t tipo;
    const char* apri;
    const char* salva;
    // The extensions under which a saved list of the type opens again as that type; the first is added to a
    // name that carries none of them.
    const char* estensioni;
};

constexpr VoceFiltro VociFiltro[] = {
    {LISTA_RECZ47, " REC-Z47 (*.z47;*wdb)|*.z47;*.wdb", " REC-Z47 (*.z47;*wdb)|*.z47;*.wdb", "z47;wdb"},
    {LISTA_DL4700, " DL4700 (*.qvs)|*.qvs", " DL4700 (*.qvs)|*.qvs", "qvs"},
    {LISTA_DL9200, " DL9200 (*.qvp)|*.qvp", " DL9200 (*.qvp)|*.qvp", "qvp"},
    {LISTA_RECT7, " REC-T7 (*.bin;*.qv2)|*.bin;*.qv2", " REC-T7 (*.bin;*.qv2)|*.bin;*.qv2", "bin;qv2"},
    {LISTA_RECQB8, " REC-QB8 (*.bin;*.qvb)|*.bin;*.qvb", " REC-QB8 (*.bin;*.qvb)|*.bin;*.qvb", "bin;qvb"},
    {LISTA_DLT6, " DLT-6 (*.bin)|*.bin", " DLT-6 (*.bin)|*.bin", "bin"},
    {LISTA_RECT5, " REC-T5 (*.bin)|*.bin", " REC-T5 (*.bin)|*.bin", "bin"},
    {LISTA_NDP, " NDP (*.ndp)|*.ndp", " NDP (*.ndp;*.cndp)|*.ndp;*.cndp", "ndp;cndp;cndf"},
};
constexpr int NumVociFormato = static_cast<int>(std::size(VociFiltro));
constexpr const char* FiltroTuttiIFile = " (*.*)|*.*";

std::string Testo(const std::string& cp1252) {
    return Cp1252AUtf8(cp1252);
}

// "Lista Canali <format>|...|Tutti i File (*.*)|*.*", with the open or the save texts of the formats.
std::string FiltroCompleto(bool perSalvare) {
    std::string filtro;
    for (const auto& v : VociFiltro)
        filtro += Testo(TestiLabel[17]) + (perSalvare ? v.salva : v.apri) + "|";
    return filtro + Testo(TestiLabel[83]) + FiltroTuttiIFile;
}

std::string FiltroDelTipo(std::int16_t tipo) {
    return Testo(TestiLabel[17]) + VociFiltro[VoceFiltroDaTipo(tipo) - 1].salva + "|" + Testo(TestiLabel[83]) +
           FiltroTuttiIFile;
}

// The extensions of the entries of the Save dialog of a list of type tipo, or of the Save-as dialog.
std::vector<std::string> EstensioniDelTipo(std::int16_t tipo) {
    return {VociFiltro[VoceFiltroDaTipo(tipo) - 1].estensioni, ""};
}

std::vector<std::string> EstensioniDiTutti() {
    std::vector<std::string> estensioni;
    for (const auto& v : VociFiltro)
        estensioni.push_back(v.estensioni);
    estensioni.push_back("");
    return estensioni;
}

RichiestaDialogoFile DialogoSalva(int titolo, std::string filtro, int voce, std::string nomeFile,
                                  std::vector<std::string> estensioni) {
    RichiestaDialogoFile r;
    r.tipo = TipoDialogoFile::Salva;
    r.titolo = Testo(TestiLabel[titolo]);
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
    try {
        EsitoDialogoFile esito = MostraDialogoFile(r);
        if (esito.percorso.empty()) esito.annullato = true;
        if (!esito.annullato) esito.percorso = ConEstensioneDellaVoce(esito.percorso, r, esito.filtro);
        return esito;
    } catch (const std::exception&) {
        return {};
    }
}

bool DestinazioneCompressa(const std::string& percorso) {
    const std::string est = MaiuscoloTesto(EstensioneFile(percorso));
    return est == "CNDF" || est == "CNDP";
}

// An NDP list whose target is named .cndf or .cndp is packed in memory and committed in one step.
bool SalvaListaNDP(const std::string& percorso) {
    if (!DestinazioneCompressa(percorso)) return SalvaListaNDF(percorso, false, LISTA_NDP);
    try {
        ScriviFileAtomico(percorso, ImpacchettaCNDF(ImmagineListaNDF(false, LISTA_NDP)));
        return true;
    } catch (const ErroreRuntime& e) {
        MostraErroreRuntime(e);
        return false;
    }
}

// The whole list, never only the selected channels.
bool ScriviConScrittore(const std::string& percorso, std::int16_t tipo) {
    switch (tipo) {
    case LISTA_DL4700:
        return SalvaListaDL4700(percorso, 0);
    case LISTA_DL9200:
    case LISTA_RECT7:
    case LISTA_RECQB8:
        PreparaHeaderDL9200(tipo);
        return SalvaListaDL9200(percorso, 0, tipo);
    case LISTA_DLT6:
        return SalvaListaDLT6(percorso, false);
    case LISTA_RECT5:
        return SalvaListaRECT5(percorso, false);
    case LISTA_NDP:
        return SalvaListaNDP(percorso);
    default:
        return SalvaListaRECZ47(percorso, 0);
    }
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

void SegnalaSalvataggioFallito(const std::string& percorso) {
    AvvisaMessaggio(TestoMsgConPercorso(7, percorso), TipoMessaggio::Critico);
}

} // namespace

int VoceFiltroDaTipo(std::int16_t tipo) {
    for (int i = 0; i < NumVociFormato; ++i)
        if (VociFiltro[i].tipo == tipo) return i + 1;
    return 1;
}

std::int16_t TipoDaVoceFiltro(int voce) {
    if (voce >= 1 && voce <= NumVociFormato) return VociFiltro[voce - 1].tipo;
    return LISTA_NDP;
}

bool ScriviListaTipo(const std::string& percorso, std::int16_t tipo) {
    try {
        return ScriviConScrittore(percorso, tipo);
    } catch (const std::exception&) {
        return false;
    }
}

bool DomandaSalvataggio() {
    const auto& m = Lista();
    if (!m.ListaAperta || !m.FlagModificata) return true;
    switch (AvvisaMessaggio(Testo(TestiMsg[0]), TipoMessaggio::Domanda, PulsantiMessaggio::SiNoAnnulla, Risposta::Si)) {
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
        EsitoDialogoFile esito = ChiediFile(DialogoSalva(79, FiltroDelTipo(m.TipoListaAperta), 1, Testo(TestiLabel[18]),
                                                         EstensioniDelTipo(m.TipoListaAperta)));
        if (esito.annullato) return false;
        // A list named for the first time gets its type's default header; the type itself stays.
        if (FamigliaDL9200(m.TipoListaAperta)) ImpostaHeaderDL9200(m.TipoListaAperta);
        m.NomeFileLista = esito.percorso;
    }

    if (!ScriviListaTipo(m.NomeFileLista, m.TipoListaAperta)) {
        SegnalaSalvataggioFallito(m.NomeFileLista);
        return false;
    }
    m.FlagModificata = false;
    ServiziVista().AggiornaTitolo(m.NomeFileLista);
    ServiziVista().AbilitaSalvataggio();
    return true;
}

bool SalvaListaCome() {
    auto& m = Lista();
    if (!m.ListaAperta) return false;
    const std::string nome = m.NomeFileLista.empty() ? Testo(TestiLabel[18]) : TogliEstensione(m.NomeFileLista);
    EsitoDialogoFile esito = ChiediFile(
        DialogoSalva(80, FiltroCompleto(true), VoceFiltroDaTipo(m.TipoListaAperta), nome, EstensioniDiTutti()));
    if (esito.annullato) return false;

    const StatoSalvataggio prima = StatoSalvataggio::Attuale();
    const std::int16_t nuovoTipo = esito.filtro >= 1 && esito.filtro <= NumVociFormato
                                       ? TipoDaVoceFiltro(esito.filtro)
                                       : TipoListaDaEstensioneSalva(esito.percorso, prima.tipo);
    // A list that changes into a 0x55AA55AA model, by its filter entry or by its extension, takes that
    // model's default header instead of one that belongs to another model.
    if (FamigliaDL9200(nuovoTipo) && nuovoTipo != prima.tipo) ImpostaHeaderDL9200(nuovoTipo);
    m.TipoListaAperta = nuovoTipo;

    if (!ScriviListaTipo(esito.percorso, nuovoTipo)) {
        prima.Ripristina();
        SegnalaSalvataggioFallito(esito.percorso);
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
    m.ModalitaUnione = true;
    m.TipoListaAperta = TipoListaDefault;
    if (FamigliaDL9200(m.TipoListaAperta)) ImpostaHeaderDL9200(m.TipoListaAperta);
    ListaModificata();
    AzzeraUndo();
    SalvaStatoIniziale();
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
    r.titolo = Testo(TestiLabel[78]);
    r.filtro = FiltroCompleto(false);
    r.filtroPredefinito = VoceFiltroDaTipo(TipoListaDefault);
    r.fileDeveEsistere = true;
    EsitoDialogoFile esito = ChiediFile(r);
    if (esito.annullato) return;

    ClessidraAttiva clessidra;
    // The filter entry, not the extension, chooses the reader; but a .bin file may hold any of several lists, and
    // its header tells which, as on the command line and for the recent files. A file gone meanwhile, or one that
    // does not open, leaves the open list and its type as they are.
    std::int16_t tipo = TipoDaVoceFiltro(esito.filtro);
    if (MaiuscoloTesto(EstensioneFile(esito.percorso)) == "BIN") tipo = TipoListaDaHeader(esito.percorso, true);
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
