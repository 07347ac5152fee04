// The cash counter's voucher forms of the stores, registered by their form names (one line per form).
#include "platform/ui/FormRegistry.h"
#include "stores/counters/CampVoucher.h"
#include "stores/counters/ConsultationVoucher.h"
#include "stores/counters/HandwrittenSaleReport.h"
#include "stores/counters/HandwrittenSales.h"
#include "stores/counters/MedicineReturn.h"
#include "stores/counters/MedicineVoucher.h"
#include "stores/counters/MiscChargeVoucher.h"
#include "stores/counters/RefundVoucher.h"

void register_counter_forms() {
    ui::FormRegistry::add("MedVoucherRep", UI_FORM(MedicineVoucher));
    ui::FormRegistry::add("A_FreCamp", UI_FORM(CampVoucher));
    ui::FormRegistry::add("MedVcRet", UI_FORM(MedicineReturn));
    ui::FormRegistry::add("FrmMiscCharges", UI_FORM(MiscChargeVoucher));
    ui::FormRegistry::add("FrmVcRtrn", UI_FORM(RefundVoucher));
}

void register_counter_sale_forms() {
    ui::FormRegistry::add("Ac_RcrdSale", UI_FORM(HandwrittenSales));
    ui::FormRegistry::add("Ac_Sale_Rpt", UI_FORM(HandwrittenSaleReport));
    ui::FormRegistry::add("Form3_DrVc", UI_FORM(ConsultationVoucher));
}
