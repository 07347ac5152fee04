#include "stores/common/StoreStock.h"

#include "core/services/ErrorHandler.h"
#include "core/services/FieldText.h"
#include "core/startup/Globals.h"
#include "platform/data/Transaction.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"

namespace stores {

using namespace core;
using namespace core::detail;

void UpdStock(const QString& itemCode, double /*quantity*/, const QString& /*movement*/) {
    Proc p("UpdStock", "FormFuction");
    p.run([&] {
        p.at(20);
        const QString store = session().CurLoginTo;
        // In less out over the store's whole history, summed and stored by the server in one
        // statement; "N" lines and other stores do not count. The collation ignores letter case.
        p.at(110);
        // Its reads lock the lines another store's save is writing: a deadlock's victim recounts again.
        data::executeUnit(MainConn,
            "update str_subitems set PrcStk = ("
            "select ifnull(sum(case IOT when 'I' then AcpQty when 'O' then -AcpQty end),0) "
            "from v_str_transcations where Code = ? and Strtyp = ? and IOT in ('I','O')) "
            "where ucase(ItmCod) = ucase(?) and ucase(StRType) = ucase(?)",
            {itemCode, store, itemCode, store});
        p.at(120);
    });
}

void UpdStockList(const QStringList& itemCodes) {
    QStringList codes;
    for (const QString& c : itemCodes)
        if (!codes.contains(c, Qt::CaseInsensitive)) codes << c;
    if (codes.isEmpty()) return;
    Proc p("UpdStock", "FormFuction");
    p.run([&] {
        p.at(20);
        const QString store = session().CurLoginTo;
        const QString in = data::Placeholders(codes.size());
        QVariantList params{store};
        for (const QString& c : codes) params << c;
        params << store;
        for (const QString& c : codes) params << c;
        p.at(110);
        // Its reads lock the lines another store's save is writing: a deadlock's victim recounts again.
        data::executeUnit(MainConn,
            "update str_subitems s left join (select Code, sum(case IOT when 'I' then AcpQty when 'O' then -AcpQty end) AS bal "
            "from v_str_transcations where Strtyp = ? and IOT in ('I','O') and Code in (" + in + ") group by Code) b "
            "on b.Code = s.ItmCod set s.PrcStk = ifnull(b.bal, 0) where s.StRType = ? and s.ItmCod in (" + in + ")",
            params);
        p.at(120);
    });
}

double SumTranscQty(const QString& condition, const QVariantList& params) {
    double result = 0;
    Proc p("SumTranscQty", "FormFuction");
    p.run([&] {
        p.at(20);
        result = 0;
        p.at(30);
        data::Recordset rs;
        rs.Open("select sum(AcpQty) as SQM from v_str_transcations " + condition, MainConn, params);
        p.at(40);
        if (!rs.eof()) {
            p.at(50);
            const QVariant v = rs.Fields(0);
            result = v.isNull() ? 0 : rt::Val(valueText(v));
        }
        rs.Close();
    });
    return result;
}

void UpdPurchaseRate(const QString& itemDescription, double rate) {
    try {
        // Rows of that description in this store only; none, and nothing changes.
        MainConn.Execute("update str_subitems set PurchaseRate = ? where ucase(ItmDES) = ucase(?) and ucase(StRType) = ucase(?)",
                         {rate, itemDescription, session().CurLoginTo});
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

double FndSubItmSrNo(const QString& itemCode) {
    data::Recordset rs;
    rs.Open("select srno from  str_subitems where ItmCod = ? and UCASE(StRType) = UCASE(?)", MainConn,
                 {itemCode, session().CurLoginTo});
    double result = 0;
    if (!rs.eof()) result = rt::Val(valueText(rs.Fields(0)));
    rs.Close();
    return result;
}

short ChkStoreMonth(const QString& dateText) {
    const int month = rt::CDate(dateText).date().month();
    // The month after the last closed one; January follows December.
    if ((month - session().LastClosedMonth + 12) % 12 == 1) return 1;
    ui::MsgBox("Invalid Date Selection\ncan not save in selected date ", ui::vbInformation, "Velkor");
    return 0;
}

bool FndFixItemDetail(qint64 serial, const QString& code, const QString& store) {
    bool result = false;
    Proc p("FndFixItemDetail", "FormFuction");
    p.run([&] {
        p.at(20);
        QString condition;
        QVariantList params;
        p.at(30);
        if (serial != 0) {
            p.at(40);
            condition += " AND SrNO = ?";
            params << serial;
        }
        p.at(60);
        if (code != "0") {
            p.at(70);
            condition += " AND Code = ?";
            params << code;
        }
        p.at(90);
        condition += " AND STRType = ?";
        params << store;
        p.at(100);
        data::Recordset rs;
        rs.Open("SELECT * FROM str_mianitems WHERE IFNULL(dsable,0) = 0 " + condition, MainConn, params);
        p.at(110);
        if (rs.eof()) {
            result = true;
            return;
        }
        p.at(120);
        const QString type = textOrEmpty(rs.Fields("typ"));
        if (type != "FIX ITEMS" && type != "FIXED ITEM" && type != "FIXED ITEMS") {
            result = true;
            return;
        }
        auto missing = [&](const char* column) {
            const QVariant v = rs.Fields(column);
            return v.isNull() || rt::CStr(v).isEmpty() || rt::CStr(v) == "-";
        };
        p.at(130);
        if (missing("AssestCatagory")) {
            ui::MsgBox("Item has not Assest Catagory", ui::vbInformation, "Norvex");
            return;
        }
        p.at(230);
        if (missing("AssestClass")) {
            ui::MsgBox("Item has not Assest Class", ui::vbInformation, "Norvex");
            return;
        }
        p.at(280);
        if (missing("AssestType")) {
            ui::MsgBox("Item has not Assest Type", ui::vbInformation, "Norvex");
            return;
        }
        p.at(350);
        result = true;
    });
    return result;
}

}  // namespace stores
