// When the program moves the main window back itself: only where the window manager brought a window shown maximised
// from the start, and never normal since, back in the very frame it had maximised, reaching beyond the room, elsewhere
// than its normal placement. Each row takes one condition away from the case where all hold.
#include <gtest/gtest.h>

#include <ostream>

#include "mainwindow/PostoNormalePerso.h"
#include "support/NomiCasi.h"

namespace {

// icewm on an 800x600 screen brings back the main window shown maximised from the start in its maximised frame, the
// borders off the screen, though its normal placement is elsewhere.
VistaDelPosto RiportataDaIcewm() {
    VistaDelPosto vista;
    vista.corniceIngrandita = QRect(-4, -4, 808, 608);
    vista.cornice = QRect(-4, -4, 808, 608);
    vista.stanza = QRect(0, 0, 800, 600);
    vista.posto = QRect(-4, -4, 800, 578);
    vista.normale = QRect(40, 60, 600, 400);
    return vista;
}

struct Caso {
    const char* nome;
    VistaDelPosto vista;
    bool perso;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

Caso Con(const char* nome, bool perso, void (*cambia)(VistaDelPosto&)) {
    VistaDelPosto vista = RiportataDaIcewm();
    cambia(vista);
    return {nome, vista, perso};
}

const Caso Casi[] = {
    Con("NellaCorniceIngranditaOltreLaStanza", true, [](VistaDelPosto&) {}),
    Con("UnPostoNormaleGiaVisto", false, [](VistaDelPosto& v) { v.postoVisto = true; }),
    Con("MaiMostrataIngrandita", false, [](VistaDelPosto& v) { v.corniceIngrandita.reset(); }),
    // Beyond the room too, but not the maximised frame: a frame the window manager drew anew.
    Con("UnAltraCornice", false, [](VistaDelPosto& v) { v.cornice = QRect(-4, -4, 808, 590); }),
    // xfwm4 tells the restore's state before it moves the frame: in between, the maximised frame, within the room.
    Con("LaCorniceIngranditaNellaStanza", false,
        [](VistaDelPosto& v) { v.corniceIngrandita = v.cornice = QRect(0, 0, 800, 600); }),
    Con("SenzaSchermo", false, [](VistaDelPosto& v) { v.stanza.reset(); }),
    Con("Ridotta", false, [](VistaDelPosto& v) { v.ridotta = true; }),
    Con("AncoraIngrandita", false, [](VistaDelPosto& v) { v.ingrandita = true; }),
    Con("GiaAlPostoNormale", false, [](VistaDelPosto& v) { v.posto = v.normale; }),
};

class PostoNormalePersoCasi : public ::testing::TestWithParam<Caso> {};

TEST_P(PostoNormalePersoCasi, IlProgrammaRiportaLaFinestraSoloSePerso) {
    EXPECT_EQ(PostoNormalePerso(GetParam().vista), GetParam().perso);
}

INSTANTIATE_TEST_SUITE_P(Casi, PostoNormalePersoCasi, ::testing::ValuesIn(Casi), NomeDelCaso());

} // namespace
