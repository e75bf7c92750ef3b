// The road by which every satellite, transponder, channel, favourite group and provider enters the open list from
// outside (list files, imports, pastes): each is linked to its parent and matched against what is already there.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "model/IndiciImportazione.h"
#include "model/Record.h"

// A satellite position as the list keeps it: tenths of a degree from 0 to 3599, a west position w as 3600 - w.
// Every list format and every view relies on it; a satellite elsewhere never enters the list.
constexpr bool PosizioneNelCerchio(std::int16_t gradi) {
    return gradi >= 0 && gradi <= 3599;
}

// One read of a file or one import into the open list, from its first record to its last. Within it a satellite
// that finds no slot is reported once, and a slot that took a satellite holding data (a name, a position, an LNB
// of its own, transponders) is never taken as free again, even when it has neither name nor position: a later
// record would overwrite it and take its transponders. A blank record leaves its slot free, as it always has.
// The satellites refused for their position are counted, each once, and reported in one warning when the
// outermost import ends without an error. A reader keeps one alive while it places its records; outside one,
// every call stands alone.
class ImportazioneInCorso {
public:
    ImportazioneInCorso();
    ~ImportazioneInCorso();
    ImportazioneInCorso(const ImportazioneInCorso&) = delete;
    ImportazioneInCorso& operator=(const ImportazioneInCorso&) = delete;

private:
    friend struct StatoImportazione;
    ImportazioneInCorso* precedente_;
    bool tabellaPienaSegnalata_ = false;
    std::array<bool, NumSlotSatelliti> slotConDati_{};
    std::set<std::pair<std::string, std::int16_t>> fuoriCerchio_; // name and position of each satellite refused
    IndiciCondivisi indici_; // the duplicate checks' indexes: those of the span it runs in, else its own
};

// "Satelliti con posizione non valida ignorati durante l'importazione, con i loro transponder e canali: 2!"
std::string TestoSatellitiFuoriCerchio(int quanti);

// What CollegaTransponderCompleto and CollegaCanaleCompleto found for an incoming record. A type of its own rather
// than a number, so that "add it" and "not placed" can never be taken for a row of the table.
class EsitoCollegamento {
public:
    // An equal record of the table stands for the incoming one: nothing is added.
    static EsitoCollegamento Esistente(std::int16_t indice) { return {Tipo::Esistente, indice}; }
    // No equal record: the caller adds the incoming one with a new key.
    static EsitoCollegamento Nuovo() { return {Tipo::DaAggiungere, -1}; }
    // Its satellite found no slot (reported by the service): the caller places neither the record nor anything
    // that hangs on it.
    static EsitoCollegamento Escluso() { return {Tipo::NonInserito, -1}; }

    bool Trovato() const { return tipo_ == Tipo::Esistente; }
    bool DaAggiungere() const { return tipo_ == Tipo::DaAggiungere; }
    bool NonInserito() const { return tipo_ == Tipo::NonInserito; }
    // The equal record's index; only for a record that was found.
    std::int16_t Indice() const { return indice_; }

    bool operator==(const EsitoCollegamento&) const = default;

private:
    enum class Tipo : std::uint8_t { Esistente, DaAggiungere, NonInserito };
    EsitoCollegamento(Tipo tipo, std::int16_t indice) : tipo_(tipo), indice_(indice) {}
    Tipo tipo_;
    std::int16_t indice_;
};

// Whether a satellite slot holds something of the list: a name, a position, an LNB of its own (not the one of an
// empty slot) or transponders.
bool SatelliteConDati(const DatiSatellite& sat, const DatiLNB& lnb, bool conTransponder);

// The slot (0 to 63) that the incoming satellite takes, or -1 when its position lies outside the circle
// (PosizioneNelCerchio) or every slot is in use and none lies within half a degree of it: the satellite is then
// left out (reported, once per import), and so is what hangs on it. conTransponder tells that the incoming list
// has transponders on this satellite.
std::int16_t TrovaOAggiungiSatellite(DatiSatellite& sat, DatiLNB& lnb, bool conTransponder = false);
// The index of an equal transponder, or -1 (the caller then appends tp with a new key). sat is read and written.
std::int16_t TrovaTransponderDoppio(DatiTransponder& tp, std::int16_t& sat);
// The equal transponder (only while merging), or "add it", or "not placed" when the satellite found no slot.
EsitoCollegamento CollegaTransponderCompleto(DatiTransponder& tp, DatiSatellite& sat, DatiLNB& lnb);
// Links ch to transponder tp; the index of a duplicate channel, or -1 (the caller then adds ch with a new key).
std::int16_t TrovaCanaleDoppio(DatiCanale& ch, std::int16_t tp, std::int16_t& sat);
// The duplicate channel, or "add it", or "not placed" when the satellite found no slot (no transponder is
// appended then).
EsitoCollegamento CollegaCanaleCompleto(DatiCanale& ch, DatiTransponder& tp, DatiSatellite& sat, DatiLNB& lnb);
// Appends a transponder for which no equal one was found, as every reader and CollegaCanaleCompleto do: the table
// grows by one record, the transponder view by one row, and tp takes a new key. Returns its index; a full table
// raises the overflow error before anything changes.
std::int16_t AggiungiTransponderNuovo(DatiTransponder& tp);
std::int16_t TrovaOAggiungiPreferito(const std::string& nome);
// -1 for an empty name.
std::int16_t TrovaOAggiungiProvider(const std::string& nome);
