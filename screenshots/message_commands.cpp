// The topic view's popup menu with its message commands, the delete and retained questions, and the
// forward dialog with the last destination preset.
#include "app/MyJPanel.h"
#include "dialogs/ForwardMessageToTopicDialog.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/StatusModel.h"
#include "support/NamedChild.h"
#include "support/Screenshot.h"
#include "support/TestProfiles.h"
#include "support/WindowBoxes.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QMenu>
#include <QTableView>
#include <QTest>

namespace {

using tolvex::test::waitForBoxOf;

// Drives one topic view through its popup, delete and forward commands, then a second view for the
// insert question. A dialog that does not appear counts as a failure, like a shot that cannot be
// saved.
int shoot() {
    int failures = 0;
    auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
    // Both views get pointers to these three models. They are declared first so that they outlive
    // the views.
    MHModel mhm(labels);
    MPModel mpm(labels);
    StatusModel sm(labels);
    // Port 1 refuses at once: the view stays offline and shows the rows given to it.
    auto profile = tolvex::test::testProfile(1, 5, QStringLiteral("shot"));
    profile->brkrProfileName = QStringLiteral("Plant floor");
    MyJPanel view(OpenTopicAttributes(QStringLiteral("plant/line1/state"), profile->brkrProfileName, 1, 1, false),
                  *profile, nullptr, &mhm, &mpm, &sm, labels, nullptr, nullptr);
    view.stopPlease();
    view.resize(800, 400);
    QList<std::shared_ptr<MyMqttMessage>> batch;
    // Eight rows, numbered 1 to 8 and one second apart, with the shift going 0, 1, 2, 0 and so on.
    // The flag i == 0 is set for the first message alone; the second delete question depends on
    // such a retained message.
    for (int i = 0; i < 8; ++i)
        batch << std::make_shared<MyMqttMessage>(
            QStringLiteral("plant/line1/state"), QByteArray("RUNNING shift=") + QByteArray::number(i % 3), 1, i == 0,
            i + 1, false, QStringLiteral("UTC"), QDateTime(QDate(2026, 12, 26), QTime(9, 30, i), Qt::UTC));
    view.addTopicMessages(std::move(batch));
    view.show();
    // New messages reach the table with a timed flush, not at once. Three intervals leave room for
    // a late timer; without the wait there might be no row to select.
    QTest::qWait(3 * MyJPanel::FLUSH_INTERVAL_MS);
    view.getTable()->selectRow(1);

    QMenu* menu = tolvex::test::namedChild<QMenu>(&view, MyJPanel::POPUP_NAME);
    menu->popup(view.mapToGlobal(QPoint(40, 40)));
    failures += !tolvex::shot::save(menu, QStringLiteral("message_commands_popup"));
    menu->hide();

    // All rows, so that the retained message is part of the selection and the second question
    // comes up.
    view.getTable()->selectAll();
    view.handleDeleteMessage();
    // The questions follow one another: the one on retained messages comes only after Yes to the
    // first. If the first is missing, one failure is counted for both shots.
    if (OptionPaneDialog* first = waitForBoxOf(&view)) {
        failures += !tolvex::shot::save(first, QStringLiteral("message_commands_delete_question"));
        first->answer(OptionPaneDialog::YES_OPTION);
        if (OptionPaneDialog* second = waitForBoxOf(&view)) {
            failures += !tolvex::shot::save(second, QStringLiteral("message_commands_retained_question"));
            // No closes the last question, so no box is left open when the forward command starts.
            second->answer(OptionPaneDialog::NO_OPTION);
        } else {
            ++failures;
        }
    } else {
        ++failures;
    }

    view.addTopicMessages({std::make_shared<MyMqttMessage>(QStringLiteral("plant/line1/state"), QByteArray("IDLE"), 0,
                                                           false, 9, false, QStringLiteral("UTC"),
                                                           QDateTime(QDate(2026, 12, 26), QTime(9, 31), Qt::UTC))});
    // The added message needs the same wait as the batch above before selectAll can take it in.
    QTest::qWait(3 * MyJPanel::FLUSH_INTERVAL_MS);
    view.getTable()->selectAll();
    view.handleForwardMessage();
    // The dialog is a child of the view and is found by its type. The topic is set by hand here,
    // in place of a remembered last destination.
    if (auto* dialog = view.findChild<ForwardMessageToTopicDialog*>()) {
        dialog->setTopicString(QStringLiteral("plant/archive/line1"));
        failures += !tolvex::shot::save(dialog, QStringLiteral("message_commands_forward"));
        dialog->dialogCleanUp();
    } else {
        ++failures;
    }

    // Insert in a wildcard tab asks for the topic first.
    MyJPanel wild(OpenTopicAttributes(QStringLiteral("plant/+/state"), profile->brkrProfileName, 1, 1, false), *profile,
                  nullptr, &mhm, &mpm, &sm, labels, nullptr, nullptr);
    wild.stopPlease();
    wild.show();
    wild.handleInsertMessage();
    if (OptionPaneDialog* question = waitForBoxOf(&wild)) {
        failures += !tolvex::shot::save(question, QStringLiteral("message_commands_topic_question"));
        // Cancel ends the insert without a topic and closes the box before the view goes out of
        // scope.
        question->answer(OptionPaneDialog::CANCEL_OPTION);
    } else {
        ++failures;
    }
    return failures;
}

} // namespace

TOLVEX_SHOT_MAIN(shoot)
