#pragma once
// Cr_Pat_Free: the print of one means assessment (one patient_free row), a positioned one-record form
// on A4. Its rows are the print form's selection, so its fields are the table's column names; each
// field is named "fld" + its column. Sections: ReportHeaderSection1, PageHeaderSection1,
// GroupHeaderSection1 (the assessment's number, who saved it and when), the detail sections in this
// order - DetailSection1 identity and contact, DetFamilyDetail family, DetailSection2 employment and
// income of self and spouse, DetIncomeFamily the family's incomes, DetailSection3 loans and bank
// balance, DetailSection4 property with its values, DetailSection5 cash, DetJewel jewellery,
// DetVehicle vehicle, DetailSection6 household expenses, SecMedHistory medical history and condition,
// DetailSection7 the staff reference, DetailSection8 signatures - then GroupFooterSection1,
// ReportFooterSection1 and PageFooterSection1.
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCr_Pat_Free = "Cr_Pat_Free";

std::unique_ptr<report::Document> make_FreePatientAssessment();

}  // namespace reports
