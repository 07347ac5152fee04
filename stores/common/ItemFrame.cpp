#include "stores/common/ItemFrame.h"

#include <cmath>

#include "core/services/ErrorHandler.h"
#include "core/services/FieldText.h"
#include "core/services/FormControls.h"
#include "core/startup/Globals.h"

namespace stores {

using namespace core;
using namespace core::detail;

void ClearItemInfo(QWidget* form) {
    for (const char* name : {"txtUnit", "txtRate", "txtStock", "txtAmount", "txtexpirydate", "txtQty", "txtitmcode"})
        resumeNext([&] { SetControlText(form, name, ""); });
}

void FndItemByName(QWidget* form, const QString& itemName) {
    resumeNext([&] { ClearItemInfo(form); });
    data::Recordset rs;
    resumeNext([&] { rs.Open("select * from items where Item_Name=?", MainConn, {itemName}); });
    bool found = false;
    resumeNext([&] { found = !rs.eof(); });
    if (found) {
        resumeNext([&] { SetControlText(form, "txtUnit", rt::CStr(rs.Fields("Item_Unit"))); });
        resumeNext([&] { SetControlText(form, "txtRate", rt::CStr(rs.Fields("Item_DiscPrice"))); });
        resumeNext([&] {
            const double stock = rt::Val(valueText(rs.Fields("Item_CurStock"))) +
                                 rt::Val(valueText(rs.Fields("Item_OpStock")));
            SetControlText(form, "txtStock", rt::CStr(stock));
        });
        // The expiry box stays empty: the item master keeps no expiry date.
        resumeNext([&] {
            const QVariant purchase = rs.Fields("Pur_Price");
            if (!purchase.isNull()) SetControlText(form, "txtRate", rt::CStr(purchase));
        });
        resumeNext([&] { SetControlText(form, "txtitmcode", rt::CStr(rs.Fields("Item_Code"))); });
    }
    resumeNext([&] { rs.Close(); });
}

double CalcAmount(double a, double b) {
    double result = 0;
    resumeNext([&] {
        const double product = rt::Val(rt::CStr(a)) * rt::Val(rt::CStr(b));
        if (std::isfinite(product)) result = product;
    });
    return result;
}

double LessPercent(double amount, double percentage) {
    const double result = amount - amount * percentage / 100;
    return std::isfinite(result) ? result : 0;
}

}  // namespace stores
