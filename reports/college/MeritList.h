#pragma once
// Clg_MeritList: the admission merit list, fed with rows of clg_applications (every column), highest
// aggregate first.
//
//   report header "Title"    the heading and the report title
//   page header "ColumnHeads"
//   detail "Line"            serial, form number, candidate, father, programme, form type, the copied
//                            marks, the two aggregate parts and AgPrntAge; under them either "NIC",
//                            "Phones" and "Domicile" (the list without the address) or "Address"
//   report footer "Totals"   the number of candidates
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kClg_MeritList = "Clg_MeritList";

// The applicant's aggregate percentage: (FSC + MCAT) x 100 / 1100, F.Sc and MCAT both preset to 1100
// marks and the stored parts being 70 and 30 per cent of the obtained marks.
double AgPrntAge(const report::Row& row);

std::unique_ptr<report::Document> make_MeritList();

}  // namespace reports
