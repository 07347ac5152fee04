#include "schema/YearDb.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "platform/data/Data.h"

static void initSchemaResources() { Q_INIT_RESOURCE(schema_files); }

namespace schema {

namespace {

QStringList statementsOf(const QString& folder) {
    initSchemaResources();
    QStringList out;
    QDir dir(folder);
    const QStringList files = dir.entryList({"*.sql"}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        QString current;
        for (const QString& raw : QString::fromUtf8(f.readAll()).split('\n')) {
            const QString line = raw.trimmed();
            if (line.startsWith("--") || line.isEmpty()) continue;
            current += raw + '\n';
            if (line.endsWith(';')) {
                current = current.trimmed();
                current.chop(1);
                out << current;
                current.clear();
            }
        }
        if (!current.trimmed().isEmpty()) out << current.trimmed();
    }
    return out;
}

void createDatabaseFrom(data::Connection& conn, const QString& database, const QStringList& statements) {
    static const QRegularExpression valid("^[A-Za-z0-9_]+$");
    if (!valid.match(database).hasMatch()) throw data::DbError(-1, "Invalid database name: " + database);
    conn.Execute("CREATE DATABASE IF NOT EXISTS `" + database +
                 "` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
    conn.Execute("USE `" + database + "`");
    for (const QString& s : statements) conn.Execute(s);
}

}  // namespace

QStringList ddlStatements() { return statementsOf(":/schema/sql"); }

void createYearDatabase(data::Connection& conn, const QString& database) {
    createDatabaseFrom(conn, database, ddlStatements());
}

void createArchivedBook(data::Connection& conn, const QString& database) {
    createDatabaseFrom(conn, database, statementsOf(":/schema/archive"));
}

void seedDefault(data::Connection& conn) {
    for (const QString& s : statementsOf(":/schema/seed")) conn.Execute(s);
}

}  // namespace schema
