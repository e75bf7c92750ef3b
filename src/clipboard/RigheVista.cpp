#include "clipboard/RigheVista.h"

#include "formatcore/PuntoInserimento.h"
#include "model/PostoVista.h"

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

int PosizioneDiInserimento(int riga, int righe, RigheScelte& selezione) {
    const auto posto = PuntoInserimento::AllaRiga(riga).In(righe);
    if (posto.rigaTolta > 0) selezione = selezione.Senza(posto.rigaTolta);
    return posto.inizio;
}

RigheCheRestano::RigheCheRestano(Vista v, const std::vector<char>& tolte) : vista_(v) {
    const auto& s = ServiziVista();
    const int righe = s.NumeroRighe(v);
    const int corrente = s.ElementoCorrente(v);
    for (int r = 1; r <= righe; ++r) {
        if (r <= static_cast<int>(tolte.size()) && tolte[static_cast<std::size_t>(r - 1)]) continue;
        restanti_.push_back({s.RigaSelezionata(v, r), s.RigaSpuntata(v, r)});
        if (r == corrente) nuovaCorrente_ = static_cast<int>(restanti_.size());
    }
}

void RigheCheRestano::Ridai(const std::function<void()>& riempi) const {
    auto& s = ServiziVista();
    const Vista v = vista_;
    int nuovaCorrente = nuovaCorrente_;
    riempi();
    const int nuoveRighe = std::min(s.NumeroRighe(v), static_cast<int>(restanti_.size()));
    std::vector<char> selezione(static_cast<std::size_t>(nuoveRighe), 0);
    for (int r = 1; r <= nuoveRighe; ++r) {
        const auto& stato = restanti_[static_cast<std::size_t>(r - 1)];
        if (s.RigaSpuntata(v, r) != stato.spuntata) s.SpuntaRiga(v, r, stato.spuntata);
        selezione[static_cast<std::size_t>(r - 1)] = stato.selezionata ? 1 : 0;
    }
    if (nuoveRighe == 0) return ImpostaPosto(v, {});
    auto scelte = RigheScelte::DaSegni(selezione);
    if (scelte.Vuota()) return ImpostaPosto(v, PostoVista::SuRiga(nuoveRighe));
    // When the current row was removed, the first selected row takes its place.
    if (nuovaCorrente == 0 || nuovaCorrente > nuoveRighe) nuovaCorrente = scelte.Prima();
    ImpostaPosto(v, {nuovaCorrente, scelte});
}

void PostoDopoIncolla(Vista v, const RigheScelte& prima, int da, int a) {
    const auto spostate = CambioRighe::Inserite(da, a - da + 1).Righe(prima);
    ImpostaPosto(v, {da, spostate.Con(da, a)});
}

void PostoDopoIncollaAppunti(Vista v, int p, int n, const std::vector<int>& riusati) {
    std::vector<int> righe;
    for (int r : riusati)
        righe.push_back((r >= p ? r + n : r) + 1);
    std::sort(righe.begin(), righe.end());
    auto scelte = RigheScelte::DaRighe(righe).Con(p + 1, p + n);
    if (scelte.Vuota() && p < ServiziVista().NumeroRighe(v)) scelte = RigheScelte::Riga(p + 1);
    const int corrente = n > 0 ? p + 1 : scelte.Prima();
    ImpostaPosto(v, {corrente ? corrente : ServiziVista().ElementoCorrente(v), scelte});
}

int PosizioneIncollaAppunti(Vista v) {
    auto& s = ServiziVista();
    const int righe = s.NumeroRighe(v);
    int p = s.ContaSelezionati(v) > 0 ? RigaDiInserimento(v) - 1 : std::max(righe - 1, 0);
    if (righe > 0 && p == righe - 1) p = righe;
    return p;
}
