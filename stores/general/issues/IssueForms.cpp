// The forms that issue the general store's stock, registered by their form names.
#include "platform/ui/FormRegistry.h"
#include "stores/general/issues/StoreRequisition.h"

void register_store_issue_forms() { ui::FormRegistry::add("Frm_STR_Requisiton", UI_FORM(StoreRequisition)); }
