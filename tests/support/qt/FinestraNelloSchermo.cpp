#include "support/qt/FinestraNelloSchermo.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>

#include <sstream>
#include <string>

namespace {

std::string Descrivi(const QRect& r) {
    std::ostringstream s;
    s << r.width() << "x" << r.height() << " at (" << r.x() << ", " << r.y() << ")";
    return s.str();
}

QRect SulloSchermo(const QWidget& w) {
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

} // namespace

::testing::AssertionResult EntraNelloSchermo(const QMessageBox& box) {
    const QRect spazio = box.screen()->availableGeometry();
    const QRect cornice = box.frameGeometry();
    if (!spazio.contains(cornice))
        return ::testing::AssertionFailure()
               << "the box's frame " << Descrivi(cornice) << " is not within the screen's room " << Descrivi(spazio);
    const QRect interno = SulloSchermo(box);
    for (const QAbstractButton* pulsante : box.buttons()) {
        const QRect r = SulloSchermo(*pulsante);
        if (!pulsante->isVisible() || !interno.contains(r))
            return ::testing::AssertionFailure() << "the button \"" << pulsante->text().toStdString() << "\" "
                                                 << Descrivi(r) << " is not shown within the box " << Descrivi(interno);
    }
    return ::testing::AssertionSuccess();
}
