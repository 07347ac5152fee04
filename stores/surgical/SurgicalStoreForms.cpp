// The surgical store's forms, registered by their form names.
#include "platform/ui/FormRegistry.h"
#include "stores/surgical/CurrentStockReport.h"
#include "stores/surgical/DemandEntry.h"
#include "stores/surgical/SurgicalGoodsReceipt.h"
#include "stores/surgical/GrnReceiptPreview.h"
#include "stores/surgical/GrnReport.h"
#include "stores/surgical/PendingDemandDetail.h"
#include "stores/surgical/PendingDemands.h"
#include "stores/surgical/IssueDocument.h"
#include "stores/surgical/MedicineFinder.h"
#include "stores/surgical/MedicineMaster.h"
#include "stores/surgical/SurgicalParties.h"

void register_surgical_report_forms();

void register_surgical_store_forms() {
    ui::FormRegistry::add("Srg_Medicine", UI_FORM(MedicineMaster));
    ui::FormRegistry::add("B_Clients", UI_FORM(SurgicalParties));
    ui::FormRegistry::add("Srg_Demand", UI_FORM(DemandEntry));
    ui::FormRegistry::add("Srg_GrnForm", UI_FORM(SurgicalGoodsReceipt));
    ui::FormRegistry::add("Srg_Voucher", UI_FORM(IssueDocument, surgical::IssueKind::Voucher));
    ui::FormRegistry::add("Srg_Requistion", UI_FORM(IssueDocument, surgical::IssueKind::Requisition));
    ui::FormRegistry::add("Srg_FindItem", UI_FORM(MedicineFinder));
    ui::FormRegistry::add("Srg_GRN_Show", UI_FORM(GrnReceiptPreview));
    ui::FormRegistry::add("Rpt_Srg_GRN", UI_FORM(GrnReport));
    ui::FormRegistry::add("Srg_Pndng_Dmnd", UI_FORM(PendingDemands));
    ui::FormRegistry::add("Rpt_Srg_Curr_Stock", UI_FORM(CurrentStockReport));
    ui::FormRegistry::add("Srg_Pndng_Dmnd_Detail", UI_FORM(PendingDemandDetail));
    register_surgical_report_forms();
}
