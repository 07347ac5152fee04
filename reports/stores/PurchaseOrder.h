#pragma once
// Cr_PurPrint: a purchase order as sent to the supplier. Its rows are the order's lines with the
// order's header on every one (the purchase order print's data set), so its fields are those column
// names. Three parameters, each taking an empty value: the print form gives them empty.
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCr_PurPrint = "Cr_PurPrint";
inline constexpr const char* kCr_PurPrintParameters[] = {"Param1", "Param2", "Param3"};

std::unique_ptr<report::Document> make_PurchaseOrder();
// The one instance of the run.
report::Document& purchaseOrder();

}  // namespace reports
