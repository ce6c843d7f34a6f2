/*
 * Tests a progress window that counts items and can be driven from a worker thread while its
 * widgets stay in the GUI thread. The tests call start, updateTarget and setStop, then run the
 * event loop before they look at the window, because its changes may still be queued. Further
 * tests cover odd totals, the number of queued refreshes, a stop before the window appears, an
 * unsuitable parent and the factory that hands out this monitor.
 */
#include "support/TestMain.h"

#include "support/RecordingBoxes.h"
#include "utils/gui/components/DisplayProgressMonitor.h"

#include <QProgressDialog>
#include <QThread>
#include <QWidget>

#include <thread>

using tolvex::test::RecordingBoxes;

// Counts the queued calls the GUI thread runs.
class MetaCallCounter : public QObject {
public:
    // A plain int is enough, because a filter on the application object is called only for objects
    // living in the GUI thread.
    int calls = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MetaCall)
            ++calls;
        // Returning true would swallow the queued calls, and the window would never be updated.
        return false;
    }
};

// The progress window driven from the GUI thread and from a worker thread.
class DisplayProgressMonitorGuiTest : public QObject {
    Q_OBJECT

    static QString note(DisplayProgressMonitor& dpm) {
        // Pending refreshes run first, so the label is current. The placeholder for an absent
        // window lets QTRY_COMPARE keep polling instead of dereferencing null.
        QCoreApplication::processEvents();
        return dpm.getProgressMonitor() ? dpm.getProgressMonitor()->labelText() : QStringLiteral("<no window>");
    }

private slots:
    void notesNameTheNextItem() {
        QWidget owner;
        DisplayProgressMonitor dpm(&owner, "Backup", 3);
        dpm.start();
        QTRY_VERIFY(dpm.getProgressMonitor());
        QCOMPARE(dpm.getProgressMonitor()->parentWidget(), &owner);
        QCOMPARE(dpm.getProgressMonitor()->windowTitle(), QStringLiteral("Backup"));
        QStringList notes{note(dpm)};
        for (int i = 0; i < 3; ++i) {
            dpm.updateTarget();
            notes.append(note(dpm));
        }
        // The label names the item in progress, one more than those finished. Three updates
        // therefore end at 4 of 3, and the count is not held at the total.
        QCOMPARE(notes,
                 (QStringList{"processing 1 of 3", "processing 2 of 3", "processing 3 of 3", "processing 4 of 3"}));
        dpm.setStop();
        QTRY_VERIFY(!dpm.getProgressMonitor());
    }

    void newTotalAndBarOnlyMoves() {
        DisplayProgressMonitor dpm(nullptr, "Restore", 5);
        dpm.start();
        dpm.updateTarget();
        dpm.updateTarget();
        // Two updates had taken the count from 1 to 3, and a new total puts it back to 1.
        dpm.setTarget(10);
        QCOMPARE(note(dpm), QStringLiteral("processing 1 of 10"));
        QCOMPARE(dpm.getCurrent(), 1);
        QCOMPARE(dpm.getProgressMonitor()->maximum(), 10);
        // Moves the bar to 5 and empties the label but leaves the count at 1, so the next update
        // shows item 2 rather than 6.
        dpm.dummyUpdateTarget(5);
        QCOMPARE(note(dpm), QString());
        QCOMPARE(dpm.getProgressMonitor()->value(), 5);
        QCOMPARE(dpm.getCurrent(), 1);
        dpm.updateTarget();
        QCOMPARE(note(dpm), QStringLiteral("processing 2 of 10"));
        dpm.setStop();
    }

    void emptyAndMissingTotals_data() {
        QTest::addColumn<int>("total");
        QTest::newRow("empty selection") << 0;
        QTest::newRow("no driver") << -1;
    }
    void emptyAndMissingTotals() {
        QFETCH(int, total);
        DisplayProgressMonitor dpm(nullptr, "Import", total);
        dpm.start();
        // Totals of 0 and -1 still open a window, and the label shows the number as it is, for
        // example "processing 1 of -1".
        QCOMPARE(note(dpm), QStringLiteral("processing 1 of %1").arg(total));
        dpm.setStop();
        QTRY_VERIFY(!dpm.getProgressMonitor());
    }

    void drivenFromAWorkerThread() {
        DisplayProgressMonitor dpm(nullptr, "Export", 100);
        std::thread worker([&] {
            dpm.start();
            for (int i = 0; i < 100; ++i)
                dpm.updateTarget();
        });
        // The GUI thread runs no events while it waits here, so the monitor's calls must not block
        // on it, or the join would never return.
        worker.join();
        QTRY_COMPARE(note(dpm), QStringLiteral("processing 101 of 100"));
        QCOMPARE(dpm.getCurrent(), 101);
        dpm.setStop();
        QTRY_VERIFY(!dpm.getProgressMonitor());
    }

    void countsAtFullRateQueueFewRefreshes() {
        DisplayProgressMonitor dpm(nullptr, "Restore", 100000);
        dpm.start();
        QTRY_VERIFY(dpm.getProgressMonitor());
        MetaCallCounter counter;
        // Installed once the window exists, so the calls that build it are not counted.
        qApp->installEventFilter(&counter);
        std::thread worker([&] {
            for (int i = 0; i < 100000; ++i)
                dpm.updateTarget();
        });
        worker.join();
        // The worker has ended and its refreshes are still queued, so this one pass delivers them.
        // With one queued call per update the counter would reach 100000, far above the limit
        // checked below.
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&counter);
        const QString shown = dpm.getProgressMonitor()->labelText();
        dpm.setStop(); // before the checks, so a failure leaves no window behind for the next test
        QCOMPARE(shown, QStringLiteral("processing 100001 of 100000"));
        QVERIFY2(counter.calls < 1000, qPrintable(QString::number(counter.calls)));
    }

    void stoppedBeforeTheWindowExists() {
        // The worker may finish before the GUI thread got round to building the window.
        DisplayProgressMonitor dpm(nullptr, "Report", 2);
        dpm.start();
        dpm.updateTarget();
        // Start, update and stop are issued before events are processed, so a window still waiting
        // to be built must not appear afterwards.
        dpm.setStop();
        QCoreApplication::processEvents();
        QVERIFY(!dpm.getProgressMonitor());
        const auto open = QApplication::topLevelWidgets();
        // The monitor's own pointer is null by now, so the top-level widgets are searched for a
        // dialog left open without an owner.
        for (QWidget* w : open)
            QVERIFY(!(qobject_cast<QProgressDialog*>(w) && w->isVisible()));
    }

    void parentThatIsNoWindow() {
        // Must exist before start(), so that the error about the parent is recorded.
        RecordingBoxes boxes;
        QObject notAWidget;
        DisplayProgressMonitor dpm(&notAWidget, "Forward", 2);
        dpm.start();
        QCoreApplication::processEvents();
        QVERIFY(!dpm.getProgressMonitor());
        QCOMPARE(boxes.texts(), QStringList{"DisplayProgressMonitor: Error: Unknown parent."});
        QCOMPARE(boxes.messages()[0].title, QStringLiteral("Error"));
    }

    void installedForTheWorkers() {
        DisplayProgressMonitor::install();
        auto monitor = BulkProgressMonitor::create(nullptr, "Duplicate", 4);
        QVERIFY(dynamic_cast<DisplayProgressMonitor*>(monitor.get()));
        // The factory is shared by the whole process, so it is cleared again here. The object made
        // in the next line lives until the end of that full expression, which keeps the pointer
        // from get() valid for the cast.
        BulkProgressMonitor::setFactory({});
        QVERIFY(!dynamic_cast<DisplayProgressMonitor*>(BulkProgressMonitor::create(nullptr, "x", 1).get()));
    }
};

TOLVEX_TEST_MAIN_GUI(DisplayProgressMonitorGuiTest)
#include "DisplayProgressMonitorGuiTest.moc"
