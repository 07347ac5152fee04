#pragma once
// cr_Lab_Report: the laboratory report of ordinary tests, fed by rpt_LabReport with the laboratory
// report query's rows (one per result line). Layout, top to bottom:
//
//   page header "PageHeaderSection1"  heading, patient and sample block (every page)
//   page header "ColumnHeads"         Test / Parameter, Result, Flag, Unit, Reference Range, Previous
//   group Test                        header "TestHeader": the test name, bold and underlined; tests
//                                     in name order
//   group part head                   header "PartHeadLine": the part head, in PriorityHead order;
//                                     hidden for a head that is empty or "-"
//   group sub-heading                 header "HeadingLine": the sub-heading, by HeadingNo; hidden when
//                                     empty
//   detail "Details"                  parameter (bold where Bold), result (bold when flagged), the
//                                     high/low flag, unit with its superscript, reference range, the
//                                     two previous values with their dates; parameters in Priority order
//   detail "SectionDetailRefereneValue"  the reference range on a line of its own under the parameter,
//                                     shown only where ReferRngOnNxtLine (the range column then empty)
//   group Test footer "TestFooter"    the test's remarks (grow with their text; hidden when none), the
//                                     reporter and the approver
//   group Test footer "SecBBHBsAG"    the note under screening tests; hidden unless a caller shows it
//   page footer "PageFooterSection1"  the disclaimer and the page numbers
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCr_Lab_Report = "cr_Lab_Report";

std::unique_ptr<report::Document> make_TestResultReport();

}  // namespace reports
