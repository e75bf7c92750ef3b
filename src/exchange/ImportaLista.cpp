#include "exchange/ImportaLista.h"

#include <optional>
#include <string>

#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "exchange/Convertitori.h"
#include "exchange/ListaPrecedente.h"
#include "exchange/TabellaFormati.h"
#include "exchange/TestiDialoghiFile.h"
#include "formatcore/ConfineErrori.h"
#include "model/ErroriFile.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/RegolaUnione.h"
#include "model/ServiziVista.h"
#include "model/Undo.h"
#include "platform/Clessidra.h"
#include "platform/DialoghiFile.h"
#include "platform/FileTemporaneo.h"
#include "platform/Messaggi.h"

namespace {

// The source file: the format's own dialog, or the open dialog filtered to the format. Empty when cancelled.
SorgenteImportazione ScegliSorgente(const FacciaImporta& f) {
    if (f.sorgente) return f.sorgente();
    RichiestaDialogoFile r;
    r.tipo = TipoDialogoFile::Apri;
    r.titolo = TitoloDelFormato(81, f.titolo);
    r.filtro = FiltroDelFormato(f.filtro, f.nomeFiltro, f.modelli);
    r.fileDeveEsistere = true;
    EsitoDialogoFile esito;
    if (EntroConfine([&] { esito = MostraDialogoFile(r); }) != EsitoConfine::Riuscito) return {};
    return {esito.annullato ? std::string() : esito.percorso};
}

// Merge or replace. Returns whether the import merges; a replaced list is kept in precedente.
bool PreparaLista(std::optional<ListaPrecedente>& precedente) {
    auto& m = Lista();
    auto& v = ServiziVista();
    m.CanaleCorrente = 0;
    if (m.ListaAperta) {
        if (AvvisaMessaggio(MessaggioUtf8(6), TipoMessaggio::Domanda, PulsantiMessaggio::SiNo, Risposta::No) ==
            Risposta::Si) {
            if (v.ContaSelezionati(Vista::Canali) > 0)
                m.CanaleCorrente = static_cast<std::int16_t>(std::max(v.ElementoCorrente(Vista::Canali) - 1, 0));
            return true;
        }
    }
    // Replace: the old list is kept for an import that fails; where no list was open, the views are refreshed
    // for the empty one.
    const bool nessunaListaAperta = !m.ListaAperta;
    precedente.emplace();
    SvuotaLista();
    m.TipoListaAperta = TipoListaDefault;
    if (nessunaListaAperta) AggiornaVisteDopoLettura();
    SalvaStatoIniziale();
    return false;
}

// The reader the source chose, or the row's, through the format's converter when it has one.
EsitoLettura Leggi(const FacciaImporta& f, const SorgenteImportazione& sorgente, std::int16_t& codice) {
    const LettoreLista& leggi = sorgente.leggi ? sorgente.leggi : f.leggi;
    EsitoLettura esito;
    EntroConfine([&] {
        if (!f.convertitore) {
            esito = leggi(sorgente.percorso, codice);
            return;
        }
        const ConvertitoreEsterno& c = *f.convertitore;
        FileTemporaneo testo(c.nomeTesto, c.estensioneTesto);
        if (EseguiConvertitore(c.programma, sorgente.percorso, testo.Percorso()))
            esito = leggi(testo.Percorso(), codice);
    });
    return esito;
}

std::string Riepilogo() {
    const auto& m = Lista();
    std::string testo;
    const std::pair<std::int16_t, int> contatori[] = {{m.NumCanaliImportati, 1},
                                                      {m.NumTransponderImportati, 2},
                                                      {m.NumSatellitiImportati, 4},
                                                      {m.NumPreferitiImportati, 6}};
    for (std::size_t k = 0; k < std::size(contatori); ++k) {
        const auto [numero, etichetta] = contatori[k];
        if (numero == -1) continue;
        if (k > 0) testo += "\r\n";
        testo += EtichettaUtf8(etichetta) + ": " + std::to_string(numero);
    }
    return testo;
}

// Counters were reported and every one is 0: the file was read but nothing in it was recognised.
bool NienteRiconosciuto() {
    const auto& m = Lista();
    bool riportato = false;
    for (std::int16_t n :
         {m.NumCanaliImportati, m.NumTransponderImportati, m.NumSatellitiImportati, m.NumPreferitiImportati}) {
        if (n > 0) return false;
        riportato = riportato || n == 0;
    }
    return riportato;
}

std::string TestoInterrotta() {
    return MessaggioUtf8(46) + "!";
}

// aggiunta: a line for the end of the summary (a file error the reader went on after), or empty.
void RiportaRiuscita(bool interrotta, const std::string& aggiunta) {
    auto& m = Lista();
    m.ListaAperta = true;
    ApplicaRegolaUnione(RegolaUnione::Accesa);
    ServiziVista().AbilitaComandi();
    ServiziVista().AggiornaInfo();
    const std::string testo = Riepilogo() + (aggiunta.empty() ? "" : "\r\n" + aggiunta);
    if (testo.empty())
        MostraMessaggio(MessaggioUtf8(36), TipoMessaggio::Esclamazione);
    else // a download stopped after some pages: what was read, and that the rest was not
        MostraMessaggio(interrotta ? TestoInterrotta() + "\r\n" + testo : testo, TipoMessaggio::Informazione);
}

} // namespace

void ImportaListaMenu(std::int16_t& codice) {
    const auto* formato = FormatoDi(codice);
    if (!formato || !formato->importa || !formato->importa->leggi) return;
    const FacciaImporta& f = *formato->importa;

    if (!DomandaSalvataggio()) return;
    if (f.prerequisito && !f.prerequisito()) return;
    if (f.convertitore && !ConvertitoreUtilizzabile(f.convertitore->programma)) return;
    const SorgenteImportazione sorgente = ScegliSorgente(f);
    if (sorgente.percorso.empty()) return;

    std::optional<ListaPrecedente> precedente;
    const bool unione = PreparaLista(precedente);
    ApplicaRegolaUnione(RegolaUnione::Accesa);
    EsitoLettura esito;
    std::string erroreFile;
    {
        ClessidraAttiva clessidra;
        // A file picked in the open dialog that cannot be read is told by one message that names it.
        std::optional<FileSegnalatoDalComando> nominato;
        if (!f.sorgente) nominato.emplace();
        esito = Leggi(f, sorgente, codice);
        if (nominato && nominato->ErroreTaciuto()) erroreFile = FileSegnalatoDalComando::TestoUltimoTaciuto();
        ServiziVista().AggiornaContatori();
        ServiziVista().AbilitaComandi();
    }
    Beep();
    const bool niente = esito.Riuscito() && NienteRiconosciuto();
    if (esito.Riuscito() && !niente) {
        RiportaRiuscita(esito.interrotta, erroreFile);
        return;
    }
    // An import that failed, was stopped or recognised nothing changes nothing: a merge was undone whole by its
    // reader (or added nothing), a replaced list comes back.
    if (!unione && precedente) {
        precedente->Ripristina();
        ServiziVista().AggiornaContatori();
        ServiziVista().AbilitaComandi();
    }
    if (esito.interrotta) // a stopped transfer, told as the decoder link tells it
        MostraMessaggio(TestoInterrotta(), TipoMessaggio::Critico);
    else if (!erroreFile.empty()) // one message, that names the file
        MostraMessaggio(TestoMsgConPercorso(19, sorgente.percorso), TipoMessaggio::Critico);
    else if (niente)
        MostraMessaggio(MessaggioUtf8(36), TipoMessaggio::Esclamazione);
    else
        MostraMessaggio(MessaggioUtf8(35), TipoMessaggio::Critico);
}
