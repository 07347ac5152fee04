// The forms that sell the general store's items, registered by their form names.
#include "platform/ui/FormRegistry.h"
#include "stores/general/sales/StoreSaleVoucher.h"

void register_store_sale_forms() { ui::FormRegistry::add("Frm_STR_Vouchers", UI_FORM(StoreSaleVoucher)); }
