/*
 * Puts the Dialogs interface on screen with QMessageBox and QFileDialog. Each call blocks until
 * the user answers and is parented to the active window, if there is one. Message boxes go through
 * run(), which converts line breaks, picks the icon and sets the default and escape buttons.
 */
#include "platform/linux-widgets/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace augurix {

namespace {

QMessageBox::Icon boxIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Exclamation:
        return QMessageBox::Warning;
    case Dialogs::Icon::None:
        break;
    }
    // None, and any value outside the enum, gives no icon.
    return QMessageBox::NoIcon;
}

// Texts break their lines with a bare carriage return, as message boxes elsewhere
// understand it; a label here needs a line feed.
QString lineBreaks(QString text)
{
    // The "\r\n" pairs must go first: otherwise "a\r\nb" would become "a\n\nb", an empty line too
    // many.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int run(const QString &title, const QString &text, Dialogs::Icon icon, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton escapeButton)
{
    QMessageBox box(boxIcon(icon), title, lineBreaks(text), buttons, QApplication::activeWindow());
    // Plain text, so characters that look like markup are shown as they are.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    // Escape, or closing the box, returns this button, so askYesNo counts a dismissed box as No.
    box.setEscapeButton(escapeButton);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec();
}

} // namespace

void QtDialogs::message(const QString &title, const QString &text, Icon icon)
{
    run(title, text, icon, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::askYesNo(const QString &title, const QString &text, Icon icon)
{
    return run(title, text, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No) ==
           QMessageBox::Yes;
}

QString QtDialogs::askSaveFileName(const QString &title, const QString &suggestedPath,
                                   const QStringList &filters, QString *chosenFilter)
{
    // The first filter is preselected; an empty list preselects nothing. A cancelled dialog gives
    // an empty path.
    QString chosen = filters.value(0);
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedPath,
                                                      filters.join(QStringLiteral(";;")), &chosen);
    if (chosenFilter)
        *chosenFilter = chosen;
    return path;
}

} // namespace augurix
