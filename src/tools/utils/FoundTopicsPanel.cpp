/*
 * Lists each topic once per run with the time it was first seen. startRun empties the list and its
 * records, and addTopic then tests each arrival against seen_ before it touches inOrder_ or the
 * text, so the three hold the same topics.
 */
#include "tools/utils/FoundTopicsPanel.h"

#include "preferences/UserPreferences.h"
#include "utils/gui/components/HexTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

FoundTopicsPanel::FoundTopicsPanel(const LanguageBundle::Ptr& labels, const char* listKey, int minListWidth) {
    auto* layout = new QVBoxLayout(this);
    auto* what = new QLabel(labels->getString(QStringLiteral("dialog.topicatbroker")));
    what->setTextFormat(Qt::PlainText);
    topicAndBrkr = new QLineEdit;
    topicAndBrkr->setObjectName(QStringLiteral("dialog.topicatbroker"));
    topicAndBrkr->setReadOnly(true);
    auto* found = new QLabel(labels->getLabel(QLatin1String(listKey)) + u' ');
    found->setTextFormat(Qt::PlainText);
    listOftopicsData = new QPlainTextEdit;
    listOftopicsData->setObjectName(QLatin1String(listKey));
    listOftopicsData->setReadOnly(true);
    listOftopicsData->setFont(HexTable::fixedWidthFont());
    listOftopicsData->setMinimumSize(minListWidth, 370);
    // Adding the widgets to the panel's layout makes the panel their parent, which then deletes
    // them.
    layout->addWidget(what);
    layout->addWidget(topicAndBrkr);
    layout->addSpacing(8);
    layout->addWidget(found);
    layout->addWidget(listOftopicsData, 1);
}

void FoundTopicsPanel::startRun(const QString& filter, const QString& profileName) {
    topicAndBrkr->setText(filter + QStringLiteral(" @ ") + profileName);
    listOftopicsData->clear();
    // Left uncleared, seen_ would hide every topic that the last run had already found.
    seen_.clear();
    inOrder_.clear();
}

bool FoundTopicsPanel::addTopic(const QString& topic, const QDateTime& arrived) {
    // A repeated topic keeps its first time stamp and place. The comparison is case-sensitive, so
    // "a/B" and "a/b" are two topics.
    if (seen_.contains(topic))
        return false;
    seen_.insert(topic);
    inOrder_ << topic;
    const QString line = arrived.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss.zzz")) + QLatin1Char(' ') + topic;
    if (UserPreferences().isNewMessageAtTop()) {
        QTextCursor c(listOftopicsData->document());
        c.movePosition(QTextCursor::Start);
        // Inserting at the start needs its own line feed to push the older lines down, while
        // appendPlainText starts a new paragraph itself.
        c.insertText(line + QLatin1Char('\n'));
    } else {
        listOftopicsData->appendPlainText(line);
    }
    return true;
}
