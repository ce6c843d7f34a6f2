// The payload viewers with sample payloads: fixed-width records, CSV with a user format, a FIX message,
// an XML payload, the XML tree dialog, and a viewer that met a bad record.
#include "support/NamedChild.h"
#include "support/Screenshot.h"
#include "utils/gui/dialogs/xml/XMLTreeDialog.h"
#include "utils/gui/panels/viewers/CSVViewerPanel.h"
#include "utils/gui/panels/viewers/FIXViewerPanel.h"
#include "utils/gui/panels/viewers/FixedWidthViewerPanel.h"
#include "utils/gui/panels/viewers/XmlViewerPanel.h"
#include "utils/objects/constants/FormatColumnConstants.h"

#include <QTableView>
#include <QtEndian>

using FC = FormatColumnConstants;

namespace {

// Shows each payload viewer with sample data made in code and saves a picture of it: fixed-width
// records with and without a format, CSV, FIX and XML. Some of the data is faulty on purpose, such
// as a record cut short, numbers that aren't numbers and one huge field, to show how the viewers
// present it. The viewers live on the stack and are independent of each other, so their order
// doesn't matter. This function builds the binary records, whose layout has to match the columns
// given to the fixed-width viewer.
QByteArray orderRecords() {
    QByteArray data;
    const char* names[] = {"Hex bolts M8", "Washers", "Lock nuts", "Threaded rod", "Hinges", "Cable ties"};
    for (int i = 0; i < 24; ++i) {
        char record[30];
        // A record has 30 bytes: the order number at offset 0, the change at 4, the weight at 6
        // and the article at 14. Record 1 holds 1007, 6, 0.70 and "Washers".
        qToBigEndian<qint32>(1000 + i * 7, record);
        // Takes the values -6, 6, 18, 30 and 42 in turn, so that negative numbers are shown too.
        qToBigEndian<qint16>(qint16((i % 5) * 12 - 6), record + 4);
        // Little-endian, unlike the two integers before it. The columns below differ in the same
        // way, with 0 here and 1 there.
        qToLittleEndian<double>(0.35 * (i + 1), record + 6);
        // Padding to 16 bytes is what allows the fixed-size copy below, as the names themselves
        // are shorter.
        const QByteArray name = QByteArray(names[i % 6]).leftJustified(16, ' ');
        std::memcpy(record + 14, name.constData(), 16);
        data.append(record, 30).append('\n');
    }
    // Takes off the newline and the last 7 bytes of the article, which leaves 23 of the 30 bytes
    // and "Cable tie" as the name.
    data.chop(8); // the last record is cut short
    return data;
}

// Sets the size and returns the same pointer, so that it fits inside the call to save. Ownership
// stays with the caller.
QWidget* framed(QWidget* viewer, QSize size) {
    viewer->resize(size);
    return viewer;
}

} // namespace

static int shoot() {
    int failures = 0;

    FixedWidthViewerPanel fixedWidth(orderRecords(), nullptr, nullptr);
    // Column positions count from 1, and each follows from the one before: 1 + 4 = 5, 5 + 2 = 7, 7
    // + 8 = 15. The last column ends at byte 30, the end of the record.
    fixedWidth.parse(false, FixedWidthFormatObject(1, "Orders", 0x0A, "orders/#", false),
                     {FixedWidthColumnObject(-1, 1, "Order", 5, 1, 1, 4, FC::DISPLAY_TYPE_INTEGER),
                      FixedWidthColumnObject(-1, 1, "Change", 7, 1, 5, 2, FC::DISPLAY_TYPE_SHORT),
                      FixedWidthColumnObject(-1, 1, "Weight (kg)", 3, 0, 7, 8, FC::DISPLAY_TYPE_DOUBLE),
                      FixedWidthColumnObject(-1, 1, "Article", 8, 0, 15, 16, FC::DISPLAY_TYPE_STRING)});
    failures += !tolvex::shot::save(framed(&fixedWidth, {640, 420}), QStringLiteral("viewer_fixed_width"));

    FixedWidthViewerPanel noFormat("payload", nullptr, nullptr);
    noFormat.parse(false, std::nullopt, {});
    failures += !tolvex::shot::save(framed(&noFormat, {480, 160}), QStringLiteral("viewer_fixed_width_no_format"));

    QString csv = QStringLiteral("sku,description,price,stock\n");
    // The description holds a comma and therefore needs its quotes. Rows 3, 10, 17 and 24 have
    // "n/a" in the integer column: row 3 is A-103, "Widget, size 4", 4.75, n/a.
    for (int i = 0; i < 30; ++i)
        csv += QStringLiteral("A-%1,\"Widget, size %2\",%3,%4\n")
                   .arg(100 + i)
                   .arg(i % 4 + 1)
                   .arg(2.5 + i * 0.75)
                   .arg(i % 7 == 3 ? QStringLiteral("n/a") : QString::number(i * 13 % 90));
    CSVViewerPanel csvViewer(csv, nullptr, nullptr);
    csvViewer.parse(true, CSVFIXFormatObject(1, "Stock list", 0x0A, 0x2C, "stock/#", true),
                    {CSVFIXColumnObject(-1, 1, "SKU", FC::DISPLAY_TYPE_STRING),
                     CSVFIXColumnObject(-1, 1, "Description", FC::DISPLAY_TYPE_STRING),
                     CSVFIXColumnObject(-1, 1, "Price", FC::DISPLAY_TYPE_DOUBLE),
                     CSVFIXColumnObject(-1, 1, "Stock", FC::DISPLAY_TYPE_INTEGER)});
    // Columns count from 0 here, so 3 is the stock, where numbers and "n/a" are mixed.
    tolvex::test::onlyChild<QTableView>(&csvViewer)->sortByColumn(3, Qt::DescendingOrder);
    failures += !tolvex::shot::save(framed(&csvViewer, {640, 420}), QStringLiteral("viewer_csv"));

    // Two good records and then a single field of 1,000,100 characters.
    CSVViewerPanel badCsv(QStringLiteral("a,b\nc,d\n") + QString(1'000'100, u'x') + "\n", nullptr, nullptr);
    // Takes the comma before the line feed, the reverse of their order in CSVFIXFormatObject
    // above.
    badCsv.parse(false, 0x2C, 0x0A);
    // Makes sure the reader gets as far as the third record before the picture is taken.
    badCsv.loadAll();
    failures += !tolvex::shot::save(framed(&badCsv, {520, 240}), QStringLiteral("viewer_csv_read_failure"));

    QString fix;
    // Each field is a literal of its own because a hex escape takes in all hex digits that follow:
    // "\x01" directly before "35=D" would be read as one longer escape. Message 1 has 54=2, 38=200
    // and 10=103. The values of 9 and 10 simply count up and are not computed from the message.
    for (int i = 0; i < 8; ++i)
        fix += QStringLiteral("8=FIX.4.4\x01"
                              "9=%1\x01"
                              "35=D\x01"
                              "49=SENDER\x01"
                              "56=TARGET\x01"
                              "55=%2\x01"
                              "54=%3\x01"
                              "38=%4\x01"
                              "10=%5\x01\n")
                   .arg(60 + i)
                   .arg(i % 2 ? QStringLiteral("MSFT") : QStringLiteral("IBM"))
                   .arg(i % 2 + 1)
                   .arg(100 * (i + 1))
                   .arg(100 + i * 3);
    FIXViewerPanel fixViewer(fix, nullptr, nullptr);
    // Byte 0x01 ends a field and the line feed ends a message, as in the text built above.
    fixViewer.parse(false, 0x01, 0x0A);
    failures += !tolvex::shot::save(framed(&fixViewer, {640, 300}), QStringLiteral("viewer_fix"));

    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\"?><order id=\"17\" date=\"2026-12-26\" state=\"open\"><customer type=\"retail\">"
        "Brick &amp; Co</customer><lines><line sku=\"A1\" qty=\"2\">Hex bolts M8</line><line sku=\"B7\" qty=\"40\">"
        "Washers</line></lines><note>Deliver before noon</note></order>");
    XmlViewerPanel xmlViewer(nullptr, nullptr);
    xmlViewer.readXml(xml);
    // Opens the nested elements, so that the lines of the order are visible in the picture.
    xmlViewer.expandTree();
    failures += !tolvex::shot::save(framed(&xmlViewer, {700, 360}), QStringLiteral("viewer_xml"));

    XMLTreeDialog dialog(nullptr);
    dialog.setData(xml);
    // The dialog's own viewer is reached by its object name, to expand the tree as was done for
    // the panel above.
    tolvex::test::namedChild<XmlViewerPanel>(&dialog, XMLTreeDialog::VIEWER_NAME)->expandTree();
    failures += !tolvex::shot::save(&dialog, QStringLiteral("xml_tree_dialog"));
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
