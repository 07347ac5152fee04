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
    report::registerDocument(reports::kSRT_GRN, [] { return reports::make_GoodsReceivedNote(); });
    report::registerDocument(reports::kCr_PurPrint, [] { return reports::make_PurchaseOrder(); });
    report::registerDocument(reports::kCr_Lab_Report, [] { return reports::make_TestResultReport(); });
    report::registerDocument(reports::kCr_Lab_ReportMicro, [] { return reports::make_CultureReport(); });
    report::registerDocument(reports::kCrVouchers, [] { return reports::make_VoucherSlip(); });
    report::registerDocument(reports::kCr_Services, [] { return reports::make_Services(); });
    report::registerDocument(reports::kDoctorsRpt, [] { return reports::make_Doctors(); });
    report::registerDocument(reports::kMarketingAreasRpt, [] { return reports::make_MarketingAreas(); });
    report::registerDocument(reports::kPatientsRpt, [] { return reports::make_Patients(); });
    report::registerDocument(reports::kCr_Pat_Free, [] { return reports::make_FreePatientAssessment(); });
    report::registerDocument(reports::kCr_Lab_SampleTaken, [] { return reports::make_SamplesTaken(); });
    report::registerDocument(reports::kCr_LabProgress, [] { return reports::make_LabProgress(); });
    report::registerDocument(reports::kCr_LabStockReport, [] { return reports::make_LabStockLedger(); });
    report::registerDocument(reports::kCr_Lab_Results, [] { return reports::make_LabResultsSummary(); });
    report::registerDocument(reports::kCr_Lab_ResultsDetail, [] { return reports::make_LabResultsDetail(); });
    report::registerDocument(reports::kCr_Lab_ResultInLine, [] { return reports::make_LabResultsInLine(); });
    report::registerDocument(reports::kCr_Lab_Count, [] { return reports::make_LabServiceCount(); });
    report::registerDocument(reports::kCr_VoucherIncome, [] { return reports::make_VoucherIncome(); });
    report::registerDocument(reports::kVouchers_Sel_Rpt, [] { return reports::make_VoucherServiceDetail(); });
    report::registerDocument(reports::kAc_Rpt_Sale, [] { return reports::make_HandwrittenSales(); });
    report::registerDocument(reports::kCashDeposit, [] { return reports::make_VoucherScroll(); });
    report::registerDocument(reports::kVouchersDrDeptRpt, [] { return reports::make_VouchersByDoctor(); });
    report::registerDocument(reports::kDrChkRpt, [] { return reports::make_ConsultationSlip(); });
    report::registerDocument(reports::kPatientHistoryRpt, [] { return reports::make_ConsultationHistory(); });
    report::registerDocument(reports::kPatientLibraryRpt, [] { return reports::make_PatientLibrary(); });
    report::registerDocument(reports::kCr_LabDept, [] { return reports::make_ReceptionWorksheet(); });
    report::registerDocument(reports::kClg_MeritList, [] { return reports::make_MeritList(); });
    report::registerDocument(reports::kClg_CHALAN, [] { return reports::make_FeeChallan(); });
    report::registerDocument(reports::kClg_Prospectus, [] { return reports::make_ProspectusSaleSlip(); });
    report::registerDocument(reports::kClg_FrmRecving, [] { return reports::make_FormReceivingSlip(); });
    report::registerDocument(reports::kClg_PrspScroll, [] { return reports::make_ProspectusCashScroll(); });
    report::registerDocument(reports::kAc_Rpt_OthLedger, [] { return reports::make_ArchivedLedger(); });
    report::registerDocument(reports::kAc_Rpt_TrialBalOTH, [] { return reports::make_ArchivedTrialBalance(); });
    report::registerDocument(reports::kAc_Rpt_TrailBal, [] { return reports::make_ArchivedPeriodTrialBalance(); });
    report::registerDocument(reports::kAc_Rpt_Voucher0809, [] { return reports::make_ArchivedVoucher(); });
    report::registerDocument(reports::kS_TrnasRecipt, [] { return reports::make_SurgicalVoucherReceipt(); });
    report::registerDocument(reports::kGRNrecipt, [] { return reports::make_SurgicalGrnReceipt(); });
    report::registerDocument(reports::kS_Grn_Detail, [] { return reports::make_SurgicalGrnLines(); });
    report::registerDocument(reports::kSrg_PndDemand, [] { return reports::make_SurgicalPendingDemands(); });
    report::registerDocument(reports::kSrg_CurStock, [] { return reports::make_SurgicalCurrentStock(); });
    report::registerDocument(reports::kSTR_Ledger, [] { return reports::make_StoreItemLedger(); });
    report::registerDocument(reports::kStr_LedgerAVG, [] { return reports::make_StoreItemLedgerAtAverage(); });
    report::registerDocument(reports::kStR_CurStock, [] { return reports::make_StoreCurrentStock(); });
    report::registerDocument(reports::kStR_CurStockDetail, [] { return reports::make_StoreCurrentStockDetail(); });
    report::registerDocument(reports::kSTR_MinStk, [] { return reports::make_StoreMinimumStock(); });
    report::registerDocument(reports::kCr_STR_CurStock, [] { return reports::make_StorePeriodStock(); });
    report::registerDocument(reports::kSTR_PndDmnd, [] { return reports::make_StorePendingDemands(); });
    report::registerDocument(reports::kSTR_Transc, [] { return reports::make_StoreTransactions(); });
    report::registerDocument(reports::kSTR_Transc_Sumry, [] { return reports::make_StoreTransactionSummary(); });
    report::registerDocument(reports::kSrg_LedgerItem, [] { return reports::make_SurgicalItemLedger(); });
    report::registerDocument(reports::kS_Trans_Detail, [] { return reports::make_SurgicalTransactionLines(); });
    report::registerDocument(reports::kS_Dept_Trans_Detail, [] { return reports::make_SurgicalDeptTransactionLines(); });
}
