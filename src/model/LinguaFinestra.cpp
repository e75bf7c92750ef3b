// Which label goes to which control of the main window when a language is loaded.
#include "model/Lingua.h"

#include "model/AlberoMenu.h"

namespace {

// Ties a control's name to an index into TestiLabel. It serves captions that take the label
// unchanged; those with a fixed prefix are built one by one in TestiFinestraPrincipale.
struct Voce {
    const char* controllo;
    int label;
};

// One label may serve several controls: index 3 goes to both Label1 and Label37.
const Voce Etichette[] = {
    {"Label1", 3},       {"Label2", 0},        {"Label24", 14},     {"Label7", 96},
    {"Label8", 98},      {"CScrambled", 99},   {"CLock", 100},      {"CSkip", 101},
    {"CUpdatePID", 102}, {"CUpdateName", 103}, {"CUpdateSID", 104}, {"Label23", 2},
    {"Label31", 90},     {"Label11", 118},     {"Label12", 94},     {"Label37", 3},
};

struct Pulsante {
    const char* chiave;
    int label;
};

// The buttons are split over three tables because SalvaListaCome and Elimina come between them in
// the result, whose order is kept.
const Pulsante PulsantiA[] = {{"NuovaLista", 20}, {"ApriLista", 21}, {"SalvaLista", 22}};
const Pulsante PulsantiB[] = {{"Taglia", 33}, {"Copia", 34}, {"Incolla", 35}};
const Pulsante PulsantiC[] = {
    {"Trova", 56},      {"Undo", 28},     {"Redo", 29},     {"DataLista", 26},        {"Canali", 1},
    {"Transponder", 2}, {"Satelliti", 4}, {"Preferiti", 6}, {"DownloadDecoder", 242}, {"UploadDecoder", 243}};

} // namespace

// Reads TestiLabel anew on each call, so a call made after a language is loaded returns that
// language's texts. It only builds the list and sets no control itself.
std::vector<TestoControllo> TestiFinestraPrincipale() {
    const auto& L = TestiLabel;
    std::vector<TestoControllo> t;
    auto caption = [&](const std::string& controllo, std::string testo, int indice = -1) {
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
    // The prefix "LNB " is the same in every language; only what follows it comes from the label.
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

    // The menu items that have a language text. Of a menu array (as the conditional-access systems, whose
    // names are their own) only the elements with a text take one: the control is the array, the element its
    // index.
    for (int i = 0; i < NumVociMenu; ++i) {
        const VoceMenu& v = AlberoMenu[i];
        // A negative etichetta marks an item without a language text. The test has to come before
        // L is indexed with it.
        if (v.etichetta < 0) continue;
        const std::string nome = v.nome;
        // A name such as "Voce(3)" is split into the control "Voce" and the index 3, as stoi stops
        // at the closing parenthesis. Without digits after the opening one, stoi would throw. A
        // plain name keeps the index -1.
        const auto parentesi = nome.find('(');
        if (parentesi == std::string::npos)
            caption(v.nome, L[v.etichetta]);
        else
            caption(nome.substr(0, parentesi), L[v.etichetta], std::stoi(nome.substr(parentesi + 1)));
    }
    return t;
}
