#include "model/RigheDelleTabelle.h"

#include "model/Modello.h"
#include "model/ServiziVista.h"

namespace {

class RigheDellaVista final : public RigheDiTabella {
public:
    explicit RigheDellaVista(Vista vista) : vista_(vista) {}

    void Cambiate(const CambioRighe& cambio, std::size_t erano) override {
        auto& viste = ServiziVista();
        if (cambio.Nullo() || viste.NumeroRighe(vista_) != static_cast<int>(erano)) return;
        viste.CambiaRighe(vista_, cambio);
    }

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
