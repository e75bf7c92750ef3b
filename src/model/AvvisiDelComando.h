// A command tells its result in one message box. What it meets on its way that the user must learn (records left
// out, a satellite without a place, a transponder that keeps its channels, a runtime error, a writer's refusal) is a
// warning: while the command holds an AvvisiDelComando, each warning is kept, in the order it came, for that one box;
// outside one, a warning is a box of its own, shown at once. A question is never kept: its answer decides what the
// command does next. Warnings that the command never told (a way out that forgot them) are not lost: they go to the
// command around it, or else to one box, when the command ends.
//
// The collectors a command and the commands it runs hold make one chain, innermost first; a collector of a special
// kind (the one of a read, formatcore/AvvisiLettura.h) is a link of that same chain.
#pragma once

#include <string>
#include <vector>

#include "platform/finestre/Messaggi.h"

class AvvisiDelComando {
public:
    AvvisiDelComando();
    virtual ~AvvisiDelComando();
    AvvisiDelComando(const AvvisiDelComando&) = delete;
    AvvisiDelComando& operator=(const AvvisiDelComando&) = delete;

    bool Nessuno() const { return testi_.empty(); }
    // The warnings, then dopo when not empty, one a line: what the user would have read box after box.
    std::string Prima(const std::string& dopo) const;
    // esito, then the warnings, one a line: a failure first, then what the command met on its way to it.
    std::string Dopo(const std::string& esito) const;
    // The warnings, when there are some, in one box with the exclamation icon: a command that has no outcome of its
    // own to tell with them.
    void Dici() const;
    // The command tells none of them: what they were about did not happen (the user kept the list as it was).
    void Scarta() const { detti_ = true; }

protected:
    // The collector that keeps a warning given now: the innermost one, or null outside every command that keeps them.
    static AvvisiDelComando* PiuInterno();

    // UTF-8, in the order they came. Mutable, as all a collector gathers: a command may hold its collector const,
    // the warnings reach it through the chain.
    mutable std::vector<std::string> testi_;

private:
    friend void AvvisaNelComando(const std::string& testo, TipoMessaggio tipo);

    AvvisiDelComando* esterno_;  // the collector around this one, or null
    mutable bool detti_ = false; // Prima or Dopo made them part of the command's box
};

// A warning (UTF-8): kept by the innermost AvvisiDelComando, or else a beep and a box with the icon tipo. A kept
// warning takes the icon of the command's box.
void AvvisaNelComando(const std::string& testo, TipoMessaggio tipo = TipoMessaggio::Esclamazione);
