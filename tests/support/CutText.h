#pragma once

#include <QStringList>

class QWidget;

namespace tolvex::test {

// The texts of a shown window that do not get their room at its present size: labels, buttons, check
// and radio boxes, group titles, the entry of a closed combo box and read-only fields whose text is wider
// (or taller) than the room they have, or runs past an edge of the window or of a box they sit in. A
// scroll area's viewport ends the search upwards: what lies past it is scrolled to, not cut. Word-wrapped
// labels count only when their wrapped text is taller than they are. One line per text:
// "QLabel "Bytes Received:": needs 131 x 19, has 120 x 19".
QStringList cutTexts(const QWidget* window);

} // namespace tolvex::test
