#pragma once
// cr_Lab_ReportMicro: the culture report, fed by rpt_LabReport with the laboratory report query's
// rows of culture tests, after the pivot put each antibiotic's results of organisms 1 to 4 into A1 to
// D1 of its first line. Layout, top to bottom:
//
//   page header "PageHeaderSection1"  heading, patient and sample block (every page)
//   page header "PageHeaderSection2"  the department strip (microbiology section of the laboratory)
//   page header "InfectionControl"    the infection control strip with the ward the sample came
//                                     from; the caller shows one of these two (hidden at first)
//   group Test                        header "CultureHead": the test, specimen and where it was
//                                     collected from
//                                     header "GPGramStain", "GPZNstain", "GPSputumAFB": each stain or
//                                     smear on a line of its own, hidden when not entered
//                                     header "CultureResult": the culture report text (grows), then the
//                                     organisms isolated, A to D, by name
//                                     header "Sensitvity": the sensitivity table's heads, Antibiotic
//                                     and the organism names over A to D; hidden when no organism
//                                     was isolated
//   detail "Details"                  one line per antibiotic: its name and S, R or I under each
//                                     organism; lines without an entry in A1 to D1 are hidden
//   group Test footer "CultureFoot"   the legend of S, R and I (with the table), the remarks, the
//                                     reporter and the approver
//   page footer "PageFooterSection1"  the disclaimer and the page numbers
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCr_Lab_ReportMicro = "cr_Lab_ReportMicro";

std::unique_ptr<report::Document> make_CultureReport();

}  // namespace reports
