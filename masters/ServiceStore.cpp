#include "masters/ServiceStore.h"

#include <QRegularExpression>

#include "core/services/ActivityLog.h"
#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"

namespace masters {

using core::MainConn;

namespace {

qlonglong keyOf(double id) { return qlonglong(id); }

// The stored name of the service, locked for the rest of the transaction; false when there is none.
bool lockService(double id, QString& name) {
    data::Recordset rs = MainConn.Query("select S_Name from b_service where S_ID = ? for update", {keyOf(id)});
    if (rs.eof()) return false;
    name = rs.Fields(0).toString();
    return true;
}

}  // namespace

double NextServiceID() {
    const double max = core::FndMaxValue("S_ID", "b_service", "");
    return max > -1 ? max + 1 : 1000;
}

bool IsChargesText(const QString& text) {
    static const QRegularExpression plain("^(\\d{1,12}(\\.\\d{0,2})?|\\.\\d{1,2})$");
    return plain.match(text.trimmed()).hasMatch();
}

void InsertService(const ServiceEntry& e) {
    MainConn.Execute("insert into b_service (S_ID,S_Name,S_charges,Edate,Eby,SrvType,SrvCat,SrvGroup) "
                     "values (?,?,?,?,?,?,?,?)",
                     {keyOf(e.id), e.name, e.charges, e.edate, e.eby, e.type, e.category, e.group});
}

bool SetServiceDisabled(double id, bool disabled) {
    return MainConn.Execute("update b_service set Dsable = ? where S_ID = ?", {disabled ? 1 : 0, keyOf(id)}) > 0;
}

data::Recordset ListServices(bool disabled, const QString& condition, const QVariantList& params) {
    const QString sql = disabled
        ? "select * from b_service where IFNULL(dsable,0) = 1 " + condition + " order by SrvType,S_Name  asc"
        : "select * from b_service where dsable <> 1 " + condition + " order by SrvType,S_Name asc";
    return MainConn.Query(sql, params);
}

data::Recordset FindService(double id) {
    return MainConn.Query("select * from b_service where S_ID = ?", {keyOf(id)});
}

QStringList ParameterLines(const QString& service) {
    data::Recordset rs = MainConn.Query("SELECT * FROM lab_parameters where Service = ?", {service});
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << (rs.Fields("PARTICULARS").isNull() ? QString() : rt::CStr(rs.Fields("PARTICULARS")));
    return out;
}

data::Recordset ActiveServices(const QString& type) {
    if (type.isEmpty()) return MainConn.Query("Select * from b_service where dsable = 0 ");
    return MainConn.Query("Select * from b_service where dsable = 0  AND SrvType =?", {type});
}

RenameOutcome RenameService(double id, const QString& newName) {
    RenameOutcome out;
    if (newName.trimmed().isEmpty()) {
        out.result = RenameResult::EmptyName;
        return out;
    }
    {
        // Ended without a commit (nothing to rename), the guard lets the lock go.
        data::Transaction t(MainConn);
        if (!lockService(id, out.oldName)) {
            out.result = RenameResult::NoService;
            return out;
        }
        if (out.oldName == newName) {
            out.result = RenameResult::Unchanged;
            return out;
        }
        // Names compare without regard to case here, as every join by name does.
        data::Recordset other = MainConn.Query("select count(*) from b_service where S_Name = ? and S_ID <> ?",
                                               {newName, keyOf(id)});
        if (other.Fields(0).toLongLong() > 0) {
            out.result = RenameResult::NameTaken;
            return out;
        }
        MainConn.Execute("UPDATE b_service SET S_Name = ? where S_ID = ?", {newName, keyOf(id)});
        // Rows with an empty name cannot be told apart from rows of no service at all.
        if (!out.oldName.isEmpty()) {
            const QVariantList p{newName, out.oldName};
            MainConn.Execute("UPDATE voucherdetail SET Srvice = ? where Srvice = ?", p);
            MainConn.Execute("UPDATE lab_reportdetail SET Test = ? where Test = ?", p);
            MainConn.Execute("UPDATE lab_reportdetail SET ServceName = ? where ServceName = ?", p);
            MainConn.Execute("UPDATE lab_reportdetail SET Service = ? where Service = ?", p);
            MainConn.Execute("UPDATE lab_samples SET Testd = ? where Testd = ?", p);
            MainConn.Execute("UPDATE lab_parameters SET Service = ? where Service = ?", p);
            MainConn.Execute("UPDATE lab_parameters_ref SET Test = ? where Test = ?", p);
        }
        t.commit();
    }
    out.result = RenameResult::Renamed;
    core::cEvent("Old Test Name : " + out.oldName + " : New Name " + newName + "  : Code = " +
                 QString::number(keyOf(id)));
    return out;
}

bool UpdateServiceAttributes(double id, const QString& keyText, const ServiceAttributes& a) {
    QString name;
    QStringList activity;
    {
        data::Transaction t(MainConn);
        if (!lockService(id, name)) return false;
        const QString line = "Service Updated : " + keyText + " Item " + name + "  ";
        QStringList sets;
        QVariantList params;
        auto add = [&](const char* column, const QString& text) {
            if (text.isEmpty()) return;
            sets << QString(column) + " = ?";
            params << text;
            activity << line + text;
        };
        add("TestGroup", a.testGroup);
        add("Report", a.report);
        add("Category", a.category);
        add("SampleReq", a.sampleReq);
        add("CarryOut", a.carryOut);
        add("SubGroup", a.subGroup);
        if (!a.stockItem.isEmpty()) {
            sets << "StockItem = ?" << "StockItemID = ?";
            params << a.stockItem << (a.stockItemId.isValid() ? a.stockItemId : QVariant());
            activity << "Service Updated : " + keyText + " Item " + a.stockItem;
        }
        sets << "MicroTest = ?" << "PCRTest = ?";
        params << (a.micro ? 1 : 0) << (a.pcr ? 1 : 0);
        add("SrvGroup", a.srvGroup);
        params << keyOf(id);
        MainConn.Execute("update b_service set " + sets.join(", ") + " where S_ID = ?", params);

        if (a.micro) {
            // One system-made line per test: the one made under this key, or under this name before
            // the key was known.
            // Taken before the old line goes, so the new line never reuses its key.
            const double lineKey = core::FndMaxValue("TestID", "lab_Parameters", "") + 1;
            MainConn.Execute("delete from lab_parameters where Eby = 'System' and (PARTICULARS = ? or SericeID = ?)",
                             {name, keyOf(id)});
            MainConn.Execute("insert into lab_parameters (TestID,PARTICULARS,SericeID,Service,Eby) "
                             "values (?,?,?,?,'System')",
                             {keyOf(lineKey), name, keyOf(id), name});
        }
        t.commit();
    }
    for (const QString& text : activity) core::cEvent(text);
    return true;
}

}  // namespace masters
