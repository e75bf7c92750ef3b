// The indexes the add services look incoming records up by within an import (ServiziAggiunta.h): each pair of
// transponder and SID with its first channel, each satellite, polarisation and frequency with its transponders,
// each provider name with its first provider. Each follows its table's writes (IndiceTabella.h), so the indexes
// may serve imports one after another: the pages of a web import share one set, built once, instead of indexing the
// open list again for every page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/IndiceTabella.h"
#include "model/Record.h"

struct IndiciImportazione {
    // On the open list's tables.
    IndiciImportazione();

    static std::uint32_t ChiaveCanale(std::int16_t tp, std::int16_t sid) {
        return static_cast<std::uint32_t>(static_cast<std::uint16_t>(tp)) << 16 | static_cast<std::uint16_t>(sid);
    }
    static std::uint32_t ChiaveTransponder(const DatiTransponder& t, int frequenza) {
        return static_cast<std::uint32_t>(t.IndiceSatellite) << 18 |
               static_cast<std::uint32_t>(t.Polarizzazione()) << 16 | static_cast<std::uint16_t>(frequenza);
    }
    // Names that match regardless of letter case and trailing blanks give the same key.
    static std::string ChiaveProvider(const std::string& nome);

    IndiceTabella<DatiCanale, std::uint32_t, PrimaRiga> canali;
    IndiceTabella<DatiTransponder, std::uint32_t, TutteLeRighe> transponder;
    IndiceTabella<DatiProvider, std::string, PrimaRiga> provider;
};

// While one lives, every import within it, whether one follows another or runs inside another, asks the indexes of
// the outermost one alive. An import opens one of its own (ImportazioneInCorso), so that outside any other its
// indexes last as long as it does.
class IndiciCondivisi {
public:
    IndiciCondivisi();
    ~IndiciCondivisi();
    IndiciCondivisi(const IndiciCondivisi&) = delete;
    IndiciCondivisi& operator=(const IndiciCondivisi&) = delete;

    // The indexes of the outermost span alive; nullptr outside every span.
    static IndiciImportazione* Attuali() { return attuali_; }

private:
    std::unique_ptr<IndiciImportazione> propri_; // only the outermost span's
    static inline IndiciImportazione* attuali_ = nullptr;
};
