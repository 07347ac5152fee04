#include "schema/YearDb.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "platform/data/Data.h"
#include "schema/AssetCodeTables.h"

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

const QRegularExpression& createTable() {
    static const QRegularExpression re("^\\s*CREATE\\s+TABLE\\s+IF\\s+NOT\\s+EXISTS\\s+`?([A-Za-z0-9_]+)`?\\s*\\(",
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The column names a table's DDL lists, one definition a line (keys and constraints skipped).
QStringList ddlColumns(const QString& statement) {
    static const QRegularExpression line("^\\s*`?([A-Za-z0-9_]+)`?\\s+[A-Za-z]", QRegularExpression::MultilineOption);
    static const QStringList notColumns{"PRIMARY", "KEY", "UNIQUE", "INDEX", "CONSTRAINT", "FULLTEXT", "FOREIGN", "CREATE"};
    QStringList out;
    for (auto it = line.globalMatch(statement); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!notColumns.contains(name.toUpper())) out << name.toLower();
    }
    return out;
}

// A table a database of an older build already holds gets the columns added since, each with its
// definition and place from the DDL; nothing it has is changed or dropped.
void addMissingColumns(data::Connection& conn, const QString& database, const QString& table, const QString& statement,
                       const QSet<QString>& existing) {
    bool missing = false;
    for (const QString& c : ddlColumns(statement)) missing = missing || !existing.contains(c);
    if (!missing) return;
    const QString scratch = "tavk_ddl_" + table.toLower();
    QString ddl = statement;
    ddl.replace(createTable(), "CREATE TEMPORARY TABLE `" + scratch + "` (");
    conn.Execute("DROP TEMPORARY TABLE IF EXISTS `" + scratch + "`");
    conn.Execute(ddl);
    const QString shown = conn.Query("SHOW CREATE TABLE `" + scratch + "`").Fields(1).toString();
    conn.Execute("DROP TEMPORARY TABLE `" + scratch + "`");
    static const QRegularExpression columnLine("^\\s*`([^`]+)`\\s+(.*?),?$");
    QString previous;
    for (const QString& l : shown.split('\n')) {
        const QRegularExpressionMatch m = columnLine.match(l);
        if (!m.hasMatch()) continue;
        const QString name = m.captured(1);
        if (!existing.contains(name.toLower())) {
            conn.Execute("ALTER TABLE `" + database + "`.`" + table + "` ADD COLUMN `" + name + "` " + m.captured(2) +
                         (previous.isEmpty() ? QString(" FIRST") : " AFTER `" + previous + "`"));
        }
        previous = name;
    }
}

void createDatabaseFrom(data::Connection& conn, const QString& database, const QStringList& statements) {
    static const QRegularExpression valid("^[A-Za-z0-9_]+$");
    if (!valid.match(database).hasMatch()) throw data::DbError(-1, "Invalid database name: " + database);
    conn.Execute("CREATE DATABASE IF NOT EXISTS `" + database +
                 "` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
    conn.Execute("USE `" + database + "`");
    // The columns each table holds already, read once: a new database has none.
    QHash<QString, QSet<QString>> held;
    for (data::Recordset rs = conn.Query("SELECT LOWER(TABLE_NAME), LOWER(COLUMN_NAME) FROM information_schema.COLUMNS "
                                         "WHERE TABLE_SCHEMA = ?",
                                         {database});
         !rs.eof(); rs.MoveNext())
        held[rs.Fields(0).toString()].insert(rs.Fields(1).toString());
    for (const QString& s : statements) {
        const QRegularExpressionMatch m = createTable().match(s);
        if (m.hasMatch()) {
            const auto it = held.constFind(m.captured(1).toLower());
            if (it != held.constEnd()) {
                addMissingColumns(conn, database, m.captured(1), s, *it);
                continue;
            }
        }
        conn.Execute(s);
    }
}

}  // namespace

QStringList ddlStatements() {
    QStringList out = statementsOf(":/schema/sql");
    for (const QString& t : assetCodeTables()) out << assetCodeTableDdl(t);
    return out;
}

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
