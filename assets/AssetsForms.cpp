// The fixed-asset forms, registered by their form names.
#include "assets/AssetDefinition.h"
#include "assets/AssetReport.h"
#include "assets/CodeDefinition.h"
#include "assets/CodeListForm.h"
#include "assets/FaCodeForm.h"
#include "assets/InventoryTemplate.h"
#include "platform/ui/FormRegistry.h"

void register_assets_forms() {
    ui::FormRegistry::add("Rpt_assest_mega", UI_FORM(AssetReport, AssetReport::Kind::Sheet));
    ui::FormRegistry::add("Rpt_STR_FixAssests", UI_FORM(AssetReport, AssetReport::Kind::Placement));
    ui::FormRegistry::add("frmFa_CodeDefination", UI_FORM(CodeDefinition), /*modal=*/true);
    ui::FormRegistry::add("frmFA_0_AssestDefine", UI_FORM(AssetDefinition), /*modal=*/true);
    ui::FormRegistry::add("frmFA_0_Location", UI_FORM(CodeListForm, assets::codeList("frmFA_0_Location")), true);
    ui::FormRegistry::add("frmFA_0_accounthead", UI_FORM(CodeListForm, assets::codeList("frmFA_0_accounthead")), true);
    ui::FormRegistry::add("frmFA_1_unit", UI_FORM(CodeListForm, assets::codeList("frmFA_1_unit")), true);
    ui::FormRegistry::add("frmFA_2_sites", UI_FORM(CodeListForm, assets::codeList("frmFA_2_sites")), true);
    ui::FormRegistry::add("frmFA_3_depts", UI_FORM(CodeListForm, assets::codeList("frmFA_3_depts")), true);
    ui::FormRegistry::add("frmFA_4_floor", UI_FORM(CodeListForm, assets::codeList("frmFA_4_floor")), true);
    ui::FormRegistry::add("frmFA_5_room", UI_FORM(CodeListForm, assets::codeList("frmFA_5_room")), true);
    ui::FormRegistry::add("frmFA_6_assetcategory", UI_FORM(CodeListForm, assets::codeList("frmFA_6_assetcategory")), true);
    ui::FormRegistry::add("frmFA_7_assetclass", UI_FORM(CodeListForm, assets::codeList("frmFA_7_assetclass")), true);
    ui::FormRegistry::add("frmFA_8_assettype", UI_FORM(CodeListForm, assets::codeList("frmFA_8_assettype")), true);
    ui::FormRegistry::add("frmFAcodes", UI_FORM(FaCodeForm, assets::faCodeForm("frmFAcodes")));
    ui::FormRegistry::add("frmFAItem", UI_FORM(FaCodeForm, assets::faCodeForm("frmFAItem")));
    for (const char* form : {"frmFA_LocationCode", "frmFA_Departments", "frmFAClass", "frmFAClassType"})
        ui::FormRegistry::add(form, UI_FORM(FaCodeForm, assets::faCodeForm(form)));
    ui::FormRegistry::add("A1", UI_FORM(InventoryTemplate));
}
