/*
 * Tests a message box and a row of dialog buttons: where the buttons stand, which one Enter
 * presses, and which icon a text gets. The expected button order is not written down but read from
 * a QDialogButtonBox shown in the same layout direction, so the checks hold on any platform style.
 * Tests that need an answer open their box through openBox(), which stores it in the caller's
 * optional. init() and cleanup() give each test a fresh host window, which must be exposed before
 * a box is opened on it.
 */
#include "support/TestMain.h"

#include "images/Anchor.h"
#include "support/DialogHost.h"
#include "support/NamedChild.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/handlers/StandardBoxes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include <algorithm>
#include <optional>

using Box = OptionPaneDialog;

using tolvex::test::DialogHost;

namespace {

// The answers of a box's buttons from left to right as shown.
QList<int> answersLeftToRight(const Box& box) {
    // Pairs compare by x first, so sorting them puts the buttons in order from left to right; the
    // answer would only break a tie.
    QList<std::pair<int, int>> placed; // x, answer
    // button() gives null for an answer the box does not offer, so a yes/no box adds two entries.
    // Positions are mapped to the box, which makes them comparable even if buttons sit in nested
    // widgets.
    for (int answer : {Box::YES_OPTION, Box::NO_OPTION, Box::CANCEL_OPTION})
        if (QPushButton* b = box.button(answer))
            placed.append({b->mapTo(&box, QPoint(0, 0)).x(), answer});
    std::sort(placed.begin(), placed.end());
    QList<int> answers;
    for (const auto& p : placed)
        answers << p.second;
    return answers;
}

// How the platform orders the standard buttons of an option set: Qt's own button box in the same style.
QList<int> platformOrder(int optionType, Qt::LayoutDirection direction) {
    QDialogButtonBox::StandardButtons standard;
    switch (optionType) {
    case Box::YES_NO_OPTION:
        standard = QDialogButtonBox::Yes | QDialogButtonBox::No;
        break;
    case Box::YES_NO_CANCEL_OPTION:
        standard = QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel;
        break;
    case Box::OK_CANCEL_OPTION:
        standard = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
        break;
    default:
        // DEFAULT_OPTION ends here: a single OK button.
        standard = QDialogButtonBox::Ok;
    }
    QDialogButtonBox reference(standard);
    reference.setLayoutDirection(direction);
    // The size, show() and the event pass let the layout place the buttons; before that their x
    // values would say nothing about the order.
    reference.resize(600, 40);
    reference.show();
    QCoreApplication::processEvents();
    QList<std::pair<int, int>> placed;
    for (QAbstractButton* b : reference.buttons()) {
        const auto which = reference.standardButton(b);
        // Yes and Ok both become YES_OPTION, because the box under test uses that answer for its
        // affirmative button whatever its label. For OK/cancel the list thus holds YES_OPTION and
        // CANCEL_OPTION, in the order of the platform.
        const int answer = which == QDialogButtonBox::No       ? Box::NO_OPTION
                           : which == QDialogButtonBox::Cancel ? Box::CANCEL_OPTION
                                                               : Box::YES_OPTION;
        // x() is relative to the button's parent, which is enough here since only the order
        // counts.
        placed.append({b->x(), answer});
    }
    std::sort(placed.begin(), placed.end());
    QList<int> answers;
    for (const auto& p : placed)
        answers << p.second;
    return answers;
}

// Both sides of the icon comparison are converted to ARGB32, since images of different formats
// would not compare equal even with the same picture. A missing label gives a null image, so the
// comparison fails instead of crashing.
QImage shown(const QLabel* label) {
    return label ? label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
}

QImage iconOf(const char* path) {
    return Anchor::getPixmap(QLatin1String(path)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class OptionPaneDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;

    // Fills the rows for two tests: four option sets in two directions make eight rows. It stands
    // outside the slots section so that Qt Test does not run it as a test of its own.
    void optionTypes() {
        QTest::addColumn<int>("optionType");
        QTest::addColumn<bool>("rightToLeft");
        for (bool rtl : {false, true}) {
            const char* side = rtl ? ", right to left" : "";
            QTest::newRow(qPrintable(QString("yes/no%1").arg(side))) << int(Box::YES_NO_OPTION) << rtl;
            QTest::newRow(qPrintable(QString("yes/no/cancel%1").arg(side))) << int(Box::YES_NO_CANCEL_OPTION) << rtl;
            QTest::newRow(qPrintable(QString("OK/cancel%1").arg(side))) << int(Box::OK_CANCEL_OPTION) << rtl;
            QTest::newRow(qPrintable(QString("OK%1").arg(side))) << int(Box::DEFAULT_OPTION) << rtl;
        }
    }

    // Builds and shows a box whose direction follows the default locale, Arabic for right to left.
    // The locale is changed just for that time and then set back to US English, so later rows do
    // not inherit it.
    Box* openBox(int optionType, bool rightToLeft, std::optional<int>* answer) {
        QLocale::setDefault(rightToLeft ? QLocale(QLocale::Arabic, QLocale::Egypt)
                                        : QLocale(QLocale::English, QLocale::UnitedStates));
        auto* box = new Box(host_->window(), "Question?", "Title", StandardBoxes::QUESTION_MESSAGE, optionType);
        // The callback keeps the caller's pointer, so the optional must live until the box can no
        // longer answer.
        box->onAnswer = [answer](int value, std::optional<QString>) { *answer = value; };
        box->showBox();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return box;
    }

private slots:
    void init() {
        // A failed check here keeps the test function from running, so no test works on a window
        // that is not on screen.
        host_.emplace(QSize(500, 400));
        QVERIFY(host_->isExposed());
    }
    void cleanup() { host_.reset(); }

    // The buttons used to be laid out from a hash of their answers, so No or Cancel could stand first.
    void buttonsStandInThePlatformOrder_data() { optionTypes(); }
    void buttonsStandInThePlatformOrder() {
        QFETCH(int, optionType);
        QFETCH(bool, rightToLeft);
        std::optional<int> answer;
        Box* box = openBox(optionType, rightToLeft, &answer);
        QTRY_VERIFY(box->isVisible());
        // Confirms that the locale switch in openBox() took effect; otherwise the right-to-left
        // rows would only repeat the others.
        QCOMPARE(box->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QCOMPARE(answersLeftToRight(*box), platformOrder(optionType, box->layoutDirection()));
        box->closeQuietly();
    }

    // Enter picks the affirmative answer, wherever the platform puts its button.
    void enterAnswersYesOrOk_data() { optionTypes(); }
    void enterAnswersYesOrOk() {
        QFETCH(int, optionType);
        QFETCH(bool, rightToLeft);
        std::optional<int> answer;
        Box* box = openBox(optionType, rightToLeft, &answer);
        QTRY_VERIFY(box->isVisible());
        // The OK button is also found under YES_OPTION, so one check serves all eight rows.
        QVERIFY(box->button(Box::YES_OPTION)->isDefault());
        // The key goes to the focused widget, as a real key press would. If the application has no
        // focus widget, for instance because its window is not active, the box itself gets the
        // key.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
        QCOMPARE(answer, std::optional<int>(Box::YES_OPTION));
        delete box;
    }

    void enterOnAnotherButtonPressesThatButton() {
        std::optional<int> answer;
        Box* box = openBox(Box::YES_NO_CANCEL_OPTION, false, &answer);
        // Cancel has the focus but is not the default button, so Return must give Cancel here and
        // not the default answer Yes.
        box->button(Box::CANCEL_OPTION)->setFocus();
        QTest::keyClick(box->button(Box::CANCEL_OPTION), Qt::Key_Return);
        QCOMPARE(answer, std::optional<int>(Box::CANCEL_OPTION));
        delete box;
    }

    void warningTextShowsTheWarningIcon_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("messageType");
        QTest::addColumn<QString>("icon");
        // The start of the text outranks the message type: four rows with four different types
        // expect the warning icon.
        QTest::newRow("warning sent as error")
            << "Warning: Hostname is required." << int(StandardBoxes::ERROR_MESSAGE) << "images/Warning.png";
        QTest::newRow("warning sent as information") << "Warning: Please select an item from the list."
                                                     << int(StandardBoxes::INFORMATION_MESSAGE) << "images/Warning.png";
        QTest::newRow("warning question") << "Warning: Are you sure you want to delete the selected item?"
                                          << int(StandardBoxes::QUESTION_MESSAGE) << "images/Warning.png";
        // No colon is needed after the word.
        QTest::newRow("the word alone") << "Warning" << int(StandardBoxes::PLAIN_MESSAGE) << "images/Warning.png";
        // The match must end at a word boundary: "Warnings" goes on with an s, so the icon of the
        // error type stays.
        QTest::newRow("a longer word is not the warning")
            << "Warnings were logged." << int(StandardBoxes::ERROR_MESSAGE) << "images/Cancel.png";
        QTest::newRow("error stays an error")
            << "Error: Cannot connect." << int(StandardBoxes::ERROR_MESSAGE) << "images/Cancel.png";
        // The word counts only at the start of the text, so this row keeps the information icon.
        QTest::newRow("warning later in the text")
            << "Saved. Warning: slow disk." << int(StandardBoxes::INFORMATION_MESSAGE)
            << "images/document-properties.png";
    }
    void warningTextShowsTheWarningIcon() {
        QFETCH(QString, text);
        QFETCH(int, messageType);
        QFETCH(QString, icon);
        // The box is never shown: its icon must already be set by the constructor.
        Box box(host_->window(), text, "Title", messageType, Box::DEFAULT_OPTION);
        QCOMPARE(shown(tolvex::test::namedChild<QLabel>(&box, Box::ICON_NAME)), iconOf(qPrintable(icon)));
    }

    void rowOfADialogTakesTheFirstAffirmativeAsDefault() {
        QDialog dialog;
        auto* row = new DialogButtonRow(&dialog);
        // Cancel is added first so that the default cannot simply be the first button. Save is the
        // first with AcceptRole and becomes the default; "Also", added later with the same role,
        // must not take that over.
        auto* cancel = row->add(new QPushButton("Cancel"), QDialogButtonBox::RejectRole);
        auto* save = row->add(new QPushButton("Save"), QDialogButtonBox::AcceptRole);
        auto* test = row->add(new QPushButton("Test"), QDialogButtonBox::ActionRole);
        auto* other = row->add(new QPushButton("Also"), QDialogButtonBox::AcceptRole);
        QVERIFY(save->isDefault());
        QVERIFY(!cancel->isDefault() && !test->isDefault() && !other->isDefault());
        // With autoDefault a button is pressed by Return while it has the focus, so these two stay
        // reachable by keyboard although neither is the default.
        QVERIFY(cancel->autoDefault() && test->autoDefault());
    }
};

TOLVEX_TEST_MAIN_GUI(OptionPaneDialogGuiTest)
#include "OptionPaneDialogGuiTest.moc"
