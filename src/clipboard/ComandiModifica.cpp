/*
 * Runs the cut, copy and paste commands on whichever list view is current. Each handler switches
 * on Lista().ListaCorrente and passes the work to that view's routines; a view without a case does
 * nothing there. Cut fills the internal buffer and then writes the clipboard text. The two paste
 * commands draw on different sources, one on the buffer and the other on the clipboard.
 */
#include "clipboard/ComandiModifica.h"

#include "clipboard/BufferCopia.h"
#include "clipboard/CopiaIncolla.h"
#include "clipboard/FormatoQRV.h"
#include "clipboard/ScambioCanali.h"
#include "clipboard/ScambioPreferiti.h"
#include "clipboard/ScambioSatelliti.h"
#include "clipboard/ScambioTransponder.h"
#include "model/Modello.h"
#include "platform/Clessidra.h"

// Cut changes nothing in the list: no undo step, no modified mark.
void Mnu_Taglia_Click() {
    switch (Lista().ListaCorrente) {
    case VIS_CANALI:
        // The flag outlives this call: the buffer paste reads it later to decide whether the
        // originals leave the table. With false, a paste that succeeds also sets the buffer count
        // to 0, so the cut can be pasted once.
        Buffer().ModoCopiaCanali = false;
        CopiaCanali();
        CopiaCanaliClipboard();
        break;
    case VIS_TRANSPONDER:
        Buffer().ModoCopiaTransponder = false;
        CopiaTransponder();
        CopiaTransponderClipboard();
        break;
    case VIS_SATELLITI:
        CopiaSatelliti();
        CopiaSatellitiClipboard();
        break;
    case VIS_PREFERITI:
        CopiaCanaliPreferiti();
        CopiaCanaliPreClipboard();
        break;
    default:
        break;
    }
    ServiziVista().AbilitaComandi();
}

// Satellites and favourite entries are only ever cut: their Copy writes the clipboard and leaves the buffer alone.
void Mnu_Copia_Click() {
    {
        ClessidraAttiva clessidra;
        switch (Lista().ListaCorrente) {
        case VIS_CANALI:
            // With true the originals stay and the count is kept, so the same rows can be pasted
            // again, each time under new keys.
            Buffer().ModoCopiaCanali = true;
            CopiaCanali();
            CopiaCanaliClipboard();
            break;
        case VIS_TRANSPONDER:
            Buffer().ModoCopiaTransponder = true;
            CopiaTransponder();
            CopiaTransponderClipboard();
            break;
        case VIS_SATELLITI:
            CopiaSatellitiClipboard();
            break;
        case VIS_PREFERITI:
            CopiaCanaliPreClipboard();
            break;
        default:
            break;
        }
    }
    ServiziVista().AbilitaComandi();
}

// ListaModificata is not called at this level, since no result comes back to tell a paste that was
// done from one that changed nothing.
void Mnu_Incolla_Click() {
    {
        ClessidraAttiva clessidra;
        switch (Lista().ListaCorrente) {
        case VIS_CANALI:
            IncollaCanaliDalBuffer();
            break;
        case VIS_TRANSPONDER:
            IncollaTransponderDalBuffer();
            break;
        case VIS_SATELLITI:
            IncollaSatellitiDalBuffer();
            break;
        case VIS_PREFERITI:
            IncollaPreferitiDalBuffer();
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
    // Stays false for a view without a case, so nothing is marked modified there.
    bool incollato = false;
    {
        // The inner block ends this object's lifetime before the list is marked and the views are
        // refreshed.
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

// Only channels and transponders have this text form.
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
