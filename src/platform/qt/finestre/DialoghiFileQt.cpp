#include "platform/qt/finestre/DialoghiFileQt.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QTreeView>

#include "platform/finestre/Messaggi.h"
#include "platform/programma/StatoProgramma.h"
#include "platform/qt/finestre/FinestraDavanti.h"
#include "platform/qt/finestre/PuntatoreNormale.h"
#include "platform/qt/finestre/TitoliFinestre.h"

namespace {

// Qt's list of files writes its dates in the system's locale, whatever the language of the rest of the dialog: they
// are written here in the locale of the program's language, as the month and type names are.
class DateNellaLingua : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int ruolo) const override {
        constexpr int ColonnaData = 3;
        if (ruolo == Qt::DisplayRole && indice.column() == ColonnaData)
            if (const auto* file = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QDateTime quando = file->lastModified(mapToSource(indice));
                if (quando.isValid()) return QLocale().toString(quando, QLocale::ShortFormat);
            }
        return QIdentityProxyModel::data(indice, ruolo);
    }
};

// Qt's file dialog with the checks a save dialog owes the commands: a name in a folder that does not exist is
// refused there and then (the save would only fail later), a name without the extension of the chosen list type gets
// it, and then the dialog asks whether to replace an existing file, through the program's own message box (Qt's would
// be a question of Yes and No that Escape answers).
class DialogoFile : public QFileDialog {
public:
    DialogoFile(QWidget* padre, const QString& titolo, const RichiestaDialogoFile& richiesta)
        : QFileDialog(padre, titolo), richiesta_(richiesta) {
        setOption(QFileDialog::DontUseNativeDialog);
        setProxyModel(new DateNellaLingua(this));
        ImpostaDimensioni();
    }

    void accept() override {
        const QStringList scelti = selectedFiles();
        if (acceptMode() != AcceptSave || scelti.isEmpty() || QFileInfo(scelti.front()).isDir()) {
            QFileDialog::accept();
            return;
        }
        const QFileInfo scelto(scelti.front());
        if (richiesta_.cartellaDeveEsistere && !scelto.absoluteDir().exists()) {
            AvvisaMessaggio(tr("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                                .arg(scelto.absolutePath())
                                .toStdString());
            return;
        }
        const int voce = static_cast<int>(nameFilters().indexOf(selectedNameFilter())) + 1;
        const QFileInfo completo(
            QString::fromStdString(ConEstensioneDellaVoce(scelto.absoluteFilePath().toStdString(), richiesta_, voce)));
        if (completo.absoluteFilePath() != scelto.absoluteFilePath()) {
            setDirectory(completo.absolutePath());
            selectFile(completo.fileName());
        }
        if (richiesta_.chiediSovrascrittura && completo.exists() && !completo.isDir() && !Sostituire(completo)) return;
        QFileDialog::accept();
    }

private:
    // Qt's own question, in its words and its language.
    bool Sostituire(const QFileInfo& file) const {
        const QString domanda = tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName());
        return MostraMessaggio(domanda.toStdString(), TipoMessaggio::Esclamazione, PulsantiMessaggio::SiNo,
                               Risposta::No, windowTitle().toStdString()) == Risposta::Si;
    }

    // Room for long list names and their dates at once, as far as the screen allows; the name column takes what
    // the other columns leave, so that it is never the one cut.
    void ImpostaDimensioni() {
        QSize dimensione(DimensioneDialogoFile);
        if (const QScreen* schermo = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()))
            dimensione = dimensione.boundedTo(schermo->availableGeometry().size() * 9 / 10);
        resize(dimensione);
        if (auto* dettagli = findChild<QTreeView*>(QStringLiteral("treeView"))) {
            QHeaderView* intestazione = dettagli->header();
            intestazione->setStretchLastSection(false);
            intestazione->setSectionResizeMode(QHeaderView::ResizeToContents);
            intestazione->setSectionResizeMode(0, QHeaderView::Stretch);
        }
    }

    const RichiestaDialogoFile& richiesta_;
};

// The folder of the last file chosen in any of the dialogs, for the session.
QString ultimaCartella;
const AzzeramentoStato azzeraCartella([] { ultimaCartella.clear(); });

} // namespace

QStringList FiltriQt(const std::string& filtro) {
    QStringList parti = QString::fromStdString(filtro).split('|');
    QStringList filtri;
    for (int i = 0; i + 1 < parti.size(); i += 2) {
        QString descrizione = parti[i].trimmed();
        QStringList modelli;
        for (const QString& m : parti[i + 1].split(';', Qt::SkipEmptyParts))
            modelli << (m.trimmed() == "*.*" ? QStringLiteral("*") : m.trimmed());
        if (modelli.isEmpty()) modelli << "*";
        // Qt reads the patterns from the last bracketed group: a description that already shows its patterns
        // gets them replaced by the real ones rather than repeated.
        int aperta = descrizione.lastIndexOf('(');
        if (descrizione.endsWith(')') && aperta >= 0) descrizione = descrizione.left(aperta).trimmed();
        filtri << descrizione + " (" + modelli.join(' ') + ")";
    }
    return filtri;
}

EsitoDialogoFile DialoghiFileQt::Mostra(const RichiestaDialogoFile& richiesta) {
    DialogoFile dialogo(FinestraDavanti(), TitoloDaVoceMenu(QString::fromStdString(richiesta.titolo)), richiesta);
    if (!ultimaCartella.isEmpty() && QDir(ultimaCartella).exists()) dialogo.setDirectory(ultimaCartella);
    QStringList filtri = FiltriQt(richiesta.filtro);
    if (!filtri.isEmpty()) dialogo.setNameFilters(filtri);
    if (richiesta.filtroPredefinito >= 1 && richiesta.filtroPredefinito <= filtri.size())
        dialogo.selectNameFilter(filtri[richiesta.filtroPredefinito - 1]);
    if (richiesta.tipo == TipoDialogoFile::Salva) {
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        // The dialog asks itself (DialogoFile::accept).
        dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        dialogo.setFileMode(richiesta.fileDeveEsistere ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (!richiesta.nomeFile.empty()) {
        QFileInfo proposto(QString::fromStdString(richiesta.nomeFile));
        if (proposto.isAbsolute() || richiesta.nomeFile.find('/') != std::string::npos)
            dialogo.setDirectory(proposto.absolutePath());
        dialogo.selectFile(proposto.fileName());
    }

    EsitoDialogoFile esito;
    const PuntatoreNormale freccia;
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return esito;
    esito.annullato = false;
    esito.percorso = dialogo.selectedFiles().front().toStdString();
    ultimaCartella = QFileInfo(dialogo.selectedFiles().front()).absolutePath();
    esito.filtro = static_cast<int>(filtri.indexOf(dialogo.selectedNameFilter())) + 1;
    if (esito.filtro == 0) esito.filtro = richiesta.filtroPredefinito;
    return esito;
}
