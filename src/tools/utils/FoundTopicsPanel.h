#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

// The content of the windows that list the topics a filter finds (topic discovery, retained messages):
// the filter and broker searched, then each topic once, stamped with its first arrival, the newest on
// top when the user wants new messages at the top.
class FoundTopicsPanel : public QWidget {
    Q_OBJECT
public:
    // listKey: the text above the list.
    FoundTopicsPanel(const LanguageBundle::Ptr& labels, const char* listKey, int minListWidth);

    // Forgets the topics of the last run and shows what is searched now.
    void startRun(const QString& filter, const QString& profileName);
    // False for a topic listed already in this run.
    bool addTopic(const QString& topic, const QDateTime& arrived);
    const QStringList& topicsInOrder() const { return inOrder_; }
    const QSet<QString>& topics() const { return seen_; }

private:
    QLineEdit* topicAndBrkr;
    QPlainTextEdit* listOftopicsData;
    QSet<QString> seen_;
    QStringList inOrder_;
};
