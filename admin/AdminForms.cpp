#include "admin/frmProcessList.h"
#include "platform/ui/FormRegistry.h"

void register_admin_forms() {
    ui::FormRegistry::add("frmProcessList", UI_FORM(frmProcessList), /*modal=*/true);
}
