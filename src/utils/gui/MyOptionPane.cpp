/*
 * Swaps the application's style for a proxy that answers requests for standard icons with the
 * program's own images. Message boxes and their buttons ask the style for icons, so they change
 * without any code of their own. What the proxy has no image for goes on to the base style.
 */
#include "utils/gui/MyOptionPane.h"

#include "images/Anchor.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

// A null result means there is no image of our own, and the caller then uses the base style's
// icon.
const char* imageOf(QStyle::StandardPixmap pixmap) {
    switch (pixmap) {
    case QStyle::SP_MessageBoxCritical:
        return "images/Cancel.png";
    case QStyle::SP_MessageBoxWarning:
        return "images/Warning.png";
    case QStyle::SP_MessageBoxQuestion:
        return "images/dialog-question.png";
    case QStyle::SP_MessageBoxInformation:
        return "images/document-properties.png";
    case QStyle::SP_DialogCancelButton:
        return "images/16/dialog-disable.png";
    case QStyle::SP_DialogOkButton:
        return "images/16/dialog-apply.png";
    case QStyle::SP_DialogNoButton:
        return "images/16/Thumbs_down.png";
    case QStyle::SP_DialogYesButton:
        return "images/16/Thumbs_up.png";
    default:
        return nullptr;
    }
}

class SystemDialogIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override {
        if (const char* path = imageOf(pixmap)) {
            const QIcon icon = Anchor::getIcon(QString::fromLatin1(path));
            // An image that could not be had falls back to the base style's icon, so the box does
            // not lose its symbol.
            if (!icon.isNull())
                return icon;
        }
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }

    // Box buttons show their icons on every platform.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void MyOptionPane::setIconsForSystemDialogs() {
    // The proxy is already in place, so a repeated call does not stack a second one. Once another
    // style was set, the cast gives null and the proxy is installed again.
    if (dynamic_cast<SystemDialogIconStyle*>(QApplication::style()))
        return;
    // Given a name, the proxy creates its own base style of that kind; the application takes
    // ownership of the proxy.
    QApplication::setStyle(new SystemDialogIconStyle(QApplication::style()->name()));
}
