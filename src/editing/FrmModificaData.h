// The list-date dialog: the list header's date, or an area code with a version number in its place.
#pragma once

#include "editing/DialogoEditor.h"

class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QRadioButton;

class FrmModificaData : public DialogoEditor {
    Q_OBJECT
public:
    explicit FrmModificaData(QWidget* parent = nullptr);

    QCalendarWidget* Calendario() const { return calendar1_; }
    // Whether the calendar holds a chosen day (a stored date that is no calendar date opens without one).
    bool DataScelta() const { return dataScelta_; }
    void ScegliData(const QDate& data);

protected:
    void Conferma() override;

private:
    void OData_Click();
    void OVersione_Click();
    void NessunaData();

    QRadioButton* oData_;
    QRadioButton* oVersione_;
    QCalendarWidget* calendar1_;
    QComboBox* cAreaCode_;
    QLineEdit* tVersione_;
    bool dataScelta_ = false;
    bool impostando_ = false;
};
