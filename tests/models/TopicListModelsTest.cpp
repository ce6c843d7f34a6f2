/*
 * Exercises the table models behind lists of topics: two that share the base CellTableModel, for
 * reordering, removing and replacing rows, and one with a single column whose title comes from a
 * language bundle. Small tables are built from letters, changed through the models' own methods
 * and read back both directly and through Qt's index and role interface. Model testers and signal
 * spies check that what a view is told agrees with what the cells hold.
 */
#include "support/TestMain.h"

#include "models/ListOfDiscoveredTopicsModel.h"
#include "models/OrganizeFavoritesModel.h"
#include "models/OrganizeTopicsModel.h"
#include "objects/OpenTopicAttributes.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using Cells = CellTableModel::Cells;

// Rows of one text column each, named by the letters of `names`.
Cells letterRows(const QString& names) {
    Cells rows;
    // The second value is the letter's character code, for example {"a", 97}. It ties each row's
    // second cell to its first, so a test can see whether a whole row moved.
    for (const QChar c : names)
        rows.append({QString(c), int(c.unicode())});
    return rows;
}

QString order(const CellTableModel& model) {
    // Joins the first column into one string, so that a row order can be compared as "bac".
    QString out;
    for (int r = 0; r < model.getRowCount(); ++r)
        out += model.getValueAt(r, 0).toString();
    return out;
}

} // namespace

class TopicListModelsTest : public QObject {
    Q_OBJECT

private slots:
    void rowEdits_data();
    void rowEdits();
    void cellsMoveWithTheirRow();
    void valueBeyondTheColumns();
    void columnClassAndPictures();
    void favouriteCellShowsItsTopic();
    void setAllDataKeepsColumns();
    void removeRowKeepsOwnerCopy();
    void discoveredTopicsModel();
    void discoveredTopicsHeaderFollowsBundle();
};

// Each data row gives the letters to start from, one operation with its row, and the letters
// expected afterwards. Operations on rows that do not exist, or that have no neighbour to swap
// with, must leave the letters as they were.
void TopicListModelsTest::rowEdits_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");

    QTest::newRow("up from the middle") << "abc"
                                        << "up" << 1 << "bac";
    QTest::newRow("up from the last") << "abc"
                                      << "up" << 2 << "acb";
    QTest::newRow("up from the first is a no-op") << "abc"
                                                  << "up" << 0 << "abc";
    // Row 3 is one past the last row of "abc". It has a neighbour above it, but no row of its own
    // to move.
    QTest::newRow("up beyond the table is a no-op") << "abc"
                                                    << "up" << 3 << "abc";
    QTest::newRow("down from the first") << "abc"
                                         << "down" << 0 << "bac";
    QTest::newRow("down from the middle") << "abc"
                                          << "down" << 1 << "acb";
    QTest::newRow("down from the last is a no-op") << "abc"
                                                   << "down" << 2 << "abc";
    // Row -1 would have row 0 as its lower neighbour, so the lower bound needs its own check.
    QTest::newRow("down from a negative row is a no-op") << "abc"
                                                         << "down" << -1 << "abc";
    QTest::newRow("remove the first") << "abc"
                                      << "remove" << 0 << "bc";
    QTest::newRow("remove the middle") << "abc"
                                       << "remove" << 1 << "ac";
    QTest::newRow("remove the last") << "abc"
                                     << "remove" << 2 << "ab";
    QTest::newRow("remove the only row") << "a"
                                         << "remove" << 0 << "";
    QTest::newRow("remove outside is a no-op") << "ab"
                                               << "remove" << 5 << "ab";
}

void TopicListModelsTest::rowEdits() {
    QFETCH(QString, rows);
    QFETCH(QString, op);
    QFETCH(int, row);
    QFETCH(QString, expected);

    OrganizeFavoritesModel favorites({"Topic", "Code"}, letterRows(rows));
    OrganizeTopicsModel topics({"Topic", "Code"}, letterRows(rows));
    // The casts give both entries one pointer type, so the same steps run on both models through
    // the base class.
    for (CellTableModel* model : {static_cast<CellTableModel*>(&favorites), static_cast<CellTableModel*>(&topics)}) {
        // Made anew for each model before the change, so it sees the signals of the operation. In
        // Fatal mode a broken model rule ends the program instead of failing one test.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        if (op == "up")
            model->moveUp(row);
        else if (op == "down")
            model->moveDown(row);
        else
            model->removeRow(row);
        QCOMPARE(order(*model), expected);
        // One letter stands for one row, so the length of the expected text is the row count.
        QCOMPARE(model->rowCount(), int(expected.size()));
        QCOMPARE(model->columnCount(), 2);
    }
}

void TopicListModelsTest::cellsMoveWithTheirRow() {
    OrganizeFavoritesModel model({"Topic", "Code"}, letterRows("xyz"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Moves must be announced as row moves, not as a reset, so that a view can keep its selection
    // on the row that moved.
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    // xyz becomes yxz, and the second call moves x on to give yzx.
    model.moveDown(0);
    model.moveDown(1);
    QCOMPARE(moved.count(), 2);
    QCOMPARE(order(model), QString("yzx"));
    // The code of x arrived in row 2 together with its letter, so the whole row moved and not just
    // the first cell.
    QCOMPARE(model.getValueAt(2, 1).toInt(), int('x'));
    QCOMPARE(model.data(model.index(2, 1)).toInt(), int('x'));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Setting a value from code works although the cell is not editable; the flags checked below
    // concern editing by the user in a view.
    model.setValueAt(QString("w"), 1, 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.getValueAt(1, 0).toString(), QString("w"));
    QVERIFY(!model.isCellEditable(1, 0));
    QVERIFY(!(model.flags(model.index(1, 0)) & Qt::ItemIsEditable));
}

// A row may carry more values than there are columns; changing one that is not shown is no change
// of the table's cells.
void TopicListModelsTest::valueBeyondTheColumns() {
    // One title but two values per row, so the second value has no index in the model.
    OrganizeTopicsModel model({"Topic"}, Cells{{QString("a"), 1}, {QString("b"), 2}});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The value is stored and can be read back with getValueAt, but a dataChanged signal would
    // have to name an index that does not exist.
    model.setValueAt(5, 1, 1);
    QCOMPARE(model.getValueAt(1, 1).toInt(), 5);
    QCOMPARE(changed.count(), 0);
    model.setValueAt(QString("c"), 1, 0);
    QCOMPARE(changed.count(), 1);
    // The first argument of dataChanged is the top left index of the changed range.
    QCOMPARE(changed.first().at(0).value<QModelIndex>(), model.index(1, 0));
}

void TopicListModelsTest::columnClassAndPictures() {
    // A QPixmap needs a GUI application object, so this test cannot run with a plain core
    // application.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::green);
    const QIcon icon(pixmap);
    const Cells rows = {{QVariant::fromValue(icon), QString("a/b"), QString("Local")},
                        {QVariant::fromValue(icon), QString("c/d"), QString("Remote")}};
    OrganizeFavoritesModel model({"", "Object Name", "MQTT Broker Profile"}, rows);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // The column class is the type of the values held in that column, here an icon and a string.
    QCOMPARE(model.getColumnClass(0), QMetaType::fromType<QIcon>());
    QCOMPARE(model.getColumnClass(1), QMetaType::fromType<QString>());
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("MQTT Broker Profile"));
    QCOMPARE(model.getColumnName(1), QString("Object Name"));
    // The picture column is drawn as a decoration and has no text.
    QCOMPARE(model.data(model.index(0, 0), Qt::DecorationRole).typeId(), int(QMetaType::QIcon));
    // Without a display value a view draws just the picture and no text beside it.
    QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
    QCOMPARE(model.data(model.index(1, 2)).toString(), QString("Remote"));

    // The constructor also takes the cells first and the titles second. With no rows there is no
    // value to take a type from, so the column class is invalid, while the column count still
    // follows the titles.
    OrganizeFavoritesModel empty(Cells(), {"A"});
    QVERIFY(!empty.getColumnClass(0).isValid());
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(empty.columnCount(), 1);
}

void TopicListModelsTest::favouriteCellShowsItsTopic() {
    // One cell holds a whole object. The display role gives its topic as text, and the user role
    // gives the object back, so that a caller can get at the profile name and id which the text
    // does not show.
    const OpenTopicAttributes ota("a/b", "Local", 7, 2, true);
    OrganizeFavoritesModel model(Cells{{QVariant::fromValue(ota), QString("Local")}},
                                 QStringList{"Object Name", "Profile"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString("a/b"));
    QCOMPARE(model.getColumnClass(0), QMetaType::fromType<OpenTopicAttributes>());
    const OpenTopicAttributes back = model.data(model.index(0, 0), Qt::UserRole).value<OpenTopicAttributes>();
    QCOMPARE(back.getBrkrProfileName(), QString("Local"));
    QCOMPARE(back.getBrkrId(), 7);
    QCOMPARE(model.getColumnName(0), QString("Object Name"));
}

void TopicListModelsTest::setAllDataKeepsColumns() {
    OrganizeTopicsModel model({"Topic String"}, letterRows("ab"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Replaces the rows and leaves the titles alone, even when the new list is longer or, as
    // below, empty.
    model.setAllData(letterRows("pqrs"));
    QCOMPARE(order(model), QString("pqrs"));
    QCOMPARE(model.getColumnName(0), QString("Topic String"));
    model.setAllData(Cells());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 1);
}

void TopicListModelsTest::removeRowKeepsOwnerCopy() {
    // The caller's list is compared after the removal: the model works on its own rows, so the
    // list still has three while the model has two.
    const Cells owner = letterRows("abc");
    OrganizeTopicsModel model({"Topic"}, owner);
    model.removeRow(1);
    QCOMPARE(order(model), QString("ac"));
    QCOMPARE(owner.size(), 3);
    QCOMPARE(model.getCells().size(), 2);
}

void TopicListModelsTest::discoveredTopicsModel() {
    const auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale(QLocale::English));
    ListOfDiscoveredTopicsModel model({{QString("a/b")}, {QString("c/#")}}, labels);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    QCOMPARE(model.getColumnName(0), QString("Topic String"));
    // Asking for a column that does not exist gives a null string, not a repeated or default
    // title.
    QVERIFY(model.getColumnName(1).isNull());
    QCOMPARE(model.getColumnCount(), 1);
    QCOMPARE(model.getRowCount(), 2);
    QCOMPARE(model.getValueAt(1, 0).toString(), QString("c/#"));
    // Row 2 and column 1 are each the first index outside the two rows and one column. A cell
    // there is an invalid value, and a whole row there is an empty list.
    QVERIFY(!model.getValueAt(2, 0).isValid());
    QVERIFY(!model.getValueAt(0, 1).isValid());
    QCOMPARE(model.getRowData(0), ListOfDiscoveredTopicsModel::Row{QString("a/b")});
    QVERIFY(model.getRowData(5).isEmpty());
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));

    // The two former rows are replaced, not added to.
    model.setTableData({{QString("x")}});
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString("x"));
    model.removeAll();
    QCOMPARE(model.getRowCount(), 0);

    // A model built without rows still has its one column, so a view can show the title above an
    // empty list.
    ListOfDiscoveredTopicsModel unset(labels);
    QCOMPARE(unset.rowCount(), 0);
    QCOMPARE(unset.columnCount(), 1);
}

void TopicListModelsTest::discoveredTopicsHeaderFollowsBundle() {
    // The bundle is written to a temporary folder, so the titles checked below depend on these two
    // files and not on the program's own texts.
    QTemporaryDir dir;
    for (const auto& [name, text] :
         {std::pair<QString, QByteArray>{"Lang.properties", "dialog.topicstring=Topic String\n"},
          {"Lang_de.properties", "dialog.topicstring=Topic-Zeichenfolge\n"}}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file object ends with each pass of the loop, which closes the file and writes out
        // its text before a bundle is loaded.
        f.write(text);
    }
    // German finds Lang_de.properties. There is no file for French, so its title comes from the
    // base file Lang.properties.
    const ListOfDiscoveredTopicsModel german(LanguageBundle::loadFrom(dir.filePath("Lang"), QLocale(QLocale::German)));
    const ListOfDiscoveredTopicsModel french(LanguageBundle::loadFrom(dir.filePath("Lang"), QLocale(QLocale::French)));
    QCOMPARE(german.headerData(0, Qt::Horizontal).toString(), QString("Topic-Zeichenfolge"));
    QCOMPARE(french.headerData(0, Qt::Horizontal).toString(), QString("Topic String"));
}

// The GUI form of the main function is needed here because of the pixmap and icons in the picture
// test.
TOLVEX_TEST_MAIN_GUI(TopicListModelsTest)
#include "TopicListModelsTest.moc"
