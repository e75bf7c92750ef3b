// The web import dialog: the kind of page (King Of Sat TV, radio or bouquet pages, SatcoDX lists, all King Of
// Sat satellites) and the pages to fetch, either satellites of that kind's satellite list file or one typed
// address. Ok writes the addresses into a URL list file; the dialog itself downloads nothing.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class FrmImportaKOSWeb : public QDialog {
    Q_OBJECT
public:
    explicit FrmImportaKOSWeb(QWidget* padre = nullptr);
    ~FrmImportaKOSWeb() override;

    // Refills the list and the addresses from the satellite list file of a page kind (0 to 4).
    void CaricaNomiSatelliti(std::int16_t tipo);

    // The URL list file that Ok wrote ("" until then, and after Annulla) and the chosen page kind.
    const std::string& NomeFileImportWeb() const { return nomeFileImportWeb_; }
    std::int16_t TipoFileImportWeb() const { return tipoFileImportWeb_; }
    // Hands the URL list file over: the dialog no longer removes it when it goes.
    std::string PrendiFileImportWeb();

    QGroupBox* FrameTipoLista;
    std::array<QRadioButton*, 5> OTipoImport{};
    QLabel* Label1;
    QListWidget* ListaSatelliti;
    QLabel* Label2;
    QLineEdit* TUrl;
    QPushButton* BOk;
    QPushButton* BAnnulla;

    std::vector<std::string> UrlSatelliti;

    // What the address box shows while the chosen kind has no satellite list.
    static const char* const IndirizzoDaScrivere;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaControlli();
    void OTipoImport_Click(int indice);
    void ListaSatelliti_Click();
    void RegolaOk();
    void BOk_Click();
    std::vector<std::string> IndirizziScelti() const;

    std::string nomeFileImportWeb_;
    std::int16_t tipoFileImportWeb_ = 0;
};
