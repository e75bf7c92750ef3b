/*
 * Joins the dialogs' Qt controls to the model's Windows-1252 strings and hangs behaviour on
 * controls through event filters instead of subclasses. SuEvento installs a filter;
 * SelezionaAllIngresso and ControllaAllUscita are built on it. A focus loss that UscitaVerso
 * accepts leads, once the event loop runs again, to ControllaCampo, which normalizes the text,
 * judges it and may take the focus back.
 */
#include "selection/AiutiDialogo.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "model/AiutiTesto.h"
#include "model/Formattatore.h"
#include "model/Impostazioni.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Messaggi.h"
#include "platform/qt/widget/VistaLista.h"
#include "selection/ControlloNumero.h"

namespace {

// The filter is a child of the object it watches, so Qt deletes both together and nobody has to
// keep the pointer. The handler must not be empty: calling an empty std::function throws.
class FiltroEventi : public QObject {
public:
    FiltroEventi(QObject* oggetto, std::function<bool(QEvent*)> gestore)
        : QObject(oggetto), gestore_(std::move(gestore)) {
        oggetto->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override { return gestore_(evento); }

private:
    std::function<bool(QEvent*)> gestore_;
};

// The focus left for another control of the same window, by the user: not for a message box or a popup, and not
// while the window closes.
bool UscitaVerso(QLineEdit* campo, QEvent* evento) {
    if (evento->type() != QEvent::FocusOut) return false;
    switch (static_cast<QFocusEvent*>(evento)->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return campo->window()->isVisible();
    // Popup, menu bar and window activation changes end here, so opening the field's context menu
    // or switching to another program starts no check.
    default:
        return false;
    }
}

} // namespace

QString TestoQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252AUtf8(cp1252));
}

std::string TestoCp(const QString& testo) {
    return Utf8ACp1252(testo.toStdString());
}

QString Etichetta(int indice) {
    return TestoQt(TestiLabel[static_cast<std::size_t>(indice)]);
}

QColor ColoreElementoQt(int elemento) {
    // Red is in the lowest byte: 0x0000FF gives pure red and 0xFF0000 pure blue.
    const std::int32_t c = ColoreElemento[static_cast<std::size_t>(elemento)];
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void PrendiIconaPrincipale(QWidget* dialogo, QWidget* padre) {
    if (padre) dialogo->setWindowIcon(padre->window()->windowIcon());
}

void ScegliPrimaRiga(VistaLista& lista) {
    if (lista.NumeroRighe() > 0) lista.Seleziona(1, true);
}

void SuEvento(QObject* oggetto, std::function<bool(QEvent*)> gestore) {
    new FiltroEventi(oggetto, std::move(gestore));
}

bool ControllaCampo(QLineEdit* campo, std::int64_t minimo, std::int64_t massimo) {
    std::string testo = TestoCp(campo->text());
    const bool valido = NumeroNellIntervallo(testo, minimo, massimo);
    // The normalized text is shown even when the value is refused, so the user sees the number
    // that was judged.
    campo->setText(TestoQt(testo));
    if (valido) return true;
    AvvisaMessaggio(Cp1252AUtf8(sPrintF(TestiMsg[17], {std::to_string(minimo), std::to_string(massimo)})));
    campo->setFocus(Qt::OtherFocusReason);
    SelezionaTesto(*campo);
    return false;
}

void ControllaAllUscita(QLineEdit* campo, std::int64_t minimo, std::int64_t massimo) {
    SelezionaAllIngresso(campo);
    SuEvento(campo, [campo, minimo, massimo](QEvent* e) {
        if (UscitaVerso(campo, e)) {
            // The focus change runs to its end first; the check may then take the focus back.
            QTimer::singleShot(0, campo, [campo, minimo, massimo] {
                // In the meantime the field may have been disabled or its window hidden. Having
                // campo as the timer's context also drops the call if the field is destroyed
                // first.
                if (campo->isEnabled() && campo->window()->isVisible()) ControllaCampo(campo, minimo, massimo);
            });
        }
        // False lets the event go on to the filter that SelezionaAllIngresso put on the same
        // field, and to the field itself.
        return false;
    });
}

void SelezionaAllIngresso(QLineEdit* campo) {
    SuEvento(campo, [campo](QEvent* e) {
        if (e->type() == QEvent::FocusIn) SelezionaTesto(*campo);
        return false;
    });
}
