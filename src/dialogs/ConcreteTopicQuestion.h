#pragma once

#include "objects/OpenTopicAttributes.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class ShowInputDialog;
class QWidget;

// The question every command of a tab whose topic is a filter asks first: a broker takes no publish to
// a filter, so the messages need a concrete topic. The answer starts with the levels before the first
// wildcard. An empty answer or one with a wildcard is refused with an error box, and the command ends
// there. The question belongs to guard: once guard has gone, an answer reaches nothing.
class ConcreteTopicQuestion : public QObject, public ActionListener {
public:
    using Go = std::function<void(const OpenTopicAttributes&)>;

    // Runs go at once with tab when its topic is concrete and returns null. Otherwise shows the question
    // and returns it; after OK, go runs with tab on the answered topic.
    static std::shared_ptr<ShowInputDialog> ask(QWidget* parent, QObject* guard, LanguageBundle::Ptr labels,
                                                const OpenTopicAttributes& tab, Go go);
    // The levels of a filter before its first wildcard ("a/b/" of "a/b/+/c").
    static QString concretePrefix(const QString& filter);

    void actionPerformed(const ActionEvent& event) override;

private:
    ConcreteTopicQuestion(QWidget* parent, QObject* guard, LanguageBundle::Ptr labels, OpenTopicAttributes tab, Go go);

    QPointer<QWidget> parent_;
    LanguageBundle::Ptr labels_;
    OpenTopicAttributes tab_;
    Go go_;
    std::shared_ptr<ShowInputDialog> question_;
};
