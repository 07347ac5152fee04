// The forms of the outdoor counters, registered by their form names (one line per form).
#include "outdoor/VoucherCounter.h"
#include "outdoor/PatientRegistration.h"
#include "outdoor/VoucherPreview.h"
#include "outdoor/VoucherScroll.h"
#include "outdoor/DoctorVouchers.h"
#include "outdoor/VoucherIncome.h"
#include "outdoor/VoucherReports.h"
#include "platform/ui/FormRegistry.h"

namespace outdoor {
void registerCancellationForms();  // CancellationForms.cpp
}

void register_outdoor_forms() {
    ui::FormRegistry::add("Form1", UI_FORM(VoucherCounter));
    ui::FormRegistry::add("Form2", UI_FORM(PatientRegistration));
    ui::FormRegistry::add("Rpt_Voucher", UI_FORM(VoucherPreview));
    ui::FormRegistry::add("Rpt_CashDpst", UI_FORM(VoucherScroll));
    ui::FormRegistry::add("RptVcDrORdept", UI_FORM(DoctorVouchers));
    ui::FormRegistry::add("rpt_VoucherIncome", UI_FORM(VoucherIncome));
    ui::FormRegistry::add("RptVouchers", UI_FORM(VoucherReports));
    outdoor::registerCancellationForms();
}
