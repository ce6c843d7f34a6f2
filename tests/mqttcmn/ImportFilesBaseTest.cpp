#include "support/TestMain.h"

#include "mqttv3/MQTTv3ImportFilesforTopic.h"
#include "mqttv5/MQTTv5ImportFilesforTopic.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingListener.h"
#include "support/TestProfiles.h"
#include "utils/handlers/IO.h"

#include <QTemporaryDir>

using namespace tolvex::test;

// A delimiter given as hexadecimal digits that are none ends the import with an error box before
// anything is connected; the worker thread does not die of it.
class ImportFilesBaseTest : public QObject {
    Q_OBJECT

private slots:
    void delimiterThatIsNoHexIsReported_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("MQTT 5") << 5;
        QTest::newRow("MQTT 3.1.1") << 4;
    }
    void delimiterThatIsNoHexIsReported() {
        QFETCH(int, version);
        QTemporaryDir dir;
        const QStringList paths{dir.filePath("in.txt")};
        IO::writeFile(paths[0], "a;b", false);
        RecordingBoxes boxes;
        RecordingListener done;
        const ImportFileOptions ifo(QChar(ImportFileOptions::DELIMITED_FILE), false, QStringLiteral("ZZ"), false);
        const auto labels = LanguageBundle::load(QString::fromLatin1(LanguageBundle::MAIN), QLocale(QLocale::English));
        // Nothing listens on port 1: a connect would fail with a different box.
        const OpenTopicAttributes topic(QStringLiteral("import/bad"), QStringLiteral("P"), 1, 1, false);
        std::unique_ptr<QThread> import;
        if (version == 5)
            import = std::make_unique<MQTTv5ImportFilesforTopic>(testProfile(1, 5, "bad-hex5"), topic, paths, ifo,
                                                                 labels, nullptr, &done);
        else
            import = std::make_unique<MQTTv3ImportFilesforTopic>(testProfile(1, 4, "bad-hex4"), topic, paths, ifo,
                                                                 labels, nullptr, &done);
        import->start();
        QVERIFY(import->wait(10000));
        QTRY_COMPARE(done.commands, QStringList{"WMQActionImportMessagesDone"});
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.texts()[0].contains("ZZ"), qPrintable(boxes.texts()[0]));
    }
};

TOLVEX_TEST_MAIN_CORE(ImportFilesBaseTest)
#include "ImportFilesBaseTest.moc"
