/*
 * Checks how backup files are written and read, using a separate SQL connection as a witness so
 * that a mistake made alike in writer and reader still shows. The helpers fix the order of calls:
 * a writer optionally creates the file, opens it, prepares the insert, adds messages and closes; a
 * reader opens read-only, counts, prepares the select and fetches by offset counted from 0. Around
 * these round trips the tests probe the borders of read and commit batches, offsets without a row,
 * damaged or oddly built files, and writes that are refused. The tests share one temporary
 * directory, each choosing its own file name or replacing the file it finds.
 */
#include "support/TestMain.h"

#include "db/BackupFileDB.h"
#include "support/RecordingBoxes.h"
#include "support/SqliteProbe.h"

#include <QFile>
#include <QTemporaryDir>

using tolvex::test::RecordingBoxes;
using tolvex::test::SqliteProbe;

namespace {

// The parts of a message that the tests vary and expect to find again in the file; makeMessage()
// fills in the rest with fixed values.
struct Row {
    QByteArray payload;
    int qos;
    bool retained;
    bool withProperties;
};

MyMqttMessage makeMessage(const Row& row) {
    MyMqttMessage m(QStringLiteral("t/1"), row.payload, row.qos, row.retained, 7, true, QStringLiteral("UTC"),
                    QDateTime::currentDateTimeUtc());
    // Without this step the message has no property object at all, which the file must show as
    // NULL and not as an empty block.
    if (row.withProperties) {
        auto props = std::make_shared<MqttProperties>();
        props->addString(MqttProperties::ContentType, QStringLiteral("text/plain"));
        props->addUserProperty(QStringLiteral("k"), QStringLiteral("v"));
        m.setProperties(props);
    }
    return m;
}

// The language is fixed to English so that texts such as the title "Error" do not depend on the
// machine's locale.
LanguageBundle::Ptr labels() {
    return LanguageBundle::load(QString::fromLatin1(LanguageBundle::MAIN), QLocale(QLocale::English));
}

// With fresh set to false the file is opened as it stands and the rows are added behind those
// already there.
void writeBackup(const QString& path, const QList<Row>& rows, bool fresh = true) {
    BackupFileDB db(path, QStringLiteral("UTC"), labels(), nullptr);
    if (fresh)
        db.createBackupFile();
    db.openDB();
    // Has to come after opening and before the first row: addMessageToDB() throws when no insert
    // has been prepared.
    db.handlePrepareForInsert();
    for (const Row& row : rows) {
        const MyMqttMessage m = makeMessage(row);
        QVERIFY(db.addMessageToDB(m.getPayload(), MessageHeaderAndPropertyOnly(m)));
    }
    // Closing also commits the last, partly filled batch; finishInserts() is not called here, yet
    // the rows are there for the next reader.
    db.closeDB();
}

// An empty offsets list stands for all rows in order. An offset without a row adds nothing, so the
// result can be shorter than the list asked for.
QList<MyMqttMessage> readBackup(const QString& path, QList<int> offsets = {}) {
    BackupFileDB db(path, QStringLiteral("UTC"), labels(), nullptr);
    db.openDBReadOnly();
    const int count = db.rowCount();
    db.handlePrepareForSelect();
    if (offsets.isEmpty())
        for (int i = 0; i < count; ++i)
            offsets.append(i);
    QList<MyMqttMessage> out;
    for (int i : offsets)
        if (auto m = db.getNextMessage(i))
            out.append(*m);
    db.closeDB();
    return out;
}

} // namespace

// Backup files written and read by the access object, checked with an SQL connection of its own.
class BackupFileDBTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private slots:
    void writesTheExactTableAndRowsInOrder() {
        const QString file = path("three.vovuri");
        // Between them the rows cover the three QoS levels, both retained states, a message with
        // properties and an empty payload.
        const QList<Row> rows{{"first", 0, false, false}, {"second", 1, false, true}, {"", 2, true, false}};
        writeBackup(file, rows);

        SqliteProbe probe(file);
        QCOMPARE(probe.tables(), QStringList{"MQTT_MESSAGES"});
        // SQLite keeps the statement's text without its closing semicolon, so that ending is put
        // back before the comparison with the constant.
        QCOMPARE(probe.scalar("SELECT sql FROM sqlite_master WHERE name='MQTT_MESSAGES'").toString() + "; ",
                 QString::fromLatin1(BackupFileDB::CREATE_TABLE));
        // typeof() tells a blob from text or NULL. This matters most for the third row, whose
        // empty payload must be a blob of length zero.
        const auto stored = probe.rows("SELECT Retained, Mutable, QoS, Propertes, Data, typeof(Data) AS t, "
                                       "typeof(Propertes) AS pt FROM MQTT_MESSAGES ORDER BY rowid");
        QCOMPARE(stored.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(stored[i]["Data"].toByteArray(), rows[i].payload);
            QCOMPARE(stored[i]["t"].toString(), QStringLiteral("blob"));
            QCOMPARE(stored[i]["QoS"].toInt(), rows[i].qos);
            QCOMPARE(stored[i]["Retained"].toInt(), rows[i].retained ? 1 : 0);
            QCOMPARE(stored[i]["Mutable"].toInt(), 1);
            QCOMPARE(stored[i]["pt"].toString(), rows[i].withProperties ? QStringLiteral("blob") : "null");
        }
        // The MQTT 5 block: its length first, then content type (0x03) and the user property (0x26).
        const QByteArray block = stored[1]["Propertes"].toByteArray();
        // A length below 128 takes a single byte in MQTT 5. Here the content type needs 1 + 2 + 10
        // bytes and the user property 7, so the first byte is 20 in a block of 21.
        QCOMPARE(int(quint8(block[0])), block.size() - 1);
        QCOMPARE(int(quint8(block[1])), 0x03);
        // The explicit length 7 is needed because the literal holds zero bytes; without it the
        // array would end after 0x26.
        QVERIFY(block.contains(QByteArray("\x26\x00\x01k\x00\x01v", 7)));
    }

    void readsBackWhatWasStored() {
        const QString file = path("read.vovuri");
        const QList<Row> rows{{"a", 1, false, true}, {"", 2, true, false}, {"ccc", 0, false, false}};
        writeBackup(file, rows);
        const QList<MyMqttMessage> back = readBackup(file);
        QCOMPARE(back.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(back[i].getPayload(), rows[i].payload);
            QCOMPARE(back[i].getDataLength(), int(rows[i].payload.size()));
            QCOMPARE(back[i].getQoS(), rows[i].qos);
            QCOMPARE(back[i].isRetained(), rows[i].retained);
            QVERIFY(back[i].isMutable());
            QVERIFY(!back[i].isDuplicate());
            // The table has columns for retained, mutable, QoS, properties and data only, so the
            // topic and id given by makeMessage() do not come back.
            QCOMPARE(back[i].getId(), 0);
            QVERIFY(back[i].getTopicString().isEmpty());
            QCOMPARE(bool(back[i].getProperties()), rows[i].withProperties);
        }
        QCOMPARE(back[0].getProperties()->getContentType().value_or(QString()), QStringLiteral("text/plain"));
    }

    void readsAnyOffsetInAnyOrder() {
        const QString file = path("offsets.vovuri");
        QList<Row> rows;
        for (int i = 0; i < 10; ++i)
            rows.append({QByteArray::number(i), 1, false, false});
        writeBackup(file, rows);
        // Mixes a plain run (0, 1, 2), a jump ahead (7, 8), a jump back (3), another ahead (9) and
        // a return to the start.
        const QList<int> offsets{0, 1, 2, 7, 8, 3, 9, 0};
        const QList<MyMqttMessage> back = readBackup(file, offsets);
        QCOMPARE(back.size(), offsets.size());
        for (int i = 0; i < offsets.size(); ++i)
            QCOMPARE(back[i].getPayload(), QByteArray::number(offsets[i]));
    }

    // Rows come back whole and in stored order across the borders of what is read at once, also when
    // a jump back or forward lands inside rows already read.
    void readsInOrderAcrossBatchBorders_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("offsets");
        // The cases are derived from the constant, so they stay on the borders when the batch size
        // changes.
        const int n = BackupFileDB::READ_AHEAD;
        // The upper end is excluded: run(0, 3) gives 0, 1, 2.
        auto run = [](int from, int to) {
            QList<int> list;
            for (int i = from; i < to; ++i)
                list.append(i);
            return list;
        };
        QTest::newRow("one short of a batch") << n - 1 << run(0, n - 1);
        QTest::newRow("one batch") << n << run(0, n);
        QTest::newRow("one past a batch") << n + 1 << run(0, n + 1);
        QTest::newRow("two batches and one") << 2 * n + 1 << run(0, 2 * n + 1);
        // After offsets 0 to 4 the read returns to 2, which was already fetched, and then runs
        // over the border at n to the last row, n + 9.
        QTest::newRow("jump back into the batch") << n + 10 << run(0, 5) + run(2, n + 10);
        QTest::newRow("jump ahead across a border") << 2 * n + 3 << run(0, 3) + run(n - 1, 2 * n + 3);
        // The last row is n + 1, so n + 2 and n + 5 give nothing; the reads of 1 and 2 show that
        // the misses did not end the reading.
        QTest::newRow("past the end then on") << n + 2 << run(0, n + 2) + QList<int>{n + 2, n + 5, 1, 2};
        QTest::newRow("past the end inside a batch then on")
            << n + 10 << run(0, 2) + QList<int>{n + 20} + run(2, n + 10);
    }

    void readsInOrderAcrossBatchBorders() {
        QFETCH(int, rows);
        QFETCH(QList<int>, offsets);
        const QString file = path("batches.vovuri");
        QList<Row> stored;
        // The periods 3, 2 and 5 make the flags repeat only after 30 rows, so a row mixed up with
        // a neighbour is noticed. Row 5, for instance, has QoS 2, is not retained and carries
        // properties.
        for (int i = 0; i < rows; ++i)
            stored.append({QByteArray::number(i), i % 3, i % 2 == 0, i % 5 == 0});
        writeBackup(file, stored);
        const QList<MyMqttMessage> back = readBackup(file, offsets);
        // Offsets past the last row are dropped, as readBackup() drops them; the remaining ones
        // keep their order and repetitions.
        QList<int> expected;
        for (int i : offsets)
            if (i < rows)
                expected.append(i);
        QCOMPARE(back.size(), expected.size());
        for (int k = 0; k < expected.size(); ++k) {
            const Row& row = stored[expected[k]];
            QCOMPARE(back[k].getPayload(), row.payload);
            QCOMPARE(back[k].getQoS(), row.qos);
            QCOMPARE(back[k].isRetained(), row.retained);
            QCOMPARE(bool(back[k].getProperties()), row.withProperties);
        }
    }

    void nothingOutsideTheRows() {
        const QString file = path("end.vovuri");
        writeBackup(file, {{"x", 1, false, false}, {"y", 1, false, false}});
        BackupFileDB db(file, "UTC", labels(), nullptr);
        db.openDBReadOnly();
        QCOMPARE(db.rowCount(), 2);
        db.handlePrepareForSelect();
        QVERIFY(!db.getNextMessage(-1));
        QCOMPARE(db.getNextMessage(0)->getPayload(), QByteArray("x"));
        // A refused offset between two good ones must not shift the position: the next read, of 1,
        // still has to give "y".
        QVERIFY(!db.getNextMessage(-1));
        QCOMPARE(db.getNextMessage(1)->getPayload(), QByteArray("y"));
        QVERIFY(!db.getNextMessage(2));
        QVERIFY(!db.getNextMessage(5));
        QVERIFY(!db.getNextMessage(-1));
        QCOMPARE(db.getNextMessage(0)->getPayload(), QByteArray("x"));
    }

    void createReplacesAndAppendAdds() {
        const QString file = path("replace.vovuri");
        writeBackup(file, {{"old1", 1, false, false}, {"old2", 1, false, false}});
        // Passing false skips the creation step, so these three rows follow the two old ones.
        writeBackup(file, {{"new1", 1, false, false}, {"new2", 1, false, false}, {"new3", 1, false, false}}, false);
        QList<QByteArray> payloads;
        for (const auto& m : readBackup(file))
            payloads.append(m.getPayload());
        QCOMPARE(payloads, (QList<QByteArray>{"old1", "old2", "new1", "new2", "new3"}));

        // Created afresh, the file loses the five earlier rows and holds just this one.
        writeBackup(file, {{"only", 1, false, false}});
        QCOMPARE(readBackup(file).size(), 1);
    }

    void readsFilesWithoutRowIds() {
        // Another writer may have made the table another way; the reader still reads it in order.
        const QString file = path("norowid.vovuri");
        {
            SqliteProbe probe(file);
            // Such a table has no rowid column, so a reader that names it would fail. Its rows lie
            // in primary key order, and "a1" sorts before "a2", which is also the order of
            // insertion.
            QVERIFY(probe.exec("CREATE TABLE MQTT_MESSAGES (Retained BOOLEAN, Mutable BOOLEAN, QoS INT, "
                               "Propertes BLOB, Data BLOB PRIMARY KEY) WITHOUT ROWID"));
            QVERIFY(probe.exec("INSERT INTO MQTT_MESSAGES VALUES (1, 1, 2, NULL, X'6131')"));
            QVERIFY(probe.exec("INSERT INTO MQTT_MESSAGES VALUES (0, 1, 0, NULL, X'6132')"));
        }
        const QList<MyMqttMessage> back = readBackup(file);
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0].getPayload(), QByteArray("a1"));
        QVERIFY(back[0].isRetained());
        QCOMPARE(back[1].getQoS(), 0);
    }

    void failuresAreShownAndReadingGoesOn() {
        RecordingBoxes boxes;
        const QString file = path("notable.vovuri");
        {
            SqliteProbe probe(file);
            QVERIFY(probe.exec("CREATE TABLE OTHER (x INT)"));
        }
        BackupFileDB db(file, "UTC", labels(), nullptr);
        db.openDBReadOnly();
        // A failed count answers 0, so a loop over the rows simply does not run; the reason is
        // shown in one box that names the table.
        QCOMPARE(db.rowCount(), 0);
        QCOMPARE(boxes.messages().size(), 1);
        QCOMPARE(boxes.messages()[0].title, QStringLiteral("Error"));
        QVERIFY(boxes.messages()[0].text.contains("MQTT_MESSAGES"));
        db.handlePrepareForSelect();
        // With the select not prepared, the fetch gives an empty result; unlike an insert without
        // a statement, it does not throw.
        QVERIFY(!db.getNextMessage(0));
        db.closeDB();
        // The second close checks that closing an already closed object does no harm.
        db.closeDB();
    }

    // A file that is no database: a reader is told so quietly (its caller says what that means), a
    // writer still shows the failure.
    void aDamagedFileIsSaidToBeSo() {
        const QString file = path("nodb.vovuri");
        {
            QFile raw(file);
            QVERIFY(raw.open(QIODevice::WriteOnly));
            raw.write(QByteArray("no database pages here\n").repeated(300));
        }
        RecordingBoxes boxes;
        BackupFileDB reader(file, "UTC", labels(), nullptr);
        reader.openDBReadOnly();
        QCOMPARE(reader.rowCount(), 0);
        // Asked after the count because SQLite looks at a file's content on first use, not on
        // opening, so opening alone may not reveal the damage.
        QVERIFY(reader.isDamaged());
        reader.handlePrepareForSelect();
        QVERIFY(!reader.getNextRow(0));
        QCOMPARE(boxes.messages().size(), 0);

        BackupFileDB writer(file, "UTC", labels(), nullptr);
        writer.openDB();
        writer.handlePrepareForInsert();
        // The same file opened for writing takes the other path: one box is shown and the damage
        // flag stays unset.
        QVERIFY(!writer.isDamaged());
        QCOMPARE(boxes.messages().size(), 1);
    }

    // What a row holds that a restore cannot send is handed on with the row, not dropped on the way.
    void rowsKeepTheirNumberQosAndPropertyProblem() {
        const QString file = path("odd.vovuri");
        {
            SqliteProbe probe(file);
            QVERIFY(probe.exec(QString::fromLatin1(BackupFileDB::CREATE_TABLE)));
            QVERIFY(probe.exec("INSERT INTO MQTT_MESSAGES VALUES (0, 1, 1, NULL, X'61')"));
            // The block announces five bytes but only one follows, so it cannot be decoded. The
            // row must still arrive, with the problem noted and no properties set on the message.
            QVERIFY(probe.exec("INSERT INTO MQTT_MESSAGES VALUES (0, 1, 7, X'05FF', X'62')"));
            // Cut down to one byte, 258 would become 2 and pass for a valid QoS, so the number
            // must be kept at full width.
            QVERIFY(probe.exec("INSERT INTO MQTT_MESSAGES VALUES (0, 1, 258, NULL, X'63')"));
        }
        BackupFileDB db(file, "UTC", labels(), nullptr);
        db.openDBReadOnly();
        db.handlePrepareForSelect();
        QList<BackupRow> rows;
        for (int i = 0; i < 3; ++i)
            if (auto row = db.getNextRow(i))
                rows.append(*row);
        QCOMPARE(rows.size(), 3);
        // Row numbers count from 1, while the offsets passed to getNextRow() count from 0.
        QCOMPARE(rows[0].number, 1);
        QCOMPARE(rows[0].qos, 1);
        QVERIFY(rows[0].propertiesProblem.isEmpty());
        QCOMPARE(rows[1].number, 2);
        QCOMPARE(rows[1].qos, 7);
        QVERIFY(!rows[1].propertiesProblem.isEmpty());
        QVERIFY(!rows[1].message.getProperties());
        QCOMPARE(rows[2].qos, 258);
    }

    void readOnlyOpenChangesNothing() {
        RecordingBoxes boxes;
        const QString missing = path("missing.vovuri");
        BackupFileDB reader(missing, "UTC", labels(), nullptr);
        reader.openDBReadOnly();
        QVERIFY(!reader.isOpen());
        // SQLite creates a missing file when it is opened for writing; a read-only open must fail
        // instead and leave nothing behind.
        QVERIFY(!QFile::exists(missing));
        QCOMPARE(boxes.messages().size(), 1);

        const QString file = path("ro.vovuri");
        writeBackup(file, {{"keep", 1, false, false}});
        BackupFileDB db(file, "UTC", labels(), nullptr);
        db.openDBReadOnly();
        db.handlePrepareForInsert();
        const MyMqttMessage m = makeMessage({"more", 1, false, false});
        // The insert prepares but cannot write into a read-only file.
        QVERIFY(!db.addMessageToDB(m.getPayload(), MessageHeaderAndPropertyOnly(m)));
        db.closeDB();
        QCOMPARE(readBackup(file).size(), 1);
    }

    // Rows go in batches of one transaction; a failed row leaves the others of its batch, and a failure
    // that rolls the batch back counts every row it took as lost, never as stored.
    void batchedRowsReachTheFileOrCountAsLost_data() {
        QTest::addColumn<QString>("raise");
        QTest::addColumn<int>("lost");
        QTest::addColumn<QList<QByteArray>>("stored");
        // ABORT undoes just the refused statement, so "a" stays in the open batch and "c" joins
        // it. The refused row was already reported by a false result, so it does not count as
        // lost.
        QTest::newRow("row refused") << "ABORT" << 0 << QList<QByteArray>{"a", "c"};
        // ROLLBACK ends the whole transaction and takes "a" with it, although "a" had been
        // accepted. That makes one row lost, while "c" goes into a new batch and is stored.
        QTest::newRow("batch rolled back") << "ROLLBACK" << 1 << QList<QByteArray>{"c"};
    }
    void batchedRowsReachTheFileOrCountAsLost() {
        QFETCH(QString, raise);
        QFETCH(int, lost);
        QFETCH(QList<QByteArray>, stored);
        RecordingBoxes boxes;
        const QString file = dir_.filePath("refuse-" + raise + ".vovuri");
        {
            SqliteProbe probe(file);
            QVERIFY(probe.exec(QString::fromLatin1(BackupFileDB::CREATE_TABLE)));
            // X'626164' spells "bad", so just the middle one of the three payloads sets off the
            // trigger.
            QVERIFY(probe.exec("CREATE TRIGGER refuse BEFORE INSERT ON MQTT_MESSAGES WHEN NEW.Data = X'626164' "
                               "BEGIN SELECT RAISE(" +
                               raise + ", 'refused'); END"));
        }
        BackupFileDB db(file, "UTC", labels(), nullptr);
        db.openDB();
        db.handlePrepareForInsert();
        QList<bool> added;
        for (const char* payload : {"a", "bad", "c"}) {
            const MyMqttMessage m = makeMessage({payload, 1, false, false});
            added.append(db.addMessageToDB(m.getPayload(), MessageHeaderAndPropertyOnly(m)));
        }
        // The answers are the same in both cases: true means that the row was taken into the
        // batch, not that it is in the file. Only the count from finishInserts() tells the two
        // cases apart.
        QCOMPARE(added, (QList<bool>{true, false, true}));
        QCOMPARE(db.finishInserts(), lost);
        db.closeDB();
        QList<QByteArray> payloads;
        for (const auto& m : readBackup(file))
            payloads.append(m.getPayload());
        QCOMPARE(payloads, stored);
        QVERIFY(!boxes.messages().isEmpty());
    }

    void batchesSpanTheCommitSize() {
        const QString file = path("batches.vovuri");
        QList<Row> rows;
        // Three rows more than one commit takes, so the last ones sit in a partial batch that must
        // be written on closing. The final payload is COMMIT_ROWS + 2, as counting starts at 0.
        for (int i = 0; i < BackupFileDB::COMMIT_ROWS + 3; ++i)
            rows.append({QByteArray::number(i), 1, false, false});
        writeBackup(file, rows);
        const QList<MyMqttMessage> back = readBackup(file);
        QCOMPARE(back.size(), rows.size());
        QCOMPARE(back.last().getPayload(), QByteArray::number(BackupFileDB::COMMIT_ROWS + 2));
    }

    void insertWithoutStatementIsRefused() {
        RecordingBoxes boxes;
        BackupFileDB db(path("none.vovuri"), "UTC", labels(), nullptr);
        const MyMqttMessage m = makeMessage({"x", 1, false, false});
        // Neither opened nor prepared, the object is being used in the wrong order. That is
        // reported as an exception, whereas a row the file refuses gives false.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, db.addMessageToDB(m.getPayload(), MessageHeaderAndPropertyOnly(m)));
    }
};

TOLVEX_TEST_MAIN_CORE(BackupFileDBTest)
#include "BackupFileDBTest.moc"
