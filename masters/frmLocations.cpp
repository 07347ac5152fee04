#include "masters/frmLocations.h"

#include "core/BasicMod.h"
#include "core/ErrorHandler.h"
#include "core/FormFuction.h"
#include "core/Globals.h"
#include "platform/runtime/Runtime.h"

namespace masters {

using core::MainConn;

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

namespace {
QString placeholders(qsizetype n) {
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i) marks << "?";
    return marks.join(',');
}
}  // namespace

void MergeLocations(const QString& newName, const QStringList& olds,
                    const std::function<void(const QString&)>& showStep) {
    if (rt::Trim(newName).isEmpty())
        throw LocationMergeError(rt::RuntimeError(rt::err::InvalidCall, "Please enter the New Name"), "MergeTicked");

    QString procedure = "MergeTicked";
    try {
        MainConn.BeginTrans();
        // The new name joins the departments unless one in use already carries it; a supplier or a
        // disabled department of that name would leave the merged documents without a listed name.
        data::Recordset found = MainConn.Query(
            "select SrNo from str_clients where ClntType = 'Dept' AND IFNULL(Dsable,0) = 0 AND CName = ?",
            {newName});
        if (found.eof()) {
            const double key = core::FndMaxValue("SrNo", "str_clients", "") + 1;
            MainConn.Execute("insert into str_clients (SrNo,CName,Ph,ClntType,EntryBy,STRType) "
                             "values(?,?,'','Dept',?,?)",
                             {qlonglong(key), newName, core::CurUser, core::CurLoginTo});
        }
        if (!olds.isEmpty()) {
            const QString in = placeholders(olds.size());
            QVariantList rewrite{newName};
            for (const QString& old : olds) rewrite << old;

            procedure = "UpdateOldFeilds";
            for (const LocationColumn& c : locationColumns()) {
                if (showStep) showStep(c.caption);
                const QString column = c.column;
                MainConn.Execute("UPDATE " + QString(c.table) + " SET " + column + " = ? WHERE " + column +
                                     " IN (" + in + ")",
                                 rewrite);
            }

            procedure = "MergeTicked";
            // Only the merged departments leave the lists: parties of other types keep their rows, and
            // the row that carries the new name (ticked or not) stays in use.
            QVariantList disable;
            for (const QString& old : olds) disable << old;
            disable << newName;
            MainConn.Execute("UPDATE str_clients SET Dsable = 1 WHERE ClntType = 'Dept' AND CName IN (" + in +
                                 ") AND CName <> ?",
                             disable);
            for (const QString& old : olds) {
                core::cEvent("Dept Name Updated FROM : " + old + " To " + newName);
                // cEvent undoes the open transaction when its line fails; the merge must not go on half.
                if (!MainConn.inTransaction())
                    throw rt::RuntimeError(-1, "The activity line could not be written; the merge was undone.");
            }
        }
        MainConn.CommitTrans();
    } catch (const rt::RuntimeError& e) {
        if (MainConn.inTransaction()) core::resumeNext([] { MainConn.RollbackTrans(); });
        throw LocationMergeError(e, procedure);
    }
}

}  // namespace masters
