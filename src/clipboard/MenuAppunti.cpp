#include "clipboard/MenuAppunti.h"

#include "clipboard/CopiaIncolla.h"
#include "clipboard/FormatoQRV.h"
#include "clipboard/ScambioCanali.h"
#include "clipboard/ScambioPreferiti.h"
#include "clipboard/ScambioSatelliti.h"
#include "clipboard/ScambioTransponder.h"
#include "model/BufferCopia.h"
#include "model/Modello.h"
#include "platform/finestre/Clessidra.h"

namespace {

// Cut and Copy fill the focused view's buffer and write its selected items to the clipboard. Channels and
// transponders fill their buffer for both, copies or a cut as taglio says; satellites and favourite entries are only
// ever cut, so their Copy writes the clipboard and leaves the buffer alone.
void RiempiBufferEAppunti(bool taglio) {
    switch (Lista().ListaCorrente) {
    case VIS_CANALI:
        Buffer().ModoCopiaCanali = !taglio;
        CopiaCanali();
        CopiaCanaliClipboard();
        break;
    case VIS_TRANSPONDER:
        Buffer().ModoCopiaTransponder = !taglio;
        CopiaTransponder();
        CopiaTransponderClipboard();
        break;
    case VIS_SATELLITI:
        if (taglio) CopiaSatelliti();
        CopiaSatellitiClipboard();
        break;
    case VIS_PREFERITI:
        if (taglio) CopiaCanaliPreferiti();
        CopiaCanaliPreClipboard();
        break;
    default:
        break;
    }
}

} // namespace

// Cut changes nothing in the list: no undo step, no modified mark.
void Mnu_Taglia_Click() {
    RiempiBufferEAppunti(true);
    ServiziVista().AbilitaComandi();
}

void Mnu_Copia_Click() {
    {
        ClessidraAttiva clessidra;
        RiempiBufferEAppunti(false);
    }
    ServiziVista().AbilitaComandi();
}

void Mnu_Incolla_Click() {
    {
        ClessidraAttiva clessidra;
        switch (Lista().ListaCorrente) {
        case VIS_CANALI:
            IncollaCanali();
            break;
        case VIS_TRANSPONDER:
            IncollaTransponder();
            break;
        case VIS_SATELLITI:
            IncollaSatelliti();
            break;
        case VIS_PREFERITI:
            IncollaCanaliPreferiti();
            break;
        default:
            break;
        }
    }
    ServiziVista().AggiornaContatori();
    ServiziVista().AbilitaComandi();
}

// A text that was pasted is one undo step and marks the list modified, also when every item was already there; a
// text refused whole changes nothing.
void Mnu_IncollaDaClipboard_Click() {
    bool incollato = false;
    {
        ClessidraAttiva clessidra;
        switch (Lista().ListaCorrente) {
        case VIS_CANALI:
            incollato = IncollaCanaliClipboard();
            break;
        case VIS_TRANSPONDER:
            incollato = IncollaTransponderClipboard();
            break;
        case VIS_SATELLITI:
            incollato = IncollaSatellitiClipboard();
            break;
        case VIS_PREFERITI:
            incollato = IncollaCanaliPreClipboard();
            break;
        default:
            break;
        }
    }
    if (incollato) ListaModificata();
    ServiziVista().AggiornaContatori();
    ServiziVista().AbilitaComandi();
}

void Mnu_CopiaQRV_Click() {
    ClessidraAttiva clessidra;
    switch (Lista().ListaCorrente) {
    case VIS_CANALI:
        CopiaCanaliQRV();
        break;
    case VIS_TRANSPONDER:
        CopiaTransponderQRV();
        break;
    default:
        break;
    }
}
