#include "formatcore/BloccoCanali.h"

#include <algorithm>
#include <iterator>

#include "formatcore/ConfineErrori.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"

int InserisciBloccoCanali(std::vector<DatiCanale>& nuovi) {
    auto& m = Lista();
    auto& v = ServiziVista();
    const int numero = m.NumCanali();
    const int quanti = static_cast<int>(nuovi.size());
    if (numero + quanti > MaxRecord16) throw TabellaPiena::Canali();
    int inizio = std::clamp<int>(m.CanaleCorrente, 0, numero);
    if (numero > 0 && m.CanaleCorrente == numero - 1) {
        inizio = numero;
        const int corrente = v.ElementoCorrente(Vista::Canali);
        if (corrente > 0) v.SelezionaRiga(Vista::Canali, corrente, false);
    }
    for (auto& ch : nuovi)
        ch.IdCanale = SenzaChiave;
    m.TabCanali.insert(m.TabCanali.cbegin() + inizio, std::make_move_iterator(nuovi.begin()),
                       std::make_move_iterator(nuovi.end()));
    m.ChiaviAiCanaliNuovi(static_cast<std::size_t>(inizio), static_cast<std::size_t>(inizio + quanti));
    m.CanaleCorrente = static_cast<std::int16_t>(inizio);
    for (int k = 0; k < quanti; ++k)
        v.AggiungiRiga(Vista::Canali);
    for (int k = 0; k < quanti; ++k)
        v.SelezionaRiga(Vista::Canali, inizio + k + 1, true);
    return inizio;
}
