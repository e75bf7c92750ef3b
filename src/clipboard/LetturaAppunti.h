// The steps every kind of clipboard text shares: building a text from item lines, copying a view's selected rows,
// taking a text apart into items (whole, or not at all), and pasting the items as one change of the list that is
// undone when it cannot finish.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "clipboard/AvvisiAppunti.h"
#include "clipboard/CorniceAppunti.h"
#include "formatcore/AvvisiLettura.h"
#include "formatcore/ConfineErrori.h"
#include "model/AvvisiDelComando.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/appunti/Istanza.h"
#include "platform/finestre/Messaggi.h"

// The header, then the line of every index that has one (a line function gives an empty line for an item it
// cannot write); the count is the number of lines written.
template <class FunzioneRiga>
std::string TestoDiRighe(TipoAppunti tipo, const std::vector<int>& indici, std::int32_t handle, FunzioneRiga riga) {
    std::string righe;
    std::size_t scritte = 0;
    for (int i : indici) {
        std::string r = riga(i);
        if (r.empty()) continue;
        righe += r;
        righe += "\r\n";
        ++scritte;
    }
    return IntestazioneAppunti(tipo, handle, scritte) + righe;
}

// Writes the selected rows of the view that stand for one of its table's righe items to the clipboard, as the text
// that testo(indexes, handle) builds; with no selected row the clipboard stays as it was.
template <class FunzioneTesto> void CopiaRigheNegliAppunti(Vista vista, int righe, FunzioneTesto testo) {
    auto& v = ServiziVista();
    const auto selezionate = v.RigheSelezionate(vista);
    if (selezionate.empty()) return;
    std::vector<int> indici;
    for (int r : selezionate)
        if (r <= righe) indici.push_back(r - 1);
    MettiNegliAppunti(testo(indici, IdIstanza()));
    v.AggiornaContatori();
}

// Every item of a text of the given kind, each read by leggiRiga (which stops before the line end); any fault of
// the frame, the count or a line raises TestoAppuntiNonValido.
template <class T, class FunzioneLettura>
std::vector<T> LeggiRighe(const std::string& testo, TipoAppunti tipo, FunzioneLettura leggiRiga) {
    LettoreAppunti lettore(testo);
    const std::size_t conteggio = LeggiCornice(lettore, tipo);
    std::vector<T> voci;
    voci.reserve(std::min(conteggio, testo.size()));
    for (std::size_t i = 0; i < conteggio; ++i) {
        voci.push_back(leggiRiga(lettore));
        lettore.FineRiga();
    }
    lettore.FineTesto();
    return voci;
}

// Reads the clipboard's text whole, then pastes its items through incolla as one change: a malformed text changes
// nothing, and a paste that stops on the way (a table full) is undone. What the paste meets on its way (a satellite
// without a place, the table full) is told in one message. False, after the message, when nothing was pasted.
template <class T, class FunzioneLettura, class FunzioneIncolla>
bool IncollaDagliAppunti(TipoAppunti tipo, FunzioneLettura leggiRiga, FunzioneIncolla incolla) {
    std::vector<T> voci;
    try {
        voci = LeggiRighe<T>(TestoDagliAppunti(), tipo, leggiRiga);
    } catch (const TestoAppuntiNonValido&) {
        AvvisaTestoNonValido();
        return false;
    }
    const AvvisiDelComando avvisi;
    bool incollato = true;
    try {
        // One paste is one import: a satellite table that fills up on the way is reported once.
        ImportazioneInCorso importazione;
        ModificaIntera([&] { incolla(std::move(voci)); });
    } catch (const TabellaPiena& piena) {
        AvvisaTabellaPiena(piena.messaggio, piena.limite);
        incollato = false;
    } catch (const ErroreRuntime& errore) {
        MostraErroreRuntime(errore);
        incollato = false;
    }
    avvisi.Dici();
    return incollato;
}
