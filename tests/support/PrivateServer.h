#pragma once
// A MariaDB server of a suite's own, listening on a free TCP port as a site's server does (and on its
// socket), for the suites that stop, start or freeze a server under open connections: the shared test
// server stays up for the other suites.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/data/Data.h"
#include "platform/localdb/LocalServer.h"
#include "platform/settings/SiteSettings.h"

namespace testdb {

class PrivateServer {
public:
    // Started on a fresh data folder (tmpfs when there is one); false with the reason when it will not.
    bool start(QString* error) {
        if (!server_) {
            dir_ = std::make_unique<QTemporaryDir>(QDir("/dev/shm").exists() ? "/dev/shm/tavk-private-XXXXXX" : QString());
            localdb::Options o;
            o.dataDir = dir_->path();
            o.password = settings::Site().password;
            o.fast = true;
            o.port = freePort();
            port_ = o.port;
            server_ = std::make_unique<localdb::Server>(o);
        }
        return server_->start(error);
    }
    bool stop(QString* error = nullptr) { return server_ && server_->stop(error); }

    // The process stops in its tracks (SIGSTOP): its sockets stay open and accept connections, but
    // nothing answers, as a hung server or a dead network looks to a workstation. thaw() goes on.
    // Returns once every thread of it has stopped: the signal stops them one after another, and a
    // thread still running could answer a statement sent just after.
    void freeze() {
        signal(SIGSTOP);
        const pid_t pid = serverPid();
        if (pid <= 0) return;
        QElapsedTimer waited;
        waited.start();
        while (!allStopped(pid) && waited.elapsed() < 5000) QThread::yieldCurrentThread();
    }
    void thaw() { signal(SIGCONT); }

    data::ConnectionParams tcp(const QString& db, int readTimeoutSeconds = 0) const {
        data::ConnectionParams p;
        p.host = "127.0.0.1";
        p.port = port_;
        p.password = settings::Site().password;
        p.database = db;
        p.readTimeoutSeconds = readTimeoutSeconds;
        return p;
    }
    data::ConnectionParams socket(const QString& db) const {
        data::ConnectionParams p = tcp(db);
        p.socket = server_->socketPath();
        return p;
    }

private:
    static int freePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(fd);
        return ntohs(a.sin_port);
    }
    pid_t serverPid() const {
        QFile f(server_->pidPath());
        if (!f.open(QIODevice::ReadOnly)) return 0;
        return pid_t(QString::fromLatin1(f.readAll()).trimmed().toLongLong());
    }
    void signal(int sig) const {
        const pid_t pid = serverPid();
        if (pid > 0) ::kill(pid, sig);
    }
    // Every thread of the process in the stopped state ("T" in its stat, after the name).
    static bool allStopped(pid_t pid) {
        const QString tasks = "/proc/" + QString::number(pid) + "/task";
        const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (threads.isEmpty()) return true;  // gone
        for (const QString& t : threads) {
            QFile stat(tasks + "/" + t + "/stat");
            if (!stat.open(QIODevice::ReadOnly)) continue;  // ended meanwhile
            const QByteArray line = stat.readAll();
            const qsizetype close = line.lastIndexOf(')');
            if (close < 0 || close + 2 >= line.size()) continue;
            const char state = line.at(close + 2);
            if (state != 'T' && state != 't' && state != 'Z' && state != 'X') return false;  // or ended
        }
        return true;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<localdb::Server> server_;
    int port_ = 0;
};

}  // namespace testdb
