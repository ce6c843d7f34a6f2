#pragma once

#include <QString>

// Where the About box sends its two links: the desktop by default, a recorder in tests.
class AboutBoxLinkOpener {
public:
    virtual ~AboutBoxLinkOpener() = default;
    virtual void openWebPage(const QString& url) = 0;
    // A complete "mailto:" URI, subject included.
    virtual void openMail(const QString& mailUri) = 0;
};
