#include "masters/DoctorStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/runtime/Runtime.h"

namespace masters {

using core::MainConn;

namespace {
// A column left NULL (a row written elsewhere) loads as an empty box rather than failing the load.
QString shown(const QVariant& v) { return v.isNull() ? QString() : rt::CStr(v); }
}  // namespace

double MaxDoctorID() { return core::FndMaxValue("Dr_Id", "b_doctors", ""); }

void InsertDoctor(const Doctor& d, const QString& edate, const QString& eby) {
    MainConn.Execute("insert into b_doctors (Dr_Id,Dr_Name,Dr_Fname,Dr_Adress,Dr_Phone1,Dr_Phone2,Dr_Special,"
                     "Dr_Dept,Dr_ConsltFee,Dr_Comission,Dr_Edate,Dr_Eby) values ( ?,?,?,?,?,?,?,?,?,?,?,? )",
                     {d.id, d.name, d.fatherName, d.address, d.phone1, d.phone2, d.specialization, d.department,
                      d.consultationFee, d.commission, edate, eby});
}

std::optional<DoctorText> FindDoctor(qint32 id) {
    data::Recordset rs = MainConn.Query("select * from b_doctors where Dr_Id=?", {id});
    if (rs.eof()) return std::nullopt;
    return DoctorText{shown(rs.Fields("Dr_Id")),        shown(rs.Fields("Dr_Name")),
                      shown(rs.Fields("Dr_Fname")),     shown(rs.Fields("Dr_Adress")),
                      shown(rs.Fields("Dr_Phone1")),    shown(rs.Fields("Dr_Phone2")),
                      shown(rs.Fields("Dr_Special")),   shown(rs.Fields("Dr_Dept")),
                      shown(rs.Fields("Dr_ConsltFee")), shown(rs.Fields("Dr_Comission"))};
}

void UpdateDoctor(const Doctor& d) {
    MainConn.Execute("Update b_doctors set Dr_Name = ?, Dr_Fname = ?, Dr_Adress = ?, Dr_Phone1 = ?, "
                     "Dr_Phone2 = ?, Dr_ConsltFee = ?, Dr_Comission = ?, Dr_Special = ?, Dr_Dept = ?, "
                     "dsable = ? where Dr_Id = ?",
                     {d.name, d.fatherName, d.address, d.phone1, d.phone2, d.consultationFee, d.commission,
                      d.specialization, d.department, d.disabled ? 1 : 0, d.id});
}

data::Recordset AllDoctors() { return MainConn.Query("SELECT * FROM b_doctors"); }

}  // namespace masters
