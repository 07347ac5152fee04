#include "lab/definitions/RangeStore.h"

#include "core/startup/Globals.h"
#include "platform/data/Data.h"

namespace lab::RangeStore {

namespace {

void fits(const QString& column, const QString& value, int width) {
    if (value.size() > width)
        throw data::DbError(1406, "Data too long for column '" + column + "' at row 1");
}

}  // namespace

void List(const QString& par, const QString& test, const std::function<void(const ReferenceRange&)>& row) {
    data::Recordset rs;
    rs.Open("select * from lab_parameters_ref where IFNULL(Dsable,0) = 0 \n  AND Par = ?\n  AND Test = ?\n"
            " Order By Edate, AutoID",
            core::MainConn, {par, test});
    for (; !rs.eof(); rs.MoveNext()) {
        ReferenceRange r;
        r.autoId = rs["AutoID"];
        r.parId = rs["ParID"].toString();
        r.par = rs["Par"].toString();
        r.sex = rs["Sex"].toString();
        r.ageFrom = rs["AFrm"].toString();
        r.ageTo = rs["ATo"].toString();
        r.ageIn = rs["AgeIn"].toString();
        r.low = rs["ValL"].toString();
        r.high = rs["ValH"].toString();
        r.kit = rs["Kit"].toString();
        r.testCode = rs["TestCode"].toString();
        r.test = rs["Test"].toString();
        r.eby = rs["eby"].toString();
        row(r);
    }
}

void Insert(const ReferenceRange& r) {
    const struct {
        const char* column;
        const QString& value;
        int width;
    } texts[] = {{"ParID", r.parId, 50}, {"Par", r.par, 500},      {"AFrm", r.ageFrom, 50}, {"ATo", r.ageTo, 50},
                 {"Sex", r.sex, 50},     {"ValH", r.high, 50},     {"ValL", r.low, 50},     {"eby", r.eby, 50},
                 {"AgeIn", r.ageIn, 10}, {"Kit", r.kit, 50},       {"TestCode", r.testCode, 50},
                 {"Test", r.test, 200}};
    for (const auto& t : texts) fits(t.column, t.value, t.width);
    core::MainConn.Execute(
        "INSERT INTO lab_parameters_ref (ParID , Par, AFrm, ATo, Sex, ValH, ValL, FlgH, FlgL, PlH, PlL,eby,Edate,dsable"
        " ,AgeIn,Kit,TestCode,Test ) VALUES (?, ?, ?, ?, ?, ?, ?, '0', '0', '0', '0', ?, CURRENT_TIMESTAMP, 0, ?, ?, ?, ?)",
        {r.parId, r.par, r.ageFrom, r.ageTo, r.sex, r.high, r.low, r.eby, r.ageIn, r.kit, r.testCode, r.test});
}

void Delete(const QVariant& autoId) {
    core::MainConn.Execute("Delete from lab_parameters_ref where autoid = ?", {autoId});
}

}  // namespace lab::RangeStore
