// What the bulk editors share: every field has a tick box that enables the controls holding its value, and Ok is
// enabled while at least one box is ticked.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

class SpunteCampi {
public:
    // The Ok button ("BOk", the default one) and the Cancel button ("BAnnulla") in a row on the right.
    QHBoxLayout* CreaPulsanti(QPushButton*& ok, QPushButton*& annulla);
    // The box counts for Ok; what else it does is the window's.
    void Aggiungi(QCheckBox* spunta) { spunte_.push_back(spunta); }
    // The box counts for Ok and enables controlli, which stay disabled until it is ticked; fuoco (when given)
    // gets the focus as the box is ticked.
    void Collega(QCheckBox* spunta, std::vector<QWidget*> controlli, QWidget* fuoco);
    // Each box of a pair enables its one control and gives it the focus.
    void Collega(std::initializer_list<std::pair<QCheckBox*, QWidget*>> coppie);
    // Ok is enabled while at least one box is ticked.
    void AbilitaOk() const;

private:
    std::vector<QCheckBox*> spunte_;
    QPushButton* ok_ = nullptr;
};
