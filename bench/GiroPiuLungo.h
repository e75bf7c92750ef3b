// The longest turn of the event loop while a work runs, by the wall clock whatever clock the benchmark's figures
// follow: the longest any window of the program could take no key nor click, a wait on the X server or on another
// program within a turn included. A turn is what the loop does between two of its waits for the next event; on Linux
// Qt's event loop waits in glib's poll, which this watches, so the loop is measured as it runs, without a timer of the
// benchmark's own that would keep it busy and be timed with the work. Whatever runs between Avvia and the loop's first
// wait, or between its last wait and Ferma (a work that sends its events itself), is a turn too.
#pragma once

#include <QAbstractEventDispatcher>

#include <algorithm>

#include <glib.h>

#include "Banco.h"

class GiroPiuLungo {
public:
    // Whether the loop's turns can be seen: Qt's event loop is glib's (not where QT_NO_GLIB asks for Qt's own).
    static bool Visibile() {
        const QAbstractEventDispatcher* ciclo = QAbstractEventDispatcher::instance();
        return ciclo && ciclo->inherits("QEventDispatcherGlib");
    }

    GiroPiuLungo() = default;
    ~GiroPiuLungo() { g_main_context_set_poll_func(g_main_context_default(), nullptr); }
    GiroPiuLungo(const GiroPiuLungo&) = delete;
    GiroPiuLungo& operator=(const GiroPiuLungo&) = delete;

    void Avvia() {
        Stato() = {OrologioMs(), 0};
        g_main_context_set_poll_func(g_main_context_default(), Attesa);
    }

    // The longest turn since Avvia, in milliseconds.
    double Ferma() {
        g_main_context_set_poll_func(g_main_context_default(), nullptr);
        FineGiro();
        return Stato().massimo;
    }

private:
    struct Giri {
        double inizio = 0; // of the turn under way
        double massimo = 0;
    };

    static Giri& Stato() {
        static Giri giri;
        return giri;
    }

    static void FineGiro() { Stato().massimo = std::max(Stato().massimo, OrologioMs() - Stato().inizio); }

    // glib's own wait, between the end of one turn and the start of the next.
    static gint Attesa(GPollFD* descrittori, guint quanti, gint limiteMs) {
        FineGiro();
        const gint esito = g_poll(descrittori, quanti, limiteMs);
        Stato().inizio = OrologioMs();
        return esito;
    }
};
