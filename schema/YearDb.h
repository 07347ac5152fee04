#pragma once
// Creates a complete year database from the DDL under schema/sql (every file, in name order), and
// seeds the embedded default with what a site fills outside the program.
#include <QString>
#include <QStringList>

namespace data { class Connection; }

namespace schema {

// Every statement of the DDL files, in order, then the asset code tables (AssetCodeTables.h).
QStringList ddlStatements();
// CREATE DATABASE (when missing) and every table and view; repeating it changes nothing.
void createYearDatabase(data::Connection& conn, const QString& database);
// CREATE DATABASE (when missing) and the tables of one archived accounts book (schema/archive), which
// a year database never holds; repeating it keeps the book's rows.
void createArchivedBook(data::Connection& conn, const QString& database);
// The first-run rows of the embedded default (schema/seed), into the open database of conn.
void seedDefault(data::Connection& conn);

}  // namespace schema
