#pragma once

#include <QList>
#include <QObject>
#include <QWidget>

namespace tolvex::test {

// The newest shown widget of the type below parent, or nullptr. For dialogs a window makes on demand
// and only hides when done: the hidden ones of earlier questions stay below it.
template <class T> T* shownChild(const QObject* parent) {
    const QList<T*> found = parent ? parent->findChildren<T*>() : QList<T*>();
    for (auto it = found.crbegin(); it != found.crend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

} // namespace tolvex::test
