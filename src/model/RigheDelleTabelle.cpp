/*
 * Joins three tables of the list to their views through static listeners: a table holds a pointer
 * to its listener, which passes row changes on to the view or detaches the view when the records
 * are replaced.
 */
#include "model/RigheDelleTabelle.h"

#include "model/Modello.h"
#include "model/ServiziVista.h"

namespace {

class RigheDellaVista final : public RigheDiTabella {
public:
    explicit RigheDellaVista(Vista vista) : vista_(vista) {}

    void Cambiate(const CambioRighe& cambio, std::size_t erano) override {
        auto& viste = ServiziVista();
        // A view that no longer shows its table as it stands still has the old rows, so a change
        // counted on the table would not fit them.
        if (cambio.Nullo() || !viste.MostraLaTabella(vista_)) return;
        viste.VerificaRigheDellaTabella(vista_, erano);
        viste.CambiaRighe(vista_, cambio);
    }
    void Sostituite() override { ServiziVista().Stacca(vista_); }

private:
    Vista vista_;
};

RigheDellaVista righeCanali{Vista::Canali};
RigheDellaVista righeTransponder{Vista::Transponder};
RigheDellaVista righeGruppi{Vista::Preferiti};

} // namespace

void MostraTabelleNelleViste(ModelloLista& lista) {
    lista.TabCanali.MostraIn(&righeCanali);
    lista.TabTransponder.MostraIn(&righeTransponder);
    lista.TabPreferiti.MostraIn(&righeGruppi);
}

TabelleSenzaViste::TabelleSenzaViste() {
    auto& m = Lista();
    // Saved before they are cleared: a nested guard saves and gives back nulls, and the outer one
    // then restores the listeners.
    righe_ = {m.TabCanali.MostrataIn(), m.TabTransponder.MostrataIn(), m.TabPreferiti.MostrataIn()};
    m.TabCanali.MostraIn(nullptr);
    m.TabTransponder.MostraIn(nullptr);
    m.TabPreferiti.MostraIn(nullptr);
}

TabelleSenzaViste::~TabelleSenzaViste() {
    auto& m = Lista();
    m.TabCanali.MostraIn(righe_[0]);
    m.TabTransponder.MostraIn(righe_[1]);
    m.TabPreferiti.MostraIn(righe_[2]);
}

void StaccaViste() {
    auto& viste = ServiziVista();
    for (Vista v : {Vista::Canali, Vista::Transponder, Vista::Preferiti})
        viste.Stacca(v);
}
