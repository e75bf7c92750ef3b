#include "exchange/EsportaLista.h"

#include <string>

#include "exchange/ApriLista.h"
#include "exchange/Convertitori.h"
#include "exchange/FileNecessari.h"
#include "exchange/ScritturaPerComando.h"
#include "exchange/TabellaFormati.h"
#include "exchange/TestiDialoghiFile.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/ScritturaLista.h"
#include "model/AiutiPercorso.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/file/CartellaTemporaneaEsclusiva.h"
#include "platform/file/FileBinario.h"
#include "platform/finestre/Clessidra.h"
#include "platform/finestre/DialoghiFile.h"
#include "platform/finestre/Messaggi.h"

namespace {

std::string NomeProposto(const FacciaEsporta& f) {
    if (f.nomeFisso) return f.finale;
    const auto& nome = Lista().NomeFileLista;
    return (nome.empty() ? EtichettaUtf8(18) : TogliEstensione(nome)) + "." + f.finale;
}

std::string ScegliDestinazione(const FacciaEsporta& f) {
    RichiestaDialogoFile r;
    r.tipo = TipoDialogoFile::Salva;
    r.titolo = TitoloDelFormato(82, f.titolo);
    r.filtro = FiltroDelFormato(f.filtro, f.nomeFiltro, f.modelli);
    r.nomeFile = NomeProposto(f);
    r.cartellaDeveEsistere = true;
    r.chiediSovrascrittura = true;
    // A name typed without the extension of the chosen entry gets it, as in the Save as dialog.
    r.estensioniVoci = EstensioniDeiFiltri(r.filtro);
    EsitoDialogoFile esito;
    if (EntroConfine([&] { esito = MostraDialogoFile(r); }) != EsitoConfine::Riuscito) return {};
    return esito.annullato || esito.percorso.empty() ? std::string()
                                                     : ConEstensioneDellaVoce(esito.percorso, r, esito.filtro);
}

bool SoloSelezionati() {
    if (ServiziVista().ContaSelezionati(Vista::Canali) < 1) return false;
    return AvvisaMessaggio(MessaggioUtf8(4), TipoMessaggio::Domanda, PulsantiMessaggio::SiNo, Risposta::No) ==
           Risposta::Si;
}

// The writer's text and the converter's output are made in a folder of their own; the target is replaced only
// when both succeeded.
bool ScriviConConvertitore(const FacciaEsporta& f, const std::string& destinazione, bool solo) {
    CartellaTemporaneaEsclusiva cartella;
    const ConvertitoreEsterno& c = *f.convertitore;
    const std::string testo = cartella.Percorso() + "/" + c.nomeTesto + c.estensioneTesto;
    const std::string uscita = cartella.Percorso() + "/" + c.nomeTesto + ".out";
    if (!f.scrivi(testo, solo)) return false;
    if (!EseguiConvertitore(c.programma, testo, uscita)) return false;
    ScriviFileAtomico(destinazione, LeggiFileIntero(uscita));
    return true;
}

} // namespace

void EsportaListaMenu(std::int16_t codice) {
    const auto* formato = FormatoDi(codice);
    if (!formato || !formato->esporta || !formato->esporta->scrivi) return;
    const FacciaEsporta& f = *formato->esporta;

    // What the export cannot do without is asked for before the user picks a target or answers a question.
    if (f.prerequisito && !f.prerequisito()) return;
    if (f.fileNecessari && !FileNecessariPresenti(f.fileNecessari())) return;
    if (f.convertitore && !ConvertitoreUtilizzabile(f.convertitore->programma)) return;
    const std::string destinazione = ScegliDestinazione(f);
    if (destinazione.empty()) return;
    const bool solo = SoloSelezionati();

    const AvvisiDelComando avvisi;
    EsitoScrittura esito;
    {
        ClessidraAttiva clessidra;
        const ScritturaChiesta chiesta;
        esito = ScriviPerIlComando([&] {
            return f.convertitore ? ScriviConConvertitore(f, destinazione, solo) : f.scrivi(destinazione, solo);
        });
    }
    // A file that could not be written is named in the message.
    RiferisciScrittura(esito, avvisi,
                       {.scritta = MessaggioUtf8(5),
                        .fileNonScritto = TestoMsgConPercorso(7, destinazione),
                        .fallita = MessaggioUtf8(34)});
}
