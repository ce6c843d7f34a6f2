#include "support/TestMain.h"
#include "utils/lang/QtTranslations.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>

class QtTranslationsGuiTest : public QObject {
    Q_OBJECT

    static QString cancelText() {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    }

private slots:
    void cleanup() { QtTranslations::follow(QLocale(QLocale::English)); }

    void standardButtonsFollowTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de" << true << "Abbrechen";
        QTest::newRow("Chinese, Taiwan") << "zh_TW" << true << QString();
        QTest::newRow("Hebrew, old code") << "iw_IL" << true << QString();
        QTest::newRow("English") << "en_US" << false << "Cancel";
        // No toolkit translation: its texts stay English rather than another variant's.
        QTest::newRow("Amharic") << "am_ET" << false << "Cancel";
        QTest::newRow("Portuguese, Portugal") << "pt_PT" << false << "Cancel";
    }

    void standardButtonsFollowTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(bool, installed);
        QFETCH(QString, cancel);
        QCOMPARE(QtTranslations::follow(QLocale(locale)), installed);
        const QString shown = cancelText();
        if (!cancel.isEmpty())
            QCOMPARE(shown, cancel);
        QCOMPARE(shown != "Cancel", installed);
    }

    void rightToLeftLanguagesMirrorEveryWindow() {
        for (const char* code : {"ar_SA", "fa_IR", "iw_IL", "ur_PK"}) {
            QtTranslations::follow(QLocale(QString::fromLatin1(code)));
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
            QDialogButtonBox box(QDialogButtonBox::Ok);
            QVERIFY(box.isRightToLeft());
        }
        QtTranslations::follow(QLocale("de"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void aSwitchReplacesTheEarlierTranslation() {
        QVERIFY(QtTranslations::follow(QLocale("fr")));
        const QString french = cancelText();
        QVERIFY(QtTranslations::follow(QLocale("de")));
        QCOMPARE(cancelText(), QString("Abbrechen"));
        QVERIFY(!QtTranslations::follow(QLocale("sw_TZ")));
        QCOMPARE(cancelText(), QString("Cancel"));
        QVERIFY(french != "Cancel" && french != "Abbrechen");
    }
};

TOLVEX_TEST_MAIN_GUI(QtTranslationsGuiTest)
#include "QtTranslationsGuiTest.moc"
