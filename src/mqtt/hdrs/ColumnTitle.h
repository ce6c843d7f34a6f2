#pragma once

#include "utils/lang/LanguageBundle.h"

// A column or field title: the bundle text with one trailing ":" removed (translations write some
// labels with a colon).
inline QString columnTitle(const LanguageBundle& labels, const QString& key) {
    QString text = labels.getString(key);
    if (text.endsWith(':'))
        text.chop(1);
    return text;
}
