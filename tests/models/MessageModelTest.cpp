/*
 * Exercises a table model that keeps messages as rows and cuts their payloads into data columns of
 * a fixed size, with as many columns as the longest payload so far needs. Messages enter through
 * addArrivedRows(), at the top or at the end, and the helpers read the result back either with the
 * model's own getters or through index() and data() as a view does. Columns grow with a longer
 * arrival or replacement, survive the removal of the row that needed them, and go when removeAll()
 * is called. The last tests follow heldBytes(), where rows of one topic share a single topic text
 * that is counted once.
 */
#include "support/TestMain.h"

#include "models/MessageModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

// The default topic puts messages under one shared topic text unless a test names another, which
// the byte counts further down depend on.
MyMqttMessage message(const QByteArray& payload, const QString& topic = "a/b") {
    return MyMqttMessage(topic, payload, 1, false, 7, false, "UTC", QDateTime::currentDateTimeUtc());
}

LanguageBundle::Ptr english() {
    return LanguageBundle::load(LanguageBundle::MAIN, QLocale(QLocale::English));
}

// Walks the model's own column count, so a missing or surplus column fails the list comparison as
// well as a wrong title.
QStringList titles(const MessageModel& model) {
    QStringList out;
    for (int c = 0; c < model.getColumnCount(); ++c)
        out << model.getColumnName(c);
    return out;
}

// toString() turns an invalid value into empty text, so a test that must tell "no such cell" from
// "empty cell" checks isValid() itself.
QStringList rowTexts(const MessageModel& model, int row) {
    QStringList out;
    for (int c = 0; c < model.getColumnCount(); ++c)
        out << model.getValueAt(row, c).toString();
    return out;
}

// One arrival, through the road the topic view takes.
void arrive(MessageModel& model, const MyMqttMessage& message, bool atTop) {
    model.addArrivedRows({message}, atTop);
}

QVariant cell(const MessageModel& model, int row, int col) {
    return model.data(model.index(row, col));
}

// Starts without rows and without header columns; those appear after setMPStatus(true, ...).
// columnSize is the width of one data column, so 50 gives "Data 1 - 50", "Data 51 - 100" and so
// on.
std::unique_ptr<MessageModel> newModel(int columnSize = 50) {
    return std::make_unique<MessageModel>(QList<MyMqttMessage>{}, false, QList<int>{0, 1, 2, 3, 4, 5, 6, 7}, columnSize,
                                          BrokerProfileObject(), english());
}

} // namespace

class MessageModelTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with dataColumns() by the _data suffix and runs that test once per row;
    // names and types here must match its QFETCH lines.
    void dataColumns_data() {
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<int>("columnSize");
        QTest::addColumn<QStringList>("expectedTitles");
        // The count is the longest length divided by the size, rounded up: 120 / 50 gives 3. The
        // last title names the full slice, 101 - 150, though the payload ends at 120.
        QTest::newRow("120 then 30") << QList<int>{120, 30} << 50
                                     << QStringList{"Data 1 - 50", "Data 51 - 100", "Data 101 - 150"};
        // 100 / 50 is exactly 2, so no empty third column may follow.
        QTest::newRow("exact multiple") << QList<int>{100} << 50 << QStringList{"Data 1 - 50", "Data 51 - 100"};
        QTest::newRow("one byte") << QList<int>{1} << 50 << QStringList{"Data 1 - 50"};
        QTest::newRow("empty payload") << QList<int>{0} << 50 << QStringList{};
        // A size below 1 is raised to 1, which avoids a division by zero and makes two bytes fill
        // two columns.
        QTest::newRow("size 0 taken as 1") << QList<int>{2} << 0 << QStringList{"Data 1 - 1", "Data 2 - 2"};
        QTest::newRow("negative size taken as 1") << QList<int>{1} << -5 << QStringList{"Data 1 - 1"};
        QTest::newRow("shorter later adds nothing")
            << QList<int>{60, 10, 20} << 50 << QStringList{"Data 1 - 50", "Data 51 - 100"};
    }
    void dataColumns() {
        QFETCH(QList<int>, lengths);
        QFETCH(int, columnSize);
        QFETCH(QStringList, expectedTitles);
        auto model = newModel(columnSize);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int length : lengths)
            arrive(*model, message(QByteArray(length, 'x')), true);
        QCOMPARE(titles(*model), expectedTitles);
        // An empty payload still adds its row, even when the model has no column to show it in.
        QCOMPARE(model->getRowCount(), lengths.size());
    }

    void cellTexts() {
        auto model = newModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // 120 bytes split as 50, 50 and 20, with a different letter per slice so that a shifted
        // boundary shows in the text.
        const QByteArray longer = QByteArray(50, 'a') + QByteArray(50, 'b') + QByteArray(20, 'c');
        arrive(*model, message(longer), false);
        arrive(*model, message(QByteArray(30, 'z')), false);
        QCOMPARE(rowTexts(*model, 0), (QStringList{QString(50, 'a'), QString(50, 'b'), QString(20, 'c')}));
        QCOMPARE(rowTexts(*model, 1), (QStringList{QString(30, 'z'), "", ""}));
        // Two rows and three columns exist, so row 2 and column 3 are the first past the end and
        // give invalid values, unlike the empty texts of the shorter row.
        QVERIFY(!model->getValueAt(2, 0).isValid());
        QVERIFY(!model->getValueAt(0, 3).isValid());
    }

    void topAndEndInsertion() {
        auto model = newModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Both spies are set before the first arrival so that its signals are counted too.
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        arrive(*model, message("first"), true);
        arrive(*model, message("second"), true);
        arrive(*model, message("last"), false);
        QCOMPARE(model->getMessageText(0).value(), QString("second"));
        QCOMPARE(model->getMessageText(1).value(), QString("first"));
        QCOMPARE(model->getMessageText(2).value(), QString("last"));
        QCOMPARE(inserted.count(), 3);
        // Argument 1 of rowsInserted is the first new row: 0 for the insertion at the top, 2 for
        // the one appended after two rows.
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(2).at(1).toInt(), 2);
        QCOMPARE(reset.count(), 0); // an arrival never resets the model
    }

    // Batches at the top and at the end, in either order first, then removals and a replacement: the
    // rows read as a list kept by hand would.
    void mixedArrivalsRemovalsAndReplacement_data() {
        QTest::addColumn<bool>("firstAtTop");
        QTest::newRow("top first") << true;
        QTest::newRow("end first") << false;
    }

    void mixedArrivalsRemovalsAndReplacement() {
        QFETCH(bool, firstAtTop);
        auto model = newModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<QByteArray> expected;
        // Runs on across batches, so no two payloads are equal and a misplaced row can't go
        // unnoticed.
        int next = 0;
        const auto batch = [&](int count, bool atTop) {
            QList<MyMqttMessage> messages;
            for (int i = 0; i < count; ++i) {
                const QByteArray payload = QByteArray::number(next++);
                messages << message(payload);
                // Prepending one by one reverses a batch: 0, 1, 2 added at the top read 2, 1, 0,
                // and the model must give the same order.
                if (atTop)
                    expected.prepend(payload);
                else
                    expected.append(payload);
            }
            model->addArrivedRows(std::move(messages), atTop);
        };
        const auto rows = [&] {
            QList<QByteArray> out;
            for (int r = 0; r < model->getRowCount(); ++r)
                out << model->getMessage(r).value();
            return out;
        };
        // With the top first the rows become 2 1 0, then 2 1 0 3 4, then 8 7 6 5 2 1 0 3 4. With
        // the end first they finish as 4 3 0 1 2 5 6 7 8.
        batch(3, firstAtTop);
        batch(2, !firstAtTop);
        batch(4, firstAtTop);
        QCOMPARE(rows(), expected);
        // The arguments are first row and count. In the top-first run this takes 6, 5 and 2, a
        // range that spans two batches, and leaves 8 7 1 0 3 4.
        model->removeRows(2, 3);
        expected.remove(2, 3);
        QCOMPARE(rows(), expected);
        model->setMyMqttMessage(1, message("replaced"));
        expected[1] = "replaced";
        QCOMPARE(rows(), expected);
        QCOMPARE(model->getMyMqttMessage(1)->getPayload(), QByteArray("replaced"));
        QCOMPARE(model->getMDOnly(0).getDataLength(), int(expected.first().size()));
        // One more batch at the top shows that insertion still finds the right place after a
        // removal and a replacement.
        batch(2, true);
        QCOMPARE(rows(), expected);
    }

    void longerArrivalAddsColumnsWithoutReset() {
        auto model = newModel(10);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        arrive(*model, message(QByteArray(5, 'x')), true);
        // Set after the first arrival, so the column it brought isn't counted and the spy sees
        // just the growth.
        QSignalSpy columns(model.get(), &QAbstractItemModel::columnsInserted);
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        arrive(*model, message(QByteArray(35, 'y')), true);
        QCOMPARE(model->getColumnCount(), 4);
        QCOMPARE(columns.count(), 1);
        // 35 bytes at size 10 need 4 columns and one exists, so a single signal announces columns
        // 1 to 3.
        QCOMPARE(columns.at(0).at(1).toInt(), 1);
        QCOMPARE(columns.at(0).at(2).toInt(), 3);
        QCOMPARE(reset.count(), 0);
    }

    void removeAllDropsColumns() {
        auto model = newModel();
        arrive(*model, message(QByteArray(120, 'x')), true);
        model->removeAll();
        QCOMPARE(model->getColumnCount(), 0);
        // The longest length must go back to 0 as well; if 120 were remembered, the empty message
        // below would bring three columns back.
        QCOMPARE(model->getMaxMsgLength(), 0);
        arrive(*model, message(""), true);
        QCOMPARE(model->getColumnCount(), 0);
        arrive(*model, message("1"), true);
        QCOMPARE(titles(*model), QStringList{"Data 1 - 50"});
    }

    void removingLongestKeepsColumns() {
        auto model = newModel();
        arrive(*model, message(QByteArray(120, 'x')), true);
        arrive(*model, message("short"), true);
        // The second arrival went in at the top and pushed the long message down to row 1.
        // Removing it leaves "short", but the three columns stay.
        model->remove(1);
        QCOMPARE(model->getRowCount(), 1);
        QCOMPARE(model->getColumnCount(), 3);
    }

    void loadingRows() {
        auto model = newModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The longest payload sits in the middle, so the width has to come from the whole batch,
        // not from its first or last message: 70 bytes give 2 columns.
        model->addArrivedRows({message("a"), message(QByteArray(70, 'b')), message("c")}, false);
        QCOMPARE(model->getColumnCount(), 2);
        QCOMPARE(model->getMessageText(2).value(), QString("c"));
        // A longer payload added to a model with rows gets its columns too.
        model->addArrivedRows({message(QByteArray(160, 'd'))}, false);
        QCOMPARE(model->getColumnCount(), 4);
        // Bytes 151 to 160 fall into the fourth slice, which leaves ten letters for the last cell.
        QCOMPARE(model->getValueAt(3, 3).toString(), QString(10, 'd'));
    }

    void multiByteCharacters() {
        auto model = newModel();
        const QByteArray payload = QString(30, QChar(0x00e9)).toUtf8(); // 60 bytes, 30 characters
        QCOMPARE(payload.size(), 60);
        arrive(*model, message(payload), true);
        // Columns are counted in bytes but cells are cut in characters: 60 bytes make two columns,
        // while the 30 characters fit into the first cell and leave the second empty. A cut at 50
        // bytes would have shown 25 characters there.
        QCOMPARE(model->getColumnCount(), 2);
        QCOMPARE(model->getValueAt(0, 0).toString(), QString(30, QChar(0x00e9)));
        QCOMPARE(model->getValueAt(0, 1).toString(), QString());
    }

    void headerColumns() {
        auto model = newModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        MyMqttMessage m = message("hello", "x/y");
        // Changed from the helper's 1, so the QoS cell has to come from this message.
        m.setQoS(2);
        arrive(*model, m, true);
        // The numbers choose header fields and their order: 8 is the topic, 4 the QoS. They stand
        // before the data, so the first payload slice moves from column 0 to column 2.
        model->setMPStatus(true, {8, 4});
        QCOMPARE(titles(*model), (QStringList{"Topic String", "QoS", "Data 1 - 50"}));
        QCOMPARE(rowTexts(*model, 0), (QStringList{"x/y", "2", "hello"}));
        QCOMPARE(model->columnCount(), 3);
        QCOMPARE(cell(*model, 0, 2).toString(), QString("hello"));
        // The flag alone decides: the same list is passed again, yet the header columns go.
        model->setMPStatus(false, {8, 4});
        QCOMPARE(titles(*model), QStringList{"Data 1 - 50"});
    }

    void dataSlicesAndAccessors() {
        auto model = newModel(4);
        // Ten bytes at size 4 give "abcd", "efgh" and "ij"; the two-byte message after it fills
        // just its first cell.
        arrive(*model, message("abcdefghij"), true);
        arrive(*model, message("xy"), false);
        QCOMPARE(model->columnCount(), 3);
        QCOMPARE(cell(*model, 0, 2).toString(), QString("ij"));
        QCOMPARE(cell(*model, 1, 0).toString(), QString("xy"));
        QVERIFY(cell(*model, 1, 1).toString().isEmpty());
        QVERIFY(!cell(*model, 2, 0).isValid());
        // Row 5 doesn't exist; the getter by value answers with an empty optional and the one by
        // pointer with null, so callers have to test before use.
        QVERIFY(!model->getMessage(5).has_value());
        QVERIFY(model->getMyMqttMessage(5) == nullptr);
        QCOMPARE(model->getMyMqttMessage(1)->getPayload(), QByteArray("xy"));
    }

    void freshHeaderBeyondRows() {
        auto model = newModel();
        // With no row to read, a fresh header comes back instead of a failure: empty topic, QoS 2,
        // id 1 and today's date in UTC.
        const MessageHeaderAndPropertyOnly header = model->getMDOnly(0);
        QCOMPARE(header.getTopicString(), QString());
        QCOMPARE(header.getQoS(), 2);
        QCOMPARE(header.getId(), 1);
        QCOMPARE(header.getReceivedDate(), QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd"));
    }

    void replacingARow() {
        auto model = newModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        arrive(*model, message("short"), true);
        // A replacement widens the table just as an arrival does: 80 bytes need a second column.
        model->setMyMqttMessage(0, message(QByteArray(80, 'q')));
        QCOMPARE(model->getColumnCount(), 2);
        // Row 3 is past the end, so the call changes nothing and doesn't append.
        model->setMyMqttMessage(3, message("ignored"));
        QCOMPARE(model->getRowCount(), 1);
    }

    // Rows of one topic share one topic text, counted once; every road out gives back what came in.
    void rowsShareTheirTopicAndCountIt() {
        auto model = newModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<MyMqttMessage> batch;
        // Odd rows get "plant/one" and even rows "plant/two", three of each. Both texts have nine
        // characters, so one size per topic serves for both.
        for (int i = 0; i < 6; ++i) // each with a topic text of its own, as from a worker of a wildcard
            batch << message(QByteArray(100, 'x'), QString::fromLatin1(i % 2 ? "plant/one" : "plant/two"));
        // Measured before the batch is moved into the model. Subtracting the size of an equal
        // message without a topic leaves the bytes of the topic text alone.
        const qint64 record = batch.first().sizeInBytes();
        const qint64 topic = record - message(QByteArray(100, 'x'), QString()).sizeInBytes();
        QVERIFY(topic > 0);
        // A shared topic costs its text plus the QString object that holds it.
        const qint64 perTopic = qint64(sizeof(QString)) + topic;
        model->addArrivedRows(std::move(batch), false);
        // Compares addresses, not characters: equal text in separate buffers would fail here.
        QCOMPARE(model->getMyMqttMessage(0)->getTopicString().constData(),
                 model->getMyMqttMessage(2)->getTopicString().constData());
        QCOMPARE(model->getMyMqttMessage(1)->getTopicString().constData(),
                 model->getMyMqttMessage(5)->getTopicString().constData());
        QCOMPARE(model->heldBytes(), 6 * (record - topic) + 2 * perTopic);

        // Takes one row of each topic and leaves rows of both, so four records remain but still
        // two topic texts.
        model->removeRows(1, 2);
        QCOMPARE(model->heldBytes(), 4 * (record - topic) + 2 * perTopic);
        // A replacement of another topic: its text is shared from then on, counted once.
        const qint64 elsewhere = message(QByteArray(100, 'y'), QString::fromLatin1("elsewhere")).sizeInBytes();
        model->setMyMqttMessage(0, message(QByteArray(100, 'y'), QString::fromLatin1("elsewhere")));
        // Row 0 leaves three old records, and both old topics are still in use. The new record's
        // size already includes its topic text, so just the QString object is added for the third
        // topic.
        QCOMPARE(model->heldBytes(), 3 * (record - topic) + 2 * perTopic + qint64(sizeof(QString)) + elsewhere);
        model->removeAll();
        QCOMPARE(model->heldBytes(), qint64(0));
    }

    // Removals large enough to be freed elsewhere take the right rows and give back their count.
    void largeRemovalsCountRight() {
        auto model = newModel();
        QList<MyMqttMessage> batch;
        // The payload is the row's own number, so the text read after a removal tells which rows
        // were taken.
        for (int i = 0; i < 5000; ++i)
            batch << message(QByteArray::number(i));
        const qint64 topic = message("x").sizeInBytes() - message("x", QString()).sizeInBytes();
        const qint64 perTopic = qint64(sizeof(QString)) + topic;
        // Sums the rows one by one because payloads run from one to four digits and records differ
        // in size. The shared topic is added once, even when no row is left.
        const auto expected = [&] {
            qint64 bytes = perTopic;
            for (int r = 0; r < model->getRowCount(); ++r)
                bytes += model->getMyMqttMessage(r)->sizeInBytes() - topic;
            return bytes;
        };
        model->addArrivedRows(std::move(batch), false);
        QCOMPARE(model->heldBytes(), expected());
        // Takes rows 1000 to 3999, so 999 stays in place and 4000 moves up to row 1000.
        model->removeRows(1000, 3000);
        QCOMPARE(model->getRowCount(), 2000);
        QCOMPARE(model->getMessage(999).value(), QByteArray("999"));
        QCOMPARE(model->getMessage(1000).value(), QByteArray("4000"));
        QCOMPARE(model->heldBytes(), expected());
        model->removeRows(0, 2000);
        QCOMPARE(model->getRowCount(), 0);
        // Removing the last rows by range keeps the topic text and its count; removeAll() is what
        // brings the total down to 0.
        QCOMPARE(model->heldBytes(), perTopic);
        model->removeAll();
        QCOMPARE(model->heldBytes(), qint64(0));
    }
};

TOLVEX_TEST_MAIN_CORE(MessageModelTest)
#include "MessageModelTest.moc"
