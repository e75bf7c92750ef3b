#include "platform/qt/finestre/TraduzioniQt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#include "platform/programma/StatoProgramma.h"

namespace {

struct NomeLingua {
    const char* nome; // the language file's name without extension, in lower case
    const char* codice;
};

constexpr NomeLingua Lingue[] = {
    {"italiano", "it"},
    {"italian", "it"},
    {"english", "en"},
    {"inglese", "en"},
    {"deutsch", "de"},
    {"german", "de"},
    {"tedesco", "de"},
    {"francais", "fr"},
    {"fran\xc3\xa7"
     "ais",
     "fr"},
    {"french", "fr"},
    {"francese", "fr"},
    {"espanol", "es"},
    {"espa\xc3\xb1ol", "es"},
    {"spanish", "es"},
    {"spagnolo", "es"},
    {"portugues", "pt"},
    {"portugu\xc3\xaas", "pt"},
    {"portuguese", "pt"},
    {"portoghese", "pt"},
    {"nederlands", "nl"},
    {"dutch", "nl"},
    {"polski", "pl"},
    {"polish", "pl"},
    {"greek", "el"},
    {"turkish", "tr"},
    {"russian", "ru"},
    {"czech", "cs"},
    {"magyar", "hu"},
    {"hungarian", "hu"},
    {"svenska", "sv"},
    {"swedish", "sv"},
    {"dansk", "da"},
    {"danish", "da"},
    {"norsk", "nb"},
    {"suomi", "fi"},
    {"finnish", "fi"},
    {"arabic", "ar"},
};

// Qt names the file types of its file dialog ("Folder", "%1 File") in a context that the translations installed
// with it may lack; the same texts of the file dialog's own context then stand in for them.
class TraduttoreQt : public QTranslator {
public:
    QString translate(const char* contesto, const char* testo, const char* chiarimento, int n) const override {
        QString tradotto = QTranslator::translate(contesto, testo, chiarimento, n);
        if (tradotto.isEmpty() && qstrcmp(contesto, "QAbstractFileIconProvider") == 0)
            tradotto = QTranslator::translate("QFileDialog", testo, chiarimento, n);
        return tradotto;
    }
};

std::unique_ptr<QTranslator>& Installato() {
    static std::unique_ptr<QTranslator> traduttore;
    return traduttore;
}

// The locale Qt's widgets start from (the system's) comes back with the rest of the program's state.
const AzzeramentoStato azzeraLocale([] { QLocale::setDefault(QLocale::system()); });

} // namespace

std::string CodiceLinguaDelFile(const std::string& fileLingua) {
    const QFileInfo file(QString::fromStdString(fileLingua));
    if (fileLingua.empty() || !file.exists()) return "it";
    const QString nome = file.completeBaseName().toLower();
    for (const auto& l : Lingue)
        if (nome == QString::fromUtf8(l.nome)) return l.codice;
    return {};
}

void CaricaTraduzioniQt(const std::string& fileLingua) {
    auto& installato = Installato();
    if (installato) {
        QCoreApplication::removeTranslator(installato.get());
        installato.reset();
    }
    const std::string codice = CodiceLinguaDelFile(fileLingua);
    // Month and day names, dates and the file types Qt's widgets show follow the language of the program's texts,
    // not the machine's locale, which may well be "C". Numbers the program reads and writes never go through it.
    QLocale::setDefault(codice.empty() ? QLocale::system() : QLocale(QString::fromStdString(codice)));
    if (codice.empty()) return;
    std::unique_ptr<QTranslator> traduttore = std::make_unique<TraduttoreQt>();
    if (!traduttore->load(QStringLiteral("qtbase_") + QString::fromStdString(codice),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(traduttore.get());
    installato = std::move(traduttore);
}
