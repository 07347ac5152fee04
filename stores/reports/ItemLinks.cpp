#include "stores/reports/ItemLinks.h"

#include "core/services/ActivityLog.h"
#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"

namespace stores {

using core::MainConn;

namespace {
// The row of each code in each store, the lowest when there are two. A row numbered 0 counts as
// none, as the look-up of one line always gave 0 for a code the store does not hold.
const char* kRowFound =
    "(select ItmCod, ucase(StRType) as store, min(srno) as srno from str_subitems %1 group by ItmCod, ucase(StRType))";

QString num(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toLongLong()); }
}  // namespace

std::vector<Relinked> RelinkItemCode(const QString& code) {
    data::Transaction t(MainConn);
    std::vector<Relinked> out;
    data::Recordset rs = MainConn.Query(
        QString("select v.MnTrans, v.SrNo, v.sUBitmSrNo, f.srno from v_str_transcations_OKRelatn v inner join ") +
            QString(kRowFound).arg("where ItmCod = ?") +
            " f on f.ItmCod = v.Code and f.store = ucase(v.Strtyp) where v.Code = ? and f.srno <> 0 and "
            "(v.sUBitmSrNo is null or v.sUBitmSrNo <> f.srno)",
        {code, code});
    for (const QVariantList& r : rs.rows())
        out.push_back({r[0].toLongLong(), r[1].toLongLong(), r[2], r[3].toLongLong()});
    if (out.empty()) {
        t.commit();
        return out;
    }
    // The old link kept first, then the new one, each over the same differing lines (the order of the
    // assignments of one update over joined tables is not promised).
    const QString differing = QString("str_transcations_detail d inner join STR_Transcations h on h.TMN = d.MnTrans "
                                      "inner join ") +
                              QString(kRowFound).arg("where ItmCod = ?") +
                              " f on f.ItmCod = d.Code and f.store = ucase(h.Strtyp) ";
    const QString where = " where d.Code = ? and f.srno <> 0 and (d.sUBitmSrNo is null or d.sUBitmSrNo <> f.srno)";
    MainConn.Execute("update " + differing + "set d.pRVSrNo = d.sUBitmSrNo" + where, {code, code});
    MainConn.Execute("update " + differing + "set d.sUBitmSrNo = f.srno" + where, {code, code});
    for (const Relinked& r : out)
        core::cEvent(" Trans Main ID " + QString::number(r.mnTrans) + " Sr No " + QString::number(r.srNo) +
                     " was SubItem Sr " + num(r.oldLink) + " Accurate No is " + QString::number(r.found));
    t.commit();
    return out;
}

int MarkStoreLinks(const QString& store) {
    data::Transaction t(MainConn);
    MainConn.Execute(QString("update str_transcations_detail d inner join STR_Transcations h on h.TMN = d.MnTrans "
                             "inner join ") +
                         QString(kRowFound).arg("") +
                         " f on f.ItmCod = d.Code and f.store = ucase(h.Strtyp) set d.pRVSrNo = f.srno "
                         "where h.Strtyp = ? and f.srno <> 0 and (d.sUBitmSrNo is null or d.sUBitmSrNo <> f.srno)",
                     {store});
    const int examined =
        MainConn.Query("select count(*) from v_str_transcations_OKRelatn where Strtyp = ?", {store}).Fields(0).toInt();
    t.commit();
    return examined;
}


int StoreRowsOfCode(const QString& storeUpper, const QString& code) {
    return core::MainConn
        .Query("select count(*) from str_subitems where ucase(StRType) = ? and ucase(ItmCod) = ?", {storeUpper, code.toUpper()})
        .Fields(0)
        .toInt();
}

void SetOpeningStock(const QString& storeUpper, const QString& code, double openingStock, const QString& activity) {
    data::Transaction t(core::MainConn);
    core::MainConn.Execute("update str_subitems set opStk = ? where ucase(StRType) = ? and ItmCod = ?",
                           {openingStock, storeUpper, code});
    core::cEvent(activity);
    t.commit();
}

void RenameItem(const QString& code, const QString& newName, const QString& activity) {
    data::Transaction t(core::MainConn);
    core::MainConn.Execute("update str_mianitems set Description = ? where Code = ?", {newName, code});
    core::MainConn.Execute("update str_subitems set ItmDES = ? where ItmCod = ?", {newName, code});
    core::MainConn.Execute("update str_transcations_detail set itemDesc = ? where Code = ?", {newName, code});
    core::cEvent(activity);
    t.commit();
}

}  // namespace stores
