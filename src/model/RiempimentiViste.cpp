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

// The channel keys of the entries of the group the entries view shows (none without one).
const std::vector<std::int16_t>* VociDelGruppoMostrato(const IServiziVista& servizi) {
    const int gruppo = servizi.GruppoDelleVoci();
    return gruppo < 0 ? nullptr : &Lista().TabPreferiti[static_cast<std::size_t>(gruppo)].IdCanali;
}

// The keys of the group's first entries, as many as the entries view shows.
std::vector<std::int16_t> ChiaviDelleVoci(const IServiziVista& servizi) {
    const auto* id = VociDelGruppoMostrato(servizi);
    const int righe = servizi.NumeroRighe(Vista::CanaliPre);
    if (id == nullptr) return {};
    return {id->begin(), id->begin() + std::min<std::ptrdiff_t>(righe, static_cast<std::ptrdiff_t>(id->size()))};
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
    auto& note = Note(v);
    if (note.staccata) return;
    note.staccata = true;
    if (!PostoDalComando::InCorso()) note.chiavi = ChiaviDellaTabella(v);
}

bool IServiziVista::MostraLeVociDi(int gruppo) const {
    return IdentitaGruppo(gruppo) == gruppoVoci_;
}

// The rows are drawn afresh; the marks go back on the records they were on: on the same rows when the view showed its
// table as it stands, by the keys it noted when the records were replaced, by slot for the satellites, and by row for
// the groups, whose view always has a current group while it has rows.
void IServiziVista::Riempi(Vista v, void (IServiziVista::*riempi)()) {
    const PostoVista posto = PostoAttuale(v);
    NoteRighe note = std::move(Note(v));
    Note(v) = {};
    (this->*riempi)();
    if (PostoDalComando::InCorso()) {
        // Another list: the view starts at its top, where the row the keyboard first takes lies, not where the rows
        // of the list before were scrolled to.
        if (NumeroRighe(v) > 0) RendiVisibile(v, 1);
        ImpostaPosto(v, v == Vista::Preferiti ? PostoVista::SuRiga(1) : PostoVista{});
        return;
    }
    if (note.staccata && (v == Vista::Canali || v == Vista::Transponder)) {
        ImpostaPosto(v, PostoPerChiavi(std::move(note.chiavi), ChiaviDellaTabella(v)).In(posto));
        return;
    }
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
    std::vector<std::int16_t> chiavi = std::move(chiaviVoci_);
    const std::uint64_t gruppo = gruppoVoci_;
    gruppoVoci_ = IdentitaGruppo(GruppoPreferitiCorrente());
    RiempiVoci();
    chiaviVoci_ = ChiaviDelleVoci(*this);
    if (PostoDalComando::InCorso() || gruppo == 0 || gruppo != gruppoVoci_) {
        ImpostaPosto(Vista::CanaliPre, {});
        return;
    }
    ImpostaPosto(Vista::CanaliPre, PostoPerChiavi(std::move(chiavi), chiaviVoci_).In(posto));
}

void IServiziVista::AggiornaRigaCanale(std::int16_t indice) {
    DisegnaRigaCanale(indice);
}
void IServiziVista::AggiornaRigaTransponder(std::int16_t indice) {
    DisegnaRigaTransponder(indice);
}
void IServiziVista::AggiornaRigaSatellite(std::int16_t slot) {
    DisegnaRigaSatellite(slot);
}
void IServiziVista::AggiornaRigaPreferito(std::int16_t indice) {
    DisegnaRigaPreferito(indice);
}

void IServiziVista::AggiornaCanaliPreferito() {
    DisegnaVoci();
}

void IServiziVista::AggiornaRigaCanalePreferito(std::int16_t indice) {
    DisegnaRigaVoce(indice);
    const auto riga = static_cast<std::size_t>(indice);
    if (riga >= chiaviVoci_.size()) return;
    const auto* id = VociDelGruppoMostrato(*this);
    chiaviVoci_[riga] = id != nullptr && riga < id->size() ? (*id)[riga] : std::int16_t{-1};
}

// Rows put into the entries view show entries the group now holds at their rows.
void IServiziVista::ChiaviVociNuove(const CambioRighe& cambio) {
    cambio.Applica(chiaviVoci_, std::int16_t{-1});
    const auto* id = VociDelGruppoMostrato(*this);
    if (cambio.Inserite() == 0 || id == nullptr) return;
    for (int r = cambio.Prima(); r < cambio.Prima() + cambio.Inserite(); ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        if (i < chiaviVoci_.size() && i < id->size()) chiaviVoci_[i] = (*id)[i];
    }
}
