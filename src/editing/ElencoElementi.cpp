/*
 * Keeps the table indexes accepted by a filter and turns a list row back into one of them. Riempi
 * collects the indexes before it gives the list its row count, because ElementoDellaRiga looks
 * them up by position.
 */
#include "editing/ElencoElementi.h"

#include "editing/DialogoEditor.h"
#include "platform/qt/widget/VistaLista.h"

ElencoElementi::ElencoElementi(DialogoEditor& editor, VistaLista* vista, std::function<void()> apri) : vista_(vista) {
    vista_->AbilitaOrdinamento(true);
    editor.ListaCheApre(vista_, std::move(apri));
}

void ElencoElementi::Riempi(int numero, const std::function<bool(int)>& scelto) {
    elementi_.clear();
    for (int i = 0; i < numero; ++i)
        if (scelto(i)) elementi_.push_back(i);
    vista_->Riempi(static_cast<int>(elementi_.size()));
}

int ElencoElementi::ElementoDellaRiga(int riga, int numero) const {
    if (riga < 1 || riga > static_cast<int>(elementi_.size())) return -1;
    const int i = elementi_[static_cast<std::size_t>(riga - 1)];
    return i >= 0 && i < numero ? i : -1;
}

int ElencoElementi::ElementoCorrente(int numero) const {
    const int riga = vista_->Corrente();
    if (vista_->NumeroRighe() == 0 || riga == 0) return -1;
    // Read from the number shown, as sorting can change a row's place: "0012" gives 11, and text
    // that is no number gives -1.
    const int i = vista_->TestoCella(riga, 1).toInt() - 1;
    return i >= 0 && i < numero ? i : -1;
}

QString ElencoElementi::NumeroElemento(int indice) {
    return QStringLiteral("%1").arg(indice + 1, 4, 10, QLatin1Char('0'));
}
