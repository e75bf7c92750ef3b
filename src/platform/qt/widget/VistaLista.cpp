#include "platform/qt/widget/VistaLista.h"

#include <QBrush>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegion>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "model/PostoVista.h"
#include "platform/programma/ErroreRuntime.h"
#include "platform/qt/widget/ChiaveTrascinamento.h"
#include "platform/qt/widget/ModelloVistaLista.h"
#include "platform/qt/widget/TestoPiuLargo.h"

void RigaVista::ColoraTutto(const QColor& colore, bool grassetto) {
    for (auto& c : celle) {
        c.colore = colore;
        c.grassetto = grassetto;
    }
}

CellaVista& RigaVista::Cella(int k) {
    if (static_cast<int>(celle.size()) <= k) celle.resize(static_cast<std::size_t>(k) + 1);
    return celle[static_cast<std::size_t>(k)];
}

namespace {

// The MIME type of a drag of rows; its data is the key of the view the rows come from.
const QString TipoRighe = QStringLiteral("application/x-vestrelle-righe");

// Who moves a view's current row, for as long as a key, a click or the program's own write to the item view lasts;
// the move before it comes back after.
class MossaPerOra {
public:
    MossaPerOra(MossaCorrente* mossa, MossaCorrente durante)
        : mossa_(mossa), prima_(mossa ? *mossa : MossaCorrente::DellaVista) {
        if (mossa_) *mossa_ = durante;
    }
    ~MossaPerOra() {
        if (mossa_) *mossa_ = prima_;
    }
    MossaPerOra(const MossaPerOra&) = delete;
    MossaPerOra& operator=(const MossaPerOra&) = delete;

private:
    MossaCorrente* mossa_;
    MossaCorrente prima_;
};

MossaCorrente MossaDellUtente(const QInputEvent& evento) {
    return evento.modifiers() & Qt::ShiftModifier ? MossaCorrente::DellUtenteConShift : MossaCorrente::DellUtente;
}

// The item view of a VistaLista: its drags are started by the list view itself, so the rows dragged are never
// removed by the view; the keys and clicks it handles tell who moves its current row; a current row the program gives
// it moves its anchor there and leaves the selection as it is.
template <class Base> class VistaDellaLista : public Base {
public:
    using Base::Base;
    std::function<void()> avvia;
    MossaCorrente* mossa = nullptr;

protected:
    void startDrag(Qt::DropActions) override {
        if (avvia) avvia();
    }
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& indice,
                                                         const QEvent* evento) const override {
        if (mossa && *mossa == MossaCorrente::DelProgramma) return QItemSelectionModel::NoUpdate;
        return Base::selectionCommand(indice, evento);
    }
    // For as long as the item view handles the user's key or click, whatever moves its current row is the user.
    void keyPressEvent(QKeyEvent* evento) override {
        const MossaPerOra utente(mossa, MossaDellUtente(*evento));
        Base::keyPressEvent(evento);
    }
    // The clicks and the moves of the mouse reach the item view through its viewport.
    bool viewportEvent(QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const MossaPerOra utente(mossa, MossaDellUtente(static_cast<const QInputEvent&>(*evento)));
            return Base::viewportEvent(evento);
        }
        default:
            return Base::viewportEvent(evento);
        }
    }
};

// Every item of the list mode has the same fixed size, so a changed row needs a repaint of its own rectangle and
// never the new layout of all the items that the list view would otherwise run.
class ElencoUniforme : public VistaDellaLista<QListView> {
public:
    using VistaDellaLista<QListView>::VistaDellaLista;

protected:
    void dataChanged(const QModelIndex& alto, const QModelIndex& basso, const QList<int>& ruoli) override {
        QAbstractItemView::dataChanged(alto, basso, ruoli);
    }
    // The list view finds the region of a selection item by item, each through a full set of style options: marks
    // put on a whole list at once would cost a pass over every row. A selection of a few hundred rows or more
    // repaints the whole viewport instead, the most that any selection covers on screen.
    QRegion visualRegionForSelection(const QItemSelection& selezione) const override {
        constexpr qsizetype RigheInVista = 256;
        qsizetype righe = 0;
        for (const auto& tratto : selezione)
            if ((righe += tratto.height()) > RigheInVista) return QRegion(viewport()->rect());
        return VistaDellaLista<QListView>::visualRegionForSelection(selezione);
    }
};

using Dettagli = VistaDellaLista<QTreeView>;

// The delegate of a row's text edited in place. Qt's own takes a text confirmed with Return only once the event loop
// comes to it, so a key typed right after the Return (a Ctrl+Z typed with the name) reaches the field first, changes
// the text the view then takes and is lost to the view. Here Return takes the text at once, as Tab does: the next key
// finds the view, with the text confirmed.
class DelegatoEtichetta : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        auto* campo = qobject_cast<QWidget*>(oggetto);
        if (campo && evento->type() == QEvent::KeyPress) {
            const int tasto = static_cast<QKeyEvent*>(evento)->key();
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                emit commitData(campo);
                emit closeEditor(campo, QAbstractItemDelegate::SubmitModelCache);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(oggetto, evento);
    }
};

void Collega(QAbstractItemView* v, std::function<void()> avvia, MossaCorrente* mossa) {
    if (auto* e = dynamic_cast<ElencoUniforme*>(v)) {
        e->avvia = std::move(avvia);
        e->mossa = mossa;
    } else if (auto* d = dynamic_cast<Dettagli*>(v)) {
        d->avvia = std::move(avvia);
        d->mossa = mossa;
    }
}

QAbstractItemView* CreaVista(ModoVista modo, QWidget* parent) {
    if (modo == ModoVista::Elenco) {
        auto* v = new ElencoUniforme(parent);
        v->setViewMode(QListView::ListMode);
        v->setFlow(QListView::TopToBottom);
        v->setWrapping(true);
        v->setResizeMode(QListView::Adjust);
        // Every item has the size of the first: the layout of 32767 rows needs no per-row measuring.
        v->setUniformItemSizes(true);
        v->setMovement(QListView::Static);
        v->setSelectionRectVisible(true);
        return v;
    }
    auto* v = new Dettagli(parent);
    v->setRootIsDecorated(false);
    v->setItemsExpandable(false);
    v->setUniformRowHeights(true);
    v->setAllColumnsShowFocus(true);
    v->header()->setStretchLastSection(false);
    v->header()->setSectionsMovable(false);
    return v;
}

} // namespace

VistaLista::VistaLista(ModoVista modo, QWidget* parent)
    : QWidget(parent), modo_(modo), modello_(new ModelloVistaLista(this)), vista_(CreaVista(modo, this)),
      chiaveTrascinamento_(NuovaChiaveTrascinamento()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(vista_);
    setFocusProxy(vista_);
    vista_->setModel(modello_);
    vista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    vista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista_->setItemDelegate(new DelegatoEtichetta(vista_));
    vista_->setIconSize(QSize(16, 16));
    vista_->setTextElideMode(Qt::ElideRight);
    auto* sel = vista_->selectionModel();
    connect(sel, &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& s, const QItemSelection& d) {
                if (mossa_ == MossaCorrente::DelProgramma) return; // our own copy of the mirror into the view
                AggiornaSpecchio(s, d);
                emit SelezioneCambiata();
            });
    // The user acts on what the view shows: a selection the program changed must be on view first.
    vista_->installEventFilter(this);
    vista_->viewport()->installEventFilter(this);
    connect(sel, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i, const QModelIndex&) {
        if (mossa_ == MossaCorrente::DelProgramma) return;
        corrente_ = i.isValid() ? i.row() + 1 : 0;
        // A move with Shift held extends the selection from the anchor, which stays; any other makes it the new row.
        if (mossa_ != MossaCorrente::DellUtenteConShift) ancora_ = corrente_;
        ancoraNellaVista_ = ancora_;
        emit CorrenteCambiata(corrente_);
    });
    connect(vista_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { emit Cliccata(i.row() + 1); });
    connect(vista_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit DoppioClic(i.row() + 1); });
    Collega(
        vista_, [this] { AvviaTrascinamento(); }, &mossa_);
    modello_->etichettaConfermata = [this](int riga, const QString& testo) {
        etichettaConfermata_ = true;
        emit EtichettaModificata(riga + 1, testo, true);
    };
    // An edit closed without its text being confirmed (Escape) was abandoned.
    connect(vista_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this](QWidget*) {
        if (!etichettaConfermata_ && RigaValida(rigaModifica_)) emit EtichettaModificata(rigaModifica_, {}, false);
        etichettaConfermata_ = false;
    });
    if (auto* tv = qobject_cast<QTreeView*>(vista_)) {
        connect(tv->header(), &QHeaderView::sectionClicked, this, [this](int sezione) {
            if (!ordinamento_) return;
            const int colonna = sezione + 1;
            Ordina(colonna, colonna == colonnaOrdine_ ? !crescente_ : crescente_);
        });
    }
}

VistaLista::~VistaLista() = default;

void VistaLista::ImpostaRenderer(Renderer renderer) {
    modello_->ImpostaRenderer(std::move(renderer));
    DimenticaContenuto();
}
void VistaLista::ImpostaIcone(const std::vector<QPixmap>* icone) {
    icone_ = icone;
    modello_->ImpostaIcone(icone);
}
void VistaLista::MostraCaselle(bool mostra) {
    modello_->MostraCaselle(mostra);
}

void VistaLista::ImpostaLarghezzaElementi(int pixel) {
    int altezza = std::max(18, fontMetrics().height() + 2);
    modello_->ImpostaDimensioneElementi(QSize(pixel, altezza));
    if (auto* lv = qobject_cast<QListView*>(vista_)) lv->setGridSize(QSize(pixel + 6, altezza));
}

void VistaLista::AggiungiColonna(const QString& intestazione, double frazione, Qt::Alignment allineamento,
                                 const QString& campione) {
    modello_->AggiungiColonna({intestazione, allineamento});
    frazioni_.push_back(frazione);
    campioni_.push_back(campione);
    DimenticaContenuto();
    AdattaColonne();
}

void VistaLista::ImpostaIntestazione(int colonna, const QString& testo) {
    modello_->ImpostaIntestazione(colonna - 1, testo);
    AdattaColonne(); // a longer header needs more room
}

QString VistaLista::Intestazione(int colonna) const {
    const auto& c = modello_->Colonne();
    if (colonna < 1 || colonna > static_cast<int>(c.size())) return {};
    return c[static_cast<std::size_t>(colonna - 1)].intestazione;
}

int VistaLista::NumeroColonne() const {
    return static_cast<int>(modello_->Colonne().size());
}

int VistaLista::LarghezzaMinima(int colonna) const {
    auto* tv = qobject_cast<QTreeView*>(vista_);
    const auto i = static_cast<std::size_t>(colonna);
    int minima = tv ? tv->header()->sectionSizeHint(colonna) : 0;
    if (!campioni_[i].isEmpty() || (colonna == 0 && icone_)) {
        QFont grassetto = vista_->font();
        grassetto.setBold(true);
        int testo = QFontMetrics(grassetto).horizontalAdvance(campioni_[i]);
        if (colonna == 0 && icone_) testo += vista_->iconSize().width() + 4;
        // The item's own margins on both sides, as the view draws them.
        const int margine = 2 * (vista_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista_) + 1) + 2;
        minima = std::max(minima, testo + margine);
    }
    return minima;
}

// The rows' own texts, as far as a glance at the list reaches: a long list costs no more than its first rows.
constexpr int RigheMisurate = 2000;

int VistaLista::LarghezzaContenuto(int colonna) const {
    if (larghezzeContenuto_.size() != frazioni_.size() || vista_->font() != fontContenuto_) MisuraContenuto();
    const auto i = static_cast<std::size_t>(colonna);
    return i < larghezzeContenuto_.size() ? larghezzeContenuto_[i] : 0;
}

void VistaLista::MisuraContenuto() const {
    fontContenuto_ = vista_->font();
    QFont grassetto = fontContenuto_;
    grassetto.setBold(true);
    const std::size_t colonne = frazioni_.size();
    std::vector<TestoPiuLargo> testi(colonne, TestoPiuLargo(grassetto));
    const int righe = std::min(NumeroRighe(), RigheMisurate);
    for (int r = 0; r < righe; ++r) {
        const auto& celle = modello_->Riga(r).celle;
        for (std::size_t k = 0; k < std::min(colonne, celle.size()); ++k)
            testi[k].Aggiungi(celle[k].testo);
    }
    const int margine = 2 * (vista_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista_) + 1) + 2;
    larghezzeContenuto_.assign(colonne, 0);
    for (std::size_t k = 0; k < colonne; ++k)
        if (const int massima = testi[k].Larghezza(); massima > 0) larghezzeContenuto_[k] = massima + margine;
}

void VistaLista::DimenticaContenuto(int riga) {
    if (riga <= RigheMisurate) larghezzeContenuto_.clear();
}

VistaLista::MisureColonne VistaLista::Misura() const {
    const std::size_t n = frazioni_.size();
    MisureColonne m{std::vector<int>(n), std::vector<int>(n), std::vector<bool>(n)};
    for (std::size_t i = 0; i < n; ++i) {
        m.intestazioni[i] = LarghezzaMinima(static_cast<int>(i));
        m.nome[i] = campioni_[i].isEmpty() && !(i == 0 && icone_);
        m.minime[i] =
            m.nome[i] ? std::max(m.intestazioni[i], LarghezzaContenuto(static_cast<int>(i))) : m.intestazioni[i];
    }
    return m;
}

int VistaLista::LarghezzaStretta(int colonna, int minima) const {
    auto* tv = qobject_cast<QTreeView*>(vista_);
    const int intestazione = tv ? tv->header()->sectionSizeHint(colonna) : 0;
    return std::min(minima, std::max(intestazione, LarghezzaContenuto(colonna)));
}

int VistaLista::LarghezzaTestiInteri() const {
    const auto [intestazioni, minime, nome] = Misura();
    int totale = 0;
    for (std::size_t i = 0; i < minime.size(); ++i)
        totale += nome[i] ? minime[i] : LarghezzaStretta(static_cast<int>(i), minime[i]);
    return totale;
}

void VistaLista::AdattaColonne() {
    auto* tv = qobject_cast<QTreeView*>(vista_);
    if (!tv || frazioni_.empty()) return;
    // A view its frame hides is fitted when it is shown: a list filled behind another view costs no measuring of
    // texts no one sees, and its widths come from where it is shown.
    adattaAllaMostra_ = !isVisibleTo(window());
    if (adattaAllaMostra_) return;
    const int larghezza = vista_->viewport()->width();
    const std::size_t n = frazioni_.size();
    // References, not a structured binding: the lambda below reads nome, and clang 14 captures no binding.
    const MisureColonne misure = Misura();
    const std::vector<int>& intestazioni = misure.intestazioni;
    const std::vector<int>& minime = misure.minime;
    const std::vector<bool>& nome = misure.nome;
    std::vector<int> proporzionali(n), larghezze(n);
    int totale = 0;
    int totaleMinimo = 0; // every name whole, every other column as narrow as its texts allow
    double frazioniNomi = 0;
    double frazioniAltre = 0;
    for (std::size_t i = 0; i < n; ++i) {
        proporzionali[i] = static_cast<int>(larghezza * frazioni_[i]);
        // A column of a fixed kind of text takes its share, and room for its longest text; a name column takes
        // what its names need.
        larghezze[i] = nome[i] ? minime[i] : std::max(proporzionali[i], minime[i]);
        totale += larghezze[i];
        totaleMinimo += minime[i];
        (nome[i] ? frazioniNomi : frazioniAltre) += frazioni_[i];
    }
    // Spreads room over the columns of one kind by their shares, the last of them taking what rounding leaves.
    auto distribuisci = [&](int resto, bool aiNomi, double frazioni) {
        int dato = 0;
        std::size_t ultima = n;
        for (std::size_t i = 0; i < n; ++i)
            if (nome[i] == aiNomi) {
                const int parte = static_cast<int>(resto * frazioni_[i] / frazioni);
                larghezze[i] += parte;
                dato += parte;
                ultima = i;
            }
        if (ultima < n) larghezze[ultima] += resto - dato;
    };
    if (totale <= larghezza) {
        // Room left over goes to the name columns by their shares, so that no margin stays empty.
        if (frazioniNomi > 0) distribuisci(larghezza - totale, true, frazioniNomi);
    } else if (totaleMinimo <= larghezza) {
        // Too little room for every share: the other columns give up room down to what their texts need before a
        // single name is cut.
        larghezze = minime;
        if (frazioniAltre > 0) distribuisci(larghezza - totaleMinimo, false, frazioniAltre);
    } else {
        // Not even that fits: the other columns give up the room their widest possible text holds beyond what the
        // rows show, before a single name is cut.
        larghezze = minime;
        int totaleStretto = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!nome[i]) larghezze[i] = LarghezzaStretta(static_cast<int>(i), minime[i]);
            totaleStretto += larghezze[i];
        }
        if (totaleStretto <= larghezza) {
            if (frazioniAltre > 0) distribuisci(larghezza - totaleStretto, false, frazioniAltre);
        } else {
            // Then the name columns whose names need more than half their share are cut down to it, when that makes
            // the columns fit; when it cannot, the view scrolls sideways and no name is cut.
            // The cut is shared by the names in proportion to what each can give, so that no one name loses it all.
            std::vector<int> cedibili(n);
            int cedibile = 0;
            for (std::size_t i = 0; i < n; ++i)
                if (nome[i])
                    cedibile += cedibili[i] = std::max(0, minime[i] - std::max(intestazioni[i], proporzionali[i] / 2));
            const int eccesso = totaleStretto - larghezza;
            if (eccesso <= cedibile) {
                int tolto = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    const int ceduta = static_cast<int>(static_cast<long long>(eccesso) * cedibili[i] / cedibile);
                    larghezze[i] -= ceduta;
                    tolto += ceduta;
                }
                // What rounding left goes from the first names that can still give.
                for (std::size_t i = 0; i < n && tolto < eccesso; ++i) {
                    if (!nome[i]) continue;
                    const int ancora = std::min(eccesso - tolto, larghezze[i] - (minime[i] - cedibili[i]));
                    larghezze[i] -= ancora;
                    tolto += ancora;
                }
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        tv->header()->resizeSection(static_cast<int>(i), larghezze[i]);
}

// Rows added or redrawn one at a time (a reader, the favourites dialog) may bring longer names: the columns are
// fitted to them once, when the event loop runs again, not once per row.
void VistaLista::PianificaAdattamento() {
    if (daAdattare_ || frazioni_.empty()) return;
    daAdattare_ = true;
    QTimer::singleShot(0, this, [this] {
        daAdattare_ = false;
        AdattaColonne();
    });
}

void VistaLista::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    AdattaColonne();
}

void VistaLista::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (adattaAllaMostra_) AdattaColonne();
    if (RigaValida(rigaDaMostrare_)) Scorri(rigaDaMostrare_);
    rigaDaMostrare_ = 0;
}

int VistaLista::NumeroRighe() const {
    return modello_->rowCount();
}

void VistaLista::Riempi(int righe) {
    daSincronizzare_ = false; // the reset empties the view's selection and current item
    corrente_ = 0;
    ancora_ = 0;
    ancoraNellaVista_ = 0;
    rigaDaMostrare_ = 0;
    modello_->Riempi(righe);
    DimenticaContenuto();
    selezione_.assign(static_cast<std::size_t>(righe), 0);
    numSelezionati_ = 0;
    trattiValidi_ = false;
    // The name columns follow their new texts once the event loop runs again: the widths are only shown, and refills
    // that follow one another (keys typed as one, each showing another group) measure the texts once.
    if (adattaDopoRiempimento_)
        PianificaAdattamento();
    else
        AdattaColonne(); // the name columns follow their new texts
    if (ordinamento_) RiapplicaOrdine();
}

void VistaLista::AdattaDopoIlRiempimento(bool dopo) {
    adattaDopoRiempimento_ = dopo;
}

void VistaLista::AggiungiRiga() {
    modello_->AggiungiRiga();
    DimenticaContenuto(NumeroRighe());
    selezione_.push_back(0);
    PianificaAdattamento();
}

void VistaLista::CambiaRighe(const CambioRighe& cambio) {
    if (cambio.Nullo()) return;
    if (ordinamento_) return Riempi(cambio.NumeroDopo(NumeroRighe())); // a view in a column's order sorts afresh
    const int righe = NumeroRighe();
    {
        const MossaPerOra programma(&mossa_, MossaCorrente::DelProgramma);
        modello_->CambiaRighe(cambio);
        DimenticaContenuto();
    }
    if (cambio.Inserite() > 0) PianificaAdattamento();
    // Rows added after the last one move no mark (a reader adds its rows so, one at a time).
    if (cambio.Inserite() > 0 && cambio.Prima() > righe) {
        cambio.Applica(selezione_, char{0});
        return;
    }
    for (const auto& t : cambio.Tolte().FinoA(righe).Tratti())
        numSelezionati_ -=
            static_cast<int>(std::count(selezione_.begin() + t.da - 1, selezione_.begin() + t.a, char{1}));
    cambio.Applica(selezione_, char{0});
    trattiValidi_ = false;
    // The current row and the anchor follow the one rule of a place after rows came and went.
    const PostoVista dopo = PostoVista{corrente_, {}, ancora_ == corrente_ ? 0 : ancora_}.Dopo(cambio, righe);
    corrente_ = dopo.corrente;
    ancora_ = dopo.ancora != 0 ? dopo.ancora : dopo.corrente;
    ancoraNellaVista_ = -1;
    rigaDaMostrare_ = cambio.Riga(rigaDaMostrare_);
    rigaModifica_ = cambio.Riga(rigaModifica_);
    PianificaSincronia();
}

void VistaLista::Verifica(int riga) const {
    if (!RigaValida(riga)) throw ErroreRuntime::IndiceFuoriIntervallo();
}

QModelIndex VistaLista::Indice(int riga) const {
    return modello_->index(riga - 1, 0);
}

void VistaLista::Ridisegna(int riga) {
    Verifica(riga);
    modello_->Invalida(riga - 1);
    DimenticaContenuto(riga);
    PianificaAdattamento();
}

void VistaLista::RidisegnaTutto() {
    modello_->InvalidaTutto();
    DimenticaContenuto();
    PianificaAdattamento();
}

RigaVista VistaLista::Riga(int riga) const {
    Verifica(riga);
    return modello_->Riga(riga - 1);
}

RigaVista VistaLista::RigaDalRenderer(int riga) const {
    Verifica(riga);
    return modello_->RigaDelRenderer(modello_->RigaPropria(riga - 1));
}

QString VistaLista::TestoCella(int riga, int colonna) const {
    RigaVista r = Riga(riga);
    if (colonna < 1 || colonna > static_cast<int>(r.celle.size())) return {};
    return r.celle[static_cast<std::size_t>(colonna - 1)].testo;
}

void VistaLista::AggiornaSpecchio(const QItemSelection& selezionate, const QItemSelection& deselezionate) {
    auto applica = [this](const QItemSelection& s, char valore) {
        for (const auto& intervallo : s) {
            for (int r = intervallo.top(); r <= intervallo.bottom(); ++r) {
                if (r < 0 || r >= static_cast<int>(selezione_.size())) continue;
                char& v = selezione_[static_cast<std::size_t>(r)];
                if (v == valore) continue;
                v = valore;
                numSelezionati_ += valore ? 1 : -1;
            }
        }
    };
    applica(deselezionate, 0);
    applica(selezionate, 1);
    trattiValidi_ = false;
}

// The program's selection changes go to the mirror at once and reach the view's selection model in one step when
// the event loop runs again: a reader that marks 32767 rows one at a time then costs one update, not 32767.
void VistaLista::ImpostaNelloSpecchio(int riga, bool selezionata) {
    char& v = selezione_[static_cast<std::size_t>(riga - 1)];
    if ((v != 0) == selezionata) return;
    v = selezionata ? 1 : 0;
    numSelezionati_ += selezionata ? 1 : -1;
    trattiValidi_ = false;
}

void VistaLista::PianificaSincronia() {
    emit SelezioneCambiata();
    if (daSincronizzare_) return;
    daSincronizzare_ = true;
    QTimer::singleShot(0, this, [this] { Sincronizza(); });
}

void VistaLista::Sincronizza() {
    if (!daSincronizzare_) return;
    daSincronizzare_ = false;
    QItemSelection s;
    const int ultima = modello_->columnCount() - 1;
    for (const auto& t : Selezione().Tratti())
        s.append(QItemSelectionRange(modello_->index(t.da - 1, 0), modello_->index(t.a - 1, ultima)));
    const MossaPerOra programma(&mossa_, MossaCorrente::DelProgramma);
    auto* sel = vista_->selectionModel();
    if (ancoraNellaVista_ != ancora_ || sel->currentIndex().row() != corrente_ - 1) SincronizzaCorrente();
    sel->select(s, QItemSelectionModel::ClearAndSelect);
}

// The view's current index becomes the program's current row, and its anchor the program's anchor: a current index
// set without a selection command moves the anchor to it, one set on the selection model alone leaves the anchor
// where it is. Making a row current does not scroll to it: RendiVisibile does, where the program asks.
void VistaLista::SincronizzaCorrente() {
    ancoraNellaVista_ = ancora_;
    const bool scorre = vista_->hasAutoScroll();
    vista_->setAutoScroll(false);
    if (RigaValida(corrente_)) {
        vista_->setCurrentIndex(Indice(RigaValida(ancora_) ? ancora_ : corrente_));
        if (RigaValida(ancora_) && ancora_ != corrente_)
            vista_->selectionModel()->setCurrentIndex(Indice(corrente_), QItemSelectionModel::NoUpdate);
    } else {
        vista_->selectionModel()->clearCurrentIndex();
    }
    vista_->setAutoScroll(scorre);
}

const RigheScelte& VistaLista::Selezione() const {
    if (!trattiValidi_) tratti_ = RigheScelte::DaSegni(selezione_);
    trattiValidi_ = true;
    return tratti_;
}

bool VistaLista::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::Resize:
        // The viewport gets its width after the view itself, also when a hidden view is first shown.
        if (oggetto == vista_->viewport()) AdattaColonne();
        break;
    case QEvent::MouseButtonPress:
        Sincronizza();
        if (tastoDestro_ && oggetto == vista_->viewport() &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
            emit PremutoDestro(static_cast<QMouseEvent*>(evento)->position().toPoint());
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::FocusIn: // a view given the focus makes its first row current unless it has one already
        Sincronizza();
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        if (oggetto == vista_->viewport() && trascinamento_) return EventoTrascinamento(evento);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(oggetto, evento);
}

// Only rows dragged from this same view are taken. The events never reach the item view: its own handling (the
// scrolling it starts near its edges, its drop indicator) would move the view between two moves, while the handler
// scrolls and marks by its own rules.
bool VistaLista::EventoTrascinamento(QEvent* evento) {
    if (evento->type() == QEvent::DragLeave) {
        trascinamentoSopra_ = false;
        ImpostaRigaRilascio(0);
        return true;
    }
    auto* e = static_cast<QDropEvent*>(evento);
    if (!e->mimeData()->hasFormat(TipoRighe) || e->mimeData()->data(TipoRighe) != chiaveTrascinamento_) {
        e->ignore();
        return true;
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
    puntoTrascinamento_ = e->position().toPoint();
    // What the drop changes may scroll the view: the mark is cleared, not moved.
    trascinamentoSopra_ = evento->type() != QEvent::Drop;
    if (evento->type() == QEvent::Drop)
        emit Rilasciato(puntoTrascinamento_);
    else if (evento->type() == QEvent::DragMove)
        emit TrascinamentoSopra(puntoTrascinamento_);
    return true;
}

// A scroll under a pointer that stands still, the handler's own or any other, brings another row under it: the mark
// goes there, so that it shows where a drop lands whatever scrolled the view between two moves.
void VistaLista::SeguiScorrimento() {
    if (trascinamentoSopra_) ImpostaRigaRilascio(RigaInPunto(puntoTrascinamento_));
}

QMimeData* VistaLista::DatiTrascinamento() const {
    auto* dati = new QMimeData;
    dati->setData(TipoRighe, chiaveTrascinamento_);
    return dati;
}

void VistaLista::AvviaTrascinamento() {
    if (!trascinamento_ || ContaSelezionati() == 0) return;
    auto* trascina = new QDrag(vista_);
    trascina->setMimeData(DatiTrascinamento());
    trascina->exec(Qt::MoveAction);
    trascinamentoSopra_ = false;
    ImpostaRigaRilascio(0);
}

void VistaLista::AbilitaTrascinamento(bool abilita) {
    trascinamento_ = abilita;
    modello_->ImpostaTrascinabile(abilita);
    vista_->setDragEnabled(abilita);
    vista_->viewport()->setAcceptDrops(abilita);
    if (!abilita) return;
    for (QScrollBar* barra : {vista_->horizontalScrollBar(), vista_->verticalScrollBar()})
        connect(barra, &QScrollBar::valueChanged, this, &VistaLista::SeguiScorrimento, Qt::UniqueConnection);
}

void VistaLista::ImpostaRigaRilascio(int riga) {
    modello_->ImpostaRigaRilascio(RigaValida(riga) ? riga - 1 : -1);
}

int VistaLista::RigaRilascio() const {
    return modello_->RigaRilascio() + 1;
}

int VistaLista::PrimaRigaVisibile() const {
    return RigaInPunto(QPoint(2, 2));
}

void VistaLista::AbilitaModificaEtichette(bool abilita) {
    modello_->ImpostaModificabile(abilita);
}

void VistaLista::IniziaModificaEtichetta(int riga) {
    Verifica(riga);
    Sincronizza();
    etichettaConfermata_ = false;
    rigaModifica_ = riga;
    vista_->setFocus();
    vista_->edit(Indice(riga));
}

void VistaLista::ConfermaModificaEtichetta() {
    QWidget* campo = RigaValida(rigaModifica_) ? vista_->indexWidget(Indice(rigaModifica_)) : nullptr;
    if (!campo) return;
    QMetaObject::invokeMethod(vista_, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, campo));
    QMetaObject::invokeMethod(vista_, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, campo),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

void VistaLista::IntercettaTastoDestro(bool intercetta) {
    tastoDestro_ = intercetta;
    const auto politica = intercetta ? Qt::PreventContextMenu : Qt::DefaultContextMenu;
    vista_->setContextMenuPolicy(politica);
    vista_->viewport()->setContextMenuPolicy(politica);
}

void VistaLista::AbilitaOrdinamento(bool abilita) {
    ordinamento_ = abilita;
    if (auto* tv = qobject_cast<QTreeView*>(vista_)) {
        tv->header()->setSectionsClickable(abilita);
        tv->header()->setSortIndicatorShown(abilita);
    }
    if (abilita) Ordina(1, true);
}

void VistaLista::Ordina(int colonna, bool crescente) {
    colonnaOrdine_ = colonna;
    crescente_ = crescente;
    if (auto* tv = qobject_cast<QTreeView*>(vista_))
        tv->header()->setSortIndicator(colonna - 1, crescente ? Qt::AscendingOrder : Qt::DescendingOrder);
    RiapplicaOrdine();
}

// The rows in the order of the sort column's text; rows of equal text keep the renderer's order.
void VistaLista::RiapplicaOrdine() {
    const int n = NumeroRighe();
    std::vector<QString> testi(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        RigaVista riga = modello_->RigaDelRenderer(r);
        const auto k = static_cast<std::size_t>(colonnaOrdine_ - 1);
        if (k < riga.celle.size()) testi[static_cast<std::size_t>(r)] = riga.celle[k].testo;
    }
    std::vector<int> ordine(static_cast<std::size_t>(n));
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        const int c = QString::compare(testi[static_cast<std::size_t>(a)], testi[static_cast<std::size_t>(b)],
                                       Qt::CaseInsensitive);
        return crescente_ ? c < 0 : c > 0;
    });
    corrente_ = 0;
    ancora_ = 0;
    ancoraNellaVista_ = 0;
    daSincronizzare_ = false;
    modello_->ImpostaOrdine(std::move(ordine));
    DimenticaContenuto();
    std::fill(selezione_.begin(), selezione_.end(), 0);
    numSelezionati_ = 0;
    trattiValidi_ = false;
}

void VistaLista::Seleziona(int riga, bool selezionata) {
    Verifica(riga);
    if (selezionata) {
        corrente_ = riga;
        ancora_ = riga;
        ancoraNellaVista_ = -1;
    }
    ImpostaNelloSpecchio(riga, selezionata);
    PianificaSincronia();
}

bool VistaLista::Selezionata(int riga) const {
    Verifica(riga);
    return selezione_[static_cast<std::size_t>(riga - 1)] != 0;
}

void VistaLista::ImpostaSelezione(const RigheScelte& righe) {
    if (numSelezionati_ > 0) std::fill(selezione_.begin(), selezione_.end(), 0);
    numSelezionati_ = 0;
    for (const auto& t : righe.Tratti()) {
        Verifica(t.da);
        Verifica(t.a);
        std::fill(selezione_.begin() + t.da - 1, selezione_.begin() + t.a, 1);
        numSelezionati_ += t.a - t.da + 1;
    }
    tratti_ = righe;
    trattiValidi_ = true;
    PianificaSincronia();
}

void VistaLista::DeselezionaTutto() {
    if (numSelezionati_ > 0) std::fill(selezione_.begin(), selezione_.end(), 0);
    numSelezionati_ = 0;
    trattiValidi_ = false;
    PianificaSincronia();
}

void VistaLista::SelezionaIntervallo(int da, int a, bool selezionate) {
    if (da > a) return;
    Verifica(da);
    Verifica(a);
    for (int r = da; r <= a; ++r)
        ImpostaNelloSpecchio(r, selezionate);
    PianificaSincronia();
}

int VistaLista::Corrente() const {
    return corrente_;
}

void VistaLista::ImpostaCorrente(int riga, int ancora) {
    if (riga != 0) Verifica(riga);
    if (ancora != 0) Verifica(ancora);
    corrente_ = riga;
    ancora_ = ancora != 0 ? ancora : riga;
    ancoraNellaVista_ = -1;
    PianificaSincronia();
}

void VistaLista::ImpostaFonteColore(std::function<QColor(int riga)> fonte, bool sottoElementi) {
    modello_->ImpostaFonteColore([fonte = std::move(fonte)](int riga) { return fonte(riga + 1); }, sottoElementi);
}

QColor VistaLista::ColoreTesto(int riga, int colonna) const {
    Verifica(riga);
    const QVariant colore = modello_->data(modello_->index(riga - 1, colonna - 1), Qt::ForegroundRole);
    return colore.isValid() ? colore.value<QBrush>().color() : QColor();
}

void VistaLista::Spunta(int riga, bool spuntata) {
    Verifica(riga);
    modello_->Spunta(riga - 1, spuntata);
}

bool VistaLista::Spuntata(int riga) const {
    Verifica(riga);
    return modello_->Spuntata(riga - 1);
}

void VistaLista::ImpostaSpunte(std::vector<char> spunte) {
    modello_->ImpostaSpunte(std::move(spunte));
}

void VistaLista::ImpostaFonteSpunte(std::function<bool(int riga)> fonte) {
    modello_->ImpostaFonteSpunte([fonte = std::move(fonte)](int riga) { return fonte(riga + 1); });
}

// The rows read what they show when they are painted: the rows in view are painted again. A change signal over every
// row would cost the item view a pass over the rows of a full list.
void VistaLista::RidisegnaInVista() {
    vista_->viewport()->update();
}

// A view laid out again after a refill, or shown only later, scrolls to the row once more when that is done.
void VistaLista::RendiVisibile(int riga) {
    Verifica(riga);
    if (riga == 1) return MostraInizio();
    const bool pianificato = RigaValida(rigaDaMostrare_);
    rigaDaMostrare_ = riga;
    if (!isVisible()) return;
    Scorri(riga);
    if (pianificato) return;
    QTimer::singleShot(0, this, [this] {
        if (RigaValida(rigaDaMostrare_) && isVisible()) Scorri(rigaDaMostrare_);
        rigaDaMostrare_ = 0;
    });
}

void VistaLista::MostraRigaSotto(int riga) {
    Verifica(riga);
    const bool tagliata = RettangoloRiga(riga).bottom() >= vista_->viewport()->height();
    RendiVisibile(tagliata || riga == NumeroRighe() ? riga : riga + 1);
}

// Row 1 lies where the scroll bars start, however the rows are laid out: the view goes back there without laying out
// every row to find it, which a new list of 32,767 rows would pay twice (here, then for the paint).
void VistaLista::MostraInizio() {
    rigaDaMostrare_ = 0;
    for (QScrollBar* barra : {vista_->horizontalScrollBar(), vista_->verticalScrollBar()})
        barra->setValue(barra->minimum());
}

void VistaLista::Scorri(int riga) {
    vista_->scrollTo(Indice(riga), QAbstractItemView::EnsureVisible);
}

int VistaLista::RigaInPunto(const QPoint& punto) const {
    QModelIndex i = vista_->indexAt(punto);
    return i.isValid() ? i.row() + 1 : 0;
}

QRect VistaLista::RettangoloRiga(int riga) const {
    Verifica(riga);
    return vista_->visualRect(Indice(riga));
}
