// What the item editors and the small dialogs of editing share: the Ok and Annulla buttons (Ok the default button,
// Escape and the close box cancel), and the checks of their fields. A field's check runs when the field loses the
// focus (not when the focus goes to Ok or Annulla, nor while another window is in front) and, all of them in
// order, when Ok is pressed: a value confirmed with Enter is checked as one typed and left. A failed check has
// shown its message; the field gets the focus back and the dialog stays open. Only a field the user changed is
// checked: a value the record holds is not the user's to mend before anything else can be changed.
// An editor shows what its record holds, and its Ok writes only what the user changed: with no field changed (and
// nothing else the editor keeps aside), Ok is an Annulla, so a record only looked at keeps every byte, and the list
// gets no undo step and no modified mark. An editor that makes a new record writes it whole.
#pragma once

#include <QDialog>

#include <functional>
#include <utility>
#include <vector>

#include "platform/qt/finestre/CampiToccati.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class VistaLista;

class DialogoEditor : public QDialog {
    Q_OBJECT
public:
    explicit DialogoEditor(QWidget* parent = nullptr);

    QPushButton* BOk() const { return bOk_; }
    QPushButton* BAnnulla() const { return bAnnulla_; }
    // Runs every field's check in order; false at the first that fails.
    bool ControllaCampi();

    // A list whose double click or Enter runs apri (the editor of the element on the current row); Enter belongs
    // to the list while it has the focus.
    void ListaCheApre(VistaLista* lista, std::function<void()> apri);

protected:
    // The dialog's own Ok, run once every field passed its check, when the user changed something.
    virtual void Conferma() = 0;
    // What the editor changed outside its fields (a working copy another dialog edits) since it was shown.
    virtual bool CambiatoFuoriDaiCampi() const { return false; }
    // The dialog makes a new record: its Ok writes every field, touched or not.
    void CreaUnNuovoRecord() { nuovo_ = true; }
    // Whether the user changed this field since the dialog was shown (always, for a new record): what Ok writes of
    // it, and the normalisations that go with it, are for a field the user changed.
    bool Toccato(const QWidget* campo) const { return nuovo_ || campi_.Toccato(campo); }
    // The field shows the record's value brought within its choices (a volume of 150 shown as 100): the user's pick
    // of any entry, the one shown included, is a change, so that the record gets what the user chose.
    void MostraUnValoreAdattato(QComboBox* campo);
    void showEvent(QShowEvent* evento) override;
    void AggiungiControllo(QWidget* campo, std::function<bool()> verifica);
    // The field that has the keyboard when the dialog opens (its first one, or the checked choice).
    void PrimoCampo(QWidget* campo);
    // A numeric field: decimal or "0x" hexadecimal input rewritten in decimal, within [minimo, massimo]; dopo runs
    // on the normalised text of a value in range.
    void ControlloNumero(QLineEdit* campo, double minimo, double massimo, std::function<void(QLineEdit*)> dopo = {});
    // While a list inside the dialog has the focus, Enter belongs to it and Ok is not the default button.
    void EnterAllaLista(QWidget* lista);
    QLineEdit* NuovoCampo(const char* nome, int lunghezzaMassima = 0);

    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    struct Controllo {
        QWidget* campo;
        std::function<bool()> verifica;
    };
    void Verifica(QWidget* campo);
    void BOk_Click();
    std::vector<Controllo> controlli_;
    std::vector<QWidget*> liste_;
    std::vector<std::pair<QWidget*, std::function<void()>>> listeCheAprono_;
    QPushButton* bOk_;
    QPushButton* bAnnulla_;
    // The fields as the dialog showed them first.
    CampiToccati campi_;
    bool nuovo_ = false;
};
