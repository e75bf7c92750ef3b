#include "clipboard/RigheVista.h"

std::vector<char> SelezioneVista(Vista v) {
    auto& s = ServiziVista();
    const int righe = s.NumeroRighe(v);
    std::vector<char> selezione(static_cast<std::size_t>(righe), 0);
    for (int r = 1; r <= righe; ++r)
        selezione[static_cast<std::size_t>(r - 1)] = s.RigaSelezionata(v, r) ? 1 : 0;
    return selezione;
}

int RigaDiInserimento(Vista v) {
    auto& s = ServiziVista();
    if (s.ContaSelezionati(v) == 0) return 0;
    const int corrente = s.ElementoCorrente(v);
    const int righe = s.NumeroRighe(v);
    if (corrente >= 1 && corrente <= righe) return corrente;
    for (int r = 1; r <= righe; ++r)
        if (s.RigaSelezionata(v, r)) return r;
    return 0;
}

int PosizioneDiInserimento(Vista v, int riga, int righe) {
    if (riga != righe) return riga - 1;
    ServiziVista().SelezionaRiga(v, riga, false);
    return righe;
}

void TogliRighe(Vista v, const std::vector<char>& tolte, const std::function<void()>& riempi) {
    auto& s = ServiziVista();
    const int righe = s.NumeroRighe(v);
    const int corrente = s.ElementoCorrente(v);
    struct Stato {
        bool selezionata, spuntata;
    };
    std::vector<Stato> restanti;
    int nuovaCorrente = 0;
    for (int r = 1; r <= righe; ++r) {
        if (r <= static_cast<int>(tolte.size()) && tolte[static_cast<std::size_t>(r - 1)]) continue;
        restanti.push_back({s.RigaSelezionata(v, r), s.RigaSpuntata(v, r)});
        if (r == corrente) nuovaCorrente = static_cast<int>(restanti.size());
    }
    riempi();
    const int nuoveRighe = std::min(s.NumeroRighe(v), static_cast<int>(restanti.size()));
    int primaSelezionata = 0;
    for (int r = 1; r <= nuoveRighe; ++r) {
        const auto& stato = restanti[static_cast<std::size_t>(r - 1)];
        if (s.RigaSpuntata(v, r) != stato.spuntata) s.SpuntaRiga(v, r, stato.spuntata);
        if (!stato.selezionata) continue;
        s.SelezionaRiga(v, r, true);
        if (!primaSelezionata) primaSelezionata = r;
    }
    if (nuoveRighe == 0) return;
    if (!primaSelezionata) {
        s.SelezionaRiga(v, nuoveRighe, true);
        return;
    }
    // The current row is chosen last. When it was removed, the first selected row takes its place.
    if (nuovaCorrente == 0 || nuovaCorrente > nuoveRighe) nuovaCorrente = primaSelezionata;
    s.RendiCorrente(v, nuovaCorrente);
}

void SelezionaIncollati(Vista v, int da, int a) {
    auto& s = ServiziVista();
    for (int r = da; r <= a; ++r)
        s.SelezionaRiga(v, r, true);
    if (da < 1 || da > a) return;
    s.SelezionaRiga(v, da, true);
    s.RendiVisibile(v, da);
}

void RipristinaSelezione(Vista v, const std::vector<char>& selezione) {
    auto& s = ServiziVista();
    const int righe = std::min(s.NumeroRighe(v), static_cast<int>(selezione.size()));
    for (int r = 1; r <= righe; ++r)
        if (selezione[static_cast<std::size_t>(r - 1)]) s.SelezionaRiga(v, r, true);
}

int PosizioneIncollaAppunti(Vista v) {
    auto& s = ServiziVista();
    const int righe = s.NumeroRighe(v);
    int p = s.ContaSelezionati(v) > 0 ? RigaDiInserimento(v) - 1 : std::max(righe - 1, 0);
    if (righe > 0 && p == righe - 1) p = righe;
    return p;
}
