#pragma once
// "Patients.rpt": the registered patients in the order of registration. Like "MarketingAreas.rpt" it
// reads its own rows (parameter kOwnData).
#include <memory>

#include "platform/report/Document.h"
#include "reports/masters/MarketingAreas.h"

namespace reports {

inline constexpr const char* kPatientsRpt = "Patients.rpt";

std::unique_ptr<report::Document> make_Patients();

}  // namespace reports
