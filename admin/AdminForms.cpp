#include "admin/DuplicateValues.h"
#include "admin/FieldDefinitionFiles.h"
#include "admin/ProcessList.h"
#include "admin/VoucherVerification.h"
#include "platform/ui/FormRegistry.h"

void register_admin_forms() {
    ui::FormRegistry::add("frmProcessList", UI_FORM(ProcessList), /*modal=*/true);
    ui::FormRegistry::add("Adm_VcAmnt_Ver", UI_FORM(VoucherVerification));
    ui::FormRegistry::add("Adm_Frm_DupVal", UI_FORM(DuplicateValues));
    ui::FormRegistry::add("Adm_Crt_TTX", UI_FORM(FieldDefinitionFiles));
}
