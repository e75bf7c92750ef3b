// What a writer cannot put in its file (records past the format's limits, records it has no place for): the user is
// told once, before the file is written, with a count of each kind. The file's bytes are what the format holds.
#pragma once

#include <functional>
#include <string>

struct ElementiTralasciati {
    int satelliti = 0;
    int transponder = 0;
    int canali = 0;
    int gruppi = 0;    // favourite groups
    int voci = 0;      // favourite entries
    int posizioni = 0; // satellites written without their name and orbital position
    // Written, but in a form that older receivers read as DVB-S: the DVB-S2 transponders of a service database
    // that keeps its older version line.
    int transponderS2 = 0;
    // Written, but under a satellite code that another satellite of the list is written under too: a file that
    // names its satellites by a code alone reads their transponders back as one satellite's. The same for a file
    // whose reader tells satellites apart by their name and position, when two share them.
    int satellitiStessoCodice = 0;
    // Written, but under more than one code: a file that gives each transponder its channel count as the
    // satellite's code reads a satellite whose transponders carry different counts back as one satellite per count.
    int satellitiDivisi = 0;

    bool Nessuno() const {
        return satelliti == 0 && transponder == 0 && canali == 0 && gruppi == 0 && voci == 0 && posizioni == 0 &&
               transponderS2 == 0 && satellitiStessoCodice == 0 && satellitiDivisi == 0;
    }
    ElementiTralasciati& operator+=(const ElementiTralasciati& altri);
};

// What a family's file holds of a list, as far as the one warning is concerned: the limits that refuse a file
// (too many channels, transponders, satellites) are the writers' own and are checked before.
struct CapienzaFormato {
    int gruppi = 0;         // the list's first favourite groups that the file holds; 0 for none
    int vociPerGenere = 0;  // the entries a written group holds of each kind (TV, radio) of its channels; 0: all
    int vociPerGruppo = 0;  // the entries a written group holds, of every kind together; 0: all
    bool terrestri = false; // channels on terrestrial transponders
    bool posizioni = true;  // the satellites' names and orbital positions
};

// What the writing of the whole list (or of the selected channels) holds and a file of that capacity will not:
// the favourite groups past its own and their entries that go out, the entries of written groups past their
// places, the terrestrial channels and transponders, the satellites that carry the channels that go out,
// without their names and positions.
ElementiTralasciati ElementiNonContenuti(bool soloSelezionati, const CapienzaFormato& capienza);

// What is counted, each kind with its count and its noun agreeing with it: "1 canale", "2 transponder", "3 gruppi di
// preferiti e 1 voce dei preferiti" (Windows-1252; empty when nothing is counted).
std::string ElencoElementi(const ElementiTralasciati& elementi);
// "Il formato non può contenere tutta la lista: non saranno scritti 3 gruppi di preferiti e 20 canali."
// (Windows-1252)
std::string TestoElementiTralasciati(const ElementiTralasciati& tralasciati);
// One warning when anything is left out; nothing otherwise. While the writing frame builds a file, what is told
// here is kept for the frame's one message, shown once the file is known to be written.
void AvvisaElementiTralasciati(const ElementiTralasciati& tralasciati);

// Gathers what AvvisaElementiTralasciati is told while it is held (the innermost one, when nested).
class RaccoltaTralasciati {
public:
    RaccoltaTralasciati();
    ~RaccoltaTralasciati();
    RaccoltaTralasciati(const RaccoltaTralasciati&) = delete;
    RaccoltaTralasciati& operator=(const RaccoltaTralasciati&) = delete;

    const ElementiTralasciati& Elementi() const { return elementi_; }

private:
    friend void AvvisaElementiTralasciati(const ElementiTralasciati&);
    ElementiTralasciati elementi_;
    RaccoltaTralasciati* precedente_;
};

// The channels of an export of the whole list or of the selected channels whose transponder the writer does not
// write (scritto(tp) false), and the transponders it does not write that the export would have: every one for the
// whole list, those that carry a selected channel for the selected channels.
ElementiTralasciati CanaliSenzaTransponderScritto(bool soloSelezionati, const std::function<bool(int tp)>& scritto);
// What a format without terrestrial tuning leaves out: the terrestrial channels and transponders.
ElementiTralasciati TerrestriTralasciati(bool soloSelezionati);
