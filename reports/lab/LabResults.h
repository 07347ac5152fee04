#pragma once
// The laboratory results report's three documents, fed by rpt_Lab_Results (fields of
// lab::ResultListRows). Each: report header "Title" (heading and the report title), page header
// "ColumnHeads", page footer "PageFoot", report footer "Totals".
//
//   cr_Lab_Results        summary: group LabNo (header "NumberHead": number, bill, patient, age, sex,
//                         ward); detail "Test": test, reporter, report time, approval, state
//   cr_Lab_ResultsDetail  group LabNo ("NumberHead"), group Testd ("TestHead": test, reporter,
//                         approval); detail "ResultLine": parameter, result, reference
//   cr_Lab_ResultInLine   group LabNo ("NumberHead"), group Testd ("TestHead"); detail "Results":
//                         the joined results of the test
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCr_Lab_Results = "cr_Lab_Results";
inline constexpr const char* kCr_Lab_ResultsDetail = "cr_Lab_ResultsDetail";
inline constexpr const char* kCr_Lab_ResultInLine = "cr_Lab_ResultInLine";

std::unique_ptr<report::Document> make_LabResultsSummary();
std::unique_ptr<report::Document> make_LabResultsDetail();
std::unique_ptr<report::Document> make_LabResultsInLine();

}  // namespace reports
