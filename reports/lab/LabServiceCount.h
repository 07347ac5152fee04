#pragma once
// Cr_Lab_Count: the count of billed services, fed by rpt_LabCount (fields of lab::CountRows: Srvice,
// Total, SrvType, TestGroup, Amount).
//
//   report header "Title"    the heading and the report title
//   page header "ColumnHeads"
//   group SrvType            header "TypeHead", footer "TypeFoot" with the type's lines and amount
//   group TestGroup          header "GroupHead", footer "GroupFoot" with the group's lines and amount
//   group Srvice             (one row each) detail "Service": service, lines, amount
//   report footer "Totals"   all lines and the whole amount
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCr_Lab_Count = "Cr_Lab_Count";

std::unique_ptr<report::Document> make_LabServiceCount();

}  // namespace reports
