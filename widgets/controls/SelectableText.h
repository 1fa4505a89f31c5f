#pragma once

#include <QLabel>

namespace augurix {

// A card's name and reading can be selected and copied, with the mouse (a triple click
// takes the whole text) and with the keyboard (Shift and the arrows, Ctrl+A, Ctrl+C) once
// the label is clicked. It takes no Tab stop, so the tab order stays as it is, and its
// colours stay those of the label.
inline void MakeTextSelectable(QLabel *label)
{
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

} // namespace augurix
