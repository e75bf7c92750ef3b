// One session of the program on the test's desktop (the one DISPLAY names), run as a process of its own as the user
// runs it: the main window opens with the given settings file, is framed by the window manager, and closes again,
// which writes the window's placement to that file. The test program, started with --ruolo=sessione, is that process.
#pragma once

#include <QPoint>
#include <QRect>

#include <map>
#include <optional>
#include <string>
#include <sys/types.h>

// What came before the keys the user types while the program is busy: nothing since the program started, a key the
// program took at once seven seconds before, or one a minute before and nothing since.
enum class PrimaDeiTardivi { Avvio, TastoPronto, MinutoFermo };

// What the user does in the session, between the window's opening and its closing.
struct AzioneSessione {
    bool apreDialogo = false;              // opens the settings dialog and the audio PID editor, and closes them
    std::optional<QPoint> spostaCornice;   // moves the main window's frame there by its title bar
    std::optional<QPoint> trascinaDialogo; // opens the About box and drags it by its title bar that far
    bool ripristina = false;               // brings the main window, shown maximised, back to its normal size first
    bool massimizzaERipristina = false;    // maximises the main window by its title bar's button first, then brings
                                           // it back to its normal size by the same button
    bool ripristinaColTasto = false;       // brings it back by the window manager's own key for it (Alt+F10), which
                                           // fluxbox takes in one step
    bool massimizza = false;               // maximises the main window by its title bar's button, last of all
    bool apreMessaggio = false;            // a message box of many lines over the main window, closed by Return
    bool domandaDopoFile = false; // chooses a file in the open dialog by Return, and answers by Return the question
                                  // the program asks at once, as the import asks whether to add to the list (No the
                                  // default), after Escape and the window manager's close
    bool ripeteEditori = false;   // opens the channel and the transponder editor ten times each (Escape)
    bool annidati = false;        // opens the channel editor and over it the audio PID editor by its button (Escape)
    bool presentazione = false;   // the splash is shown first, as at the program's start, and goes by itself
    bool altroProgramma = false;  // goes to another program while the splash is open, which then closes by itself
    bool anticipa = false;   // types ahead of the settings dialog's opening (Ctrl+P and Escape) and closing (Return and
                             // Down), over a list of three channels
    bool tieneTasti = false; // opens the settings dialog, Find and the channel editor by their keys and closes each by
                             // Escape and by Return, every key held down as long as a person holds it, over a list
                             // of three channels
    // Opens the Edit menu by Alt+M, or by a click on its title, and closes it by one Escape, which leaves the menu bar
    // waiting for keys, then, after the keyboard went to another program a moment and came back or at once, opens Find
    // and the settings dialog by their keys and closes each by Escape, every key and the mouse's button held down as
    // long as a person holds them, over a list of three channels; the menu before each dialog, each way.
    bool dopoIlMenu = false;
    bool rinomina = false; // renames a channel by F2, a name, the confirming key and Ctrl+Z typed as one, each key held
                           // as long as a person holds it, then redoes it by Ctrl+Y: with Return and with the keypad's
                           // Enter, over a list of three channels
    // Brings the main window, shown maximised, back by the window manager's own button for it on the title bar
    // (icewm's), with the mouse; where the user maximises it first (massimizzaERipristina), that is by its button too.
    bool ripristinaColPulsante = false;
    // First of all, makes the main window as large as the room the window manager leaves to windows, its frame in the
    // room's corner: by the window manager's own move and resize, or (stiraColMouse) by moving it there and dragging
    // its frame's lower right corner to the room's with the mouse.
    bool stira = false;
    bool stiraColMouse = false;
    // Brings the main window, maximised, back by dragging its title bar away by that much, where the window manager
    // takes such a drag for a restore.
    std::optional<QPoint> ripristinaTrascinando{};
    // Last of all, maximises the main window up and down only (true) or sideways only (false), as the window manager's
    // maximise button does when another mouse button than the first presses it.
    std::optional<bool> massimizzaInUnSenso{};
    pid_t gestoreFermo = 0; // opens Find and the channel editor by their keys and types three letters for each, which
                            // the window manager keeps from the program past the bound of keys typed ahead: stopped
                            // (this process group) before the keys, or holding the keyboard by a grab once the
                            // dialog has it; over a list of three channels
    // Before the dialogs, the test's own window manager starts again in its own place, as one restarted or replaced
    // does (GestoreMuto.h).
    bool riavviaGestore = false;
    // Types Down in the channel view while the program is busy twelve seconds, then while it is busy two, after what
    // the value says came before; over a list of three channels.
    std::optional<PrimaDeiTardivi> tardivi{};
    // Types Down to another window of the program, which the program hides before it reads the key, while the user
    // brings the keyboard back to the main window: read at once, and read two and a half seconds after it was typed;
    // over a list of three channels.
    bool perUnaFinestraAndata = false;
    // After the move by the title bar, the main window moved and sized by the window manager's own move and resize, as
    // a placement is kept: its frame's corner and its own size.
    std::optional<QRect> posaFinestra{};
};

// What the session saw, once the window manager and the program had done all they would with each window:
// - posti: where the windows lay, as the window manager placed them: "principale" and "principale.interno" (the main
//   window's frame and its own area), "dialogo" and "dialogo.interno" for the settings dialog, "audiopid" for the
//   audio PID editor, "stirata" for the main window's frame once the user made it as large as the room (and
//   "stirata.angolo" once it moved it to the room's corner to drag its frame's corner),
//   "ripristinata" for the main window's frame once the user brought it back from maximised,
//   "spostata" for the main window's frame once the user moved it, "posata" once the user moved and sized it by the
//   window manager's own move and resize, "info" and "info.trascinata" for
//   the About box's frame before and after its drag; "canale.N" and "transponder.N" for the channel and the
//   transponder editor at their N-th opening, "canale" and "canale.audiopid" for the channel editor and the audio PID
//   editor opened over it, "messaggio" for the message box, "domanda" for the question asked
//   once a file was chosen;
// - ferme: for each window of posti (by its name), whether its frame stayed where and as large as it was shown until
//   the user moved it;
// - dipinte: for each dialog, whether it showed its contents;
// - pulsantiInPiu: for each dialog, whether it asks for title bar buttons beyond the close box (minimise, maximise,
//   help);
// - chiusure: for each dialog, whether the window asks the window manager for its close ("domanda.chiesta"), whether
//   the window manager lists the close among the window's allowed actions ("domanda.offerta"), and whether the frame
//   holds a close box the window manager names so ("domanda.pulsante", icewm's);
// - rimaste: "domanda", whether the question stayed open through Escape and the window manager's close, and Return
//   then answered it with the default button;
// - tastiere: for the main window, whether the keyboard reached the view the user works in once it was shown, and
//   for each dialog (and the splash, "presentazione"), whether it came back there once the dialog closed;
// - altrove: "altrove", whether the keyboard stayed with the other program the user went to while the program closed
//   a window by itself;
// - attese: "eventi", whether a timer or a queued call of the program ran while its main window was being shown;
// - anticipi: "apertura", whether the Escape typed with Ctrl+P closed the settings dialog, and "chiusura", whether the
//   Down typed with Return on its Ok moved the channel view's current row down once, and "durante", whether a Down
//   typed while the program handled that Return did, each with the keyboard back in the view;
// - tenuti: for each dialog and key that closed it ("impostazioni.esc", "trova.invio", "canale.esc", ...), whether a
//   Down typed once the dialog had gone and its key had come up moved the channel view's current row down once;
//   "menu.trova" and "menu.impostazioni" the same for Find and the settings dialog closed by Escape, each opened once
//   the user had left the menu bar by one Escape, the menu opened by Alt+M, and "mouse.trova" and "mouse.impostazioni"
//   the menu opened by a click; "menu.altrove.trova", "mouse.altrove.trova" and so on the same with the keyboard gone
//   to another program a moment between the menu and the dialog;
// - fermi: for each dialog and way the window manager kept the letters typed for it ("trova.fermo", "canale.presa",
//   ...), whether its fields showed, once it had the keyboard and the letters had come, what they showed as it opened;
// - rinomine: for each confirming key ("invio", "enter"), whether the Ctrl+Z typed with the name undid the rename as a
//   whole, leaving the keyboard in the channel view ("invio.annullata"), and whether Ctrl+Y then gave the name back
//   ("invio.rifatta");
// - tardivi: "occupato.oltre", whether the Down typed while the program was busy twelve seconds left the channel
//   view's current row where it was, and "occupato.entro", whether the one typed while it was busy two seconds moved it
//   down once; "andata.subito", whether the Down typed to the window that went, read at once, moved the row down once
//   when the main window had the keyboard back, and "andata.tardi", whether the one read two and a half seconds after
//   it was typed left it.
struct EsitoSessione {
    bool riuscita = false; // the session ran and each window was framed
    std::map<std::string, QRect> posti;
    std::map<std::string, bool> ferme;
    std::map<std::string, bool> dipinte;
    std::map<std::string, bool> pulsantiInPiu;
    std::map<std::string, bool> chiusure;
    std::map<std::string, bool> rimaste;
    std::map<std::string, bool> tastiere;
    std::map<std::string, bool> altrove;
    std::map<std::string, bool> attese;
    std::map<std::string, bool> anticipi;
    std::map<std::string, bool> tenuti;
    std::map<std::string, bool> rinomine;
    std::map<std::string, bool> fermi;
    std::map<std::string, bool> tardivi;
};

EsitoSessione EseguiSessione(const std::string& fileIni, const AzioneSessione& azione);

// The session itself, in the process started with --ruolo=sessione; the exit status is 0 when it ran.
int RuoloSessione(int argc, char** argv);
