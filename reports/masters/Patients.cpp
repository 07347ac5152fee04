#include "reports/masters/Patients.h"

#include "reports/masters/MasterList.h"

namespace reports {

std::unique_ptr<report::Document> make_Patients() {
    using masterlist::Column;
    using masterlist::text;
    auto d = std::make_unique<report::Document>(kPatientsRpt);
    d->setTitle("List of Patients");
    d->setParameter(kOwnData,
                    "select P_ID, P_RegID, P_Name, P_Sex, P_Age, P_AgeCal, P_Phone, P_Area, P_RegDate "
                    "from Patient_Information order by P_ID");
    const QList<Column> columns = {
        {"Reg #", "P_RegID", 0, 24, {}, false, {}},
        {"Patient", "P_Name", 26, 56, {}, false, {}},
        {"Sex", "P_Sex", 84, 14, {}, false, {}},
        {"Age", {}, 100, 22, {}, false,
         [](const report::Context& c) {
             return QVariant((report::formatValue(c.field("P_Age"), QString(), QString()) + " " +
                              text(c, "P_AgeCal")).trimmed());
         }},
        {"Phone", "P_Phone", 124, 26, {}, false, {}},
        {"Area", "P_Area", 152, 20, {}, false, {}},
        {"Registered", "P_RegDate", 172, 18, "dd/MM/yyyy", false, {}},
    };
    masterlist::build(*d, columns, {}, "Total Patients:");
    return d;
}

}  // namespace reports
