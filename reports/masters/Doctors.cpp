#include "reports/masters/Doctors.h"

#include "reports/masters/MasterList.h"

namespace reports {

std::unique_ptr<report::Document> make_Doctors() {
    using masterlist::Column;
    auto d = std::make_unique<report::Document>(kDoctorsRpt);
    d->setTitle("Doctors List");
    const QList<Column> columns = {
        {"ID", "Dr_Id", 0, 14, "0", false, {}},
        {"Doctor", "Dr_Name", 16, 52, {}, false, {}},
        {"Specialization", "Dr_Special", 70, 36, {}, false, {}},
        {"Phone", "Dr_Phone1", 108, 28, {}, false, {}},
        {"Fee", "Dr_ConsltFee", 138, 18, "#,##0.00", true, {}},
        {"Comm %", "Dr_Comission", 158, 14, {}, true, {}},
        {"Status", {}, 174, 16, {}, false,
         [](const report::Context& c) {
             return QVariant(c.field("Dsable").toInt() == 1 ? QStringLiteral("Disabled") : QString());
         }},
    };
    masterlist::build(*d, columns, {"Dr_Dept", "Department: ", "Doctors of the department:"}, "Total Doctors:");
    return d;
}

}  // namespace reports
