#pragma once
// cr_Lab_SampleTaken: the sample-taking report, fed by rpt_Lab_SampleTaken with one row per test or
// per laboratory number (fields of lab::SampleListRows), in the rows' order; a plain list.
//
//   report header "Title"      the heading and the report title (its lines as the form wrote them)
//   page header "ColumnHeads"  the columns
//   detail "Sample"            laboratory number, voucher, date, patient, age and sex, tests, sampler
//   report footer "Totals"     how many rows
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCr_Lab_SampleTaken = "cr_Lab_SampleTaken";

std::unique_ptr<report::Document> make_SamplesTaken();

}  // namespace reports
