// The general store's reports and maintenance tools, registered by their form names.
#include "platform/ui/FormRegistry.h"
#include "stores/reports/AverageRecomputation.h"
#include "stores/reports/CurrentStock.h"
#include "stores/reports/MinimumStock.h"
#include "stores/reports/PendingDemand.h"
#include "stores/reports/PeriodStock.h"
#include "stores/reports/StoreItemNameWindow.h"
#include "stores/reports/StoreLedger.h"
#include "stores/reports/StoreRepairTool.h"
#include "stores/reports/StoreTransactions.h"

void register_store_reports_forms() {
    ui::FormRegistry::add("STR_RPT_CURSTK", UI_FORM(CurrentStock));
    ui::FormRegistry::add("STR_RPT_MinStk", UI_FORM(MinimumStock));
    ui::FormRegistry::add("STR_RPT_CurStockDateWise", UI_FORM(PeriodStock));
    ui::FormRegistry::add("RPT_STR_Ledger", UI_FORM(StoreLedger));
    ui::FormRegistry::add("STR_RPT_PdDemand", UI_FORM(PendingDemand));
    ui::FormRegistry::add("STR_RPT_Trancations", UI_FORM(StoreTransactions));
    ui::FormRegistry::add("STR_AverageUpdate", UI_FORM(AverageRecomputation), /*modal=*/true);
    ui::FormRegistry::add("STRTEMUPD", UI_FORM(StoreRepairTool), /*modal=*/true);
    ui::FormRegistry::add("frm_str_ItemUpdate", UI_FORM(StoreItemNameWindow), /*modal=*/true);
}
