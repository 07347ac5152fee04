#include "platform/localdb/LocalServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/data/Data.h"

namespace localdb {

namespace {

bool processAlive(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }

bool socketAccepts(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = path.toLocal8Bit();
    if (size_t(p.size()) >= sizeof(addr.sun_path)) {
        ::close(fd);
        return false;
    }
    memcpy(addr.sun_path, p.constData(), size_t(p.size()));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    ::close(fd);
    return ok;
}

qint64 readPid(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readAll().trimmed().toLongLong();
}

}  // namespace

Server::Server(Options options) : o_(std::move(options)) {
    if (o_.runtimeDir.isEmpty()) o_.runtimeDir = o_.dataDir;
}

QString Server::defaultDataDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Tavk/mariadb";
}

bool Server::privateFolder(const QString& path, bool create, long owner) {
    if (path.isEmpty()) return false;
    const QByteArray p = QFile::encodeName(path);
    if (create) ::mkdir(p.constData(), S_IRWXU);  // an existing one is judged as it is
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    const uid_t user = owner < 0 ? ::geteuid() : uid_t(owner);
    return st.st_uid == user && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString Server::defaultRuntimeDir() {
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (privateFolder(xdg) && QFileInfo(xdg).isWritable()) return xdg + "/tavk-" + QString::number(::getuid());
    // The shared temporary folder: another user may have made the folder first, to take the socket.
    const QString temp = QDir::tempPath() + "/tavk-" + QString::number(::getuid());
    return privateFolder(temp, true) ? temp : QString();
}

QString Server::socketPath() const { return o_.runtimeDir + "/mariadb.sock"; }
QString Server::pidPath() const { return o_.runtimeDir + "/mariadb.pid"; }
QString Server::logPath() const { return o_.dataDir + "/server.log"; }
QString Server::configPath() const { return o_.dataDir + "/my.cnf"; }

QString Server::find(const QString& given, const QString& name, const QString& fallback) const {
    if (!given.isEmpty()) return QFileInfo(given).isExecutable() ? given : QString();
    QString p = QStandardPaths::findExecutable(name);
    if (p.isEmpty() && QFileInfo(fallback).isExecutable()) p = fallback;
    return p;
}

void Server::writeConfig() const {
    QFile f(configPath());
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream out(&f);
    out << "[mysqld]\n"
        << "datadir=" << o_.dataDir << "/data\n"
        << "socket=" << socketPath() << "\n"
        << "pid-file=" << pidPath() << "\n"
        << "log-error=" << logPath() << "\n"
        // A tmpdir of its own: a server starting on a shared /tmp removes the others' temporary tables.
        << "tmpdir=" << o_.dataDir << "/tmp\n"
        << (o_.port > 0 ? "port=" + QString::number(o_.port) + "\nbind-address=127.0.0.1\n"
                        : QString("skip-networking\n"))
        << "lower_case_table_names=" << o_.lowerCaseTableNames << "\n"
        << "character-set-server=utf8mb4\n"
        << "collation-server=utf8mb4_general_ci\n"
        << "skip-log-bin\n"
        << "innodb_buffer_pool_size=128M\n"
        << "max_connections=300\n";
    if (o_.fast)
        out << "innodb_flush_log_at_trx_commit=0\n"
            << "innodb_doublewrite=0\n"
            << "innodb_flush_method=fsync\n"
            << "sync_frm=0\n"
            << "innodb_log_file_size=32M\n";
    out << "[client]\nsocket=" << socketPath() << "\n";
}

bool Server::running() const { return processAlive(readPid(pidPath())) && socketAccepts(socketPath()); }

QString Server::lastLogLines(int n) const {
    QFile f(logPath());
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QStringList lines = QString::fromLocal8Bit(f.readAll()).split('\n', Qt::SkipEmptyParts);
    return lines.mid(std::max<qsizetype>(0, lines.size() - n)).join('\n');
}

bool Server::waitForSocket(qint64 launched, QString* error) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < o_.startTimeoutMs) {
        if (socketAccepts(socketPath())) return true;
        const qint64 pid = readPid(pidPath());
        if (!processAlive(launched) && !processAlive(pid)) break;
        QThread::msleep(50);
    }
    if (error)
        *error = QString("The database server did not start. Its log says:\n") + lastLogLines(8);
    return false;
}

bool Server::start(QString* error) {
    created_ = started_ = false;
    if (socketPath().toLocal8Bit().size() >= 100) {
        if (error) *error = "The database server's socket path is too long: " + socketPath();
        return false;
    }
    if (running()) return true;

    const QString server = find(o_.serverBinary, "mariadbd", "/usr/sbin/mariadbd");
    if (server.isEmpty()) {
        if (error)
            *error = "The database server program mariadbd is not installed (Debian package "
                     "mariadb-server). Install it, or name the site's database server in the settings file.";
        return false;
    }
    if (!QFileInfo::exists(o_.dataDir)) {
        // The databases and their log are the user's alone.
        QDir().mkpath(o_.dataDir);
        QFile::setPermissions(o_.dataDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QDir().mkpath(o_.dataDir + "/tmp");
    QDir().mkpath(o_.runtimeDir);
    QFile::setPermissions(o_.runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::remove(socketPath());
    writeConfig();

    const bool asRoot = ::geteuid() == 0;
    if (!QFileInfo::exists(o_.dataDir + "/data/mysql")) {
        const QString install = find(o_.installBinary, "mariadb-install-db", "/usr/bin/mariadb-install-db");
        if (install.isEmpty()) {
            if (error)
                *error = "The database set-up program mariadb-install-db is not installed (Debian package "
                         "mariadb-server).";
            return false;
        }
        QStringList args{"--defaults-file=" + configPath(), "--auth-root-authentication-method=normal",
                         "--skip-test-db"};
        if (asRoot) args << "--user=root";
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(install, args);
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            if (error)
                *error = "The database folder " + o_.dataDir + " could not be created:\n" +
                         QString::fromLocal8Bit(p.readAll()).right(800);
            QDir(o_.dataDir + "/data").removeRecursively();
            return false;
        }
        created_ = true;
    }

    QStringList args{"--defaults-file=" + configPath()};
    if (asRoot) args << "--user=root";
    qint64 pid = 0;
    QProcess launcher;
    launcher.setProgram(server);
    launcher.setArguments(args);
    launcher.setStandardOutputFile(QProcess::nullDevice());
    launcher.setStandardErrorFile(logPath(), QIODevice::Append);
    if (!launcher.startDetached(&pid)) {
        if (error) *error = "The database server " + server + " could not be started.";
        return false;
    }
    if (!waitForSocket(pid, error)) return false;
    started_ = true;

    if (created_) {
        // A new server: root gets the password the site settings give every connection.
        try {
            data::Connection c;
            data::ConnectionParams p;
            p.socket = socketPath();
            p.user = "root";
            c.Open(p);
            c.Execute("ALTER USER 'root'@'localhost' IDENTIFIED BY " + c.quoteLiteral(o_.password));
            c.Execute("FLUSH PRIVILEGES");
        } catch (const rt::RuntimeError& e) {
            if (error) *error = "The database server's password could not be set: " + e.description();
            return false;
        }
    }
    return true;
}

bool Server::stop(QString* error) {
    const qint64 pid = readPid(pidPath());
    if (!processAlive(pid)) return true;
    ::kill(pid_t(pid), SIGTERM);
    QElapsedTimer t;
    t.start();
    while (processAlive(pid) && t.elapsed() < 60000) QThread::msleep(50);
    if (processAlive(pid)) {
        if (error) *error = "The database server did not stop.";
        return false;
    }
    return true;
}

}  // namespace localdb
