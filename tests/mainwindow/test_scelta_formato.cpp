#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "exchange/TabellaFormati.h"
#include "mainwindow/FrmSceltaFormato.h"
#include "model/Lingua.h"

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
