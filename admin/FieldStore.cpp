#include "admin/FieldStore.h"

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/data/Identifier.h"
#include "platform/data/Transaction.h"

namespace admin {

using core::MainConn;
using data::QuoteIdentifier;

std::vector<ValueCount> ValuesWithCounts(const QString& table, const QString& column) {
    // One statement: each row's value as the plain read gives the rows, with the count of its equals
    // under the column's own comparison (counted on the server, not by a statement per row).
    const QString t = QuoteIdentifier(table), c = QuoteIdentifier(column);
    data::Recordset rs = MainConn.Query("SELECT o." + c + ", (SELECT COUNT(u." + c + ") FROM " + t + " AS u WHERE u." + c +
                                        " = o." + c + ") FROM " + t + " AS o");
    std::vector<ValueCount> out;
    out.reserve(size_t(rs.RecordCount()));
    for (; !rs.eof(); rs.MoveNext()) out.push_back({rs.Fields(0), rs.Fields(1).toLongLong()});
    return out;
}

qlonglong ValueCountOf(const QString& table, const QString& column, const QString& value) {
    const QString c = QuoteIdentifier(column);
    data::Recordset rs = MainConn.Query("select count(" + c + ") as TtlVal from " + QuoteIdentifier(table) +
                                            " where " + c + " = ?",
                                        {value});
    return rs.eof() ? 0 : rs.Fields("TtlVal").toLongLong();
}

namespace {

// The columns of a query's result. The query first runs inside a read-only transaction as a derived
// table without rows, so only a query is accepted and one that would write is refused; then an empty
// temporary copy of the same rowless result tells the server's type of each column (a temporary table
// cannot be made inside a read-only transaction).
std::vector<report::FieldDefinition> describe(const QString& query) {
    // Bound, so the server takes the text as one prepared statement: a ";" cannot start another.
    const QString inner = "SELECT * FROM (" + query + "\n) AS q WHERE ? = 1 LIMIT 0";
    {
        MainConn.Execute("SET TRANSACTION READ ONLY");
        data::Transaction t(MainConn);
        MainConn.Query(inner, {1});
        t.rollback();
    }
    MainConn.Execute("DROP TEMPORARY TABLE IF EXISTS tavk_field_defs");
    MainConn.Execute("CREATE TEMPORARY TABLE tavk_field_defs AS " + inner, {1});
    std::vector<report::FieldDefinition> out;
    try {
        data::Recordset rs = MainConn.Query("SHOW COLUMNS FROM tavk_field_defs");
        for (; !rs.eof(); rs.MoveNext())
            out.push_back(report::fieldFromServerType(rs.Fields("Field").toString(), rs.Fields("Type").toString()));
    } catch (...) {
        MainConn.Execute("DROP TEMPORARY TABLE IF EXISTS tavk_field_defs");
        throw;
    }
    MainConn.Execute("DROP TEMPORARY TABLE IF EXISTS tavk_field_defs");
    return out;
}

}  // namespace

std::vector<report::FieldDefinition> TableFields(const QString& table) {
    return describe("SELECT * FROM " + QuoteIdentifier(table));
}

std::vector<report::FieldDefinition> QueryFields(const QString& query) { return describe(query); }

}  // namespace admin
