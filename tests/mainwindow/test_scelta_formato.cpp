#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "exchange/FileNecessari.h"
#include "exchange/TabellaFormati.h"
#include "mainwindow/FrmSceltaFormato.h"
#include "model/Lingua.h"
#include "model/Record.h"
#include "model/TastiAccesso.h"
#include "support/ModelloDiProva.h"

TEST(SceltaFormato, OpzioniCodiciEAnnulla) {
    InstallaTabellaFormati();
    CaricaTestiPredefiniti();
    CaricaLingua();
    FrmEsporta esporta;
    EXPECT_EQ(esporta.windowTitle(), "Esporta");
    // Every option is there; those of families not built yet are disabled, the tables are not.
    for (int i = 0; i < 47; ++i)
        ASSERT_NE(esporta.Opzione(i), nullptr);
    EXPECT_TRUE(esporta.Opzione(13)->isEnabled()); // HTML
    EXPECT_TRUE(esporta.Opzione(17)->isEnabled()); // Clarke-Tech
    // The visible choice and the chosen index agree from the start.
    EXPECT_TRUE(esporta.Opzione(esporta.Indice())->isChecked());
    esporta.Opzione(14)->click();
    esporta.Opzione(13)->click();
    esporta.BConferma()->click();
    EXPECT_EQ(esporta.result(), QDialog::Accepted);
    EXPECT_EQ(esporta.Indice(), 13);

    FrmImporta importa;
    EXPECT_EQ(importa.windowTitle(), "Importa");
    importa.Opzione(12)->click();
    importa.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&importa, &esc);
    EXPECT_EQ(importa.Indice(), -1);
    FrmImporta chiusa;
    chiusa.show();
    chiusa.Opzione(13)->click();
    chiusa.close(); // the close box is Annulla
    EXPECT_EQ(chiusa.Indice(), -1);
}

namespace {

int IndiceDi(std::span<const SceltaFormato> scelte, std::int16_t codice) {
    for (std::size_t i = 0; i < scelte.size(); ++i)
        if (scelte[i].codice == codice) return static_cast<int>(i);
    return -1;
}

void ScriviProgramma(const std::string& percorso, const std::string& testo) {
    { std::ofstream(percorso, std::ios::binary) << testo; }
    std::filesystem::permissions(percorso, std::filesystem::perms::owner_all);
}

} // namespace

// The Humax option keeps its place and stays enabled, but the pickers preselect it only when its converter can
// run here: a native program, or a Windows program with a launcher on PATH. Otherwise the first option in tab
// order is preselected.
TEST(SceltaFormato, NonPreselezionaUnaSceltaCheQuiNonFunziona) {
    InstallaTabellaFormati();
    CaricaTestiPredefiniti();
    CaricaLingua();
    const std::string cartella = CartellaTemporanea();
    CartellaFileNecessari = cartella;
    std::filesystem::create_directories(cartella + "/HNFTools");
    std::filesystem::create_directories(cartella + "/bin");
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (cartella + "/bin").c_str(), 1);

    auto convertitori = [&](const std::string& testo) {
        for (const char* nome : {"hnf2fvt.exe", "fvt2hnf.exe"})
            ScriviProgramma(cartella + "/HNFTools/" + nome, testo);
    };
    auto controlla = [&](bool humax) {
        FrmImporta importa;
        FrmEsporta esporta;
        EXPECT_TRUE(importa.Opzione(0)->isEnabled());
        EXPECT_TRUE(esporta.Opzione(0)->isEnabled());
        EXPECT_EQ(importa.Indice(), humax ? 0 : IndiceDi(ScelteImporta(), LISTA_CLARKETECH));
        EXPECT_EQ(esporta.Indice(), humax ? 0 : IndiceDi(ScelteEsporta(), LISTA_CLARKETECH));
        EXPECT_TRUE(importa.Opzione(importa.Indice())->isChecked());
        EXPECT_TRUE(esporta.Opzione(esporta.Indice())->isChecked());
    };
    {
        SCOPED_TRACE("senza convertitori");
        controlla(false);
    }
    {
        SCOPED_TRACE("convertitori nativi");
        convertitori("#!/bin/sh\nexit 0\n");
        controlla(true);
    }
    {
        SCOPED_TRACE("convertitori per Windows senza lanciatore");
        convertitori(std::string("MZ\x90\x00", 4));
        controlla(false);
    }
    {
        SCOPED_TRACE("convertitori per Windows con il lanciatore");
        ScriviProgramma(cartella + "/bin/wine", "#!/bin/sh\nexit 0\n");
        controlla(true);
    }
    setenv("PATH", path.c_str(), 1);
}

namespace {

std::vector<std::unique_ptr<FrmSceltaFormato>> IDuePicker() {
    InstallaTabellaFormati();
    CaricaTestiPredefiniti();
    CaricaLingua();
    std::vector<std::unique_ptr<FrmSceltaFormato>> p;
    p.push_back(std::make_unique<FrmImporta>());
    p.push_back(std::make_unique<FrmEsporta>());
    return p;
}

std::span<const SceltaFormato> ScelteDi(const FrmSceltaFormato& picker) {
    return qobject_cast<const FrmImporta*>(&picker) ? ScelteImporta() : ScelteEsporta();
}

std::string Tolti(const QString& didascalia) {
    return QString(didascalia).remove('&').toStdString();
}

// Shows the picker as the window in front, with the keyboard where it opens.
void InPrimoPiano(QDialog& d) {
    d.show();
    QApplication::setActiveWindow(&d);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void Tasto(int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
    QWidget* fuoco = QApplication::focusWidget();
    ASSERT_NE(fuoco, nullptr);
    QTest::keyClick(fuoco, static_cast<Qt::Key>(tasto), modificatori);
}

} // namespace

// In both pickers no two controls share an access key, an enabled option goes without one only when every letter
// and digit of its caption leads to another control, and the captions keep the formats' texts.
TEST(SceltaFormato, OgniTastoDAccessoPortaAUnSoloControllo) {
    for (const auto& picker : IDuePicker()) {
        SCOPED_TRACE(picker->objectName().toStdString());
        const auto scelte = ScelteDi(*picker);
        std::string tasti;
        for (const QPushButton* b : {picker->BConferma(), picker->BAnnulla()})
            if (const char t = TastoAccesso(b->text().toStdString())) tasti += t;
        std::vector<std::string> senzaTasto;
        for (std::size_t i = 0; i < scelte.size(); ++i) {
            const QRadioButton* o = picker->Opzione(static_cast<int>(i));
            EXPECT_EQ(Tolti(o->text()), Tolti(QString::fromUtf8(scelte[i].didascalia)));
            const char t = TastoAccesso(o->text().toStdString());
            if (!t && o->isEnabled()) senzaTasto.push_back(Tolti(o->text()));
            if (!t) continue;
            EXPECT_EQ(tasti.find(t), std::string::npos) << "the key " << t << " leads to two controls";
            tasti += t;
        }
        for (const auto& didascalia : senzaTasto)
            for (char c : didascalia) {
                if (!std::isalnum(static_cast<unsigned char>(c))) continue;
                const char maiuscola = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                EXPECT_NE(tasti.find(maiuscola), std::string::npos)
                    << didascalia << " has no key, but " << c << " is free";
            }
    }
}

// Alt and an option's key choose that option, and Return at once runs it: over every option of both pickers.
TEST(SceltaFormato, AltEIlTastoScelgonoLOpzioneCheInvioEsegue) {
    for (const auto& modello : IDuePicker()) {
        const bool importa = qobject_cast<FrmImporta*>(modello.get()) != nullptr;
        for (std::size_t i = 0; i < ScelteDi(*modello).size(); ++i) {
            const char tasto = TastoAccesso(modello->Opzione(static_cast<int>(i))->text().toStdString());
            if (!tasto || !modello->Opzione(static_cast<int>(i))->isEnabled()) continue;
            SCOPED_TRACE(Tolti(modello->Opzione(static_cast<int>(i))->text()));
            std::unique_ptr<FrmSceltaFormato> picker;
            if (importa)
                picker = std::make_unique<FrmImporta>();
            else
                picker = std::make_unique<FrmEsporta>();
            InPrimoPiano(*picker);
            Tasto(QKeySequence(QString(QChar(tasto)))[0].key(), Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), picker->Opzione(static_cast<int>(i)));
            Tasto(Qt::Key_Return);
            EXPECT_EQ(picker->result(), QDialog::Accepted);
            EXPECT_EQ(picker->Indice(), static_cast<int>(i));
        }
    }
}

// Whatever brings the keyboard to an option checks it: the arrow keys walk the options, each one chosen as it is
// reached, and Return runs the one the keyboard is on.
TEST(SceltaFormato, LOpzioneConLaTastieraELaScelta) {
    for (const auto& picker : IDuePicker()) {
        SCOPED_TRACE(picker->objectName().toStdString());
        InPrimoPiano(*picker);
        for (int passo = 0; passo < 5; ++passo) {
            Tasto(Qt::Key_Down);
            auto* fuoco = qobject_cast<QRadioButton*>(QApplication::focusWidget());
            ASSERT_NE(fuoco, nullptr);
            EXPECT_TRUE(fuoco->isChecked());
        }
        // An option reached while another is checked, as an ambiguous access key leaves it.
        QRadioButton* altra = picker->Opzione(picker->Indice() == 3 ? 4 : 3);
        altra->setFocus(Qt::ShortcutFocusReason);
        EXPECT_TRUE(altra->isChecked());
        Tasto(Qt::Key_Down);
        QWidget* ultima = QApplication::focusWidget();
        Tasto(Qt::Key_Return);
        EXPECT_EQ(picker->result(), QDialog::Accepted);
        EXPECT_EQ(picker->Opzione(picker->Indice()), ultima);
    }
}
