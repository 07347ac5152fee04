#include "core/mainwindow/MenuTable.h"

#include <QHash>

namespace core {

namespace {

constexpr unsigned W = GuardServiceRight;
constexpr unsigned E = GuardEnabled;
constexpr unsigned Etold = GuardEnabledTold;

MenuEntry top(const char* control, const char* caption) {
    MenuEntry e;
    e.level = 0;
    e.kind = MenuKind::TopMenu;
    e.control = control;
    e.caption = caption;
    return e;
}
MenuEntry sub(int level, const char* control, const char* caption) {
    MenuEntry e = top(control, caption);
    e.level = level;
    e.kind = MenuKind::SubMenu;
    return e;
}
MenuEntry sep(int level, const char* control) {
    MenuEntry e = sub(level, control, "-");
    e.kind = MenuKind::Separator;
    return e;
}
MenuEntry none(int level, const char* control, const char* caption) {
    MenuEntry e = sub(level, control, caption);
    e.kind = MenuKind::Item;
    return e;
}
MenuEntry act(int level, const char* control, const char* caption, MenuAction action) {
    MenuEntry e = none(level, control, caption);
    e.action = action;
    return e;
}
MenuEntry form(int level, const char* control, const char* caption, const char* formName, OpenHow how,
               unsigned guards) {
    MenuEntry e = act(level, control, caption, MenuAction::OpenForm);
    e.form = formName;
    e.how = how;
    e.guards = guards;
    return e;
}

std::vector<MenuEntry> makeTable() {
    // The hidden "Surgical Store" menu, the "Surgical" sub-menu of "Reports" and "Turn off Display"
    // are never shown; the surgical-store forms are therefore not reached from the main window. Their
    // items still carry rights captions, so the rights pages list them.
    return {
        top("MainmnuFile", "File"),
        form(1, "mnuNewLogin", "Logins", "L_Logins", OpenHow::Show, W),
        form(1, "mnuChangPassword", "Change Password", "L_ChangePassword", OpenHow::Dialog, 0),
        sep(1, "SmnuLoginSp"),
        none(1, "mnuDateClosing", "Date Closing"),
        sep(1, "SmnuDateClsp"),
        act(1, "mnuExit", "Exit", MenuAction::Exit),
        top("mnuLabortaroy", "Lab"),
        form(1, "mnuSampleTaking", "Phlebotomy", "frmSampleTaking", OpenHow::Reset, E),
        sep(1, "PhlSp"),
        sub(1, "LabDefinations", "Lab Definations"),
        form(2, "mnuTestSpecs", "Test Specs", "frmLabTestSpec", OpenHow::Reset, E),
        form(2, "mnuTestGroups", "Test Group", "FrmLabSrvTypes", OpenHow::Reset, E),
        form(2, "mnuDefineCombo", "Define Combo", "frmLabDefineCombo", OpenHow::Reset, 0),
        form(2, "mnuDefineUnits", "Define Units", "frmLabUnits", OpenHow::Reset, E),
        form(2, "mnuTestParameters", "Test Parameter", "frmLabTestParameters", OpenHow::Reset, E),
        sub(1, "Micro", "Micro"),
        form(2, "mnuOrganism", "Organisam", "frmLabOrg", OpenHow::Show, E),
        form(2, "mnuAntiBiotics", "Antibiotics", "frmLabAntibio", OpenHow::Show, Etold),
        sep(1, "gENR"),
        form(1, "mnuGenerateReport", "Generate Report", "frmLabReport", OpenHow::Reset, E),
        form(1, "mnuConsApproval", "Consultant Approval", "frmLabReportApp", OpenHow::Reset, E),
        form(1, "mnuReportStatusChange", "Report Status Change", "frmLabReportStatus", OpenHow::DialogClear, E),
        sep(1, "cSeprator"),
        form(1, "RptLabReportPrinting", "Report Printing", "frmLabReportPrinting", OpenHow::Reset, E),
        form(1, "mnuLabStock", "Lab Stock", "frmLabStock", OpenHow::Reset, E),
        top("MainMnuDefinations", "Definations"),
        sub(1, "GeneralDefinations", "General Definations"),
        form(2, "MnuMarketingOfficers", "Marketing Officers", "B_MarketingOfficer", OpenHow::Show, 0).key("Ctrl+T"),
        form(2, "mnuMarketingArea", "Marketing Area", "B_MarketingAreas", OpenHow::Show, 0).key("Ctrl+A"),
        sep(2, "SMnuMarketingSp"),
        form(2, "mnuDoctors", "Doctors", "B_Doctor", OpenHow::Show, 0).key("Ctrl+D"),
        form(2, "mnuDisease", "Disease", "B_Disease", OpenHow::Show, 0).key("Ctrl+E"),
        sep(2, "SmnuDiseaseSp"),
        form(2, "mnuPstDept", "Departments", "B_Dept", OpenHow::Show, 0),
        form(2, "mnuLocations", "Locations", "frmLocations", OpenHow::Maximise, W | E),
        form(2, "mnuSpecialion", "Specialization", "B_Specialization", OpenHow::Show, 0),
        sep(2, "SmnuDoctorSp"),
        form(2, "mnuServiceTypes", "Services Types", "B_ServiceTypes", OpenHow::Show, 0),
        form(2, "mnuServices", "Services", "B_Service", OpenHow::Show, 0).key("Ctrl+S"),
        form(2, "mnuCorporateS", "Corporates", "B_Corporates", OpenHow::Show, 0).key("Ctrl+R"),
        sep(2, "SmnuCorporateSp"),
        form(1, "mnuToken", "Vouchers", "Form1", OpenHow::Show, W | Etold).key("Ctrl+F1").errors(OnError::Logged),
        form(1, "mnuGynCamp", "Gynae Camp", "A_FreCamp", OpenHow::Show, 0),
        form(1, "mnuMedVc", "Medicine Voucher", "MedVoucherRep", OpenHow::Show, W).key("Ctrl+M"),
        form(1, "mnuMedVcRet", "Medicine Return", "MedVcRet", OpenHow::Show, W | E),
        form(1, "mnuRefundVc", "Voucher Refund", "FrmVcRtrn", OpenHow::Show, W),
        sep(1, "mnuVCSp"),
        form(1, "mnuMiscVc", "Misc Voucher", "FrmMiscCharges", OpenHow::Show, W),
        form(1, "mnuRecrdSale", "Record Sale", "Ac_RcrdSale", OpenHow::Show, W),
        form(1, "mnuDrVc", "Dr Voucher", "Form3_DrVc", OpenHow::Show, W),
        sep(1, "mnuDrVcsp"),
        form(1, "mnuCancelVoucherCA", "Voucher Cancel CA", "FrmAc_Hsp_Vc_Cncel", OpenHow::Show, W),
        form(1, "mnuPatient", "Patient", "Form2", OpenHow::Show, W | Etold).key("Ctrl+P").errors(OnError::Short),
        form(1, "mnuPatientInformation", "Patient Information", "Pat_BioDataAdmin", OpenHow::DialogClear, W | E),
        form(1, "mnuPatientPackage", "Patient Free", "frmPatientFree", OpenHow::Reset, W | E),
        top("mOperation", "Operation"),
        form(1, "mnuPatientSearch", "Patient Search", "frmPatientSearch", OpenHow::Reset, E).key("Ctrl+F2"),
        form(1, "mnuSummarySheet", "Summary Sheet", "B_SummarySheet", OpenHow::Show, W | Etold),
        form(1, "mnuAffidavit", "Affidavit", "frmmnuAffidavit", OpenHow::Show, W),
        sep(1, "SummrySq"),
        form(1, "mnuDoctorsDesk", "Doctors Desk", "FrmDoctorsDesk", OpenHow::Show, W),
        top("InDoorPatient", "Indoor Patient"),
        form(1, "mnuMainCatagory", "Main Catagory", "frmMainHeads", OpenHow::Show, W),
        form(1, "mnuSubCatagory", "Sub Catagory", "frmMSubHeads", OpenHow::Show, W),
        sep(1, "CatagorySp"),
        form(1, "mnuindorMedicine", "Medicine INDR", "Indr_Medicine", OpenHow::Show, 0),
        form(1, "mnuNursingNotes", "Nursing Note", "FrmNursingStation", OpenHow::Show, 0),
        none(1, "mnuLabTests", "Lab Tests"),
        form(1, "mnuShifting", "Patient Shifting", "Indr_PatShifting", OpenHow::Dialog, 0),
        sep(1, "mnuNursingNote"),
        form(1, "mnuAdvancePay", "Advance Payment", "Pat_Advance", OpenHow::Show, W),
        form(1, "mnuRfndPat", "Refund PAT", "Pat_Refund", OpenHow::Show, 0),
        sep(1, "bsp"),
        form(1, "mnuPatientBilling", "Patient Billing", "Pat_Billing", OpenHow::ShowClear, W | E),
        form(1, "mnuNursinVochers", "Nursing Voucher", "Pat_NursVc", OpenHow::Show, 0),
        sep(1, "lsp"),
        form(1, "mnuPatLedger", "Patinet Ledger", "Pat_Ledger", OpenHow::Show, 0),
        top("Accounts", "Accounts"),
        form(1, "mnuVoucherTypes", "Voucher Types", "AC_VCTypes", OpenHow::Show, 0),
        sep(1, "CodeSP"),
        form(1, "mnuMainCode", "Main Code", "Ac_MainCode", OpenHow::Show, 0),
        form(1, "mnucontrolcode", "Control Code", "Ac_CntrolCode", OpenHow::Show, 0),
        form(1, "mnuSubCode", "Sub Code", "Ac_SubCode", OpenHow::Show, 0),
        form(1, "mnuIntegration", "Integration", "frmAcIntegration", OpenHow::Dialog, E),
        sep(1, "Spdr"),
        form(1, "mnuUpdOp", "Upd Opening Bal", "Ac_UpdBal", OpenHow::Show, 0),
        form(1, "mnuOpenBalRecon", "Opening Bal Recon", "frmOpeningRecon", OpenHow::Dialog, E),
        sep(1, "accodesp"),
        form(1, "mnuACVoucherEntery", "AC Voucher Entery", "Ac_VcEntery", OpenHow::Show, Etold),
        form(1, "mnuChqBuild", "Chq Build", "frmChqBuild", OpenHow::Show, E),
        form(1, "mnuAcFindAc", "Find A/c", "Ac_Fnd_Party", OpenHow::Show, Etold),
        sep(1, "mnSpFnd"),
        sub(1, "VcOperation", "Voucher Operation"),
        form(2, "mnuForwardVc", "Edit Voucher", "Ac_VcForward", OpenHow::Show, 0),
        form(2, "mnuFrwdForApproval", "Forward For Approval", "Ac_Frwar_Approval", OpenHow::Show, 0),
        sep(1, "clgsp"),
        sub(1, "ClgAc", "College A/c"),
        form(2, "mnuChallanDescFee", "Challan Description", "frmFeeChalan", OpenHow::Show, 0),
        form(2, "mnuChallanForm", "Challan Form", "Clg_ChallanForm", OpenHow::Show, 0),
        sep(1, "oHTERSp"),
        form(1, "mnuOthers", "Others", "Ac_Others", OpenHow::Show, 0),
        top("College", "College"),
        sub(1, "Defince", "Define"),
        form(2, "mnuFormSeries", "Form Series", "Clg_FormSeries", OpenHow::Show, 0),
        form(1, "mnuPrsSale", "Prospectus Sale", "Clg_PrsSale", OpenHow::Show, 0),
        form(1, "mnuFormReceivng", "Form Receiving", "Clg_FrmRecvng", OpenHow::Show, 0),
        form(1, "mnuFrmEntery", "Form Entry", "Clg_FrmEntery", OpenHow::Show, 0),
        top("Stores", "Stores"),
        form(1, "mnuClientsSTR", "STR Clients", "Frm_STR_Clients", OpenHow::Show, 0),
        sep(1, "ClientsSP"),
        form(1, "mnuItemTypeSTR", "STR Item Types", "Frm_STR_ItmTYpe", OpenHow::Show, 0),
        form(1, "mnuItemUnitSTR", "STR Item Units", "Frm_STR_Unit", OpenHow::Show, 0),
        sep(1, "ItemSP"),
        form(1, "mnuItemsSTR", "STR Items", "Frm_Str_MainItem", OpenHow::Show, 0),
        form(1, "mnustrFindItem", "STR Find Item", "Frm_STR_FndItem", OpenHow::Show, 0),
        sep(1, "ItemSPp"),
        form(1, "MNUDemandSTR", "STR Demand", "Frm_STR_Demand", OpenHow::Show, 0),
        form(1, "mnuGRNSTR", "STR GRN", "Frm_STR_GRN", OpenHow::Show, 0),
        form(1, "MnuReqSTR", "STR Requistion", "Frm_STR_Requisiton", OpenHow::Show, 0),
        form(1, "mnuSRN", "STR S R N ", "Frm_STR_SRN", OpenHow::Show, 0),
        form(1, "mnuTransfers", "STR Trasnfers", "FRM_STR_TRANSFERS", OpenHow::Show, 0),
        sep(1, "sRGsPvv"),
        form(1, "mnuGatePass", "Gatepass", "Frm_STR_Gatepass", OpenHow::Show, 0),
        form(1, "mnuSTRVoucher", "STR Voucher", "Frm_STR_Vouchers", OpenHow::Show, 0),
        form(1, "qstrup", "STR TEMP UPD", "STRTEMUPD", OpenHow::QuietDialog, 0).errors(OnError::Quiet),
        form(1, "mnuUpdateWtAvg", "STR Upate Wt Avg", "STR_AverageUpdate", OpenHow::Dialog, 0),
        form(1, "mnuUpdateItemName", "STR Upd Item Name", "frm_str_ItemUpdate", OpenHow::Dialog, 0),
        form(1, "mnuPurchaseOrder", "Purchase Order", "frmPurchaseOrder", OpenHow::Reset, E),
        top("hrmain", "HR"),
        sub(1, "mnuSetup", "Setup"),
        form(2, "mnuEmployeeCat", "Employee Catagory", "HR_EmpCat", OpenHow::Show, 0),
        form(2, "mnuEmployee", "Employee Form", "HR_Employee", OpenHow::Show, 0),
        form(2, "mnuShiftTiming", "Shift Timing", "HR_ShiftTiming", OpenHow::Show, 0),
        form(2, "mnuMasterRoster", "Master Roster", "Hr_MstrRoster", OpenHow::Show, 0),
        form(2, "mnuLeaveAdjust", "Leave Adjustment", "HR_LeaveAdjust", OpenHow::Show, 0),
        top("Updatesrv", "Update"),
        form(1, "mnuServiceUPDS", "Services UPD", "Frm_Upd_Services", OpenHow::Show, 0),
        top("DA", "Administration"),
        form(1, "mnuVoucherCancelDa", "Voucher Cancel DA", "Frm_DA_VC_Cancel", OpenHow::Show, 0),
        top("mSurgicalStore", "Surgical Store").hide(),
        form(1, "mnuClient", "Clients", "B_Clients", OpenHow::Show, 0),
        form(1, "mnuMedicineType", "Medicine Type", "B_Srg_MedTypes", OpenHow::Show, 0),
        form(1, "mnuMedUnit", "Medicine Unit", "Srg_MedUnit", OpenHow::Show, 0),
        form(1, "mnuMedicine", "Medicine", "Srg_Medicine", OpenHow::Show, 0),
        sep(1, "mnuSrgMedSp"),
        form(1, "MNUDemand", "Demand", "Srg_Demand", OpenHow::Show, 0),
        form(1, "mnuGRNentery", "GRN Entery", "Srg_GrnForm", OpenHow::Show, 0),
        sep(1, "mnuSrgGrnSp"),
        form(1, "MnuVcSrg", "Vouchers Srg", "Srg_Voucher", OpenHow::Show, 0),
        form(1, "mnuRequsiton", "Requsition", "Srg_Requistion", OpenHow::Show, 0),
        form(1, "mnuFndItm", "Find Item", "Srg_FindItem", OpenHow::Show, 0),
        top("RptReports", "Reports"),
        sub(1, "ReportGeneral", "Report General"),
        none(2, "RptMarketingOfficers", "Marketing Officers"),
        form(2, "RptMarketingArea", "Marketing Area", "Rpt_MarketingAreas", OpenHow::Show, 0),
        sep(2, "SpmnuRptDoctor"),
        form(2, "RptDoctors", "Doctors", "Rpt_Doctors", OpenHow::Show, 0),
        none(2, "RptDisease", "Disease"),
        sep(2, "SpmnuRptDepSp"),
        none(2, "RptDepartments", "Departments"),
        none(2, "RptSpecialization", "Specialization"),
        sep(2, "SpmnuRptServSp"),
        form(2, "RptServices", "Services RPT", "Rpt_Service", OpenHow::Show, 0),
        none(2, "RptCorportes", "Corporates"),
        sep(2, "INSP"),
        sub(2, "DoctorsRpt", "Doctors RPT"),
        form(3, "RptExaminedPatient", "Examined Patient", "Dr_Rpt_Checked", OpenHow::Show, 0),
        form(3, "RptPatHistory", "Patient History", "Pat_History", OpenHow::Show, 0),
        form(3, "RPTPatientLibrary", "Patient Library", "Pat_Library", OpenHow::Show, 0),
        sub(1, "Tindoorrt", "Indoor RPT"),
        form(2, "RptPateints", "Patients", "Rpt_PatientsList", OpenHow::Show, 0),
        form(2, "RptToken", "Vouchers RPT", "RptVouchers", OpenHow::Show, W),
        form(2, "RptSummarySheet", "Summary Sheet", "Rpt_SummarySheet", OpenHow::Show, 0),
        form(2, "mnuAdminssionSummary", "Addmission Summary", "Pat_Adm_Summary", OpenHow::Show, 0),
        sep(2, "sMRYSp"),
        form(2, "RptPateAdv", "Advance  Summary", "Indr_Rpt_CashSmry", OpenHow::Show, W),
        none(2, "RptIndoorReports", "Refund Summary"),
        sep(1, "CopStp"),
        sub(1, "AccountRpt", "Accounts Rpt"),
        form(2, "rptacmaincode", "A/c Main Code", "Ac_Rpt_MainCodes", OpenHow::Show, 0),
        form(2, "RptAcControlCode", "A/c Control Code", "Ac_Rpt_CntrlCode", OpenHow::Show, 0),
        form(2, "RptSubSidaryCodes", "A/c Subsidary Code", "Ac_Rpt_SubCodes", OpenHow::Show, 0),
        sep(2, "ACsp"),
        form(2, "mnuLedgerAc", "A/c Ledger ", "Ac_Ledger", OpenHow::Show, Etold),
        form(2, "mnuFindVoucher", "Find Voucher", "Ac_FindVc", OpenHow::Show, Etold).titled("Norvex"),
        form(2, "mnuVoucherSummary", "Vocuher Summary", "Rpt_VcSummary", OpenHow::Show, 0),
        sep(2, "duFan"),
        form(2, "RptOpBal", "Opening Balance", "Ac_OpBal", OpenHow::Show, 0),
        form(2, "mnuTrialBalance", "Trial Balance", "Ac_Trail_W", OpenHow::Show, 0),
        form(2, "mnuIncomeExp", "Income / Expense", "Ac_Rpt_Income", OpenHow::Show, 0),
        sep(2, "SpmnuRptTokenSp"),
        sub(1, "Store", "Store"),
        form(2, "RPTcurrentStock", "STR Current Stock", "STR_RPT_CURSTK", OpenHow::Show, 0),
        form(2, "Rpt_ItemLedger", "STR Item Ledger", "RPT_STR_Ledger", OpenHow::Show, 0),
        sep(2, "mnuSpLd"),
        form(2, "RptStrorePendDemand", "STR Pending Demand", "STR_RPT_PdDemand", OpenHow::Show, 0),
        sep(2, "mnuP"),
        form(2, "mnuStrTrancations", "STR Trancations", "STR_RPT_Trancations", OpenHow::Show, 0),
        form(2, "RptSTRAssestReport", "STR Assest Report", "Rpt_STR_FixAssests", OpenHow::Reset, E),
        sub(1, "LabReport", "Lab Reports"),
        form(2, "rptPhelbotomyReport", "Phlebotomy Report", "rpt_Lab_SampleTaken", OpenHow::Reset, E),
        form(2, "RptLabResulted", "Lab Resulted", "rpt_Lab_Results", OpenHow::Reset, E),
        form(2, "rptLabStockReport", "Lab Stock Report", "rpt_LabStockReport", OpenHow::Reset, E),
        form(2, "rptLabProgress", "Lab Progress", "rpt_LabProgress", OpenHow::Reset, E),
        sub(1, "surgmian", "Surgical").hide(),
        form(2, "mnuGRNReports", "GRN Reports", "Rpt_Srg_GRN", OpenHow::Show, 0),
        form(2, "mnuPendingDemand", "Pending Demand", "Srg_Pndng_Dmnd", OpenHow::Show, 0),
        sep(2, "mnuSrgRptSp"),
        form(2, "SrgRptVcReq", "Vc / Requistion ", "Rpt_Srg_VchrReq", OpenHow::Show, 0),
        form(2, "mnuSrgLedger", "Ledger", "Sg_Itm_Led", OpenHow::Show, 0),
        form(2, "mnuSrgCurStock", "Current Stock", "Rpt_Srg_Curr_Stock", OpenHow::Show, 0),
        top("Admin", "Admin"),
        sub(1, "Software", "Software"),
        act(2, "getUpdate", "Get Update", MenuAction::GetUpdate),
        act(2, "ToolBaR", "Toolbar", MenuAction::ToggleToolbar),
        form(2, "mnuVCVerfication", "Voucher Verification", "Adm_VcAmnt_Ver", OpenHow::Show, 0),
        form(2, "mnuDuplicateValues", "Duplicate Values", "Adm_Frm_DupVal", OpenHow::Show, 0),
        form(2, "mnuLoginCash", "Login Cash", "FrmLCashLogin", OpenHow::Show, 0),
        sub(1, "Admistrator", "Admistartor"),
        form(2, "ProcesList", "Process List", "frmProcessList", OpenHow::Dialog, 0),
        form(1, "MNUTTX", "TTX", "Adm_Crt_TTX", OpenHow::Show, 0),
        sep(1, "mnuTCpSp"),
        form(1, "TCPIP", "TCP / IP", "TCPIPNAME", OpenHow::Dialog, 0),
        form(1, "mnuWndComp", "Windows Compnent", "Adm_WndwCmpnt", OpenHow::Dialog, 0),
        sep(1, "mnuWnSp"),
        sub(1, "UpStr", "UPD Store"),
        form(2, "mnuSTRUPDSTOCK", "STR UPD STOCK", "Frm_STR_UpdStock", OpenHow::Show, 0),
        top("MiscMenu", "Misc"),
        form(1, "AgeCalculator", "Age Calculator", "Misc_AgeCal", OpenHow::Dialog, 0),
        form(1, "NoConversion", "No. Conversion", "Misc_NoConv", OpenHow::Dialog, 0),
        sep(1, "Sugsp"),
        form(1, "SugCommplains", "Suggestion / Complain", "Frm_SugComp", OpenHow::Dialog, 0),
        none(1, "TurnOffDisplay", "Turn off Display").hide().disable(),
        top("AssestsRegister", "Assests Register"),
        form(1, "mnuCodeDefine", "Assest Code", "frmFa_CodeDefination", OpenHow::Dialog, E),
        form(1, "mnuAssestDefine", "Assest Define", "frmFA_0_AssestDefine", OpenHow::Dialog, E),
        form(1, "rptAssestreport", "Assest Report", "Rpt_assest_mega", OpenHow::Reset, E),
    };
}

}  // namespace

const std::vector<MenuEntry>& menuTable() {
    static const std::vector<MenuEntry> table = makeTable();
    return table;
}

const MenuEntry* menuEntry(const QString& control) {
    static const QHash<QString, const MenuEntry*> byName = [] {
        QHash<QString, const MenuEntry*> h;
        for (const MenuEntry& e : menuTable()) h.insert(e.controlName(), &e);
        return h;
    }();
    return byName.value(control, nullptr);
}

QString noServiceRightText() {
    return "Your system has no right for this service \r\n Please contact to accounts dept";
}
QString noServiceRightTitle() { return "Norvex"; }
QString noAuthorityText() { return "You have no authority"; }

}  // namespace core
