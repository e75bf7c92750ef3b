/*
 * Notes where the favourites views stand on construction, before a refill, and puts those marks
 * back when Ripristina is called after it.
 */
#include "model/PostoPreferitiTenuto.h"

#include "model/ServiziVista.h"

PostoVociTenuto::PostoVociTenuto()
    : gruppo_(ServiziVista().RigaGruppoVociMostrate()),
      voci_(PostoAttuale(Vista::CanaliPre), ServiziVista().ChiaviVociMostrate()) {}

void PostoVociTenuto::Ripristina() const {
    const auto& s = ServiziVista();
    if (gruppo_ == 0 || s.RigaGruppoVociMostrate() != gruppo_) return;
    ImpostaPosto(Vista::CanaliPre, voci_.In(s.ChiaviVociMostrate()));
}

PostoGruppiTenuto::PostoGruppiTenuto() : gruppi_(PostoAttuale(Vista::Preferiti)) {}

void PostoGruppiTenuto::Ripristina() const {
    if (gruppi_.corrente == 0) {
        ImpostaPosto(Vista::Preferiti, PostoVista::SuRiga(1));
        return;
    }
    ImpostaPosto(Vista::Preferiti, gruppi_);
    // Must come last: placing the group view refills the entries whose keys this call matches.
    voci_.Ripristina();
}
