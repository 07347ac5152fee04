// The surgical store's ledger and voucher reports, registered by their form names.
#include "platform/ui/FormRegistry.h"
#include "stores/surgical/reports/DeptTransReport.h"
#include "stores/surgical/reports/ItemLedger.h"
#include "stores/surgical/reports/VoucherReport.h"

void register_surgical_report_forms() {
    ui::FormRegistry::add("Sg_Itm_Led", UI_FORM(ItemLedger));
    ui::FormRegistry::add("Rpt_Srg_VchrReq", UI_FORM(VoucherReport));
    ui::FormRegistry::add("Rpt_Srg_TransReports", UI_FORM(DeptTransReport));
}
