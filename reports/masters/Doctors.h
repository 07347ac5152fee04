#pragma once
// "Doctors.rpt": the list of doctors by department, disabled doctors included and marked. The
// doctors' form binds the rows of "SELECT * FROM b_doctors".
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kDoctorsRpt = "Doctors.rpt";

std::unique_ptr<report::Document> make_Doctors();

}  // namespace reports
