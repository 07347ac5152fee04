#pragma once
// The consultation printouts, over the view v_drchkedrpt (one row per prescribed line of a
// consultation, or one row for a consultation of vitals alone), each reading its own rows:
//  - "DrChkRpt.rpt": one consultation (selected by DrChkID): patient, vitals, history, diagnosis,
//    remarks, next appointment, then the prescribed tests and medicines;
//  - "PatientHistory.rpt": the consultations of a patient (selected by PatID) or of everyone,
//    patient by patient, newest first, each with its lines.
// Item names: "fld<column>" for the fields, "LineText" per prescribed line, "ConsultationCount".
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kDrChkRpt = "DrChkRpt.rpt";
inline constexpr const char* kPatientHistoryRpt = "PatientHistory.rpt";

std::unique_ptr<report::Document> make_ConsultationSlip();
std::unique_ptr<report::Document> make_ConsultationHistory();

}  // namespace reports
