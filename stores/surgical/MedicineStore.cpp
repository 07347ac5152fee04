#include "stores/surgical/MedicineStore.h"

#include <QDateTime>

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"

namespace surgical {

namespace {
// Held while a name is checked and written, so two workstations cannot both add one name.
const QString kNameLock = QStringLiteral("items.Item_Name");
}  // namespace

QString workstationTime() {
    const QString& now = core::session().CurDateTime;
    return now.isEmpty() ? QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss") : now;
}

qint64 NextMedicineCode() {
    const double m = core::FndMaxValue("Item_Code", "items", "");
    return m > -1 ? qint64(m) + 1 : 1000;
}

std::optional<Medicine> FindMedicineByName(const QString& name) {
    data::Recordset rs;
    rs.Open("select * from items where Item_Name=? order by itmID limit 1", core::MainConn, {name});
    if (rs.eof()) return std::nullopt;
    Medicine m;
    m.code = rs.Fields("Item_Code");
    m.name = rs.Fields("Item_Name").toString();
    m.type = rs.Fields("Item_Type").toString();
    m.unit = rs.Fields("Item_Unit").toString();
    m.purchasePrice = rs.Fields("Pur_Price");
    m.salePrice = rs.Fields("Sale_Price");
    m.openingStock = rs.Fields("Item_OpStock");
    m.currentStock = rs.Fields("Item_CurStock");
    m.minimumStock = rs.Fields("MinStock");
    return m;
}

QString MedicineNameByCode(qint64 code) {
    data::Recordset rs;
    rs.Open("select Item_Name from items where Item_Code=?", core::MainConn, {code});
    return rs.eof() ? QString() : rs.Fields(0).toString();
}

bool MedicineNameInUse(const QString& name, const QString& except) {
    data::Recordset rs;
    if (except.isNull())
        rs.Open("select count(*) from items where Item_Name=?", core::MainConn, {name});
    else
        rs.Open("select count(*) from items where Item_Name=? and Item_Name<>?", core::MainConn, {name, except});
    return rs.Fields(0).toLongLong() > 0;
}

std::optional<qint64> InsertMedicine(const Medicine& m, const QString& user, const QString& stamp) {
    data::ServerLock lock(core::MainConn, kNameLock);
    if (MedicineNameInUse(m.name)) return std::nullopt;
    const qint64 code = NextMedicineCode();
    core::MainConn.Execute(
        "insert into items (Item_Code,Item_Name,Item_Type,Item_Unit,Pur_Price,Sale_Price,Item_OpStock,"
        "Item_CurStock,MinStock,Dsable,EnteryDate,LoginName) values (?,?,?,?,?,?,?,0,?,0,?,?)",
        {code, m.name, m.type, m.unit, m.purchasePrice, m.salePrice, m.openingStock, m.minimumStock, stamp, user});
    return code;
}

void UpdateMedicineFigures(const QString& name, const QVariant& purchasePrice, const QVariant& salePrice,
                           const QVariant& openingStock, const QVariant& minimumStock) {
    core::MainConn.Execute("update items set Pur_Price=?, Sale_Price=?, Item_OpStock=?, MinStock=? where Item_Name=?",
                           {purchasePrice, salePrice, openingStock, minimumStock, name});
}

bool RenameMedicine(const QString& oldName, const QString& newName) {
    data::ServerLock lock(core::MainConn, kNameLock);
    if (MedicineNameInUse(newName, oldName)) return false;
    data::Transaction t(core::MainConn);
    core::MainConn.Execute("Update items set Item_Name=? where Item_Name=?", {newName, oldName});
    core::MainConn.Execute("Update grn_detail set ItemDesc=? where ItemDesc=?", {newName, oldName});
    core::MainConn.Execute("Update trancation_detail set Descrption=? where Descrption=?", {newName, oldName});
    t.commit();
    return true;
}

}  // namespace surgical

#include "stores/surgical/SurgicalValues.h"

namespace surgical {

QList<FoundMedicine> FindMedicines(const QString& condition, const QVariantList& params) {
    data::Recordset rs;
    rs.Open("select * from items where Item_Code is not null" + condition, core::MainConn, params);
    QList<FoundMedicine> out;
    for (; !rs.eof(); rs.MoveNext()) {
        FoundMedicine m;
        m.type = storedText(rs.Fields("Item_Type"));
        m.code = storedText(rs.Fields("Item_Code"));
        m.name = storedText(rs.Fields("Item_Name"));
        m.unit = storedText(rs.Fields("Item_Unit"));
        const QVariant cur = rs.Fields("Item_CurStock"), op = rs.Fields("Item_OpStock");
        if (!cur.isNull() && !op.isNull()) m.stock = storedText(cur.toDouble() + op.toDouble());
        m.minStock = storedText(rs.Fields("MinStock"));
        m.opStock = storedText(op);
        m.price = storedText(rs.Fields("Pur_Price"));
        out << m;
    }
    return out;
}

bool CorrectMedicine(qint64 code, const QString& name, double minStock, double opStock, double price,
                     const QString& unit) {
    data::ServerLock lock(core::MainConn, kNameLock);
    data::Recordset rs;
    rs.Open("select count(*) from items where Item_Name=? and Item_Code<>?", core::MainConn, {name, code});
    if (rs.Fields(0).toLongLong() > 0) return false;
    data::Transaction t(core::MainConn);
    core::MainConn.Execute("update items set Item_Name=? where Item_Code=?", {name, code});
    core::MainConn.Execute("update Stock_Detail set Item=? where Cata=?", {name, QString::number(code)});
    core::MainConn.Execute("update items set MinStock=?, Item_OpStock=?, Pur_Price=?, Item_Unit=? where Item_Code=?",
                           {minStock, opStock, price, text(unit), code});
    t.commit();
    return true;
}

}  // namespace surgical
