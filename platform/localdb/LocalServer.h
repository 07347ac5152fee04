#pragma once
// The embedded default: a private MariaDB server on a per-user data folder, started when the site
// settings name no server. Its config file is written anew at each start (the system's own config is
// never read); socket and pid file live in the user's runtime folder.
#include <QString>

namespace localdb {

struct Options {
    QString dataDir;        // holds data/, my.cnf and server.log
    QString runtimeDir;     // socket and pid file; empty: the data folder
    QString password;       // root's password, set when the data folder is created
    bool fast = false;      // no durability (test servers on tmpfs)
    int port = 0;           // above 0: also listens on 127.0.0.1 at this port, as a site's server does
    QString serverBinary;   // empty: mariadbd from PATH or /usr/sbin
    QString installBinary;  // empty: mariadb-install-db from PATH or /usr/bin
    int startTimeoutMs = 60000;
    int lowerCaseTableNames = 1;  // 0: table names compared with letter case, as a Linux server's default
};

class Server {
public:
    explicit Server(Options options);

    // Starts the server, or finds it already running on the same socket. On failure returns false and
    // sets error to one message that names what is missing or the last lines of the server's log.
    bool start(QString* error);
    // Stops the server through its pid file and waits for it to end.
    bool stop(QString* error = nullptr);

    QString socketPath() const;
    QString pidPath() const;
    QString logPath() const;
    bool createdNow() const { return created_; }   // the data folder was made by this start
    bool startedNow() const { return started_; }   // this start launched the process

    static QString defaultDataDir();
    // XDG_RUNTIME_DIR, else tavk-<uid> under the temporary folder (made 0700 when missing); either only
    // when privateFolder() accepts it. Empty when neither does: the socket then goes into the data folder.
    static QString defaultRuntimeDir();
    // Whether a folder is fit to hold the server's socket: a folder (not a link) owned by the user
    // (owner; -1: the one running the program) and writable by nobody else. A missing folder is made
    // 0700 first when create is set.
    static bool privateFolder(const QString& path, bool create = false, long owner = -1);

private:
    bool running() const;
    bool waitForSocket(qint64 pid, QString* error);
    QString lastLogLines(int n) const;
    void writeConfig() const;
    QString configPath() const;
    QString find(const QString& given, const QString& name, const QString& fallback) const;

    Options o_;
    bool created_ = false;
    bool started_ = false;
};

}  // namespace localdb
