/*
 * Plays a user's actions on the main window, keys and mouse as Qt events sent to the widgets
 * themselves. The list builders change the model first, then refill the views and restart undo, so
 * a test begins from a settled base. The input helpers finish by running the event loop, so the
 * views are read after pending work.
 */
#include "PostoDiProva.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

#include "model/Modello.h"
#include "model/Undo.h"

void PostoDiProva::SetUp() {
    FinestraDiProva::SetUp();
    ApriListaDiProva();
    SalvaStatoIniziale();
}

void PostoDiProva::Tasto(int tasto, Qt::KeyboardModifiers modificatori) {
    QWidget* fuoco = QApplication::focusWidget();
    ASSERT_NE(fuoco, nullptr) << "no widget has the keyboard";
    QTest::keyClick(fuoco, static_cast<Qt::Key>(tasto), modificatori);
    Elabora();
}

void PostoDiProva::Fuoco(Vista v) {
    QApplication::setActiveWindow(finestra.get());
    // The entries are reached by showing the groups view; the focus then goes to the entries' own
    // list.
    f().MostraVista(v == Vista::CanaliPre ? Vista::Preferiti : v);
    vista(v).setFocus();
    Elabora();
    ASSERT_EQ(QApplication::focusWidget(), vista(v).Vista());
}

bool PostoDiProva::InVista(Vista v, int riga) {
    // A row only partly inside the viewport counts as on screen.
    return vista(v).Vista()->viewport()->rect().intersects(vista(v).RettangoloRiga(riga));
}

void PostoDiProva::ListaLunga(int n) {
    auto& m = Lista();
    // A copy, not a reference: the table holding the original is cleared next.
    const DatiCanale modello = m.TabCanali[0];
    m.TabCanali.clear();
    for (int i = 1; i <= n; ++i) {
        DatiCanale c = modello;
        ImpostaNome(c, "Ch " + std::to_string(i));
        // Ids follow the names from 1 while positions start at 0: "Ch 3" has id 3 at position 2.
        c.IdCanale = static_cast<std::int16_t>(i);
        m.TabCanali.push_back(c);
    }
    RicollegaPreferiti();
    f().RiempiListaCanali();
    f().RiempiListaPreferiti();
    RicominciaUndo();
    Elabora();
}

void PostoDiProva::GruppoTerzo() {
    auto& m = Lista();
    DatiPreferito terzo;
    ImpostaNome(terzo, "Terzo");
    for (std::int16_t c = 0; c < 6; ++c)
        terzo.AggiungiVoce(c, m.TabCanali[static_cast<std::size_t>(c)].IdCanale);
    m.TabPreferiti.push_back(terzo);
    f().RiempiListaPreferiti();
    RicominciaUndo();
}

void PostoDiProva::ListaConTerzoGruppo() {
    ApriListaDiProva();
    GruppoTerzo();
    // The group comes first because the entries view shows the current group's entries; row 2
    // there is then the channel at position 1.
    Clic(Vista::Preferiti, 3);
    Clic(Vista::CanaliPre, 2);
}

void PostoDiProva::Clic(Vista v, int riga) {
    vista(v).DeselezionaTutto();
    vista(v).Seleziona(riga, true);
    vista(v).RendiVisibile(riga);
    Fuoco(v);
}

std::pair<int, PostoDiProva::Righe> PostoDiProva::Posto(Vista v) {
    Elabora();
    return {vista(v).Corrente(), f().RigheSelezionate(v)};
}

void PostoDiProva::ClicMouse(Vista v, int riga, Qt::KeyboardModifiers modificatori) {
    Fuoco(v);
    // Nothing here scrolls, so the row must already be on screen.
    QTest::mouseClick(vista(v).Vista()->viewport(), Qt::LeftButton, modificatori,
                      vista(v).RettangoloRiga(riga).center());
    Elabora();
}

void PostoDiProva::Trascina(Vista v, int riga) {
    // The events only borrow this data, so it must outlive all three.
    const std::unique_ptr<QMimeData> dati(vista(v).DatiTrascinamento());
    const QPoint p = vista(v).RettangoloRiga(riga).center();
    QWidget* righe = vista(v).Vista()->viewport();
    QDragEnterEvent entra(p, Qt::MoveAction, dati.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(righe, &entra);
    QDragMoveEvent muovi(p, Qt::MoveAction, dati.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(righe, &muovi);
    QDropEvent rilascia(QPointF(p), Qt::MoveAction, dati.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(righe, &rilascia);
    ASSERT_TRUE(rilascia.isAccepted());
    Elabora();
}

void PostoDiProva::Clicca(QWidget* w, QPoint punto) {
    ASSERT_NE(w, nullptr);
    // QPoint(0, 0) is null too, so asking for the top left corner clicks the centre.
    QTest::mouseClick(w, Qt::LeftButton, {}, punto.isNull() ? w->rect().center() : punto);
    Elabora();
}

void PostoDiProva::NuovoNomeEOk(QDialog& d) {
    auto* nome = d.findChild<QLineEdit*>("TNome");
    ASSERT_NE(nome, nullptr);
    // With the old name selected, the first typed letter replaces it.
    nome->selectAll();
    QTest::keyClicks(nome, "Nuovo");
    Clicca(d.findChild<QPushButton*>("BOk"));
}
