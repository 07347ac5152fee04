#pragma once
// "MarketingAreas.rpt": the active marketing areas by name. The report reads its own rows: the
// statement in its parameter kOwnData, run by the report control of the form that shows it.
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kMarketingAreasRpt = "MarketingAreas.rpt";
// The parameter that holds the SELECT of a report that reads its own data.
inline constexpr const char* kOwnData = "OwnDataQuery";

std::unique_ptr<report::Document> make_MarketingAreas();

}  // namespace reports
