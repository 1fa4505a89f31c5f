#pragma once

// What a user gets from a label with the mouse and the keyboard: a triple click on its
// text, then Ctrl+C.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QtTest>

namespace augurix::test {

inline QString CopiedByTripleClick(QLabel *label)
{
    QApplication::clipboard()->clear();
    const QPoint onText(4, label->fontMetrics().height() / 2);
    QTest::mouseDClick(label, Qt::LeftButton, {}, onText);
    QTest::mouseClick(label, Qt::LeftButton, {}, onText);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
}

// Shift+End from the start of the text, then Ctrl+C, once the label has the focus (a click).
inline QString CopiedByKeyboard(QLabel *label)
{
    QApplication::clipboard()->clear();
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::keyClick(label, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(label, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
}

} // namespace augurix::test
