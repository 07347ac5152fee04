// The college's forms, registered by their form names (one line per form).
#include "college/ApplicationEntry.h"
#include "college/ChallanPrint.h"
#include "college/FeeChallan.h"
#include "college/FeeHeads.h"
#include "college/FormReceiving.h"
#include "college/FormSeriesForm.h"
#include "college/MeritList.h"
#include "college/ProspectusSale.h"
#include "college/ProspectusScroll.h"
#include "platform/ui/FormRegistry.h"

void register_college_forms() {
    ui::FormRegistry::add("Clg_FrmEntery", UI_FORM(ApplicationEntry));
    ui::FormRegistry::add("Clg_Merit", UI_FORM(MeritList));
    ui::FormRegistry::add("frmFeeChalan", UI_FORM(FeeHeads));
    ui::FormRegistry::add("Clg_ChallanForm", UI_FORM(FeeChallan));
    ui::FormRegistry::add("Clg_Rpt_Chalan", UI_FORM(ChallanPrint));
    ui::FormRegistry::add("Clg_FormSeries", UI_FORM(FormSeriesForm));
    ui::FormRegistry::add("Clg_PrsSale", UI_FORM(ProspectusSale));
    ui::FormRegistry::add("Clg_FrmRecvng", UI_FORM(FormReceiving));
    ui::FormRegistry::add("Clg_PrsScroll", UI_FORM(ProspectusScroll));
}
