/*
 * Edits one channel record, or fills in a new one, and stores the result on confirmation. The
 * constructor builds and connects the controls, then loads the record into the working copy
 * TmpCanale and from there into the fields. Audio PIDs are changed directly in that copy, while
 * the other fields are not read back until Conferma. Conferma starts from the stored record, takes
 * over changed audio data, has ScriviCampi apply the touched fields, and then leaves a new channel
 * to the caller or writes the table and the groups. ModoEditor in Lista() chooses between the two.
 */
#include "editing/FrmModCanale.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "editing/AudioPid.h"
#include "editing/CampoNumerico.h"
#include "editing/ComandiModifica.h"
#include "editing/FrmAudioPid.h"
#include "editing/TestiEditori.h"
#include "editing/TestoQt.h"
#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Messaggi.h"
#include "platform/qt/widget/VistaLista.h"

namespace {

// Ties a check box to one bit of a record's word. When testo is null the caption is the language
// label numbered etichetta; otherwise etichetta is not used and holds -1.
struct Casella {
    const char* nome;
    const char* testo; // nullptr: the language label
    int etichetta;
    std::int32_t bit;
};

// Entry i belongs to cas_[i]: creation, load and save all go through this table by the same index,
// so the order here also sets the place on screen. The bounds 15 in those loops must follow its
// size.
const Casella CaselleCAS[15] = {
    {"CCodVia", "Via", -1, CodVia},
    {"CCodSeca", "Seca", -1, CodSeca},
    {"CCodIrdeto", "Irdeto", -1, CodIrdeto},
    {"CCodNagra", "Nagra", -1, CodNagra},
    {"CCodNagra2", "Nagra 2", -1, CodNagra2},
    {"CCodAlpha", "Alpha", -1, CodAlpha},
    {"CCodBeta", "Beta", -1, CodBeta},
    {"CCodConax", "Conax", -1, CodConax},
    {"CCodCrypto", "Crypto", -1, CodCrypto},
    {"CCodNDS", "NDS", -1, CodNDS},
    {"CCodPowerVU", "PwrVU", -1, CodPowerVU},
    {"CCodSkyCrypt", "Sky", -1, CodSkyCrypt},
    {"CCodFireCRypt", "Fire", -1, CodFireCrypt},
    {"CCodXCrypt", "XCrypt", -1, CodXCrypt},
    {"CCodUnknown", nullptr, 97, CodUnknown},
};

// Entry i belongs to flag_[i]. A box is ticked exactly when its bit is set, also for the last
// three, whose bits are the FlagNonAgg ones.
const Casella CaselleFlag[6] = {
    {"CScrambled", nullptr, 99, FlagCodificato},
    {"CLock", nullptr, 100, FlagBloccato},
    {"CSkip", nullptr, 101, FlagSalta},
    {"CUpdatePID", nullptr, 102, FlagNonAggPID},
    {"CUpdateName", nullptr, 103, FlagNonAggNome},
    {"CUpdateSID", nullptr, 104, FlagNonAggSID},
};

QString TestoCasella(const Casella& c) {
    return c.testo ? QString::fromUtf8(c.testo) : TestoEtichetta(c.etichetta);
}

// The record keeps these words as signed 16-bit numbers, while the fields accept values up to
// 65535; the conversion keeps the upper half from being shown as negative.
QString Numero16(std::int16_t v) {
    return QString::number(ValoreSenzaSegno(v));
}

double Valore(const QLineEdit* campo) {
    return ValoreTestoCampo(campo->text().toStdString());
}

// Moves the current row of a list onto row destinazione, whose number it takes; without a row under the drop point
// or a current row only the drop mark goes. The list draws its rows from its owner's data, which the owner has
// moved already: the rows are drawn again and the moved one selected.
void SpostaElementoListView(VistaLista& lista, int destinazione) {
    // The drop mark goes first, so that it disappears also when the drop moves nothing.
    lista.ImpostaRigaRilascio(0);
    if (destinazione == 0 || lista.Corrente() == 0) return;
    lista.Riempi(lista.NumeroRighe());
    lista.Seleziona(destinazione, true);
}

} // namespace

// The controls must exist and be connected before Form_Load, which fills them and relies on some
// of the handlers. canale is the index in the channel table, shown to the user plus one.
FrmModCanale::FrmModCanale(std::int16_t canale, QWidget* parent) : DialogoEditor(parent), canale_(canale) {
    setObjectName("FrmModCanale");
    CreaControlli();
    Form_Load();
}

// Puts a caption at the given column and its field in the next one, so a pair takes two columns.
// griglia_ must already have its QGridLayout, as the cast does not check it. Values from 0 to
// massimo are accepted.
QLineEdit* FrmModCanale::NumeroConEtichetta(const char* nome, const QString& etichetta, double massimo, int riga,
                                            int colonna) {
    auto* layout = static_cast<QGridLayout*>(griglia_->layout());
    auto* campo = NuovoCampo(nome);
    auto* didascalia = new QLabel(etichetta);
    didascalia->setBuddy(campo); // "&" marks the access key that reaches the field
    layout->addWidget(didascalia, riga, colonna);
    layout->addWidget(campo, riga, colonna + 1);
    ControlloNumero(campo, 0, massimo);
    return campo;
}

void FrmModCanale::CreaControlli() {
    const QFont fisso = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* principale = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    auto* destra = new QVBoxLayout;
    principale->addLayout(sinistra, 3);
    principale->addLayout(destra, 2);

    griglia_ = new QWidget(this);
    auto* g = new QGridLayout(griglia_);
    g->setContentsMargins(0, 0, 0, 0);
    labNumCanale_ = new QLabel(this);
    labNumCanale_->setObjectName("LabNumCanale");
    g->addWidget(new QLabel(TestoEtichetta(0)), 0, 0);
    g->addWidget(labNumCanale_, 0, 1);
    tNome_ = NuovoCampo("TNome", 254);
    g->addWidget(new QLabel(TestoEtichetta(94)), 1, 0);
    g->addWidget(tNome_, 1, 1, 1, 3);
    tSid_ = NumeroConEtichetta("TSid", QStringLiteral("&SID"), 65535, 2, 0);
    tPMT_ = NumeroConEtichetta("TPMT", QStringLiteral("PMT"), 65535, 2, 2);
    tPCR_ = NumeroConEtichetta("TPCR", QStringLiteral("PCR"), 8191, 3, 0);
    tVPid_ = NumeroConEtichetta("TVPid", QStringLiteral("&Video PID"), 8191, 3, 2);
    tTPid_ = NumeroConEtichetta("TTPid", QStringLiteral("Txt PID"), 8191, 4, 0);
    cSub_ = new QCheckBox(QStringLiteral("Sub"), this);
    cSub_->setObjectName("CSub");
    g->addWidget(cSub_, 4, 2);
    for (QLineEdit* c : {tSid_, tPMT_, tPCR_, tVPid_, tTPid_})
        c->setMaxLength(6);
    // A blank ECM field becomes 65535, the unsigned reading of the 16-bit -1 that ScriviCampi
    // stores for blank text, so both forms mean the same value.
    auto ecmVuoto = [](QLineEdit* campo) {
        if (campo->text().trimmed().isEmpty()) campo->setText(QStringLiteral("65535"));
    };
    tVEcm_ = NuovoCampo("TVEcm");
    tAEcm_ = NuovoCampo("TAEcm");
    g->addWidget(new QLabel(QStringLiteral("Video ECM")), 5, 0);
    g->addWidget(tVEcm_, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("Audio ECM")), 5, 2);
    g->addWidget(tAEcm_, 5, 3);
    ControlloNumero(tVEcm_, 0, 65535, ecmVuoto);
    ControlloNumero(tAEcm_, 0, 65535, ecmVuoto);

    cSatellite_ = new QComboBox(this);
    cSatellite_->setObjectName("CSatellite");
    cSatellite_->setFont(fisso);
    cTransponder_ = new QComboBox(this);
    cTransponder_->setObjectName("CTransponder");
    cTransponder_->setFont(fisso);
    g->addWidget(new QLabel(TestoEtichetta(3)), 6, 0);
    g->addWidget(cSatellite_, 6, 1, 1, 3);
    g->addWidget(new QLabel(TestoEtichetta(2)), 7, 0);
    g->addWidget(cTransponder_, 7, 1, 1, 3);
    cProvider_ = new QComboBox(this);
    cProvider_->setObjectName("CProvider");
    g->addWidget(new QLabel(TestoEtichetta(14)), 8, 0);
    g->addWidget(cProvider_, 8, 1, 1, 3);
    sinistra->addWidget(griglia_);

    auto* frame1 = new QGroupBox(TestoEtichetta(96), this);
    frame1->setObjectName("Frame1");
    auto* g1 = new QGridLayout(frame1);
    // Five boxes to a row: box 7 goes to row 1, column 2.
    for (int i = 0; i < 15; ++i) {
        cas_[i] = new QCheckBox(TestoCasella(CaselleCAS[i]), frame1);
        cas_[i]->setObjectName(CaselleCAS[i].nome);
        g1->addWidget(cas_[i], i / 5, i % 5);
    }
    sinistra->addWidget(frame1);

    auto* riga = new QHBoxLayout;
    auto* frame2 = new QGroupBox(TestoEtichetta(98), this);
    frame2->setObjectName("Frame2");
    auto* g2 = new QGridLayout(frame2);
    // Three boxes to a row: box 4 goes to row 1, column 1.
    for (int i = 0; i < 6; ++i) {
        flag_[i] = new QCheckBox(TestoCasella(CaselleFlag[i]), frame2);
        flag_[i]->setObjectName(CaselleFlag[i].nome);
        g2->addWidget(flag_[i], i / 3, i % 3);
    }
    riga->addWidget(frame2, 3);
    auto* frame3 = new QGroupBox(TestoEtichetta(115), this);
    frame3->setObjectName("Frame3");
    auto* l3 = new QVBoxLayout(frame3);
    // Radio buttons exclude each other among those with the same parent, so this pair and the
    // tuner pair need separate frames to be chosen independently.
    oTv_ = new QRadioButton(QStringLiteral("Tv"), frame3);
    oTv_->setObjectName("OTv");
    oRadio_ = new QRadioButton(QStringLiteral("Radio"), frame3);
    oRadio_->setObjectName("ORadio");
    l3->addWidget(oTv_);
    l3->addWidget(oRadio_);
    riga->addWidget(frame3, 1);
    auto* frame4 = new QGroupBox(QStringLiteral("Tuner"), this);
    frame4->setObjectName("Frame4");
    auto* l4 = new QVBoxLayout(frame4);
    for (int i = 0; i < 2; ++i) {
        oTuner_[i] = new QRadioButton(QString::number(i + 1), frame4);
        oTuner_[i]->setObjectName(QStringLiteral("OTuner%1").arg(i));
        l4->addWidget(oTuner_[i]);
    }
    riga->addWidget(frame4, 1);
    sinistra->addLayout(riga);

    auto* audio = new QHBoxLayout;
    cAudioMode_ = new QComboBox(this);
    cAudioMode_->setObjectName("CAudioMode");
    // The order is part of the record's coding: entry i stands for the mode bits modi[i] in
    // ScriviCampi and for the cases of the switch in Form_Load.
    cAudioMode_->addItems({QStringLiteral("Stereo"), QStringLiteral("Left"), QStringLiteral("Right")});
    cVolume_ = new QComboBox(this);
    cVolume_->setObjectName("CVolume");
    // One entry for each volume from 0 to 100 in order, so that the entry's index is the volume
    // itself and needs no conversion on load or save.
    for (int v = 0; v <= 100; ++v)
        cVolume_->addItem(QString::number(v));
    cFormatoVideo_ = new QComboBox(this);
    cFormatoVideo_->setObjectName("CFormatoVideo");
    // The index is the format number kept in bits 1-2 of TunerVideo; a change of order here would
    // change the meaning of stored records.
    cFormatoVideo_->addItems(
        {QStringLiteral("MPG"), QStringLiteral("H264"), QStringLiteral("MP4"), QStringLiteral("VC1")});
    audio->addWidget(new QLabel(QStringLiteral("Audio")));
    audio->addWidget(cAudioMode_);
    audio->addWidget(new QLabel(QStringLiteral("Volume")));
    audio->addWidget(cVolume_);
    audio->addWidget(cFormatoVideo_);
    audio->addStretch();
    sinistra->addLayout(audio);

    auto* label4 = new QLabel(QStringLiteral("Au&dio PID"));
    label4->setObjectName("Label4");
    destra->addWidget(label4);
    listAudioPid_ = new VistaLista(ModoVista::Dettagli, this);
    listAudioPid_->setObjectName("ListAudioPid");
    label4->setBuddy(listAudioPid_);
    destra->addWidget(listAudioPid_, 1);
    auto* bottoni = new QHBoxLayout;
    auto pulsante = [&](const char* nome, const char* testo) {
        auto* b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(nome);
        // In a dialog Qt makes push buttons auto-default, and Enter could then press one of these
        // instead of OK.
        b->setAutoDefault(false);
        // As wide as a text button where there is room; on a narrow screen as narrow as a sign needs.
        b->setMinimumWidth(32);
        bottoni->addWidget(b);
        return b;
    };
    auto* add = pulsante("BAPidAdd", "+");
    auto* canc = pulsante("BAPidCanc", "-");
    auto* mod = pulsante("BAPidMod", "...");
    bAPidAdd_ = add, bAPidCanc_ = canc, bAPidMod_ = mod;
    connect(add, &QPushButton::clicked, this, [this] { BAPidAdd_Click(); });
    connect(canc, &QPushButton::clicked, this, [this] { BAPidCanc_Click(); });
    connect(mod, &QPushButton::clicked, this, [this] { BAPidMod_Click(); });
    destra->addLayout(bottoni);
    destra->addWidget(new QLabel(TestoEtichetta(6)));
    listaPreferiti_ = new QListWidget(this);
    listaPreferiti_->setObjectName("ListaPreferiti");
    destra->addWidget(listaPreferiti_, 1);
    auto* ok = new QHBoxLayout;
    ok->addStretch();
    ok->addWidget(BOk());
    ok->addWidget(BAnnulla());
    destra->addLayout(ok);

    connect(tNome_, &QLineEdit::textChanged, this, [this] { TNome_Change(); });
    // Only a TV channel has a video PID to type. The two buttons exclude each other, so watching
    // this one also covers the choice of Radio.
    connect(oTv_, &QRadioButton::toggled, this, [this](bool tv) { tVPid_->setEnabled(tv); });
    // Filling the satellite box in Form_Load already fires this, since the first item added to an
    // empty box becomes the current one.
    connect(cSatellite_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { CSatellite_Click(); });
    // Leaving the satellite list on a satellite without transponders is refused.
    AggiungiControllo(cSatellite_, [this] {
        if (cTransponder_->count() > 0) return true;
        AvvisaMessaggio(Cp1252AUtf8(TestiMsg[20]), TipoMessaggio::Esclamazione);
        return false;
    });

    listAudioPid_->AggiungiColonna(QStringLiteral("Pid"), 0.35, Qt::AlignLeft);
    listAudioPid_->AggiungiColonna(TestoEtichetta(124), 0.35, Qt::AlignHCenter);
    listAudioPid_->AggiungiColonna(TestoEtichetta(123), 0.26, Qt::AlignHCenter);
    // Runs whenever a row is drawn and reads the working copy at that moment, so the data must be
    // changed before the list is refreshed. Rows count from 1 and PIDs from 0. The bounds cover a
    // draw that comes while the row count and the data differ.
    listAudioPid_->ImpostaRenderer([](int r, RigaVista& riga) {
        auto& c = Lista().TmpCanale;
        if (r < 1 || r > c.NumAPid || r > static_cast<int>(c.APid.size())) return;
        const TestiAudioPid t = TestiRigaAudio(c, r - 1);
        riga.Cella(0).testo = DaCp1252(t.pid);
        riga.Cella(1).testo = DaCp1252(t.lingua);
        riga.Cella(2).testo = DaCp1252(t.codifica);
    });
    listAudioPid_->AbilitaTrascinamento(true);
    connect(listAudioPid_, &VistaLista::DoppioClic, this, [this] { BAPidMod_Click(); });
    connect(listAudioPid_, &VistaLista::TrascinamentoSopra, this, [this](const QPoint& p) { TrascinaSopraAudio(p); });
    connect(listAudioPid_, &VistaLista::Rilasciato, this,
            [this](const QPoint& p) { RilasciaAudioPid(listAudioPid_->RigaInPunto(p)); });
    // The filter sits on the inner view, which gets the keys; eventFilter compares its object with
    // this same view.
    listAudioPid_->Vista()->installEventFilter(this);
    EnterAllaLista(listAudioPid_->Vista());
}

// Fills the working copy first, from a new record or from the table, and then the controls from
// it. The signals are already connected, so setting a value can run its handler; the steps that
// depend on this are ordered accordingly.
void FrmModCanale::Form_Load() {
    auto& m = Lista();
    auto& c = m.TmpCanale;
    const bool inserisci = m.ModoEditor == MODO_INSERISCI;
    // 1.
    setWindowTitle(TestoEtichetta(inserisci ? 71 : 70) + " " + TestoEtichetta(0));
    if (inserisci) {
        DatiCanale nuovo = DatiCanale::Nuovo();
        nuovo.Audio = 0;
        nuovo.IndiceTransponder = 0;
        c = nuovo;
        BOk()->setEnabled(false);
    } else {
        c = m.TabCanali.at(static_cast<std::size_t>(canale_));
    }
    // 2-3.
    labNumCanale_->setText(QString::number(canale_ + 1));
    // One flag decides both buttons and the video PID field. The field is also set directly
    // because toggled is not emitted when a button already has the requested state.
    const bool radio = (c.Flag & FlagRadio) != 0;
    oRadio_->setChecked(radio);
    oTv_->setChecked(!radio);
    tVPid_->setEnabled(!radio);
    // 4-5.
    tNome_->setText(DaCp1252(c.Nome));
    tSid_->setText(Numero16(c.SID));
    tPMT_->setText(Numero16(c.PMT));
    tPCR_->setText(Numero16(c.PCR));
    if (c.NumVPid != 0 && !c.VPid.empty()) tVPid_->setText(QString::number(c.VPid[0]));
    if (c.NumTPid != 0 && !c.TPid.empty()) {
        // The entry holds flag bits above the PID: the low 14 bits go to the field and PidSub to
        // its own box. ScriviCampi joins them again.
        tTPid_->setText(QString::number(c.TPid[0] & 0x3FFF));
        cSub_->setChecked((c.TPid[0] & PidSub) != 0);
    }
    // 6-7.
    CaricaListaAudio();
    tVEcm_->setText(Numero16(c.VEcm));
    tAEcm_->setText(Numero16(c.AEcm));
    // 8. The satellite of the channel's transponder; the choice fills the transponders, then the load fills them
    // again in its own format with the channel's one selected.
    for (int s = 0; s < NumSlotSatelliti; ++s)
        cSatellite_->addItem(DaCp1252(VoceSatellite(s)), s);
    // Comes right after the slots, so its index is NumSlotSatelliti, while entries below that have
    // the slot number as index. RiempiTransponder relies on this layout.
    cSatellite_->addItem(QStringLiteral("Terrestrial"), static_cast<int>(SatelliteTerrestre));
    // Checked before the table is read: a channel whose transponder index is out of range is shown
    // with satellite 0 and no transponder asked for.
    const bool tpValido = c.IndiceTransponder >= 0 && c.IndiceTransponder < m.NumTransponder();
    const Byte sat = tpValido ? m.TabTransponder[static_cast<std::size_t>(c.IndiceTransponder)].IndiceSatellite : 0;
    const int voce = sat == SatelliteTerrestre ? NumSlotSatelliti : sat < NumSlotSatelliti ? sat : -1;
    // A transponder on a slot index past the 64 slots has no entry: its fellows stay offered until one is chosen.
    if (voce < 0) satelliteFuoriLista_ = sat;
    // satelliteFuoriLista_ has to be set before this: going to -1 fires CSatellite_Click, whose
    // RiempiTransponder falls back on it.
    cSatellite_->setCurrentIndex(voce);
    RiempiTransponder(true, tpValido ? c.IndiceTransponder : -1);
    // 9.
    if (c.CAS > 0)
        for (int i = 0; i < 15; ++i)
            cas_[i]->setChecked((c.CAS & CaselleCAS[i].bit) != 0);
    for (int i = 0; i < 6; ++i)
        flag_[i]->setChecked((c.Flag & CaselleFlag[i].bit) != 0);
    // 10. The groups; a new channel starts in none.
    for (int g = 0; g < m.NumPreferiti(); ++g) {
        // Giving the list as parent also adds the item to it, and the list then owns it. Item g
        // stands for group g, which Conferma and ScriviGruppi count on.
        auto* voceGruppo = new QListWidgetItem(
            QString::number(g + 1) + " " + DaCp1252(m.TabPreferiti[static_cast<std::size_t>(g)].Nome), listaPreferiti_);
        // A new channel has no place in the table yet, so membership is not looked up for it.
        const bool dentro = !inserisci && CanaleInPreferito(static_cast<std::int16_t>(g), canale_);
        voceGruppo->setFlags(voceGruppo->flags() | Qt::ItemIsUserCheckable);
        voceGruppo->setCheckState(dentro ? Qt::Checked : Qt::Unchecked);
    }
    // 11.
    oTuner_[c.TunerVideo & 1]->setChecked(true);
    // 12.
    cProvider_->addItem(QString());
    for (int p = 0; p < m.NumProvider(); ++p) {
        char numero[8];
        // The number is counted from 1 and padded to three digits: provider index 6 appears as
        // "007 - " and its name.
        std::snprintf(numero, sizeof numero, "%03d", p + 1);
        cProvider_->addItem(QString::fromLatin1(numero) + " - " +
                            DaCp1252(m.TabProvider[static_cast<std::size_t>(p)].Nome));
    }
    // Entry 0 is the blank one for no provider, so index 6 selects entry 7, and an index outside
    // the table selects the blank.
    cProvider_->setCurrentIndex(c.IndiceProvider >= 0 && c.IndiceProvider < m.NumProvider() ? c.IndiceProvider + 1 : 0);
    // 13.
    switch (c.Audio & 0x60) {
    case 0x00:
        cAudioMode_->setCurrentIndex(0);
        break;
    case 0x20:
        cAudioMode_->setCurrentIndex(1);
        break;
    case 0x40:
        cAudioMode_->setCurrentIndex(2);
        break;
    default:
        // Both mode bits set match none of the three entries, so none is selected; ScriviCampi
        // then leaves those bits as they are.
        cAudioMode_->setCurrentIndex(-1);
        break;
    }
    if (c.Volume > 100) {
        // The box ends at 100, so a larger volume is lowered in the working copy before it is used
        // as an index: 130 becomes 100.
        c.Volume = 100;
        MostraUnValoreAdattato(cVolume_);
    }
    cVolume_->setCurrentIndex(c.Volume);
    // Bit 3 set is a format the list does not offer: it is shown as the first one.
    if (c.TunerVideo & 0x08) MostraUnValoreAdattato(cFormatoVideo_);
    // Bits 1-2 give the entry: 0x04 / 2 = 2, which is MP4. Bit 0 is the tuner and is masked out.
    cFormatoVideo_->setCurrentIndex((c.TunerVideo & 0x08) ? 0 : (c.TunerVideo & 0x06) / 2);
    PrimoCampo(tNome_);
    // Taken after CaricaListaAudio has sized the vectors to the PID count, so that this adjustment
    // alone is not seen as a change by CambiatoFuoriDaiCampi.
    audioMostrati_ = c;
    if (inserisci) CreaUnNuovoRecord();
    // 14.
    m.OkCanale = false;
}

// Brings the list in line with the working copy, at load and after each add, change or removal. It
// also switches off the buttons that need a row when there is none.
void FrmModCanale::CaricaListaAudio() {
    auto& c = Lista().TmpCanale;
    // Both vectors are made exactly NumAPid long, since the loop and the renderer index them by
    // PID; a missing language is filled in as none.
    c.APid.resize(c.NumAPid);
    c.LinguaAPid.resize(c.NumAPid, LinguaNessuna);
    for (int i = 0; i < c.NumAPid; ++i)
        TestiRigaAudio(c, i); // a language past the codes is shown blank and kept as none
    listAudioPid_->Riempi(c.NumAPid);
    bAPidMod_->setEnabled(c.NumAPid > 0);
    bAPidCanc_->setEnabled(c.NumAPid > 0);
}

// Offers the transponders of the chosen satellite. Each entry carries its table index as data,
// because its position in the box counts only the transponders of that satellite. daSelezionare is
// a table index, or negative for the first entry.
void FrmModCanale::RiempiTransponder(bool allineati, int daSelezionare) {
    const auto& m = Lista();
    cTransponder_->clear();
    const int voce = cSatellite_->currentIndex();
    // The entry after the slots is the terrestrial one; with no entry chosen, the satellite
    // remembered by Form_Load is used, and a negative value lists nothing.
    const int satellite = voce == NumSlotSatelliti ? SatelliteTerrestre : voce >= 0 ? voce : satelliteFuoriLista_;
    if (satellite >= 0)
        for (int i = 0; i < m.NumTransponder(); ++i)
            if (m.TabTransponder[static_cast<std::size_t>(i)].IndiceSatellite == satellite)
                cTransponder_->addItem(DaCp1252(VoceTransponder(i, allineati)), i);
    cTransponder_->setEnabled(cTransponder_->count() > 0);
    if (cTransponder_->count() == 0) return;
    // If table indexes 5, 9 and 12 are listed, asking for 9 finds entry 1. One that is not listed
    // gives -1 and falls back to the first entry below.
    const int trovata = daSelezionare >= 0 ? cTransponder_->findData(daSelezionare) : 0;
    cTransponder_->setCurrentIndex(trovata >= 0 ? trovata : 0);
}

void FrmModCanale::CSatellite_Click() {
    // A change of satellite starts on the first transponder of the new one.
    RiempiTransponder(false, -1);
}

void FrmModCanale::TNome_Change() {
    BOk()->setEnabled(!tNome_->text().isEmpty());
}

namespace {

// What the audio PID editor changes in the working copy: the PIDs, their languages and the default one.
bool StessiAudio(const DatiCanale& a, const DatiCanale& b) {
    // Only the low five bits of Audio, the default's index, are compared: the mode bits above them
    // belong to cAudioMode_ and are saved from there.
    return a.NumAPid == b.NumAPid && a.APid == b.APid && a.LinguaAPid == b.LinguaAPid &&
           (a.Audio & 0x1F) == (b.Audio & 0x1F);
}

} // namespace

// The audio PIDs are changed in the working copy and not in an input field of this dialog, so they
// are compared with the state first shown.
bool FrmModCanale::CambiatoFuoriDaiCampi() const {
    return !StessiAudio(Lista().TmpCanale, audioMostrati_);
}

void FrmModCanale::Conferma() {
    auto& m = Lista();
    // 1.
    if (cTransponder_->count() == 0) {
        // Without an entry in the box currentData would convert to 0 and name the first
        // transponder of the table, so the dialog stays open.
        AvvisaMessaggio(Cp1252AUtf8(TestiMsg[20]), TipoMessaggio::Esclamazione);
        cSatellite_->setFocus();
        return;
    }
    const bool inserisci = m.ModoEditor == MODO_INSERISCI;
    // Checked before the conversion to std::size_t, where a negative index would become a huge
    // one.
    if (!inserisci && (canale_ < 0 || static_cast<std::size_t>(canale_) >= m.TabCanali.size()))
        throw ErroreRuntime::IndiceFuoriIntervallo();
    // A field the user left alone keeps what the record holds, though the field may show it otherwise.
    const DatiCanale prima = inserisci ? m.TmpCanale : m.TabCanali[static_cast<std::size_t>(canale_)];
    // prima stays as it was, so that the comparison further down tells whether the table has to be
    // written at all.
    DatiCanale c = prima;
    if (inserisci || CambiatoFuoriDaiCampi()) {
        // When modifying, c comes from the table, which the audio editor has not touched, so its
        // results are fetched from the working copy here.
        const auto& lavoro = m.TmpCanale;
        c.NumAPid = lavoro.NumAPid;
        c.APid = lavoro.APid;
        c.LinguaAPid = lavoro.LinguaAPid;
        // Takes the default's index from the working copy and keeps the upper three bits of the
        // record: 0x43 with a working value of 0x02 gives 0x40 | 0x02 = 0x42.
        c.Audio = static_cast<Byte>((c.Audio & 0xE0) | (lavoro.Audio & 0x1F));
    }
    ScriviCampi(c);
    // The working copy now holds the complete record, which for a new channel is the only place it
    // is handed over: this method does not insert it in the table.
    m.TmpCanale = c;
    if (inserisci) {
        // 17. The caller inserts the channel, gives it its key and puts it in the groups ticked here.
        const int gruppi = listaPreferiti_->count();
        // Sized to the rows of the list, so that entry g answers for group g.
        GruppiNuovoCanale.assign(static_cast<std::size_t>(gruppi), false);
        for (int g = 0; g < gruppi; ++g)
            GruppiNuovoCanale[static_cast<std::size_t>(g)] = listaPreferiti_->item(g)->checkState() == Qt::Checked;
    } else if (c != prima || Toccato(listaPreferiti_)) {
        // 18.
        if (c != prima) m.TabCanali.Scrivi(static_cast<std::size_t>(canale_)) = c;
        // Runs also when only the record changed; it compares each box with the present membership
        // and so alters only groups that differ.
        ScriviGruppi(c.IdCanale);
        ListaModificata();
    }
    // 19.
    m.OkCanale = true;
    accept();
}

// Applies to c only the fields the user touched; the others keep the value c came with. Fields
// that share one word or one entry are handled together, because rewriting the word needs all of
// them.
void FrmModCanale::ScriviCampi(DatiCanale& c) const {
    auto& m = Lista();
    // 2-5.
    if (Toccato(tNome_)) {
        c.Nome = ACp1252(tNome_->text());
        c.LenNome = static_cast<Byte>(c.Nome.size());
    }
    if (Toccato(tSid_)) c.SID = Campo16(Valore(tSid_));
    // A PMT of 0 is stored as -1, which the field shows as 65535 when the record is opened again.
    if (Toccato(tPMT_)) c.PMT = Valore(tPMT_) == 0 ? std::int16_t{-1} : Campo16(Valore(tPMT_));
    if (Toccato(tPCR_)) c.PCR = Campo16(Valore(tPCR_));
    // 6-7. One video and one teletext PID stay.
    if (Toccato(tVPid_) || Toccato(oTv_) || Toccato(oRadio_)) {
        // A radio channel keeps one entry in the vectors but counts none: NumVPid is 0 and the PID
        // is cleared. The Tv and Radio buttons therefore lead here too, even if the PID text was
        // left alone.
        c.VPid = {Campo16(Valore(tVPid_))};
        c.TipoVPid = {255};
        c.NumVPid = 1;
        if (oRadio_->isChecked()) {
            c.NumVPid = 0;
            c.VPid[0] = 0;
        }
    }
    if (Toccato(tTPid_) || Toccato(cSub_)) {
        // Starts from no teletext PID; one above 0 then sets the count and the type, with PidSub
        // added to the number if the box is ticked. A value of 0 removes the PID.
        c.TPid = {0};
        c.TipoTPid = {0};
        c.NumTPid = 0;
        if (Valore(tTPid_) > 0) {
            c.NumTPid = 1;
            c.TPid[0] = static_cast<std::int16_t>(Campo16(Valore(tTPid_)) | (cSub_->isChecked() ? PidSub : 0));
            c.TipoTPid[0] = 255;
        }
    }
    // 8.
    if (Toccato(tVEcm_)) c.VEcm = tVEcm_->text().trimmed().isEmpty() ? std::int16_t{-1} : Campo16(Valore(tVEcm_));
    if (Toccato(tAEcm_)) c.AEcm = tAEcm_->text().trimmed().isEmpty() ? std::int16_t{-1} : Campo16(Valore(tAEcm_));
    // 9.
    if (Toccato(cTransponder_)) {
        // The box's data is the table index. The index and the identifier must name the same
        // transponder, so they are always written together.
        c.IndiceTransponder = static_cast<std::int16_t>(cTransponder_->currentData().toInt());
        c.IdTransponder = m.TabTransponder.at(static_cast<std::size_t>(c.IndiceTransponder)).IdTransponder;
    }
    // 10-11. The boxes of a word the user changed give the whole word: bits no box shows are cleared.
    const auto toccata = [this](const auto& caselle) {
        return std::any_of(caselle.begin(), caselle.end(), [this](const QWidget* c) { return Toccato(c); });
    };
    if (toccata(cas_)) {
        c.CAS = 0;
        for (int i = 0; i < 15; ++i)
            if (cas_[i]->isChecked()) c.CAS |= CaselleCAS[i].bit;
    }
    if (toccata(flag_) || Toccato(oTv_) || Toccato(oRadio_)) {
        // The radio bit lives in the same word as the six boxes, so a change of Tv or Radio
        // rebuilds the word and the boxes are read again with it.
        c.Flag = 0;
        for (int i = 0; i < 6; ++i)
            if (flag_[i]->isChecked()) c.Flag = static_cast<Byte>(c.Flag | CaselleFlag[i].bit);
        if (oRadio_->isChecked()) c.Flag = static_cast<Byte>(c.Flag | FlagRadio);
    }
    // 12.
    if (Toccato(cProvider_)) {
        const int provider = cProvider_->currentIndex();
        // The blank entry, or none, clears both the index and the identifier; otherwise entry 7 is
        // provider index 6, undoing the shift made by the blank entry.
        if (provider <= 0) {
            c.IndiceProvider = -1;
            c.IdProvider = -1;
        } else {
            c.IndiceProvider = static_cast<std::int16_t>(provider - 1);
            c.IdProvider = m.TabProvider.at(static_cast<std::size_t>(provider - 1)).IdProvider;
        }
    }
    // 13, 16. The tuner in bit 0, the video format in bits 1-3, bits 4-7 kept, the high byte cleared.
    if (Toccato(oTuner_[0]) || Toccato(oTuner_[1]) || Toccato(cFormatoVideo_)) {
        // For 0x34 with the second tuner and H264 chosen, 0x30 is kept, 1 and 2 are added, and the
        // result is 0x33.
        int tv = c.TunerVideo & 0xF0;
        if (oTuner_[1]->isChecked()) tv |= 1;
        static constexpr int formati[] = {0, 2, 4, 6};
        // With no format chosen the index is -1, so the array is not read and bits 1-3 are kept
        // from the record.
        if (cFormatoVideo_->currentIndex() >= 0)
            tv |= formati[cFormatoVideo_->currentIndex()];
        else
            tv |= c.TunerVideo & 0x0E;
        c.TunerVideo = static_cast<std::int16_t>(tv);
    }
    // 14.
    if (Toccato(cAudioMode_)) {
        static constexpr int modi[] = {0x00, 0x20, 0x40};
        const int modo = cAudioMode_->currentIndex();
        // Replaces bits 5-6 only, so the default PID's index below them survives: 0x43 set to Left
        // gives 0x03 | 0x20 = 0x23.
        if (modo >= 0) c.Audio = static_cast<Byte>((c.Audio & ~0x60) | modi[modo]);
    }
    // 15.
    if (Toccato(cVolume_)) c.Volume = static_cast<Byte>(cVolume_->currentIndex());
}

// Adds or removes the channel only where a box and the present membership disagree, so a group
// that already has it gets no second entry.
void FrmModCanale::ScriviGruppi(std::int16_t idCanale) const {
    auto& m = Lista();
    for (int g = 0; g < listaPreferiti_->count() && g < m.NumPreferiti(); ++g) {
        const auto gruppo = static_cast<std::int16_t>(g);
        const bool spuntato = listaPreferiti_->item(g)->checkState() == Qt::Checked;
        if (spuntato && !CanaleInPreferito(gruppo, canale_)) {
            // A full group is passed over, and the loop goes on with the remaining ones.
            if (m.TabPreferiti[static_cast<std::size_t>(g)].Pieno()) continue;
            m.TabPreferiti.Scrivi(static_cast<std::size_t>(g)).AggiungiVoce(canale_, idCanale);
        } else if (!spuntato && CanaleInPreferito(gruppo, canale_)) {
            TogliCanaleDaPreferito(gruppo, canale_);
        }
    }
}

// ---- Audio PIDs ----

void FrmModCanale::BAPidAdd_Click() {
    if (Lista().TmpCanale.NumAPid >= MaxAudioPid) {
        AvvisaMessaggio(TestoTroppiAudioPid, TipoMessaggio::Esclamazione);
        return;
    }
    // exec returns after the dialog has closed, so the working copy already holds the new PID when
    // the list is reloaded. After a cancel the same steps simply select the last row.
    FrmAudioPid(-1, this).exec();
    CaricaListaAudio();
    const int righe = listAudioPid_->NumeroRighe();
    if (righe == 0) return;
    listAudioPid_->Seleziona(righe, true);
    listAudioPid_->RendiVisibile(righe);
    listAudioPid_->setFocus();
}

void FrmModCanale::BAPidMod_Click() {
    const int n = listAudioPid_->Corrente();
    if (listAudioPid_->NumeroRighe() == 0 || n == 0) return;
    // Rows count from 1 and the dialog's index from 0, so row 3 edits PID 2.
    FrmAudioPid(n - 1, this).exec();
    CaricaListaAudio();
    if (!listAudioPid_->RigaValida(n)) return;
    listAudioPid_->Seleziona(n, true);
    listAudioPid_->RendiVisibile(n);
    listAudioPid_->setFocus();
}

void FrmModCanale::BAPidCanc_Click() {
    if (listAudioPid_->NumeroRighe() == 0) return;
    const int s = listAudioPid_->Corrente();
    if (listAudioPid_->ContaSelezionati() == 0 || s == 0) {
        listAudioPid_->setFocus();
        return;
    }
    EliminaAudioPid(Lista().TmpCanale, s - 1);
    // Selects the row above the removed one: removing row 4 selects row 3, and removing row 1
    // selects the new first row, if one is left.
    const int riga = s == 1 ? 1 : s - 1;
    CaricaListaAudio();
    if (listAudioPid_->RigaValida(riga)) {
        listAudioPid_->Seleziona(riga, true);
        listAudioPid_->RendiVisibile(riga);
    }
    listAudioPid_->setFocus();
}

void FrmModCanale::TrascinaSopraAudio(const QPoint& punto) {
    const int r = listAudioPid_->RigaInPunto(punto);
    // Row 0 means that no row lies under the pointer, which clears the mark.
    listAudioPid_->ImpostaRigaRilascio(r);
    if (r == 0) return;
    // Near the top edge the row above comes into view, so that dragging there scrolls up.
    const int margine = fontMetrics().height();
    if (punto.y() >= margine)
        listAudioPid_->RendiVisibile(r);
    else if (r >= 2)
        listAudioPid_->RendiVisibile(r - 1);
}

// The row dragged (the current one) takes the row number of the row it was dropped on: the audio PIDs move in
// the working copy first, then the row in the list.
void FrmModCanale::RilasciaAudioPid(int destinazione) {
    const int s = listAudioPid_->Corrente();
    // Rows become 0-based indexes: dropping row 4 on row 2 moves PID 3 to index 1. This must come
    // before the list is drawn again, since the renderer reads the working copy.
    if (destinazione != 0 && s != 0) SpostaAudioPid(Lista().TmpCanale, s - 1, destinazione - 1);
    SpostaElementoListView(*listAudioPid_, destinazione);
}

bool FrmModCanale::eventFilter(QObject* oggetto, QEvent* evento) {
    // Gives the list its keys: Enter modifies, Insert adds and Delete removes, as the three
    // buttons do. Returning true stops the key here, so that it does not also reach the view;
    // other keys and objects go on to the base class.
    if (oggetto == listAudioPid_->Vista() && evento->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(evento)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            BAPidMod_Click();
            return true;
        case Qt::Key_Insert:
            BAPidAdd_Click();
            return true;
        case Qt::Key_Delete:
            BAPidCanc_Click();
            return true;
        default:
            break;
        }
    }
    return DialogoEditor::eventFilter(oggetto, evento);
}
