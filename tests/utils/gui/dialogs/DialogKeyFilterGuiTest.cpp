/*
 * Checks that DialogKeyFilter turns Escape and the close control into a cancel callback, and Enter
 * into a callback that names the object which got the key, while the dialog stays open. Fixture
 * counts these callbacks and the clicks on a default button, which Enter would press in a plain
 * QDialog. The tests send keys straight to a chosen widget and then compare the counters.
 */
#include "support/TestMain.h"

#include "utils/gui/dialogs/DialogKeyFilter.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

class DialogKeyFilterGuiTest : public QObject {
    Q_OBJECT

    // A dialog with a watched field, a watched default button and an unwatched field.
    struct Fixture {
        QDialog dialog;
        QLineEdit* field = new QLineEdit;
        QPushButton* button = new QPushButton("OK");
        QLineEdit* other = new QLineEdit;
        int cancels = 0;
        QList<QObject*> enters;
        int clicks = 0;

        Fixture() {
            // The layout hands the three widgets to the dialog, which deletes them; the raw
            // pointers own nothing.
            auto* layout = new QVBoxLayout(&dialog);
            layout->addWidget(field);
            layout->addWidget(button);
            layout->addWidget(other);
            button->setDefault(true);
            QObject::connect(button, &QPushButton::clicked, &dialog, [this] { ++clicks; });
            auto* keys = new DialogKeyFilter(
                &dialog, [this] { ++cancels; }, [this](QObject* watched) { enters.append(watched); });
            // The dialog is not listed, yet the filter covers it too: keys sent to the dialog
            // reach the same callbacks.
            keys->watch({field, button});
            dialog.show();
        }

        QWidget* target(const QString& name) {
            // A name other than field or button means the dialog. The cast is needed because
            // QPushButton* and QDialog* have no common type.
            return name == "field" ? field : name == "button" ? static_cast<QWidget*>(button) : &dialog;
        }
    };

private slots:
    void keys_data() {
        QTest::addColumn<QString>("on");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("cancels");
        QTest::addColumn<QString>("enteredOn"); // "" = the enter handler is not called
        QTest::newRow("escape in field") << "field" << int(Qt::Key_Escape) << 1 << "";
        QTest::newRow("escape on dialog") << "dialog" << int(Qt::Key_Escape) << 1 << "";
        QTest::newRow("return in field") << "field" << int(Qt::Key_Return) << 0 << "field";
        QTest::newRow("keypad enter on button") << "button" << int(Qt::Key_Enter) << 0 << "button";
        QTest::newRow("return on dialog") << "dialog" << int(Qt::Key_Return) << 0 << "dialog";
    }

    void keys() {
        QFETCH(QString, on);
        QFETCH(int, key);
        QFETCH(int, cancels);
        QFETCH(QString, enteredOn);
        Fixture f;
        QTest::keyClick(f.target(on), Qt::Key(key));
        QCOMPARE(f.cancels, cancels);
        QCOMPARE(f.enters, enteredOn.isEmpty() ? QList<QObject*>() : QList<QObject*>{f.target(enteredOn)});
        QCOMPARE(f.clicks, 0); // Enter never reaches the default button
        // Without the filter, Escape would have closed the dialog.
        QVERIFY(f.dialog.isVisible());
    }

    void enterInUnwatchedChildReachesTheDialogFilter() {
        Fixture f;
        // QLineEdit lets Return pass on to its parent, so the callback names the dialog and not
        // the field.
        QTest::keyClick(f.other, Qt::Key_Return);
        QCOMPARE(f.enters, QList<QObject*>{&f.dialog});
        QCOMPARE(f.clicks, 0);
    }

    void otherKeysPassThrough() {
        Fixture f;
        QTest::keyClicks(f.field, "ab");
        QCOMPARE(f.field->text(), QString("ab"));
        QCOMPARE(f.cancels, 0);
        QVERIFY(f.enters.isEmpty());
    }

    void closeControlCancelsAndKeepsTheWindow() {
        Fixture f;
        // close() returns false when the close event was refused, which is what keeps the window.
        QVERIFY(!f.dialog.close());
        QCOMPARE(f.cancels, 1);
        QVERIFY(f.dialog.isVisible());
    }

    void doneStillClosesWithoutCancel() {
        Fixture f;
        // accept() is the program's own way to end the dialog, so it must get past the filter and
        // not count as a cancel.
        f.dialog.accept();
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.cancels, 0);
    }
};

TOLVEX_TEST_MAIN_GUI(DialogKeyFilterGuiTest)
#include "DialogKeyFilterGuiTest.moc"
