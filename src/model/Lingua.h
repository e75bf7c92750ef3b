// The language texts: the built-in Italian texts, the loading of a language file over them, and the texts that a
// loaded language gives to the main window's own controls.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/Testi.h"

// Fills TestiLabelPredefiniti, TestiMsgPredefiniti and TestiMsgAggiuntiPredefiniti with the built-in Italian texts
// (Windows-1252 bytes).
void CaricaTestiPredefiniti();

// Loads FileLingua into TestiLabel, TestiMsg and TestiMsgAggiunti: a missing key or an empty value keeps the built-in
// text of its index, a missing file all of them. When the file exists, the procedure registered with
// ImpostaApplicaLingua then sets the main window's texts.
void CaricaLingua();
void ImpostaApplicaLingua(std::function<void()> applica);

// The language file's text of the built-in tables: sections Label, Msg and MsgAggiunti, one key per index that
// has a text.
std::string TestoFileLinguaPredefinito();

// The texts that a language gives to the main window, in the order they are set. controllo is the control's
// name; chiave the toolbar button's key (or its drop-down entry's key); indice the column counted from 1 of a
// list view, or the element of a menu array, -1 otherwise. testo is taken from the current TestiLabel.
enum class ProprietaTesto { Caption, Tooltip, TestoColonna, VoceTendina };
struct TestoControllo {
    std::string controllo;
    std::string chiave;
    int indice = -1;
    ProprietaTesto proprieta = ProprietaTesto::Caption;
    std::string testo;
};
std::vector<TestoControllo> TestiFinestraPrincipale();
