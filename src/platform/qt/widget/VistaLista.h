// A list view over a table that the program keeps elsewhere: the rows are not stored in the view but drawn on
// demand by a renderer that reads the table, so a refill only sets the number of rows and a redraw invalidates one
// row. It behaves like the list views the commands expect: rows counted from 1, a current item apart from the
// selection, extended multiple selection, per-row and per-cell colour and bold, small icons from an image list,
// display-only check boxes, list mode (items flowing in columns) or report mode with columns, ensure-visible and
// hit testing, in-place editing of a row's text, internal drag and drop of rows and rows shown in the order of a
// column. No widget and no item object exists per row.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "model/CambioRighe.h"
#include "model/RigheScelte.h"

class QAbstractItemView;
class QItemSelection;
class QMimeData;
class QModelIndex;
class ModelloVistaLista;

struct CellaVista {
    QString testo;
    QColor colore; // not valid: the view's own text colour
    bool grassetto = false;
    bool operator==(const CellaVista&) const = default;
};

// One row as a renderer draws it: cell 0 is the row's own text, cell k its sub-item k.
struct RigaVista {
    std::vector<CellaVista> celle;
    int icona = 0; // image of the view's image list, counted from 1; 0 for none

    // Gives every cell (the row and its sub-items) the same colour and face.
    void ColoraTutto(const QColor& colore, bool grassetto);
    CellaVista& Cella(int k);
    bool operator==(const RigaVista&) const = default;
};

// Who is moving a view's current row: the item view on its own (a focus it takes, rows it lost), the program giving
// the view the place it keeps, or the user's key or click, with Shift held or not. The row Shift extends a selection
// from follows every move but one the user makes with Shift.
enum class MossaCorrente { DellaVista, DelProgramma, DellUtente, DellUtenteConShift };

enum class ModoVista {
    Elenco,   // small icon and one text per row, items flowing top to bottom in columns
    Dettagli, // one line per row with columns and a header
};

class VistaLista : public QWidget {
    Q_OBJECT
public:
    // Draws row riga (from 1) into the given row, which arrives empty.
    using Renderer = std::function<void(int riga, RigaVista& uscita)>;

    explicit VistaLista(ModoVista modo, QWidget* parent = nullptr);
    ~VistaLista() override;

    void ImpostaRenderer(Renderer renderer);
    // The image list; icons[i] is image i + 1. The vector must outlive the view.
    void ImpostaIcone(const std::vector<QPixmap>* icone);
    void MostraCaselle(bool mostra);
    // The width of the items in list mode, in pixels.
    void ImpostaLarghezzaElementi(int pixel);

    // Columns of report mode. A column's width is the view's width times its fraction, set when it is added and
    // again by AdattaColonne, which a resize of the view and a refill run, and added or redrawn rows once the event
    // loop runs again. A column is never narrower than its header, nor than campione (the widest text it is meant
    // to show) in the view's font, bold included; a column without a campione (a name) is as wide as its names. When
    // the view is too narrow for that, the other columns give up their shares down to their texts first; only then
    // are names cut, down to half their share, and when even that does not fit the view scrolls sideways.
    void AggiungiColonna(const QString& intestazione, double frazione, Qt::Alignment allineamento,
                         const QString& campione = {});
    void ImpostaIntestazione(int colonna, const QString& testo); // colonna counted from 1
    QString Intestazione(int colonna) const;
    int NumeroColonne() const;
    void AdattaColonne();
    // The width the columns need to show every header and every text the rows hold whole, none wider than that.
    int LarghezzaTestiInteri() const;

    // Rows.
    int NumeroRighe() const;
    void Riempi(int righe); // removes every row, then holds righe rows to be drawn; no selection, no current
    // A refill fits the columns to the new rows once the event loop runs again, not at once: for a view refilled at
    // every key of a burst (the entries of each group the keys pass), whose widths are only shown, the texts are
    // measured once the keys stop.
    void AdattaDopoIlRiempimento(bool dopo);
    void AggiungiRiga();
    // Rows put in or taken out: every row keeps what it shows and its marks, selected, current or the row Shift
    // extends from; a current row taken out gives way to the row now where it stood.
    void CambiaRighe(const CambioRighe& cambio);
    void Ridisegna(int riga);
    void RidisegnaTutto();
    bool RigaValida(int riga) const { return riga >= 1 && riga <= NumeroRighe(); }
    // The row as the view shows it: drawn by the renderer the first time it was asked for, and again once redrawn.
    RigaVista Riga(int riga) const;
    // The row as the renderer draws it now, whatever the view keeps of it.
    RigaVista RigaDalRenderer(int riga) const;
    QString TestoCella(int riga, int colonna) const; // colonna counted from 1

    // Selection and current item. Selecting a row also makes it the current one.
    void Seleziona(int riga, bool selezionata);
    bool Selezionata(int riga) const;
    void DeselezionaTutto();
    void SelezionaIntervallo(int da, int a, bool selezionate);
    int Corrente() const; // 0 when there is none
    // Row riga (0: none) becomes the current item, selected or not as it was; the row that Shift with the arrow keys
    // extends a selection from becomes ancora, or riga itself when ancora is 0, as a row the program makes current by
    // selecting it does.
    void ImpostaCorrente(int riga, int ancora = 0);
    // The row that Shift with the arrow keys or a click extends a selection from (0: none): the current row, unless
    // the user extended a selection from another one with Shift held.
    int Ancora() const { return ancora_; }
    // The selected rows, made again from the selection only after it changed.
    const RigheScelte& Selezione() const;
    // Exactly the rows given are selected; the current item stays.
    void ImpostaSelezione(const RigheScelte& righe);
    int ContaSelezionati() const { return numSelezionati_; }
    // Brings the view's selection in line with the rows the program selected (done by itself when the event loop
    // runs and before the user clicks or types in the view).
    void Sincronizza();

    // A fore colour that rows show instead of their renderer's, read for a row (counted from 1) where it is drawn:
    // fonte gives it, not valid for a row in its renderer's colours. The row's own text shows it and, with
    // sottoElementi, its sub-items too.
    void ImpostaFonteColore(std::function<QColor(int riga)> fonte, bool sottoElementi);
    // The colour the text of a cell is shown in (colonna counted from 1); not valid for the view's own text colour.
    QColor ColoreTesto(int riga, int colonna) const;

    // Check boxes; they only display what the program sets, or what fonte reads for a row (counted from 1) where the
    // box is drawn.
    void Spunta(int riga, bool spuntata);
    bool Spuntata(int riga) const;
    void ImpostaSpunte(std::vector<char> spunte);
    void ImpostaFonteSpunte(std::function<bool(int riga)> fonte);
    // The rows in view painted again, for what they read where they are drawn (boxes and colours from their sources)
    // may have changed.
    void RidisegnaInVista();

    void RendiVisibile(int riga);
    // One row further down from row riga, the row under a pointer at the bottom edge: the row after it comes into
    // view, or riga itself while the edge cuts it (bringing the row after a cut one into view would scroll by two).
    void MostraRigaSotto(int riga);
    // The row at a point of the view's viewport, 0 when there is none.
    int RigaInPunto(const QPoint& punto) const;
    QRect RettangoloRiga(int riga) const;

    // The first row in view (the row at the view's top-left corner), 0 when there is none.
    int PrimaRigaVisibile() const;

    // Internal drag and drop: the user drags the selected rows and drops them on a row of this same view; the view
    // reports the pointer while they move over it (TrascinamentoSopra) and where they are dropped (Rilasciato), and
    // refuses anything else (files, rows of another view). What moves is the handler's business.
    void AbilitaTrascinamento(bool abilita);
    // The data a drag of this view's rows carries, the caller's to delete: a drop is taken only when it carries it.
    QMimeData* DatiTrascinamento() const;
    // The row a drop would hit, shown highlighted; 0 clears the mark. While rows are dragged over the view, the mark
    // follows every scroll of the view to the row then under the pointer.
    void ImpostaRigaRilascio(int riga);
    int RigaRilascio() const;

    // In-place editing of a row's own text, started only by the program. The result reaches EtichettaModificata,
    // confirmed (Enter or leaving the field) or abandoned (Escape); the view never changes a text by itself.
    void AbilitaModificaEtichette(bool abilita);
    void IniziaModificaEtichetta(int riga);
    // A text being typed in a row is confirmed now, as leaving the field confirms it.
    void ConfermaModificaEtichetta();

    // A right-button press is reported by PremutoDestro instead of changing the selection.
    void IntercettaTastoDestro(bool intercetta);

    // Report mode: the rows are shown in the order of one column's text (letter case ignored), at first the first
    // column ascending; a click on a header makes that column the sort column, or flips the order when it already
    // is. Rows are then counted in the order shown; the renderer is still asked for its own row numbers.
    void AbilitaOrdinamento(bool abilita);
    void Ordina(int colonna, bool crescente); // colonna counted from 1
    int ColonnaOrdinamento() const { return colonnaOrdine_; }
    bool OrdineCrescente() const { return crescente_; }

    QAbstractItemView* Vista() const { return vista_; }
    ModoVista Modo() const { return modo_; }

signals:
    void SelezioneCambiata();
    void CorrenteCambiata(int riga);
    void Cliccata(int riga);
    void DoppioClic(int riga);
    void TrascinamentoSopra(const QPoint& punto);
    void Rilasciato(const QPoint& punto);
    void EtichettaModificata(int riga, const QString& testo, bool confermata);
    void PremutoDestro(const QPoint& punto);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    struct MisureColonne {
        std::vector<int> intestazioni; // the header, or campione
        std::vector<int> minime;       // that, or for a name column its longest name when wider
        std::vector<bool> nome;        // a column without a campione
    };
    MisureColonne Misura() const;
    int LarghezzaMinima(int colonna) const;    // colonna counted from 0
    int LarghezzaContenuto(int colonna) const; // the widest text of the column's rows; colonna from 0
    // Every column's widest text, measured in one pass over the rows, kept until the rows, the columns or the font
    // change: fitting the columns asks for them many times as a window is built, shown and laid out.
    void MisuraContenuto() const;
    void DimenticaContenuto(int riga = 0); // riga: the one row redrawn; 0: any number of rows
    // A column of a fixed kind of text as narrow as its header and the texts its rows show allow, at most minima.
    int LarghezzaStretta(int colonna, int minima) const;
    void AggiornaSpecchio(const QItemSelection& selezionate, const QItemSelection& deselezionate);
    void ImpostaNelloSpecchio(int riga, bool selezionata);
    void PianificaSincronia();
    void SincronizzaCorrente();
    void Scorri(int riga);
    void MostraInizio();
    void PianificaAdattamento();
    QModelIndex Indice(int riga) const;
    void Verifica(int riga) const;
    void AvviaTrascinamento();
    bool EventoTrascinamento(QEvent* evento);
    void SeguiScorrimento();
    void RiapplicaOrdine();

    ModoVista modo_;
    ModelloVistaLista* modello_;
    QAbstractItemView* vista_;
    std::vector<double> frazioni_;
    std::vector<QString> campioni_;
    mutable std::vector<int> larghezzeContenuto_; // by column; empty until measured again
    mutable QFont fontContenuto_;                 // the view's font they were measured in
    const std::vector<QPixmap>* icone_ = nullptr;
    std::vector<char> selezione_; // mirror of the selection model, for constant-time queries
    int numSelezionati_ = 0;
    mutable RigheScelte tratti_; // the mirror's runs, made again after a change
    mutable bool trattiValidi_ = true;
    int corrente_ = 0;         // the current row as the program and the user last set it
    int ancora_ = 0;           // the row Shift extends a selection from
    int ancoraNellaVista_ = 0; // the row the item view extends from, as it was last given or learned; -1: not known
    MossaCorrente mossa_ = MossaCorrente::DellaVista;
    bool adattaDopoRiempimento_ = false;
    int rigaDaMostrare_ = 0; // to scroll into view once the view is shown
    bool daSincronizzare_ = false;
    bool daAdattare_ = false;
    bool adattaAllaMostra_ = false; // filled while its frame hid it: fitted when shown
    bool trascinamento_ = false;
    const QByteArray chiaveTrascinamento_; // what this view's drags carry, unlike any other view's in any process
    bool trascinamentoSopra_ = false;      // this view's rows are dragged over it, the pointer at puntoTrascinamento_
    QPoint puntoTrascinamento_;
    bool tastoDestro_ = false;
    bool etichettaConfermata_ = false;
    int rigaModifica_ = 0;
    bool ordinamento_ = false;
    int colonnaOrdine_ = 1;
    bool crescente_ = true;
};
