#include "masters/LocationStore.h"

#include "core/services/ActivityLog.h"
#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/startup/Session.h"
#include "core/services/SqlDialect.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"

using core::MainConn;

namespace masters {

const std::vector<LocationColumn>& locationColumns() {
    static const std::vector<LocationColumn> columns = {
        {"Updating Patient Summary Sheet", "patient_smryshet", "adWard"},
        {"Updating Vouchers", "vouchermaster", "Ward"},
        {"Store Transcation", "str_transcations", "ForDept"},
        {"Store Transcation Supplier", "str_transcations", "Supplier"},
        {"Lab Samples", "lab_samples", "sWard"},
    };
    return columns;
}

void MergeLocations(const QString& newName, const QStringList& olds,
                    const std::function<void(const QString&)>& showStep) {
    if (rt::Trim(newName).isEmpty())
        throw LocationMergeError(rt::RuntimeError(rt::err::InvalidCall, "Please enter the New Name"), "MergeTicked");

    QString procedure = "MergeTicked";
    try {
        data::Transaction t(MainConn);
        // The new name joins the departments unless one in use already carries it; a supplier or a
        // disabled department of that name would leave the merged documents without a listed name.
        data::Recordset found = MainConn.Query(
            "select SrNo from str_clients where ClntType = 'Dept' AND IFNULL(Dsable,0) = 0 AND CName = ?",
            {newName});
        if (found.eof()) {
            const double key = core::FndMaxValue("SrNo", "str_clients", "") + 1;
            MainConn.Execute("insert into str_clients (SrNo,CName,Ph,ClntType,EntryBy,STRType) "
                             "values(?,?,'','Dept',?,?)",
                             {qlonglong(key), newName, core::session().CurUser, core::session().CurLoginTo});
        }
        if (!olds.isEmpty()) {
            // A department listed without a name (an empty or NULL CName) names no document: an
            // empty department column means none, and stays so. Its row is only disabled.
            QStringList named;
            bool unnamed = false;
            for (const QString& old : olds) {
                if (rt::Trim(old).isEmpty()) unnamed = true;
                else named << old;
            }
            const QString in = data::Placeholders(named.size());
            QVariantList rewrite{newName};
            for (const QString& old : named) rewrite << old;

            procedure = "UpdateOldFeilds";
            for (const LocationColumn& c : locationColumns()) {
                if (showStep) showStep(c.caption);
                if (named.isEmpty()) continue;
                const QString column = c.column;
                MainConn.Execute("UPDATE " + QString(c.table) + " SET " + column + " = ? WHERE " + column +
                                     " IN (" + in + ")",
                                 rewrite);
            }

            procedure = "MergeTicked";
            // Only the merged departments leave the lists: parties of other types keep their rows, and
            // the row that carries the new name (ticked or not) stays in use.
            if (!named.isEmpty()) {
                QVariantList disable;
                for (const QString& old : named) disable << old;
                disable << newName;
                MainConn.Execute("UPDATE str_clients SET Dsable = 1 WHERE ClntType = 'Dept' AND CName IN (" + in +
                                     ") AND CName <> ?",
                                 disable);
            }
            if (unnamed)
                MainConn.Execute("UPDATE str_clients SET Dsable = 1 WHERE ClntType = 'Dept' AND "
                                 "TRIM(IFNULL(CName,'')) = ''");
            // A line that cannot be written fails the merge here, with everything undone.
            for (const QString& old : olds) core::cEvent("Dept Name Updated FROM : " + old + " To " + newName);
        }
        t.commit();
    } catch (const rt::RuntimeError& e) {
        throw LocationMergeError(e, procedure);
    }
}

std::vector<Location> ListLocations(const QString& nameLike) {
    QString sql = "select * from str_clients where ClntType = 'Dept' AND " + core::SqlIfNull("Dsable", 0, "") + "  = 0 ";
    QVariantList params;
    if (!nameLike.isEmpty()) {
        sql += " AND UCASE(CName) LIKE ?";
        params << nameLike;
    }
    data::Recordset rs = MainConn.Query(sql + " Order by CName", params);
    std::vector<Location> out;
    // Rows that other programs add may leave a column NULL: it is listed as an empty cell, so one
    // department without a phone does not cost the whole list.
    const auto shown = [](const QVariant& v) { return v.isNull() ? QStringLiteral("") : rt::CStr(v); };
    for (; !rs.eof(); rs.MoveNext())
        out.push_back({shown(rs.Fields("SrNo")), shown(rs.Fields("CName")), shown(rs.Fields("Ph"))});
    return out;
}

qlonglong NextLocationID() { return qlonglong(core::FndMaxValue("SrNo", "str_clients", "")) + 1; }

void InsertLocation(qlonglong id, const QString& name, const QString& phone, const QString& by, const QString& venue) {
    data::Transaction t(MainConn);
    MainConn.Execute("insert into str_clients (SrNo,CName,Ph,ClntType,EntryBy,STRType) values(?,?,?,'Dept',?,?)",
                     {id, name, phone, by, venue});
    t.commit();
}

}  // namespace masters
