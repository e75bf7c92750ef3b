/*
 * Keeps named secrets in the desktop's store through libsecret, with a map in memory behind it.
 * Each operation first asks whether the store is usable; the first error marks it unusable, and
 * from then on saves and reads go to memory, which knows only the values saved there. Callers
 * reach the store in use through a replaceable pointer that is not owned.
 */
#include "platform/desktop/ArchivioSegreti.h"

#include <cstdlib>
#include <libsecret/secret.h>

#include "platform/programma/StatoProgramma.h"

namespace {

// Save, lookup and clear all find a secret by this schema's name and its one attribute, so
// changing either would hide the secrets already stored.
const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "org.vestrelle.Segreto",
        SECRET_SCHEMA_NONE,
        {{"nome", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

// The desktop's secret service; after a failure everything stays in memory for the session.
class SegretiDesktop : public IArchivioSegreti {
public:
    bool Salva(const std::string& nome, const std::string& valore) override {
        if (Disponibile()) {
            GError* errore = nullptr;
            std::string etichetta = "Vestrelle: " + nome;
            if (secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, etichetta.c_str(), valore.c_str(),
                                           nullptr, &errore, "nome", nome.c_str(), nullptr))
                return true;
            Fallito(errore);
        }
        // Reached without a usable store or after a failed save: the value lasts only as long as
        // this object, hence false.
        memoria_.Salva(nome, valore);
        return false;
    }

    std::optional<std::string> Leggi(const std::string& nome) override {
        if (Disponibile()) {
            GError* errore = nullptr;
            gchar* valore = secret_password_lookup_sync(Schema(), nullptr, &errore, "nome", nome.c_str(), nullptr);
            // A null result alone is ambiguous: without an error it means no such secret, with one
            // the store failed and memory answers.
            if (!errore) {
                if (!valore) return std::nullopt;
                std::string r = valore;
                secret_password_free(valore);
                return r;
            }
            Fallito(errore);
        }
        return memoria_.Leggi(nome);
    }

    bool Cancella(const std::string& nome) override {
        // Memory is cleared whatever the state of the store, so no fallback copy outlives the
        // deletion.
        memoria_.Cancella(nome);
        if (!Disponibile()) return true;
        GError* errore = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &errore, "nome", nome.c_str(), nullptr);
        if (!errore) return true;
        Fallito(errore);
        return true;
    }

private:
    bool Disponibile() {
        // The environment is looked at once; later calls reuse the answer.
        if (!provato_) {
            provato_ = true;
            const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
            disponibile_ = bus && *bus;
        }
        return disponibile_;
    }
    void Fallito(GError* errore) {
        if (errore) g_error_free(errore);
        // Since provato_ stays true, nothing turns the store on again for this object.
        disponibile_ = false;
    }

    bool provato_ = false;
    bool disponibile_ = false;
    SegretiInMemoria memoria_{false};
};

SegretiDesktop predefinito;
IArchivioSegreti* attuale = &predefinito;
const AzzeramentoStato azzera([] {
    // A fresh object forgets the secrets in memory and the earlier failure, so the store is tried
    // anew.
    predefinito = SegretiDesktop{};
    attuale = &predefinito;
});

} // namespace

bool SegretiInMemoria::Salva(const std::string& nome, const std::string& valore) {
    valori_[nome] = valore;
    return duraturo_;
}

std::optional<std::string> SegretiInMemoria::Leggi(const std::string& nome) {
    auto it = valori_.find(nome);
    if (it == valori_.end()) return std::nullopt;
    return it->second;
}

bool SegretiInMemoria::Cancella(const std::string& nome) {
    valori_.erase(nome);
    return true;
}

IArchivioSegreti& ArchivioSegreti() {
    return *attuale;
}
void ImpostaArchivioSegreti(IArchivioSegreti* archivio) {
    attuale = archivio ? archivio : &predefinito;
}
