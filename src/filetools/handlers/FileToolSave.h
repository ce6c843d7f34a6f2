#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QByteArray>
#include <QString>

class QWidget;

// How the file tools write a document: the safe save (SafeSave); when only the folder refuses its temporary
// file and the file itself may be written, a question says why and asks before the file is written in place.
class FileToolSave {
public:
    FileToolSave() = delete;

    static constexpr const char* QUESTION_NAME = "SaveInPlaceQuestion";

    // True when written; false when the user declined the in-place write. Throws IOException otherwise.
    static bool save(QWidget* owner, const LanguageBundle::Ptr& labels, const QString& path, const QByteArray& bytes);
};
