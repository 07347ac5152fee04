#pragma once
// The embedded default: when the site settings name no server, the program runs its own private
// MariaDB server and keeps the start and year databases in a per-user data folder.
#include <QString>
#include <QStringList>
#include <memory>

namespace data { class Connection; }
namespace localdb { class Server; }

namespace app {

// The year databases a first run creates: the start database and the open year.
QStringList embeddedDatabases();

// The archived books of the site settings (the 2007-08 book, and the 2008-09 book when archive_server2
// is "main") on the server of c, with their tables where they are missing and their rows kept.
// `existing` names the server's databases (lower case); the books made now are returned.
QStringList prepareArchivedBooks(data::Connection& c, const QStringList& existing);

// The first-run rows (schema/seed) and every per-workstation service right for this computer, into
// the open database of c: what a first run puts into each database it creates.
void seedNewDatabase(data::Connection& c);

class EmbeddedDefault {
public:
    EmbeddedDefault();
    ~EmbeddedDefault();
    // Starts (or finds) the private server, creates missing databases from the schema tool, seeds the
    // new ones, and points the site settings at it. False with one clear message when it cannot.
    bool start(const QString& dataDir, QString* error);
    // Stops the server when no other instance of the program still uses it.
    void stopIfLast();
    QString socketPath() const;
    QStringList createdDatabases() const { return created_; }

private:
    std::unique_ptr<localdb::Server> server_;
    QStringList created_;
};

}  // namespace app
