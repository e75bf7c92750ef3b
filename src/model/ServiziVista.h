// What the model, the readers and the writers ask of the main window's views: refills, row renderers, info
// panels, counters, command states, title, and the row state of the five list views (rows counted from 1).
// The main window implements it; without a window the in-memory views below stand in, and tests inspect them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/CambioRighe.h"
#include "model/GruppoPreferitiCorrente.h"
#include "model/RigheScelte.h"

enum class Vista { Canali = 0, Transponder, Satelliti, Preferiti, CanaliPre };
constexpr int NumViste = 5;

class IServiziVista {
public:
    virtual ~IServiziVista() = default;

    // Window state.
    virtual void AbilitaSalvataggio() = 0;
    virtual void AggiornaTitolo(const std::string& nomeFileLista) = 0;
    virtual void ImpostaTitolo(const std::string& titolo) = 0;
    virtual std::string Titolo() const = 0;
    virtual void AbilitaComandi() = 0;
    virtual void AbilitaPulsante(const std::string& chiave, bool abilitato) = 0;
    virtual void AggiornaContatori() = 0;

    // Info panels.
    virtual void SvuotaInfoCanale() = 0;
    virtual void SvuotaInfoTransponder() = 0;
    virtual void SvuotaInfoSatellite() = 0;
    virtual void AggiornaInfo() = 0;

    // Refills: each view's rows drawn afresh from the open list. A refill keeps the view's marks (its selected rows,
    // its current row and the row Shift extends from) on the records the user gave them: channels and transponders
    // by their keys, satellites by slot, groups by row, entries by their channels' keys while the same group is shown
    // (RiempimentiViste.cpp). A mark whose record is gone is dropped; a current record that is gone gives way to the
    // record that followed it, unselected. A command that says where the place goes sets it after the refill.
    void RiempiListaCanali();
    void RiempiListaTransponder();
    void RiempiListaSatelliti();
    void RiempiListaPreferiti();
    // The entries view comes to show the group of the group view's current row: fills it with that group's entries and
    // notes the channel key of each row.
    void RiempiCanaliPreferito();
    // The channel keys of the entries the entries view shows, row by row, as it last took them.
    const std::vector<std::int16_t>& ChiaviVociMostrate() const { return chiaviVoci_; }
    // Whether the entries view shows the entries of group gruppo (-1: of none). The group is known by its identity
    // (DatiPreferito::Identita), which goes with it wherever groups are put in or taken out, dragged or put back.
    bool MostraLeVociDi(int gruppo) const;
    // The group whose entries the entries view shows, wherever it now stands, or -1: what every row of the view is
    // drawn from (its texts, its cut grey), also while the group view's current row has moved on to another group and
    // the entries are not yet filled again.
    int GruppoDelleVoci() const { return GruppoDiIdentita(gruppoVoci_); }
    // The row renderers: row indice + 1 (slot + 1) drawn again from its record.
    void AggiornaRigaCanale(std::int16_t indice);
    void AggiornaRigaTransponder(std::int16_t indice);
    void AggiornaRigaSatellite(std::int16_t slot);
    void AggiornaRigaPreferito(std::int16_t indice);
    // Draws row indice + 1 of the entries view again and notes the channel key it now shows: an entry drawn at a row,
    // however its group was reordered, is the one a refill keeps the row's marks on.
    void AggiornaRigaCanalePreferito(std::int16_t indice);
    // Every row of the entries view drawn again.
    void AggiornaCanaliPreferito();

    // Row state of a list view. A row that does not exist raises the subscript error.
    virtual int NumeroRighe(Vista v) const = 0;
    // Rows put into the view or taken out of it, the one way its rows change besides a refill: every mark moves with
    // its row and leaves with it. The channel, transponder and group tables call it themselves as their records go in
    // and out (RigheDelleTabelle.h).
    void CambiaRighe(Vista v, const CambioRighe& cambio);
    // Whether the channel, transponder or group view shows its table's records as they stand, row by row: true from
    // a refill on, until a write replaces the records at once (Stacca). The satellite and entries views always do.
    bool MostraLaTabella(Vista v) const { return !Note(v).staccata; }
    // The view stops showing its table as it stands, noting the keys of the records its rows show (read now, before
    // they change), so that its next refill gives the marks to the same records.
    void Stacca(Vista v);
    // With the checks of the tests on: a view that shows its table has a row per record of it (righe before a write
    // the table tells the view of), or std::logic_error tells of a write that went past the view.
    void VerificaRigheDellaTabella(Vista v, std::size_t righe) const;
    // One empty row at the end.
    void AggiungiRiga(Vista v) { CambiaRighe(v, CambioRighe::Inserite(NumeroRighe(v) + 1, 1)); }
    virtual void SelezionaRiga(Vista v, int riga, bool selezionata) = 0;
    virtual bool RigaSelezionata(Vista v, int riga) const = 0;
    virtual void DeselezionaTutto(Vista v) = 0;
    // The view's current ("selected") item, 0 when it has none.
    virtual int ElementoCorrente(Vista v) const = 0;
    // Row riga (0: none) becomes the current item, selected or not as it was; the row that Shift with the arrow keys
    // extends a selection from becomes ancora, or riga itself when ancora is 0.
    virtual void ImpostaCorrente(Vista v, int riga, int ancora) = 0;
    // The row that Shift with the arrow keys extends a selection from (0: none): the current row, unless the user
    // extended a selection from another.
    virtual int Ancora(Vista v) const = 0;
    // Exactly the rows given are selected (the view has them all); the current item stays.
    virtual void ImpostaSelezione(Vista v, const RigheScelte& righe);
    // The selected rows.
    virtual RigheScelte Selezione(Vista v) const;
    virtual int ContaSelezionati(Vista v) const = 0;
    // The check box a row shows: in the channel view, whether the row's channel is in a favourite group, read from
    // the list where the row is drawn (CanaleNeiPreferiti).
    virtual bool RigaSpuntata(Vista v, int riga) const = 0;
    virtual void RendiVisibile(Vista v, int riga) = 0;
    virtual void AbilitaVista(Vista v, bool abilitata) = 0;
    virtual bool VistaAbilitata(Vista v) const = 0;
    virtual void FuocoVista(Vista v) = 0;
    // The cut mark: whether the row is in the cut grey (its sub-items too in the satellite and entries views), read
    // where the row is drawn from the waiting cut of the view (RigaTagliata), as every view draws it. A row that does
    // not exist raises the subscript error.
    bool RigaSegnataTaglio(Vista v, int riga) const;
    // The rows in the cut grey.
    RigheScelte RigheSegnateTaglio(Vista v) const;
    // An action of the user has been answered (AzioneUtente): a view draws again what it reads from the list where it
    // draws it and the action changed.
    virtual void AzioneFinita() {}
    // An action of the user begins (AzioneUtente): what the views still owe to the user's last change of a selection
    // or current row and a command reads (the entries of a newly chosen group) is done first, so that no key, click,
    // drop or queued call acts on rows the view no longer stands for.
    virtual void CompletaAggiornamento() {}
    // Shows one of the four main views (not CanaliPre) as the View menu does: hides the others, lays the window
    // out, refreshes its info panel, counters and command states. The caller sets Lista().ListaCorrente.
    virtual void MostraVista(Vista) {}

    // Recent files: entry numero (1 to 4) of the File menu and of the Open button's drop-down menu gets the
    // caption (Windows-1252, "&" marking the access key) and the visibility; the separator above the entries is
    // shown whenever an entry is in use and never hidden here.
    virtual void ImpostaVoceFileRecente(int /*numero*/, const std::string& /*caption*/, bool /*visibile*/) {}
    virtual void MostraSeparatoreFileRecenti() {}
    // Window placement as the settings read and write it, in the window's own units.
    struct GeometriaFinestra {
        double top = 0, left = 0, width = 0, height = 0;
        // The screen's free room (a panel's reserved room left out): its size and its top left corner.
        double larghezzaSchermo = 0, altezzaSchermo = 0;
        double leftSchermo = 0, topSchermo = 0;
    };
    virtual GeometriaFinestra Geometria() const { return {}; }
    virtual void ImpostaGeometria(const GeometriaFinestra&) {}
    virtual void MassimizzaFinestra() {}

    // Convenience: the selected rows (1-based, ascending).
    std::vector<int> RigheSelezionate(Vista v) const { return Selezione(v).Righe(); }

protected:
    virtual void CambiaRigheVista(Vista v, const CambioRighe& cambio) = 0;
    // The fillers behind the refills: each gives its view the rows its table now has, unselected, with no current
    // row; the refill then gives the marks back.
    virtual void RiempiRigheCanali() = 0;
    virtual void RiempiRigheTransponder() = 0;
    virtual void RiempiRigheSatelliti() = 0;
    // The groups, with the states that follow them; the entries are filled next, by RiempiCanaliPreferito.
    virtual void RiempiRigheGruppi() = 0;
    // Fills the entries view with the entries of the group it now shows (GruppoDelleVoci).
    virtual void RiempiVoci() = 0;
    // The drawings behind the row renderers: each draws its row afresh from its record, in its normal colours.
    virtual void DisegnaRigaCanale(std::int16_t indice) = 0;
    virtual void DisegnaRigaTransponder(std::int16_t indice) = 0;
    virtual void DisegnaRigaSatellite(std::int16_t slot) = 0;
    virtual void DisegnaRigaPreferito(std::int16_t indice) = 0;
    virtual void DisegnaRigaVoce(std::int16_t indice) = 0;
    virtual void DisegnaVoci() = 0;

private:
    // What the view services know of a view's rows beyond what the view itself keeps.
    struct NoteRighe {
        bool staccata = false;
        std::vector<std::int16_t> chiavi; // a view that no longer shows its table: the keys its rows show
    };
    NoteRighe& Note(Vista v) { return note_[static_cast<std::size_t>(v)]; }
    const NoteRighe& Note(Vista v) const { return note_[static_cast<std::size_t>(v)]; }
    void Riempi(Vista v, void (IServiziVista::*riempi)());
    void ChiaviVociNuove(const CambioRighe& cambio);
    std::array<NoteRighe, NumViste> note_{};
    std::vector<std::int16_t> chiaviVoci_;
    std::uint64_t gruppoVoci_ = 0; // the identity of the group whose entries the entries view shows; 0: none
};

// A command that gives every view its place itself once its refills are done (undo and redo, a list emptied, a list
// put back as it was): while one runs, a refill keeps no mark and a replaced table notes no keys.
class PostoDalComando {
public:
    PostoDalComando();
    ~PostoDalComando();
    PostoDalComando(const PostoDalComando&) = delete;
    PostoDalComando& operator=(const PostoDalComando&) = delete;
    static bool InCorso();
};

// With the checks of the tests on, a view's rows that a write went past raise std::logic_error (the test programs
// switch them on).
void ImpostaVerificaRighe(bool verifica);

// The row state of the five views kept in memory: what stands in for the window when there is none, and what
// the window's own views keep in step with. Refills take the row counts from the open list.
class VisteInMemoria : public IServiziVista {
public:
    void AbilitaSalvataggio() override;
    void AggiornaTitolo(const std::string& nomeFileLista) override;
    void ImpostaTitolo(const std::string& titolo) override { titolo_ = titolo; }
    std::string Titolo() const override { return titolo_; }
    void AbilitaComandi() override;
    void AbilitaPulsante(const std::string& chiave, bool abilitato) override;
    void AggiornaContatori() override {}

    void SvuotaInfoCanale() override {}
    void SvuotaInfoTransponder() override {}
    void SvuotaInfoSatellite() override {}
    void AggiornaInfo() override {}

    int NumeroRighe(Vista v) const override;
    void SelezionaRiga(Vista v, int riga, bool selezionata) override;
    bool RigaSelezionata(Vista v, int riga) const override;
    void DeselezionaTutto(Vista v) override;
    int ElementoCorrente(Vista v) const override;
    void ImpostaCorrente(Vista v, int riga, int ancora) override;
    int Ancora(Vista v) const override;
    void ImpostaSelezione(Vista v, const RigheScelte& righe) override;
    RigheScelte Selezione(Vista v) const override;
    int ContaSelezionati(Vista v) const override;
    bool RigaSpuntata(Vista v, int riga) const override;
    void RendiVisibile(Vista v, int riga) override;
    void AbilitaVista(Vista v, bool abilitata) override;
    bool VistaAbilitata(Vista v) const override;
    void FuocoVista(Vista v) override { fuoco_ = v; }

    bool PulsanteAbilitato(const std::string& chiave) const;
    Vista Fuoco() const { return fuoco_; }
    // The row last scrolled into view, as the view stands: a refill scrolls to its current row, a click is on a row in
    // view.
    int RigaInVista(Vista v) const { return Stato(v).inVista; }
    // How many times each view was refilled, for tests of what a command redraws.
    int Riempimenti(Vista v) const { return stato_[static_cast<int>(v)].riempimenti; }

protected:
    void CambiaRigheVista(Vista v, const CambioRighe& cambio) override;
    void RiempiRigheCanali() override;
    void RiempiRigheTransponder() override;
    void RiempiRigheSatelliti() override;
    void RiempiRigheGruppi() override;
    void RiempiVoci() override;
    void DisegnaRigaCanale(std::int16_t indice) override;
    void DisegnaRigaTransponder(std::int16_t indice) override;
    void DisegnaRigaSatellite(std::int16_t slot) override;
    void DisegnaRigaPreferito(std::int16_t indice) override;
    void DisegnaRigaVoce(std::int16_t indice) override;
    void DisegnaVoci() override;
    struct Riga {
        bool selezionata = false;
    };
    struct StatoVista {
        std::vector<Riga> righe;
        int corrente = 0;
        int ancora = 0;
        int inVista = 0;
        bool abilitata = true;
        int riempimenti = 0;
        // The selection as runs, made again when it is asked for after a change.
        mutable RigheScelte selezione;
        mutable bool selezioneValida = true;
    };
    StatoVista& Stato(Vista v) { return stato_[static_cast<int>(v)]; }
    const StatoVista& Stato(Vista v) const { return stato_[static_cast<int>(v)]; }
    void Reimposta(Vista v, int righe);
    void VerificaRiga(Vista v, int riga) const;
    void Ridisegna(Vista v, int riga);

private:
    std::array<StatoVista, NumViste> stato_;
    std::string titolo_;
    std::vector<std::pair<std::string, bool>> pulsanti_;
    Vista fuoco_ = Vista::Canali;
};

// The views in use; by default an in-memory set.
IServiziVista& ServiziVista();
void ImpostaServiziVista(IServiziVista* servizi);

// Refills the channel, transponder, satellite and favourite views and refreshes the info panel: what a reader
// does after it changed the tables wholesale.
void RiempiTutteLeViste();

// The caption of the main window for a list of the open list's type and file path.
std::string TitoloFinestra(const std::string& nomeFileLista);
// The application title.
extern const char* const TitoloApplicazione;
