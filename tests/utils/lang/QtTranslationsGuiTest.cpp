/*
 * Reads the captions that Qt's own widgets show after QtTranslations::follow has been called for a
 * locale, and checks that they are in that language. Widgets are built anew after the switch and
 * their texts compared with the English source texts or a known translation. The installed
 * translation, the layout direction and the default locale belong to the whole process, so they
 * carry over from one step to the next until cleanup puts English back.
 */
#include "support/TestMain.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/lang/MenuLanguage.h"
#include "utils/lang/LocaleName.h"
#include "utils/lang/QtTranslations.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

class QtTranslationsGuiTest : public QObject {
    Q_OBJECT

    static QString cancelText() {
        // A new box for each call, so the caption comes from the translation installed at that
        // moment.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    }

    // Strips keyboard mnemonics so that captions can be compared as words. The bracketed form has
    // to go first: "X(&C)" becomes "X", whereas removing "&" first would leave "X(C)". After that
    // "&Yes" becomes "Yes".
    static QString plain(QString text) {
        static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)"));
        text.remove(bracketed);
        return text.remove(QLatin1Char('&'));
    }

    // The texts of the program's file chooser, a Yes/No box, the input dialog and a field's context
    // menu that are still English; "No" is also the Italian and Spanish word.
    static QStringList englishTextsShown(const QLocale& locale) {
        QStringList english;
        const bool saysNo = locale.language() == QLocale::Italian || locale.language() == QLocale::Spanish;
        // Reports a caption only if it equals the English text exactly once the mnemonics are
        // gone; a caption that is merely different passes, whatever language it is in.
        const auto check = [&english, saysNo](const QString& where, const QString& shown, const char* text) {
            if (plain(shown) == QLatin1String(text) && !(saysNo && QByteArray(text) == "No"))
                english << where + ": " + text;
        };
        ShowFileChooserDialog chooser(nullptr, nullptr);
        chooser.setFileFilter(QString());
        const QPair<const char*, const char*> labels[]{
            {"lookInLabel", "Look in:"}, {"fileNameLabel", "File name:"}, {"fileTypeLabel", "Files of type:"}};
        for (const auto& [name, text] : labels) {
            // The labels are found by object name. If one isn't there, the English text stands in
            // for it, so the missing label is reported as a fault instead of being passed over.
            const auto* label = chooser.findChild<QLabel*>(QString::fromLatin1(name));
            check(QStringLiteral("chooser"), label ? label->text() : QString::fromLatin1(text), text);
        }
        const auto* buttons = chooser.findChild<QDialogButtonBox*>();
        check(QStringLiteral("chooser"), buttons->button(QDialogButtonBox::Open)->text(), "Open");
        check(QStringLiteral("chooser"), buttons->button(QDialogButtonBox::Cancel)->text(), "Cancel");
        const auto* types = chooser.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        check(QStringLiteral("chooser"), types->itemText(0), "All Files (*)");
        chooser.reject();

        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        check(QStringLiteral("box"), box.button(QMessageBox::Yes)->text(), "Yes");
        check(QStringLiteral("box"), box.button(QMessageBox::No)->text(), "No");

        QInputDialog input;
        input.setInputMode(QInputDialog::TextInput);
        input.show();
        // The buttons are all compared with "Cancel", so an "OK" that stays the same doesn't count
        // as a fault.
        for (const QPushButton* button : input.findChildren<QPushButton*>())
            check(QStringLiteral("input"), button->text(), "Cancel");
        input.reject();

        QLineEdit field;
        field.setText(QStringLiteral("x"));
        // The caller owns the menu that createStandardContextMenu returns. Being declared after
        // the field, it is also destroyed before it.
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        // An action's text may carry its shortcut after a tab, as in "&Undo\tCtrl+Z"; the part
        // before the tab is what gets compared. Each action is tried against all the words, so the
        // order of the menu doesn't matter.
        for (const QAction* action : menu->actions())
            for (const char* text : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
                check(QStringLiteral("field menu"), action->text().section(QLatin1Char('\t'), 0, 0), text);
        return english;
    }

private slots:
    // Qt Test runs this after each test function and each data row, so a row that installs nothing
    // doesn't inherit the language of the row before.
    void cleanup() {
        QtTranslations::follow(QLocale(QLocale::English));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // What a user who picks a language in the menu sees in the windows every file tool opens.
    void everyMenuLanguageShowsTheToolkitTextsInIt() {
        const MenuLanguage menu(QStringLiteral("Tolvex"));
        QStringList faults;
        // Counts through the group constants, which therefore have to be consecutive, with the
        // African group first and the Western one last.
        for (int group = MyLangLocale::AFRICAN_GROUP; group <= MyLangLocale::WESTERN_GROUP; ++group)
            for (const MyLangLocale& entry : menu.getLanguages(group)) {
                const QLocale locale = entry.getLocale().toQLocale();
                // For English the source texts are the right ones, and all of them would be
                // reported.
                if (locale.language() == QLocale::English)
                    continue;
                QLocale::setDefault(locale);
                QtTranslations::follow(locale);
                for (const QString& text : englishTextsShown(locale))
                    faults << entry.getLocale().toString() + " " + text;
            }
        // Faults are gathered over all languages before the test fails, and the message is held to
        // the first 30.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 30).join(QStringLiteral("; "))));
    }

    // "installed" is the expected result of follow. An empty "cancel" means that the exact caption
    // isn't fixed, just that it must differ from the English one.
    void standardButtonsFollowTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de" << true << "Abbrechen";
        QTest::newRow("Chinese, Taiwan") << "zh_TW" << true << QString();
        QTest::newRow("Hebrew, old code") << "iw_IL" << true << QString();
        QTest::newRow("English") << "en_US" << false << "Cancel";
        // No toolkit translation in Debian: the program's own, not another variant's.
        QTest::newRow("Amharic") << "am_ET" << true << "ይቅር";
        QTest::newRow("Portuguese, Portugal") << "pt_PT" << true << "Cancelar";
        QTest::newRow("Norwegian, old code") << "no_NO" << true << "Avbryt";
        QTest::newRow("Esperanto, none at all") << "eo" << false << "Cancel";
    }

    void standardButtonsFollowTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(bool, installed);
        QFETCH(QString, cancel);
        QCOMPARE(QtTranslations::follow(QLocale(locale)), installed);
        const QString shown = cancelText();
        if (!cancel.isEmpty())
            QCOMPARE(shown, cancel);
        // Works both ways: an installed translation must change the caption, and without one it
        // must still be "Cancel".
        QCOMPARE(shown != "Cancel", installed);
    }

    void rightToLeftLanguagesMirrorEveryWindow() {
        for (const char* code : {"ar_SA", "fa_IR", "iw_IL", "ur_PK"}) {
            QtTranslations::follow(QLocale(QString::fromLatin1(code)));
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
            QDialogButtonBox box(QDialogButtonBox::Ok);
            QVERIFY(box.isRightToLeft());
        }
        // A left-to-right language has to undo the mirroring that the last code of the loop left
        // behind.
        QtTranslations::follow(QLocale("de"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // The steps build on each other without a cleanup between them. Qt asks its installed
    // translators from the newest to the oldest, so one that was left in place would show through
    // as soon as the newer one has no text, most plainly at the change to English.
    void aSwitchReplacesTheEarlierTranslation() {
        QVERIFY(QtTranslations::follow(QLocale("fr")));
        const QString french = cancelText();
        QVERIFY(QtTranslations::follow(QLocale("de")));
        QCOMPARE(cancelText(), QString("Abbrechen"));
        QVERIFY(QtTranslations::follow(QLocale("sw_TZ")));
        QCOMPARE(cancelText(), QString("Ghairi"));
        // false says that no translation is installed for English, yet the call must still remove
        // the Swahili one.
        QVERIFY(!QtTranslations::follow(QLocale("en_GB")));
        QCOMPARE(cancelText(), QString("Cancel"));
        QVERIFY(french != "Cancel" && french != "Abbrechen");
    }
};

TOLVEX_TEST_MAIN_GUI(QtTranslationsGuiTest)
#include "QtTranslationsGuiTest.moc"
