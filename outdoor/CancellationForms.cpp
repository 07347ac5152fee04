// The forms of voucher cancellation, approvals and cashier closing, registered by their form names.
// None of their work is in this version: each is a placeholder captioned as its command.
#include "core/mainwindow/PlaceholderForm.h"

namespace outdoor {

void registerCancellationForms() {
    using namespace core;
    registerPlaceholders({
        {"FrmAc_Hsp_Vc_Cncel", "Voucher Cancel CA", PatientFrame | NewPatientButton},
        {"Frm_Upd_Services", "Services UPD"},
        {"Frm_DA_VC_Cancel", "Voucher Cancel DA", LeaveStatusButton},
        {"Rpt_VcSummary", "Vocuher Summary"},
        {"FrmLCashLogin", "Login Cash"},
    });
}

}  // namespace outdoor
