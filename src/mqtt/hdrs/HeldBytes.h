#pragma once

#include "mqtt/hdrs/MqttProperties.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The heap bytes a Qt container's buffer takes, as its allocation asks for them: the array header with
// the room Qt keeps for a terminator, then the allocated capacity. A buffer without data (empty, or a
// literal) takes none.
namespace HeldBytes {

inline constexpr qint64 ARRAY_HEADER = qint64(sizeof(QArrayData)) + 2;
// The control block of a std::make_shared allocation (two counts and a vtable pointer).
inline constexpr qint64 SHARED_BLOCK = 16;

template <typename T> qint64 of(QArrayDataPointer<T>& d) {
    if (!d.d_ptr())
        return 0;
    return ARRAY_HEADER + qint64(d.constAllocatedCapacity()) * qint64(sizeof(T));
}

inline qint64 of(const QByteArray& bytes) {
    return of(const_cast<QByteArray&>(bytes).data_ptr());
}

inline qint64 of(const QString& text) {
    return of(const_cast<QString&>(text).data_ptr());
}

inline qint64 of(const MqttProperties& properties) {
    const auto& entries = properties.entries();
    qint64 bytes = qint64(sizeof(MqttProperties));
    if (entries.capacity() > 0) // built by appending, so nothing is kept in front of the entries
        bytes += ARRAY_HEADER + qint64(entries.capacity()) * qint64(sizeof(MqttProperties::Property));
    for (const MqttProperties::Property& entry : entries)
        bytes += of(entry.value) + of(entry.value2);
    return bytes;
}

} // namespace HeldBytes
