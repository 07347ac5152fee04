#include "platform/data/ServerWait.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <mysql.h>
#include <poll.h>

namespace data {

std::function<void(bool)>& waitHook() {
    static std::function<void(bool)> hook;
    return hook;
}

bool onWindowsThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

ServerWait::ServerWait(void* mysql) : mysql_(mysql), watched_(waitHook() && onWindowsThread()) {}

ServerWait::~ServerWait() {
    if (told_ && waitHook()) waitHook()(false);
}

int ServerWait::events(int status) {
    MYSQL* mysql = static_cast<MYSQL*>(mysql_);
    if (!since_.isValid()) since_.start();
    pollfd p{int(mysql_get_socket(mysql)), 0, 0};
    if (status & MYSQL_WAIT_READ) p.events |= POLLIN;
    if (status & MYSQL_WAIT_WRITE) p.events |= POLLOUT;
    if (status & MYSQL_WAIT_EXCEPT) p.events |= POLLPRI;
    // The library's own time-out (the read time-out), counted from now.
    QElapsedTimer waited;
    waited.start();
    const qint64 limit = (status & MYSQL_WAIT_TIMEOUT) ? qint64(mysql_get_timeout_value_ms(mysql)) : -1;
    for (;;) {
        qint64 slice = limit < 0 ? -1 : std::max<qint64>(0, limit - waited.elapsed());
        if (watched_ && !told_) {
            const qint64 toSlow = std::max<qint64>(0, kSlowMs - since_.elapsed());
            slice = slice < 0 ? toSlow : std::min(slice, toSlow);
        }
        const int r = ::poll(&p, 1, int(std::min<qint64>(slice, INT_MAX)));
        if (r > 0) {
            int came = 0;
            if (p.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) came |= MYSQL_WAIT_READ;
            if (p.revents & (POLLOUT | POLLHUP | POLLERR | POLLNVAL)) came |= MYSQL_WAIT_WRITE;
            if (p.revents & POLLPRI) came |= MYSQL_WAIT_EXCEPT;
            return came;
        }
        // A failed wait: the library's next call finds out why.
        if (r < 0 && errno != EINTR) return status & (MYSQL_WAIT_READ | MYSQL_WAIT_WRITE);
        if (watched_ && !told_ && since_.elapsed() >= kSlowMs) {
            told_ = true;
            waitHook()(true);
            continue;
        }
        if (limit >= 0 && waited.elapsed() >= limit) return MYSQL_WAIT_TIMEOUT;
    }
}

bool allowNonBlocking(void* mysql) {
    return mysql_options(static_cast<MYSQL*>(mysql), MYSQL_OPT_NONBLOCK, nullptr) == 0;
}

}  // namespace data
