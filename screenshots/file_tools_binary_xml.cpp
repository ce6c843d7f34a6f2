// The file tools for XML and bytes: the XML editor with two documents open, the hex editor over a
// binary file with a find in progress, both empty with their logos, and the hex converter after a
// conversion.
#include "filetools/hc/HexConverterFrame.h"
#include "filetools/he/HexEditorFrame.h"
#include "filetools/xe/XMLEditorFrame.h"
#include "support/NamedChild.h"
#include "support/Screenshot.h"
#include "utils/gui/components/HexTable.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/gui/panels/editors/HexEditorPanel.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using tolvex::test::namedChild;

namespace {

// Writes the bytes exactly as given, with no text mode that could change line ends. The QFile is
// local, so its destructor flushes and closes it on return and an openPath straight after the call
// reads the whole file.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray sampleBinary() {
    // The length is given because a plain C string ends at its first zero byte. The first literal
    // is 8 bytes; the next holds zeros and counts 8 + 8 + 5 = 21, so a change to either text needs
    // its count changed too.
    QByteArray bytes("\x89PNG\r\n\x1A\n", 8);
    bytes += QByteArray("\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0", 21);
    bytes += "sensor/line-2/temperature\0";
    // The literal is split after \xB0 because a hex escape takes every hex digit that follows it,
    // and the C of the unit would become part of the number.
    bytes += "{\"value\": 21.4, \"unit\": \"\xC2\xB0"
             "C\", \"site\": \"\xC3\xA9tage-2\"}";
    // The step 37 is odd, so the values run through all 256 bytes before they repeat: 11, 48, 85
    // and so on, with i = 7 giving 270, which wraps to 14. The 600 bytes hold every value at least
    // twice.
    for (int i = 0; i < 600; ++i)
        bytes.append(char((i * 37 + 11) & 0xFF));
    return bytes;
}

} // namespace

// Each frame is built, filled, saved and deleted before the next one. A save that gives false adds
// 1 through the negation, so the return value is the number of failed shots.
static int shoot() {
    int failures = 0;
    QTemporaryDir dir;

    auto* emptyXml = new XMLEditorFrame();
    failures += !tolvex::shot::save(emptyXml, QStringLiteral("xml_editor_empty"));
    delete emptyXml;

    put(dir.filePath("broker-profiles.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- exported profiles -->\n<profiles version=\"2\">\n"
        "  <profile name=\"line-2\" host=\"line-2.factory.example\" port=\"8883\" tls=\"true\">\n"
        "    <topic qos=\"1\">sensor/+/temperature</topic>\n    <topic qos=\"0\">sensor/+/humidity</topic>\n"
        "    <note><![CDATA[Restarted at 03:10 & kept retained messages]]></note>\n  </profile>\n"
        "  <profile name=\"lab\" host=\"lab.example\" port=\"1883\" tls=\"false\"/>\n</profiles>\n");
    // The byte E8 is è in ISO-8859-1 but not valid UTF-8 before an m, so the word reads correctly
    // only if the declared encoding is followed.
    put(dir.filePath("menu.xml"),
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<menu><dish>cr\xE8me</dish></menu>\n");
    auto* xml = new XMLEditorFrame();
    xml->openPath(dir.filePath("menu.xml"));
    xml->openPath(dir.filePath("broker-profiles.xml"));
    xml->actionPerformed(ActionEvent(nullptr, QStringLiteral("ExpandAll")));
    failures += !tolvex::shot::save(xml, QStringLiteral("xml_editor_two_tabs"));
    delete xml;

    auto* emptyHex = new HexEditorFrame();
    failures += !tolvex::shot::save(emptyHex, QStringLiteral("hex_editor_empty"));
    delete emptyHex;

    put(dir.filePath("retained-payload.bin"), sampleBinary());
    auto* hex = new HexEditorFrame();
    hex->openPath(dir.filePath("retained-payload.bin"));
    HexTable* table = hex->currentHexPanel()->getHexTable();
    table->setCurrentIndex(table->model()->index(2, 5));
    failures += !tolvex::shot::save(hex, QStringLiteral("hex_editor_file"));
    hex->actionPerformed(ActionEvent(nullptr, QStringLiteral("Find")));
    // Looked up after the Find action, which opens the dialog. C3 A9 is the é of "étage-2" in
    // sampleBinary, the one place in the file where these two bytes meet.
    if (FindDialog* find = hex->currentHexPanel()->getFindDialog()) {
        namedChild<QLineEdit>(find, "dialog.findwhat")->setText(QStringLiteral("C3 A9"));
        failures += !tolvex::shot::save(find, QStringLiteral("hex_editor_find"));
    }
    delete hex;

    auto* converter = new HexConverterFrame();
    // The bytes spell "temp", a line feed, "21.4", the two-byte UTF-8 degree sign C2 B0 and "C".
    namedChild<QLineEdit>(converter, "jframe.inputvalue")
        ->setText(QStringLiteral("74 65 6D 70 0A 32 31 2E 34 C2 B0 43"));
    // Without a name, findChild gives the first push button it meets, so the click depends on the
    // order of the frame's children.
    converter->findChild<QPushButton*>()->click();
    failures += !tolvex::shot::save(converter, QStringLiteral("hex_converter"));
    delete converter;
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
