#pragma once
// Cr_LabDept: the reception worksheet of one laboratory number, fed by rpt_LabDept with one row per
// printed parameter of each sampled test (fields of lab::WorksheetRows), in the rows' order.
//
//   page header "PatientHead"  the patient, voucher serial, laboratory number, sampler, sample time, ward
//   page header "ColumnHeads"  the columns
//   group S_Name               the test (header "TestHead", footer "TestFoot")
//   group PartHead             the part head (header "PartHeadLine", hidden for a test without heads)
//   detail "Parameter"         the parameter, with a space for the result; hidden on the row of a test
//                              without parameters
//   report footer "Totals"     how many tests
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCr_LabDept = "Cr_LabDept";

std::unique_ptr<report::Document> make_ReceptionWorksheet();

}  // namespace reports
