/*
 * Builds a row of three equally sized buttons that report to the listener passed in. Each button
 * carries a command string from CmdsConstants, and the broker profile dialog tells them apart by
 * it, so the panel handles no clicks itself. The buttons are children of the panel and go away
 * with it.
 */
#include "dialogs/BPButtonPanel.h"

#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QFontMetrics>
#include <QHBoxLayout>

#include <algorithm>

BPButtonPanel::BPButtonPanel(ActionListener* dialog, const LanguageBundle::Ptr& labels, QWidget* parent)
    : QWidget(parent) {
    const QString saveText = labels->getString(QStringLiteral("button.save"));
    const QString cancelText = labels->getString(QStringLiteral("button.cancel"));
    const QString testText = labels->getString(QStringLiteral("button.test"));
    // A temporary button supplies the font that buttons use, so the captions can be measured
    // before the first real button exists.
    const QFontMetrics fm(QPushButton().font());
    const int widest =
        std::max({fm.horizontalAdvance(saveText), fm.horizontalAdvance(cancelText), fm.horizontalAdvance(testText)});
    // A widest caption of 30 pixels gives 30 + 55 = 85, which is raised to 90; one of 60 pixels
    // gives 115.
    const QSize size(std::max(widest + 55, 90), 25);
    save_ = new MyJButtonWithImage(saveText, dialog, QStringLiteral("images/16/media-floppy-3.5-2.png"), size, true,
                                   QString::fromLatin1(CmdsConstants::SaveFile), this);
    cancel_ = new MyJButtonWithImage(cancelText, dialog, QStringLiteral("images/16/dialog-disable.png"), size, true,
                                     QString::fromLatin1(CmdsConstants::Cancel), this);
    test_ = new MyJButtonWithImage(testText, dialog, QStringLiteral("images/16/lighting.png"), size, true,
                                   QString::fromLatin1(CmdsConstants::Test), this);
    save_->setObjectName(QStringLiteral("SaveFile"));
    cancel_->setObjectName(QStringLiteral("Cancel"));
    test_->setObjectName(QStringLiteral("Test"));
    auto* buttons = new DialogButtonRow;
    buttons->add(save_, DialogButtonRow::AcceptRole);
    buttons->add(test_, DialogButtonRow::ActionRole);
    buttons->add(cancel_, DialogButtonRow::RejectRole);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buttons);
}
