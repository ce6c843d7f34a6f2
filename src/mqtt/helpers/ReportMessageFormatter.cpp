/*
 * Turns MQTT messages into the parts of a report document. The metadata and the title page are
 * written straight to the document, whereas a message is first built up as a chapter of its own:
 * the header table if the report settings ask for it, then one payload section in the form they
 * choose. The finished chapter goes into the document in a single step, whose failure is shown to
 * the user and returned as false. Headings and field names come from the language bundle, and the
 * rows of both hexadecimal forms are made by static methods that need neither document nor
 * settings.
 */
#include "mqtt/helpers/ReportMessageFormatter.h"

#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/StringUtils.h"
#include "utils/handlers/SystemUtils.h"
#include "utils/handlers/document/DocumentException.h"
#include "utils/objects/HexByteArray.h"
#include "utils/objects/HexStringBuffer.h"
#include "utils/objects/HexStringBufferEBCDIC.h"

#include <QDateTime>

#include <exception>

const DocFont ReportMessageFormatter::titleFont{DocFont::TimesRoman, 24, true, false};
const DocFont ReportMessageFormatter::catFont{DocFont::TimesRoman, 18, true, false};
const DocFont ReportMessageFormatter::subFont{DocFont::TimesRoman, 16, true, false};
const DocFont ReportMessageFormatter::textFont{DocFont::TimesRoman, 12, false, false};
const DocFont ReportMessageFormatter::smallBold{DocFont::TimesRoman, 12, true, false};
const DocFont ReportMessageFormatter::smallBoldItalic{DocFont::TimesRoman, 12, true, true};
const DocFont ReportMessageFormatter::tableHeaderRow{DocFont::Helvetica, 10, true, true};
const DocFont ReportMessageFormatter::tableCell{DocFont::Helvetica, 10, false, false};
// The hexadecimal rows line up their columns with blanks, which works only in a font of fixed
// width.
const DocFont ReportMessageFormatter::fixedHexDisplay{DocFont::Courier, 10, false, false};

namespace {

constexpr int ROW = 16;

// Row 2 starts with the offset 2 * 16 = 32. The characters are padded to 16, so the closing quote
// of a short last row stands below those of the full rows.
QString rowLine(int row, const QString& hex, const QString& chars) {
    return QStringLiteral("  ") + StringUtils::intToHex32(row * ROW) + QStringLiteral("  ") + hex +
           QStringLiteral(" '") + chars.leftJustified(ROW, u' ') + u'\'';
}

// Bytes up to the blank show as blanks; the rest of 7-bit ASCII as itself; DEL and the C1 range have
// no glyph and show as dots; the upper half as its Latin-1 character.
QChar asciiShown(unsigned char byte) {
    // The parameter is unsigned for the sake of these comparisons: as a signed value the byte 0xE9
    // would be -23 and pass for a blank.
    if (byte <= 0x20)
        return u' ';
    if (byte >= 0x7F && byte <= 0x9F)
        return u'.';
    return QChar::fromLatin1(char(byte));
}

QString bool2text(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// The profile and the labels are used later without a null check, so both must be given.
ReportMessageFormatter::ReportMessageFormatter(std::shared_ptr<const BrokerProfileObject> bpo, ReportObject ro,
                                               LanguageBundle::Ptr labels, QObject* parent)
    : parent(parent), bpo(std::move(bpo)), ro(std::move(ro)), labels(std::move(labels)) {}

QString ReportMessageFormatter::text(const char* key) const {
    return labels->getString(QString::fromLatin1(key));
}

// The text goes to the log before the box is shown, so it is on record whatever becomes of the
// box.
void ReportMessageFormatter::showError(const QString& message) const {
    Logger::log(QStringLiteral("MQReportForTopic"), QStringLiteral("handleCreateContent"), message);
    StandardBoxes::Message box;
    // The QPointer turns null when the parent object is destroyed, so no dangling pointer reaches
    // the box.
    box.parent = parent.data();
    box.text = message;
    box.title = text("popup.error");
    box.messageType = StandardBoxes::ERROR_MESSAGE;
    StandardBoxes::showMessage(box);
}

// Each line is a paragraph of its own holding one blank in the text font, so its height follows
// that font. An n of zero or less adds nothing.
void ReportMessageFormatter::addEmptyLine(QList<DocElement>& elements, int n) {
    for (int i = 0; i < n; ++i)
        elements.append(DocParagraph{QStringLiteral(" "), textFont, Qt::AlignLeft});
}

void ReportMessageFormatter::addMetaData(ReportDocument& document, const QString& topic) const {
    DocMetadata& meta = document.metadata();
    meta.title = bpo->brkrProfileName + QStringLiteral(" : ") + topic;
    // Subject and title share one text: profile "Local" and topic "a/b" give "Local : a/b".
    meta.subject = meta.title;
    meta.keywords = QStringLiteral("MQTT, Messages, Topic, Report, PDF, RTF, HTML");
    meta.author = QStringLiteral("Brantwick Inc.");
    meta.creator = text("tolvex.name");
}

void ReportMessageFormatter::addTitlePage(ReportDocument& document, const QString& topic) const {
    // The clock is read once, so date and time belong to the same instant even when the page is
    // made around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QString date = now.toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = now.toString(QStringLiteral("HH:mm:ss"));

    DocTable block;
    block.relativeWidths = {1};
    block.widthPercent = 100;
    block.borderWidth = 0;
    block.addCell({labels->format(QStringLiteral("lbl.reporttitle"), {topic, bpo->brkrProfileName}), titleFont,
                   Qt::AlignHCenter});
    block.addCell(
        {QStringLiteral("\n\n\n") + labels->format(QStringLiteral("lbl.reportgeneratedby"),
                                                   {text("tolvex.name"), SystemUtils::getSystemUserName(), date, time}),
         smallBold, Qt::AlignHCenter});

    // The page is gathered in a list first because addEmptyLine() appends to a list, not to a
    // document. The loop below then adds the elements in the same order.
    QList<DocElement> page{block};
    addEmptyLine(page, 10);
    page.append(DocParagraph{text("lbl.reportconfidential"), smallBoldItalic, Qt::AlignLeft});
    addEmptyLine(page, 12);
    for (const DocElement& element : page)
        document.add(element);
    // Ends the title page, so the first chapter does not begin on it.
    document.newPage();
}

void ReportMessageFormatter::formatMP(DocChapter& chapter, const MyMqttMessage& message) const {
    // The reference leads into the chapter, so what is appended to the section is part of the
    // chapter at once.
    DocSection& section = chapter.addSection({text("dialog.messageheader"), subFont, Qt::AlignLeft});
    DocTable table;
    table.relativeWidths = {26, 74};
    table.widthPercent = 100;
    table.borderWidth = 1;
    table.padding = 2;
    // Matches the one row made by the two cells flagged true below; the data cells follow without
    // the flag.
    table.headerRows = 1;
    table.addCell({text("dialog.field"), tableHeaderRow, Qt::AlignLeft}, true);
    table.addCell({text("dialog.value"), tableHeaderRow, Qt::AlignLeft}, true);
    // The order here is the order in the table. The first part of a pair is a label key that the
    // loop looks up, the second the value as it is printed.
    const QList<QPair<const char*, QString>> rows{
        {"tp.datalength", QString::number(message.getDataLength())},
        {"cb.duplicate", bool2text(message.isDuplicate())},
        {"pane.messageid", QString::number(message.getId())},
        {"cb.qualityofservice", QString::number(message.getQoS())},
        {"pane.receiveddate", message.getReceivedDate()},
        {"pane.receivedtime", message.getReceivedTime()},
        {"cb.retained", bool2text(message.isRetained())},
        {"dialog.topicstring", message.getTopicString()},
    };
    for (const auto& [key, value] : rows) {
        table.addCell({text(key), tableCell, Qt::AlignLeft});
        table.addCell({value, tableCell, Qt::AlignLeft});
    }
    // The section takes the table as it stands now, so all cells must have been added before.
    section.elements.append(table);
    addEmptyLine(section.elements, 1);
}

QStringList ReportMessageFormatter::hexRows(const QByteArray& payload) {
    QStringList lines;
    // An empty payload gives no rows, and its section then consists of the heading alone.
    if (payload.isEmpty())
        return lines;
    const HexByteArray rows(payload);
    for (qint64 r = 0; r < rows.getRowCount(); ++r) {
        const QByteArray bytes = rows.getRow(r);
        QString hex;
        QString chars;
        for (int j = 0; j < bytes.size(); ++j) {
            hex += StringUtils::byteToHex(static_cast<signed char>(bytes[j]));
            if (j % 4 == 3)
                hex += u' ';
            chars += asciiShown(static_cast<unsigned char>(bytes[j]));
        }
        // A full row has 16 * 2 digits and a blank after every fourth byte, 32 + 4 = 36
        // characters. A last row of 5 bytes has 8 + 1 + 2 = 11 and is padded with 25 blanks, so
        // the characters start in the same column.
        lines.append(rowLine(int(r), hex.leftJustified(36, u' '), chars));
    }
    return lines;
}

QStringList ReportMessageFormatter::ebcdicRows(const QString& buffer) {
    QStringList lines;
    if (buffer.isEmpty())
        return lines;
    // Both views are built on the same buffer, so row r of one describes the same bytes as row r
    // of the other.
    const HexStringBuffer hexPart(buffer);
    const HexStringBufferEBCDIC charPart(buffer);
    for (qint64 r = 0; r < hexPart.getRowCount(); ++r) {
        // Only the last row may be shorter: 20 bytes give one row of 16 and one of 4.
        const int length = r + 1 == hexPart.getRowCount() ? hexPart.getLastRowSize() : ROW;
        QString hex;
        for (int j = 0; j < length; ++j)
            hex += StringUtils::byteToHex(static_cast<signed char>(hexPart.getByte(r, j))) + u' ';
        // Here a blank follows every byte, so a full row takes 16 * 3 = 48 characters, not the 36
        // of hexRows(). Latin-1 turns each byte of the character row into exactly one character.
        lines.append(rowLine(int(r), hex.leftJustified(48, u' '), QString::fromLatin1(charPart.getRow(r))));
    }
    return lines;
}

void ReportMessageFormatter::formatHex(DocChapter& chapter, const MyMqttMessage& message) const {
    DocSection& section = chapter.addSection({text("tp.tabs.hexdata"), subFont, Qt::AlignLeft});
    for (const QString& line : hexRows(message.getPayload()))
        section.elements.append(DocParagraph{line, fixedHexDisplay, Qt::AlignLeft});
}

void ReportMessageFormatter::formatHexEBCDIC(DocChapter& chapter, const MyMqttMessage& message) const {
    DocSection& section = chapter.addSection({text("tp.tabs.ebcdicdata"), subFont, Qt::AlignLeft});
    // The payload takes the detour through a text because ebcdicRows() works on one character per
    // byte.
    for (const QString& line : ebcdicRows(getMsgDataAsSB(message)))
        section.elements.append(DocParagraph{line, fixedHexDisplay, Qt::AlignLeft});
}

QString ReportMessageFormatter::getMsgDataAsSB(const MyMqttMessage& message) {
    const QByteArray& payload = message.getPayload();
    QString buffer(payload.size(), Qt::Uninitialized);
    // The buffer starts uninitialized, so the loop has to write every position. Byte 0x41 becomes
    // 0x0041, while 0xC1 is -63 as a signed char and becomes 0xFFC1; the low half is the payload
    // byte in both cases.
    for (qsizetype i = 0; i < payload.size(); ++i)
        buffer[i] = QChar(char16_t(qint16(static_cast<signed char>(payload[i]))));
    return buffer;
}

bool ReportMessageFormatter::handleCreateContent(ReportDocument& document, const MyMqttMessage& message, int n) const {
    DocChapter chapter;
    chapter.title = {text("menu.message") + QStringLiteral(" # ") + QString::number(n), catFont, Qt::AlignLeft};
    // The number is part of heading and anchor, so two messages of one report need different
    // values of n to keep their anchors apart.
    chapter.anchorName = text("menu.message") + u' ' + QString::number(n);
    chapter.number = n;
    if (ro.includeMP)
        formatMP(chapter, message);
    // Any format other than the two hexadecimal ones ends in the raw text branch, so an unknown
    // value still gives a payload section.
    if (ro.dataFromat == QChar(TolvexConstants::DATA_FORMAT_HEX)) {
        formatHex(chapter, message);
    } else if (ro.dataFromat == QChar(TolvexConstants::DATA_FORMAT_EBCDIC)) {
        formatHexEBCDIC(chapter, message);
    } else {
        DocSection& raw = chapter.addSection({text("tp.tabs.rawdata"), subFont, Qt::AlignLeft});
        // The bytes are decoded with the local 8-bit encoding of the system, so the same payload
        // may read differently on another machine.
        raw.elements.append(DocParagraph{QString::fromLocal8Bit(message.getPayload()), textFont, Qt::AlignLeft});
    }
    // Only the adding is guarded; an exception thrown while the chapter is being built passes on
    // to the caller.
    try {
        document.add(chapter);
        return true;
    } catch (const std::exception& e) {
        showError(QStringLiteral("MQReportForTopic: addTitlePage: DocumentException: ") + QString::fromUtf8(e.what()));
        return false;
    }
}
