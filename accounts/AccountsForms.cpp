// The forms of the accounts chart, vouchers, reports, voucher editing, integration and cheques,
// registered by their form names. Most are placeholders captioned as their command; the viewers of
// the archived books are real forms.
#include "core/mainwindow/PlaceholderForm.h"

void register_archived_books_forms();

void register_accounts_forms() {
    using namespace core;
    registerPlaceholders({
        // Chart and vouchers
        {"Ac_Fnd_Party", "Find A/c"},
        {"Ac_Ledger", "A/c Ledger "},
        {"Ac_FindVc", "Find Voucher"},
        {"Ac_VcEntery", "AC Voucher Entery", AccountBoxes},
        {"AC_VCTypes", "Voucher Types"},
        {"Ac_MainCode", "Main Code"},
        {"Ac_CntrolCode", "Control Code"},
        {"Ac_SubCode", "Sub Code"},
        // Reports and trial balance
        {"Ac_UpdBal", "Upd Opening Bal"},
        {"frmOpeningRecon", "Opening Bal Recon", NoExtras, true},
        {"Ac_Rpt_MainCodes", "A/c Main Code"},
        {"Ac_Rpt_CntrlCode", "A/c Control Code"},
        {"Ac_Rpt_SubCodes", "A/c Subsidary Code"},
        {"Ac_OpBal", "Opening Balance"},
        {"Ac_Trail_W", "Trial Balance"},
        {"Ac_Rpt_Income", "Income / Expense"},
        // Voucher editing, integration and cheques
        {"frmAcIntegration", "Integration", NoExtras, true},
        {"frmChqBuild", "Chq Build"},
        {"Ac_VcForward", "Edit Voucher"},
        {"Ac_Frwar_Approval", "Forward For Approval"},
    });
    register_archived_books_forms();
}
