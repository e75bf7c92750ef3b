/*
 * Builds the Italian texts the program starts from and replaces them, entry by entry, with those
 * of a language file. Labels and messages are two numbered tables, and each exists twice: the
 * Predefiniti pair holds the built-in texts, TestiLabel and TestiMsg the ones in use.
 * CaricaTestiPredefiniti has to run before CaricaLingua and TestoFileLinguaPredefinito, because
 * both draw on the built-in pair. CaricaLingua fills the pair in use and, after reading a file,
 * calls the function left with ImpostaApplicaLingua. TestoFileLinguaPredefinito goes the other way
 * and writes the built-in texts under the sections and keys that CaricaLingua reads.
 */
#include "model/Lingua.h"

#include <initializer_list>

#include "model/AiutiPercorso.h"
#include "model/Impostazioni.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/Ini.h"
#include "platform/programma/StatoProgramma.h"

namespace {

// A run of texts with consecutive numbers, the first being inizio. Numbers between runs have no
// text: the label run at 130 ends at 134 and the next begins at 150, so 135 to 149 stay empty. A
// text's number is also its key in a language file, so one inserted in the middle of a run moves
// those after it away from the keys of existing files. testi does not own its array; the texts
// last because both tables are initialised in place at namespace scope.
struct Serie {
    int inizio;
    std::initializer_list<const char*> testi;
};

// Written here in UTF-8 for reading; stored as Windows-1252 bytes like every text of the model.
const Serie LabelItaliane[] = {
    {0,
     {"Canale", "Canali", "Transponder", "Satellite", "Satelliti", "Preferito", "Preferiti", "Lista", "Tutti",
      "Errore"}},
    {10, {"&Ok", "&Annulla", "Si", "Versione", "Provider", "&Default", "Decoder", "Lista Canali", "Nuova Lista"}},
    {20,
     {"&Nuova Lista", "&Apri Lista", "&Salva Lista", "Salva Lista C&ome...", "Importa", "Esporta",
      "&Modifica Data Lista", "&Chiudi", "&Annulla", "&Ripristina"}},
    {30,
     {"&Modifica", "Modifica &Unione", "&Inserisci", "&Taglia", "&Copia", "&Incolla", "Incolla &da Clipboard",
      "&Elimina", "&Selezionati", "&Non selezionati"}},
    {40,
     {"&Tutti", "&Seleziona", "&Tutti", "&Inverti Selezione", "Seleziona T&ransponder del Canale",
      "Seleziona Sat&ellite del Canale", "Seleziona Canali T&V", "Seleziona Canali nei &Preferiti",
      "Seleziona per &Codifica", "&Tutte"}},
    {50,
     {"BISS/&RAS/Sconosciute", "Seleziona &Canali del Transponder", "Seleziona &Satellite del Transponder",
      "Seleziona Transp&onder con Canali", "Seleziona Transponder del S&atellite", "Seleziona Ca&nali del Satellite",
      "Tro&va", "&Visualizza", "&Opzioni", "&Configurazione"}},
    {60,
     {"&Linguaggio", "&About", "&Info su", "A&ggiusta Nomi", "&Iniziali Maiuscole", "&MAIUSCOLO", "mi&nuscolo",
      "Seleziona Transponder sen&za Canali", "&Prima lettera maiuscola", "&Lunghezza Nome"}},
    {70,
     {"Modifica", "Inserisci", "Modifica Data Lista", "Modifica Dati", "Selezionati",
      "Forum di riferimento:", "Pagina del download:", "Trova", "Apri Lista", "Salva Lista"}},
    {80,
     {"Salva Lista Come...", "Importa", "Esporta", "Tutti i File", "Info su", "Ricevi Lista dal Decoder",
      "Invia Lista al Decoder"}},
    {90,
     {"Frequenza", "Polarità", "Lingua", "Inserimento Preferiti", "Nome", "Tipo", "Codifica", "Scon.", "Parametri",
      "Codificato"}},
    {100,
     {"Bloccato", "Salta", "Non Agg.PID", "Non Agg.Nome", "Non Agg.Con SID", "Gradi", "Alimentazione", "Esiste",
      "&Data", "&Versione"}},
    {110,
     {"Codice Area", "Testo da cercare", "Maiuscole / Minuscole", "&Trova", "Tutti i Satelliti", "Tipo Canale",
      "Lunghezza del Nome", "Ricerca per intervallo", "Trasmissione"}},
    {120,
     {"Nome", "Gradi", "Alim.", "Cod.", "Lingua", "Modifica Dati Canali", "Modifica Dati Transponder",
      "Modifica Dati Satelliti", "Canali Selezionati", "Transponder Selezionati"}},
    {130, {"Satelliti Selezionati", "Preferiti Selezionati", "Specifica lunghezza", "Impostazioni", "Importa da Web"}},
    {150,
     {"Canali selezionati", "Transponder selezionati", "Satelliti selezionati", "Canali preferiti selezionati",
      "Elementi copiati:"}},
    {165,
     {"Porta COM aperta", "Porta COM chiusa", "Ricezione lista in corso...", "Invio lista in corso...", "&Porta COM"}},
    {170,
     {"&Apri", "&Chiudi", "Au&to", "&Ferma", "&Inizia", "&Esci", "Stato", "Info Decoder", "Tipo Hardware",
      "Versione Hardware"}},
    // 182 and 183 are the patterns of the serial monitor's lines and take the word received or sent.
    {180,
     {"Versione Loader", "Versione Software", "Ricevuto: %s", "Inviato: %s", "Tipo Pacchetto", "Numero Pacchetti",
      "Dimensione", "Header ricevuto", "Header inviato", "Mettere il decoder in modalità trasmissione..."}},
    {190,
     {"Mettere il decoder in modalità ricezione...", "Ricezione paccheti in corso...", "Invio paccheti in corso..."}},
    {200,
     {"&Ordina", "Ordina Canali per Nome", "Ordina Canali per Frequenza Transponder",
      "Ordina Canali per Numero Transponder", "Ordina Canali per Satellite-Nome",
      "Ordina Canali per Satellite-Frequenza-Nome", "Ordina Canali per Satellite-Frequenza-SID"}},
    {210,
     {"Ordina Transponder per Frequenza", "Ordina Transponder per Satellite",
      "Ordina Transponder per Polarità-Frequenza", "Ordina Transponder per Polarità-Satellite"}},
    {220, {"Ordina Satellite per Gradi", "Ordina Satellite per Nome", "Ordina Satellite per Arco Polare"}},
    {231,
     {"Ordina Preferiti per Nome", "Ordina Preferiti per Frequenza Transponder",
      "Ordina Preferiti per Numero Transponder", "Ordina Preferiti per Satellite-Nome",
      "Ordina Preferiti per Satellite-Frequenza-Nome", "Ordina Preferiti per Satellite-Frequenza-SID",
      "Seleziona Canali &FTA", "Seleziona Canali Ra&dio", "Nuo&va Sessione"}},
    {240,
     {"&Aggiungi Gradi All'Inizio", "Copia in &formato QRV", "&Ricevi Lista dal Decoder", "Invia Lista al &Decoder",
      "Seleziona Canali sen&za Provider", "Seleziona Canali con Provi&der",
      // The settings menu item has no caption otherwise.
      "&Impostazioni", "C&hiudi Lista", "Seleziona Canali per Tuner 1", "Seleziona Canali per Tuner 2"}},
    {250,
     {"Seleziona Canali del Provider", "Seleziona Transponder del Symbol Rate", "Unisci", "&Transponder Uguali",
      "&Satelliti Uguali", "Seleziona &Canali dai Preferiti", "Seleziona Canali Dati", "Seleziona Canali DTT",
      "Seleziona Transponder DTT", "Seleziona Canali HD"}},
    {260, {"Seleziona Transponder HD"}},
    {300,
     {"FTA", "Radio FTA", "Radio Cod.", "Da saltare", "Normale", "Vuoto", "Colori",
      "Formato predefinito per il salvataggio", "Associa i files:", "&Inserisci Gradi Satellite"}},
    {310,
     {"Prima", "Dopo", "No", "&Esporta solo un PID Audio nel formato SDX", "Mantieni il &Layout per il formato GoldBox",
      "Seleziona il Decoder in base al &Tipo di lista", "Dati", "Colore Tabelle King Of Sat",
      "Usa il Registro di sistema", "Connessione Diretta"}},
    {320,
     {"Usa Proxy", "Usa autenticazione per il Proxy", "Nome Utente", "Password", "Aggiorna Dati nelle Importazioni",
      "Carattere Sostitutivo", "Abilita il controllo dei Canali Doppi", "Mantieni valori precedenti", "Longitudine",
      "Latitudine"}},
    {330,
     {"Usa il proxy del sistema", "Satelliti", "Transponder", "Transponder satellitari", "Canali", "Canali satellitari",
      "Canali Tv", "Canali Tv satellitari", "Canali Radio", "Canali Radio satellitari"}},
    {340, {"Provider"}},
};

// Neighbouring literals with no comma between them are one message: number 3 is written in two
// pieces, and the export question after it is 4. A comma lost or added shifts the rest of its run
// by one. The %s and %d marks differ from message to message (54 has four %s, 57 one %d), and
// LeggiSezione takes a language file's text without comparing its marks.
const Serie MsgItaliani[] = {
    {0,
     {"La lista è stata modificata. Salvare i cambiamenti?", "Bisogna prima inserire almeno un Transponder!",
      "Sei sicuro di voler eliminare tutti i Canali?",
      "Sei sicuro di voler eliminare tutti i Transponder? Attenzione, i Transponder con canali associati non "
      "verranno eliminati!",
      "Esportare solo i canali selezionati?", "Esportazione riuscita!", "Aggiungere alla lista corrente?",
      "Errore durante il salvataggio del file %s!",
      "Attenzione! Il Transponder N.%s non può essere cancellato in quanto ci sono dei Canali associati!"}},
    {10, {"Il file %s non esiste!"}},
    {12, {"Non è stato possibile inserire il Transponder %s del satellite %s!"}},
    {14,
     {"Non è stato possibile inserire il Canale %s Transponder %s del satellite %s!",
      "Cancellare il preferito selezionato?", "Bisogna inserire un nome!",
      "Il valore deve essere compreso tra %s e %s!"}},
    {19,
     {"Errore durante l'apertura del file %s!", "Bisogna selezionare un Satellite che abbia almeno un Transponder!",
      "Non è possibile esportare più di %d Canali per il tipo di lista scelto!"}},
    {23, {"Il numero di Transponder usati per la lista specificata non deve essere superiore a %d!"}},
    {25,
     {"Il numero di Satelliti usati per la lista specificata non deve essere superiore a %d!",
      "Impossibile trovare il file %s!", "Errore di Checksum durante l'apertura del file %s!",
      "File non valido durante l'apertura del file %s!",
      "Versione del file non supportata durante l'apertura del file %s!"}},
    {30,
     {"Dimensioni del file errate durante l'apertura del file %s!",
      "Formato del file non valido durante l'apertura del file %s!", "Ordinare solo gli elementi selezionati?",
      "Non sono state trovate corrispondenze dei canali!", "Esportazione non riuscita!", "Importazione non riuscita!",
      "Nessun dato importato!", "Errore durante l'apertura della porta COM %d!",
      "Errore durante la ricezione della lista dal decoder!", "Errore durante l'invio della lista al decoder!"}},
    {40,
     {"Decoder non pronto, accenderlo e riprovare!", "Lista inviata correttamente al decoder!",
      "Bisogna specificare una data valida!", "Si è superato il numero massimo di Satelliti consentito!",
      "Si è superato il numero massimo di Transponder consentito!",
      "Si è superato il numero massimo di Canali consentito!", "Interrotto dall'utente", "Transponder uniti: %s!",
      "Satelliti uniti: %s!", "Il carattere inserito non è valido!"}},
    {50,
     {"Record non validi ignorati durante l'importazione: %s!",
      "Il numero di Symbol Rate diversi per la lista specificata non deve essere superiore a %d!",
      "Il Transponder %s del satellite %s ha una frequenza che le liste GoldBox non possono contenere!",
      "Elementi non incollati perché ciò a cui erano collegati non esiste più: %s!",
      "La lista contiene %s %s, ma una lista %s ne può salvare al massimo %s: con Salva Lista Come... si può "
      "scegliere un tipo di lista che li contenga!",
      "Il formato non può contenere tutta la lista: %s.", "Continuare l'esportazione?",
      "Transponder DVB-S2 che i ricevitori meno recenti leggeranno come DVB-S: %d. L'esportazione DreamBox "
      "(Enigma 2 v.4) li scrive nella forma che leggono tutti.",
      "Satelliti che il formato scrive con lo stesso codice, lo stesso nome o la stessa posizione di un altro "
      "satellite: %d. Rileggendo il file, i loro transponder saranno attribuiti a un solo satellite."}},
    {59, {"Il file non contiene Canali: sostituire comunque la lista corrente?"}},
    {60,
     {"Satelliti i cui transponder hanno numeri di canali diversi: %d. Rileggendo il file, i loro transponder "
      "saranno raggruppati per numero di canali, un satellite per ogni numero."}},
};

// Spreads the runs over the table, each text at its own number. The index is not checked against
// N, so the table has to reach past the last number used: 340 for the labels, 60 for the messages.
template <std::size_t N, std::size_t M> void Riempi(std::array<std::string, N>& tabella, const Serie (&serie)[M]) {
    // Clearing first makes the gaps between runs empty texts even when the table was filled
    // before; LeggiSezione and ScriviSezione both rely on an empty text meaning no entry.
    tabella.fill({});
    for (const auto& s : serie) {
        // For the label run at 90, i starts at 90 and "Polarità" lands at 91, as 8 bytes instead
        // of the 9 it has in UTF-8.
        int i = s.inizio;
        for (const char* t : s.testi)
            tabella[i++] = Utf8ACp1252(t);
    }
}

// The function to call once new texts are in place. Being a static inside a function, it is built
// on first use, so code that runs while other globals are still being initialised can already
// reach it. The reference lets callers set it as well as test it.
std::function<void()>& Applica() {
    static std::function<void()> applica;
    return applica;
}

// The built-in texts, with no window to give them to.
const AzzeramentoStato azzeraTesti([] {
    // With the function emptied, CaricaLingua calls nothing until ImpostaApplicaLingua registers
    // one again.
    Applica() = nullptr;
    // The built-in tables come first, since the two assignments below copy whatever they hold at
    // that moment.
    CaricaTestiPredefiniti();
    TestiLabel = TestiLabelPredefiniti;
    TestiMsg = TestiMsgPredefiniti;
});

// Asks the file for every number from 0 to N - 1 and stores what it returns unchanged. Each entry
// is overwritten, so no text of a language loaded earlier survives. Keys of N or more are never
// asked for.
template <std::size_t N>
void LeggiSezione(const FileIni& file, const char* sezione, std::array<std::string, N>& tabella,
                  const std::array<std::string, N>& predefiniti) {
    for (std::size_t i = 0; i < N; ++i) {
        std::string valore = file.Leggi(sezione, std::to_string(i));
        // An empty value counts as no translation: if key 91 of Label comes back empty, the entry
        // becomes the built-in "Polarità". A language file can thus be incomplete, but cannot
        // blank a text that has a built-in one.
        tabella[i] = valore.empty() ? predefiniti[i] : valore;
    }
}

// Appends one section to testo, in the layout LeggiSezione asks for: the name in brackets, then
// number=text, as in "0=Canale". The texts go out in the table's own bytes, Windows-1252 for the
// built-in ones.
template <std::size_t N>
void ScriviSezione(std::string& testo, const char* sezione, const std::array<std::string, N>& tabella) {
    testo += std::string("[") + sezione + "]\r\n";
    // Entries with no text get no line, so Label goes from 134 straight to 150. Nothing is lost on
    // reading back, where a number without a value takes its built-in text, empty too.
    for (std::size_t i = 0; i < N; ++i)
        if (!tabella[i].empty()) testo += std::to_string(i) + "=" + tabella[i] + "\r\n";
}

} // namespace

// Touches the built-in pair only; the texts in use change when CaricaLingua or the reset above
// copies from it.
void CaricaTestiPredefiniti() {
    Riempi(TestiLabelPredefiniti, LabelItaliane);
    Riempi(TestiMsgPredefiniti, MsgItaliani);
}

// Replaces the function registered before, and does not call it: texts already loaded are not
// applied until the next CaricaLingua that reads a file. An empty function turns the call off.
void ImpostaApplicaLingua(std::function<void()> applica) {
    Applica() = std::move(applica);
}

void CaricaLingua() {
    // Without a language file the built-in texts are copied whole, which gives the same tables as
    // a file with no entries.
    if (!EsisteFile(FileLingua)) {
        TestiLabel = TestiLabelPredefiniti;
        TestiMsg = TestiMsgPredefiniti;
        return;
    }
    auto file = FileIni::Carica(FileLingua);
    LeggiSezione(file, "Label", TestiLabel, TestiLabelPredefiniti);
    LeggiSezione(file, "Msg", TestiMsg, TestiMsgPredefiniti);
    // Called last, when both tables are complete, so that it never sees labels of one language
    // beside messages of another. The test is needed because calling an empty std::function
    // throws.
    if (Applica()) Applica()();
}

// Takes the built-in texts whatever language is in use, so the result is the same after any
// CaricaLingua. It starts with "[Label]", "0=Canale", "1=Canali", and an empty line parts the two
// sections. Before CaricaTestiPredefiniti has run it would hold only the section names.
std::string TestoFileLinguaPredefinito() {
    std::string testo;
    ScriviSezione(testo, "Label", TestiLabelPredefiniti);
    testo += "\r\n";
    ScriviSezione(testo, "Msg", TestiMsgPredefiniti);
    return testo;
}
