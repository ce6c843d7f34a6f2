/*
 * Checks how recent topic filters survive a round trip through the preference store. The
 * table-driven test writes a stored list, saves a selection together with the loaded list, then
 * loads again and compares order and length. The second test also writes raw preference nodes, to
 * reach states that the list setter alone is not used for. Expected lists start with "#", which
 * load puts in front of the stored filters.
 */
#include "support/TestMain.h"

#include "preferences/MQTTPreferences.h"
#include "preferences/UserPreferences.h"
#include "tools/utils/TopicMaskList.h"

// The recent-filter rules of the selection dialogs, on the real preference store.
class TopicMaskListTest : public QObject {
    Q_OBJECT

    static QStringList many(int n) {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << QString("f%1").arg(i);
        return out;
    }

private slots:
    void savedOrder_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("loadedAfter");
        QTest::newRow("used filter moves up") << QStringList{"A", "B"} << "B" << QStringList{"#", "B", "A"};
        QTest::newRow("new filter leads") << QStringList{"A", "B"} << "C" << QStringList{"#", "C", "A", "B"};
        QTest::newRow("# keeps the list") << QStringList{"A", "B"} << "#" << QStringList{"#", "A", "B"};
        QTest::newRow("empty keeps the list") << QStringList{"A", "B"} << "" << QStringList{"#", "A", "B"};
        QStringList ten = many(10);
        // f0 to f9 are stored; saving "new" leaves new, f0 to f8, so f9 falls out.
        QTest::newRow("ten stored, new one drops the last")
            << ten << "new" << (QStringList{"#", "new"} + ten.mid(0, 9));
        // Here "#" costs a place: f9 is lost though no new filter is added.
        QTest::newRow("ten stored, # stores nine") << ten << "#" << (QStringList{"#"} + ten.mid(0, 9));
    }
    void savedOrder() {
        QFETCH(QStringList, stored);
        QFETCH(QString, selected);
        QFETCH(QStringList, loadedAfter);
        const MQTTPreferences prefs;
        // Overwrites what the previous row left, so rows do not depend on their order.
        prefs.setLastAccessedTopicMasks(stored);
        // What a dialog offers: the loaded list, as the combo box holds it.
        TopicMaskList::save(prefs, selected, TopicMaskList::load(prefs));
        QCOMPARE(TopicMaskList::load(prefs), loadedAfter);
    }

    void loadSkipsFixedEntriesAndReadsTen() {
        const MQTTPreferences prefs;
        prefs.setLastAccessedTopicMasks({"a", "*", "b"});
        QCOMPARE(TopicMaskList::load(prefs), (QStringList{"#", "a", "b"}));
        const PreferenceNode main = UserPreferences::mainNode();
        // The count claims 25 but only f0 to f11 are written; load must stop after f9.
        main.node("LastAccessedTopicMask").putInt("LastAccessedTopicMaskCount", 25);
        for (int i = 0; i < 12; ++i)
            main.node(QString("LastAccessedTopicMask/%1").arg(i)).put("Name", QString("f%1").arg(i));
        QCOMPARE(TopicMaskList::load(prefs), QStringList{"#"} + many(10));
    }
};

TOLVEX_TEST_MAIN_CORE(TopicMaskListTest)
#include "TopicMaskListTest.moc"
