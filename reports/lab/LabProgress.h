#pragma once
// cr_LabProgress: the laboratory progress report, fed by rpt_LabProgress with one row per resulted
// voucher line (fields of lab::ProgressRows), in the rows' order; a plain list without groups, A4
// landscape.
//
//   report header "Title"      the heading and the report title
//   page header "ColumnHeads"  the columns
//   detail "Line"              test, laboratory number, patient, sample and voucher times, reporter and
//                              approver with their times, referring doctor, ward
//   page footer "PageFoot"     the page number
//   report footer "Totals"     how many lines
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCr_LabProgress = "cr_LabProgress";

std::unique_ptr<report::Document> make_LabProgress();

}  // namespace reports
