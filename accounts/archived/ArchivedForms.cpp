// The forms of the archived accounts books, registered by their form names.
#include "accounts/archived/ArchivedAccountsBrowser.h"
#include "accounts/archived/ArchivedLedgerViewer.h"
#include "accounts/archived/ArchivedPeriodTrialBalance.h"
#include "accounts/archived/ArchivedTrialBalanceViewer.h"
#include "accounts/archived/ArchivedVoucherEntry.h"
#include "accounts/archived/ArchivedVoucherPrint.h"
#include "platform/ui/FormRegistry.h"

void register_archived_books_forms() {
    ui::FormRegistry::add("Ac_Others", UI_FORM(ArchivedAccountsBrowser));
    ui::FormRegistry::add("Ac_Other_Ledger", UI_FORM(ArchivedLedgerViewer), /*modal=*/true);
    ui::FormRegistry::add("Ac_Rpt_TrailBalanceOTH", UI_FORM(ArchivedTrialBalanceViewer), /*modal=*/true);
    ui::FormRegistry::add("Ac_Rpt_TrailForOTH", UI_FORM(ArchivedPeriodTrialBalance));
    ui::FormRegistry::add("Ac_OhtersVcEntry", UI_FORM(ArchivedVoucherEntry));
    ui::FormRegistry::add("Ac_Other0809VCprint", UI_FORM(ArchivedVoucherPrint));
}
