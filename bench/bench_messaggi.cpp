// Times of the program's message box, from the call that shows it to its first paint, offscreen: a command's report
// of 400 and of 2,000 refused transponders (a tall box whose text scrolls), a line of 10,000 characters (a wide box
// whose text wraps) and a path of 250 characters (a word wider than the screen). Each goes through AvvisaMessaggio,
// the beep and the box, as the program shows its reports.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <string>

#include "BancoQt.h"
#include "platform/finestre/Messaggi.h"
#include "platform/qt/finestre/MessaggiQt.h"
#include "platform/qt/tasti/Applicazione.h"

namespace {

// n lines of the refusal the transponder view gives for each transponder that still holds channels.
std::string Rifiutati(int n) {
    std::string testo;
    for (int i = 1; i <= n; ++i)
        testo += (i > 1 ? "\r\n" : "") + std::string("Attenzione! Il Transponder N.") + std::to_string(i) +
                 " (11778 H 27500) non pu\xC3\xB2 essere cancellato in quanto ci sono dei Canali associati!";
    return testo;
}

// One line of words, of about n characters.
std::string RigaLunga(int n) {
    std::string testo;
    for (int i = 0; static_cast<int>(testo.size()) < n; ++i)
        testo += "canale" + std::to_string(i) + " ";
    return testo;
}

std::string Percorso() {
    return "Impossibile aprire il file /home/utente/" + std::string(201, 'c') +
           "/Liste_dei_canali/astra.qvs: il file non esiste!";
}

// Closes the box once it has painted, and notes when its first paint was done.
class PrimoDisegno : public QObject {
public:
    PrimoDisegno() { qApp->installEventFilter(this); }
    ~PrimoDisegno() override { qApp->removeEventFilter(this); }
    PrimoDisegno(const PrimoDisegno&) = delete;
    PrimoDisegno& operator=(const PrimoDisegno&) = delete;

    double fineMs = 0;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::Paint || visto_ || !oggetto->isWidgetType()) return false;
        auto* box = qobject_cast<QDialog*>(static_cast<QWidget*>(oggetto)->window());
        if (!box || box != QApplication::activeModalWidget()) return false;
        visto_ = true;
        // The paint under way is done before the event loop turns again.
        QTimer::singleShot(0, box, [this, box] {
            fineMs = AdessoMs();
            box->done(0);
        });
        return false;
    }

private:
    bool visto_ = false;
};

// The time from the call to the box's first paint.
double DaChiamataADisegno(const std::string& testo) {
    PrimoDisegno disegno;
    const double inizio = AdessoMs();
    AvvisaMessaggio(testo);
    ElaboraEventi();
    return disegno.fineMs > 0 ? disegno.fineMs - inizio : -1;
}

} // namespace

int main(int argc, char** argv) {
    PreparaQtBanco();
    Applicazione app(argc, argv);
    MessaggiQt messaggi;
    ImpostaMessaggi(&messaggi);
    struct Lavoro {
        const char* nome;
        std::string testo;
        double obiettivoMs;
    };
    const Lavoro lavori[] = {
        {"400 refused transponders (47,000 characters)", Rifiutati(400), 0},
        {"2,000 refused transponders", Rifiutati(2000), 100},
        {"a line of 10,000 characters", RigaLunga(10000), 0},
        {"a path of 250 characters", Percorso(), 0},
    };
    TabellaBanco tabella("Message box, from the call to its first paint");
    for (const Lavoro& l : lavori) {
        double migliore = 1e9;
        bool dipinta = true;
        for (int i = 0; i < Volte(5); ++i) {
            const double ms = DaChiamataADisegno(l.testo);
            dipinta = dipinta && ms >= 0;
            if (ms >= 0) migliore = std::min(migliore, ms);
        }
        tabella.RigaSingola(l.nome, dipinta ? migliore : 0, l.obiettivoMs, dipinta);
    }
    ImpostaMessaggi(nullptr);
    return 0;
}
