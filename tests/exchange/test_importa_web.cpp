// The web download and the page loop of the web import, through a scripted HTTP client.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "exchange/ImportaWeb.h"
#include "exchange/ScaricaPagina.h"
#include "model/Impostazioni.h"
#include "model/Lingua.h"
#include "model/Modello.h"
#include "platform/ClientHttp.h"
#include "platform/FileBinario.h"
#include "support/ModelloDiProva.h"

namespace fs = std::filesystem;

namespace {

class ClientScriptato : public IClientHttp {
public:
    ClientScriptato() { ImpostaClientHttp(this); }
    ~ClientScriptato() override { ImpostaClientHttp(nullptr); }
    RispostaHttp Scarica(const RichiestaHttp& r, const std::function<bool()>&) override {
        richieste.push_back(r);
        auto p = pagine.find(r.url);
        return p == pagine.end() ? RispostaHttp{false, 404, "", "Not Found"} : p->second;
    }
    std::map<std::string, RispostaHttp> pagine;
    std::vector<RichiestaHttp> richieste;
};

std::string Leggi(const std::string& percorso) {
    const auto b = LeggiFileIntero(percorso);
    return {b.begin(), b.end()};
}

class ImportaWeb : public ModelloPulito {
protected:
    void SetUp() override {
        ModelloPulito::SetUp();
        ReimpostaImpostazioni();
        CaricaTestiPredefiniti();
        CaricaLingua();
    }
    void TearDown() override {
        ReimpostaImpostazioni();
        ModelloPulito::TearDown();
    }
    ClientScriptato client;
};

} // namespace

TEST_F(ImportaWeb, LePagineDiKingOfSatVannoARighe) {
    client.pagine["http://a/tv"] = {true, 200, "uno\r\ndue\ntre", ""};
    const std::string kos = PrendiFileKOSWeb("http://a/tv", WEB_KOS_TV);
    ASSERT_FALSE(kos.empty());
    EXPECT_EQ(Leggi(kos), "uno\r\r\ndue\r\n"); // text after the last LF is dropped
    fs::remove(kos);
    const std::string sdx = PrendiFileKOSWeb("http://a/tv", WEB_SDX);
    EXPECT_EQ(Leggi(sdx), "uno\r\ndue\ntre\r\n");
    fs::remove(sdx);
}

TEST_F(ImportaWeb, LaConnessioneVieneDalleImpostazioni) {
    TipoConnessione = 2;
    Proxy = "proxy.invalid:3128";
    ProxyUsaAutenticazione = true;
    ProxyUserName = "io";
    ProxyPassword = "segreto";
    client.pagine["http://a/"] = {true, 200, "x\n", ""};
    fs::remove(PrendiFileKOSWeb("http://a/", WEB_KOS_RADIO));
    ASSERT_EQ(client.richieste.size(), 1u);
    const auto& c = client.richieste[0].connessione;
    EXPECT_EQ(c.tipo, ConnessioneHttp::Tipo::Proxy);
    EXPECT_EQ(c.proxy, "proxy.invalid:3128");
    EXPECT_EQ(c.utente, "io");
    EXPECT_EQ(c.password, "segreto");
}

TEST_F(ImportaWeb, UnaPaginaMancanteSiSaltaEIContatoriSiSommano) {
    client.pagine["http://a/1"] = {true, 200, "uno\n", ""};
    client.pagine["http://a/3"] = {true, 200, "tre\n", ""};
    const std::string lista = CartellaTemporanea() + "/UrlTmp1.txt";
    { std::ofstream(lista) << "http://a/1\r\nhttp://a/2\r\nhttp://a/3\r\n"; }
    std::vector<std::string> lette;
    auto parser = [&](std::int16_t) -> LettoreLista {
        return [&](const std::string& percorso, std::int16_t&) {
            lette.push_back(Leggi(percorso));
            auto& m = Lista();
            m.NumCanaliImportati = 2;
            m.NumTransponderImportati = 1;
            m.NumSatellitiImportati = 0;
            m.NumPreferitiImportati = -1;
            return EsitoLettura::Da(true);
        };
    };
    const auto esito = ImportaPagineWeb(lista, WEB_KOS_TV, parser);
    EXPECT_TRUE(esito.Riuscito());
    EXPECT_EQ(lette, (std::vector<std::string>{"uno\r\n", "tre\r\n"}));
    EXPECT_EQ(Lista().NumCanaliImportati, 4);
    EXPECT_EQ(Lista().NumTransponderImportati, 2);
    EXPECT_EQ(Lista().NumPreferitiImportati, 0); // a web import reports every counter
    EXPECT_FALSE(fs::exists(lista));
    ASSERT_EQ(messaggi.mostrati.size(), 1u); // the missing page
    EXPECT_EQ(messaggi.mostrati[0].testo, "Errore N.404, Not Found!");
}

TEST_F(ImportaWeb, NessunaPaginaLettaNonRiesce) {
    const std::string lista = CartellaTemporanea() + "/UrlTmp2.txt";
    { std::ofstream(lista) << "http://a/manca\n"; }
    EXPECT_FALSE(ImportaPagineWeb(lista, WEB_SDX, [](std::int16_t) { return LettoreLista{}; }).Riuscito());
}
