/*
 * Feeds a combo box from a model that holds just a count and a function, and calls the function
 * each time a text is asked for, keeping no copy.
 */
#include "selection/VociTendina.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QComboBox>
#include <QListView>

namespace {

class ModelloVoci : public QAbstractListModel {
public:
    ModelloVoci(int voci, std::function<QString(int)> testo, QObject* parent)
        : QAbstractListModel(parent), voci_(voci), testo_(std::move(testo)) {}

    // The list is flat: an entry has no children, so a valid parent counts 0 rows.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : voci_; }
    QVariant data(const QModelIndex& indice, int ruolo) const override {
        if (!indice.isValid() || indice.row() >= voci_) return {};
        if (ruolo == Qt::DisplayRole || ruolo == Qt::EditRole) return testo_(indice.row());
        return {};
    }

private:
    // Fixed at construction: a table that changes its length needs a new call of RiempiTendina.
    int voci_;
    std::function<QString(int)> testo_;
};

} // namespace

void RiempiTendina(QComboBox* tendina, int voci, std::function<QString(int)> testo) {
    // The combo box is the model's parent and deletes it with itself, so whatever testo refers to
    // must last as long as the box.
    tendina->setModel(new ModelloVoci(voci, std::move(testo), tendina));
    // Every entry is one line high: the drop-down measures none of them.
    if (auto* elenco = qobject_cast<QListView*>(tendina->view())) elenco->setUniformItemSizes(true);
}
