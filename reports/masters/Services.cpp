#include "reports/masters/Services.h"

#include "reports/masters/MasterList.h"

namespace reports {

std::unique_ptr<report::Document> make_Services() {
    using masterlist::Column;
    auto d = std::make_unique<report::Document>(kCr_Services);
    d->setTitle("Service Scroll");
    const QList<Column> columns = {
        {"ID", "S_ID", 0, 16, "0", false, {}},
        {"Service", "S_Name", 18, 72, {}, false, {}},
        {"Category", "SrvCat", 92, 24, {}, false, {}},
        {"Group", "SrvGroup", 118, 44, {}, false, {}},
        {"Charges", "S_charges", 164, 26, "#,##0.00", true, {}},
    };
    masterlist::build(*d, columns, {"SrvType", "Service Type: ", "Services of the type:"}, "Total Services:");
    return d;
}

}  // namespace reports
