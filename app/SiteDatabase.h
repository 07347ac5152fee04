#pragma once
// A site's own server: creates, or completes, its start database and a year database from the
// program's DDL (schema/sql), with the first-run seed on request, and the archived books' database
// when it is missing (./run --create-database NAME [--seed]).
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace app {

// Letters, digits and "_", not beginning with a digit, at most 64 characters.
bool isPlainDatabaseName(const QString& name);

// args: NAME [--seed]. Connects with the site settings in force (server or socket, port, user,
// password). Prints what it did on out and problems on err; 0 when done, 1 when it failed, 2 for a
// wrong command line or a refused name. A second run changes nothing.
int createDatabaseCommand(const QStringList& args, QTextStream& out, QTextStream& err);
// The same with the settings file read first, on stdout and stderr.
int createDatabaseCommand(const QStringList& args);

}  // namespace app
