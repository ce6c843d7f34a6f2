#pragma once

#include <QList>
#include <QObject>
#include <QWidget>

namespace tolvex::test {

// The newest shown widget of the type below parent, or null when none is shown. A dialog that has
// ended stays below its owner, hidden, until it is deleted later; a new one comes after it.
template <class T> T* shownChild(const QObject* parent) {
    const QList<T*> children = parent ? parent->findChildren<T*>() : QList<T*>();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

} // namespace tolvex::test
