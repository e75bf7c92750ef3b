// The HTTP client of the program: libcurl, with the connection of the settings (the system's proxy as Qt looks it up
// for each address the download goes to, a direct connection or the named proxy with its user and password), a time
// limit on the program's clock, and a modal progress window whose Annulla stops the download at once, the lookup of
// the system's proxy included. A page is given only when its transfer is known complete; every redirect is the
// client's own to follow or refuse. A download that cannot reach the proxy says so, naming the proxy; one that the
// proxy could not take to the page's host names that host, reached through the proxy. Which of the two it was, a
// short connection straight to the proxy tells, under the same progress window.
#pragma once

#include <functional>
#include <string>

#include "platform/http/ClientHttp.h"
#include "platform/qt/http/RicercaProxy.h"

class QWidget;

class ClientHttpQt : public IClientHttp {
public:
    // autorita names a file of the certificate authorities https servers are checked against in place of the
    // system's: a test's own, whose server has a certificate of the test's; empty for the system's.
    explicit ClientHttpQt(QWidget* finestra = nullptr, bool conProgresso = true, CercaProxy cerca = {},
                          std::string autorita = {});
    ~ClientHttpQt() override;
    RispostaHttp Scarica(const RichiestaHttp& richiesta, const std::function<bool()>& interrotto) override;

private:
    QWidget* finestra_;
    bool conProgresso_;
    CercaProxy cerca_;
    std::string autorita_;
};
