#include "native/ApriLista.h"

#include <array>
#include <exception>
#include <memory>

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
#include "native_wcxt_ndp/NDFLettore.h"
#include "native_wcxt_ndp/RECT5Lista.h"
#include "platform/CodePage1252.h"
#include "platform/ErroreRuntime.h"
#include "platform/FileBinario.h"
#include "platform/Messaggi.h"

std::string NomeFileTmpDecoder;

namespace {

// What a reader made of the file: success, a failure without a status, the NDP reader's statuses, or no reader.
constexpr int LetturaRiuscita = 0;
constexpr int LetturaFallita = -1;
constexpr int NessunLettore = -2;

// Save as writes packed .cndp lists, and the open dialog offers them: a packed file is unpacked in memory first,
// so that what was saved can be opened again.
int LeggiListaNDP(const std::string& percorso) {
    if (!ControllaFileCNDF(percorso)) return LeggiListaNDF(percorso, LISTA_NDP);
    auto piano = SpacchettaCNDF(LeggiFileIntero(percorso));
    return LeggiListaNDFDati(piano, LISTA_NDP);
}

int LeggiConLettore(const std::string& percorso, std::int16_t& tipo) {
    switch (tipo) {
    case LISTA_DL4700:
        return LeggiListaDL4700(percorso) ? LetturaRiuscita : LetturaFallita;
    case LISTA_RECZ47:
        return LeggiListaRECZ47(percorso) ? LetturaRiuscita : LetturaFallita;
    case LISTA_DL9200:
    case LISTA_RECT7:
    case LISTA_RECQB8:
        return LeggiListaDL9200(percorso, tipo) ? LetturaRiuscita : LetturaFallita;
    case LISTA_DLT6:
        return LeggiListaDLT6(percorso) ? LetturaRiuscita : LetturaFallita;
    case LISTA_RECT5:
        return LeggiListaRECT5(percorso) ? LetturaRiuscita : LetturaFallita;
    case LISTA_NDP:
        return LeggiListaNDP(percorso);
    default:
        return NessunLettore;
    }
}

// The readers trap their own errors; anything that still escapes one counts as a refused file rather than
// leaving the command half done.
int LeggiListaDelTipo(const std::string& percorso, std::int16_t& tipo) {
    try {
        return LeggiConLettore(percorso, tipo);
    } catch (const std::exception&) {
        return LetturaFallita;
    }
}

int MessaggioDiLettura(int stato) {
    switch (stato) {
    case 1:
        return 28;
    case 2:
        return 27;
    case 3:
        return 30;
    case 4:
        return 29;
    case 5:
        return 31;
    default:
        return 19;
    }
}

Vista VistaDi(std::int16_t lista) {
    switch (lista) {
    case VIS_TRANSPONDER:
        return Vista::Transponder;
    case VIS_SATELLITI:
        return Vista::Satelliti;
    case VIS_PREFERITI:
        return Vista::Preferiti;
    default:
        return Vista::Canali;
    }
}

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

// The list on screen as an open started, put back whole when the file cannot be opened: a refused file must not
// cost the user the list, its changes or its history.
class ListaPrecedente {
public:
    ListaPrecedente() : lista_(Lista()), storia_(CopiaStoriaUndo()), titolo_(ServiziVista().Titolo()) {
        for (int v = 0; v < NumViste; ++v)
            abilitate_[v] = ServiziVista().VistaAbilitata(static_cast<Vista>(v));
    }

    void Ripristina() const {
        Lista() = lista_;
        RipristinaStoriaUndo(storia_);
        auto& v = ServiziVista();
        RiempiTutteLeViste();
        for (int i = 0; i < NumViste; ++i)
            v.AbilitaVista(static_cast<Vista>(i), abilitate_[i]);
        v.MostraVista(VistaDi(lista_.ListaCorrente));
        v.ImpostaTitolo(titolo_);
        v.AbilitaSalvataggio();
    }

private:
    ModelloLista lista_;
    std::shared_ptr<const StoriaUndo> storia_;
    std::string titolo_;
    std::array<bool, NumViste> abilitate_{};
};

} // namespace

// A language file whose text lacks its "%s" place still gets the path shown, after the text.
std::string TestoMsgConPercorso(int msg, const std::string& percorso) {
    const std::string modello = Cp1252AUtf8(TestiMsg[msg]);
    try {
        return sPrintF(modello, {percorso});
    } catch (const ErroreRuntime&) {
        return modello + " " + percorso;
    }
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

    const ListaPrecedente precedente;
    std::int16_t tipo = m.TipoListaAperta;
    SvuotaLista();
    m.CanaleCorrente = 0;

    const int stato = LeggiListaDelTipo(NomeFile, tipo);

    // A type without a reader (no command sets one) is refused like an unreadable file: the user chose a file
    // and must learn that it was not opened.
    if (stato != LetturaRiuscita) {
        precedente.Ripristina();
        AvvisaMessaggio(TestoMsgConPercorso(MessaggioDiLettura(stato), NomeFile), TipoMessaggio::Critico);
        return false;
    }
    AggiornaVisteDopoLettura();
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
    AzzeraUndo();
    SalvaStatoIniziale();
    m.ListaAperta = true;
    m.ModalitaUnione = true;
    v.AbilitaSalvataggio();
    return true;
}
