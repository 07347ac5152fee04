// The laboratory stock's forms, registered by their form names (one line per form).
#include "platform/ui/FormRegistry.h"
#include "stores/lab/InventoryItems.h"
#include "stores/lab/LabStockReport.h"
#include "stores/lab/LabStockVoucher.h"

void register_lab_stock_forms() {
    ui::FormRegistry::add("frmItemsAdd", UI_FORM(InventoryItems));
    ui::FormRegistry::add("frmLabStock", UI_FORM(LabStockVoucher));
    ui::FormRegistry::add("rpt_LabStockReport", UI_FORM(LabStockReport));
}
