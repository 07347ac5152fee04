#include "admin/ProcessList.h"
#include "platform/ui/FormRegistry.h"

void register_admin_forms() {
    ui::FormRegistry::add("frmProcessList", UI_FORM(ProcessList), /*modal=*/true);
}
