#include "utils/handlers/RegularFile.h"
#include "support/TestMain.h"
#include "utils/handlers/IOException.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

// Whole-file reads: to the real end whatever the size said, within the bound, and never of what is not a
// regular file (the file tools' windows check the boxes; here the reader itself).
class RegularFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString file(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("f") + QString::number(bytes.size()));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        return path;
    }

private slots:
    void readsToTheEndWithinTheBound() {
        const QByteArray bytes = QByteArray("0123456789").repeated(20000);
        const QString path = file(bytes);
        QCOMPARE(RegularFile::readAll(path), bytes);
        QCOMPARE(RegularFile::readAll(path, bytes.size()), bytes);
        QVERIFY_THROWS_EXCEPTION(IOException, RegularFile::readAll(path, bytes.size() - 1));
        QCOMPARE(RegularFile::readAll(file(QByteArray())), QByteArray());
        // A size of 0 says nothing here: the text is there all the same.
        QVERIFY(RegularFile::readAll(QStringLiteral("/proc/self/status")).contains("Name:"));
    }

    void refusesWhatIsNotARegularFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addRow("pipe") << dir_.filePath(QStringLiteral("pipe"));
        QTest::addRow("folder") << dir_.path();
        QTest::addRow("endless device") << QStringLiteral("/dev/zero");
    }
    void refusesWhatIsNotARegularFile() {
        QFETCH(QString, path);
        if (path.endsWith(QStringLiteral("pipe")))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); // no writer: an open would wait
        try {
            RegularFile::readAll(path);
            QFAIL("read");
        } catch (const IOException& e) {
            const QString text = QString::fromUtf8(e.what());
            QVERIFY2(text.contains(path) && text.contains(QStringLiteral("not a regular file")), qPrintable(text));
        }
        QVERIFY_THROWS_EXCEPTION(IOException, RegularFile::readAll(dir_.filePath(QStringLiteral("missing"))));
    }
};

TOLVEX_TEST_MAIN_CORE(RegularFileTest)
#include "RegularFileTest.moc"
