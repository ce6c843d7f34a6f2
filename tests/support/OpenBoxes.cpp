/*
 * Finds the open boxes by scanning the application's widgets afresh on each call, so it keeps no
 * state between calls. The other methods build on all(), which skips boxes that are hidden or
 * already answered. They touch widgets and so belong on the GUI thread.
 */
#include "support/OpenBoxes.h"

#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

namespace tolvex::test {

QList<OptionPaneDialog*> OpenBoxes::all() {
    QList<OptionPaneDialog*> boxes;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<OptionPaneDialog*>(w); box && box->isVisible() && !box->isAnswered())
            boxes.append(box);
    return boxes;
}

OptionPaneDialog* OpenBoxes::newest() {
    const auto boxes = all();
    return boxes.isEmpty() ? nullptr : boxes.last();
}

// A box built around its own component has no message label.
static const QLabel* messageOf(const OptionPaneDialog* box) {
    // Accepts nullptr, so text(newest()) gives an empty string when no box is open.
    return box ? box->findChild<QLabel*>(QLatin1String(OptionPaneDialog::MESSAGE_NAME)) : nullptr;
}

QStringList OpenBoxes::texts() {
    QStringList texts;
    // A box without a message label is listed by its window title, whereas text() returns an empty
    // string for it.
    for (OptionPaneDialog* box : all())
        texts << (messageOf(box) ? messageOf(box)->text() : box->windowTitle());
    return texts;
}

QString OpenBoxes::text(OptionPaneDialog* box) {
    const QLabel* label = messageOf(box);
    return label ? label->text() : QString();
}

OptionPaneDialog* OpenBoxes::waitFor() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 1000) {
        if (OptionPaneDialog* box = newest())
            return box;
        // Runs the event loop, without which a box opened by queued work would not appear.
        QTest::qWait(10);
    }
    return nullptr;
}

void OpenBoxes::answerAll(int value) {
    // The list is taken before the first answer, so a box opened by an answer's callback stays
    // open.
    for (OptionPaneDialog* box : all())
        box->answer(value);
    QTest::qWait(20);
}

void OpenBoxes::closeAll() {
    for (OptionPaneDialog* box : all())
        box->close();
}

void OpenBoxes::closeAllQuietly() {
    for (OptionPaneDialog* box : all())
        box->closeQuietly();
}

} // namespace tolvex::test
