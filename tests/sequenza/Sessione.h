// The stand-ins a sequence runs among: in-memory views, message boxes that answer as the step says, file dialogs
// that choose the files the step names, and editors that store what the step drew, as the real editors store
// it on Ok. One session per run of a sequence, on a program state reset before it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Risposte.h"
#include "SegniPerRecord.h"
#include "model/ServiziVista.h"
#include "platform/finestre/Messaggi.h"
#include "support/DialoghiScriptati.h"

// Message boxes: the save question is answered Yes when the list has a file name and No when it has none, the
// merge question as the import step says, every other question of the sequence's commands as the step draws it
// (RispondeSi), a question of another text Yes; what was shown last is kept for the report, and every answer the
// step gave for its checks.
class MessaggiSequenza : public IMessaggi {
public:
    MessaggiSequenza() { ImpostaMessaggi(this); }
    ~MessaggiSequenza() override { ImpostaMessaggi(nullptr); }
    void Beep() override {}
    Risposta Mostra(const std::string& testo, TipoMessaggio tipo, PulsantiMessaggio pulsanti, Risposta predefinita,
                    const std::string& titolo) override;

    // A new step: its numbers answer the questions from here on, and no question has been answered yet.
    void InizioPasso(const Passo& p) {
        passo_ = p;
        risposte_.clear();
        risultato_.clear();
        diFila.clear();
    }
    // The last answer the step gave to the question (true: Yes); nullopt when it was not asked.
    std::optional<bool> Risposto(Domanda domanda) const;

    bool unisci = false;
    std::string ultimo;
    // Since the last Azzera: whether an import's summary was shown, and whether the list was told past a limit of
    // its type.
    bool riepilogo = false;
    bool limiteDetto = false;
    void Azzera() { riepilogo = limiteDetto = false; }
    // The first runtime error or internal fault a command showed: the program caught it, the sequence fails on it.
    std::string errore;
    // The first box of the step that followed another with no question between them: a command tells its result in
    // one box, so the sequence fails on it.
    std::string diFila;

private:
    bool Rispondi(int domanda) const;

    Passo passo_;
    std::vector<std::pair<int, bool>> risposte_;
    std::string risultato_; // the last box of the step, when no question came after it
};

// The program state reset before the session's stand-ins install themselves, and again when they are gone.
struct StatoAzzerato {
    StatoAzzerato();
    ~StatoAzzerato();
};

class Sessione {
    StatoAzzerato azzerato_;

public:
    Sessione();
    ~Sessione();

    // The random source of the editors' contents: reseeded by each step from its own numbers.
    std::mt19937 caso;
    std::uint32_t Caso(std::uint32_t n) { return n == 0 ? 0 : caso() % n; }

    VisteInMemoria viste;
    MessaggiSequenza messaggi;
    DialoghiScriptati dialoghi;
    std::string cartella;
    // A check that the step's own command leaves to run on the list it made (set by the command, run once).
    std::function<std::string()> verificaDopo;
    // Adds a check to run after verificaDopo's.
    void VerificaAncheDopo(std::function<std::string()> verifica);

    // The user has their place for the command that follows (after the rows they clicked): the program keeps it as
    // the level's place, as the main window does when a command begins, and the sequence notes it (alPosto).
    void AlPosto();
    std::function<void()> alPosto;
    // The marks of every view by record as the user left them for the command (noted by AlPosto), and how the
    // step's command may move them (set by the step before its command runs).
    SegniViste segniPrima;
    RegolaSegni regolaSegni;

private:
    void CollegaEditori();
};

// A SID anywhere in its 16 bits, the edges of the field now and then.
std::int16_t SidCasuale(Sessione& s);

// A list of canali channels on a dozen satellites, drawn as the editors draw them, put in the open list's tables.
void RiempiListaGrande(Sessione& s, int canali);
