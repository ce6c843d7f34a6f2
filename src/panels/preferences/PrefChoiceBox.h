#pragma once

#include "utils/gui/components/MyJComboBox.h"

#include <QString>

// A choice list of the preference pages whose entries stand for stored numbers (an index, a size, a
// byte). A stored number that no entry holds is shown as an extra entry, so it survives a Save the user
// did not touch instead of turning into the first entry.
class PrefChoiceBox : public MyJComboBox {
    Q_OBJECT
public:
    PrefChoiceBox(ActionListener* listener, QSize size, QWidget* parent = nullptr);

    void addEntry(const QString& text, int value);
    // Selects the entry of value; one that is missing is added first with extraText as its caption.
    void setValue(int value, const QString& extraText);
    // The value of the selected entry; -1 while the list is empty.
    int value() const;
    // The index of value's entry, or -1.
    int indexOfValue(int value) const;
};
