/*
 * Exercises the dialog that changes a text area's font, reaching its controls through their object
 * names and comparing the area's font before and after. Every test starts from a fresh area in the
 * first installed family, 12 point bold, and ends its dialog with handleOK, which applies the
 * choice, or dialogCleanUp, which drops it. Family names come from the machine's font database, so
 * the expectations are worked out from that list and not written in.
 */
#include "filetools/dialogs/FontDialog.h"
#include "filetools/dialogs/OpenList.h"
#include "support/NamedChild.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>

using tolvex::test::namedChild;
using tolvex::test::onlyChild;

namespace {

// These helpers depend on the object names the dialog gives its controls; renaming one there
// breaks the lookup here.
OpenList* familyList(FontDialog& d) {
    return namedChild<OpenList>(&d, "dialog.name");
}
OpenList* sizeList(FontDialog& d) {
    return namedChild<OpenList>(&d, "dialog.size");
}
QCheckBox* boldBox(FontDialog& d) {
    return namedChild<QCheckBox>(&d, "dialog.bold");
}
QCheckBox* italicBox(FontDialog& d) {
    return namedChild<QCheckBox>(&d, "dialog.italic");
}
QLabel* previewLabel(FontDialog& d) {
    return namedChild<QLabel>(&d, "dialog.preview");
}

// An open list holds one field and one list; neither has a label of its own.
QLineEdit* field(OpenList* openList) {
    return onlyChild<QLineEdit>(openList);
}
QListWidget* list(OpenList* openList) {
    return onlyChild<QListWidget>(openList);
}

} // namespace

class FontDialogGuiTest : public QObject {
    Q_OBJECT

    QMainWindow owner_;
    // Owned by owner_ once it is the central widget. Setting the next test's area disposes of this
    // one, so no test deletes it.
    QPlainTextEdit* area_ = nullptr;

    static QString firstFamily() { return QFontDatabase::families().value(0); }

private slots:
    // Qt Test runs this before every test function and every data row, so a font applied by one
    // test does not reach the next.
    void init() {
        area_ = new QPlainTextEdit;
        owner_.setCentralWidget(area_);
        owner_.show();
        QFont font(firstFamily(), 12);
        // Bold on and italic off lets the opening test tell the two check boxes apart.
        font.setBold(true);
        area_->setFont(font);
    }

    void opensOnTheAreasFont() {
        auto* dialog = new FontDialog(area_, &owner_);
        dialog->show();
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(familyList(*dialog)->getSelected(), firstFamily());
        QCOMPARE(list(sizeList(*dialog))->currentItem()->text(), QString("12"));
        QVERIFY(boldBox(*dialog)->isChecked());
        QVERIFY(!italicBox(*dialog)->isChecked());
        QStringList sizes;
        for (int i = 0; i < list(sizeList(*dialog))->count(); ++i)
            sizes << list(sizeList(*dialog))->item(i)->text();
        // The order matters to other tests: row 15, the last of these sixteen, is 72, and the
        // first entry beginning with 3 is 36.
        QCOMPARE(sizes, (QStringList{"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36",
                                     "48", "72"}));
        dialog->dialogCleanUp();
    }

    void typedPrefixSelectsAFamilyAndOkApplies() {
        // A QPointer turns null when the dialog is deleted, which the last check waits for.
        QPointer<FontDialog> dialog = new FontDialog(area_, &owner_);
        const QString family = QFontDatabase::families().last();
        // Upper case on purpose: the match must ignore case. Several families may share three
        // letters, so the test checks only the prefix and later reads which family was really
        // selected.
        field(familyList(*dialog))->setText(family.left(3).toUpper());
        QTest::keyClick(field(familyList(*dialog)), Qt::Key_Return);
        QVERIFY(familyList(*dialog)->getSelected().toLower().startsWith(family.left(3).toLower()));
        list(sizeList(*dialog))->setCurrentRow(15);
        italicBox(*dialog)->setChecked(true);
        QCOMPARE(previewLabel(*dialog)->font().pointSize(), 72);
        QVERIFY(previewLabel(*dialog)->font().italic());
        // Read before handleOK, since the dialog may be gone afterwards.
        const QString chosen = familyList(*dialog)->getSelected();
        dialog->handleOK();
        QCOMPARE(area_->font().family(), QFont(chosen).family());
        QCOMPARE(area_->font().pointSize(), 72);
        QVERIFY(area_->font().italic());
        // Deletion may need the event loop, so this retries instead of checking once.
        QTRY_VERIFY(!dialog);
    }

    void unusableSizesKeepOrClampTheFont_data() {
        // 12 is the size set in init and here also means "font kept". Numbers outside the list's
        // range are clamped to its ends: 500 gives 72, 3 gives 8.
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("expected");
        QTest::addRow("letters keep the font") << "big" << 12;
        QTest::addRow("zero keeps the font") << "0" << 12;
        QTest::addRow("too large is the largest") << "500" << 72;
        QTest::addRow("too small is the smallest") << "3" << 8;
    }
    void unusableSizesKeepOrClampTheFont() {
        QFETCH(QString, size);
        QFETCH(int, expected);
        auto* dialog = new FontDialog(area_, &owner_);
        const int previewBefore = previewLabel(*dialog)->font().pointSize();
        // No Enter follows, so the text is taken as a number. With Enter, "3" would instead select
        // the entry 36, as the next test shows.
        field(sizeList(*dialog))->setText(size);
        dialog->updatePreview();
        if (expected == 12)
            QCOMPARE(previewLabel(*dialog)->font().pointSize(), previewBefore);
        dialog->handleOK();
        QCOMPARE(area_->font().pointSize(), expected);
    }

    // Enter in either field selects the first entry the typed text starts with; the dialog stays open and
    // the area keeps its font until OK.
    void enterInAFieldSelectsAndKeepsTheDialogOpen() {
        QPointer<FontDialog> dialog = new FontDialog(area_, &owner_);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QString family = QFontDatabase::families().last();
        QLineEdit* name = field(familyList(*dialog));
        name->setFocus();
        name->setText(family.left(2).toLower());
        QTest::keyClick(name, Qt::Key_Return);
        // The pointer is tested first because a dialog closed by Enter could already be deleted.
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(list(familyList(*dialog))->currentItem());
        QVERIFY(list(familyList(*dialog))->currentItem()->text().toLower().startsWith(family.left(2).toLower()));
        QLineEdit* size = field(sizeList(*dialog));
        size->setText("3");
        // Key_Enter is the keypad's key, Key_Return the main one; between them the two fields
        // cover both.
        QTest::keyClick(size, Qt::Key_Enter);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(list(sizeList(*dialog))->currentItem()->text(), QString("36"));
        QCOMPARE(area_->font().family(), firstFamily());
        QCOMPARE(area_->font().pointSize(), 12);
        dialog->dialogCleanUp();
    }

    void cancelLeavesTheArea() {
        // Both changes differ from init's 12 point upright font, so either one leaking into the
        // area would show.
        auto* dialog = new FontDialog(area_, &owner_);
        italicBox(*dialog)->setChecked(true);
        sizeList(*dialog)->setSelected("36");
        dialog->dialogCleanUp(); // what Cancel and the close control run
        QCOMPARE(area_->font().pointSize(), 12);
        QVERIFY(!area_->font().italic());
    }
};

TOLVEX_TEST_MAIN_GUI(FontDialogGuiTest)
#include "FontDialogGuiTest.moc"
