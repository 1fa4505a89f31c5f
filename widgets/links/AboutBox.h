#pragma once

#include <QDialog>

namespace augurix {

class Links;

// frmAbout: the program's icon, title, a description and two links. Shown modally;
// Enter and Esc close it.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(Links &links, QWidget *parent = nullptr);

    static QString Description();
    static QString HomePageText();

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace augurix
