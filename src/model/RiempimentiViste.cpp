// The refills of the views and the place each keeps: whatever command refills a view, the user's marks stay on the
// records they were on, so that no command has to give them back.
#include <algorithm>

#include "model/GruppoPreferitiCorrente.h"
#include "model/Modello.h"
#include "model/PostoPerChiavi.h"
#include "model/PostoVista.h"
#include "model/ServiziVista.h"

namespace {

int comandiConPosto = 0;

// The keys of the records of the table a channel or transponder view shows, row by row.
std::vector<std::int16_t> ChiaviDellaTabella(Vista v) {
    std::vector<std::int16_t> chiavi;
    const auto& m = Lista();
    if (v == Vista::Canali) {
        chiavi.reserve(m.TabCanali.size());
        for (const auto& c : m.TabCanali)
            chiavi.push_back(c.IdCanale);
    } else if (v == Vista::Transponder) {
        chiavi.reserve(m.TabTransponder.size());
        for (const auto& t : m.TabTransponder)
            chiavi.push_back(t.IdTransponder);
    }
    return chiavi;
}

// The channel keys of the entries of the group at the group view's current row (none without one).
const std::vector<std::int16_t>* VociDelGruppoMostrato() {
    const int gruppo = GruppoDellaRiga(ServiziVista().ElementoCorrente(Vista::Preferiti));
    return gruppo < 0 ? nullptr : &Lista().TabPreferiti[static_cast<std::size_t>(gruppo)].IdCanali;
}

// The keys of the group's first entries, as many as the entries view shows.
std::vector<std::int16_t> ChiaviDelleVoci(int righe) {
    const auto* id = VociDelGruppoMostrato();
    if (id == nullptr) return {};
    return {id->begin(), id->begin() + std::min<std::ptrdiff_t>(righe, static_cast<std::ptrdiff_t>(id->size()))};
}

// Whether a cut of the view's records may wait to be pasted: its buffer holds them (not yet pasted, undone, or the
// list emptied).
bool TaglioAttende(Vista v) {
    const auto& m = Lista();
    const std::int16_t conteggi[NumViste] = {m.NumCopiaCanali, m.NumCopiaTransponder, m.NumCopiaSatelliti, 0,
                                             m.NumCopiaPreferiti};
    return conteggi[static_cast<std::size_t>(v)] > 0;
}

// The rows of a view drawn in the cut grey, while a cut of its records waits to be pasted; none once it does not.
RigheScelte TaglioInAttesa(const IServiziVista& viste, Vista v) {
    return TaglioAttende(v) ? viste.RigheSegnateTaglio(v) : RigheScelte{};
}

// The satellites and the entries are greyed with their sub-items, the channels and transponders in their name only.
bool TaglioConSottoElementi(Vista v) {
    return v == Vista::Satelliti || v == Vista::CanaliPre;
}

} // namespace

PostoDalComando::PostoDalComando() {
    ++comandiConPosto;
}
PostoDalComando::~PostoDalComando() {
    --comandiConPosto;
}
bool PostoDalComando::InCorso() {
    return comandiConPosto > 0;
}

void IServiziVista::Stacca(Vista v) {
    // The groups' records replaced at once: which of them is the group the entries show can no longer be told.
    if (v == Vista::Preferiti) rigaGruppoVoci_ = 0;
    auto& note = Note(v);
    if (note.staccata) return;
    note.staccata = true;
    if (!PostoDalComando::InCorso()) note.chiavi = ChiaviDellaTabella(v);
}

void IServiziVista::RigheRiordinate(Vista v, const std::vector<int>& posto) {
    if (v != Vista::Preferiti || rigaGruppoVoci_ == 0) return;
    const auto dove = std::find(posto.begin(), posto.end(), rigaGruppoVoci_ - 1);
    if (dove != posto.end()) rigaGruppoVoci_ = static_cast<int>(dove - posto.begin()) + 1;
}

// The rows are drawn afresh; the marks and the cut grey go back on the records they were on: on the same rows when
// the view showed its table as it stands, by the keys it noted when the records were replaced, by slot for the
// satellites, and by row for the groups, whose view always has a current group while it has rows.
void IServiziVista::Riempi(Vista v, void (IServiziVista::*riempi)()) {
    const PostoVista posto = PostoAttuale(v);
    const RigheScelte tagliate = TaglioInAttesa(*this, v);
    const bool sottoElementi = TaglioConSottoElementi(v);
    NoteRighe note = std::move(Note(v));
    Note(v) = {};
    (this->*riempi)();
    if (PostoDalComando::InCorso()) {
        ImpostaPosto(v, v == Vista::Preferiti ? PostoVista::SuRiga(1) : PostoVista{});
        return;
    }
    if (note.staccata && (v == Vista::Canali || v == Vista::Transponder)) {
        const PostoPerChiavi perChiavi(std::move(note.chiavi), ChiaviDellaTabella(v));
        ImpostaTaglio(v, perChiavi.Righe(tagliate), sottoElementi);
        ImpostaPosto(v, perChiavi.In(posto));
        return;
    }
    ImpostaTaglio(v, tagliate, sottoElementi);
    ImpostaPosto(v, v == Vista::Preferiti && posto.corrente == 0 ? PostoVista::SuRiga(1) : posto);
}

void IServiziVista::RiempiListaCanali() {
    Riempi(Vista::Canali, &IServiziVista::RiempiRigheCanali);
}
void IServiziVista::RiempiListaTransponder() {
    Riempi(Vista::Transponder, &IServiziVista::RiempiRigheTransponder);
}
void IServiziVista::RiempiListaSatelliti() {
    Riempi(Vista::Satelliti, &IServiziVista::RiempiRigheSatelliti);
}
// The group view takes its place back, which fills the entries of the group then current.
void IServiziVista::RiempiListaPreferiti() {
    Riempi(Vista::Preferiti, &IServiziVista::RiempiRigheGruppi);
}

// The entries keep their marks by their channels' keys, and each showing of a channel that the group lists twice by
// its turn, while the view shows the same group; the entries of another group start unmarked.
void IServiziVista::RiempiCanaliPreferito() {
    const PostoVista posto = PostoAttuale(Vista::CanaliPre);
    const RigheScelte tagliate = TaglioInAttesa(*this, Vista::CanaliPre);
    std::vector<std::int16_t> chiavi = std::move(chiaviVoci_);
    const int gruppo = rigaGruppoVoci_;
    RiempiVoci();
    chiaviVoci_ = ChiaviDelleVoci(NumeroRighe(Vista::CanaliPre));
    rigaGruppoVoci_ = ElementoCorrente(Vista::Preferiti);
    if (PostoDalComando::InCorso() || gruppo == 0 || gruppo != rigaGruppoVoci_) {
        ImpostaPosto(Vista::CanaliPre, {});
        return;
    }
    const PostoPerChiavi perChiavi(std::move(chiavi), chiaviVoci_);
    ImpostaTaglio(Vista::CanaliPre, perChiavi.Righe(tagliate), true);
    ImpostaPosto(Vista::CanaliPre, perChiavi.In(posto));
}

void IServiziVista::DisegnaConTaglio(Vista v, std::int16_t indice, void (IServiziVista::*disegna)(std::int16_t)) {
    const int riga = indice + 1;
    const bool tagliata = TaglioAttende(v) && RigaSegnataTaglio(v, riga);
    (this->*disegna)(indice);
    if (tagliata) SegnaTaglio(v, riga, TaglioConSottoElementi(v));
}

void IServiziVista::AggiornaRigaCanale(std::int16_t indice) {
    DisegnaConTaglio(Vista::Canali, indice, &IServiziVista::DisegnaRigaCanale);
}
void IServiziVista::AggiornaRigaTransponder(std::int16_t indice) {
    DisegnaConTaglio(Vista::Transponder, indice, &IServiziVista::DisegnaRigaTransponder);
}
void IServiziVista::AggiornaRigaSatellite(std::int16_t slot) {
    DisegnaConTaglio(Vista::Satelliti, slot, &IServiziVista::DisegnaRigaSatellite);
}
void IServiziVista::AggiornaRigaPreferito(std::int16_t indice) {
    DisegnaConTaglio(Vista::Preferiti, indice, &IServiziVista::DisegnaRigaPreferito);
}

void IServiziVista::AggiornaCanaliPreferito() {
    const RigheScelte tagliate = TaglioInAttesa(*this, Vista::CanaliPre);
    DisegnaVoci();
    if (!tagliate.Vuota()) ImpostaTaglio(Vista::CanaliPre, tagliate, true);
}

void IServiziVista::AggiornaRigaCanalePreferito(std::int16_t indice) {
    DisegnaConTaglio(Vista::CanaliPre, indice, &IServiziVista::DisegnaRigaVoce);
    const auto riga = static_cast<std::size_t>(indice);
    if (riga >= chiaviVoci_.size()) return;
    const auto* id = VociDelGruppoMostrato();
    chiaviVoci_[riga] = id != nullptr && riga < id->size() ? (*id)[riga] : std::int16_t{-1};
}

// Rows put into the entries view show entries the group now holds at their rows.
void IServiziVista::ChiaviVociNuove(const CambioRighe& cambio) {
    cambio.Applica(chiaviVoci_, std::int16_t{-1});
    const auto* id = VociDelGruppoMostrato();
    if (cambio.Inserite() == 0 || id == nullptr) return;
    for (int r = cambio.Prima(); r < cambio.Prima() + cambio.Inserite(); ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        if (i < chiaviVoci_.size() && i < id->size()) chiaviVoci_[i] = (*id)[i];
    }
}
