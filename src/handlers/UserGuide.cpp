/*
 * Checks the path before handing it to the desktop, so a missing guide and a failed opening give
 * two different messages, each formatted with the path.
 */
#include "handlers/UserGuide.h"

#include "utils/handlers/AccessOther.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QFile>

#include <stdexcept>

void UserGuide::open(const LanguageBundle::Ptr& labels) {
    const QString guide = SystemProperties::getProperty(QLatin1String(UtilsConstants::BRANTWICK_USER_GUIDE));
    // An empty path ends here too, before the desktop is asked.
    if (guide.isEmpty() || !QFile::exists(guide))
        throw std::runtime_error(labels->format(QStringLiteral("popup.userguidemissing"), {guide}).toStdString());
    if (!AccessOther::openFile(guide))
        throw std::runtime_error(labels->format(QStringLiteral("popup.userguidenotopened"), {guide}).toStdString());
}
