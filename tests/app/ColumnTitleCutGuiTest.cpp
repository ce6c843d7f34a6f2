// The window walk's rule for column titles, on a plain table in both reading directions: a section
// narrower than its title is cut; a stretching last section only when narrower than its bare text; a
// section running past the view's end only when the view cannot scroll sideways to it.
#include "support/CutText.h"
#include "support/TestMain.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

enum class Last { Fixed, Stretching };

} // namespace

class ColumnTitleCutGuiTest : public QObject {
    Q_OBJECT

private slots:
    void columnTitles_data();
    void columnTitles();
};

void ColumnTitleCutGuiTest::columnTitles_data() {
    QTest::addColumn<int>("firstWidth"); // < 0: its title's own room
    QTest::addColumn<int>("lastWidth");  // of a stretching section: the bare text plus this
    QTest::addColumn<Last>("last");
    QTest::addColumn<Qt::ScrollBarPolicy>("sideways");
    QTest::addColumn<QStringList>("cut");
    const auto asNeeded = Qt::ScrollBarAsNeeded;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const QString tag = direction == Qt::LeftToRight ? QStringLiteral(" ltr") : QStringLiteral(" rtl");
        const auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(name + tag)); };
        row("both fit") << -1 << -1 << Last::Fixed << asNeeded << QStringList();
        row("first too narrow") << 30 << -1 << Last::Fixed << asNeeded << QStringList{"Identifier"};
        row("stretching last at its bare text") << -1 << 2 << Last::Stretching << asNeeded << QStringList();
        row("stretching last under its text")
            << -1 << -12 << Last::Stretching << asNeeded << QStringList{"Measured value"};
        row("last past the end, view scrolls") << 380 << -1 << Last::Fixed << asNeeded << QStringList();
        row("last past the end, view does not scroll")
            << 380 << -1 << Last::Fixed << Qt::ScrollBarAlwaysOff << QStringList{"Measured value"};
    }
}

void ColumnTitleCutGuiTest::columnTitles() {
    QFETCH(int, firstWidth);
    QFETCH(int, lastWidth);
    QFETCH(Last, last);
    QFETCH(Qt::ScrollBarPolicy, sideways);
    QFETCH(QStringList, cut);
    const bool rtl = QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String("rtl"));

    QWidget window;
    window.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    auto* layout = new QVBoxLayout(&window);
    QStandardItemModel model(3, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Identifier"), QStringLiteral("Measured value")});
    auto* table = new QTableView;
    table->setModel(&model);
    table->setHorizontalScrollBarPolicy(sideways);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->hide();
    layout->addWidget(table);
    QHeaderView* header = table->horizontalHeader();
    header->setMinimumSectionSize(20);
    header->setDefaultSectionSize(40);
    header->setStretchLastSection(last == Last::Stretching);
    header->resizeSection(0, firstWidth < 0 ? header->sectionSizeHint(0) : firstWidth);
    if (last == Last::Fixed) {
        header->resizeSection(1, header->sectionSizeHint(1));
        table->setFixedWidth(400);
    } else {
        // The view leaves the stretching section the width wanted.
        const int text = header->fontMetrics().horizontalAdvance(QStringLiteral("Measured value"));
        table->setFixedWidth(2 * table->frameWidth() + header->sectionSize(0) + text + lastWidth);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (last == Last::Stretching)
        QCOMPARE(header->sectionSize(1),
                 header->fontMetrics().horizontalAdvance(QStringLiteral("Measured value")) + lastWidth);

    const QStringList cuts = tolvex::test::cutTexts(&window);
    QStringList titles;
    for (const QString& line : cuts)
        titles << line.section(QLatin1Char('"'), 1, 1);
    QVERIFY2(titles == cut, qPrintable(cuts.join(QLatin1Char('\n'))));
}

TOLVEX_TEST_MAIN_GUI(ColumnTitleCutGuiTest)
#include "ColumnTitleCutGuiTest.moc"
