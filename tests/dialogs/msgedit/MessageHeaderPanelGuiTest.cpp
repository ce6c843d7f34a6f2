/*
 * Checks that a header panel hands back the header values it was given, in its full and in its
 * three-row form, and when it reports changes to its owning dialog. A dialog subclass that counts
 * notifyDirty calls plays the owner, so a test can read off how many changes were reported. Data
 * goes in through setMHData and comes back through getMHData; in between, the retained box is
 * moved as a user would move it.
 */
#include "dialogs/msgedit/MasterEdit_JD.h"
#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "support/TestMain.h"
#include "utils/gui/components/MyJComboBox.h"

#include <QLineEdit>

namespace {
class CountingDialog : public MasterEdit_JD {
public:
    CountingDialog() : MasterEdit_JD(nullptr, QStringLiteral("t"), false) {}
    void notifyDirty() override { ++count; }
    int count = 0;
};

LanguageBundle::Ptr labels() {
    return LanguageBundle::load(LanguageBundle::MAIN);
}

MessageHeaderAndPropertyOnly sample() {
    MessageHeaderAndPropertyOnly header{QString()};
    header.setTopicString(QStringLiteral("  plant/line 1  "));
    header.setQoS(0);
    header.setRetained(true);
    header.setMutable(false);
    header.setDuplicate(true);
    header.setId(4711);
    header.setReceivedDate(QStringLiteral("2026-12-24"));
    header.setReceivedTime(QStringLiteral("10:11:12.345"));
    return header;
}
} // namespace

class MessageHeaderPanelGuiTest : public QObject {
    Q_OBJECT

private slots:
    void readsBackWhatWasSetInAllAndInThreeRowMode_data() {
        QTest::addColumn<bool>("allFields");
        QTest::newRow("all rows") << true;
        QTest::newRow("three rows") << false;
    }
    void readsBackWhatWasSetInAllAndInThreeRowMode() {
        QFETCH(bool, allFields);
        CountingDialog dialog;
        MessageHeaderPanel panel(allFields, QString(), labels(), &dialog);
        panel.setMHData(sample());
        // The id, date and time must survive in the three-row form too, where no text field shows
        // them.
        const MessageHeaderAndPropertyOnly back = panel.getMHData();
        QCOMPARE(back.getTopicString(), QStringLiteral("plant/line 1"));
        QCOMPARE(back.getQoS(), 0);
        QVERIFY(back.isRetained());
        QVERIFY(!back.isMutable());
        QVERIFY(back.isDuplicate());
        QCOMPARE(back.getId(), 4711);
        QCOMPARE(back.getReceivedDate(), QStringLiteral("2026-12-24"));
        QCOMPARE(back.getReceivedTime(), QStringLiteral("10:11:12.345"));
        // The sample sets neither a length nor properties, so the panel must not invent either.
        QCOMPARE(back.getDataLength(), 0);
        QVERIFY(!back.getProperties());
        QCOMPARE(dialog.count, 0);
        int shownFields = 0;
        // The panel is never shown, so isVisible would be false for each field; isHidden tells
        // whether the field itself was hidden.
        for (const QLineEdit* field : panel.findChildren<QLineEdit*>())
            shownFields += !field->isHidden();
        QCOMPARE(shownFields, allFields ? 6 : 0);
    }

    void changesCountOnlyAfterLoading() {
        CountingDialog dialog;
        MessageHeaderPanel panel(false, QString(), labels(), &dialog);
        panel.retainedBox()->setCurrentIndex(0);
        QCOMPARE(dialog.count, 0);
        MessageHeaderAndPropertyOnly fresh{QString()};
        fresh.setQoS(2);
        panel.setMHData(fresh);
        QCOMPARE(dialog.count, 0);
        // The combo box signals a real index change only, so a count of 1 also shows that loading
        // had moved it off index 0.
        panel.retainedBox()->setCurrentIndex(0);
        QCOMPARE(dialog.count, 1);
        QVERIFY(panel.getMHData().isRetained());
        panel.setMHData(fresh); // a second load reports the selections it makes
        QVERIFY(dialog.count > 1);
    }

    void qosEntriesFollowTheTextDirection() {
        const auto bundle = labels();
        QCOMPARE(MessageHeaderPanel::qosText(2, *bundle, Qt::LeftToRight), QStringLiteral("(2) Exactly once"));
        // The number leads in left-to-right text and trails in right-to-left text.
        QCOMPARE(MessageHeaderPanel::qosText(0, *bundle, Qt::RightToLeft), QStringLiteral("At most once (0)"));
    }
};

TOLVEX_TEST_MAIN_GUI(MessageHeaderPanelGuiTest)
#include "MessageHeaderPanelGuiTest.moc"
