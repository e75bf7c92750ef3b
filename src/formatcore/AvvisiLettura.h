// The warnings of a read: records left out, fields that could not be read, the runtime error that stopped it and
// the refusal of a file that would take the channel table past its size. Outside a command that reads a list each is
// shown as it comes. The open and import commands hold an AvvisiRaccolti while their reader runs: the warnings are
// gathered, with those of the list's add services (model/AvvisiDelComando.h), and the command tells them once,
// together with its outcome, so that a file of which nothing came in is one message, not two. An AvvisiRaccolti is a
// collector of the command's one chain: like any warning, a read's goes to the innermost collector, and counts as
// the read's only when that collector is a read's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/AvvisiDelComando.h"
#include "platform/programma/ErroreRuntime.h"

class AvvisiRaccolti : public AvvisiDelComando {
public:
    // Whether the read met records it left out or fields it could not read.
    bool RecordPersi() const { return recordPersi_ > 0; }

private:
    friend void AvvisaRecordSaltati(int quanti);
    friend void AvvisaErroreLettura(const ErroreRuntime& errore, int problemi);
    friend void AvvisaTabellaPiena(int indiceMsg, int limite);
    friend void LetturaNominata(const std::function<void()>& lettura,
                                const std::function<std::string(bool conAvvisi)>& riga);

    // The innermost collector when it is a read's; null when there is none or the innermost is a plain one (a
    // read's warning is then an ordinary warning of that collector, or a box).
    static AvvisiRaccolti* InCorso();
    void TieniSaltati(int quanti);
    void TieniErrore(const ErroreRuntime& errore, int problemi);
    void TieniLimite(const std::string& testo);

    // Mutable as the warnings are (model/AvvisiDelComando.h): they reach a collector the command holds const.
    mutable int recordPersi_ = 0;
    mutable int saltati_ = 0;
    mutable int posizioneSaltati_ = -1;       // where the one text of the records left out stands among the warnings
    mutable std::vector<std::string> limiti_; // the tables' limits told, each once
};

// quanti records of a file were left out of an import that went on with the rest.
void AvvisaRecordSaltati(int quanti);
// A runtime error a read met (the first of a text list's bad fields and lines, or the error that stopped a read),
// standing for problemi records that did not come in whole.
void AvvisaErroreLettura(const ErroreRuntime& errore, int problemi);
// A table that cannot take what the file brings: its limit message, with the limit; told once to a read's collector,
// however many reads of its command meet it.
void AvvisaTabellaPiena(int indiceMsg, int limite);
// One read of several that a command makes (a page of a web import): once it is done, its warnings are told after the
// line riga gives for it, given whether there are any (none for an empty line), so that each read's lines follow the
// line that names it instead of reading as the read's before; the records it left out count as its command's.
void LetturaNominata(const std::function<void()>& lettura, const std::function<std::string(bool conAvvisi)>& riga);
// Why a read could not begin (UTF-8), for the import's own message to tell.
void AvvisaMotivoLettura(const std::string& testo);
