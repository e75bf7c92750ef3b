#include "platform/qt/DialoghiFileQt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/Messaggi.h"

namespace {

// Qt's file dialog with the two checks a save dialog owes the commands: a name in a folder that does not exist is
// refused there and then (the save would only fail later), and a name without the extension of the chosen list
// type gets it before the dialog asks whether to replace an existing file.
class DialogoFile : public QFileDialog {
public:
    DialogoFile(QWidget* padre, const QString& titolo, const RichiestaDialogoFile& richiesta)
        : QFileDialog(padre, titolo), richiesta_(richiesta) {}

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
        QFileDialog::accept();
    }

private:
    const RichiestaDialogoFile& richiesta_;
};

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
    DialogoFile dialogo(QApplication::activeWindow(), QString::fromStdString(richiesta.titolo), richiesta);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    QStringList filtri = FiltriQt(richiesta.filtro);
    if (!filtri.isEmpty()) dialogo.setNameFilters(filtri);
    if (richiesta.filtroPredefinito >= 1 && richiesta.filtroPredefinito <= filtri.size())
        dialogo.selectNameFilter(filtri[richiesta.filtroPredefinito - 1]);
    if (richiesta.tipo == TipoDialogoFile::Salva) {
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        if (!richiesta.chiediSovrascrittura) dialogo.setOption(QFileDialog::DontConfirmOverwrite);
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
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return esito;
    esito.annullato = false;
    esito.percorso = dialogo.selectedFiles().front().toStdString();
    esito.filtro = static_cast<int>(filtri.indexOf(dialogo.selectedNameFilter())) + 1;
    if (esito.filtro == 0) esito.filtro = richiesta.filtroPredefinito;
    return esito;
}
