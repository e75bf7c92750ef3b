#include "exchange/ImportaLista.h"

#include <algorithm>
#include <optional>
#include <string>

#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "exchange/Convertitori.h"
#include "exchange/EsitoImportazione.h"
#include "exchange/ListaPrecedente.h"
#include "exchange/TabellaFormati.h"
#include "exchange/TestiDialoghiFile.h"
#include "formatcore/AvvisiLettura.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/GruppiFissi.h"
#include "formatcore/InserimentoDelComando.h"
#include "model/ErroriFile.h"
#include "model/Formattatore.h"
#include "model/Impostazioni.h"
#include "model/ListaSalvata.h"
#include "model/Modello.h"
#include "model/RegolaUnione.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileTemporaneo.h"
#include "platform/finestre/Clessidra.h"
#include "platform/finestre/DialoghiFile.h"
#include "platform/finestre/Messaggi.h"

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

// Merge or replace. Returns whether the import merges. The list as it was is kept in precedente: copied for a
// merge, taken for a replace, and put back when the import fails or changes nothing.
bool PreparaLista(std::optional<ListaPrecedente>& precedente) {
    auto& m = Lista();
    if (m.ListaAperta) {
        if (AvvisaMessaggio(MessaggioUtf8(6), TipoMessaggio::Domanda, PulsantiMessaggio::SiNo, Risposta::No) ==
            Risposta::Si) {
            precedente.emplace(PresaLista::Copia);
            return true;
        }
    }
    // Replace: where no list was open, the views are refreshed for the empty one. The list is kept with every
    // view's place, which a refused import gives back.
    const bool nessunaListaAperta = !m.ListaAperta;
    precedente.emplace();
    SvuotaLista();
    m.TipoListaAperta = TipoListaDefault;
    if (nessunaListaAperta) AggiornaVisteDopoLettura();
    SalvaStatoIniziale();
    return false;
}

// Where a merge puts the new channels: at the user's row of the channel view when a row is selected, else at the
// first row (after it when it is the only one).
PuntoInserimento PuntoDellUnione() {
    const auto& v = ServiziVista();
    if (v.ContaSelezionati(Vista::Canali) == 0) return PuntoInserimento::AllaRiga(1);
    return PuntoInserimento::AllaRiga(std::max(v.ElementoCorrente(Vista::Canali), 1));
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

// A list that the import left past a limit of its type is told so now, once, rather than first by a refused save.
// Empty when the list fits its type.
std::string TestoOltreCapienza() {
    const FacciaNativa* nativa = ListaNativaDi(Lista().TipoListaAperta);
    return nativa ? TestoLimiteSuperato(nativa->limiti, nativa->modello) : std::string();
}

// The list as the import found it, with its title, its modified mark and its undo history.
void RipristinaLista(const ListaPrecedente& precedente) {
    precedente.Ripristina();
    ServiziVista().AggiornaContatori();
    ServiziVista().AbilitaComandi();
}

enum class Sostituzione { Confermata, Rifiutata };

// A replacing import that brought no channel would put a list without channels in place of one that has some (a
// file cut short, or of another model picked by a slip): the user says whether it may, with the list the question
// is about still on screen. Refused, that list stays; confirmed, the imported one comes back. A list without
// channels is replaced without asking.
Sostituzione ConfermaSostituzione(bool unione, const ListaPrecedente& precedente) {
    if (unione || Lista().NumCanali() > 0 || precedente.Conservata().NumCanali() == 0) return Sostituzione::Confermata;
    const ListaPrecedente importata;
    RipristinaLista(precedente);
    if (MostraMessaggio(MessaggioUtf8(MsgSostituireSenzaCanali), TipoMessaggio::Domanda, PulsantiMessaggio::SiNo,
                        Risposta::No) != Risposta::Si)
        return Sostituzione::Rifiutata;
    RipristinaLista(importata);
    return Sostituzione::Confermata;
}

std::string TestoInterrotta() {
    return MessaggioUtf8(46) + "!";
}

// One message, in the order the user reads it: what the read left out on its way, the summary, and the limit of its
// type that the list now passes. A message that warns of something takes the exclamation icon.
// aggiunta: a line for the end of the summary (a file error the reader went on after), or empty.
void RiportaRiuscita(bool interrotta, const std::string& aggiunta, const AvvisiRaccolti& avvisi) {
    auto& m = Lista();
    m.ListaAperta = true;
    ApplicaRegolaUnione(RegolaUnione::Accesa);
    ServiziVista().AbilitaComandi();
    ServiziVista().AggiornaInfo();
    std::string testo = Riepilogo() + (aggiunta.empty() ? "" : "\r\n" + aggiunta);
    const bool niente = testo.empty();
    if (niente)
        testo = MessaggioUtf8(36);
    else if (interrotta) // a download stopped after some pages: what was read, and that the rest was not
        testo = TestoInterrotta() + "\r\n" + testo;
    const std::string limite = TestoOltreCapienza();
    if (!limite.empty()) testo += "\r\n" + limite;
    const bool avviso = niente || !aggiunta.empty() || !limite.empty() || !avvisi.Nessuno();
    MostraMessaggio(avvisi.Prima(testo), avviso ? TipoMessaggio::Esclamazione : TipoMessaggio::Informazione);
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
    // A merge keeps the user's marks where the views' refills keep them; a list that takes the place of the open one
    // has its place given by the command.
    std::optional<PostoDalComando> listaNuova;
    if (!unione) listaNuova.emplace();
    const InserimentoDelComando inserimento(unione ? PuntoDellUnione() : PuntoInserimento::AllInizio());
    // What the read starts from, to tell what it changed: the open list of a merge as it was kept, or the emptied one.
    const ModelloLista svuotata = unione ? ModelloLista() : CopiaSenzaTabelle();
    const ModelloLista& inizio = unione ? precedente->Conservata() : svuotata;
    ApplicaRegolaUnione(RegolaUnione::Accesa);
    EsitoLettura esito;
    std::string erroreFile;
    AvvisiRaccolti avvisi;
    GruppiFissiAggiunti gruppiFissi;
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
    // A file's error the reader went on after lost part of the file, as a record left out does.
    const bool persi = avvisi.RecordPersi() || !erroreFile.empty();
    const EsitoImportazione risultato = DecidiEsitoImportazione(esito, unione, persi, inizio, gruppiFissi);
    if (risultato == EsitoImportazione::Riuscita) {
        if (ConfermaSostituzione(unione, *precedente) == Sostituzione::Rifiutata) {
            avvisi.Scarta();
            return;
        }
        if (unione)
            PrimaRigaDoveNonCEra();
        else
            InizioDallaPrimaRiga();
        RiportaRiuscita(esito.interrotta, erroreFile, avvisi);
        return;
    }
    // An import that failed, was stopped or changed nothing leaves nothing changed: the list comes back as it was,
    // with its title, its modified mark and its undo history.
    RipristinaLista(*precedente);
    // The outcome's text, followed by what the read gathered on its way: one message.
    if (esito.interrotta) // a stopped transfer, told as the decoder link tells it
        MostraMessaggio(avvisi.Dopo(TestoInterrotta()), TipoMessaggio::Critico);
    else if (!erroreFile.empty()) // the message that names the file
        MostraMessaggio(avvisi.Dopo(TestoMsgConPercorso(19, sorgente.percorso)), TipoMessaggio::Critico);
    else if (risultato == EsitoImportazione::Niente)
        MostraMessaggio(avvisi.Dopo(MessaggioUtf8(36)), TipoMessaggio::Esclamazione);
    else
        MostraMessaggio(avvisi.Dopo(MessaggioUtf8(35)), TipoMessaggio::Critico);
}
