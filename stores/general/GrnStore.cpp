#include "stores/general/GrnStore.h"

#include <QSet>

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "stores/common/StoreStock.h"
#include "platform/data/Data.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "stores/common/StoreDocuments.h"
#include "stores/common/StoreFormKit.h"

namespace stores {

using core::MainConn;

QList<DemandGridRow> DemandForReceipt(double demandNo, const QString& store, double exceptTmn) {
    // The purchased quantity of every line read with it, in one statement.
    data::Recordset rs = MainConn.Query(
        "select d.*, (select sum(t.AcpQty) from v_str_transcations t where t.Code = d.Code and t.Ttype = 'GRN' and "
        "t.Strtyp = ? and t.DmndNo = ? and t.TMN <> ?) AS Purchased from v_str_demand d where d.StrType = ? and "
        "d.MnDNo = ? order by d.Srn",
        {store, demandNo, exceptTmn, store, demandNo});
    QList<DemandGridRow> rows;
    for (; !rs.eof(); rs.MoveNext()) {
        const double purchased = rs.Fields("Purchased").isNull() ? 0 : rs.Fields("Purchased").toDouble();
        rows << DemandGridRow{stores::cellText(rs.Fields("Code")),  stores::cellText(rs.Fields("ItmType")), stores::cellText(rs.Fields("ItmD")),
                              stores::cellText(rs.Fields("Unt")),   stores::cellText(rs.Fields("PrPk")),    stores::cellText(rs.Fields("SlPrice")),
                              stores::cellText(rs.Fields("PrPrice")), stores::cellText(rs.Fields("DQty")),  stores::cellText(rs.Fields("Bal")),
                              stores::plainNumber(purchased),
                              stores::plainNumber(rt::Val(stores::cellText(rs.Fields("DQty"))) - purchased), stores::cellText(rs.Fields("Rmks"))};
    }
    return rows;
}

bool BillNoUsed(const QString& billNo) {
    return !MainConn.Query("select BlNo from str_transcations WHERE BlNo <> '0' And BlNo = ? limit 1", {billNo}).eof();
}

bool GatePassUsed(const QString& gatePassNo) {
    return !MainConn.Query("select IGPNO from str_transcations WHERE IGPNO <> '0' And IGPNO = ? limit 1", {gatePassNo})
                .eof();
}

void InsertGrn(const GrnHeader& h, const QList<GrnLine>& lines, const QString& by, const QString& store,
               std::optional<qlonglong> lineTmn) {
    MainConn.Execute("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,TDT,IGPNO,IGPDT,RefNo,ChallNo,ChalDt,BlNo,BlDt,"
                     "VehNo,Supplier,Descr,PurBy,ForDept,TtlAmnt,Tax,Disc,NtAmnt,Eby,Frg,Lbr) values "
                     "(?,?,'GRN',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     {h.tmn, h.tsr, store, h.date, h.gatePassNo, h.gatePassDate, h.reference, h.challanNo,
                      h.challanDate, h.billNo, h.billDate, h.vehicleNo, h.supplier, h.description, h.purchaser,
                      h.department, h.total, h.tax, h.discount, h.net, by, h.freight, h.labour});
    // Texts as they stand; the number cells bound as numbers.
    static const bool numeric[16] = {true, false, false, false, false, true, true, true,
                                     false, true, true, true,  true,  true, false, false};
    QVariantList values;
    for (int i = 0; i < lines.size(); ++i) {
        const GrnLine& l = lines[i];
        values << lineTmn.value_or(h.tmn) << (i + 1);
        for (int c = 0; c < 16; ++c) values << (numeric[c] ? boundNumber(l.value(c)) : QVariant(l.value(c)));
        values << QStringLiteral("I") << qlonglong(stores::FndSubItmSrNo(l.value(1)));
    }
    if (lines.isEmpty())
        throw rt::RuntimeError(5, "The note has no lines: nothing can be saved");
    MainConn.Execute("insert into str_transcations_detail (MnTrans,SrNo,DmndNo,Code,ItmTyp,itemDesc,Unt,PrPck,SLPRIC,"
                     "PurPrice,ItmDesTw,RcQty,RejQty,AcpQty,RATE,Amnt,ItmSrNo,Rmrk,IOT,sUBitmSrNo) values " +
                         data::PlaceholderRows(lines.size(), 20),
                     values);
}

namespace {
// Runs fn; a failure is raised with the posting's title.
template <class F>
void posting(const char* title, F fn) {
    try {
        fn();
    } catch (const PostingError&) {
        throw;
    } catch (const rt::RuntimeError& e) {
        throw PostingError(e, title);
    }
}

// Rows of bound values as a derived table whose columns are named by the first row.
QString unionRows(int rows, const QStringList& names) {
    QStringList first, other;
    for (const QString& n : names) {
        first << "? AS " + n;
        other << "?";
    }
    QStringList r{"select " + first.join(",")};
    for (int i = 1; i < rows; ++i) r << "select " + other.join(",");
    return r.join(" union all ");
}
}  // namespace

void PostGrn(const QList<GrnLine>& lines, const QString& store, const QList<GrnLine>& replaced) {
    if (lines.isEmpty() && replaced.isEmpty()) return;
    // Each posting hands the server the lines as they stand, numbered in their order, and the server
    // finds the row each line posts to as it compares texts: lines that reach one row under other
    // capitals are summed on it and leave the rate of the last of them, as line after line would. A
    // multi-table update changes a row once, so keys told apart here would lose all but one.
    // The numbers the lines are written with (a cell that holds none is written NULL, and posts 0).
    auto number = [](const QString& cell) { return rt::ReadTypedNumber(cell).value; };
    const int n = int(lines.size());

    posting("Stock Update", [&] {
        QVariantList v;
        for (const GrnLine& l : lines) v << l.value(1) << l.value(3) << number(l.value(11));
        // The replaced note's quantities come off: the stock counts the note once.
        for (const GrnLine& l : replaced) v << l.value(1) << l.value(3) << -number(l.value(11));
        v << store;
        // An increment in the statement: a posting of another workstation in between is never lost.
        MainConn.Execute("update str_subitems s inner join (select i.srno, sum(q.qty) AS qty from (" +
                             unionRows(n + int(replaced.size()), {"c", "d", "qty"}) +
                             ") AS q inner join str_subitems i on i.ItmCod = q.c and i.ItmDES = q.d and i.StRType = ? "
                             "group by i.srno) AS p on s.srno = p.srno set s.PrcStk = ifnull(s.PrcStk, 0) + p.qty",
                         v);
    });
    if (lines.isEmpty()) return;
    posting("Rate Update", [&] {
        QVariantList v;
        for (int i = 0; i < n; ++i)
            v << i << lines[i].value(1) << lines[i].value(3) << lines[i].value(2) << number(lines[i].value(12));
        MainConn.Execute("update str_mianitems m inner join (select i.SrNO, q.rate, row_number() over (partition by "
                         "i.SrNO order by q.n desc) AS k from (" +
                             unionRows(n, {"n", "c", "d", "t", "rate"}) +
                             ") AS q inner join str_mianitems i on i.Code = q.c and i.Description = q.d and i.Typ = q.t) "
                             "AS r on m.SrNO = r.SrNO and r.k = 1 set m.PurPrice = r.rate",
                         v);
    });
    posting("Rate Update", [&] {
        QSet<qlonglong> demands;
        for (const GrnLine& l : lines) demands << qlonglong(number(l.value(0)));
        QVariantList v;
        for (qlonglong d : demands) v << d;
        MainConn.Execute("update str_transcations_detail t inner join str_dmndmstr m on m.DmNo = t.DmndNo "
                         "set t.OldDmndNo = m.DmSr where t.DmndNo in (" + data::Placeholders(demands.size()) + ")",
                         v);
    });
    posting("Rate Update", [&] {
        QVariantList v;
        for (int i = 0; i < n; ++i) v << i << lines[i].value(3) << number(lines[i].value(12));
        v << store;
        MainConn.Execute("update str_subitems s inner join (select i.srno, q.rate, row_number() over (partition by "
                         "i.srno order by q.n desc) AS k from (" +
                             unionRows(n, {"n", "d", "rate"}) +
                             ") AS q inner join str_subitems i on i.ItmDES = q.d and i.StRType = ?) AS r "
                             "on s.srno = r.srno and r.k = 1 set s.PurchaseRate = r.rate",
                         v);
    });
}

std::optional<GrnHeader> FindGrn(double tmn, const QString& store) {
    data::Recordset rs = MainConn.Query("select * from str_transcations where TMN = ? and Ttype = 'GRN' and "
                                        "ucase(Strtyp) = ucase(?)",
                                        {tmn, store});
    if (rs.eof()) return std::nullopt;
    auto stamp = [&](const char* c) {
        const QVariant v = rs.Fields(c);
        return v.isNull() ? QString() : v.toDateTime().toString("yyyy-MM-dd hh:mm:ss");
    };
    GrnHeader h;
    h.tmn = rs.Fields("TMN").toLongLong();
    h.tsr = rs.Fields("TSR").toLongLong();
    h.date = stamp("TDT");
    h.gatePassNo = cellText(rs.Fields("IGPNO"));
    h.gatePassDate = stamp("IGPDT");
    h.reference = cellText(rs.Fields("RefNo"));
    h.challanNo = cellText(rs.Fields("ChallNo"));
    h.challanDate = stamp("ChalDt");
    h.billNo = cellText(rs.Fields("BlNo"));
    h.billDate = stamp("BlDt");
    h.vehicleNo = cellText(rs.Fields("VehNo"));
    h.supplier = cellText(rs.Fields("Supplier"));
    h.description = cellText(rs.Fields("Descr"));
    h.purchaser = cellText(rs.Fields("PurBy"));
    h.department = cellText(rs.Fields("ForDept"));
    h.total = rs.Fields("TtlAmnt").toDouble();
    h.tax = rs.Fields("Tax").toDouble();
    h.discount = rs.Fields("Disc").toDouble();
    h.net = rs.Fields("NtAmnt").toDouble();
    h.freight = rs.Fields("Frg").toDouble();
    h.labour = rs.Fields("Lbr");
    return h;
}

QList<GrnLine> GrnLines(double tmn) {
    static const char* const cols[16] = {"DmndNo", "Code", "ItmTyp", "itemDesc", "Unt", "PrPck", "SLPRIC", "PurPrice",
                                         "ItmDesTw", "RcQty", "RejQty", "AcpQty", "RATE", "Amnt", "ItmSrNo", "Rmrk"};
    data::Recordset rs = MainConn.Query("select * from str_transcations_detail where MnTrans = ? order by SrNo Asc", {tmn});
    QList<GrnLine> lines;
    for (; !rs.eof(); rs.MoveNext()) {
        GrnLine l;
        for (const char* c : cols) l << cellText(rs.Fields(c));
        lines << l;
    }
    return lines;
}

std::optional<qlonglong> GrnOfSerial(double tsr, const QString& store) {
    data::Recordset rs = MainConn.Query("select TMN FROM str_transcations where TSR = ? and ucase(Strtyp) = ucase(?) and "
                                        "Ttype = 'GRN'",
                                        {tsr, store});
    if (rs.eof()) return std::nullopt;
    return rs.Fields(0).toLongLong();
}

double PreviousGrn(const QString& store, const std::optional<double>& below) {
    return PreviousDocument("GRN", store, below);
}

double NextGrn(const QString& store, const std::optional<double>& above) { return NextDocument("GRN", store, above); }

}  // namespace stores
