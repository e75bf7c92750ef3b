// The import and export pickers: one option button per format in three columns, the action button and Annulla.
// The chosen option's number is Indice() after the dialog closed, -1 when it was cancelled (Annulla, Esc or the
// close box). Options whose format the program cannot read or write yet are shown disabled; an option that cannot
// work on this machine (an outside file or program missing) stays where it is, enabled, but is not preselected.
// The option that has the keyboard is always the checked one, so Return runs the option the user sees; each
// enabled option has an access key of its own while one of its characters is free.
#pragma once

#include <QDialog>

#include <span>
#include <vector>

#include "exchange/ScelteFormati.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

class FrmSceltaFormato : public QDialog {
    Q_OBJECT
public:
    int Indice() const { return indice_; }
    QRadioButton* Opzione(int indice) const { return opzioni_[static_cast<std::size_t>(indice)]; }
    QPushButton* BConferma() const { return conferma_; }
    QPushButton* BAnnulla() const { return annulla_; }

protected:
    FrmSceltaFormato(std::span<const SceltaFormato> scelte, bool (*disponibile)(const SceltaFormato&),
                     bool (*funzionaQui)(const SceltaFormato&), int etichettaTitolo, int etichettaConferma,
                     QWidget* padre);
    void reject() override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Scegli(int indice);
    void AssegnaTasti(const std::vector<int>& ordine);

    std::vector<QRadioButton*> opzioni_;
    QButtonGroup* gruppo_ = nullptr;
    QPushButton* conferma_ = nullptr;
    QPushButton* annulla_ = nullptr;
    int indice_ = 0;
};

class FrmImporta : public FrmSceltaFormato {
    Q_OBJECT
public:
    explicit FrmImporta(QWidget* padre = nullptr);
};

class FrmEsporta : public FrmSceltaFormato {
    Q_OBJECT
public:
    explicit FrmEsporta(QWidget* padre = nullptr);
};
