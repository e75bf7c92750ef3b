// Which label goes to which control of the main window when a language is loaded.
#include "model/Lingua.h"

namespace {

struct Voce {
    const char* controllo;
    int label;
};

const Voce Etichette[] = {
    {"Label1", 3},       {"Label2", 0},        {"Label24", 14},     {"Label7", 96},
    {"Label8", 98},      {"CScrambled", 99},   {"CLock", 100},      {"CSkip", 101},
    {"CUpdatePID", 102}, {"CUpdateName", 103}, {"CUpdateSID", 104}, {"Label23", 2},
    {"Label31", 90},     {"Label11", 118},     {"Label12", 94},     {"Label37", 3},
};

const Voce Menu[] = {
    // File
    {"Mnu_NuovaLista", 20},
    {"Mnu_ApriLista", 21},
    {"Mnu_SalvaLista", 22},
    {"Mnu_SalvaListaCome", 23},
    {"Mnu_ChiudiLista", 247},
    {"Mnu_CommDownload", 242},
    {"Mnu_CommUpload", 243},
    {"Mnu_Importa", 24},
    {"Mnu_Esporta", 25},
    {"Mnu_ModificaData", 26},
    {"Mnu_NuovaApp", 239},
    {"Mnu_Chiudi", 27},
    // Edit
    {"Mnu_Undo", 28},
    {"Mnu_Redo", 29},
    {"Mnu_Modifica", 30},
    {"Mnu_ModificaSelezionati", 30},
    {"Mnu_ModificaUnione", 31},
    {"Mnu_Inserisci", 32},
    {"Mnu_Taglia", 33},
    {"Mnu_Copia", 34},
    {"Mnu_CopiaQRV", 241},
    {"Mnu_Incolla", 35},
    {"Mnu_IncollaDaClipboard", 36},
    {"Mnu_Elimina", 37},
    {"Mnu_EliminaSelezionati", 38},
    {"Mnu_EliminaNonSelezionati", 39},
    {"Mnu_EliminaTutto", 40},
    // Select
    {"Mnu_Seleziona", 41},
    {"Mnu_SelezionaTutti", 42},
    {"Mnu_SelezionaInverti", 43},
    {"Mnu_SelezionaChTransponder", 44},
    {"Mnu_SelezionaChSatellite", 45},
    {"Mnu_SelezionaChTv", 46},
    {"Mnu_SelezionaChRadio", 238},
    {"Mnu_SelezionaChHD", 259},
    {"Mnu_SelezionaChDTT", 257},
    {"Mnu_SelezionaChDati", 256},
    {"Mnu_SelezionaChPreferiti", 47},
    {"Mnu_SelezionaChSenzaProv", 244},
    {"Mnu_SelezionaChConProv", 245},
    {"Mnu_SelezionaChFta", 237},
    {"Mnu_SelezionaChCodificati", 48},
    {"Mnu_SelezionaChTuner01", 248},
    {"Mnu_SelezionaChTuner02", 249},
    {"Mnu_SelezionaCodificaTutte", 49},
    {"Mnu_SelezionaCodifica", 50}, // element 14 of the array; see below
    {"Mnu_SelezionaTrCanali", 51},
    {"Mnu_SelezionaTrSatellite", 52},
    {"Mnu_SelezionaTrConCanali", 53},
    {"Mnu_SelezionaTrSenzaCanali", 67},
    {"Mnu_SelezionaTrHD", 260},
    {"Mnu_SelezionaTrDTT", 258},
    {"Mnu_SelezionaSaTransponder", 54},
    {"Mnu_SelezionaSaCanali", 55},
    {"Mnu_SelezionaPreCanali", 255},
    // Sort
    {"Mnu_Ordina", 200},
    {"Mnu_OrdinaChNome", 201},
    {"Mnu_OrdinaChTransponderFreq", 202},
    {"Mnu_OrdinaChTransponderNum", 203},
    {"Mnu_OrdinaChSatelliteNome", 204},
    {"Mnu_OrdinaChSatelliteFreqNome", 205},
    {"Mnu_OrdinaChSatelliteFreqSID", 206},
    {"Mnu_OrdinaTrFrequenza", 210},
    {"Mnu_OrdinaTrSatellite", 211},
    {"Mnu_OrdinaTrPolaritaFr", 212},
    {"Mnu_OrdinaTrPolaritaSat", 213},
    {"Mnu_OrdinaSatNome", 221},
    {"Mnu_OrdinaSatGradi", 220},
    {"Mnu_OrdinaSatArco", 222},
    {"Mnu_OrdinaPreNome", 231},
    {"Mnu_OrdinaPreTransponderFreq", 232},
    {"Mnu_OrdinaPreTransponderNum", 233},
    {"Mnu_OrdinaPreSatelliteNome", 234},
    {"Mnu_OrdinaPreSatelliteFreqNome", 235},
    {"Mnu_OrdinaPreSatelliteFreqSID", 236},
    // Names
    {"Mnu_AggiustaNomi", 63},
    {"Mnu_AggiustaNomiSentenza", 64},
    {"Mnu_AggiustaNomiPrimaMaiuscola", 68},
    {"Mnu_AggiustaNomiMaiuscolo", 65},
    {"Mnu_AggiustaNomiMinuscolo", 66},
    {"Mnu_AggiustaNomiLunghezza", 69},
    {"Mnu_AggiustaNomiSatGradi", 240},
    // Merge, find, view, options, help
    {"Mnu_Unisci", 252},
    {"Mnu_UnisciTrUguali", 253},
    {"Mnu_UnisciSatUguali", 254},
    {"Mnu_Trova", 56},
    {"Mnu_Visualizza", 57},
    {"Mnu_VisCanali", 1},
    {"Mnu_VisTransponder", 2},
    {"Mnu_VisSatelliti", 4},
    {"Mnu_VisPreferiti", 6},
    {"Mnu_VisProvider", 14},
    {"Mnu_Opzioni", 58},
    {"Mnu_Linguaggio", 60},
    {"Mnu_Impostazioni", 246},
    {"Mnu_About", 61},
    {"Mnu_Info", 62},
};

struct Pulsante {
    const char* chiave;
    int label;
};

const Pulsante PulsantiA[] = {{"NuovaLista", 20}, {"ApriLista", 21}, {"SalvaLista", 22}};
const Pulsante PulsantiB[] = {{"Taglia", 33}, {"Copia", 34}, {"Incolla", 35}};
const Pulsante PulsantiC[] = {
    {"Trova", 56},      {"Undo", 28},     {"Redo", 29},     {"DataLista", 26},        {"Canali", 1},
    {"Transponder", 2}, {"Satelliti", 4}, {"Preferiti", 6}, {"DownloadDecoder", 242}, {"UploadDecoder", 243}};

} // namespace

std::vector<TestoControllo> TestiFinestraPrincipale() {
    const auto& L = TestiLabel;
    std::vector<TestoControllo> t;
    auto caption = [&](const char* controllo, std::string testo, int indice = -1) {
        t.push_back({controllo, "", indice, ProprietaTesto::Caption, std::move(testo)});
    };
    auto colonna = [&](const char* vista, int colonna, std::string testo) {
        t.push_back({vista, "", colonna, ProprietaTesto::TestoColonna, std::move(testo)});
    };
    auto tooltip = [&](const Pulsante& p) {
        t.push_back({"Toolbar1", p.chiave, -1, ProprietaTesto::Tooltip, L[p.label]});
    };

    for (const auto& e : Etichette)
        caption(e.controllo, L[e.label]);
    caption("Label58", "LNB " + L[95]);
    caption("Label54", "LNB " + L[122]);
    caption("CSkew", L[107]);
    colonna("ListaSatelliti", 2, L[120]);
    colonna("ListaSatelliti", 3, L[121]);
    colonna("ListaSatelliti", 7, L[122]);
    caption("Label30", L[6]);
    colonna("ListaCanaliPre", 2, "N." + L[0]);
    colonna("ListaCanaliPre", 3, L[120]);
    colonna("ListaCanaliPre", 7, L[123]);
    colonna("ListaCanaliPre", 10, L[14]);
    colonna("ListaCanaliPre", 12, L[3]);
    for (const auto& p : PulsantiA)
        tooltip(p);
    t.push_back({"Toolbar1", "SalvaListaCome", -1, ProprietaTesto::VoceTendina, L[23]});
    for (const auto& p : PulsantiB)
        tooltip(p);
    t.push_back({"Toolbar1", "Elimina", -1, ProprietaTesto::Tooltip, L[37] + " " + L[38]});
    for (const auto& p : PulsantiC)
        tooltip(p);

    for (const auto& m : Menu) {
        // Only the last element of the conditional-access menu array is a language text; the others are the
        // systems' own names.
        bool elementoCodifica = std::string(m.controllo) == "Mnu_SelezionaCodifica";
        caption(m.controllo, L[m.label], elementoCodifica ? 14 : -1);
    }
    return t;
}
