#include "stores/general/MainItemStore.h"

#include <vector>

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Error.h"
#include "stores/common/StoreFormKit.h"

namespace stores {

using core::MainConn;

qlonglong NextMainItemID() { return qlonglong(core::FndMaxValue("SrNO", "str_mianitems", "")) + 1; }

QString TypePrefix(const QString& type) {
    return core::FndValue("Hcode", "str_itemtypes", " where Hname = ? order by SrNo", {type});
}

qlonglong NextTypeSerial(const QString& type) {
    data::Recordset rs = MainConn.Query(
        "select max(cast(substring_index(Code,'-',-1) as unsigned)) AS Csm, "
        "max(case when substring_index(Code,'-',-1) regexp '^[0-9]+$' then null else Code end) AS Bad "
        "from str_mianitems where Typ = ?",
        {type});
    if (!rs.eof() && !rs.Fields("Bad").isNull())
        throw rt::RuntimeError(13, "The item code " + rs.Fields("Bad").toString() + " of type " + type +
                                       " does not end in a number: the next code cannot be formed");
    if (rs.eof() || rs.Fields("Csm").isNull()) return 1;
    return rs.Fields("Csm").toLongLong() + 1;
}

QString ItemCode(const QString& prefix, qlonglong serial) {
    return prefix + "-" + QString("%1").arg(serial, 4, 10, QChar('0'));
}

void InsertMainItem(const MainItem& m, const QString& by, const QString& store) {
    data::Transaction t(MainConn);
    MainConn.Execute("insert into str_mianitems(SrNO,Code,Description,Typ,PkUnit,PrPk,PurPrice,SalePrice,MinStock,"
                     "CurStock,Eby,STRtype) values(?,?,?,?,?,?,?,?,?,0,?,?)",
                     {m.srNo, m.code, m.description, m.type, m.unit, m.perPack, m.purPrice, m.salePrice, m.minStock,
                      by, store});
    t.commit();
}

std::optional<MainItem> FindMainItem(const QString& description, const QString& code) {
    data::Recordset rs = description.isEmpty()
                             ? MainConn.Query("select * from str_mianitems where Code = ? order by SrNO", {code})
                             : MainConn.Query("select * from str_mianitems where UCASE(Description) = UCASE(?) "
                                              "order by SrNO",
                                              {description});
    std::optional<MainItem> found;
    for (; !rs.eof(); rs.MoveNext()) {
        MainItem m;
        m.srNo = rs.Fields("SrNO").toLongLong();
        m.code = rs.Fields("Code").toString();
        m.description = rs.Fields("Description").toString();
        m.type = rs.Fields("Typ").toString();
        m.unit = rs.Fields("PkUnit").toString();
        m.perPack = rs.Fields("PrPk");
        m.purPrice = rs.Fields("PurPrice");
        m.salePrice = rs.Fields("SalePrice");
        m.minStock = rs.Fields("MinStock");
        found = m;
    }
    return found;
}

bool StoreHolds(const QString& store, const QString& description) {
    return !MainConn.Query("select srno from str_subitems where StRType = ? and ItmDES = ? limit 1", {store, description})
                .eof();
}

QStringList StoreItemsOfMainType(const QString& type, const QString& store) {
    QStringList out;
    for (data::Recordset rs = MainConn.Query("select s.ItmDES from str_subitems s inner join str_mianitems m on m.SrNO = "
                                             "s.MnSrNo where m.Typ = ? and s.StRType = ? order by s.srno",
                                             {type, store});
         !rs.eof(); rs.MoveNext())
        out << cellText(rs.Fields(0));
    return out;
}

qlonglong NextStoreItemID() { return qlonglong(core::FndMaxValue("srno", "str_subitems", "")) + 1; }

void InsertStoreItem(qlonglong srno, const StoreItem& s, const QString& by) {
    data::Transaction t(MainConn);
    MainConn.Execute("insert into str_subitems (srno,MnSrNo,ItmCod,ItmDES,opStk,MinStk,PrcStk,StRType,Eby,ItmType,"
                     "PurchaseRate,SaleRate,PrPk,Unt) values (?,?,?,?,?,?,0,?,?,?,?,?,?,?)",
                     {srno, s.mainSrNo, s.code, s.description, s.opStock, s.minStock, s.store, by, s.type,
                      s.purchaseRate, s.saleRate, s.perPack, s.unit});
    t.commit();
}

namespace {
QList<FoundItem> found(data::Recordset rs) {
    QList<FoundItem> out;
    for (; !rs.eof(); rs.MoveNext()) {
        FoundItem f;
        f.code = cellText(rs.Fields("ItmCod"));
        f.type = cellText(rs.Fields("ItmType"));
        f.description = cellText(rs.Fields("ItmDES"));
        f.unit = cellText(rs.Fields("Unt"));
        f.perPack = cellText(rs.Fields("PrPk"));
        f.purchaseRate = cellText(rs.Fields("PurchaseRate"));
        f.saleRate = cellText(rs.Fields("SaleRate"));
        f.stock = plainNumber(rs.Fields("opStk").toDouble() + rs.Fields("PrcStk").toDouble());
        f.store = cellText(rs.Fields("StRType"));
        out << f;
    }
    return out;
}
}  // namespace

QList<FoundItem> StoreItemsByCode(const QString& code, const QString& store) {
    return found(MainConn.Query("select * from str_subitems where ItmCod = ? and StRType = ? order by srno", {code, store}));
}

QList<FoundItem> StoreItemsByDescription(const QString& text, const QString& store) {
    return found(MainConn.Query("select * from str_subitems where ItmDES like ? and StRType = ? order by srno",
                                {"%" + text + "%", store}));
}

QList<FixedAssetItem> FixedAssetItems(const QString& store) {
    data::Recordset rs = MainConn.Query(
        "SELECT i.SrNO, i.Code, i.Description, i.AssestCatagory, i.AssestClass, i.AssestType From str_mianitems i "
        "WHERE (i.Typ = 'FIX ITEMS' or i.Typ = 'FIX ITEM' or i.Typ = 'FIXED ITEM') AND i.STRType = UCASE(?) "
        "order by i.SrNO",
        {store});
    QList<FixedAssetItem> out;
    for (; !rs.eof(); rs.MoveNext()) {
        FixedAssetItem f;
        f.srNo = rs.Fields("SrNO").toLongLong();
        f.code = cellText(rs.Fields("Code"));
        f.description = cellText(rs.Fields("Description"));
        f.category = cellText(rs.Fields("AssestCatagory"));
        f.cls = cellText(rs.Fields("AssestClass"));
        f.type = cellText(rs.Fields("AssestType"));
        out << f;
    }
    return out;
}

int ClassifyMainItem(qlonglong srNo, const AssetClassification& c) {
    data::Transaction t(MainConn);
    const int n = MainConn.Execute("UPDATE str_mianitems SET AssestCatagory = ?, AssestClass = ?, AssestType = ?, "
                                   "AssestCatagoryCode = ?, AssestClassCode = ?, AssestTypeCode = ? Where SrNO = ?",
                                   {c.category, c.cls, c.type, c.categoryCode, c.classCode, c.typeCode, srNo});
    t.commit();
    return n;
}

namespace {
// Runs the statements in one transaction; the rows they found together.
int updateAll(const std::vector<std::pair<QString, QVariantList>>& statements) {
    data::Transaction t(MainConn);
    int found = 0;
    for (const auto& [sql, params] : statements) found += MainConn.Execute(sql, params);
    t.commit();
    return found;
}
}  // namespace

int UpdateSaleRate(const QString& code, double rate) {
    return updateAll({{"update str_subitems set SaleRate = ? where ItmCod = ?", {rate, code}},
                      {"update str_mianitems set SalePrice = ? where Code = ?", {rate, code}}});
}

int UpdatePurchaseRate(const QString& code, double rate) {
    return updateAll({{"update str_subitems set PurchaseRate = ? where ItmCod = ?", {rate, code}},
                      {"update str_mianitems set PurPrice = ? where Code = ?", {rate, code}}});
}

int UpdateUnit(const QString& code, const QString& description, const QString& unit) {
    return updateAll({{"update str_subitems set Unt = ? where ItmCod = ?", {unit, code}},
                      {"update str_mianitems set PkUnit = ? where Code = ?", {unit, code}},
                      {"update str_transcations_detail set Unt = ? where itemDesc = ?", {unit, description}}});
}

int UpdateMinStock(const QString& code, double minStock) {
    return updateAll({{"update str_subitems set MinStk = ? where ItmCod = ?", {minStock, code}}});
}

int UpdateOpeningRate(const QString& code, const QString& store, double rate) {
    return updateAll({{"update str_subitems set OpRate = ? where ItmCod = ? and UCASE(StRType) = UCASE(?)",
                       {rate, code, store}}});
}

}  // namespace stores
