// Compare message to file from a topic tab: the first selected message's payload is the first side of
// a visual difference window, which asks for the file to compare it with.
#include "app/MyJPanel.h"
#include "filetools/vd/DiffLinesModel.h"
#include "filetools/vd/VisualDiffFrame.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/MessageModel.h"
#include "models/StatusModel.h"
#include "support/NamedChild.h"
#include "support/ShownChild.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>

// Drives one comparison from a selected table row to the coloured line list. Two messages are put
// straight into an offline view, the longer one is selected, and the compare command opens a
// top-level window with a file chooser on it. The test answers that chooser with a file it has
// just written, then reads the left list's text and line kinds. Most of these steps finish through
// the event loop, so each result is polled before the next step uses it.
class MyJPanelCompareGuiTest : public QObject {
    Q_OBJECT

    static VisualDiffFrame* openWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* frame = qobject_cast<VisualDiffFrame*>(w); frame && frame->isVisible())
                return frame;
        // Null means not open yet, which lets the caller poll until the window appears.
        return nullptr;
    }

    // The list of the first side: the first pane of the window's splitter once a comparison is shown.
    static QListView* leftSide(const VisualDiffFrame* frame) {
        // Until the two-pane splitter is in place the cast or the count check fails, and null
        // tells the polling caller to wait.
        auto* split = qobject_cast<QSplitter*>(frame->centralWidget());
        return split && split->count() == 2 ? split->widget(0)->findChild<QListView*>() : nullptr;
    }

private slots:
    void selectedPayloadIsTheFirstSide() {
        auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
        // The view keeps pointers to these models; declared before it, they are destroyed after
        // it.
        MHModel mhm(labels);
        MPModel mpm(labels);
        StatusModel sm(labels);
        // Port 1 refuses at once: the view stays offline and shows the rows given to it.
        auto profile = tolvex::test::testProfile(1, 5, QStringLiteral("compare"));
        MyJPanel view(OpenTopicAttributes(QStringLiteral("plant/state"), profile->brkrProfileName, 1, 1, false),
                      *profile, nullptr, &mhm, &mpm, &sm, labels, nullptr, nullptr);
        view.stopPlease();
        QList<std::shared_ptr<MyMqttMessage>> batch;
        // The payloads end lines with CRLF while the file written later uses bare LF, so the
        // comparison also has to match lines across different line endings.
        for (const QByteArray& payload : {QByteArray("first\r\nsecond"), QByteArray("alpha\r\nbeta\r\ngamma\r\n")})
            batch << std::make_shared<MyMqttMessage>(QStringLiteral("plant/state"), payload, 0, false, 1, false,
                                                     QStringLiteral("UTC"), QDateTime::currentDateTimeUtc());
        view.addTopicMessages(std::move(batch));
        view.show();
        QTRY_COMPARE(view.getTable()->model()->rowCount(), 2);

        // The popup offers the command.
        QStringList commands;
        for (QAction* item : tolvex::test::namedChild<QMenu>(&view, MyJPanel::POPUP_NAME)->actions())
            commands << ActionCommand::get(item);
        QVERIFY(commands.contains(QStringLiteral("CompareMsgToFile")));

        // The row holding "alpha beta gamma", wherever the view puts new rows.
        int row = -1;
        for (int r = 0; r < 2; ++r)
            if (view.getModel()->getMyMqttMessage(r)->getPayload().startsWith("alpha"))
                row = r;
        // With no match row stays -1, and the test stops here instead of selecting an invalid row.
        QVERIFY(row >= 0);
        view.getTable()->selectRow(row);
        view.handleCompareMsgToFile();
        VisualDiffFrame* frame = nullptr;
        QTRY_VERIFY((frame = openWindow()) != nullptr);
        // The guard turns null when the window is destroyed, whereas the raw pointer would dangle.
        QPointer<VisualDiffFrame> guard = frame;
        ShowFileChooserDialog* chooser = nullptr;
        QTRY_VERIFY((chooser = tolvex::test::onlyShownChild<ShowFileChooserDialog>(frame)) != nullptr);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Select 2nd file for comparison"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("expected.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("alpha\ngamma\n");
        // Closing flushes the buffered text to disk before the comparison reads it.
        f.close();
        chooser->setDirectory(dir.path());
        chooser->selectFile(path);
        // The qualified call runs QDialog's own accept, bypassing any override in the chooser's
        // class.
        static_cast<QDialog*>(chooser)->QDialog::accept();
        QTRY_VERIFY(!frame->isComparing() && leftSide(frame));
        QCOMPARE(frame->leftHeader(), QStringLiteral("Message Data"));
        QCOMPARE(frame->rightHeader(), path);
        QAbstractItemModel* left = leftSide(frame)->model();
        // Three lines give three rows: the final CRLF adds no empty fourth one.
        QCOMPARE(left->rowCount(), 3);
        // Row 1 is the second line, so the numbers shown count from 000.
        QCOMPARE(left->index(1, 0).data().toString(), QStringLiteral("001: beta"));
        auto* kinds = qobject_cast<DiffLinesModel*>(left);
        // The file goes from alpha straight to gamma, so beta exists on the left only and counts
        // as deleted.
        QCOMPARE(kinds->kindOf(1), DiffLinesModel::DELETE_RED_DIFF);
        QCOMPARE(kinds->kindOf(0), DiffLinesModel::SAME_DEFAULT_DIFF);
        frame->close();
        // Destruction may come only after control returns to the event loop, hence the polling.
        QTRY_VERIFY(guard.isNull());
    }
};

TOLVEX_TEST_MAIN_GUI(MyJPanelCompareGuiTest)
#include "MyJPanelCompareGuiTest.moc"
