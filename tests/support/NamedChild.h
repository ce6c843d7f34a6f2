#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace tolvex::test {

// The one widget of the type that carries the name below parent. A missing or doubled name stops the
// test here, saying which, instead of a crash on a null pointer further on.
template <class T> T* namedChild(const QObject* parent, const QString& name) {
    const QList<T*> found = parent ? parent->findChildren<T*>(name) : QList<T*>();
    if (found.size() != 1)
        qFatal("%lld %s named \"%s\" below %s", qlonglong(found.size()), T::staticMetaObject.className(),
               qPrintable(name), parent ? parent->metaObject()->className() : "nothing");
    return found.first();
}

// The one object of the type below parent, for a panel, table or dialog that is the only one of its kind
// there and so carries no name; stops the test the same way.
template <class T> T* onlyChild(const QObject* parent) {
    const QList<T*> found = parent ? parent->findChildren<T*>() : QList<T*>();
    if (found.size() != 1)
        qFatal("%lld %s below %s", qlonglong(found.size()), T::staticMetaObject.className(),
               parent ? parent->metaObject()->className() : "nothing");
    return found.first();
}

} // namespace tolvex::test
