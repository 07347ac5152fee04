// The purchase orders' forms, registered by their form names.
#include "platform/ui/FormRegistry.h"
#include "stores/orders/PurchaseOrder.h"
#include "stores/orders/PurchaseOrderPrint.h"

void register_order_forms() {
    ui::FormRegistry::add("frmPurchaseOrder", UI_FORM(PurchaseOrder));
    ui::FormRegistry::add("rpt_PurPrint", UI_FORM(PurchaseOrderPrint));
}
