/*
 * Checks text measuring, the search for monospace families and the application-wide font change.
 * Measurements are compared with Qt's own metrics for the same font, and the family list with
 * QFontDatabase, so no expected pixel size is written down. The last test first spoils some
 * application fonts and then looks at freshly built widgets.
 */
#include "support/TestMain.h"

#include "utils/gui/handlers/FontUtils.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

class FontUtilsGuiTest : public QObject {
    Q_OBJECT

private slots:
    void widthsFollowTheComponentsFont() {
        QLabel small;
        QFont f = small.font();
        f.setPointSize(8);
        small.setFont(f);
        QLabel large;
        f.setPointSize(24);
        large.setFont(f);
        const QString text = "Broker profile";
        QCOMPARE(FontUtils::getStringWidth(text, &small), QFontMetrics(small.font()).horizontalAdvance(text));
        QVERIFY(FontUtils::getStringWidth(text, &large) > FontUtils::getStringWidth(text, &small));
        // Both argument orders must give the same width.
        QCOMPARE(FontUtils::getStringWidth(&large, text), FontUtils::getStringWidth(text, &large));
        QCOMPARE(FontUtils::getStringWidth(QString(), &small), 0);
        const QSize d = FontUtils::getDimension(text, &large);
        QCOMPARE(d.width(), FontUtils::getStringWidth(text, &large));
        // The height is that of the text's bounding box with the fraction cut off, not the line
        // height of the font.
        QCOMPARE(d.height(), int(QFontMetricsF(large.font()).boundingRect(text).height()));
        QVERIFY(d.height() > FontUtils::getDimension(text, &small).height());
    }

    void monospaceFamilies() {
        const QStringList mono = FontUtils::getAllMonospaceFonts();
        const QStringList all = QFontDatabase::families();
        // One family is monospace and the other is not, so together they show that the search both
        // finds and rejects.
        if (!all.contains("DejaVu Sans Mono") || !all.contains("DejaVu Sans"))
            QSKIP("the DejaVu fonts are not installed");
        QVERIFY(mono.contains("DejaVu Sans Mono"));
        QVERIFY(!mono.contains("DejaVu Sans"));
        // In the order of the system's list.
        QStringList inOrder;
        for (const QString& family : all)
            if (mono.contains(family))
                inOrder << family;
        QCOMPARE(mono, inOrder);
    }

    void adjustedFontsArePlainAtTheSize() {
        QFont bold = QApplication::font();
        bold.setBold(true);
        bold.setItalic(true);
        bold.setPointSize(20);
        // A font set for a widget class wins over the general application font, so changing only
        // the general one would leave these two classes bold, italic and at 20 points.
        QApplication::setFont(bold, "QGroupBox");
        QApplication::setFont(bold, "QMenu");
        FontUtils::handleAdjustFontRemoveBold(14);
        const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        QGroupBox box;
        QMenu menu;
        QLabel label;
        // The label had no class font set here; it stands for widgets that follow the general
        // font.
        for (const QWidget* w : {static_cast<const QWidget*>(&box), static_cast<const QWidget*>(&menu),
                                 static_cast<const QWidget*>(&label)}) {
            QCOMPARE(w->font().pointSize(), 14);
            QVERIFY(!w->font().bold());
            QVERIFY(!w->font().italic());
            QCOMPARE(w->font().family(), family);
        }
        // Each key serves as a class name for QApplication::font(), so classes without a widget
        // above are covered as well.
        for (const QString& key : FontUtils::fontKeys())
            QVERIFY2(QApplication::font(key.toLatin1().constData()).pointSize() == 14, qPrintable(key));
    }
};

TOLVEX_TEST_MAIN_GUI(FontUtilsGuiTest)
#include "FontUtilsGuiTest.moc"
