#include "reports/masters/MarketingAreas.h"

#include "reports/masters/MasterList.h"

namespace reports {

std::unique_ptr<report::Document> make_MarketingAreas() {
    using masterlist::Column;
    auto d = std::make_unique<report::Document>(kMarketingAreasRpt);
    d->setTitle("Marketing Areas");
    d->setParameter(kOwnData, "select Ar_ID, Ar_Name, Eby from b_areas where Dsable = 0 order by Ar_Name, Ar_ID");
    const QList<Column> columns = {
        {"ID", "Ar_ID", 0, 20, "0", false, {}},
        {"Marketing Area", "Ar_Name", 22, 110, {}, false, {}},
        {"Entered by", "Eby", 134, 56, {}, false, {}},
    };
    masterlist::build(*d, columns, {}, "Total Areas:");
    return d;
}

}  // namespace reports
