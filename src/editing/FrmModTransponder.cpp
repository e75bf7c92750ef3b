/*
 * Builds the dialog for one transponder, decodes its record into the widgets and, on Ok, encodes
 * the touched ones again. The transmission combo steers the rest: its choice enables the satellite
 * or the terrestrial fields, refills the FEC list and decides how the record is written. Loading
 * sets the widgets in a fixed order because selecting a transmission already runs that logic. When
 * modifying, a changed result goes into the table; when inserting, it stays in TmpTransponder for
 * the caller. The channel list opens the channel editor, which shares the model's mode, so the
 * mode and the working copy are saved around that call.
 */
#include "editing/FrmModTransponder.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <utility>

#include "editing/CampoNumerico.h"
#include "editing/Dialoghi.h"
#include "editing/ElencoElementi.h"
#include "editing/TestiEditori.h"
#include "editing/TestoQt.h"
#include "model/AiutiTesto.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/TestiFec.h"
#include "model/TestiViste.h"
#include "platform/qt/widget/VistaLista.h"

namespace {

constexpr int Terrestre = 3; // the last transmission item

// The lowest byte is red, the next green, the third blue: 0x00FF00 gives pure green.
QColor Colore(int elemento) {
    const std::int32_t c = ColoreElemento[static_cast<std::size_t>(elemento)];
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

double Valore(const QLineEdit* campo) {
    return ValoreTestoCampo(campo->text().toStdString());
}

// The colour of a channel row of the list: skipped, data, HD (the transponder's DVB-S2 bits), radio or TV, the
// scrambled ones of the last three one step further.
int ColoreRigaCanale(const DatiCanale& c, bool& grassetto) {
    grassetto = false;
    // The order of the tests is the priority: a skipped channel gets its own colour and bold type
    // even if it is also data, HD or scrambled.
    if (c.Flag & FlagSalta) {
        grassetto = true;
        return COL_CANALE_SALTATO;
    }
    // A channel counts as data when it has neither video nor audio PIDs, or when it has both but
    // the first of each is 0. A radio channel with audio PIDs and no video PID fails both
    // conditions and is coloured further down.
    const bool dati = (c.NumVPid == 0 && c.NumAPid == 0) || (c.NumVPid != 0 && c.NumAPid != 0 && !c.VPid.empty() &&
                                                             !c.APid.empty() && c.VPid[0] == 0 && c.APid[0] == 0);
    if (dati) return COL_CANALE_DATI;
    const auto& tab = Lista().TabTransponder;
    // The index is tested against the table before use, so a channel pointing at no existing
    // transponder is simply not HD.
    const bool hd = c.IndiceTransponder >= 0 && c.IndiceTransponder < static_cast<int>(tab.size()) &&
                    tab[static_cast<std::size_t>(c.IndiceTransponder)].DVBS2();
    const bool codificato = c.CAS > 0 || (c.Flag & FlagCodificato);
    // HD is decided before radio, so a radio channel on a DVB-S2 transponder takes the HD colour.
    int colore = hd ? COL_HD_LIBERO : (c.Flag & FlagRadio) ? COL_RADIO_LIBERO : COL_TV_LIBERO;
    // Relies on each scrambled colour directly following its free one in the numbering. Inserting
    // a colour between such a pair would break this sum.
    return codificato ? colore + 1 : colore;
}

} // namespace

FrmModTransponder::FrmModTransponder(std::int16_t transponder, QWidget* parent)
    : DialogoEditor(parent), transponder_(transponder) {
    setObjectName("FrmModTransponder");
    // Must precede Form_Load, which writes into these widgets and counts on the transmission
    // signal being connected.
    CreaControlli();
    Form_Load();
}

void FrmModTransponder::CreaControlli() {
    auto* principale = new QHBoxLayout(this);
    auto* g = new QGridLayout;
    principale->addLayout(g, 1);
    auto campo = [&](const char* nome, const QString& etichetta, int riga, int colonna, int lunghezza = 0) {
        auto* c = NuovoCampo(nome, lunghezza);
        g->addWidget(new QLabel(etichetta), riga, colonna);
        g->addWidget(c, riga, colonna + 1);
        return c;
    };
    auto lista = [&](const char* nome, const QString& etichetta, int riga, int colonna, QStringList voci) {
        auto* c = new QComboBox(this);
        c->setObjectName(nome);
        c->addItems(voci);
        g->addWidget(new QLabel(etichetta), riga, colonna);
        g->addWidget(c, riga, colonna + 1);
        return c;
    };
    labNumTr_ = new QLabel(this);
    labNumTr_->setObjectName("LabNumTr");
    g->addWidget(new QLabel(TestoEtichetta(2)), 0, 0);
    g->addWidget(labNumTr_, 0, 1);
    tNome_ = campo("TNome", TestoEtichetta(94), 1, 0, 255);
    tFrequenza_ = campo("TFrequenza", TestoEtichetta(90), 2, 0);
    cPolarita_ = lista("CPolarita", TestoEtichetta(91), 2, 2, {"V", "H", "R", "L"});
    // The positions carry meaning: Form_Load, CaricaFEC and ScriviCampi compare the index with 1,
    // 2 and Terrestre. Reordering the entries would change what gets stored.
    cTrasmissione_ =
        lista("CTrasmissione", TestoEtichetta(118), 3, 0, {"DVB-S", "DVB-S2 8PSK", "DVB-S2 QPSK", "Terrestrial"});
    tSR_ = campo("TSR", QStringLiteral("Symbol Rate"), 3, 2);
    // Left empty here because the entries depend on the transmission; CaricaFEC fills it.
    cFec_ = lista("CFec", QStringLiteral("Fec"), 4, 0, {});
    ckPilot_ = new QCheckBox(QStringLiteral("Pilot"), this);
    ckPilot_->setObjectName("CkPilot");
    g->addWidget(ckPilot_, 4, 3);
    cSpectrum_ = lista("CSpectrum", QStringLiteral("Spectrum"), 5, 0, {"Off", "On", "Auto"});
    // The index is the code stored for a terrestrial transponder, 0 for 8 MHz up to 3 for 5 MHz.
    // The record keeps it in SymbolRate.
    cBandwidth_ = lista("CBandwidth", QStringLiteral("Bandwidth"), 5, 2, {"8 MHz", "7 MHz", "6 MHz", "5 MHz"});
    tTID_ = campo("TTID", QStringLiteral("TID"), 6, 0);
    tNID_ = campo("TNID", QStringLiteral("NID"), 6, 2);
    tFreqDrift_ = campo("TFreqDrift", QStringLiteral("Freq Drift"), 7, 0);
    tGMTError_ = campo("TGMTError", QStringLiteral("GMT Error"), 7, 2);
    cSatellite_ = lista("CSatellite", TestoEtichetta(3), 8, 0, {});
    // lista placed the combo in one cell. It is removed before being added again over three
    // columns, so that the grid does not hold it twice.
    g->removeWidget(cSatellite_);
    g->addWidget(cSatellite_, 8, 1, 1, 3);
    auto* ok = new QHBoxLayout;
    ok->addStretch();
    ok->addWidget(BOk());
    ok->addWidget(BAnnulla());
    g->addLayout(ok, 9, 0, 1, 4);
    g->setRowStretch(10, 1);

    auto* destra = new QVBoxLayout;
    destra->addWidget(new QLabel(TestoEtichetta(1)));
    listaCanaliTr_ = new VistaLista(ModoVista::Dettagli, this);
    listaCanaliTr_->setObjectName("ListaCanaliTr");
    listaCanaliTr_->setMinimumWidth(360);
    destra->addWidget(listaCanaliTr_, 1);
    principale->addLayout(destra, 1);

    for (QLineEdit* c : {tFrequenza_, tSR_, tTID_, tNID_})
        ControlloNumero(c, 0, 65535);
    ControlloNumero(tFreqDrift_, 0, 255);
    // The upper limit is the largest unsigned 32-bit number, 2^32 - 1, written as a double because
    // it is beyond a 32-bit int.
    ControlloNumero(tGMTError_, 0, 4294967295.0);
    // Fires for selections made by code as well, provided the index really changes. Form_Load
    // depends on this to enable fields and fill the FEC list.
    connect(cTrasmissione_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { CTrasmissione_Click(); });

    listaCanaliTr_->AggiungiColonna(QStringLiteral("N."), 0.1, Qt::AlignLeft, QStringLiteral("0000"));
    listaCanaliTr_->AggiungiColonna(TestoEtichetta(120), 0.37, Qt::AlignLeft);
    listaCanaliTr_->AggiungiColonna(QStringLiteral("SID"), 0.15, Qt::AlignHCenter);
    listaCanaliTr_->AggiungiColonna(QStringLiteral("VPid"), 0.15, Qt::AlignHCenter);
    listaCanaliTr_->AggiungiColonna(QStringLiteral("APid"), 0.16, Qt::AlignHCenter);
    listaCanaliTr_->ImpostaRenderer([this](int r, RigaVista& riga) { RendiCanale(r, riga); });
    // The renderer and the fill both go through canali_, so it has to exist before Form_Load asks
    // for rows.
    canali_.emplace(*this, listaCanaliTr_, [this] { ListaCanaliTr_DblClick(); });
}

void FrmModTransponder::RendiCanale(int riga, RigaVista& r) const {
    const auto& m = Lista();
    // Turns the position in the filtered list into an index of TabCanali. When there is none the
    // row is left unfilled.
    const int i = canali_->ElementoDellaRiga(riga, m.NumCanali());
    if (i < 0) return;
    const auto& c = m.TabCanali[static_cast<std::size_t>(i)];
    r.Cella(0).testo = ElencoElementi::NumeroElemento(i);
    r.Cella(1).testo = DaCp1252(c.Nome);
    r.Cella(2).testo = QString::number(ValoreSenzaSegno(c.SID));
    r.Cella(3).testo = c.NumVPid > 0 && !c.VPid.empty() ? QString::number(c.VPid[0]) : QString();
    QString apid;
    if (c.NumAPid > 0 && !c.APid.empty()) {
        // Shows the low 14 bits of the first audio PID, so a stored 0x4101 appears as 257. With
        // three audio PIDs the cell reads "257 (3)".
        apid = QString::number(c.APid[0] & 0x3FFF);
        if (c.NumAPid >= 2) apid += QStringLiteral(" (%1)").arg(c.NumAPid);
    }
    r.Cella(4).testo = apid;
    bool grassetto = false;
    const int colore = ColoreRigaCanale(c, grassetto);
    r.ColoraTutto(Colore(colore), grassetto);
}

void FrmModTransponder::Form_Load() {
    auto& m = Lista();
    auto& t = m.TmpTransponder;
    const bool inserisci = m.ModoEditor == MODO_INSERISCI;
    setWindowTitle(TestoEtichetta(inserisci ? 71 : 70) + " " + TestoEtichetta(2));
    // A new transponder starts from a blank record with explicit markers in NID, ONID and
    // GMTError. An existing one is copied from the table, so cancelling leaves the table as it
    // was.
    if (inserisci) {
        t = DatiTransponder{};
        t.NID = -1;
        t.ONID = -1;
        t.GMTError = GMTNessuno;
    } else {
        t = m.TabTransponder.at(static_cast<std::size_t>(transponder_));
    }
    // 4. A transmission chosen here runs the user's choice, so the FEC list and its memory start from it.
    switch (t.PolModFec & 0x0C) {
    case 0x00:
        cTrasmissione_->setCurrentIndex(0);
        // The combo already stands at entry 0 after its creation, so selecting 0 sends no signal.
        // Without this call the FEC list would not be filled at this point and no previous
        // transmission would be remembered.
        CTrasmissione_Click();
        break;
    case 0x0C:
        cTrasmissione_->setCurrentIndex(1);
        break;
    case 0x04:
        cTrasmissione_->setCurrentIndex(2);
        break;
    // The remaining pattern, 0x08, matches no entry. CTrasmissione_Click returns early for an
    // empty selection, and the FEC list is then filled by the CaricaFEC call further down.
    default:
        cTrasmissione_->setCurrentIndex(-1);
        break;
    }
    // 5-7.
    labNumTr_->setText(QString::number(transponder_ + 1));
    tFrequenza_->setText(QString::number(ValoreSenzaSegno(t.Frequenza)));
    // The two lowest bits are the polarisation in the order of the list: 0 V, 1 H, 2 R, 3 L.
    cPolarita_->setCurrentIndex(t.PolModFec & 3);
    if (t.Terrestre()) {
        // Replaces the selection made from PolModFec above. The change fires CTrasmissione_Click,
        // which switches the satellite fields off.
        cTrasmissione_->setCurrentIndex(Terrestre);
        // A bandwidth code the list does not hold shows no entry and is kept unless one is chosen.
        cBandwidth_->setCurrentIndex(t.SymbolRate >= 0 && t.SymbolRate <= 3 ? t.SymbolRate : -1);
        tSR_->setText(QStringLiteral("0"));
    } else {
        cBandwidth_->setCurrentIndex(0);
        tSR_->setText(QString::number(ValoreSenzaSegno(t.SymbolRate)));
    }
    tTID_->setText(QString::number(ValoreSenzaSegno(t.TID)));
    tNID_->setText(QString::number(ValoreSenzaSegno(t.NID)));
    tFreqDrift_->setText(QString::number(t.FreqDrift));
    tGMTError_->setText(DaCp1252(TestoGMT(t.GMTError)));
    // A spectrum with bits past the two the list shows is shown by those two; the user's pick is written whole.
    if ((t.Spectrum & 3) <= 2 && t.Spectrum != (t.Spectrum & 3)) MostraUnValoreAdattato(cSpectrum_);
    // The value 3 has no entry and leaves the combo empty, while a stored 5 is shown by its low
    // bits, 1, as "On".
    cSpectrum_->setCurrentIndex((t.Spectrum & 3) <= 2 ? (t.Spectrum & 3) : -1);
    ckPilot_->setChecked((t.Pilot & 1) != 0);
    tNome_->setText(DaCp1252(t.Nome));
    // 8.
    AbilitaControlliSAT(!t.Terrestre());
    CaricaFEC();
    // 9. A satellite index the list does not hold shows no entry and is kept unless one is chosen.
    for (int s = 0; s < NumSlotSatelliti; ++s)
        cSatellite_->addItem(DaCp1252(RaddoppiaAmpersand(VoceSatellite(s))), s);
    cSatellite_->setCurrentIndex(t.Terrestre() ? 0 : t.IndiceSatellite < NumSlotSatelliti ? t.IndiceSatellite : -1);
    // 10-12.
    if (!inserisci) RiempiCanali();
    if (inserisci) CreaUnNuovoRecord();
    PrimoCampo(tNome_);
    m.OkTransponder = false;
}

void FrmModTransponder::RiempiCanali() {
    const auto& m = Lista();
    // Keeps the channels whose transponder index is this one. The row numbers that result are
    // translated back by canali_ wherever a channel is needed.
    canali_->Riempi(m.NumCanali(), [this, &m](int i) {
        return m.TabCanali[static_cast<std::size_t>(i)].IndiceTransponder == transponder_;
    });
}

// The satellite fields and the bandwidth exclude each other. CaricaFEC has to run afterwards where
// the pilot box matters, because it is enabled here without looking at DVB-S or DVB-S2.
void FrmModTransponder::AbilitaControlliSAT(bool valore) {
    for (QWidget* w : std::initializer_list<QWidget*>{cPolarita_, tSR_, cFec_, tTID_, tNID_, ckPilot_, cSatellite_})
        w->setEnabled(valore);
    cBandwidth_->setEnabled(!valore);
}

void FrmModTransponder::CTrasmissione_Click() {
    const int scelta = cTrasmissione_->currentIndex();
    if (scelta < 0) return;
    // Going terrestrial leaves the FEC list and trasmissionePrecedente_ alone. After DVB-S,
    // terrestrial, then DVB-S2, the previous transmission is still DVB-S.
    if (scelta == Terrestre) {
        AbilitaControlliSAT(false);
        return;
    }
    AbilitaControlliSAT(true);
    CaricaFEC();
    // Stored after CaricaFEC, which needs the earlier choice to work out which FEC entry follows
    // from the change.
    trasmissionePrecedente_ = scelta;
}

void FrmModTransponder::CaricaFEC() {
    // Read before the list is emptied, since clear() resets the index to -1. The signals are
    // blocked from there until the new entry is selected, so the refill does not announce itself
    // as a series of choices.
    const int ricordata = cFec_->currentIndex();
    const int scelta = cTrasmissione_->currentIndex();
    const bool s2 = scelta == 1 || scelta == 2;
    cFec_->blockSignals(true);
    cFec_->clear();
    if (s2)
        for (const char* f : VociFecDVBS2)
            cFec_->addItem(QString::fromLatin1(f));
    else
        for (const char* f : VociFecDVBS)
            cFec_->addItem(QString::fromLatin1(f));
    // Anything but the two DVB-S2 entries is passed as 0, so terrestrial and no selection are
    // treated like DVB-S, in line with the list just loaded.
    cFec_->setCurrentIndex(
        VoceFecDopoCambio(s2 ? scelta : 0, trasmissionePrecedente_, ricordata, Lista().TmpTransponder.PolModFec));
    cFec_->blockSignals(false);
    ckPilot_->setEnabled(s2);
}

void FrmModTransponder::Conferma() {
    auto& m = Lista();
    const bool modifica = m.ModoEditor == MODO_MODIFICA;
    // The table is tested again at this point because the index was given when the dialog opened.
    // A mismatch raises the error before anything is written.
    if (modifica && (transponder_ < 0 || static_cast<std::size_t>(transponder_) >= m.TabTransponder.size()))
        throw ErroreRuntime::IndiceFuoriIntervallo();
    // A field the user left alone keeps what the record holds, though the field may show it otherwise.
    const DatiTransponder prima =
        modifica ? m.TabTransponder[static_cast<std::size_t>(transponder_)] : m.TmpTransponder;
    DatiTransponder t = prima;
    ScriviCampi(t);
    // Filled in both modes, whereas the table is written in modify mode alone, and there only if
    // the record differs. For an insertion this copy is the result the caller picks up.
    m.TmpTransponder = t;
    if (modifica && t != prima) {
        m.TabTransponder.Scrivi(static_cast<std::size_t>(transponder_)) = t;
        ListaModificata();
    }
    m.OkTransponder = true;
    accept();
}

void FrmModTransponder::ScriviCampi(DatiTransponder& t) const {
    const auto& m = Lista();
    if (Toccato(tFrequenza_)) t.Frequenza = Campo16(Valore(tFrequenza_));
    const int scelta = cTrasmissione_->currentIndex();
    if (scelta != Terrestre) {
        // Polarisation, modulation and FEC share one byte, so touching any of the three rebuilds
        // it whole. H, "DVB-S2 8PSK" and FEC index 2 give 1 | 0x0C | (3 << 4) = 0x3D.
        if (Toccato(cPolarita_) || Toccato(cTrasmissione_) || Toccato(cFec_)) {
            int pmf = std::max(cPolarita_->currentIndex(), 0);
            if (scelta == 1) pmf |= 0x0C;
            if (scelta == 2) pmf |= 0x04;
            const int fec = cFec_->currentIndex();
            // The DVB-S2 list starts at code 1, hence the added one. In the DVB-S list the index
            // is the code itself, so index 3 writes 0x30, and entry 0 or an index past 5 leaves
            // the FEC bits at 0.
            if (scelta == 1 || scelta == 2) {
                if (fec >= 0) pmf |= (fec + 1) << 4;
            } else if (fec >= 1 && fec <= 5) {
                pmf |= fec << 4;
            }
            t.PolModFec = static_cast<Byte>(pmf);
        }
        // A changed transmission also forces this write: a terrestrial record holds its bandwidth
        // code in the same field, and a leftover 2 would otherwise become the symbol rate.
        if (Toccato(tSR_) || Toccato(cTrasmissione_)) t.SymbolRate = Campo16(Valore(tSR_));
        if (Toccato(tTID_)) t.TID = Campo16(Valore(tTID_));
        if (Toccato(tNID_)) {
            t.NID = Campo16(Valore(tNID_));
            // The dialog has no field for ONID; it follows NID whenever the user edits that one.
            t.ONID = t.NID;
        }
        if (Toccato(cSpectrum_) && cSpectrum_->currentIndex() >= 0)
            t.Spectrum = static_cast<std::int16_t>(cSpectrum_->currentIndex());
        // Replaces bit 0 and preserves the other bits of the byte, which the box does not show.
        if (Toccato(ckPilot_)) t.Pilot = static_cast<Byte>((t.Pilot & ~1) | (ckPilot_->isChecked() ? 1 : 0));
        // A satellite index the list could not show is kept unless a slot was chosen.
        if ((Toccato(cSatellite_) || Toccato(cTrasmissione_)) && cSatellite_->currentIndex() >= 0) {
            // The list was filled in slot order, so its index is the slot number. IdSatellite is
            // copied from the same slot to keep the two references in agreement.
            t.IndiceSatellite = static_cast<Byte>(cSatellite_->currentIndex());
            t.IdSatellite = m.TabSatelliti[t.IndiceSatellite].IdSatellite;
        }
    } else {
        // Turning a satellite transponder into a terrestrial one resets the fields that no longer
        // apply. A record that was terrestrial already skips this and keeps what it holds there.
        if (Toccato(cTrasmissione_)) {
            t.PolModFec = 0;
            t.IndiceSatellite = SatelliteTerrestre;
            t.NID = t.TID = t.ONID = 0;
            t.Riservato = 0;
            t.Pilot = 0;
            t.Spectrum = 0;
            t.IdSatellite = -1;
        }
        // A bandwidth code the list could not show is kept unless one was chosen.
        if ((Toccato(cBandwidth_) || Toccato(cTrasmissione_)) && cBandwidth_->currentIndex() >= 0)
            t.SymbolRate = static_cast<std::int16_t>(cBandwidth_->currentIndex());
    }
    if (Toccato(tFreqDrift_)) t.FreqDrift = static_cast<Byte>(Valore(tFreqDrift_));
    if (Toccato(tGMTError_)) t.GMTError = GMTDaValore(Valore(tGMTError_));
    if (Toccato(tNome_)) {
        t.Nome = TogliBlank(ACp1252(tNome_->text()));
        // Measured after the conversion and the trimming, so the length matches the stored bytes.
        // The field's limit of 255 characters is also the most this byte can express.
        t.LenNome = static_cast<Byte>(t.Nome.size());
    }
}

void FrmModTransponder::ListaCanaliTr_DblClick() {
    auto& m = Lista();
    const int riga = listaCanaliTr_->Corrente();
    const int canale = canali_->ElementoCorrente(m.NumCanali());
    if (canale < 0) return;
    // The channel editor works on the channel records; this dialog's own working copy is kept aside.
    const auto tmp = m.TmpTransponder;
    // Conferma still needs this dialog's own mode after the nested editor has used the shared one.
    const auto modo = m.ModoEditor;
    m.ModoEditor = MODO_MODIFICA;
    m.OkCanale = false;
    MostraDialogo(Dialogo::ModCanale, canale);
    // Mode and working copy are restored before the outcome is tested, so a cancelled channel edit
    // puts them back as well.
    m.ModoEditor = modo;
    m.TmpTransponder = tmp;
    if (!m.OkCanale) return;
    auto& v = ServiziVista();
    const auto& c = m.TabCanali[static_cast<std::size_t>(canale)];
    v.AggiornaRigaCanale(static_cast<std::int16_t>(canale));
    // The channel moved to another transponder, so its new row and this one are refreshed and the
    // list is refilled without it. The new index is tested first because it may lie outside the
    // table.
    if (c.IndiceTransponder != transponder_) {
        if (c.IndiceTransponder >= 0 && c.IndiceTransponder < m.NumTransponder())
            v.AggiornaRigaTransponder(c.IndiceTransponder);
        v.AggiornaRigaTransponder(transponder_);
        RiempiCanali();
    } else {
        listaCanaliTr_->Ridisegna(riga);
    }
    // A channel can appear in favourite groups, so their rows and the channels of the group on
    // display are refreshed whether or not it moved.
    for (std::int16_t g = 0; g < m.NumPreferiti(); ++g)
        v.AggiornaRigaPreferito(g);
    v.RiempiCanaliPreferito();
}
