/*
 * Measures the translated captions, builds three buttons at the resulting sizes and hands them to
 * a DialogButtonRow by role. All of this happens in the constructor; the two listeners passed in
 * receive the commands, so this widget handles none itself.
 */
#include "panels/preferences/PrefButtonPanel.h"

#include "utils/gui/components/MyJButton.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/handlers/FontUtils.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QHBoxLayout>
#include <QPushButton>

PrefButtonPanel::PrefButtonPanel(ActionListener* dialog, ActionListener* page, const LanguageBundle& labels,
                                 QWidget* parent)
    : QWidget(parent) {
    const QString saveText = labels.getString("button.save");
    const QString cancelText = labels.getString("button.cancel");
    const QString defaultsText = labels.getString("button.setdefaults");
    const QPushButton plain;
    // Save and Cancel share the width that the longer caption needs: a 100-pixel caption gives 100
    // + 55 = 155, while a 30-pixel one gives 85 and is raised to the minimum of 90.
    const int width =
        qMax(90, qMax(FontUtils::getStringWidth(saveText, &plain), FontUtils::getStringWidth(cancelText, &plain)) + 55);
    // This button gets no image, and 35 is added instead of 55: a 60-pixel caption gives 95.
    const int defaultsWidth = qMax(90, FontUtils::getStringWidth(defaultsText, &plain) + 35);

    save_ = new MyJButtonWithImage(saveText, dialog, "images/16/media-floppy-3.5-2.png", QSize(width, 25), true,
                                   CmdsConstants::SaveFile);
    cancel_ = new MyJButtonWithImage(cancelText, dialog, "images/16/dialog-disable.png", QSize(width, 25), true,
                                     CmdsConstants::Cancel);
    defaults_ = new MyJButton(defaultsText, page, QSize(defaultsWidth, 25), true, CmdsConstants::Default);

    save_->setObjectName(QStringLiteral("SaveFile"));
    cancel_->setObjectName(QStringLiteral("Cancel"));
    defaults_->setObjectName(QStringLiteral("Default"));

    auto* buttons = new DialogButtonRow;
    buttons->add(save_, DialogButtonRow::AcceptRole);
    buttons->add(cancel_, DialogButtonRow::RejectRole);
    buttons->add(defaults_, DialogButtonRow::ResetRole);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buttons);
}
