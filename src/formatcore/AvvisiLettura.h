// The warnings of a read: records left out, fields that could not be read, the runtime error that stopped it and
// the refusal of a file that would take the channel table past its size. Outside a command that reads a list each is
// shown as it comes. The open and import commands hold an AvvisiRaccolti while their reader runs: the warnings are
// gathered, with those of the list's add services (model/AvvisiDelComando.h), and the command tells them once,
// together with its outcome, so that a file of which nothing came in is one message, not two. An AvvisiRaccolti is a
// collector of the command's one chain: like any warning, a read's goes to the innermost collector, and counts as
// the read's only when that collector is a read's.
#pragma once

#include <string>

#include "model/AvvisiDelComando.h"
#include "platform/ErroreRuntime.h"

class AvvisiRaccolti : public AvvisiDelComando {
public:
    // Whether the read met records it left out or fields it could not read.
    bool RecordPersi() const { return recordPersi_ > 0; }

private:
    friend void AvvisaRecordSaltati(int quanti);
    friend void AvvisaErroreLettura(const ErroreRuntime& errore, int problemi);

    // The innermost collector when it is a read's; null when there is none or the innermost is a plain one (a
    // read's warning is then an ordinary warning of that collector, or a box).
    static AvvisiRaccolti* InCorso();
    void TieniSaltati(int quanti);
    void TieniErrore(const ErroreRuntime& errore, int problemi);

    // Mutable as the warnings are (model/AvvisiDelComando.h): they reach a collector the command holds const.
    mutable int recordPersi_ = 0;
    mutable int saltati_ = 0;
    mutable int posizioneSaltati_ = -1; // where the one text of the records left out stands among the warnings
};

// quanti records of a file were left out of an import that went on with the rest.
void AvvisaRecordSaltati(int quanti);
// A runtime error a read met (the first of a text list's bad fields and lines, or the error that stopped a read),
// standing for problemi records that did not come in whole.
void AvvisaErroreLettura(const ErroreRuntime& errore, int problemi);
// A table that cannot take what the file brings: its limit message, with the limit.
void AvvisaTabellaPiena(int indiceMsg, int limite);
// Why a read could not begin (UTF-8), for the import's own message to tell.
void AvvisaMotivoLettura(const std::string& testo);
