#include "platform/qt/DialoghiFileQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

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
    QFileDialog dialogo(QApplication::activeWindow(), QString::fromStdString(richiesta.titolo));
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
