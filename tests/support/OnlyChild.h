#pragma once

#include <QObject>
#include <QtGlobal>

namespace tolvex::test {

// The one object of the type below parent, for a panel or dialog that carries no name of its own. None
// or several stop the test here, saying which, instead of a crash on a null pointer further on.
template <class T> T* onlyChild(const QObject* parent) {
    const QList<T*> found = parent ? parent->findChildren<T*>() : QList<T*>();
    if (found.size() != 1)
        qFatal("%lld %s below %s", qlonglong(found.size()), T::staticMetaObject.className(),
               parent ? parent->metaObject()->className() : "nothing");
    return found.first();
}

} // namespace tolvex::test
