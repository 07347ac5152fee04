// The forms of the indoor admission, nursing and billing, registered by their form names. None of
// their work is in this version: each is a placeholder captioned as its command.
#include "core/mainwindow/PlaceholderForm.h"

void register_indoor_forms() {
    using namespace core;
    registerPlaceholders({
        // Admission and nursing
        {"B_SummarySheet", "Summary Sheet", PatientFrame | BioDataButton},
        {"frmmnuAffidavit", "Affidavit", PatientFrame | BioDataButton},
        {"frmMainHeads", "Main Catagory"},
        {"frmMSubHeads", "Sub Catagory"},
        {"Indr_Medicine", "Medicine INDR"},
        {"FrmNursingStation", "Nursing Note"},
        {"Indr_PatShifting", "Patient Shifting", NoExtras, true},
        {"Rpt_SummarySheet", "Summary Sheet"},
        {"Pat_Adm_Summary", "Addmission Summary"},
        // Billing, advances and refunds
        {"Pat_Advance", "Advance Payment"},
        {"Pat_Refund", "Refund PAT"},
        {"Pat_Billing", "Patient Billing"},
        {"Pat_NursVc", "Nursing Voucher"},
        {"Pat_Ledger", "Patinet Ledger"},
        {"Indr_Rpt_CashSmry", "Advance  Summary"},
    });
}
