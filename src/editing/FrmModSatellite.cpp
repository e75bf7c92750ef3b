/*
 * Builds the dialog for one satellite slot, loads its position and antenna record into the
 * widgets, and on Ok turns the changed widgets back into packed bytes. The constructor creates the
 * controls first and then loads them, because loading relies on the lists, signals and checks
 * already in place. On Ok, fresh copies of the two table records receive the touched fields, and
 * the tables are rewritten when the result differs. The working copies and OkSatellite in the
 * shared model tell the caller the outcome. A double click in the transponder list opens the other
 * editor, then refreshes whichever views the edit can have altered.
 */
#include "editing/FrmModSatellite.h"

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
#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/Impostazioni.h"
#include "model/LNBSingoli.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "model/TestiViste.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/qt/widget/TendinaDigitabile.h"
#include "platform/qt/widget/VistaLista.h"

namespace {

// Takes red from the lowest byte, green from the next and blue from the third, so 0x0000FF gives
// pure red and 0xFF0000 pure blue.
QColor Colore(int elemento) {
    const std::int32_t c = ColoreElemento[static_cast<std::size_t>(elemento)];
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The position field's digits: the tenths, without the point and the prompt characters.
std::string CifrePosizione(const QString& testo) {
    // With the field showing 019.2 this returns "0192", which reads as 192 tenths of a degree.
    std::string cifre;
    for (QChar c : testo)
        if (c.isDigit()) cifre += static_cast<char>(c.toLatin1());
    return cifre;
}

QString Testo(const std::string& cp1252) {
    return DaCp1252(cp1252);
}

} // namespace

FrmModSatellite::FrmModSatellite(std::int16_t slot, QWidget* parent) : DialogoEditor(parent), slot_(slot) {
    setObjectName("FrmModSatellite");
    CreaControlli();
    Form_Load();
}

void FrmModSatellite::CreaControlli() {
    auto* principale = new QHBoxLayout(this);
    auto* g = new QGridLayout;
    principale->addLayout(g, 1);
    // Places the label in the given column and the combo in the next one, so two of these on one
    // grid row need start columns at least two apart.
    auto lista = [&](const char* nome, const QString& etichetta, int riga, int colonna, QStringList voci) {
        auto* c = new QComboBox(this);
        c->setObjectName(nome);
        c->addItems(voci);
        if (!etichetta.isNull()) g->addWidget(new QLabel(etichetta), riga, colonna);
        g->addWidget(c, riga, colonna + 1);
        return c;
    };
    auto casella = [&](const char* nome, const char* testo, int riga, int colonna) {
        auto* c = new QCheckBox(QString::fromUtf8(testo), this);
        c->setObjectName(nome);
        g->addWidget(c, riga, colonna);
        return c;
    };
    labPosSatellite_ = new QLabel(this);
    labPosSatellite_->setObjectName("LabPosSatellite");
    g->addWidget(labPosSatellite_, 0, 0);
    cSatelliti_ = lista("CSatelliti", TestoEtichetta(3), 1, 0, {});
    RendiDigitabile(cSatelliti_);
    cSatelliti_->lineEdit()->setMaxLength(255);
    // lista has already put the combo in a single cell. It is taken out of the grid before being
    // added again across three columns, so that the layout holds it once.
    g->removeWidget(cSatelliti_);
    g->addWidget(cSatelliti_, 1, 1, 1, 3);
    mGradi_ = NuovoCampo("MGradi");
    mGradi_->setInputMask(QStringLiteral("999.9;_"));
    g->addWidget(new QLabel(TestoEtichetta(105)), 2, 0);
    g->addWidget(mGradi_, 2, 1);
    labGradi_ = new QLabel(this);
    labGradi_->setObjectName("LabGradi");
    g->addWidget(labGradi_, 2, 2);
    QStringList frequenze;
    for (int f : FrequenzeElencoLNB)
        frequenze << QString::number(f);
    cLNBType_ = lista("CLNBType", "LNB " + TestoEtichetta(95), 3, 0, {"Single", "Universal", "Ocs"});
    cLNBFreqL_ = lista("CLNBFreqL", TestoEtichetta(90) + " L", 4, 0, frequenze);
    cLNBFreqH_ = lista("CLNBFreqH", TestoEtichetta(90) + " H", 4, 2, frequenze);
    // A combo that has just been given its entries shows the first one. Clearing the selection
    // matters because Form_Load skips a frequency whose text is empty, and the first entry would
    // then pass for the slot's own value.
    for (QComboBox* c : {cLNBFreqL_, cLNBFreqH_}) {
        RendiDigitabile(c);
        c->setCurrentIndex(-1);
    }
    // The order of the entries is the stored code: index 0 to 3 goes straight into the two lowest
    // bits of Alimentazione.
    cLNBPower_ = lista("CLNBPower", TestoEtichetta(106), 5, 0, {"Off", "13V", "18V", "On (Auto)"});
    c22KHz_ = casella("C22KHz", "22 KHz", 5, 2);
    c12V_ = casella("C12V", "12 V", 5, 3);
    // Here the index is not the stored code: ScriviLNB maps the third entry to 3, and Form_Load
    // shows both 2 and 3 as that entry.
    cSwitch_ = lista("CSwitch", QStringLiteral("Switch"), 6, 0, {"Off", "1.0", "1.0/1.1"});
    QStringList porte4, porte16;
    for (int p = 1; p <= 16; ++p) {
        if (p <= 4) porte4 << QString::number(p);
        porte16 << QString::number(p);
    }
    cSwitchPort10_ = lista("CSwitchPort10", QStringLiteral("Switch 1.0"), 7, 0, porte4);
    cSwitchPort11_ = lista("CSwitchPort11", QStringLiteral("Switch 1.1"), 7, 2, porte16);
    // The index is the two-bit value kept in bits 2 and 3 of the Switch byte, so "Usals", index 2,
    // is stored as 8.
    cDiSEqC_ = lista("CDiSEqC", QStringLiteral("DiSEqC"), 8, 0, {"Off", "1.2", "Usals", "1.2/Usals"});
    mDiSEqCID_ = NuovoCampo("MDiSEqCID");
    mDiSEqCID_->setInputMask(QStringLiteral("999;_"));
    g->addWidget(new QLabel(QStringLiteral("DiSEqC ID")), 8, 2);
    g->addWidget(mDiSEqCID_, 8, 3);
    cSkew_ = casella("CSkew", "Skew", 9, 1);
    auto* ok = new QHBoxLayout;
    ok->addStretch();
    ok->addWidget(BOk());
    ok->addWidget(BAnnulla());
    g->addLayout(ok, 10, 0, 1, 4);
    g->setRowStretch(11, 1);

    auto* destra = new QVBoxLayout;
    destra->addWidget(new QLabel(TestoEtichetta(2)));
    listaTransponderSa_ = new VistaLista(ModoVista::Dettagli, this);
    listaTransponderSa_->setObjectName("ListaTransponderSa");
    listaTransponderSa_->setMinimumWidth(340);
    destra->addWidget(listaTransponderSa_, 1);
    principale->addLayout(destra, 1);

    AggiungiControllo(mGradi_, [this] { return MGradi_LostFocus(); });
    // The mask lets three digits through, so 256 to 999 can be typed. This check refuses them,
    // since the record keeps the ID in one byte.
    AggiungiControllo(mDiSEqCID_, [this] {
        const double v = ValoreTestoCampo(mDiSEqCID_->text().toStdString());
        if (v >= 0 && v <= 255) return true;
        AvvisoIntervallo("0", "255");
        return false;
    });
    // The typed frequencies lose their blanks, and a text equal to an entry selects it; a frequency must fit its
    // 16-bit field, 0 to 65535 as the lists hold it.
    for (QComboBox* c : {cLNBFreqL_, cLNBFreqH_})
        AggiungiControllo(c, [c] {
            const QString t = c->currentText().trimmed();
            c->setCurrentIndex(c->findText(t, Qt::MatchExactly));
            // Selecting index -1 empties the edit text when no entry matches, so the trimmed text
            // is read first and put back last. A typed frequency outside the list survives this
            // way.
            c->setEditText(t);
            const double v = ValoreTestoCampo(t.toStdString());
            if (v >= 0 && v <= 65535) return true;
            AvvisoIntervallo("0", "65535");
            return false;
        });
    // activated is emitted for a pick by the user, not for a selection made by code, and also when
    // the current entry is picked again. Picking the same satellite once more therefore restores
    // its listed position.
    connect(cSatelliti_, qOverload<int>(&QComboBox::activated), this, [this](int v) { CSatelliti_Click(v); });
    // This signal also fires when code changes the index, so Form_Load runs these handlers too. It
    // stays silent when the index is already the requested one, which is the case for entry 0 of a
    // list just created.
    connect(cLNBType_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { CLNBType_Click(); });
    connect(cSwitch_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { CSwitch_Click(); });

    listaTransponderSa_->AggiungiColonna(QStringLiteral("N."), 0.13, Qt::AlignLeft, QStringLiteral("0000"));
    listaTransponderSa_->AggiungiColonna(TestoEtichetta(90), 0.25, Qt::AlignHCenter);
    listaTransponderSa_->AggiungiColonna(QStringLiteral("Pol."), 0.13, Qt::AlignHCenter);
    listaTransponderSa_->AggiungiColonna(QStringLiteral("S/R"), 0.25, Qt::AlignHCenter);
    listaTransponderSa_->AggiungiColonna(QStringLiteral("Fec"), 0.15, Qt::AlignHCenter);
    // The renderer goes through transponder_, which is filled by the emplace just below. No row
    // may be drawn before that, and the rows arrive later, from RiempiTransponder.
    listaTransponderSa_->ImpostaRenderer([this](int r, RigaVista& riga) { RendiTransponder(r, riga); });
    transponder_.emplace(*this, listaTransponderSa_, [this] { ListaTransponderSa_DblClick(); });
}

void FrmModSatellite::RendiTransponder(int riga, RigaVista& r) const {
    const auto& m = Lista();
    // A row number is a position in the filtered list, not an index into TabTransponder, so it is
    // translated first. A negative result means no transponder belongs to the row, and its cells
    // are left as they are.
    const int i = transponder_->ElementoDellaRiga(riga, m.NumTransponder());
    if (i < 0) return;
    const auto& t = m.TabTransponder[static_cast<std::size_t>(i)];
    r.Cella(0).testo = ElencoElementi::NumeroElemento(i);
    r.Cella(1).testo = QString::number(ValoreSenzaSegno(t.Frequenza));
    r.Cella(2).testo = Testo(LetteraPolarizzazione(t.PolModFec));
    r.Cella(3).testo = QString::number(ValoreSenzaSegno(t.SymbolRate));
    // The FEC code sits in the upper four bits, so 160 is code 10. From that code on the cell
    // stays empty instead of asking for a text.
    r.Cella(4).testo = t.PolModFec >= 160 ? QString() : Testo(TestoFec(t.PolModFec));
    // Two independent facts pick one of four colours: whether the transponder is DVB-S2 and
    // whether channels use it.
    const bool canali = TransponderHaCanali(static_cast<std::int16_t>(i));
    const int colore = t.DVBS2() ? (canali ? COL_TP_S2_CON_CANALI : COL_TP_S2_SENZA_CANALI)
                                 : (canali ? COL_TP_CON_CANALI : COL_TP_SENZA_CANALI);
    r.ColoraTutto(Colore(colore), false);
}

void FrmModSatellite::Form_Load() {
    auto& m = Lista();
    setWindowTitle(TestoEtichetta(70) + " " + TestoEtichetta(3));
    const auto slot = static_cast<std::size_t>(slot_);
    // The working copies are loaded from the slot here and supply the values shown below. Conferma
    // does not build on them: it starts again from the tables and overwrites them with its result.
    m.TmpSatellite = m.TabSatelliti.at(slot);
    m.TmpLNB = m.TabLNB.at(slot);
    const auto& s = m.TmpSatellite;
    const auto& lnb = m.TmpLNB;
    // 3. The predefined satellites; a missing file leaves the picker empty.
    const std::string file = ConSeparatore(CartellaProgramma()) + "Satelliti.xst";
    // The position in tenths travels with each entry as its item data, which is where
    // CSatelliti_Click reads it back.
    if (EsisteFile(file))
        for (const auto& p : LeggiFileSatelliti(file, PosizioneGradi))
            cSatelliti_->addItem(Testo(p.testo), p.decimi);
    // 5. The name first, then the position, so that a name equal to an entry does not set the position.
    labPosSatellite_->setText(QString::number(s.Numero + 1));
    // A name missing from the list gives index -1, which clears the text. Setting the edit text
    // afterwards shows the slot's own name in both cases.
    cSatelliti_->setCurrentIndex(cSatelliti_->findText(Testo(s.Nome), Qt::MatchExactly));
    cSatelliti_->setEditText(Testo(s.Nome));
    ImpostaPosizione(s.Gradi);
    // 6.
    const StatoLNB stato = LeggiLNB(lnb);
    cLNBType_->setCurrentIndex(stato.tipo);
    // With a negative type no LNB entry is selected, and the frequencies and the 22 KHz box stay
    // as CreaControlli left them.
    if (stato.tipo >= 0) {
        auto imposta = [](QComboBox* c, const std::string& testo) {
            if (testo.empty()) return;
            c->setCurrentIndex(c->findText(QString::fromStdString(testo), Qt::MatchExactly));
            c->setEditText(QString::fromStdString(testo));
        };
        imposta(cLNBFreqL_, stato.freqL);
        imposta(cLNBFreqH_, stato.freqH);
        // These states come after the type was selected, so they have the last word over what
        // CLNBType_Click enabled or disabled in response to that selection.
        cLNBFreqH_->setEnabled(stato.freqHAbilitata);
        c22KHz_->setEnabled(stato.c22Abilitato);
        c22KHz_->setChecked(stato.c22);
    }
    // 7-9.
    cLNBPower_->setCurrentIndex(lnb.Alimentazione & 3);
    c12V_->setChecked((lnb.Alimentazione & 0x08) != 0);
    // A switch stored as 2 is shown as 1.0/1.1, and a 1.0 port past 4 as its low bits: what the user picks there is
    // written, the entry shown included.
    if ((lnb.Switch & 3) == 2) MostraUnValoreAdattato(cSwitch_);
    if (lnb.SwitchPort & 0x0C) MostraUnValoreAdattato(cSwitchPort10_);
    cSwitch_->setCurrentIndex((lnb.Switch & 3) == 0 ? 0 : (lnb.Switch & 3) == 1 ? 1 : 2);
    // Called directly because a stored switch of 0 leaves the index at 0 and sends no signal, and
    // the port lists would then remain enabled for "Off".
    CSwitch_Click();
    // One byte holds both ports, counted from zero: the 1.0 port in its lowest two bits, the 1.1
    // port in the upper four. 0x52 selects index 2 and index 5, shown as ports 3 and 6.
    cSwitchPort10_->setCurrentIndex(lnb.SwitchPort & 3);
    cSwitchPort11_->setCurrentIndex(lnb.SwitchPort >> 4);
    // The Switch byte packs three settings. 0x8D, for example, reads as switch 1.0 (low bits 01),
    // "1.2/Usals" (bits 2 and 3 both set) and skew on (bit 7).
    cDiSEqC_->setCurrentIndex((lnb.Switch & 12) >> 2);
    mDiSEqCID_->setText(QString::number(s.DiSEqCID));
    cSkew_->setChecked((lnb.Switch & 0x80) != 0);
    // 10-11.
    RiempiTransponder();
    PrimoCampo(cSatelliti_);
    // Stays false unless Conferma runs, so a caller reading it after a cancelled dialog sees that
    // nothing was accepted.
    m.OkSatellite = false;
}

void FrmModSatellite::RiempiTransponder() {
    const auto& m = Lista();
    transponder_->Riempi(m.NumTransponder(), [this, &m](int i) {
        return m.TabTransponder[static_cast<std::size_t>(i)].IndiceSatellite == slot_;
    });
}

// Takes tenths of a degree and sets the field and its label together. Text set by code does not
// run MGradi_LostFocus, so the label has to be updated here.
void FrmModSatellite::ImpostaPosizione(int decimi) {
    mGradi_->setText(QString::fromStdString(TestoCampoPosizione(decimi)));
    labGradi_->setText(Testo(EtichettaPosizione(decimi)));
}

void FrmModSatellite::CSatelliti_Click(int voce) {
    if (voce < 0) return;
    ImpostaPosizione(cSatelliti_->itemData(voce).toInt());
}

bool FrmModSatellite::MGradi_LostFocus() {
    const std::string cifre = CifrePosizione(mGradi_->text());
    // A position of zero takes a fixed text and is accepted at once, without going through the
    // completion and range test below.
    if (ValoreTestoCampo(cifre) == 0) {
        mGradi_->setText(QStringLiteral("000.0"));
        labGradi_->setText(QStringLiteral("000.0\u00B0E"));
        return true;
    }
    const std::string completa = CompletaPosizione(cifre);
    const double valore = ValoreTestoCampo(completa);
    // Written back through the field's own pattern: the last digit after the point.
    mGradi_->setText(QString::fromStdString(completa.substr(0, completa.size() - 1) + "." + completa.back()));
    // The value is in tenths, so 3599 is 359.9 degrees and 3600, a full turn, is refused. On
    // refusal the rewritten digits stay in the field and the label keeps its former text.
    if (valore < 0 || valore > 3599) {
        AvvisoIntervallo("0", "359");
        return false;
    }
    labGradi_->setText(Testo(EtichettaPosizione(static_cast<int>(valore))));
    return true;
}

// A single LNB has no high oscillator to enter, a universal one leaves no choice of the 22 KHz
// tone, and the third type leaves both open. Disabling a control keeps its content, and with no
// type selected nothing changes.
void FrmModSatellite::CLNBType_Click() {
    switch (cLNBType_->currentIndex()) {
    case 0:
        cLNBFreqH_->setEnabled(false);
        c22KHz_->setEnabled(true);
        break;
    case 1:
        cLNBFreqH_->setEnabled(true);
        c22KHz_->setEnabled(false);
        break;
    case 2:
        cLNBFreqH_->setEnabled(true);
        c22KHz_->setEnabled(true);
        break;
    default:
        break;
    }
}

// Port 1.0 is available for both switch kinds, port 1.1 for the combined one. The disabled lists
// keep their index, and ScriviLNB still reads it when it rewrites the port byte.
void FrmModSatellite::CSwitch_Click() {
    const int voce = cSwitch_->currentIndex();
    cSwitchPort10_->setEnabled(voce >= 1);
    cSwitchPort11_->setEnabled(voce == 2);
}

void FrmModSatellite::Conferma() {
    auto& m = Lista();
    const auto slot = static_cast<std::size_t>(slot_);
    // A field the user left alone keeps what the slot holds, though the field may show it otherwise.
    DatiSatellite s = m.TabSatelliti.at(slot);
    DatiLNB lnb = m.TabLNB.at(slot);
    ScriviSatellite(s);
    ScriviLNB(lnb);
    m.TmpSatellite = s;
    m.TmpLNB = lnb;
    // Set even when the records turn out equal: it reports that the user pressed Ok, not that
    // something changed.
    m.OkSatellite = true;
    // Values typed back to what the slot holds are no change: no step to undo, nothing new to save.
    if (s != m.TabSatelliti.at(slot) || lnb != m.TabLNB.at(slot)) {
        m.TabSatelliti.at(slot) = s;
        m.TabLNB.at(slot) = lnb;
        ListaModificata();
    }
    accept();
}

void FrmModSatellite::ScriviSatellite(DatiSatellite& s) const {
    if (Toccato(cSatelliti_)) {
        s.Nome = ACp1252(cSatelliti_->currentText());
        // LenNome is a single byte, so 255 is the longest name it can describe; a size of 256
        // would be stored as 0. The cut comes before the length is taken, so that the two agree.
        if (s.Nome.size() > 255) s.Nome.resize(255);
        s.LenNome = static_cast<Byte>(s.Nome.size());
    }
    // The digits without the point are already the stored unit: 019.2 becomes "0192" and is
    // written as 192.
    if (Toccato(mGradi_))
        s.Gradi = static_cast<std::int16_t>(ArrotondaPari(ValoreTestoCampo(CifrePosizione(mGradi_->text()))));
    if (Toccato(mDiSEqCID_)) s.DiSEqCID = static_cast<Byte>(ValoreTestoCampo(mDiSEqCID_->text().toStdString()));
}

void FrmModSatellite::ScriviLNB(DatiLNB& lnb) const {
    // The type and the oscillators are one choice: the codes of the usual LNBs follow the frequencies the user set.
    if (Toccato(cLNBType_) || Toccato(cLNBFreqL_) || Toccato(cLNBFreqH_)) {
        const std::string testoL = cLNBFreqL_->currentText().trimmed().toStdString();
        const std::string testoH = cLNBFreqH_->currentText().trimmed().toStdString();
        // findText gives the position of the low frequency in the list, or -1 for one typed by
        // hand, and the text goes along with it. The oscillator fields are assigned after this
        // call, so the typed numbers are what remains in them.
        ScriviTipoLNB(lnb, cLNBType_->currentIndex(), cLNBFreqL_->findText(QString::fromStdString(testoL)), testoL,
                      testoH, c22KHz_->isChecked());
        // The oscillators are 16-bit numbers from 0 to 65535, as the field shows them. A single LNB has no high
        // one: its disabled field shows the usual 10600, which is not the list's, and the list keeps what it holds.
        lnb.LNBFreqL = Campo16(ArrotondaPari(ValoreTestoCampo(testoL)));
        if (cLNBType_->currentIndex() != 0) lnb.LNBFreqH = Campo16(ArrotondaPari(ValoreTestoCampo(testoH)));
    } else if (Toccato(c22KHz_)) {
        // Reached when the tone changed but neither the type nor an oscillator did. It alters bit
        // 2 alone, leaving the power and 12 V bits as stored.
        lnb.Alimentazione =
            static_cast<Byte>(c22KHz_->isChecked() ? lnb.Alimentazione | 0x04 : lnb.Alimentazione & ~0x04);
    }
    // Power and 12 V are rewritten together while the mask spares the tone bit settled above. From
    // 0x05, picking "18V" and ticking 12 V gives 0x04 | 2 | 0x08 = 0x0E. No selected entry counts
    // as "Off".
    if (Toccato(cLNBPower_) || Toccato(c12V_))
        lnb.Alimentazione = static_cast<Byte>((lnb.Alimentazione & ~0x0B) | std::max(cLNBPower_->currentIndex(), 0) |
                                              (c12V_->isChecked() ? 0x08 : 0));
    static constexpr Byte switchDi[] = {0, 1, 3};
    static constexpr Byte motoreDi[] = {0, 4, 8, 12};
    int sw = lnb.Switch;
    // Each setting clears and sets its own bits, so an untouched neighbour survives. From 0x81,
    // choosing "1.0/1.1" gives 0x83 and then choosing "1.2" gives 0x87, with the skew bit still
    // set.
    if (Toccato(cSwitch_)) sw = (sw & ~0x03) | switchDi[std::max(cSwitch_->currentIndex(), 0)];
    if (Toccato(cDiSEqC_)) sw = (sw & ~0x0C) | motoreDi[std::max(cDiSEqC_->currentIndex(), 0)];
    if (Toccato(cSkew_)) sw = cSkew_->isChecked() ? sw | 0x80 : sw & ~0x80;
    lnb.Switch = static_cast<Byte>(sw);
    // Both ports are rebuilt from the lists whenever one of them or the switch was touched.
    // Indices 5 and 2 give 16 * 5 + 2 = 82, that is 0x52; the highest pair, 15 and 3, gives 243
    // and still fits the byte.
    if (Toccato(cSwitchPort10_) || Toccato(cSwitchPort11_) || Toccato(cSwitch_))
        lnb.SwitchPort = static_cast<Byte>(16 * std::max(cSwitchPort11_->currentIndex(), 0) +
                                           std::max(cSwitchPort10_->currentIndex(), 0));
}

void FrmModSatellite::ListaTransponderSa_DblClick() {
    auto& m = Lista();
    // The row is noted before the dialog opens because it is what gets redrawn afterwards, while
    // the table index identifies the record to edit.
    const int riga = listaTransponderSa_->Corrente();
    const int tp = transponder_->ElementoCorrente(m.NumTransponder());
    if (tp < 0) return;
    // The transponder editor reads this shared mode when it loads and again on Ok. In insert mode
    // it would start from a blank record instead of the one clicked.
    m.ModoEditor = MODO_MODIFICA;
    m.OkTransponder = false;
    MostraDialogo(Dialogo::ModTransponder, tp);
    if (!m.OkTransponder) return;
    auto& v = ServiziVista();
    // Read after the dialog has closed, since the user may have moved the transponder to another
    // satellite.
    const Byte sat = m.TabTransponder[static_cast<std::size_t>(tp)].IndiceSatellite;
    if (sat == slot_) {
        listaTransponderSa_->Ridisegna(riga);
    } else {
        // The transponder left this slot, so the rows of both satellites are refreshed. The new
        // index is tested first because a terrestrial transponder carries SatelliteTerrestre
        // there, which need not be a slot number.
        v.AggiornaRigaSatellite(slot_);
        if (sat < NumSlotSatelliti) v.AggiornaRigaSatellite(sat);
        for (std::int16_t c = 0; c < m.NumCanali(); ++c)
            v.AggiornaRigaCanale(c);
        // The moved transponder no longer passes the slot filter, so the list is rebuilt;
        // redrawing its row would not remove it.
        RiempiTransponder();
    }
    v.AggiornaRigaTransponder(static_cast<std::int16_t>(tp));
    v.AggiornaInfo();
}
