/*
 * Lets a command run only on a concrete topic: a topic without wildcards goes straight to the
 * callback, while a filter first brings up an input question. ask() then creates a helper object
 * that listens to that question. Its actionPerformed() checks the answer and either shows an error
 * box or calls go_ with a copy of the tab that carries the new topic.
 */
#include "dialogs/ConcreteTopicQuestion.h"

#include "mqtt/hdrs/TopicFilterCheck.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowInputDialog.h"
#include "utils/handlers/StandardBoxes.h"

#include <algorithm>

ConcreteTopicQuestion::ConcreteTopicQuestion(QWidget* parent, QObject* guard, LanguageBundle::Ptr labels,
                                             OpenTopicAttributes tab, Go go)
    : QObject(guard), parent_(parent), labels_(std::move(labels)), tab_(std::move(tab)), go_(std::move(go)) {}

std::shared_ptr<ShowInputDialog> ConcreteTopicQuestion::ask(QWidget* parent, QObject* guard, LanguageBundle::Ptr labels,
                                                            const OpenTopicAttributes& tab, Go go) {
    const QString filter = tab.getTopicString();
    if (!TopicFilterCheck::hasWildcard(filter)) {
        go(tab);
        return nullptr;
    }
    // Parented to guard, so it goes when guard goes; otherwise actionPerformed() ends it after one
    // answer.
    auto* answered = new ConcreteTopicQuestion(parent, guard, labels, tab, std::move(go));
    auto question = std::make_shared<ShowInputDialog>(
        parent, labels->format(QStringLiteral("popup.publishtopicquestion"), {filter}),
        labels->getString(QStringLiteral("popup.publishtopictitle")), StandardBoxes::QUESTION_MESSAGE, QStringList(),
        concretePrefix(filter), answered);
    // Shared ownership: the question stays alive for its answer even if the caller drops the
    // returned pointer.
    answered->question_ = question;
    return question;
}

QString ConcreteTopicQuestion::concretePrefix(const QString& filter) {
    // Without a wildcard the full length stands and the whole text is returned. In "a/+/b/#" the
    // plus is at 2 and the hash at 6, so the smaller one gives "a/".
    qsizetype levels = filter.size();
    for (QChar wildcard : {QLatin1Char('+'), QLatin1Char('#')})
        if (const qsizetype at = filter.indexOf(wildcard); at >= 0)
            levels = std::min(levels, at);
    return filter.left(levels);
}

void ConcreteTopicQuestion::actionPerformed(const ActionEvent&) {
    // Deferred to the event loop, because the members are still used below; placed first, it
    // covers the early returns too.
    deleteLater();
    const std::shared_ptr<ShowInputDialog> question = std::move(question_);
    if (!question || question->getResponse() != OptionPaneDialog::OK_OPTION)
        return;
    const QString topic = question->getText().value_or(QString()).trimmed();
    QString error;
    if (topic.isEmpty())
        error = labels_->getString(QStringLiteral("popup.publishnotopic"));
    else if (TopicFilterCheck::hasWildcard(topic))
        error = labels_->format(QStringLiteral("popup.publishtofilter"), {topic});
    if (!error.isEmpty()) {
        StandardBoxes::showMessage({parent_, error, labels_->getString(QStringLiteral("popup.error")),
                                    StandardBoxes::ERROR_MESSAGE, nullptr, 0});
        return;
    }
    OpenTopicAttributes concrete = tab_;
    concrete.setTopicString(topic);
    go_(concrete);
}
