/*
 * Asks through an option box with relabelled buttons and turns the box's response into one of
 * three answers. The caller is held inside WaitedAnswer::of until the box is answered or gone, so
 * the result can be used directly in a close decision.
 */
#include "filetools/dialogs/UnsavedChangesQuestion.h"

#include "filetools/dialogs/WaitedAnswer.h"
#include "utils/gui/dialogs/ShowOptionDialog.h"

#include <QAbstractButton>

UnsavedChangesQuestion::Answer UnsavedChangesQuestion::ask(QWidget* owner, const LanguageBundle::Ptr& labels,
                                                           const QString& documentName) {
    const int response = WaitedAnswer::of([&](ActionListener* wait) {
        auto* box =
            new ShowOptionDialog(owner, labels->format(QStringLiteral("popup.unsavedchanges"), {documentName}),
                                 labels->getString(QStringLiteral("popup.warning")),
                                 OptionPaneDialog::YES_NO_CANCEL_OPTION, ShowOptionDialog::WARNING_MESSAGE, wait);
        box->setObjectName(QLatin1String(OBJECT_NAME));
        // The box is built with its stock yes, no and cancel buttons; only their texts change, so
        // the responses keep their standard codes.
        if (QAbstractButton* save = box->getButton(OptionPaneDialog::YES_OPTION))
            save->setText(labels->getString(QStringLiteral("button.save")));
        if (QAbstractButton* discard = box->getButton(OptionPaneDialog::NO_OPTION))
            discard->setText(labels->getString(QStringLiteral("button.discard")));
        if (QAbstractButton* cancel = box->getButton(OptionPaneDialog::CANCEL_OPTION))
            cancel->setText(labels->getString(QStringLiteral("button.cancel")));
        return box;
    });
    switch (response) {
    case OptionPaneDialog::YES_OPTION:
        return Save;
    case OptionPaneDialog::NO_OPTION:
        return Discard;
    // A box closed without a choice counts as Cancel, so unsaved work is not given up by accident.
    default:
        return Cancel;
    }
}
