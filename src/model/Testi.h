// The language tables: 330 labels and 50 messages, chosen by index, with built-in Italian texts.
#pragma once

#include <array>
#include <string>

#include "platform/ErroreRuntime.h"

constexpr int NumTestiLabel = 330;
constexpr int NumTestiMsg = 50;

extern std::array<std::string, NumTestiLabel> TestiLabel;
extern std::array<std::string, NumTestiMsg> TestiMsg;
// The built-in Italian texts (see Lingua.h); an index without one holds the empty text.
extern std::array<std::string, NumTestiLabel> TestiLabelPredefiniti;
extern std::array<std::string, NumTestiMsg> TestiMsgPredefiniti;

// The program's own messages, which the two tables have no index for: built-in Italian texts that a language
// file may give in its section "MsgAggiunti", under the index as key.
enum MsgAggiunto : int {
    MSG_SYMBOL_RATE_OLTRE_LIMITE = 0, // the limit (%d)
    MSG_FREQUENZA_GOLDBOX = 1,        // the transponder's frequency and its satellite's name (%s, %s)
    NumTestiMsgAggiunti = 2,
};
extern std::array<std::string, NumTestiMsgAggiunti> TestiMsgAggiunti;
extern std::array<std::string, NumTestiMsgAggiunti> TestiMsgAggiuntiPredefiniti;

// Reports a runtime error as the handlers of readers, writers and parsers do: a beep, then
// "<label 9> N.<number>, <description>!" with the exclamation icon. A file's error while a command that names the
// file in its own message runs is left to that message (model/ErroriFile.h).
void MostraErroreRuntime(const ErroreRuntime& errore);
std::string TestoErroreRuntime(const ErroreRuntime& errore);
