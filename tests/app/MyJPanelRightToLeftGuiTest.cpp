// A topic tab under Arabic: the layout is mirrored, but every payload and topic cell keeps its own
// text direction, so a left-to-right payload reads as it was published.
#include "app/MyJPanel.h"
#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/MessageModel.h"
#include "models/StatusModel.h"
#include "support/CellLayout.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"

#include <QGuiApplication>
#include <QTableView>

using namespace tolvex::test;

// Gives an offline topic tab four payloads while the application default is Arabic and
// right-to-left, then looks at the cells as they would be painted. The table itself must be
// mirrored, yet a cell's direction must follow its own text. The locale and layout direction are
// set before the tab is built, and cleanup puts both back.
class MyJPanelRightToLeftGuiTest : public QObject {
    Q_OBJECT

private slots:
    // Both settings belong to the whole process, so they are reset here, where Qt Test comes even
    // after a failed check has left the test function early.
    void cleanup() {
        QLocale::setDefault(QLocale(QLocale::English));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void payloadCellsKeepTheirOwnDirection() {
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        auto labels = LanguageBundle::load(LanguageBundle::MAIN);
        MHModel mhm(labels);
        MPModel mpm(labels);
        StatusModel sm(labels);
        // Port 1 refuses at once: the view stays offline and shows the rows given to it.
        auto profile = testProfile(1, 5, QStringLiteral("rtl"));
        MyJPanel view(OpenTopicAttributes(QStringLiteral("plant/#"), profile->brkrProfileName, 1, 1, false), *profile,
                      nullptr, &mhm, &mpm, &sm, labels, nullptr, nullptr);
        view.stopPlease();
        const QString json = QStringLiteral("{\"celsius\": 31}");
        const QString arabic = QString::fromUtf8("\xD8\xAF\xD8\xB1\xD8\xAC\xD8\xA9 31");
        QList<std::shared_ptr<MyMqttMessage>> batch;
        // The last two payloads end in or are wrapped in characters without a direction of their
        // own. Laid out right to left, the "#" or the brackets would change place, which plain
        // words would not show.
        for (const QString& payload : {json, arabic, QStringLiteral("plant/line2/#"), QStringLiteral("(31)")})
            batch << std::make_shared<MyMqttMessage>(QStringLiteral("plant/a"), payload.toUtf8(), 0, false, 1, false,
                                                     QStringLiteral("UTC"), QDateTime::currentDateTimeUtc());
        view.addTopicMessages(std::move(batch));
        view.show();
        QTableView* table = view.getTable();
        QTRY_COMPARE(table->model()->rowCount(), 4);
        QCOMPARE(table->layoutDirection(), Qt::RightToLeft);

        int payloads = 0;
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            for (int c = 0; c < table->model()->columnCount(); ++c) {
                const QModelIndex index = table->model()->index(r, c);
                const QStyleOptionViewItem cell = paintedOption(table, index);
                QCOMPARE(cell.text, index.data().toString());
                if (cell.text.isEmpty())
                    continue;
                // The cell sits on the reading side of the mirrored table.
                QVERIFY(QStyle::visualAlignment(cell.direction, cell.displayAlignment) & Qt::AlignRight);
                // The first strongly directed character decides: the Arabic payload counts as
                // right-to-left despite its digits, while "(31)" has no such character and counts
                // as left-to-right.
                if (cell.text.isRightToLeft()) {
                    QCOMPARE(cell.direction, Qt::RightToLeft);
                } else {
                    QCOMPARE(cell.direction, Qt::LeftToRight);
                    QVERIFY2(readsInTypedOrder(cell), qPrintable(cell.text));
                }
                // Adds 1 for a cell that shows one of these two payloads. The total of 2 after the
                // loops proves that the payload cells were really visited, not skipped as empty.
                payloads += cell.text == json || cell.text == arabic;
            }
        }
        QCOMPARE(payloads, 2);
    }
};

TOLVEX_TEST_MAIN_GUI(MyJPanelRightToLeftGuiTest)
#include "MyJPanelRightToLeftGuiTest.moc"
