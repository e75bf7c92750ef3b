// The item model behind a VistaLista: a row count, the columns, the check marks, and a cache of the rows the
// renderer drew. A row is drawn the first time the view asks for it and again after it was invalidated.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QSize>

#include <functional>
#include <vector>

#include "model/CambioRighe.h"
#include "platform/qt/widget/VistaLista.h"

class ModelloVistaLista : public QAbstractTableModel {
public:
    struct Colonna {
        QString intestazione;
        Qt::Alignment allineamento;
    };

    explicit ModelloVistaLista(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    void ImpostaRenderer(VistaLista::Renderer renderer) { renderer_ = std::move(renderer); }
    void ImpostaIcone(const std::vector<QPixmap>* icone) { icone_ = icone; }
    void MostraCaselle(bool mostra) { caselle_ = mostra; }
    void ImpostaDimensioneElementi(QSize dimensione) { dimensioneElementi_ = dimensione; }

    void AggiungiColonna(const Colonna& colonna);
    void ImpostaIntestazione(int colonna, const QString& testo);
    const std::vector<Colonna>& Colonne() const { return colonne_; }

    void Riempi(int righe);
    void AggiungiRiga();
    // Rows put in or taken out, in the renderer's own order (a model shown in another order takes it afresh): every
    // row keeps its drawing, its check mark and its colour, and the views move their selection and current item with
    // their rows. Rows taken out in many runs reset the views instead, which then need their marks given back.
    void CambiaRighe(const CambioRighe& cambio);
    void Invalida(int riga); // 0-based
    void InvalidaTutto();
    const RigaVista& Riga(int riga) const; // 0-based, drawn when needed

    // Rows shown in another order: ordine[k] is the renderer's row (0-based) shown at row k; empty for its own.
    void ImpostaOrdine(std::vector<int> ordine);
    // A row drawn afresh outside the cache, by the renderer's own numbering (0-based).
    RigaVista RigaDelRenderer(int riga) const;
    // The renderer's own row (0-based) shown at row riga (0-based).
    int RigaPropria(int riga) const { return ordine_.empty() ? riga : ordine_[static_cast<std::size_t>(riga)]; }
    void ImpostaRigaRilascio(int riga); // 0-based, -1 for none
    int RigaRilascio() const { return rigaRilascio_; }
    void ImpostaModificabile(bool modificabile) { modificabile_ = modificabile; }
    void ImpostaTrascinabile(bool trascinabile) { trascinabile_ = trascinabile; }
    bool setData(const QModelIndex& indice, const QVariant& valore, int ruolo) override;
    // Receives the text an in-place edit confirmed; the model keeps its own.
    std::function<void(int riga, const QString& testo)> etichettaConfermata;
    // A colour that rows show instead of their renderer's, read where each row is drawn: fonte gives it for a row by
    // the renderer's own numbering (0-based), not valid for a row in its renderer's colours; with sottoElementi the
    // row's sub-items show it too.
    void ImpostaFonteColore(std::function<QColor(int riga)> fonte, bool sottoElementi) {
        fonteColore_ = std::move(fonte);
        coloreSottoElementi_ = sottoElementi;
    }

    void Spunta(int riga, bool spuntata);
    bool Spuntata(int riga) const;
    void ImpostaSpunte(std::vector<char> spunte);
    // The check boxes read where they are drawn, by the renderer's own row numbers (0-based), instead of kept.
    void ImpostaFonteSpunte(std::function<bool(int riga)> fonte) { fonteSpunte_ = std::move(fonte); }

private:
    void SeguiCambio(const CambioRighe& cambio);
    VistaLista::Renderer renderer_;
    const std::vector<QPixmap>* icone_ = nullptr;
    std::vector<Colonna> colonne_;
    int righe_ = 0;
    mutable std::vector<RigaVista> cache_;
    mutable std::vector<char> disegnata_;
    std::vector<char> spunte_;
    std::function<bool(int riga)> fonteSpunte_;
    std::function<QColor(int riga)> fonteColore_;
    bool coloreSottoElementi_ = false;
    bool caselle_ = false;
    QSize dimensioneElementi_;
    QFont grassetto_;
    std::vector<int> ordine_;
    int rigaRilascio_ = -1;
    bool modificabile_ = false;
    bool trascinabile_ = false;
};
