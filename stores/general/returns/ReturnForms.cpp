// The forms that take goods back into the general store, registered by their form names.
#include "platform/ui/FormRegistry.h"
#include "stores/general/returns/StoreReturnNote.h"

void register_store_return_forms() { ui::FormRegistry::add("Frm_STR_SRN", UI_FORM(StoreReturnNote)); }
