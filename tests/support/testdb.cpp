// Starts and stops the test run's private MariaDB server: `his_testdb start DIR` / `his_testdb stop DIR`.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "platform/localdb/LocalServer.h"
#include "platform/settings/SiteSettings.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: his_testdb start|stop DIR\n");
        return 2;
    }
    const QString cmd = argv[1];
    localdb::Options o;
    o.dataDir = QString::fromLocal8Bit(argv[2]);
    o.password = settings::Site().password;
    o.fast = true;
    localdb::Server server(o);
    QString error;
    if (cmd == "start") {
        server.stop();
        QDir(o.dataDir).removeRecursively();  // every run starts on an empty server
        if (!server.start(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("test database server on %s\n", qPrintable(server.socketPath()));
        return 0;
    }
    if (cmd == "stop") {
        const bool ok = server.stop(&error);
        QDir(o.dataDir).removeRecursively();
        if (!ok) std::fprintf(stderr, "%s\n", qPrintable(error));
        return ok ? 0 : 1;
    }
    return 2;
}
