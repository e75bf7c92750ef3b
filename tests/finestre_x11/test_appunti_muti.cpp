// Another program holds the desktop's clipboard and answers nothing, as a program hung or a remote desktop's clipboard
// bridge stalled does: the program starts beside it, and a key typed while it keeps the program's question unanswered
// acts as it comes; the answer that comes late gives "Incolla da Clipboard" its text, and the holder is asked once.
// So with the text fields of Find: a paste by Ctrl+V, the field's menu and a middle click wait on no holder of the
// clipboard or of the selection, and paste their text once they have answered. Under a real window manager, which
// gives the windows the keyboard.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DesktopX11.h"
#include "SessioneAppunti.h"
#include "SessioneCampiAppunti.h"
#include "support/ModelloDiProva.h"
#include "support/NomiCasi.h"

namespace {

struct CasoAppunti {
    const char* nome;
    GestoreFinestre gestore;
    PresaAppunti presa;
};

void PrintTo(const CasoAppunti& c, std::ostream* os) {
    *os << c.nome;
}

class AppuntiMutiX11 : public ::testing::TestWithParam<CasoAppunti> {
protected:
    void SetUp() override {
        if (const std::string mancanti = DesktopX11::ProgrammiMancanti(GetParam().gestore); !mancanti.empty())
            GTEST_SKIP() << "not installed: " << mancanti << " (./tools/prepara.sh installs them)";
        desktop_ = std::make_unique<DesktopX11>(GetParam().gestore, QSize(800, 600), 0);
        ASSERT_EQ(desktop_->Errore(), "");
    }

    std::unique_ptr<DesktopX11> desktop_;
};

TEST_P(AppuntiMutiX11, UnTastoAgisceSubitoELaRispostaTardaSiIncolla) {
    EXPECT_TRUE(EseguiSessioneAppunti(GetParam().presa, CartellaTemporanea() + "/Vestrelle.ini"))
        << "the session failed: its error output says where";
}

TEST_P(AppuntiMutiX11, UnCampoIncollaSenzaAspettareELaRispostaTardaSiIncolla) {
    EXPECT_TRUE(EseguiSessioneCampiAppunti(GetParam().presa, CartellaTemporanea() + "/Vestrelle.ini"))
        << "the session failed: its error output says where";
}

const CasoAppunti Casi[] = {
    {"Openbox_PrimaDellAvvio", GestoreFinestre::Openbox, PresaAppunti::PrimaDellAvvio},
    {"Openbox_ConLaFinestraMostrata", GestoreFinestre::Openbox, PresaAppunti::ConLaFinestraMostrata},
    {"Xfwm4_ConLaFinestraMostrata", GestoreFinestre::Xfwm4, PresaAppunti::ConLaFinestraMostrata},
};
INSTANTIATE_TEST_SUITE_P(Desktop, AppuntiMutiX11, ::testing::ValuesIn(Casi), NomeDelCaso());

} // namespace
