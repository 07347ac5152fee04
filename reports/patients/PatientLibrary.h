#pragma once
// "PatientLibrary.rpt": the history events of the patients (PateintHistory, one line per event: the
// date, what happened, the service and its type, the doctor, the receipt and who entered it) with
// each patient's data from the patient table, grouped by patient (PatID, the "OPD-" registration
// id), oldest event first. The title is the document's, as the printing form sets it.
// Item names: "ReportTitle", "fld<column>" for the fields, "fldPatientName", "fldAgeSex",
// "EventCount" per patient and "PatientCount" at the end.
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kPatientLibraryRpt = "PatientLibrary.rpt";

std::unique_ptr<report::Document> make_PatientLibrary();

}  // namespace reports
