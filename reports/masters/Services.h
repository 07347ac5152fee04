#pragma once
// Cr_Services: the list of services, grouped by service type with a count per type and in all. The
// services form binds the rows of its query (every column of b_service) and sets the title.
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCr_Services = "Cr_Services";

std::unique_ptr<report::Document> make_Services();

}  // namespace reports
