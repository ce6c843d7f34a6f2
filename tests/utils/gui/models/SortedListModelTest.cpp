/*
 * Checks a list model that keeps its elements sorted, drops duplicates and reports changes through
 * a contentsChanged signal. Elements need only a less-than operator and a text form; a small
 * profile type and plain QString stand in for them here. The tests add and remove elements, then
 * compare the shown order, the number of notices and the arguments they carry. Positions outside
 * the list and reads from an empty one must raise std::out_of_range.
 */
#include "support/TestMain.h"

#include "utils/gui/models/SortedListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {
// Ordered and shown by name, like a broker profile.
struct Profile {
    QString name;
    // Plays no part in the ordering, so it tells which of two equal profiles the list has kept.
    int id = 0;
    // Two profiles count as equal when neither name is less than the other, whatever their ids.
    bool operator<(const Profile& other) const { return name < other.name; }
    QString toString() const { return name; }
};

// Reads through data() as a view would, so both the order and the text form are checked.
QStringList shown(const SortedListModel<Profile>& model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.data(model.index(row)).toString();
    return out;
}

using Notices = QList<QList<QVariant>>;
} // namespace

class SortedListModelTest : public QObject {
    Q_OBJECT

private slots:
    void keepsSortedAndFreeOfDuplicates() {
        SortedListModel<Profile> model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy notices(&model, &SortedListModelSignals::contentsChanged);
        model.addElement({"mosquitto", 1});
        model.addElement({"hivemq", 2});
        model.addElement({"local", 3});
        QCOMPARE(shown(model), (QStringList{"hivemq", "local", "mosquitto"}));
        // Each of the three additions was new, so each fired once.
        QCOMPARE(notices.size(), 3);
        QCOMPARE(notices.last(), (QList<QVariant>{0, 3})); // the size itself, as the listeners expect
        // an equal element changes nothing and fires nothing
        model.addElement({"local", 99});
        QCOMPARE(model.getSize(), 3);
        // The id is still 3, not 99: the element already in the list stays and the newcomer is
        // dropped.
        QCOMPARE(model.getElementAt(1).id, 3);
        QCOMPARE(notices.size(), 3);
        // addAll fires even when nothing changed
        model.addAll({{"local", 7}, {"hivemq", 8}});
        QCOMPARE(notices.size(), 4);
        QCOMPARE(model.getSize(), 3);
        // Found by name alone; no stored profile has the id 0.
        QVERIFY(model.contains({"hivemq", 0}));
        QCOMPARE(model.firstElement().name, QString("hivemq"));
        QCOMPARE(model.lastElement().name, QString("mosquitto"));
        QStringList walked;
        // Iterating over the model gives the same sorted order as its rows.
        for (const Profile& p : model)
            walked << p.name;
        QCOMPARE(walked, shown(model));
    }

    void removals() {
        SortedListModel<Profile> model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy notices(&model, &SortedListModelSignals::contentsChanged);
        // An empty list answers false for a position, whereas a filled one raises an error for a
        // position it does not have, as remove(5) does further down.
        QVERIFY(!model.remove(0)); // empty: false, nothing fired
        QCOMPARE(notices.size(), 0);
        model.addAll({{"a"}, {"b"}, {"c"}});
        QVERIFY(model.remove(2));
        QCOMPARE(shown(model), (QStringList{"a", "b"}));
        // Removing an unknown element is a plain false, not an error.
        QVERIFY(!model.removeElement({"zz"}));
        QVERIFY(model.removeElement({"a"}));
        QCOMPARE(shown(model), QStringList{"b"});
        // Drops the notices from the steps above, so the count that follows belongs to clear()
        // alone.
        notices.clear();
        model.clear();
        QCOMPARE(notices.size(), 1);
        // The second argument is the size after the change, here 0.
        QCOMPARE(notices.first(), (QList<QVariant>{0, 0}));
        QCOMPARE(model.getSize(), 0);
    }

    void badPositionsAndEmptyModelRaiseClearErrors() {
        SortedListModel<Profile> model;
        model.addAll({{"a"}, {"b"}});
        // With two elements the valid positions are 0 and 1, so 2 is the first one past the end.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.getElementAt(2));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.getElementAt(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.remove(5));
        QCOMPARE(shown(model), (QStringList{"a", "b"})); // untouched
        model.clear();
        try {
            model.firstElement();
            QFAIL("firstElement on an empty model must raise");
        } catch (const std::out_of_range& e) {
            // The message has to say that the list is empty, not just that a position was wrong.
            QVERIFY(QString::fromStdString(e.what()).contains("empty"));
        }
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.lastElement());
    }

    void textElements() {
        SortedListModel<QString> model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addAll({"beta", "Alpha", "alpha"});
        QCOMPARE(model.data(model.index(0)).toString(), QString("Alpha"));
        // Comparison is by character code, so "Alpha" and "alpha" are different elements and both
        // stay, the capital first.
        QCOMPARE(model.elements(), (QList<QString>{"Alpha", "alpha", "beta"}));
    }
};

TOLVEX_TEST_MAIN_CORE(SortedListModelTest)
#include "SortedListModelTest.moc"
