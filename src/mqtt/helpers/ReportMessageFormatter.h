#pragma once

#include "mqtt/hdrs/MyMqttMessage.h"
#include "objects/BrokerProfileObject.h"
#include "objects/ReportObject.h"
#include "utils/handlers/document/ReportDocument.h"
#include "utils/lang/LanguageBundle.h"

#include <QPointer>

#include <memory>

// Builds a message report: the metadata, the title page and one chapter per message with its
// header table and its payload as text or hexadecimal rows (ASCII or EBCDIC characters).
class ReportMessageFormatter {
public:
    static const DocFont titleFont;
    static const DocFont catFont;
    static const DocFont subFont;
    static const DocFont textFont;
    static const DocFont smallBold;
    static const DocFont smallBoldItalic;
    static const DocFont tableHeaderRow;
    static const DocFont tableCell;
    static const DocFont fixedHexDisplay;

    ReportMessageFormatter(std::shared_ptr<const BrokerProfileObject> bpo, ReportObject ro, LanguageBundle::Ptr labels,
                           QObject* parent);

    static void addEmptyLine(QList<DocElement>& elements, int n);
    void addMetaData(ReportDocument& document, const QString& topic) const;
    void addTitlePage(ReportDocument& document, const QString& topic) const;
    void formatMP(DocChapter& chapter, const MyMqttMessage& message) const;
    void formatHex(DocChapter& chapter, const MyMqttMessage& message) const;
    void formatHexEBCDIC(DocChapter& chapter, const MyMqttMessage& message) const;
    // One character per payload byte (sign-widened), the input of the EBCDIC rows.
    static QString getMsgDataAsSB(const MyMqttMessage& message);
    // Adds chapter n; false (after the error box) when the document refused it.
    bool handleCreateContent(ReportDocument& document, const MyMqttMessage& message, int n) const;

    // The rows of the hexadecimal sections, one text per 16 bytes.
    static QStringList hexRows(const QByteArray& payload);
    static QStringList ebcdicRows(const QString& buffer);

private:
    QString text(const char* key) const;
    void showError(const QString& text) const;

    QPointer<QObject> parent;
    std::shared_ptr<const BrokerProfileObject> bpo;
    ReportObject ro;
    LanguageBundle::Ptr labels;
};
