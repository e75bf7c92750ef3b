// The About box: the program's picture, name, version and credit line, and the forum and download lines. The
// program has no web address, so those lines are plain text and nothing in the box opens a page.
#pragma once

#include <QDialog>

class FrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit FrmInfo(QWidget* parent = nullptr);

private:
    void Form_Load();
};
