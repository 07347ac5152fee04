#include "admin/ClockForm.h"
#include "admin/DuplicateValues.h"
#include "admin/FieldDefinitionFiles.h"
#include "admin/FileEncipher.h"
#include "admin/HostLookup.h"
#include "admin/PolicySwitches.h"
#include "admin/ProcessList.h"
#include "admin/SuggestionStatus.h"
#include "admin/Suggestions.h"
#include "admin/TextFileViewer.h"
#include "admin/VoucherVerification.h"
#include "platform/ui/FormRegistry.h"

void register_admin_forms() {
    ui::FormRegistry::add("frmProcessList", UI_FORM(ProcessList), /*modal=*/true);
    ui::FormRegistry::add("Adm_VcAmnt_Ver", UI_FORM(VoucherVerification));
    ui::FormRegistry::add("Adm_Frm_DupVal", UI_FORM(DuplicateValues));
    ui::FormRegistry::add("Adm_Crt_TTX", UI_FORM(FieldDefinitionFiles));
    ui::FormRegistry::add("Frm_SugComp", UI_FORM(Suggestions), /*modal=*/true);
    ui::FormRegistry::add("Frm_SugComDetail", UI_FORM(SuggestionStatus), /*modal=*/true);
    ui::FormRegistry::add("Adm_ReadTxtfile", UI_FORM(TextFileViewer), /*modal=*/true);
    ui::FormRegistry::add("TCPIPNAME", UI_FORM(HostLookup), /*modal=*/true);
    ui::FormRegistry::add("DateGet", UI_FORM(ClockForm), /*modal=*/true);
    ui::FormRegistry::add("FileEncDesc", UI_FORM(FileEncipher));
    ui::FormRegistry::add("Adm_WndwCmpnt", UI_FORM(PolicySwitches), /*modal=*/true);
}
