#include "exchange/ApriLista.h"

#include "exchange/ListaPrecedente.h"
#include "exchange/TabellaFormati.h"
#include "exchange/TipoFile.h"
#include "formatcore/AvvisiLettura.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/InserimentoDelComando.h"
#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/ErroriFile.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/Record.h"
#include "model/RegolaUnione.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "model/Undo.h"
#include "platform/finestre/Messaggi.h"
#include "platform/programma/StatoProgramma.h"

std::string NomeFileTmpDecoder;

namespace {
const AzzeramentoStato azzeraTmpDecoder([] { NomeFileTmpDecoder.clear(); });
} // namespace

namespace {

// The reader of the type, inside the one error boundary. A type without a reader (no command sets one) is
// refused like an unreadable file: the user chose a file and must learn that it was not opened.
EsitoLettura LeggiListaDelTipo(const std::string& percorso, std::int16_t& tipo) {
    const auto* nativa = ListaNativaDi(tipo);
    if (!nativa || !nativa->leggi) return {};
    EsitoLettura esito;
    // The refusal's message names the file: a file that cannot be read gets that one message, not a runtime error
    // before it.
    const FileSegnalatoDalComando nominato;
    EntroConfine([&] { esito = nativa->leggi(percorso, tipo); });
    return esito;
}

// A file that the type its name gives refuses is read as the type its content shows, when that is another: a list
// of one receiver saved under another's extension still opens, as .bin files do, and a damaged one is told what
// is wrong with it as that type. A content that no type shows keeps the first refusal.
EsitoLettura LeggiSecondoIlContenuto(const std::string& percorso, std::int16_t& tipo, const EsitoLettura& rifiuto) {
    const auto contenuto = TipoListaDaContenuto(percorso);
    if (!contenuto || *contenuto == tipo) return rifiuto;
    std::int16_t altro = *contenuto;
    const EsitoLettura esito = LeggiListaDelTipo(percorso, altro);
    if (esito.Riuscito()) tipo = altro;
    return esito;
}

int MessaggioDiLettura(int stato) {
    switch (stato) {
    case EsitoLettura::NonValido:
        return 28;
    case EsitoLettura::ErroreChecksum:
        return 27;
    case EsitoLettura::Dimensioni:
        return 30;
    case EsitoLettura::Versione:
        return 29;
    case EsitoLettura::Formato:
        return 31;
    default:
        return 19;
    }
}

} // namespace

// The readers fill every view but the transponders; the focused view comes back on top with the focus.
void AggiornaVisteDopoLettura() {
    auto& m = Lista();
    auto& v = ServiziVista();
    const std::int16_t ricordata = m.ListaCorrente;
    if (m.NumTransponder() > 0) {
        v.AggiungiRiga(Vista::Transponder);
        m.ListaCorrente = VIS_TRANSPONDER;
        v.MostraVista(Vista::Transponder);
    }
    v.RiempiListaTransponder();
    m.ListaCorrente = ricordata;
    const Vista vista = VistaDi(ricordata);
    if (vista != Vista::Transponder) v.MostraVista(vista);
    v.FuocoVista(vista);
}

void InizioDallaPrimaRiga() {
    for (Vista v : {Vista::Canali, Vista::Transponder, Vista::Satelliti})
        ImpostaPosto(v, PostoVista::SuRiga(ServiziVista().NumeroRighe(v) > 0 ? 1 : 0));
}

void PrimaRigaDoveNonCEra() {
    const auto& s = ServiziVista();
    for (Vista v : {Vista::Canali, Vista::Transponder, Vista::Satelliti})
        if (s.NumeroRighe(v) > 0 && s.ElementoCorrente(v) == 0) ImpostaPosto(v, PostoVista::SuRiga(1));
}

bool ApriListaDiTipo(const std::string& NomeFile, std::int16_t tipo) {
    auto& m = Lista();
    const std::int16_t prima = m.TipoListaAperta;
    m.TipoListaAperta = tipo;
    if (ApriLista(NomeFile)) return true;
    m.TipoListaAperta = prima;
    return false;
}

bool ApriLista(const std::string& NomeFile) {
    if (NomeFile.empty()) return false;
    auto& m = Lista();

    if (!EsisteFile(NomeFile)) {
        AvvisaMessaggio(TestoMsgConPercorso(10, NomeFile), TipoMessaggio::Esclamazione);
        TogliFileRecente(NomeFile);
        AggiungiFileRecente("");
        return false;
    }

    // Another list takes the place of the open one: the command gives each view its place.
    const PostoDalComando posto;
    const ListaPrecedente precedente;
    std::int16_t tipo = m.TipoListaAperta;
    SvuotaLista();
    const InserimentoDelComando dallInizio(PuntoInserimento::AllInizio());

    // What the read meets on its way is told in the one message of the open: its failure, or what it left out.
    const AvvisiRaccolti avvisi;
    EsitoLettura esito = LeggiListaDelTipo(NomeFile, tipo);
    if (esito.stato > EsitoLettura::Riuscita) esito = LeggiSecondoIlContenuto(NomeFile, tipo, esito);
    if (!esito.Riuscito()) {
        precedente.Ripristina();
        AvvisaMessaggio(avvisi.Dopo(TestoMsgConPercorso(MessaggioDiLettura(esito.stato), NomeFile)),
                        TipoMessaggio::Critico);
        return false;
    }
    AggiornaVisteDopoLettura();
    InizioDallaPrimaRiga();
    m.TipoListaAperta = tipo;

    if (NomeFileTmpDecoder.empty()) {
        m.NomeFileLista = NomeFile;
        AggiungiFileRecente(NomeFile);
        m.FlagModificata = false;
    } else {
        m.NomeFileLista.clear();
        m.FlagModificata = true;
    }

    auto& v = ServiziVista();
    v.AggiornaTitolo(m.NomeFileLista);
    RicominciaUndo();
    m.ListaAperta = true;
    ApplicaRegolaUnione(RegolaUnione::Accesa);
    v.AbilitaSalvataggio();
    avvisi.Dici();
    return true;
}
