#include "utils/handlers/DocumentStandIns.h"
#include "support/TestMain.h"

class DocumentStandInsTest : public QObject {
    Q_OBJECT

private slots:
    // The stand-ins are characters the text does not hold, so restoring gives the text back exactly.
    void hiddenTextComesBackWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("nothing to hide") << QStringLiteral("plain\ntext\u2028");
        QTest::addRow("all three") << QStringLiteral("a\u2029b\uFDD0c\uFDD1d\u2029");
        QTest::addRow("private use already there") << QStringLiteral("\uE000\uE002\u2029\uE001\uFDD1\uE003");
    }
    void hiddenTextComesBackWhole() {
        QFETCH(QString, text);
        DocumentStandIns standIns;
        const QString hidden = standIns.hide(text);
        QCOMPARE(hidden.size(), text.size());
        for (const char16_t c : {u'\u2029', u'\uFDD0', u'\uFDD1'})
            QVERIFY(!hidden.contains(QChar(c)));
        QCOMPARE(standIns.restore(hidden), text);
        QCOMPARE(standIns.isEmpty(), hidden == text);
    }

    // A paste takes the stand-ins of the loaded text; a character the text did not hold has none.
    void hideKnownUsesTheLoadedChoice() {
        DocumentStandIns standIns;
        const QString hidden = standIns.hide(QStringLiteral("x\u2029y"));
        const QChar standIn = hidden.at(1);
        QCOMPARE(standIns.hideKnown(QStringLiteral("\u2029\uFDD0")), QString(standIn) + QChar(0xFDD0));
    }
};

TOLVEX_TEST_MAIN_CORE(DocumentStandInsTest)
#include "DocumentStandInsTest.moc"
