// A word-wrapped status line that breaks after a run of padding spaces: QLabel moves such a line of a
// right-to-left text past its left edge (the cut-text check sees it); WrappingLabel keeps every line inside.
#include "support/CutText.h"
#include "support/Screenshot.h"
#include "support/TestMain.h"

#include "utils/gui/components/WrappingLabel.h"

#include <QLabel>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

using namespace tolvex::test;

namespace {

// A window just wide enough for the first part, so the line breaks at the spaces after it.
struct Shown {
    QWidget window;
    QLabel* label;
    Shown(QLabel* made, const QString& first, const QString& second) : label(made) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        label->setText(first + QStringLiteral("      ") + second);
        const int width = int(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(first))) + 3;
        label->setFixedWidth(width);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(label);
        window.show();
    }
};

} // namespace

class WrappingLabelGuiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useProgramFont(); }

    void linesStayInside_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("qlabelCut");
        QTest::newRow("left to right") << QStringLiteral("Wrap text=Off") << QStringLiteral("Insert=On") << false;
        QTest::newRow("Persian") << QString::fromUtf8("شکستن خطوط=خاموش") << QString::fromUtf8("درج=روشن") << true;
        QTest::newRow("Hebrew") << QString::fromUtf8("גלישת שורות=כבוי") << QString::fromUtf8("הוספה=פעיל") << true;
    }
    void linesStayInside() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, qlabelCut);
        {
            Shown plain(new QLabel, first, second);
            QVERIFY(QTest::qWaitForWindowExposed(&plain.window));
            QCOMPARE(!cutTexts(&plain.window).isEmpty(), qlabelCut);
        }
        Shown fixed(new WrappingLabel, first, second);
        QVERIFY(QTest::qWaitForWindowExposed(&fixed.window));
        QVERIFY2(fixed.label->height() > fixed.label->fontMetrics().height() * 3 / 2, // two lines
                 qPrintable(QString::number(fixed.label->height())));
        QCOMPARE(cutTexts(&fixed.window), QStringList{});
    }
};

TOLVEX_TEST_MAIN_GUI(WrappingLabelGuiTest)
#include "WrappingLabelGuiTest.moc"
