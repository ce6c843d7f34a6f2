#pragma once

#include <QStringList>

class QWidget;

namespace tolvex::test {

// The texts of a shown window that do not get their room at its present size: labels, buttons, check
// and radio boxes, group titles, the entry of a closed combo box and read-only fields whose text is wider
// (or taller) than the room they have, or runs past an edge of the window or of a box they sit in. A
// scroll area's viewport ends the search upwards: what lies past it is scrolled to, not cut. Word-wrapped
// labels count when their wrapped text is taller than they are, or when a line drawn is narrower than it is
// laid out whole (it runs past the label's edge). The column titles of a table's or
// tree's header count too: a shown section's title (its text, at its font, bold where the selection
// highlights it) must fit the label room the style leaves it beside its sort arrow or arrow icon. The part
// of a section past the header's end is cut only where the view cannot scroll sideways; a stretching last
// section is what the view leaves and the user widens the window for more, so it is cut only when it is
// narrower than its bare text. The toolkit's file chooser is left out: it sizes its own columns. One line
// per text: "QLabel "Bytes Received:": needs 131 x 19, has 120 x 19".
QStringList cutTexts(const QWidget* window);

} // namespace tolvex::test
