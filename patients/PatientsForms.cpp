// The forms of the patient records and the doctor's desk, registered by their form names (one line
// per form).
#include "patients/BioDataCorrection.h"
#include "patients/DoctorsDesk.h"
#include "patients/ExaminedPatients.h"
#include "patients/MeansAssessment.h"
#include "patients/MeansAssessmentPrint.h"
#include "patients/PatientHistoryPrint.h"
#include "patients/PatientLibraryPrint.h"
#include "patients/PatientSearch.h"
#include "patients/ReferToOtherDept.h"
#include "platform/ui/FormRegistry.h"

void register_patients_forms() {
    ui::FormRegistry::add("FrmDoctorsDesk", UI_FORM(DoctorsDesk));
    ui::FormRegistry::add("frmPatientFree", UI_FORM(MeansAssessment));
    ui::FormRegistry::add("Rpt_Pat_Free", UI_FORM(MeansAssessmentPrint));
    ui::FormRegistry::add("Frm_Ref_to_Othr", UI_FORM(ReferToOtherDept), /*modal=*/true);
    ui::FormRegistry::add("frmPatientSearch", UI_FORM(PatientSearch));
    ui::FormRegistry::add("Pat_History", UI_FORM(PatientHistoryPrint));
    ui::FormRegistry::add("Pat_Library", UI_FORM(PatientLibraryPrint));
    ui::FormRegistry::add("Dr_Rpt_Checked", UI_FORM(ExaminedPatients));
    ui::FormRegistry::add("Pat_BioDataAdmin", UI_FORM(BioDataCorrection, BioDataCorrection::Variant::Admin), true);
    ui::FormRegistry::add("Pat_BioDataUpd", UI_FORM(BioDataCorrection, BioDataCorrection::Variant::Admission), true);
}
