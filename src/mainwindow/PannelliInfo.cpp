// The three info panels of the left column: the current channel with its transponder and slot, the current
// transponder with its slot, the current satellite slot with its LNB.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "mainwindow/FrmPrincipale.h"
#include "mainwindow/TestiViste.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

namespace {

// A row of a panel: caption label (name and built-in text; none for a value-only row) and up to two values.
struct RigaPannello {
    // Null for a value-only row; the same test then decides the columns of the row's values.
    const char* didascalia;
    const char* testo;
    // Required in every row: it is created without a null check, and it becomes both the label's
    // object name and its key in etichette_.
    const char* valore1;
    // Null when the row has one value, which then takes the remaining columns as well.
    const char* valore2;
};

// Each entry is one grid row, top to bottom. The SID row gives its caption column 0, LabSid column
// 1 and LabSidHex column 2; the row without a caption that holds LabGradi puts it in column 0 and
// LabSatellite across columns 1 and 2.
const RigaPannello RigheCanale[] = {
    {"Label2", "Canale", "LabNumCanale", nullptr},       {nullptr, nullptr, "LabCanale", nullptr},
    {"Label1", "Satellite", "LabPosSatellite", nullptr}, {nullptr, nullptr, "LabGradi", "LabSatellite"},
    {nullptr, nullptr, "LabTipoCanale", nullptr},        {"Label3", "SID", "LabSid", "LabSidHex"},
    {"Label35", "PMT", "LabPmt", "LabPmtHex"},           {"Label33", "PCR", "LabPcr", "LabPcrHex"},
    {"Label4", "VPID", "LabVPid", "LabVPidHex"},         {"Label5", "APID", "LabAPid", "LabAPidHex"},
    {"Label6", "TXT", "LabTPid", "LabTPidHex"},          {"Label21", "VECM", "LabVEcm", "LabVEcmHex"},
    {"Label47", "AECM", "LabAEcm", "LabAEcmHex"},
};

// Kept apart from RigheCanale because the "Parametri" heading and three rows of check boxes are
// laid between the two tables.
const RigaPannello RigheCanaleFondo[] = {
    {"Label7", "Codifica", "LabCodifica", nullptr},
    {"Label24", "Provider", "LabProvider", nullptr},
};

const RigaPannello RigheTransponder[] = {
    {"Label23", "Transponder", "LabNumTransponder", nullptr},
    {"Label31", "Frequenza", "LabFreq", "LabPol"},
    {"Label29", "Symbol Rate", "LabSR", nullptr},
    {"Label27", "FEC", "LabFec", nullptr},
    {"Label17", "TID", "LabTID", nullptr},
    {"Label28", "NID", "LabNID", nullptr},
    {"Label11", "Trasmissione", "LabTrasmissione", nullptr},
};

// These rows go below the Pilot box. Their order matters: CreaPannelliInfo takes the first one as
// the drift row and treats the others as extended rows, so a new row must not be put in front of
// Freq Drift.
const RigaPannello RigheTransponderFondo[] = {
    {"Label9", "Freq Drift", "LabFreqDrift", nullptr},
    {"Label10", "GMT Error", "LabGMTError", nullptr},
    {"Label12", "Nome", "LabTrNome", nullptr},
    {"Label13", "Spectrum", "LabSpettro", nullptr},
};

const RigaPannello RigheSatellite[] = {
    {"Label37", "Satellite", "LabPosSatelliteSa", nullptr}, {nullptr, nullptr, "LabGradiSa", "LabSatelliteSa"},
    {"Label58", "LNB Tipo", "LabLNBType", nullptr},         {"Label50", "LNB Freq L", "LabLNBFreqL", nullptr},
    {"Label52", "LNB Freq H", "LabLNBFreqH", nullptr},
};

// The satellite panel is split in three tables because check boxes sit between them: 22 KHz and
// 12V before this one, the Skew line after it.
const RigaPannello RigheSatelliteMezzo[] = {
    {"Label46", "Switch", "LabSwitch", nullptr},      {"Label48", "Switch Port", "LabSwitchPort", nullptr},
    {"Label39", "DiSEqC", "LabDiSEqC", nullptr},      {"Label56", "DiSEqC ID", "LabDiSEqCID", nullptr},
    {"Label54", "LNB Alim.", "LabLNBPower", nullptr},
};

const RigaPannello RigheSatelliteFondo[] = {
    {"Label14", "Skew Ctrl V", "LabSkewControlV", nullptr},
    {"Label16", "Skew Ctrl H", "LabSkewControlH", nullptr},
};

// What SvuotaInfoCanale, SvuotaInfoTransponder and SvuotaInfoSatellite empty and clear.
const char* const SvuotaCanaleEtichette[] = {
    "LabGradi",      "LabSatellite",    "LabPosSatellite", "LabCanale",      "LabNumCanale",
    "LabTipoCanale", "LabSid",          "LabVPid",         "LabAPid",        "LabVEcm",
    "LabAEcm",       "LabTPid",         "LabPcr",          "LabPmt",         "LabSidHex",
    "LabVPidHex",    "LabAPidHex",      "LabVEcmHex",      "LabAEcmHex",     "LabTPidHex",
    "LabPcrHex",     "LabPmtHex",       "LabProvider",     "LabCodifica",    "LabNumTransponder",
    "LabFreq",       "LabSR",           "LabPol",          "LabFec",         "LabTID",
    "LabNID",        "LabTrasmissione", "LabGradiSa",      "LabSatelliteSa", "LabPosSatelliteSa",
    "LabLNBType",    "LabLNBFreqL",     "LabLNBFreqH",     "LabLNBPower",    "LabSwitch",
    "LabSwitchPort", "LabDiSEqC",       "LabDiSEqCID",
};
// Showing a channel also fills the satellite panel, so its three boxes are cleared here along with
// the channel's own six. CPilot is left out, since the channel display does not write it.
const char* const SvuotaCanaleCaselle[] = {"CScrambled", "CLock",  "CSkip", "CUpdatePID", "CUpdateName",
                                           "CUpdateSID", "C22KHz", "C12V",  "CSkew"};
// Covers the transponder panel alone; NessunTransponderMostrato pairs it with the satellite
// clearing.
const char* const SvuotaTransponderEtichette[] = {
    "LabNumTransponder", "LabFreq",      "LabPol",      "LabSR",     "LabFec",    "LabTID", "LabNID",
    "LabTrasmissione",   "LabFreqDrift", "LabGMTError", "LabTrNome", "LabSpettro"};
// Includes the two skew labels, which only VisualizzaInfoSatellite fills.
const char* const SvuotaSatelliteEtichette[] = {"LabPosSatelliteSa", "LabGradiSa",  "LabSatelliteSa", "LabLNBType",
                                                "LabLNBFreqL",       "LabLNBFreqH", "LabLNBPower",    "LabSwitch",
                                                "LabSwitchPort",     "LabDiSEqC",   "LabDiSEqCID",    "LabSkewControlV",
                                                "LabSkewControlH"};

// A grid with its writing position. It is passed by reference, so that rows from a table and rows
// of check boxes added by hand follow one another without overlapping.
struct Griglia {
    QGridLayout* layout;
    // The next free row. Adding table rows moves it on; adding a check box does not.
    int riga = 0;
};

} // namespace

namespace {

// Creates a label without a parent; the layout it is then added to gives it one, and that parent
// deletes it. The map holds a plain pointer for lookup by name, so names must be unique: a second
// label of the same name would replace the first in the map and leave that one never updated.
QLabel* NuovaEtichetta(const char* nome, const QString& testo, std::unordered_map<std::string, QLabel*>& mappa) {
    auto* l = new QLabel(testo);
    l->setObjectName(nome);
    // Names from a list file are data: a label must never take them for markup.
    l->setTextFormat(Qt::PlainText);
    mappa[nome] = l;
    return l;
}

// Follows the same ownership and unique-name rules as NuovaEtichetta, with a map of its own.
QCheckBox* NuovaCasella(const char* nome, const char* testo, std::unordered_map<std::string, QCheckBox*>& mappa) {
    auto* c = new QCheckBox(QString::fromUtf8(testo));
    c->setObjectName(nome);
    // The panel only displays: a click changes nothing.
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without this the Tab key could reach the box and the space bar would toggle it, although the
    // mouse cannot.
    c->setFocusPolicy(Qt::NoFocus);
    mappa[nome] = c;
    return c;
}

} // namespace

// Builds the panels from top to bottom in the order of the nuovoPannello calls and fills
// etichette_ and caselle_. It must run before anything that sets a text or a box, because those
// setters look names up with at(), which throws for a name not yet created.
void FrmPrincipale::CreaPannelliInfo(QWidget* frameInfo) {
    auto* colonna = new QVBoxLayout(frameInfo);
    colonna->setContentsMargins(4, 2, 2, 2);
    colonna->setSpacing(2);

    // Adds rows to a grid; returns the widgets of each row, for the rows some views hide.
    auto righe = [this](Griglia& g, const RigaPannello* inizio, const RigaPannello* fine) {
        // One inner vector per row, holding the caption if there is one, then the first value,
        // then the second if present.
        std::vector<std::vector<QWidget*>> create;
        for (auto* r = inizio; r != fine; ++r) {
            std::vector<QWidget*> w;
            if (r->didascalia) {
                auto* l = NuovaEtichetta(r->didascalia, QString::fromUtf8(r->testo), etichette_);
                g.layout->addWidget(l, g.riga, 0);
                w.push_back(l);
            }
            auto* v1 = NuovaEtichetta(r->valore1, {}, etichette_);
            // Values can be selected with the mouse for copying; captions cannot.
            v1->setTextInteractionFlags(Qt::TextSelectableByMouse);
            w.push_back(v1);
            if (r->valore2) {
                auto* v2 = NuovaEtichetta(r->valore2, {}, etichette_);
                v2->setTextInteractionFlags(Qt::TextSelectableByMouse);
                w.push_back(v2);
                // A value-only row puts its first value under the captions.
                if (r->didascalia) {
                    g.layout->addWidget(v1, g.riga, 1);
                    g.layout->addWidget(v2, g.riga, 2);
                } else {
                    g.layout->addWidget(v1, g.riga, 0);
                    g.layout->addWidget(v2, g.riga, 1, 1, 2);
                }
            } else {
                // A lone value fills the rest of the three columns: columns 1 and 2 beside a
                // caption, or all three without one.
                g.layout->addWidget(v1, g.riga, r->didascalia ? 1 : 0, 1, r->didascalia ? 2 : 3);
            }
            ++g.riga;
            create.push_back(std::move(w));
        }
        return create;
    };
    // Makes an empty titled box, adds it to the column and returns it with a grid that starts at
    // row 0. The grid is constructed on the box, so it becomes the box's layout and the widgets
    // added to it become the box's children.
    auto nuovoPannello = [&](const char* nome, const char* titolo) {
        auto* box = new QGroupBox(QString::fromUtf8(titolo));
        box->setObjectName(nome);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(6, 4, 6, 4);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(0);
        // The last column takes the spare width, so captions and first values stay close together.
        grid->setColumnStretch(2, 1);
        colonna->addWidget(box);
        return std::make_pair(box, Griglia{grid});
    };
    // Leaves the row counter alone so that two boxes can share a row; the caller moves it on once
    // the row is complete.
    auto casella = [&](Griglia& g, const char* nome, const char* testo, int col, int span = 1) {
        auto* c = NuovaCasella(nome, testo, caselle_);
        g.layout->addWidget(c, g.riga, col, 1, span);
        return c;
    };

    // Channel panel.
    {
        auto [box, g] = nuovoPannello("FrameInfoCh", "");
        frameInfoCh_ = box;
        righe(g, std::begin(RigheCanale), std::end(RigheCanale));
        // RigheCanale fills rows 0 to 12, so this heading lands in row 13, the check boxes in rows
        // 14 to 16 and the two closing rows in 17 and 18.
        g.layout->addWidget(NuovaEtichetta("Label8", QStringLiteral("Parametri"), etichette_), g.riga++, 0, 1, 3);
        casella(g, "CScrambled", "Codificato", 0, 2);
        casella(g, "CLock", "Bloccato", 2);
        ++g.riga;
        casella(g, "CSkip", "Salta", 0, 2);
        casella(g, "CUpdatePID", "Non Agg.PID", 2);
        ++g.riga;
        casella(g, "CUpdateName", "Non Agg.Nome", 0, 2);
        casella(g, "CUpdateSID", "Non Agg.Con SID", 2);
        ++g.riga;
        righe(g, std::begin(RigheCanaleFondo), std::end(RigheCanaleFondo));
        // The list of encryption systems can hold several names, so it wraps instead of widening
        // the column.
        etichette_["LabCodifica"]->setWordWrap(true);
        etichette_["LabCanale"]->setStyleSheet("font-weight: bold");
    }
    // Transponder panel.
    {
        auto [box, g] = nuovoPannello("FrameInfoTr", "");
        frameInfoTr_ = box;
        righe(g, std::begin(RigheTransponder), std::end(RigheTransponder));
        auto* pilot = casella(g, "CPilot", "Pilot", 0, 3);
        ++g.riga;
        // The seven rows above take 0 to 6 and Pilot row 7, so these four start at row 8. Their
        // widgets are kept because some views hide them.
        auto fondo = righe(g, std::begin(RigheTransponderFondo), std::end(RigheTransponderFondo));
        righeTrEstese_.push_back(pilot);
        // The drift row is held on its own, so it can be shown or hidden independently of the
        // extended rows.
        righeDrift_ = fondo[0];
        // Starts at 1 to skip the drift row. The Pilot box and the caption and value of three rows
        // make seven widgets.
        for (std::size_t i = 1; i < fondo.size(); ++i)
            righeTrEstese_.insert(righeTrEstese_.end(), fondo[i].begin(), fondo[i].end());
    }
    // Satellite panel.
    {
        auto [box, g] = nuovoPannello("FrameInfoSa", "");
        frameInfoSa_ = box;
        righe(g, std::begin(RigheSatellite), std::end(RigheSatellite));
        casella(g, "C22KHz", "22 KHz", 0, 2);
        casella(g, "C12V", "12V", 2);
        ++g.riga;
        righe(g, std::begin(RigheSatelliteMezzo), std::end(RigheSatelliteMezzo));
        // Shares its row with the CSkew box, so the counter moves on only after both are placed.
        g.layout->addWidget(NuovaEtichetta("Label45", QStringLiteral("Skew"), etichette_), g.riga, 0);
        casella(g, "CSkew", "Esiste", 1, 2);
        ++g.riga;
        righe(g, std::begin(RigheSatelliteFondo), std::end(RigheSatelliteFondo));
    }
    // Takes the leftover height, which keeps the panels together at the top.
    colonna->addStretch(1);
}

// Expects text in code page 1252, as the model stores it, and converts it to Unicode for the
// label. An empty string clears the label. An unknown name throws std::out_of_range, so a misspelt
// one fails at its first use.
void FrmPrincipale::ImpostaTesto(const char* etichetta, const std::string& testoCp1252) {
    etichette_.at(etichetta)->setText(QString::fromStdString(Cp1252AUtf8(testoCp1252)));
}

// Throws for an unknown name, as ImpostaTesto does. The program can still change a box that
// ignores the user's mouse and keyboard.
void FrmPrincipale::ImpostaCasella(const char* casella, bool spuntata) {
    caselle_.at(casella)->setChecked(spuntata);
}

// Accepts a label's or a check box's name: labels are searched first, and a name found in neither
// map throws from caselle_.at. Only the enabled state changes, so text and check mark must be set
// separately.
void FrmPrincipale::AbilitaControllo(const char* nome, bool abilitato) {
    if (auto e = etichette_.find(nome); e != etichette_.end())
        e->second->setEnabled(abilitato);
    else
        caselle_.at(nome)->setEnabled(abilitato);
}

// ---- Clearing ----

void FrmPrincipale::SvuotaInfoCanale() {
    // Reaches beyond the channel panel to the transponder and satellite lines, since those
    // describe the channel that was shown.
    for (const char* n : SvuotaCanaleEtichette)
        ImpostaTesto(n, {});
    for (const char* n : SvuotaCanaleCaselle)
        ImpostaCasella(n, false);
}

// Leaves the satellite panel as it is; callers that want both emptied go through
// NessunTransponderMostrato.
void FrmPrincipale::SvuotaInfoTransponder() {
    for (const char* n : SvuotaTransponderEtichette)
        ImpostaTesto(n, {});
    ImpostaCasella("CPilot", false);
}

void FrmPrincipale::SvuotaInfoSatellite() {
    for (const char* n : SvuotaSatelliteEtichette)
        ImpostaTesto(n, {});
    for (const char* n : {"C22KHz", "C12V", "CSkew"})
        ImpostaCasella(n, false);
}

// ---- Refresh of the focused view ----

void FrmPrincipale::AggiornaInfo() {
    // Chooses the panels to refresh by the current view, and clears them when that view has
    // nothing selected.
    const auto& m = Lista();
    switch (m.ListaCorrente) {
    case VIS_CANALI: {
        auto* v = ListaVista(Vista::Canali);
        // The selection is tested as well as the row count because a list can have a current row
        // with no row selected, and that row must not be shown.
        if (v->ContaSelezionati() == 0 || m.NumCanali() == 0 || v->NumeroRighe() == 0)
            SvuotaInfoCanale();
        else
            VisualizzaInfoCanale(v->Corrente());
        break;
    }
    case VIS_TRANSPONDER: {
        auto* v = ListaVista(Vista::Transponder);
        // Clears the satellite panel too, because in this view it describes the transponder's
        // satellite.
        if (v->ContaSelezionati() == 0 || m.NumTransponder() == 0 || v->NumeroRighe() == 0)
            NessunTransponderMostrato();
        else
            VisualizzaInfoTransponder(v->Corrente());
        break;
    }
    case VIS_SATELLITI: {
        auto* v = ListaVista(Vista::Satelliti);
        if (v->ContaSelezionati() == 0)
            SvuotaInfoSatellite();
        else
            VisualizzaInfoSatellite(v->Corrente());
        break;
    }
    // The favourites view is not refreshed from here, so the panels keep their contents.
    default:
        break;
    }
}

// ---- Satellite slot ----

void FrmPrincipale::InfoSatelliteTerrestre() {
    // Used in place of InfoSatellite when the transponder is terrestrial: no satellite slot
    // applies, so the slot, LNB and switch lines are emptied.
    ImpostaTesto("LabSatelliteSa", "Terrestrial");
    for (const char* n : {"LabGradiSa", "LabPosSatelliteSa", "LabLNBType", "LabSwitch", "LabDiSEqC", "LabLNBFreqL",
                          "LabLNBFreqH", "LabLNBPower", "LabSwitchPort", "LabDiSEqCID"})
        ImpostaTesto(n, {});
    // The disabled states outlast this call; InfoSatellite sets them again from the next slot's
    // own data.
    AbilitaControllo("LabSwitchPort", false);
    AbilitaControllo("LabDiSEqCID", false);
    ImpostaCasella("CSkew", false);
    ImpostaCasella("C12V", false);
    ImpostaCasella("C22KHz", false);
    AbilitaControllo("C22KHz", false);
}

// The satellite panel's slot, LNB, switch and motor lines; the skew labels are left to the caller.
void FrmPrincipale::InfoSatellite(int s) {
    // The index s counts from 0 and addresses both tables, whose entries go in pairs. It is not
    // checked here: both callers compare it with NumSlotSatelliti first.
    const auto& m = Lista();
    const auto& sat = m.TabSatelliti[static_cast<std::size_t>(s)];
    const auto& lnb = m.TabLNB[static_cast<std::size_t>(s)];
    ImpostaTesto("LabGradiSa", TestoPosizione(sat.Gradi));
    // A label shows "&" literally, so the name goes in as stored.
    ImpostaTesto("LabSatelliteSa", sat.Nome);
    // The stored number counts from 0 and the display from 1, so a stored 0 reads "1".
    ImpostaTesto("LabPosSatelliteSa", std::to_string(sat.Numero + 1));

    ImpostaTesto("LabSwitch", TestoSwitch(lnb.Switch));
    // The low two bits of Switch tell whether a port applies: 0x05 enables the line, 0x04 disables
    // it.
    AbilitaControllo("LabSwitchPort", (lnb.Switch & 3) != 0);
    ImpostaTesto("LabSwitchPort", TestoPortaSwitch(lnb.Switch, lnb.SwitchPort));

    ImpostaTesto("LabDiSEqC", TestoMotore(lnb.Switch, true));
    // True for 0x04 and 0x0C in bits 2 and 3, false for 0x00 and 0x08. The motor's ID is shown
    // only in the first two cases; otherwise its line is both disabled and emptied.
    const bool conId = (lnb.Switch & 0x0C) == 0x04 || (lnb.Switch & 0x0C) == 0x0C;
    AbilitaControllo("LabDiSEqCID", conId);
    ImpostaTesto("LabDiSEqCID", conId ? std::to_string(sat.DiSEqCID) : std::string());
    ImpostaCasella("CSkew", (lnb.Switch & 0x80) != 0);

    TestiLNB t = TestoLNB(lnb, false);
    if (t.scritti) {
        ImpostaTesto("LabLNBType", t.tipo);
        ImpostaTesto("LabLNBFreqL", t.freqL);
        ImpostaTesto("LabLNBFreqH", t.freqH);
        AbilitaControllo("LabLNBFreqH", t.freqHValida);
        AbilitaControllo("C22KHz", t.usa22KHz);
        // The box needs both conditions: with Alimentazione 0x0C it is ticked only if the LNB uses
        // the 22 KHz tone, while the 12V box below is ticked either way, from bit 0x08.
        ImpostaCasella("C22KHz", t.usa22KHz && (lnb.Alimentazione & 0x04));
    }
    ImpostaTesto("LabLNBPower", TestoAlimentazione(lnb.Alimentazione));
    ImpostaCasella("C12V", (lnb.Alimentazione & 0x08) != 0);
}

void FrmPrincipale::VisualizzaInfoSatellite(int riga) {
    // Rows count from 1 and slots from 0, so row 1 shows slot 0. The second test keeps the index
    // within the satellite tables; an invalid row changes nothing on the panels.
    if (!ListaVista(Vista::Satelliti)->RigaValida(riga) || riga > NumSlotSatelliti) return;
    InfoSatellite(riga - 1);
    const auto& sat = Lista().TabSatelliti[static_cast<std::size_t>(riga - 1)];
    // The skew values are written here and not in InfoSatellite, which also serves the channel and
    // transponder displays.
    ImpostaTesto("LabSkewControlV", std::to_string(sat.SkewControlV));
    ImpostaTesto("LabSkewControlH", std::to_string(sat.SkewControlH));
}

// ---- Transponder ----

// The transponder lines that the channel and the transponder displays share, with the satellite panel.
void FrmPrincipale::InfoTransponderComune(std::int16_t indice) {
    // The index counts from 0 and is not checked here, so callers must make sure it lies within
    // TabTransponder.
    const auto& t = Lista().TabTransponder[static_cast<std::size_t>(indice)];
    ImpostaTesto("LabNumTransponder", std::to_string(indice + 1));
    ImpostaTesto("LabFreq", NumeroSenzaSegno(t.Frequenza));
    // For a terrestrial transponder the same fields are read differently: the bandwidth comes from
    // SymbolRate and the channel number from Frequenza. The channel number takes the label that
    // otherwise shows the polarisation letter, and FEC, TID and NID are emptied.
    if (CanaleTerrestreTp(t)) {
        ImpostaTesto("LabSR", std::to_string(BandaTerrestre(t.SymbolRate)) + " MHz");
        ImpostaTesto("LabPol", std::to_string(CanaleTerrestre(t.Frequenza)));
        for (const char* n : {"LabFec", "LabTID", "LabNID"})
            ImpostaTesto(n, {});
        ImpostaTesto("LabTrasmissione", "Terrestrial");
        InfoSatelliteTerrestre();
    } else {
        ImpostaTesto("LabSR", NumeroSenzaSegno(t.SymbolRate));
        ImpostaTesto("LabPol", LetteraPolarizzazione(t.PolModFec));
        ImpostaTesto("LabFec", TestoFec(t.PolModFec));
        ImpostaTesto("LabTID", NumeroSenzaSegno(t.TID));
        ImpostaTesto("LabNID", NumeroSenzaSegno(t.NID));
        ImpostaTesto("LabTrasmissione", TestoTrasmissione(t.PolModFec));
        // The test protects InfoSatellite, which indexes the tables without checking.
        if (t.IndiceSatellite < NumSlotSatelliti) InfoSatellite(t.IndiceSatellite);
    }
    ImpostaTesto("LabFreqDrift", std::to_string(t.FreqDrift));
    // INT32_MIN marks a missing value and shows as blank, whereas a GMT error of 0 shows as "0".
    ImpostaTesto("LabGMTError", t.GMTError == INT32_MIN ? std::string() : std::to_string(t.GMTError));
}

// With no transponder to show, its satellite panel shows none either, rather than a satellite of an earlier view.
void FrmPrincipale::NessunTransponderMostrato() {
    SvuotaInfoTransponder();
    SvuotaInfoSatellite();
}

void FrmPrincipale::VisualizzaInfoTransponder(int riga) {
    auto* v = ListaVista(Vista::Transponder);
    // Repeated here because Find calls this method directly, without the checks in AggiornaInfo.
    if (v->NumeroRighe() == 0 || v->ContaSelezionati() == 0) {
        NessunTransponderMostrato();
        return;
    }
    const auto& tab = Lista().TabTransponder;
    if (riga < 1 || riga > static_cast<int>(tab.size())) return;
    // The row is used directly as a table position, so the list must show transponders in table
    // order: row 1 is index 0.
    const auto indice = static_cast<std::int16_t>(riga - 1);
    const auto& t = tab[static_cast<std::size_t>(indice)];
    InfoTransponderComune(indice);
    // A terrestrial transponder shows no pilot, whatever its Pilot field holds.
    ImpostaCasella("CPilot", !CanaleTerrestreTp(t) && t.Pilot != 0);
    ImpostaTesto("LabTrNome", t.Nome);
    static const char* const spettro[] = {"Off", "On", "Auto"};
    // Only the low two bits count: a Spectrum of 6 gives 2, hence "Auto". The value 3 has no entry
    // in the three-element array and must not be used as an index.
    if ((t.Spectrum & 3) < 3)
        ImpostaTesto("LabSpettro", spettro[t.Spectrum & 3]);
    else if (CanaleTerrestreTp(t))
        ImpostaTesto("LabSpettro", {});
}

// ---- Channel ----

namespace {

// Adds the count only when there are several: 512 with a count of 3 gives "512 (3)", with a count
// of 1 just "512".
std::string PidConConteggio(std::int16_t valore, int quanti) {
    std::string testo = std::to_string(valore);
    if (quanti > 1) testo += " (" + std::to_string(quanti) + ")";
    return testo;
}

} // namespace

void FrmPrincipale::VisualizzaInfoCanale(int riga) {
    auto* v = ListaVista(Vista::Canali);
    const auto& m = Lista();
    if (v->NumeroRighe() == 0 || v->ContaSelezionati() == 0) {
        SvuotaInfoCanale();
        return;
    }
    // Row and table must match one to one here too: row 1 is TabCanali[0]. A row outside the table
    // leaves the panels unchanged.
    if (riga < 1 || riga > m.NumCanali()) return;
    const auto& c = m.TabCanali[static_cast<std::size_t>(riga - 1)];
    // Decides at the end whether the transponder and satellite panels can be filled from this
    // channel's index.
    const bool tpValido = c.IndiceTransponder >= 0 && c.IndiceTransponder < m.NumTransponder();
    const auto& t = TransponderDellaRiga(c);

    // These are the channel panel's own satellite lines; the similar labels ending in "Sa" belong
    // to the satellite panel and are written through InfoTransponderComune.
    if (CanaleTerrestreTp(t)) {
        ImpostaTesto("LabGradi", {});
        ImpostaTesto("LabSatellite", "Terrestrial");
        ImpostaTesto("LabPosSatellite", {});
    } else if (t.IndiceSatellite < NumSlotSatelliti) {
        const auto& sat = m.TabSatelliti[t.IndiceSatellite];
        ImpostaTesto("LabGradi", TestoPosizione(sat.Gradi));
        ImpostaTesto("LabSatellite", sat.Nome);
        ImpostaTesto("LabPosSatellite", std::to_string(sat.Numero + 1));
    }

    ImpostaTesto("LabCanale", c.Nome);
    ImpostaTesto("LabNumCanale", std::to_string(riga));
    ImpostaTesto("LabSid", NumeroSenzaSegno(c.SID));
    ImpostaTesto("LabSidHex", NumeroHex16(c.SID));
    // Shows the first PID of a list with the number of PIDs, and its hexadecimal form without the
    // number. A maschera of 0 means the value is used whole, not that every bit is dropped.
    auto pid = [&](const char* lab, const char* hex, const std::vector<std::int16_t>& pids, int quanti, int maschera) {
        // Both tests are needed: a count of 0 means nothing to show even if the vector has
        // entries, and an empty vector has no element 0 to read.
        if (quanti == 0 || pids.empty()) {
            ImpostaTesto(lab, {});
            ImpostaTesto(hex, {});
            return;
        }
        // The mask drops the upper bits before either form is shown: 0x4101 with 0x3FFF becomes
        // 0x0101, so the decimal label reads "257", or "257 (2)" when there are two PIDs.
        auto valore = static_cast<std::int16_t>(maschera ? (pids[0] & maschera) : pids[0]);
        ImpostaTesto(lab, PidConConteggio(valore, quanti));
        ImpostaTesto(hex, NumeroHex16(valore));
    };
    pid("LabVPid", "LabVPidHex", c.VPid, c.NumVPid, 0);
    pid("LabAPid", "LabAPidHex", c.APid, c.NumAPid, MascheraPid);
    pid("LabTPid", "LabTPidHex", c.TPid, c.NumTPid, 0x3FFF);
    ImpostaTesto("LabVEcm", NumeroSenzaSegno(c.VEcm));
    ImpostaTesto("LabVEcmHex", NumeroHex16(c.VEcm));
    ImpostaTesto("LabAEcm", NumeroSenzaSegno(c.AEcm));
    ImpostaTesto("LabAEcmHex", NumeroHex16(c.AEcm));
    ImpostaTesto("LabPcr", NumeroSenzaSegno(c.PCR));
    ImpostaTesto("LabPcrHex", NumeroHex16(c.PCR));
    ImpostaTesto("LabPmt", NumeroSenzaSegno(c.PMT));
    ImpostaTesto("LabPmtHex", NumeroHex16(c.PMT));
    ImpostaTesto("LabTipoCanale", (c.Flag & FlagRadio) ? "Radio" : "TV");
    // A channel may have no valid provider; the test keeps the index within TabProvider and the
    // name is then blank.
    const bool conProvider = c.IndiceProvider >= 0 && c.IndiceProvider < m.NumProvider();
    ImpostaTesto("LabProvider", conProvider ? m.TabProvider[static_cast<std::size_t>(c.IndiceProvider)].Nome : "");
    std::string codifica;
    // CAS is a set of bits, and each entry of SistemiCodifica whose bit is set adds its name, in
    // table order, with ", " between names. A zero or negative CAS lists none.
    if (c.CAS > 0)
        for (const auto& s : SistemiCodifica)
            if (c.CAS & s.bit) codifica += (codifica.empty() ? "" : ", ") + std::string(s.nome);
    ImpostaTesto("LabCodifica", codifica);
    // Each box follows one bit of Flag; any nonzero result of the mask counts as ticked.
    ImpostaCasella("CScrambled", c.Flag & FlagCodificato);
    ImpostaCasella("CLock", c.Flag & FlagBloccato);
    ImpostaCasella("CSkip", c.Flag & FlagSalta);
    ImpostaCasella("CUpdatePID", c.Flag & FlagNonAggPID);
    ImpostaCasella("CUpdateName", c.Flag & FlagNonAggNome);
    ImpostaCasella("CUpdateSID", c.Flag & FlagNonAggSID);

    // Fills the transponder panel and, through it, the satellite panel. The test is required
    // because InfoTransponderComune reads the table at this index unchecked.
    if (tpValido) InfoTransponderComune(c.IndiceTransponder);
}
