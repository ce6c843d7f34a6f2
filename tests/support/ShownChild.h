#pragma once

#include <QList>
#include <QObject>
#include <QWidget>
#include <QtGlobal>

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

// The same where only one may be shown at a time: a second one shown stops the test, saying which.
template <class T> T* onlyShownChild(const QObject* parent) {
    T* shown = shownChild<T>(parent);
    if (shown) {
        for (T* other : parent->findChildren<T*>())
            if (other != shown && other->isVisible())
                qFatal("two %s shown below %s", T::staticMetaObject.className(), parent->metaObject()->className());
    }
    return shown;
}

} // namespace tolvex::test
