// A broker store file that cannot serve, met at start: the real program shows one box that names the file
// and says what is wrong, and leaves the file's bytes as they were; in the main window, Add MQTT Broker
// Profile says why it cannot be done. Rows that depend on rights follow the file's mode, so they hold
// when the tests run as root too.
#include "app/MainTableFrame.h"
#include "chooser/BrkrGroupPanel.h"
#include "dialogs/BPButtonPanel.h"
#include "dialogs/BrokerProfileDialog.h"
#include "dialogs/GeneralBPPanel.h"
#include "preferences/UserPreferences.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/ProgramRun.h"
#include "support/RecordingBoxes.h"
#include "support/SqliteProbe.h"
#include "support/TestMain.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace tolvex::test;

namespace {

const QString LEFT_AS_IS = "The file was left as it is. Until it is repaired, replaced or removed, no MQTT Broker "
                           "Profile can be shown, added or changed.";
const QString READ_ONLY_USE = "Its MQTT Broker Profiles can be used, but no change to them can be saved.";
const QString NOT_OPENED =
    "Error: The broker store could not be opened, so no MQTT Broker Profile or group can be added.";

// Runs the program in home until its main window has painted (it then closes itself); its log.
QString runProgram(const QString& home) {
    return ProgramRun({}, home).finish(30000).log;
}

BrokerProfileDialog* openProfileDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<BrokerProfileDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

GeneralBPPanel* generalPage(const BrokerProfileDialog* d) {
    return d->findChild<GeneralBPPanel*>();
}

void clickSave(const BrokerProfileDialog* d) {
    namedChild<QPushButton>(generalPage(d)->buttonPanel(), QStringLiteral("SaveFile"))->click();
}

} // namespace

class BrokerStoreAtStartGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir work;
    QString sound_; // a broker store as the program makes it

    static void send(MainTableFrame& frame, const char* command) {
        QObject source;
        frame.actionPerformed(ActionEvent(&source, QLatin1String(command)));
    }

    static bool answerBox(const QString& text = QString()) {
        if (!QTest::qWaitFor([] { return OpenBoxes::newest() != nullptr; }, 3000))
            return false;
        OptionPaneDialog* box = OpenBoxes::newest();
        if (auto* field = box->findChild<QLineEdit*>(OptionPaneDialog::TEXT_NAME); field && !text.isNull())
            field->setText(text);

        box->button(0)->click();
        return true;
    }

    // The file or folder that stands where the store belongs; false when it could not be made.
    bool make(const QString& kind, const QString& file) {
        if (kind == "empty")
            return QFile(file).open(QIODevice::WriteOnly);
        if (kind == "folder")
            return QDir().mkpath(file);
        if (kind == "random bytes") {
            QFile out(file);
            QByteArray bytes(8192, '\0');
            for (char& c : bytes)
                c = char(QRandomGenerator::global()->bounded(256));
            return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
        }
        if (kind == "other SQLite") {
            SqliteProbe probe(file);
            return probe.exec("CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Text TEXT)") &&
                   probe.exec("INSERT INTO Notes (Text) VALUES ('kept')");
        }
        if (!QFile::copy(sound_, file))
            return false;
        if (kind == "truncated")
            return QFile::resize(file, QFileInfo(file).size() / 2 / 4096 * 4096);
        if (kind == "mode 000")
            return ::chmod(QFile::encodeName(file).constData(), 0) == 0;
        if (kind == "read-only")
            return ::chmod(QFile::encodeName(file).constData(), 0444) == 0;
        return false;
    }

    static bool sameBytes(const QString& a, const QString& b) {
        QProcess cmp;
        cmp.start("cmp", {a, b});
        return cmp.waitForFinished(10000) && cmp.exitStatus() == QProcess::NormalExit && cmp.exitCode() == 0;
    }

private slots:
    void initTestCase() {
        QVERIFY(QFile::exists(ProgramRun::executable()));
        // A sound store with a profile in a group, made by the program itself.
        const QString home = work.filePath("sound");
        QVERIFY(QDir().mkpath(home));
        QVERIFY(!runProgram(home).isEmpty());
        sound_ = home + "/Brantwick/BrokerInfo.db";
        SqliteProbe probe(sound_);
        QVERIFY(probe.exec("INSERT INTO Brokers (BrkrProfileName, HostName, PortNumber, ClientId) VALUES ('Plant', "
                           "'plant', 1883, 'c')"));
        QVERIFY(
            probe.exec("INSERT INTO BrokersInGroup (BrokerId, GroupId) SELECT b.Id, g.Id FROM Brokers b, Groups g"));
        QVERIFY(QFileInfo(sound_).size() >= 4 * 4096);
    }

    void damagedStoreAtStart_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason"); // {0}: the file
        QTest::newRow("empty") << "empty"
                               << "The broker store {0} is empty.";
        QTest::newRow("truncated") << "truncated"
                                   << "The broker store {0} is damaged.";
        QTest::newRow("random bytes") << "random bytes"
                                      << "The broker store {0} is damaged.";
        QTest::newRow("other SQLite") << "other SQLite"
                                      << "The file {0} is not a broker store.";
        QTest::newRow("mode 000") << "mode 000"
                                  << "The broker store {0} cannot be read.";
        QTest::newRow("a folder in its place") << "folder"
                                               << "The broker store {0} cannot be read.";
        QTest::newRow("read-only") << "read-only"
                                   << "The broker store {0} is read-only.";
    }
    void damagedStoreAtStart() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString home = work.filePath(kind);
        QVERIFY(QDir().mkpath(home + "/Brantwick"));
        const QString file = home + "/Brantwick/BrokerInfo.db";
        QVERIFY(make(kind, file));
        const bool isFile = kind != "folder";
        // The bytes as they were: the file unreadable by mode is the sound store's copy.
        QString before = sound_;
        if (isFile && kind != "mode 000") {
            before = work.filePath(kind + ".before");
            QVERIFY(QFile::copy(file, before));
        }
        struct stat was {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &was), 0);
        reason.replace("{0}", file);

        // One box at start, naming the file and the reason.
        const QString log = runProgram(home);
        QVERIFY2(QFile::exists(home + "/painted"), qPrintable(log.right(2000)));
        QCOMPARE(log.count("StartupBox: show: "), 1);
        const QString box = kind == "read-only" ? "Warning: " + reason + "\\n" + READ_ONLY_USE
                                                : "Error: " + reason + "\\n" + LEFT_AS_IS;
        QVERIFY2(log.contains("StartupBox: show: " + box), qPrintable(log.right(3000)));

        // Add MQTT Broker Profile in the main window says why it cannot be done.
        UserPreferences().setSettingsDirectory(home + "/Brantwick");
        {
            RecordingBoxes boxes;
            MainTableFrame frame;
            frame.show();
            send(frame, "AddQMgr");
            if (kind == "read-only") {
                // The profiles are shown; the new one cannot be saved, and the box says so.
                QVERIFY(answerBox());            // the group
                QVERIFY(answerBox("New plant")); // the name
                QTRY_VERIFY(openProfileDialog());
                BrokerProfileDialog* dialog = openProfileDialog();
                generalPage(dialog)->_hostName->setText("new.example");
                clickSave(dialog);
                QTRY_COMPARE(boxes.texts(), QStringList{"Error: The broker profile could not be saved.\n" + reason});
                dialog->close();
            } else {
                QCOMPARE(boxes.texts(), QStringList{NOT_OPENED + "\n" + reason});
            }
            // So do the other commands that need the store.
            const QString unavailable =
                "Error: The broker store could not be opened, so no MQTT Broker Profile can be chosen.\n" + reason;
            for (const char* command : {"OpenTopic", "OrganizeFavorites"}) {
                send(frame, command);
                if (kind != "read-only")
                    QCOMPARE(boxes.texts().last(), unavailable);
            }
            OpenBoxes::closeAll();
        }
        UserPreferences().setSettingsDirectory(QDir::homePath() + "/Brantwick");

        // Never changed, never replaced.
        struct stat now {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &now), 0);
        QCOMPARE(now.st_ino, was.st_ino);
        // Only a sound or read-only store loses the rights of others at start.
        QCOMPARE(now.st_mode & 07777, kind == "read-only" ? mode_t(0400) : was.st_mode & 07777);
        if (isFile) {
            if (kind == "mode 000") // only for the comparison
                QVERIFY(::chmod(QFile::encodeName(file).constData(), 0600) == 0);
            QVERIFY2(sameBytes(file, before), qPrintable(kind));
        } else {
            QVERIFY(QDir(file).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden));
        }
        QVERIFY(!QFile::exists(file + "-journal"));
    }
};

TOLVEX_TEST_MAIN_GUI(BrokerStoreAtStartGuiTest)
#include "BrokerStoreAtStartGuiTest.moc"
