#pragma once

#include "utils/handlers/copybook/CobolItem.h"

#include <QString>

// What a PICTURE character string says about an item: its class, its digits and how many character
// positions it takes in display form.
class CobolPicture {
public:
    // Fails (CopybookError on the given line) for a string that is not a picture.
    static CobolPicture parse(const QString& picture, int line);

    CobolItem::NumericClass numericClass = CobolItem::NumericClass::NON_NUMERIC;
    bool isSigned = false;
    bool national = false;
    int digits = 0;
    int scale = 0;
    int displayLength = 0; // character positions, without a separate sign

private:
    static bool isEditedNumber(const QString& symbols);
    static QString expandRepeats(const QString& picture, int line);
    void classify(const QString& symbols, const QString& original, int line);
};
