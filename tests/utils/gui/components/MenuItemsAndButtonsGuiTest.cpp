/*
 * Builds menu items, buttons, combo boxes, blank icons and separator rows, reads back what Qt
 * reports about them and, where they can be set off, checks what reaches the listener. A slot
 * whose name ends in _data fills a table, and the slot of the same name without that ending runs
 * once per row, often picking a factory or constructor by a number in the row. RecordingListener
 * stands where the application's listener would be and notes the commands, ids and sources it
 * receives. The slots share no fields, so each builds its own objects; the one thing carried over
 * is the default locale, which comboBoxAlignsWithLocale sets for the whole process.
 */
#include "support/TestMain.h"

#include "support/RecordingListener.h"
#include "support/ShownWhole.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/BlankIcon.h"
#include "utils/gui/components/LayoutUtils.h"
#include "utils/gui/components/MyJButton.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/components/MyJCheckBoxMenuItem.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/components/MyMenuItem.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>

using tolvex::test::RecordingListener;

class MenuItemsAndButtonsGuiTest : public QObject {
    Q_OBJECT

private slots:
    // The text column holds what the action should carry after the label has been prepared for Qt.
    // An ampersand of the label is doubled so that it shows as a character, and the mnemonic puts
    // a single one before its letter whatever the case: 'x' turns "Save & Exit" into "Save &&
    // E&xit", and 'w' turns "Wrap" into "&Wrap".
    void menuItemFactories_data() {
        QTest::addColumn<int>("factory"); // 0 plain, 1 with icon, 2 check box
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("mnemonic");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        // A mnemonic of 0 leaves the label without a marked letter, and a key of 0 leaves the
        // action without a shortcut.
        QTest::newRow("plain, no keys") << 0 << "" << 0 << 0 << true << "Save && Exit" << QKeySequence();
        QTest::newRow("plain, mnemonic and key")
            << 0 << "" << int('x') << int(Qt::Key_Q) << true << "Save && E&xit" << QKeySequence("Ctrl+Q");
        // The key column holds the bare key; the factory adds the Ctrl modifier, so Key_X is
        // expected back as Ctrl+X. The icon column is read for factory 1 alone.
        QTest::newRow("icon, disabled") << 1 << "images/16/cut.png" << int('C') << int(Qt::Key_X) << false << "&Cut"
                                        << QKeySequence("Ctrl+X");
        QTest::newRow("blank icon") << 1 << "" << 0 << 0 << true << "Cut" << QKeySequence();
        QTest::newRow("check box item") << 2 << "" << int('w') << int(Qt::Key_W) << true << "&Wrap"
                                        << QKeySequence("Ctrl+W");
    }

    void menuItemFactories() {
        QFETCH(int, factory);
        QFETCH(QString, icon);
        QFETCH(int, mnemonic);
        QFETCH(int, key);
        QFETCH(bool, enabled);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);

        RecordingListener listener;
        // Declared after the listener and therefore destroyed before it: the owner deletes the
        // item as its child while the listener still exists.
        QObject owner;
        const QString label = factory == 0 ? "Save & Exit" : factory == 1 ? "Cut" : "Wrap";
        // The three factories take the same arguments apart from the icon path, so one row layout
        // serves them all and the checks below can be shared.
        QAction* item =
            factory == 0 ? MyMenuItem::createMenuItem(label, &listener, "Cmd", mnemonic, key, enabled, &owner)
            : factory == 1
                ? MyMenuItem::createMenuItemWithIcon(label, icon, &listener, "Cmd", mnemonic, key, enabled, &owner)
                : MyMenuItem::createJCheckBoxMenuItem(label, &listener, "Cmd", mnemonic, key, enabled, &owner);
        QCOMPARE(item->parent(), &owner);
        QCOMPARE(item->text(), text);
        QCOMPARE(item->shortcut(), shortcut);
        QCOMPARE(item->isEnabled(), enabled);
        QCOMPARE(item->isCheckable(), factory == 2);
        QVERIFY(!item->isChecked());
        QCOMPARE(ActionCommand::get(item), QString("Cmd"));
        if (factory == 1) {
            // with or without a picture the icon is 16 pixels square, so the texts line up
            QVERIFY(!item->icon().isNull());
            // value(0) gives an invalid QSize when the icon offers no size, so that case fails the
            // comparison and does not index an empty list.
            QCOMPARE(item->icon().availableSizes().value(0), QSize(16, 16));
        } else {
            QVERIFY(item->icon().isNull());
        }
        // An explicitly disabled QAction ignores trigger(), so without this the disabled row would
        // record nothing. It has to come after the isEnabled() check above.
        item->setEnabled(true);
        item->trigger();
        // Comparing whole lists also proves that one trigger sends exactly one event; a doubled
        // connection would give two entries.
        QCOMPARE(listener.commands, QStringList{"Cmd"});
        QCOMPARE(listener.ids, QList<int>{1001});
        QCOMPARE(listener.sources.value(0).data(), item);
    }

    void checkBoxMenuItem() {
        RecordingListener listener;
        // Both closing flags are false here and both true for the second item, which covers the
        // two ends of the enabled and checked states. The zeros for mnemonic and key leave the
        // shortcut empty.
        MyJCheckBoxMenuItem plain("Follow", &listener, "FollowTable", 0, 0, false, false);
        QVERIFY(plain.isCheckable());
        QVERIFY(!plain.isChecked());
        QVERIFY(!plain.isEnabled());
        QVERIFY(plain.shortcut().isEmpty());
        MyJCheckBoxMenuItem withIcon("Wrap", "images/16/wrap.png", &listener, "Wrap", int('r'), int(Qt::Key_R), true,
                                     true);
        QVERIFY(withIcon.isChecked());
        QCOMPARE(withIcon.text(), QString("W&rap"));
        // A QKeySequence can hold several chords, and [0] is the first. Modifier and key are
        // compared separately, so the modifier is taken from ctrlModifier() and not fixed in the
        // test.
        QCOMPARE(withIcon.shortcut()[0].keyboardModifiers(),
                 Qt::KeyboardModifiers(MyJCheckBoxMenuItem::ctrlModifier()));
        QCOMPARE(withIcon.shortcut()[0].key(), Qt::Key_R);
        // Triggering a checkable action toggles it before it reports, so the item that began
        // checked ends unchecked and the listener gets one command.
        withIcon.trigger();
        QCOMPARE(listener.commands, QStringList{"Wrap"});
        QVERIFY(!withIcon.isChecked());
    }

    void blankIcon() {
        // Without arguments the icon still takes up 16 by 16 pixels, although it paints nothing;
        // that keeps its place free in a menu.
        BlankIcon none;
        QCOMPARE(none.getIconWidth(), 16);
        QCOMPARE(none.getIconHeight(), 16);
        BlankIcon framed(Qt::red, 8);
        QImage image(10, 10, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so the white ground is needed before any pixel can
        // be said to be untouched.
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            none.paintIcon(&painter, 0, 0);
            framed.paintIcon(&painter, 1, 1);
        }
        QCOMPARE(QColor(image.pixel(1, 1)), QColor(Qt::red));   // outline corner
        QCOMPARE(QColor(image.pixel(8, 8)), QColor(Qt::red));   // size - 1 square: far corner at 1 + 7
        QCOMPARE(QColor(image.pixel(4, 4)), QColor(Qt::white)); // not filled
        // This is one pixel past the far corner. An outline drawn 8 wide instead of 7 would start
        // at 1 and reach 9, and would turn this pixel red.
        QCOMPARE(QColor(image.pixel(9, 9)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::white)); // the blank one drew nothing
    }

    // The form number stands for one constructor overload, and the other columns give the
    // resulting state, including what the overload leaves out: size 110 by 25, enabled, and the
    // label "Go" as the command. In the row "with size", for example, enabled is expected to be
    // true though it is not passed.
    void imageButtonForms_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("command");
        QTest::newRow("short") << 0 << QSize(110, 25) << true << "Go";
        QTest::newRow("with size") << 1 << QSize(90, 30) << true << "Go";
        QTest::newRow("full") << 2 << QSize(90, 30) << false << "Go";
        QTest::newRow("full with command") << 3 << QSize(90, 30) << false << "Run";
        QTest::newRow("with enabled") << 4 << QSize(110, 25) << false << "Go";
        QTest::newRow("with enabled and command") << 5 << QSize(110, 25) << true << "Run";
    }

    void imageButtonForms() {
        QFETCH(int, form);
        QFETCH(QSize, size);
        QFETCH(bool, enabled);
        QFETCH(QString, command);
        RecordingListener l;
        const QString icon = "images/16/find.gif";
        // Held by pointer because the constructor differs by row. It is declared after the
        // listener, so the button is destroyed first.
        std::unique_ptr<MyJButtonWithImage> b;
        switch (form) {
        case 0:
            b = std::make_unique<MyJButtonWithImage>("Go", &l, icon);
            break;
        case 1:
            b = std::make_unique<MyJButtonWithImage>("Go", &l, icon, size);
            break;
        case 2:
            b = std::make_unique<MyJButtonWithImage>("Go", &l, icon, size, enabled);
            break;
        case 3:
            b = std::make_unique<MyJButtonWithImage>("Go", &l, icon, size, enabled, command);
            break;
        case 4:
            b = std::make_unique<MyJButtonWithImage>("Go", &l, icon, enabled);
            break;
        // Form 5 lands here, and so would any number without a case of its own; a new row needs a
        // new case, or it would test this overload again.
        default:
            b = std::make_unique<MyJButtonWithImage>("Go", &l, icon, enabled, command);
            break;
        }
        // The size handed to the constructor comes back as the size hint, which is what layouts
        // ask for.
        QCOMPARE(b->sizeHint(), size);
        QCOMPARE(b->isEnabled(), enabled);
        QCOMPARE(b->toolTip(), QString("Go"));
        QCOMPARE(b->text(), QString("Go"));
        QVERIFY(!b->icon().isNull());
        // click() does nothing on a disabled button, so the disabled rows need this before their
        // command can be seen.
        b->setEnabled(true);
        b->click();
        QCOMPARE(l.commands, QStringList{command}); // without a command the label is what the dispatcher sees
    }

    // Same scheme as the image button, but numbered from 1 and with a default size of 70 by 25.
    // Label and command differ here ("Set Defaults" and "SetDefaults"), so a form that mixes them
    // up is caught.
    void plainButtonForms_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("command");
        QTest::newRow("1 text, listener") << 1 << QSize(70, 25) << true << "Set Defaults";
        QTest::newRow("2 size") << 2 << QSize(120, 28) << true << "Set Defaults";
        QTest::newRow("3 size, enabled") << 3 << QSize(120, 28) << false << "Set Defaults";
        QTest::newRow("4 size, enabled, command") << 4 << QSize(120, 28) << false << "SetDefaults";
        QTest::newRow("5 enabled") << 5 << QSize(70, 25) << false << "Set Defaults";
        QTest::newRow("6 enabled, command") << 6 << QSize(70, 25) << true << "SetDefaults";
    }

    // Forms 2 and 5 differ just in the type of the third argument: a QSize sets the preferred
    // size, a bool the enabled state.
    void plainButtonForms() {
        QFETCH(int, form);
        QFETCH(QSize, size);
        QFETCH(bool, enabled);
        QFETCH(QString, command);
        RecordingListener l;
        const QString t = "Set Defaults";
        std::unique_ptr<MyJButton> b;
        switch (form) {
        case 1:
            b = std::make_unique<MyJButton>(t, &l);
            break;
        case 2:
            b = std::make_unique<MyJButton>(t, &l, size);
            break;
        case 3:
            b = std::make_unique<MyJButton>(t, &l, size, enabled);
            break;
        case 4:
            b = std::make_unique<MyJButton>(t, &l, size, enabled, command);
            break;
        case 5:
            b = std::make_unique<MyJButton>(t, &l, enabled);
            break;
        // Takes form 6 and any number not listed above.
        default:
            b = std::make_unique<MyJButton>(t, &l, enabled, command);
            break;
        }
        QCOMPARE(b->sizeHint(), size);
        QCOMPARE(b->isEnabled(), enabled);
        QCOMPARE(b->toolTip(), t);
        QVERIFY(b->icon().isNull());
        b->setEnabled(true);
        b->click();
        QCOMPARE(l.commands, QStringList{command});
    }

    // An index past the end falls back to the first entry, so 5 of two entries becomes 0. With no
    // entries there is nothing to select, and Qt reports -1.
    void comboBox_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty list") << QStringList{} << 0 << -1;
        QTest::newRow("given index") << QStringList{"a", "b", "c"} << 2 << 2;
        QTest::newRow("index past the end") << QStringList{"a", "b"} << 5 << 0;
    }

    void comboBox() {
        QFETCH(QStringList, items);
        QFETCH(int, index);
        QFETCH(int, expected);
        RecordingListener l;
        MyJComboBox box(items, &l, index);
        QCOMPARE(box.currentIndex(), expected);
        QVERIFY(!box.isEditable());
        QCOMPARE(box.sizeHint().width(), 50); // short entries keep the least width
        QVERIFY(box.sizeHint().height() >= 25);
        QVERIFY(l.commands.isEmpty()); // building it tells nobody
        // The empty list is left out, since there is no other entry to change to.
        if (box.count() > 1) {
            // Picks an index that differs from the current one, because setting the same index
            // again sends no signal. An expected 2 gives 1 - 1 = 0, and an expected 0 gives 1 - 0
            // = 1.
            box.setCurrentIndex(1 - qMin(expected, 1));
            QCOMPARE(l.commands, QStringList{"comboBoxChanged"});
        }
    }

    void comboBoxAlignsWithLocale() {
        // The default locale belongs to the whole process. It is set to a right-to-left one just
        // while the first box is built, then to US English, which stays in force for later slots.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        // The third argument is a bool and selects the overload with the enabled flag; a plain 0
        // would mean an index.
        MyJComboBox rtl({"one"}, nullptr, false);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MyJComboBox ltr({"one"}, nullptr, QSize(80, 20));
        QVERIFY(!rtl.isEnabled());
        QCOMPARE(ltr.sizeHint().width(), 80);
        // Read after the default locale has changed again, so the right alignment must stem from
        // the time the box was built.
        QVERIFY(Qt::Alignment(rtl.itemData(0, Qt::TextAlignmentRole).toInt()) & Qt::AlignRight);
        QVERIFY(Qt::Alignment(ltr.itemData(0, Qt::TextAlignmentRole).toInt()) & Qt::AlignLeft);
    }

    // At a desktop's font the design's fixed sizes cut entries ("Defaul", "At most once (" ...): the
    // preferred size is a least size and the box grows to its longest entry, also one added later.
    void comboBoxShowsEveryEntryWhole_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QSize>("preferred");
        QTest::addColumn<QStringList>("later");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("MQTT versions") << QStringList{"Default", "3.1", "3.1.1", "5.0"} << QSize(80, 25)
                                       << QStringList{} << 11;
        QTest::newRow("QoS") << QStringList{"At most once (0)", "At least once (1)", "Exactly once (2)"}
                             << QSize(130, 25) << QStringList{} << 11;
        QTest::newRow("entries added later")
            << QStringList{} << QSize(80, 25) << QStringList{"Default", "Version 5.0 with properties"} << 10;
        QTest::newRow("large font") << QStringList{"Yes", "No"} << QSize(60, 25) << QStringList{} << 20;
    }
    // The font is set on the parent and reaches the box by inheritance, as it would in a window.
    // Text width depends on it, so the rows vary the point size as well as the entries.
    void comboBoxShowsEveryEntryWhole() {
        QFETCH(QStringList, items);
        QFETCH(QSize, preferred);
        QFETCH(QStringList, later);
        QFETCH(int, pointSize);
        QWidget holder;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(pointSize);
        holder.setFont(font);
        auto* box = new MyJComboBox(items, nullptr, 0, preferred, &holder);
        // Added after construction, so the size worked out in the constructor is not enough; the
        // hint must follow the model.
        box->addItems(later);
        QCOMPARE(tolvex::test::comboEntriesCut(box), QStringList{});
        QVERIFY(box->sizeHint().width() >= preferred.width());
        QCOMPARE(box->minimumSizeHint(), box->sizeHint()); // a layout never squeezes it below
    }

    void readOnlyComboBoxDoesNotOpen() {
        MyJComboBox box({"a", "b"}, nullptr);
        // The box has to be on screen before the clicks: in a hidden box the list would be
        // invisible anyway and the check below would prove nothing.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setReadOnly();
        QTest::mouseClick(&box, Qt::LeftButton);
        // The mouse and a direct call are two ways to the list, and read-only has to stop both.
        box.showPopup();
        QVERIFY(!box.view()->isVisible());
        QCOMPARE(box.currentIndex(), 0);
    }

    // Starts from a grid of one row and two columns. addSeparator gets the panel alone, finds its
    // grid layout and appends a row, so two calls give three rows, with the separators in rows 1
    // and 2.
    void separatorRows() {
        QWidget panel;
        auto* grid = new QGridLayout(&panel);
        grid->addWidget(new QLabel("a"), 0, 0);
        grid->addWidget(new QLabel("b"), 0, 1);
        LayoutUtils::addSeparator(&panel, "Connection");
        auto* own = new QLabel("Own");
        LayoutUtils::addSeparator(&panel, own);
        QCOMPARE(grid->rowCount(), 3);
        for (int row : {1, 2}) {
            int r, c, rs, cs;
            // A layout item does not know its own cell span, so the widget is looked up by
            // position, turned into an index and asked for its span through the grid.
            grid->getItemPosition(grid->indexOf(grid->itemAtPosition(row, 0)->widget()), &r, &c, &rs, &cs);
            QCOMPARE(cs, 2); // spans every column
            QVERIFY(grid->itemAtPosition(row, 0)->widget()->findChild<QFrame*>());
        }
        auto* title = grid->itemAtPosition(1, 0)->widget()->findChild<QLabel*>();
        QCOMPARE(title->text(), QString("Connection"));
        // The title made from a string is checked against fixed colour values, the caller's own
        // label against the constant, so both ways of adding a row are seen to colour their label.
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 70, 213));
        QCOMPARE(own->palette().color(QPalette::WindowText), LayoutUtils::LABEL_COLOR);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it, in this same file.
TOLVEX_TEST_MAIN_GUI(MenuItemsAndButtonsGuiTest)
#include "MenuItemsAndButtonsGuiTest.moc"
