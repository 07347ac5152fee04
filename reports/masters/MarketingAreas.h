#pragma once
// "MarketingAreas.rpt": the active marketing areas by name. The report reads its own rows: the
// statement in its parameter kOwnData, run by the report control of the form that shows it.
#include <memory>

#include "platform/report/Document.h"
#include "reports/OwnData.h"

namespace reports {

inline constexpr const char* kMarketingAreasRpt = "MarketingAreas.rpt";

std::unique_ptr<report::Document> make_MarketingAreas();

}  // namespace reports
