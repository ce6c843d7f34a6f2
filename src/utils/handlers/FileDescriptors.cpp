/*
 * Finds out whether more descriptors can be opened by opening them: the probe holds up to that
 * many at once, then gives them all back. checkRoom() joins the probe with the log entry and the
 * box, which a caller that met the limit itself can also reach directly. The answer holds only for
 * the moment, since nothing stays reserved.
 */
#include "utils/handlers/FileDescriptors.h"

#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

bool FileDescriptors::haveRoomFor(int count) {
    std::vector<int> taken;
    // Space for all the numbers is made first, so storing one need not allocate while descriptors
    // are held; count must not be negative.
    taken.reserve(size_t(count));
    bool room = true;
    for (int i = 0; i < count; ++i) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // Only a full table says no; any other failure leaves the answer to the real open.
            room = !isExhausted(errno);
            break;
        }
        taken.push_back(fd);
    }
    for (int fd : taken)
        ::close(fd);
    return room;
}

bool FileDescriptors::checkRoom(const LanguageBundle& labels, QObject* parent) {
    if (haveRoomFor())
        return true;
    tellExhausted(labels, parent);
    return false;
}

void FileDescriptors::tellExhausted(const LanguageBundle& labels, QObject* parent) {
    rlimit limit{};
    const QString max =
        ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? QString::number(qulonglong(limit.rlim_cur)) : QStringLiteral("?");
    Logger::log(QStringLiteral("Error: no file descriptor left (this process may open ") + max + QStringLiteral(")"));
    StandardBoxes::Message box;
    box.parent = parent;
    box.text = labels.getString(QStringLiteral("popup.nofiledescriptors"));
    box.title = labels.getString(QStringLiteral("popup.error"));
    box.messageType = StandardBoxes::ERROR_MESSAGE;
    StandardBoxes::showMessage(box);
}

bool FileDescriptors::isExhausted(int error) {
    // EMFILE is this process's own limit, ENFILE the whole system's.
    return error == EMFILE || error == ENFILE;
}
