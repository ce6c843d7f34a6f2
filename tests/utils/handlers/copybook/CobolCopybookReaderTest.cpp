/*
 * Checks the copybook reader against GnuCOBOL: each sample copybook is parsed into a tree of
 * items, the tree is flattened to its elementary fields, and each field's position and length is
 * compared with what a compiled COBOL probe reports for the same text. Other tests need no
 * compiler and state the expected attributes, columns or error lines themselves. Samples are
 * mostly written as bare program text and passed through a helper that adds the fixed-form margin,
 * so an error line is the index of a sample line plus one. The temporary folder is shared by the
 * tests that read from disk, while the rest hand text straight to the parser with an empty path.
 */
#include "utils/handlers/copybook/CobolCopybookReader.h"
#include "support/CobolProbe.h"
#include "support/TestMain.h"
#include "support/TimeLimit.h"
#include "utils/handlers/copybook/CopybookError.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using tolvex::test::CobolProbe;
using NumericClass = CobolItem::NumericClass;

namespace {
// Fixed-form lines: sequence number, blank indicator, program text from column 8.
QString fixed(const QStringList& lines) {
    // The sequence numbers run 000100, 000200 and so on, six digits wide, so they fill columns 1
    // to 6. A test can therefore find a given line by its number, as the "indicator" row does with
    // 000200.
    QString text;
    int seq = 100;
    for (const QString& line : lines) {
        // A leading star, hyphen or slash is itself the indicator and must land in column 7. Such
        // a line gets no blank after its number, otherwise the mark would move to column 8 and be
        // read as program text.
        if (line.startsWith(u'*') || line.startsWith(u'-') || line.startsWith(u'/'))
            text += QStringLiteral("%1").arg(seq, 6, 10, QChar(u'0')) + line + u'\n';
        else
            text += QStringLiteral("%1 ").arg(seq, 6, 10, QChar(u'0')) + line + u'\n';
        seq += 100;
    }
    return text;
}

// Walks the tree depth first and keeps declaration order, so the result can be compared with a
// list of names written in the order of the copybook. The pointers refer into the vectors of the
// tree: the tree must stay alive and unchanged for as long as the list is used. Groups are left
// out, but their children are visited.
void flatten(const std::vector<CobolItem>& items, std::vector<const CobolItem*>& into) {
    for (const CobolItem& item : items) {
        if (item.isElementary())
            into.push_back(&item);
        flatten(item.getChildItems(), into);
    }
}

// "X(1,2)" as a COBOL reference: "X(1 2)".
QString reference(const QString& name) {
    // The reader names a nested table element with commas between its subscripts, and the probe is
    // given blanks instead. A name without a comma comes back as it was.
    return QString(name).replace(u',', u' ');
}
} // namespace

class CobolCopybookReaderTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Returns the full path for the reader to open. The QFile is destroyed on return, which
    // flushes and closes it, so the text is on disk before the path is used. Opening for writing
    // truncates, so a second call with the same name replaces the earlier content. If the file
    // can't be opened the result is a null string.
    QString write(const QString& name, const QString& text) {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(text.toUtf8());
        return file.fileName();
    }

private slots:
    // Each row holds the copybook, its line form, the record name for the probe, whether the probe
    // has to supply the enclosing record, and the expected fields. Positions and lengths aren't
    // listed, because the test takes them from the compiler. A new row therefore needs the names
    // in walk order and nothing computed by hand.
    void layoutAgreesWithGnuCobol_data() {
        QTest::addColumn<QString>("copybook");
        QTest::addColumn<bool>("freeForm");
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QStringList>("names"); // the elementary items in walk order

        // Zoned digits take one byte each, while S and V take none: S9(7)V99 is 9 bytes and SV999
        // with a leading sign is 3, as the sign shares a digit's byte. In the edited picture each
        // symbol is a byte, so ZZ,ZZ9.99- is 10.
        QTest::newRow("display, zoned and text")
            << fixed({"01  CUST-REC.", "    05  CUST-ID        PIC 9(6).", "    05  CUST-NAME      PIC X(30).",
                      "    05  BALANCE        PIC S9(7)V99.", "    05  RATE           PIC SV999 SIGN LEADING.",
                      "    05  EDITED         PIC ZZ,ZZ9.99-.", "    05  LETTERS        PIC A(4)."})
            << false << "CUST-REC" << false
            << QStringList{"CUST-ID", "CUST-NAME", "BALANCE", "RATE", "EDITED", "LETTERS"};
        // Packed fields hold two digits per byte and a half byte for the sign. S9(7)V99 has 9
        // digits and a sign, so 10 halves in 5 bytes; the unsigned 9(4) still keeps the sign half
        // and rounds up to 3 bytes. A separate sign adds a whole byte, making S9(5) 6 bytes long.
        // F1 and F2 have no picture, so their size comes from the usage alone.
        QTest::newRow("binary and packed usages")
            << fixed({"01  NUMS.", "    05  B1   PIC S9(4)  COMP.", "    05  B2   PIC 9(5)   BINARY.",
                      "    05  B3   PIC S9(18) COMPUTATIONAL.", "    05  B4   PIC S9(9)  COMP-5.",
                      "    05  B5   PIC 9(3)   COMP-4.", "    05  P1   PIC S9(7)V99 COMP-3.",
                      "    05  P2   PIC 9(4)   PACKED-DECIMAL.", "    05  P3   PIC S9(1) USAGE IS COMP-3.",
                      "    05  F1   COMP-1.", "    05  F2   USAGE COMP-2.",
                      "    05  S1   PIC S9(5) SIGN TRAILING SEPARATE."})
            << false << "NUMS" << false
            << QStringList{"B1", "B2", "B3", "B4", "B5", "P1", "P2", "P3", "F1", "F2", "S1"};
        // The clauses stand on the groups and have to reach the children. A1 becomes packed with 3
        // bytes instead of 5, and S1 grows to 4 bytes. S2 has no S in its picture, so the
        // inherited separate sign adds nothing and it stays at 3 bytes.
        QTest::newRow("group usage and sign are inherited")
            << fixed({"01  REC.", "    05  AMOUNTS COMP-3.", "        10  A1 PIC S9(5).",
                      "        10  A2 PIC S9(8)V99.", "    05  SIGNS SIGN LEADING SEPARATE.",
                      "        10  S1 PIC S9(3).", "        10  S2 PIC 9(3)."})
            << false << "REC" << false << QStringList{"A1", "A2", "S1", "S2"};
        // One occurrence of ORD-LINES is 3 bytes of ITEM, 2 of packed QTY and 3 times 2 of PART,
        // 11 in all. With 10 bytes before the table, ITEM(1) is at position 11 and ITEM(2) at 22.
        // The walk finishes one outer occurrence before it starts the next, and the outer
        // subscript comes first in the names.
        QTest::newRow("occurs, nested occurs and filler")
            << fixed({"01  ORDER-REC.", "    05  ORDER-NO       PIC X(8).", "    05  FILLER         PIC X(2).",
                      "    05  ORD-LINES OCCURS 2 TIMES INDEXED BY LX.", "        10  ITEM       PIC X(3).",
                      "        10  QTY        PIC S9(3) COMP-3.", "        10  PARTS OCCURS 3.",
                      "            15  PART   PIC 99.", "    05  AMOUNT OCCURS 2 PIC S9(4) COMP.",
                      "    05  FILLER         PIC X."})
            << false << "ORDER-REC" << false
            << QStringList{"ORDER-NO",  "FILLER",    "ITEM(1)",   "QTY(1)",    "PART(1,1)",
                           "PART(1,2)", "PART(1,3)", "ITEM(2)",   "QTY(2)",    "PART(2,1)",
                           "PART(2,2)", "PART(2,3)", "AMOUNT(1)", "AMOUNT(2)", "FILLER"};
        // A redefinition starts where the redefined item starts and must not push later items
        // along. BODY, BODY-NUM and BG-A all begin at position 2, and TRAILER follows the 10 bytes
        // of BODY at position 12, even though BODY-GRP covers just 5 bytes.
        QTest::newRow("redefines, larger and smaller")
            << fixed({"01  MSG.", "    05  KIND           PIC X.", "    05  BODY           PIC X(10).",
                      "    05  BODY-NUM REDEFINES BODY PIC 9(4).", "    05  BODY-GRP REDEFINES BODY.",
                      "        10  BG-A       PIC X(2).", "        10  BG-B       PIC S9(5) COMP-3.",
                      "    05  TRAILER        PIC X(3)."})
            << false << "MSG" << false << QStringList{"KIND", "BODY", "BODY-NUM", "BG-A", "BG-B", "TRAILER"};
        // With no 01 entry there is no record name to give, so the name is null and wrap is set.
        // The hyphen lines continue a literal in one case and a word in the other: "LONG-" and
        // "NAME" have to join without a blank into LONG-NAME. The level 88 entry is a condition on
        // KIND-CODE and takes no storage, so it is absent from the names.
        QTest::newRow("comments, continuation, values, no 01 level")
            << fixed({"*   a comment line", "05  TITLE  PIC X(40) VALUE \"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABC",
                      "-    \"D\".", "05  KIND-CODE PIC X(2) VALUE 'AB'.", "    88  CODE-OK VALUE 'OK' 'KO'.",
                      "/   page break", "05  LONG-", "-   NAME PIC 9(3) VALUE ZERO.",
                      "05  COUNTER PIC S9(4) COMP VALUE -1."})
            << false << QString() << true << QStringList{"TITLE", "KIND-CODE", "LONG-NAME", "COUNTER"};
        // The period inside $$9.99 belongs to the picture and the last one ends the entry, so the
        // reader has to tell them apart. CR and DB are two-character symbols: 9CR is 3 bytes, and
        // 99BDB is two digits, a blank and DB, 5 bytes.
        QTest::newRow("edited pictures") << fixed({"01  ED.", "    05  E1 PIC 9CR.", "    05  E2 PIC 99BDB.",
                                                   "    05  E3 PIC ++9.", "    05  E4 PIC $$9.99.",
                                                   "    05  E5 PIC ***9.", "    05  E7 PIC XB0/."})
                                         << false << "ED" << false << QStringList{"E1", "E2", "E3", "E4", "E5", "E7"};
        // B fills offset 0, so C can't start at offset 1. It moves up to the next multiple of 4,
        // position 5 counted from one, after 3 bytes of slack.
        QTest::newRow("sync aligns binary items in the record")
            << fixed({"01  A.", "    05  B PIC X.", "    05  C PIC S9(9) COMP SYNC."}) << false << "A" << false
            << QStringList{"B", "C"};
        // The one-byte X items are there to put the next item off its boundary, so that missing
        // slack shows up as a wrong position. H2, for example, would start at offset 1 right after
        // X1. The row also covers SYNC where it is written on a group, on a redefinition and
        // inside tables, where the slack shifts everything that follows.
        QTest::newRow("sync by usage, in groups and redefinitions")
            << fixed({"01  S.",
                      "    05  X1 PIC X.",
                      "    05  H2 PIC S9(4) COMP SYNC.",
                      "    05  X2 PIC X.",
                      "    05  H8 PIC S9(18) BINARY SYNC.",
                      "    05  X3 PIC X.",
                      "    05  F1 COMP-1 SYNC.",
                      "    05  X4 PIC X.",
                      "    05  F2 COMP-2 SYNC.",
                      "    05  X5 PIC X.",
                      "    05  P3 PIC S9(5) COMP-3 SYNC.",
                      "    05  T3 PIC X(3) SYNC.",
                      "    05  PT POINTER SYNC.",
                      "    05  X6 PIC X.",
                      "    05  IX INDEX SYNC.",
                      "    05  X7 PIC X.",
                      "    05  N5 PIC 9(3) COMP-5 SYNC.",
                      "    05  BC BINARY-CHAR SYNC.",
                      "    05  BL BINARY-LONG SYNC.",
                      "    05  G.",
                      "        10  GY PIC X.",
                      "        10  GC PIC S9(9) COMP SYNC.",
                      "    05  GS SYNC.",
                      "        10  GA PIC X.",
                      "        10  GB PIC S9(9) COMP.",
                      "    05  GR REDEFINES GS PIC S9(9) COMP SYNC.",
                      "    05  U OCCURS 3 PIC S9(4) COMP SYNC.",
                      "    05  X8 PIC X(2).",
                      "    05  T OCCURS 2.",
                      "        10  TY PIC X.",
                      "        10  TC PIC S9(9) COMP SYNC.",
                      "        10  TZ PIC XX.",
                      "    05  X9 PIC X."})
            << false << "S" << false
            << QStringList{"X1",    "H2",    "X2",    "H8",    "X3",    "F1",    "X4",   "F2",   "X5",
                           "P3",    "T3",    "PT",    "X6",    "IX",    "X7",    "N5",   "BC",   "BL",
                           "GY",    "GC",    "GA",    "GB",    "GR",    "U(1)",  "U(2)", "U(3)", "X8",
                           "TY(1)", "TC(1)", "TZ(1)", "TY(2)", "TC(2)", "TZ(2)", "X9"};
        // Here the text has no sequence area, and comments start with *> either at the head of a
        // line or after an entry. Passing it through the fixed-form helper would put numbers into
        // the program text.
        QTest::newRow("free form") << QStringLiteral(
                                          "*> free-form copybook\n01 FREE-REC.\n  05 F-ID PIC 9(4) COMP. *> id\n"
                                          "  05 F-NAME PIC X(12).\n  05 F-AMT PIC S9(5)V99 PACKED-DECIMAL.\n"
                                          "  05 F-TAB OCCURS 2.\n     10 F-T PIC XX.\n")
                                   << true << "FREE-REC" << false
                                   << QStringList{"F-ID", "F-NAME", "F-AMT", "F-T(1)", "F-T(2)"};
    }

    void layoutAgreesWithGnuCobol() {
        QFETCH(QString, copybook);
        QFETCH(bool, freeForm);
        QFETCH(QString, record);
        QFETCH(bool, wrap);
        QFETCH(QStringList, names);

        auto reader = CobolCopybookReader::newBuilder(write(QStringLiteral("book.cpy"), copybook));
        // The builder is used as it comes for the fixed-form rows; the free-form row has to switch
        // the format before the tree is asked for.
        if (freeForm)
            reader.setCobolLineFormat(CobolCopybookReader::FREE_FORMAT);
        const std::vector<CobolItem> tree = reader.asCobolItemTree();
        std::vector<const CobolItem*> items;
        flatten(tree, items);

        QStringList got;
        QStringList refs;
        for (const CobolItem* item : items) {
            got << item->getFieldName();
            // A FILLER has no name of its own that a COBOL statement could refer to, so it can't
            // be probed. It still counts in the list of names, and a wrong size for it shows in
            // the positions of the fields after it.
            if (item->getFieldName() != QLatin1String("FILLER"))
                refs << reference(item->getFieldName());
        }
        QCOMPARE(got, names);

        CobolProbe probe(copybook, freeForm, record, wrap);
        const auto places = probe.places(refs);
        // The probe's error is checked before its places are used, so a failed compilation is
        // reported with its text. The size check after it keeps the indexing in the loop below
        // within range.
        QVERIFY2(probe.error().isEmpty(), qPrintable(probe.error()));
        QCOMPARE(int(places.size()), refs.size());
        int r = 0;
        for (const CobolItem* item : items) {
            if (item->getFieldName() == QLatin1String("FILLER"))
                continue;
            // The index moves on for probed items alone, which keeps it in step with the
            // references although the loop also passes over FILLER items. The probe counts offsets
            // from 0 and the reader counts positions from 1, hence the added one.
            const auto& place = places[r++];
            QVERIFY2(item->getPosition() == place.offset + 1 && item->getStorageLength() == place.length,
                     qPrintable(QStringLiteral("%1: parser %2/%3, cobc %4/%5")
                                    .arg(item->getFieldName())
                                    .arg(item->getPosition())
                                    .arg(item->getStorageLength())
                                    .arg(place.offset + 1)
                                    .arg(place.length)));
        }
        // Without an 01 entry the first tree item is a field rather than the record, so its length
        // can't be compared with the record's.
        if (!wrap)
            QCOMPARE(tree.front().getStorageLength(), probe.recordLength());
    }

    // Covers what the layout comparison can't see: class, usage, sign, digits, scale and picture
    // text. For S9(6)V99 the digits on both sides of V count, 6 + 2 = 8, and the scale is the 2
    // after it. The picture is kept as written, without the repeat count expanded. F shows that an
    // item can be elementary without a picture.
    void itemAttributes() {
        const auto tree = CobolCopybookReader::newBuilder(QString()).parseText(
            fixed({"01  R.", "    05  N  PIC S9(6)V99 COMP-3.", "    05  T  PIC X(3).", "    05  E  PIC Z(4)9.",
                   "    05  F  COMP-2."}));
        QCOMPARE(int(tree.size()), 1);
        const CobolItem& group = tree.front();
        QVERIFY(!group.hasPicture());
        QCOMPARE(group.getNumericClass(), NumericClass::NON_NUMERIC);
        const auto& c = group.getChildItems();
        QCOMPARE(c[0].getNumericClass(), NumericClass::NUMERIC_IN_COBOL);
        QCOMPARE(c[0].usage, CobolItem::Usage::PACKED_DECIMAL);
        QVERIFY(c[0].isSigned);
        QCOMPARE(c[0].digits, 8);
        QCOMPARE(c[0].scale, 2);
        QCOMPARE(c[0].getPicture(), QStringLiteral("S9(6)V99"));
        QCOMPARE(c[1].getNumericClass(), NumericClass::NON_NUMERIC);
        QCOMPARE(c[2].getNumericClass(), NumericClass::NUMERIC_EDITED);
        QCOMPARE(c[3].usage, CobolItem::Usage::FLOAT_LONG);
        QVERIFY(!c[3].hasPicture());
        QVERIFY(c[3].isElementary());
    }

    // Start and end columns cut every line: what lies outside them is never read.
    void chosenColumnsApplyToEveryLine() {
        // Columns 73 and on hold junk; line 2 also has an X in column 72.
        const QString cut = QStringLiteral("000100 01  R.").leftJustified(72) + QStringLiteral("ZZZZ\n") +
                            QStringLiteral("000200     05  A  PIC X(4).").leftJustified(71) +
                            QStringLiteral("XXXXXXXXXX\n");
        // Column 72 holds an X: read up to 71 it is outside, up to 72 it is an unknown word.
        auto upTo71 = CobolCopybookReader::newBuilder(write(QStringLiteral("cut.cpy"), cut));
        // The first line is padded to 72 columns before its junk and the second to 71, so the
        // second line's junk begins one column earlier. With 71 as the end both tails are cut off
        // and A keeps its 4 bytes.
        upTo71.setCobolColumns(6, 71);
        QCOMPARE(upTo71.asCobolItemTree().front().getChildItems().front().getStorageLength(), 4);
        auto upTo72 = CobolCopybookReader::newBuilder(write(QStringLiteral("cut.cpy"), cut));
        upTo72.setCobolColumns(6, 72);
        QVERIFY_THROWS_EXCEPTION(CopybookError, upTo72.asCobolItemTree());

        // Free form from column 1 sees the sequence numbers.
        auto free = CobolCopybookReader::newBuilder(QString());
        free.setCobolColumns(1, 999999).setCobolLineFormat(CobolCopybookReader::FREE_FORMAT);
        try {
            free.parseText(cut);
            QFAIL("sequence numbers read as program text were accepted");
        } catch (const CopybookError& e) {
            QCOMPARE(e.getLine(), 1);
        }
        // Free form cut at a column: text beyond it is not read.
        auto freeCut = CobolCopybookReader::newBuilder(QString());
        // In the second line GARBAGE starts in column 19, just past the end column, and the period
        // in column 15 is still read.
        freeCut.setCobolColumns(1, 18).setCobolLineFormat(CobolCopybookReader::FREE_FORMAT);
        QCOMPARE(freeCut.parseText(QStringLiteral("01 R.\n 05 A PIC X(2).   GARBAGE\n")).front().getStorageLength(), 2);
    }

    void refusedWithLineAndReason_data() {
        QTest::addColumn<QString>("copybook");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reasonPart");
        QTest::newRow("level") << fixed({"01  R.", "    XX  A PIC X."}) << 2 << "level number";
        QTest::newRow("picture") << fixed({"01  R.", "    05  A PIC X(0)."}) << 2 << "X(0)";
        QTest::newRow("clause") << fixed({"01  R.", "    05  A PIC X FOO."}) << 2 << "FOO";
        QTest::newRow("no picture") << fixed({"01  R.", "    05  A.", "    05  B PIC X."}) << 2 << "no picture";
        QTest::newRow("redefines") << fixed({"01  R.", "    05  A PIC X.", "    05  B REDEFINES Q PIC X."}) << 3
                                   << "\"Q\"";
        QTest::newRow("literal") << fixed({"01  R.", "    05  A PIC X(3) VALUE 'AB", "    05  B PIC X."}) << 2
                                 << "not closed";
        // Puts a Q into column 7 of the second line. The replaced text includes the blank after
        // the number, so the line keeps its length and the program text stays in its columns.
        QTest::newRow("indicator")
            << fixed({"01  R.", "    05  A PIC X."}).replace(QStringLiteral("000200 "), QStringLiteral("000200Q")) << 2
            << "\"Q\"";
        QTest::newRow("period") << fixed({"01  R.", "    05  A PIC X"}) << 2 << "period";
        QTest::newRow("binary digits") << fixed({"01  R.", "    05  A PIC 9(19) COMP."}) << 2 << "18 digits";
        QTest::newRow("copy") << fixed({"    COPY OTHER."}) << 1 << "COPY";
    }

    // A table whose occurrences need slack to keep their SYNC items aligned gets it at the end of each
    // occurrence. GnuCOBOL puts it before the last item instead (here misaligning TC(1) at offset 5), so
    // only the record length is compared with it.
    void syncTableOccurrencesEndInSlack() {
        // X takes offset 0, so the first occurrence starts at offset 1 with TY(1), and TC(1) is
        // aligned to offset 4, position 5. That makes 7 bytes; one byte of slack brings the
        // occurrence to 8, a multiple of 4, so TC(2) at position 13 is aligned as well. W follows
        // at 2 + 2 * 8 = 18, which is also the record length.
        const QString copybook = fixed({"01  A.", "    05  X PIC X.", "    05  T OCCURS 2.", "        10  TY PIC X.",
                                        "        10  TC PIC S9(9) COMP SYNC.", "    05  W PIC X."});
        const auto tree = CobolCopybookReader::newBuilder(QString()).parseText(copybook);
        std::vector<const CobolItem*> items;
        flatten(tree, items);
        QStringList got;
        for (const CobolItem* item : items)
            got << QStringLiteral("%1@%2").arg(item->getFieldName()).arg(item->getPosition());
        QCOMPARE(got, (QStringList{"X@1", "TY(1)@2", "TC(1)@5", "TY(2)@10", "TC(2)@13", "W@18"}));
        // Occurrences are expanded into siblings, so child 1 is the first T. Its length includes
        // the slack byte.
        QCOMPARE(tree.front().getChildItems()[1].getStorageLength(), 8);
        CobolProbe probe(copybook, false, QStringLiteral("A"));
        const int cobcLength = probe.recordLength();
        QVERIFY2(probe.error().isEmpty(), qPrintable(probe.error()));
        QCOMPARE(tree.front().getStorageLength(), cobcLength);
    }

    // Sizes are counted in 64 bits: a record beyond what a field position can hold is refused, one just
    // below it is laid out without wrapping.
    void hugeRecords() {
        try {
            CobolCopybookReader::newBuilder(QString()).parseText(
                fixed({"01  A.", "    05  B PIC X(1000000) OCCURS 3000.", "    05  C PIC X."}));
            QFAIL("a record of 3,000,000,001 bytes was accepted");
        } catch (const CopybookError& e) {
            QCOMPARE(e.getMessage(),
                     QStringLiteral("Line 2: The record is larger than 2147483647 bytes, more than a fixed-width "
                                    "format can hold."));
        }
        try {
            CobolCopybookReader::newBuilder(QString()).parseText(
                fixed({"01  A.", "    05  B PIC X(1000000) OCCURS 2147.", "    05  C PIC X(483648)."}));
            QFAIL("a record one byte too large was accepted");
        } catch (const CopybookError& e) {
            QCOMPARE(e.getLine(), 3);
        }
        const auto tree = CobolCopybookReader::newBuilder(QString()).parseText(
            fixed({"01  A.", "    05  B PIC X(1000000) OCCURS 2147.", "    05  C PIC X(483647)."}));
        const CobolItem& record = tree.front();
        QCOMPARE(record.getStorageLength(), 2147483647);
        QCOMPARE(record.getChildItems().back().getFieldName(), QStringLiteral("C"));
        QCOMPARE(record.getChildItems().back().getPosition(), 2147000001);
        // Child 2146 is the last occurrence of B, as the children count from 0: it starts after
        // 2146 million bytes. C follows it as the last child, at 2,147,000,001.
        QCOMPARE(record.getChildItems()[2146].getPosition(), 2146000001);
    }

    // Each entry's picture is read once, not once per occurrence.
    void largeTablesAreQuick() {
        QElapsedTimer timer;
        timer.start();
        const auto tree = CobolCopybookReader::newBuilder(QString()).parseText(
            fixed({"01  A.", "    05  B PIC X(21000) OCCURS 99990."}));
        // The time is taken before the checks, so it covers the building of the text and the
        // parse. The last occurrence starts at 21000 * 99989 + 1 = 2,099,769,001, which still fits
        // an int, so the size limit doesn't interfere with this case.
        const qint64 elapsed = timer.elapsed();
        QCOMPARE(int(tree.front().getChildItems().size()), 99990);
        QCOMPARE(tree.front().getChildItems().back().getPosition(), 21000 * 99989 + 1);
        QVERIFY2(elapsed < tolvex::test::timeLimitMs(3000), qPrintable(QString::number(elapsed)));
    }

    // Pictures no COBOL compiler takes are refused, as GnuCOBOL refuses them.
    void picturesCompilersRefuse_data() {
        QTest::addColumn<QString>("clause");
        QTest::newRow("text as packed") << "PIC X(10) COMP-3";
        QTest::newRow("edited as packed") << "PIC Z9 COMP-3";
        QTest::newRow("insertion only as unsigned packed") << "PIC 0 COMP-6";
        QTest::newRow("text as binary") << "PIC X(2) COMP";
        QTest::newRow("insertion only") << "PIC 0";
        QTest::newRow("insertions only") << "PIC 0/0";
        QTest::newRow("D without B") << "PIC D";
        QTest::newRow("R without C") << "PIC RC";
        QTest::newRow("CR alone") << "PIC CR";
        QTest::newRow("CR not last") << "PIC CR9";
        QTest::newRow("CR twice") << "PIC 9CRCR";
        QTest::newRow("one sign") << "PIC +";
        QTest::newRow("one currency sign") << "PIC $";
    }

    void picturesCompilersRefuse() {
        QFETCH(QString, clause);
        const QString copybook = fixed({"01  R.", "    05  A " + clause + u'.'});
        try {
            CobolCopybookReader::newBuilder(QString()).parseText(copybook);
            QFAIL("accepted");
        } catch (const CopybookError& e) {
            QCOMPARE(e.getLine(), 2);
            QVERIFY2(e.getReason().contains(QStringLiteral("is not valid")), qPrintable(e.getReason()));
        }
        CobolProbe probe(copybook, false, QStringLiteral("R"));
        // The returned length is of no interest here. The call makes the probe do its work, after
        // which its error text must hold the compiler's complaint.
        probe.recordLength();
        QVERIFY2(probe.error().contains(QStringLiteral("error")), qPrintable(probe.error()));
    }

    // Qt Test pairs this with the data function of the same name ending in _data, so the two must
    // be renamed together. Besides line and reason it checks that the full message puts "Line N: "
    // in front.
    void refusedWithLineAndReason() {
        QFETCH(QString, copybook);
        QFETCH(int, line);
        QFETCH(QString, reasonPart);
        try {
            CobolCopybookReader::newBuilder(QString()).parseText(copybook);
            QFAIL("accepted");
        } catch (const CopybookError& e) {
            QCOMPARE(e.getLine(), line);
            QVERIFY2(e.getReason().contains(reasonPart), qPrintable(e.getReason()));
            QVERIFY(e.getMessage().startsWith(QStringLiteral("Line %1: ").arg(line)));
        }
    }

    void unreadableFileIsRefused() {
        try {
            CobolCopybookReader::newBuilder(dir_.filePath(QStringLiteral("missing.cpy"))).asCobolItemTree();
            QFAIL("accepted");
        } catch (const CopybookError& e) {
            // A file that can't be opened has no line to blame, so the line is 0 and the message
            // carries the file name instead.
            QCOMPARE(e.getLine(), 0);
            QVERIFY(e.getMessage().contains(QStringLiteral("missing.cpy")));
        }
    }
};

TOLVEX_TEST_MAIN_CORE(CobolCopybookReaderTest)
#include "CobolCopybookReaderTest.moc"
