// Keys typed as one in the groups view, each showing another group: every key finds the entries of the group it
// shows, the entries' texts are measured for their columns once the keys stop, not at every group they pass, and the
// columns then fit the entries of the group shown.
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeView>

#include <string>

#include "PostoDiProva.h"
#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "support/qt/TastiInsieme.h"

namespace {

using TastiInsiemeGruppi = PostoDiProva;

constexpr int VociPerGruppo = 300;
constexpr int ColonnaNome = 2; // of the entries view, counted from 0

TEST_F(TastiInsiemeGruppi, LeVociSiMisuranoUnaVoltaQuandoITastiSiFermano) {
    ListaLunga(4 * VociPerGruppo);
    auto& m = Lista();
    const std::string lungo = "Un canale dal nome molto lungo, che allarga la colonna dei nomi";
    ImpostaNome(m.TabCanali.Scrivi(3), lungo);
    m.TabPreferiti.clear();
    for (int g = 0; g < 4; ++g) {
        DatiPreferito p;
        ImpostaNome(p, "Gruppo " + std::to_string(g + 1));
        for (int k = 0; k < VociPerGruppo; ++k) {
            const auto c = static_cast<std::int16_t>(g + 4 * k); // the long name is the last group's first entry
            p.AggiungiVoce(c, m.TabCanali[static_cast<std::size_t>(c)].IdCanale);
        }
        m.TabPreferiti.push_back(p);
    }
    f().RiempiListaPreferiti();
    RicominciaUndo();
    // The entries view counts the rows drawn, each as its entry's name.
    auto& voci = vista(Vista::CanaliPre);
    int disegnate = 0;
    voci.ImpostaRenderer([&](int riga, RigaVista& r) {
        ++disegnate;
        const auto& g = Lista().TabPreferiti.at(static_cast<std::size_t>(f().GruppoDelleVoci()));
        const auto& c = Lista().TabCanali.at(static_cast<std::size_t>(g.IndiciCanali.at(riga - 1)));
        r.Cella(ColonnaNome).testo = QString::fromStdString(TogliBlankDestra(c.Nome));
    });
    Clic(Vista::Preferiti, 1);
    Elabora();
    disegnate = 0;

    DigitaInsieme(f().windowHandle(), {{Qt::Key_Down},
                                       {Qt::Key_Down},
                                       {Qt::Key_Down},
                                       {Qt::Key_Up},
                                       {Qt::Key_Up},
                                       {Qt::Key_Up},
                                       {Qt::Key_Down},
                                       {Qt::Key_Down},
                                       {Qt::Key_Down}});
    Elabora();
    ASSERT_EQ(vista(Vista::Preferiti).Corrente(), 4);
    ASSERT_TRUE(f().MostraLeVociDi(3));
    ASSERT_EQ(voci.NumeroRighe(), VociPerGruppo);
    // Nine groups shown, one measured: the rows drawn are those of the last group, once.
    EXPECT_LE(disegnate, VociPerGruppo) << "the entries were measured at every group the keys passed";
    auto* tv = qobject_cast<QTreeView*>(voci.Vista());
    ASSERT_NE(tv, nullptr);
    QFont grassetto = tv->font();
    grassetto.setBold(true);
    EXPECT_GE(tv->header()->sectionSize(ColonnaNome),
              QFontMetrics(grassetto).horizontalAdvance(QString::fromStdString(lungo)))
        << "the names' column does not fit the entries of the group shown";
}

} // namespace
