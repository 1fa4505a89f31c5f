#pragma once

class QComboBox;
class QString;
class QWidget;

namespace augurix {

// Gives `control` the name screen readers announce, and tells those already looking.
void SetAccessibleName(QWidget *control, const QString &name);

// Names a drop-down list for screen readers. Qt on Linux names a list after the entry
// it shows (the hour list would be read as "7"); a list named here keeps its name and
// shows its entry as its value.
void NameDropDown(QComboBox *list, const QString &name);

} // namespace augurix
