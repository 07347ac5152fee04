// The general store's forms, registered by their form names (one line per form).
#include "platform/ui/FormRegistry.h"
#include "stores/general/AssetClassification.h"
#include "stores/general/GoodsReceipt.h"
#include "stores/general/GrnPrint.h"
#include "stores/general/MainItems.h"
#include "stores/general/StockRecountForm.h"
#include "stores/general/StoreItemFinder.h"
#include "stores/general/PurchaseDemand.h"
#include "stores/general/StoreItemTypes.h"
#include "stores/general/StoreItems.h"
#include "stores/general/StoreParties.h"
#include "stores/general/StoreUnits.h"

void register_gate_pass_forms();
// The workflows in folders of their own register beside their forms.
void register_store_issue_forms();
void register_store_return_forms();
void register_store_sale_forms();
void register_store_transfer_forms();

void register_general_store_forms() {
    ui::FormRegistry::add("Frm_STR_Clients", UI_FORM(StoreParties));
    ui::FormRegistry::add("Frm_STR_ItmTYpe", UI_FORM(StoreItemTypes));
    ui::FormRegistry::add("Frm_STR_Unit", UI_FORM(StoreUnits));
    ui::FormRegistry::add("Frm_Str_MainItem", UI_FORM(MainItems));
    ui::FormRegistry::add("Frm_STR_SubStrItems", UI_FORM(StoreItems), /*modal=*/true);
    ui::FormRegistry::add("Frm_STR_Demand", UI_FORM(PurchaseDemand));
    ui::FormRegistry::add("Frm_STR_GRN", UI_FORM(GoodsReceipt));
    ui::FormRegistry::add("RPT_STR_GRN", UI_FORM(GrnPrint));
    ui::FormRegistry::add("Frm_STR_UpdStock", UI_FORM(StockRecountForm));
    ui::FormRegistry::add("Frm_STR_FndItem", UI_FORM(StoreItemFinder));
    ui::FormRegistry::add("Frm_Str_MainItemUpdate", UI_FORM(AssetClassification), /*modal=*/true);
    register_gate_pass_forms();
    register_store_issue_forms();
    register_store_return_forms();
    register_store_sale_forms();
    register_store_transfer_forms();
}
