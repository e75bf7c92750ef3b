/*
 * Builds small lists in the global model, writes them with the real writers and runs the import
 * command on them with scripted dialogs and answers. Making a fixture file fills and then empties
 * that model, so a test must write its files first and fill the list to merge into afterwards. The
 * import then reads the file into whatever is open, and the messages it showed stay recorded until
 * the next import.
 */
#include "exchange/ImportaDiProva.h"

#include <gtest/gtest.h>
#include <utility>

#include "exchange/ApriLista.h"
#include "exchange/ComandiFile.h"
#include "exchange/ImportaLista.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "native/ListaDL9200.h"
#include "platform/codici/CodePage1252.h"

// The message texts are stored in code page 1252 while the recorded messages are UTF-8, so
// comparing without the conversion would fail on accented letters.
std::string Msg(int n) {
    return Cp1252AUtf8(TestiMsg[n]);
}

void ImportaDiProva::SetUp() {
    ModelloPulito::SetUp();
    // The settings outlive a test, so they are reset before it and again in TearDown.
    ReimpostaImpostazioni();
    CaricaTestiPredefiniti();
    CaricaLingua();
    cartella = CartellaTemporanea();
}

void ImportaDiProva::TearDown() {
    ReimpostaImpostazioni();
    ModelloPulito::TearDown();
}

void ImportaDiProva::RiempiLista(std::int16_t tipo, const std::string& prefisso, std::int16_t gradi, std::int16_t freq,
                                 int canali) {
    SvuotaLista();
    auto& l = Lista();
    ImpostaNome(l.TabSatelliti[0], "Sat " + prefisso);
    l.TabSatelliti[0].Gradi = gradi;
    DatiTransponder tp = TransponderDiProva(freq, 0, 0);
    tp.IdTransponder = l.NuovoIdTransponder();
    l.AggiungiTransponder(tp);
    for (int k = 0; k < canali; ++k) {
        DatiCanale c = CanaleDiProva(prefisso + std::to_string(k), static_cast<std::int16_t>(100 + k), 0);
        c.IdCanale = l.NuovoIdCanale();
        c.IdTransponder = tp.IdTransponder;
        l.AggiungiCanale(c);
    }
    RiempiTutteLeViste();
    l.TipoListaAperta = tipo;
    l.ListaAperta = true;
    l.ModalitaUnione = true;
    ImpostaHeaderDL9200(tipo);
}

std::string ImportaDiProva::FileDiProva(std::int16_t tipo, const std::string& nome, int canali) {
    RiempiLista(tipo, "F", 192, 11000, canali);
    const std::string percorso = cartella + "/" + nome;
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns a string.
    EXPECT_TRUE(ScriviListaTipo(percorso, tipo)) << nome;
    ChiudiLista();
    SvuotaLista();
    return percorso;
}

std::vector<std::string> ImportaDiProva::Nomi() const {
    std::vector<std::string> n;
    for (const auto& c : Lista().TabCanali)
        n.push_back(c.Nome.substr(0, c.LenNome));
    return n;
}

void ImportaDiProva::Importa(const std::string& file, std::int16_t codice, Risposta risposta) {
    // With no list open there is no merge question, so no answer is queued for it.
    if (Lista().ListaAperta)
        ImportaRispondendo(file, codice, {risposta});
    else
        ImportaRispondendo(file, codice, {});
}

void ImportaDiProva::ImportaRispondendo(const std::string& file, std::int16_t codice,
                                        std::initializer_list<Risposta> risposte) {
    // Messages of an earlier import are dropped, or Mostrato could find one of those.
    messaggi.mostrati.clear();
    messaggi.risposte.assign(risposte.begin(), risposte.end());
    dialoghi.Scegli(file, 1);
    ImportaListaMenu(codice);
}

bool ImportaDiProva::Mostrato(int msg) const {
    for (const auto& m : messaggi.mostrati)
        if (m.testo == Msg(msg)) return true;
    return false;
}

std::string FileAstra(const std::string& cartella, const std::string& nome, void (*cambia)(ModelloLista&)) {
    SvuotaLista();
    auto& l = Lista();
    ImpostaNome(l.TabSatelliti[0], "Astra");
    l.TabSatelliti[0].Gradi = 192;
    l.TabLNB[0].LNBFreqL = 9750;
    DatiTransponder tp = TransponderDiProva(11778, 0, 1);
    tp.IdTransponder = l.NuovoIdTransponder();
    l.AggiungiTransponder(tp);
    DatiCanale c = CanaleDiProva("Rai Uno", 100, 0);
    c.NumVPid = 1;
    c.VPid = {100};
    c.TipoVPid = {0};
    c.NumAPid = 1;
    c.APid = {101};
    c.LinguaAPid = {LinguaNessuna};
    c.IdCanale = l.NuovoIdCanale();
    c.IdTransponder = tp.IdTransponder;
    l.AggiungiCanale(c);
    // The change comes when the list is complete and before it is written, so it can alter
    // whatever was set above.
    if (cambia) cambia(l);
    l.TipoListaAperta = LISTA_NDP;
    l.ListaAperta = true;
    const std::string percorso = cartella + "/" + nome;
    EXPECT_TRUE(ScriviListaTipo(percorso, LISTA_NDP)) << nome;
    ChiudiLista();
    SvuotaLista();
    return percorso;
}
