/*
 * Builds the delimiter bytes anew at each call from the current text and mode, so the setters may
 * run in any order.
 */
#include "utils/objects/ImportFileOptions.h"

#include "utils/handlers/StringUtils.h"

QByteArray ImportFileOptions::getDelimiter() const {
    if (_delimiterAscii)
        return _delimiterValue.toLocal8Bit();
    return StringUtils::hexStringToByteArray(_delimiterValue);
}
