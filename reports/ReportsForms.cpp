// The report documents the program carries, registered by their names (one line per document).
#include "platform/report/Registry.h"
#include "reports/accounts/ArchivedLedger.h"
#include "reports/accounts/ArchivedPeriodTrialBalance.h"
#include "reports/accounts/ArchivedTrialBalance.h"
#include "reports/accounts/ArchivedVoucher.h"
#include "reports/assets/AssetPlacement.h"
#include "reports/assets/AssetSheet.h"
#include "reports/college/FeeChallan.h"
#include "reports/college/FormReceivingSlip.h"
#include "reports/college/MeritList.h"
#include "reports/college/ProspectusCashScroll.h"
#include "reports/college/ProspectusSaleSlip.h"
#include "reports/lab/CultureReport.h"
#include "reports/lab/LabProgress.h"
#include "reports/lab/LabResults.h"
#include "reports/lab/LabServiceCount.h"
#include "reports/lab/LabStockLedger.h"
#include "reports/lab/ReceptionWorksheet.h"
#include "reports/lab/SamplesTaken.h"
#include "reports/lab/TestResultReport.h"
#include "reports/masters/Doctors.h"
#include "reports/masters/MarketingAreas.h"
#include "reports/masters/Patients.h"
#include "reports/masters/Services.h"
#include "reports/outdoor/HandwrittenSales.h"
#include "reports/outdoor/VoucherIncome.h"
#include "reports/outdoor/VoucherScroll.h"
#include "reports/outdoor/VoucherServiceDetail.h"
#include "reports/outdoor/VoucherSlip.h"
#include "reports/outdoor/VouchersByDoctor.h"
#include "reports/patients/Consultations.h"
#include "reports/patients/FreePatientAssessment.h"
#include "reports/patients/PatientLibrary.h"
#include "reports/stores/GeneralStore.h"
#include "reports/stores/GoodsReceivedNote.h"
#include "reports/stores/PurchaseOrder.h"
#include "reports/stores/SurgicalStore.h"

void register_reports_forms() {
    report::registerDocument(reports::kcr_assest_mega, [] { return reports::make_AssetSheet(); });
    report::registerDocument(reports::kCr_FixAssests, [] { return reports::make_AssetPlacement(); });
    report::registerDocument(reports::kSRT_GRN, [] { return reports::make_SRT_GRN(); });
    report::registerDocument(reports::kCr_PurPrint, [] { return reports::make_Cr_PurPrint(); });
    report::registerDocument(reports::kCr_Lab_Report, [] { return reports::make_Cr_Lab_Report(); });
    report::registerDocument(reports::kCr_Lab_ReportMicro, [] { return reports::make_Cr_Lab_ReportMicro(); });
    report::registerDocument(reports::kCrVouchers, [] { return reports::make_crVouchers(); });
    report::registerDocument(reports::kCr_Services, [] { return reports::make_Cr_Services(); });
    report::registerDocument(reports::kDoctorsRpt, [] { return reports::make_Doctors(); });
    report::registerDocument(reports::kMarketingAreasRpt, [] { return reports::make_MarketingAreas(); });
    report::registerDocument(reports::kPatientsRpt, [] { return reports::make_Patients(); });
    report::registerDocument(reports::kCr_Pat_Free, [] { return reports::make_Cr_Pat_Free(); });
    report::registerDocument(reports::kCr_Lab_SampleTaken, [] { return reports::make_Cr_Lab_SampleTaken(); });
    report::registerDocument(reports::kCr_LabProgress, [] { return reports::make_Cr_LabProgress(); });
    report::registerDocument(reports::kCr_LabStockReport, [] { return reports::make_Cr_LabStockReport(); });
    report::registerDocument(reports::kCr_Lab_Results, [] { return reports::make_Cr_Lab_Results(); });
    report::registerDocument(reports::kCr_Lab_ResultsDetail, [] { return reports::make_Cr_Lab_ResultsDetail(); });
    report::registerDocument(reports::kCr_Lab_ResultInLine, [] { return reports::make_Cr_Lab_ResultInLine(); });
    report::registerDocument(reports::kCr_Lab_Count, [] { return reports::make_Cr_Lab_Count(); });
    report::registerDocument(reports::kCr_VoucherIncome, [] { return reports::make_VoucherIncome(); });
    report::registerDocument(reports::kVouchers_Sel_Rpt, [] { return reports::make_VouchersSelRpt(); });
    report::registerDocument(reports::kAc_Rpt_Sale, [] { return reports::make_AcRptSale(); });
    report::registerDocument(reports::kCashDeposit, [] { return reports::make_CashDeposit(); });
    report::registerDocument(reports::kVouchersDrDeptRpt, [] { return reports::make_VouchersDrDept(); });
    report::registerDocument(reports::kDrChkRpt, [] { return reports::make_DrChkRpt(); });
    report::registerDocument(reports::kPatientHistoryRpt, [] { return reports::make_PatientHistory(); });
    report::registerDocument(reports::kPatientLibraryRpt, [] { return reports::make_PatientLibrary(); });
    report::registerDocument(reports::kCr_LabDept, [] { return reports::make_Cr_LabDept(); });
    report::registerDocument(reports::kClg_MeritList, [] { return reports::make_Clg_MeritList(); });
    report::registerDocument(reports::kClg_CHALAN, [] { return reports::make_Clg_CHALAN(); });
    report::registerDocument(reports::kClg_Prospectus, [] { return reports::make_Clg_Prospectus(); });
    report::registerDocument(reports::kClg_FrmRecving, [] { return reports::make_Clg_FrmRecving(); });
    report::registerDocument(reports::kClg_PrspScroll, [] { return reports::make_Clg_PrspScroll(); });
    report::registerDocument(reports::kAc_Rpt_OthLedger, [] { return reports::make_Ac_Rpt_OthLedger(); });
    report::registerDocument(reports::kAc_Rpt_TrialBalOTH, [] { return reports::make_Ac_Rpt_TrialBalOTH(); });
    report::registerDocument(reports::kAc_Rpt_TrailBal, [] { return reports::make_Ac_Rpt_TrailBal(); });
    report::registerDocument(reports::kAc_Rpt_Voucher0809, [] { return reports::make_Ac_Rpt_Voucher0809(); });
    report::registerDocument(reports::kS_TrnasRecipt, [] { return reports::make_S_TrnasRecipt(); });
    report::registerDocument(reports::kGRNrecipt, [] { return reports::make_GRNrecipt(); });
    report::registerDocument(reports::kS_Grn_Detail, [] { return reports::make_S_Grn_Detail(); });
    report::registerDocument(reports::kSrg_PndDemand, [] { return reports::make_Srg_PndDemand(); });
    report::registerDocument(reports::kSrg_CurStock, [] { return reports::make_Srg_CurStock(); });
    report::registerDocument(reports::kSTR_Ledger, [] { return reports::make_STR_Ledger(); });
    report::registerDocument(reports::kStr_LedgerAVG, [] { return reports::make_Str_LedgerAVG(); });
    report::registerDocument(reports::kStR_CurStock, [] { return reports::make_StR_CurStock(); });
    report::registerDocument(reports::kStR_CurStockDetail, [] { return reports::make_StR_CurStockDetail(); });
    report::registerDocument(reports::kSTR_MinStk, [] { return reports::make_STR_MinStk(); });
    report::registerDocument(reports::kCr_STR_CurStock, [] { return reports::make_Cr_STR_CurStock(); });
    report::registerDocument(reports::kSTR_PndDmnd, [] { return reports::make_STR_PndDmnd(); });
    report::registerDocument(reports::kSTR_Transc, [] { return reports::make_STR_Transc(); });
    report::registerDocument(reports::kSTR_Transc_Sumry, [] { return reports::make_STR_Transc_Sumry(); });
    report::registerDocument(reports::kSrg_LedgerItem, [] { return reports::make_Srg_LedgerItem(); });
    report::registerDocument(reports::kS_Trans_Detail, [] { return reports::make_S_Trans_Detail(); });
    report::registerDocument(reports::kS_Dept_Trans_Detail, [] { return reports::make_S_Dept_Trans_Detail(); });
}
