#include "SostituzioneAttesa.h"

#include "model/Modello.h"
#include "model/ServiziVista.h"

SostituzioneFatta PrimaDiSostituire(const Sessione& s) {
    const auto& m = Lista();
    return {Istantanea::DellaLista(), m.ListaAperta,   m.FlagModificata,
            m.TipoListaAperta,        m.NomeFileLista, s.viste.Titolo()};
}

std::string DifferenzaSostituzione(const SostituzioneFatta& fatta, const Sessione& s) {
    const auto& m = Lista();
    const auto unita = s.messaggi.Risposto(DomandaUnire).value_or(false);
    const auto risposta = s.messaggi.Risposto(DomandaSostituire);
    if (risposta && (unita || fatta.prima.canali.empty()))
        return "importazione: chiede se sostituire una lista senza canali o in un'unione";
    if (!risposta) {
        // The list took the file's place (its summary was shown) without its channels: that is asked first.
        if (!unita && !fatta.prima.canali.empty() && s.messaggi.riepilogo && m.TabCanali.empty())
            return "importazione: sostituisce una lista con canali con una senza, senza chiedere";
        return {};
    }
    if (*risposta) return m.TabCanali.empty() ? std::string() : "importazione: sostituita con canali dopo la domanda";
    if (auto d = Differenza(fatta.prima, Istantanea::DellaLista()); !d.empty())
        return "importazione rifiutata, la lista non torna: " + d;
    // The list as the save question left it: saved (the import went on to its own question), it is no longer
    // modified and has the title of a saved list, whatever caption it had before (an undo's has no model part).
    const bool salvata = s.messaggi.Risposto(DomandaSalvare).value_or(false);
    const bool modificata = fatta.modificata && !salvata;
    const std::string titolo = salvata ? TitoloFinestra(fatta.file) : fatta.titolo;
    if (m.ListaAperta != fatta.aperta || m.FlagModificata != modificata || m.TipoListaAperta != fatta.tipo ||
        m.NomeFileLista != fatta.file || s.viste.Titolo() != titolo)
        return "importazione rifiutata, non torna la lista com'era: modificata " + std::to_string(m.FlagModificata) +
               " invece di " + std::to_string(modificata) + ", tipo " + std::to_string(m.TipoListaAperta) +
               " invece di " + std::to_string(fatta.tipo) + ", titolo '" + s.viste.Titolo() + "' invece di '" + titolo +
               "'";
    return {};
}
