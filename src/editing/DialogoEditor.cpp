#include "editing/DialogoEditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "editing/CampoNumerico.h"
#include "editing/TestoQt.h"
#include "platform/qt/widget/VistaLista.h"

DialogoEditor::DialogoEditor(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    bOk_ = new QPushButton(TestoEtichetta(10), this);
    bOk_->setObjectName("BOk");
    bOk_->setDefault(true);
    bAnnulla_ = new QPushButton(TestoEtichetta(11), this);
    bAnnulla_->setObjectName("BAnnulla");
    bAnnulla_->setAutoDefault(false);
    connect(bOk_, &QPushButton::clicked, this, [this] { BOk_Click(); });
    connect(bAnnulla_, &QPushButton::clicked, this, &QDialog::reject);
}

void DialogoEditor::showEvent(QShowEvent* evento) {
    // The first showing: the dialog has loaded its record into the fields, and the user starts from here.
    if (!campi_.Ricordati()) campi_.Ricorda(*this);
    QDialog::showEvent(evento);
}

void DialogoEditor::MostraUnValoreAdattato(QComboBox* campo) {
    connect(campo, &QComboBox::activated, this, [this, campo] { campi_.Scelto(campo); });
}

void DialogoEditor::BOk_Click() {
    // Nothing changed: nothing to check either, a value the record holds stands as it is.
    if (!nuovo_ && campi_.Ricordati() && !campi_.Toccati(*this) && !CambiatoFuoriDaiCampi()) {
        reject();
        return;
    }
    if (ControllaCampi()) Conferma();
}

QLineEdit* DialogoEditor::NuovoCampo(const char* nome, int lunghezzaMassima) {
    auto* c = new QLineEdit(this);
    c->setObjectName(nome);
    if (lunghezzaMassima > 0) c->setMaxLength(lunghezzaMassima);
    return c;
}

void DialogoEditor::PrimoCampo(QWidget* campo) {
    // Ok is made first and so would take the keyboard: what the user types at once must land in a field, and
    // its spaces must press no button.
    campo->setFocus();
}

void DialogoEditor::AggiungiControllo(QWidget* campo, std::function<bool()> verifica) {
    controlli_.push_back({campo, std::move(verifica)});
    campo->installEventFilter(this);
}

void DialogoEditor::ControlloNumero(QLineEdit* campo, double minimo, double massimo,
                                    std::function<void(QLineEdit*)> dopo) {
    AggiungiControllo(campo, [campo, minimo, massimo, dopo] {
        std::string testo = campo->text().toStdString();
        const bool valido = VerificaNumero(testo, minimo, massimo);
        campo->setText(QString::fromStdString(testo));
        if (!valido) {
            AvvisoIntervallo(QString::number(minimo, 'f', 0).toStdString(),
                             QString::number(massimo, 'f', 0).toStdString());
            return false;
        }
        if (dopo) dopo(campo);
        return true;
    });
}

void DialogoEditor::EnterAllaLista(QWidget* lista) {
    liste_.push_back(lista);
    lista->installEventFilter(this);
}

void DialogoEditor::ListaCheApre(VistaLista* lista, std::function<void()> apri) {
    connect(lista, &VistaLista::DoppioClic, this, [apri] { apri(); });
    listeCheAprono_.emplace_back(lista->Vista(), std::move(apri));
    EnterAllaLista(lista->Vista());
}

bool DialogoEditor::ControllaCampi() {
    for (auto& c : controlli_) {
        // A value the record holds is written back as it is, whatever range the field would ask of a typed one.
        if (!c.campo->isEnabled() || !Toccato(c.campo)) continue;
        if (!c.verifica()) {
            c.campo->setFocus();
            return false;
        }
    }
    return true;
}

void DialogoEditor::Verifica(QWidget* campo) {
    if (!Toccato(campo)) return;
    for (auto& c : controlli_)
        if (c.campo == campo && !c.verifica()) {
            campo->setFocus();
            return;
        }
}

bool DialogoEditor::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        for (const auto& [lista, apri] : listeCheAprono_)
            if (lista == w && (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)) {
                apri();
                return true;
            }
    }
    if (std::find(liste_.begin(), liste_.end(), w) != liste_.end()) {
        if (evento->type() == QEvent::FocusIn) bOk_->setDefault(false);
        if (evento->type() == QEvent::FocusOut) bOk_->setDefault(true);
    }
    if (evento->type() == QEvent::FocusOut && w) {
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        QWidget* verso = QApplication::focusWidget();
        const bool altraFinestra = motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason;
        const bool pulsante = verso == bOk_ || verso == bAnnulla_;
        const bool controllato =
            std::any_of(controlli_.begin(), controlli_.end(), [w](const Controllo& c) { return c.campo == w; });
        // The check runs once the focus has settled, so that its message and the focus it gives back do not
        // interfere with the move in progress.
        if (controllato && !altraFinestra && !pulsante && isVisible())
            QTimer::singleShot(0, this, [this, w] {
                if (isVisible() && result() == 0) Verifica(w);
            });
    }
    return QDialog::eventFilter(oggetto, evento);
}
