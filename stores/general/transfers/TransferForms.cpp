// The forms that move the general store's stock into or out of the store, registered by their form names.
#include "platform/ui/FormRegistry.h"
#include "stores/general/transfers/StoreTransfer.h"

void register_store_transfer_forms() { ui::FormRegistry::add("FRM_STR_TRANSFERS", UI_FORM(StoreTransfer)); }
