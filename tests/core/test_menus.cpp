// The whole menu tree as the main window carries it, row by row against the designed tree, and the
// menu rights over it: exactly the items whose caption a rights row names are enabled.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>

#include "app/AreaForms.h"
#include "core/mainwindow/CoreForms.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/mainwindow/MenuRights.h"
#include "core/mainwindow/MenuTable.h"
#include "platform/ui/FormRegistry.h"
#include "tests/support/TestDb.h"

namespace {

struct Row {
    int level;
    const char* control;
    const char* caption;  // "-" for a separator
    const char* key;
    bool visible;
};

// The designed tree, top to bottom.
const Row kTree[] = {
    {0, "MainmnuFile", "File", "", true},
    {1, "mnuNewLogin", "Logins", "", true},
    {1, "mnuChangPassword", "Change Password", "", true},
    {1, "SmnuLoginSp", "-", "", true},
    {1, "mnuDateClosing", "Date Closing", "", true},
    {1, "SmnuDateClsp", "-", "", true},
    {1, "mnuExit", "Exit", "", true},
    {0, "mnuLabortaroy", "Lab", "", true},
    {1, "mnuSampleTaking", "Phlebotomy", "", true},
    {1, "PhlSp", "-", "", true},
    {1, "LabDefinations", "Lab Definations", "", true},
    {2, "mnuTestSpecs", "Test Specs", "", true},
    {2, "mnuTestGroups", "Test Group", "", true},
    {2, "mnuDefineCombo", "Define Combo", "", true},
    {2, "mnuDefineUnits", "Define Units", "", true},
    {2, "mnuTestParameters", "Test Parameter", "", true},
    {1, "Micro", "Micro", "", true},
    {2, "mnuOrganism", "Organisam", "", true},
    {2, "mnuAntiBiotics", "Antibiotics", "", true},
    {1, "gENR", "-", "", true},
    {1, "mnuGenerateReport", "Generate Report", "", true},
    {1, "mnuConsApproval", "Consultant Approval", "", true},
    {1, "mnuReportStatusChange", "Report Status Change", "", true},
    {1, "cSeprator", "-", "", true},
    {1, "RptLabReportPrinting", "Report Printing", "", true},
    {1, "mnuLabStock", "Lab Stock", "", true},
    {0, "MainMnuDefinations", "Definations", "", true},
    {1, "GeneralDefinations", "General Definations", "", true},
    {2, "MnuMarketingOfficers", "Marketing Officers", "Ctrl+T", true},
    {2, "mnuMarketingArea", "Marketing Area", "Ctrl+A", true},
    {2, "SMnuMarketingSp", "-", "", true},
    {2, "mnuDoctors", "Doctors", "Ctrl+D", true},
    {2, "mnuDisease", "Disease", "Ctrl+E", true},
    {2, "SmnuDiseaseSp", "-", "", true},
    {2, "mnuPstDept", "Departments", "", true},
    {2, "mnuLocations", "Locations", "", true},
    {2, "mnuSpecialion", "Specialization", "", true},
    {2, "SmnuDoctorSp", "-", "", true},
    {2, "mnuServiceTypes", "Services Types", "", true},
    {2, "mnuServices", "Services", "Ctrl+S", true},
    {2, "mnuCorporateS", "Corporates", "Ctrl+R", true},
    {2, "SmnuCorporateSp", "-", "", true},
    {1, "mnuToken", "Vouchers", "Ctrl+F1", true},
    {1, "mnuGynCamp", "Gynae Camp", "", true},
    {1, "mnuMedVc", "Medicine Voucher", "Ctrl+M", true},
    {1, "mnuMedVcRet", "Medicine Return", "", true},
    {1, "mnuRefundVc", "Voucher Refund", "", true},
    {1, "mnuVCSp", "-", "", true},
    {1, "mnuMiscVc", "Misc Voucher", "", true},
    {1, "mnuRecrdSale", "Record Sale", "", true},
    {1, "mnuDrVc", "Dr Voucher", "", true},
    {1, "mnuDrVcsp", "-", "", true},
    {1, "mnuCancelVoucherCA", "Voucher Cancel CA", "", true},
    {1, "mnuPatient", "Patient", "Ctrl+P", true},
    {1, "mnuPatientInformation", "Patient Information", "", true},
    {1, "mnuPatientPackage", "Patient Free", "", true},
    {0, "mOperation", "Operation", "", true},
    {1, "mnuPatientSearch", "Patient Search", "Ctrl+F2", true},
    {1, "mnuSummarySheet", "Summary Sheet", "", true},
    {1, "mnuAffidavit", "Affidavit", "", true},
    {1, "SummrySq", "-", "", true},
    {1, "mnuDoctorsDesk", "Doctors Desk", "", true},
    {0, "InDoorPatient", "Indoor Patient", "", true},
    {1, "mnuMainCatagory", "Main Catagory", "", true},
    {1, "mnuSubCatagory", "Sub Catagory", "", true},
    {1, "CatagorySp", "-", "", true},
    {1, "mnuindorMedicine", "Medicine INDR", "", true},
    {1, "mnuNursingNotes", "Nursing Note", "", true},
    {1, "mnuLabTests", "Lab Tests", "", true},
    {1, "mnuShifting", "Patient Shifting", "", true},
    {1, "mnuNursingNote", "-", "", true},
    {1, "mnuAdvancePay", "Advance Payment", "", true},
    {1, "mnuRfndPat", "Refund PAT", "", true},
    {1, "bsp", "-", "", true},
    {1, "mnuPatientBilling", "Patient Billing", "", true},
    {1, "mnuNursinVochers", "Nursing Voucher", "", true},
    {1, "lsp", "-", "", true},
    {1, "mnuPatLedger", "Patinet Ledger", "", true},
    {0, "Accounts", "Accounts", "", true},
    {1, "mnuVoucherTypes", "Voucher Types", "", true},
    {1, "CodeSP", "-", "", true},
    {1, "mnuMainCode", "Main Code", "", true},
    {1, "mnucontrolcode", "Control Code", "", true},
    {1, "mnuSubCode", "Sub Code", "", true},
    {1, "mnuIntegration", "Integration", "", true},
    {1, "Spdr", "-", "", true},
    {1, "mnuUpdOp", "Upd Opening Bal", "", true},
    {1, "mnuOpenBalRecon", "Opening Bal Recon", "", true},
    {1, "accodesp", "-", "", true},
    {1, "mnuACVoucherEntery", "AC Voucher Entery", "", true},
    {1, "mnuChqBuild", "Chq Build", "", true},
    {1, "mnuAcFindAc", "Find A/c", "", true},
    {1, "mnSpFnd", "-", "", true},
    {1, "VcOperation", "Voucher Operation", "", true},
    {2, "mnuForwardVc", "Edit Voucher", "", true},
    {2, "mnuFrwdForApproval", "Forward For Approval", "", true},
    {1, "clgsp", "-", "", true},
    {1, "ClgAc", "College A/c", "", true},
    {2, "mnuChallanDescFee", "Challan Description", "", true},
    {2, "mnuChallanForm", "Challan Form", "", true},
    {1, "oHTERSp", "-", "", true},
    {1, "mnuOthers", "Others", "", true},
    {0, "College", "College", "", true},
    {1, "Defince", "Define", "", true},
    {2, "mnuFormSeries", "Form Series", "", true},
    {1, "mnuPrsSale", "Prospectus Sale", "", true},
    {1, "mnuFormReceivng", "Form Receiving", "", true},
    {1, "mnuFrmEntery", "Form Entry", "", true},
    {0, "Stores", "Stores", "", true},
    {1, "mnuClientsSTR", "STR Clients", "", true},
    {1, "ClientsSP", "-", "", true},
    {1, "mnuItemTypeSTR", "STR Item Types", "", true},
    {1, "mnuItemUnitSTR", "STR Item Units", "", true},
    {1, "ItemSP", "-", "", true},
    {1, "mnuItemsSTR", "STR Items", "", true},
    {1, "mnustrFindItem", "STR Find Item", "", true},
    {1, "ItemSPp", "-", "", true},
    {1, "MNUDemandSTR", "STR Demand", "", true},
    {1, "mnuGRNSTR", "STR GRN", "", true},
    {1, "MnuReqSTR", "STR Requistion", "", true},
    {1, "mnuSRN", "STR S R N ", "", true},
    {1, "mnuTransfers", "STR Trasnfers", "", true},
    {1, "sRGsPvv", "-", "", true},
    {1, "mnuGatePass", "Gatepass", "", true},
    {1, "mnuSTRVoucher", "STR Voucher", "", true},
    {1, "qstrup", "STR TEMP UPD", "", true},
    {1, "mnuUpdateWtAvg", "STR Upate Wt Avg", "", true},
    {1, "mnuUpdateItemName", "STR Upd Item Name", "", true},
    {1, "mnuPurchaseOrder", "Purchase Order", "", true},
    {0, "hrmain", "HR", "", true},
    {1, "mnuSetup", "Setup", "", true},
    {2, "mnuEmployeeCat", "Employee Catagory", "", true},
    {2, "mnuEmployee", "Employee Form", "", true},
    {2, "mnuShiftTiming", "Shift Timing", "", true},
    {2, "mnuMasterRoster", "Master Roster", "", true},
    {2, "mnuLeaveAdjust", "Leave Adjustment", "", true},
    {0, "Updatesrv", "Update", "", true},
    {1, "mnuServiceUPDS", "Services UPD", "", true},
    {0, "DA", "Administration", "", true},
    {1, "mnuVoucherCancelDa", "Voucher Cancel DA", "", true},
    {0, "mSurgicalStore", "Surgical Store", "", false},
    {1, "mnuClient", "Clients", "", true},
    {1, "mnuMedicineType", "Medicine Type", "", true},
    {1, "mnuMedUnit", "Medicine Unit", "", true},
    {1, "mnuMedicine", "Medicine", "", true},
    {1, "mnuSrgMedSp", "-", "", true},
    {1, "MNUDemand", "Demand", "", true},
    {1, "mnuGRNentery", "GRN Entery", "", true},
    {1, "mnuSrgGrnSp", "-", "", true},
    {1, "MnuVcSrg", "Vouchers Srg", "", true},
    {1, "mnuRequsiton", "Requsition", "", true},
    {1, "mnuFndItm", "Find Item", "", true},
    {0, "RptReports", "Reports", "", true},
    {1, "ReportGeneral", "Report General", "", true},
    {2, "RptMarketingOfficers", "Marketing Officers", "", true},
    {2, "RptMarketingArea", "Marketing Area", "", true},
    {2, "SpmnuRptDoctor", "-", "", true},
    {2, "RptDoctors", "Doctors", "", true},
    {2, "RptDisease", "Disease", "", true},
    {2, "SpmnuRptDepSp", "-", "", true},
    {2, "RptDepartments", "Departments", "", true},
    {2, "RptSpecialization", "Specialization", "", true},
    {2, "SpmnuRptServSp", "-", "", true},
    {2, "RptServices", "Services RPT", "", true},
    {2, "RptCorportes", "Corporates", "", true},
    {2, "INSP", "-", "", true},
    {2, "DoctorsRpt", "Doctors RPT", "", true},
    {3, "RptExaminedPatient", "Examined Patient", "", true},
    {3, "RptPatHistory", "Patient History", "", true},
    {3, "RPTPatientLibrary", "Patient Library", "", true},
    {1, "Tindoorrt", "Indoor RPT", "", true},
    {2, "RptPateints", "Patients", "", true},
    {2, "RptToken", "Vouchers RPT", "", true},
    {2, "RptSummarySheet", "Summary Sheet", "", true},
    {2, "mnuAdminssionSummary", "Addmission Summary", "", true},
    {2, "sMRYSp", "-", "", true},
    {2, "RptPateAdv", "Advance  Summary", "", true},
    {2, "RptIndoorReports", "Refund Summary", "", true},
    {1, "CopStp", "-", "", true},
    {1, "AccountRpt", "Accounts Rpt", "", true},
    {2, "rptacmaincode", "A/c Main Code", "", true},
    {2, "RptAcControlCode", "A/c Control Code", "", true},
    {2, "RptSubSidaryCodes", "A/c Subsidary Code", "", true},
    {2, "ACsp", "-", "", true},
    {2, "mnuLedgerAc", "A/c Ledger ", "", true},
    {2, "mnuFindVoucher", "Find Voucher", "", true},
    {2, "mnuVoucherSummary", "Vocuher Summary", "", true},
    {2, "duFan", "-", "", true},
    {2, "RptOpBal", "Opening Balance", "", true},
    {2, "mnuTrialBalance", "Trial Balance", "", true},
    {2, "mnuIncomeExp", "Income / Expense", "", true},
    {2, "SpmnuRptTokenSp", "-", "", true},
    {1, "Store", "Store", "", true},
    {2, "RPTcurrentStock", "STR Current Stock", "", true},
    {2, "Rpt_ItemLedger", "STR Item Ledger", "", true},
    {2, "mnuSpLd", "-", "", true},
    {2, "RptStrorePendDemand", "STR Pending Demand", "", true},
    {2, "mnuP", "-", "", true},
    {2, "mnuStrTrancations", "STR Trancations", "", true},
    {2, "RptSTRAssestReport", "STR Assest Report", "", true},
    {1, "LabReport", "Lab Reports", "", true},
    {2, "rptPhelbotomyReport", "Phlebotomy Report", "", true},
    {2, "RptLabResulted", "Lab Resulted", "", true},
    {2, "rptLabStockReport", "Lab Stock Report", "", true},
    {2, "rptLabProgress", "Lab Progress", "", true},
    {1, "surgmian", "Surgical", "", false},
    {2, "mnuGRNReports", "GRN Reports", "", true},
    {2, "mnuPendingDemand", "Pending Demand", "", true},
    {2, "mnuSrgRptSp", "-", "", true},
    {2, "SrgRptVcReq", "Vc / Requistion ", "", true},
    {2, "mnuSrgLedger", "Ledger", "", true},
    {2, "mnuSrgCurStock", "Current Stock", "", true},
    {0, "Admin", "Admin", "", true},
    {1, "Software", "Software", "", true},
    {2, "getUpdate", "Get Update", "", true},
    {2, "ToolBaR", "Toolbar", "", true},
    {2, "mnuVCVerfication", "Voucher Verification", "", true},
    {2, "mnuDuplicateValues", "Duplicate Values", "", true},
    {2, "mnuLoginCash", "Login Cash", "", true},
    {1, "Admistrator", "Admistartor", "", true},
    {2, "ProcesList", "Process List", "", true},
    {1, "MNUTTX", "TTX", "", true},
    {1, "mnuTCpSp", "-", "", true},
    {1, "TCPIP", "TCP / IP", "", true},
    {1, "mnuWndComp", "Windows Compnent", "", true},
    {1, "mnuWnSp", "-", "", true},
    {1, "UpStr", "UPD Store", "", true},
    {2, "mnuSTRUPDSTOCK", "STR UPD STOCK", "", true},
    {0, "MiscMenu", "Misc", "", true},
    {1, "AgeCalculator", "Age Calculator", "", true},
    {1, "NoConversion", "No. Conversion", "", true},
    {1, "Sugsp", "-", "", true},
    {1, "SugCommplains", "Suggestion / Complain", "", true},
    {1, "TurnOffDisplay", "Turn off Display", "", false},
    {0, "AssestsRegister", "Assests Register", "", true},
    {1, "mnuCodeDefine", "Assest Code", "", true},
    {1, "mnuAssestDefine", "Assest Define", "", true},
    {1, "rptAssestreport", "Assest Report", "", true},
};

struct Seen {
    int level;
    QString control, caption, key;
    bool visible, enabled;
    QObject* object;
};

void walk(QMenu* menu, int level, QList<Seen>& out) {
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu()) {
            out.append({level, sub->objectName(), sub->title(), "", a->isVisible(), a->isEnabled(), sub});
            walk(sub, level + 1, out);
        } else {
            out.append({level, a->objectName(), a->isSeparator() ? "-" : a->text(),
                        a->shortcut().toString(), a->isVisible(), a->isEnabled(), a});
        }
    }
}

QList<Seen> menuTree(QMainWindow& w) {
    QList<Seen> out;
    for (QAction* a : w.menuBar()->actions()) {
        QMenu* m = a->menu();
        out.append({0, m->objectName(), m->title(), "", a->isVisible(), a->isEnabled(), m});
        walk(m, 1, out);
    }
    return out;
}

TEST(MenuTree, EveryItemHasItsDesignedPlaceCaptionControlNameAndShortcut) {
    QMainWindow w;
    core::buildMenusFromTable(&w);
    const QList<Seen> seen = menuTree(w);
    ASSERT_EQ(seen.size(), int(std::size(kTree)));
    for (int i = 0; i < seen.size(); ++i) {
        const Row& want = kTree[i];
        SCOPED_TRACE(want.control);
        EXPECT_EQ(seen[i].level, want.level);
        EXPECT_EQ(seen[i].control, want.control);
        EXPECT_EQ(seen[i].caption, QString::fromUtf8(want.caption));
        EXPECT_EQ(seen[i].key, want.key);
        EXPECT_EQ(seen[i].visible, want.visible);
        // The menu and its action answer to the same control name.
        if (auto* m = qobject_cast<QMenu*>(seen[i].object)) {
            EXPECT_EQ(m->menuAction()->objectName(), want.control);
        }
    }
    // Before any rights every visible item is enabled (a hidden action is disabled as well).
    for (const Seen& s : seen) EXPECT_EQ(s.enabled, s.visible) << s.control.toStdString();

    QStringList visibleTop;
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible()) visibleTop << a->text();
    EXPECT_EQ(visibleTop, QStringList({"File", "Lab", "Definations", "Operation", "Indoor Patient", "Accounts",
                                       "College", "Stores", "HR", "Update", "Administration", "Reports", "Admin",
                                       "Misc", "Assests Register"}));
}

TEST(MenuTree, GuardsAndModalFormsAreAsDesigned) {
    int service = 0;
    QStringList told, dialogs;
    for (const core::MenuEntry& e : core::menuTable()) {
        if (e.guards & core::GuardServiceRight) ++service;
        if (e.guards & core::GuardEnabledTold) told << e.captionText();
        if (e.action == core::MenuAction::OpenForm && e.modal()) dialogs << e.captionText();
    }
    EXPECT_EQ(service, 22);
    EXPECT_EQ(told, QStringList({"Antibiotics", "Vouchers", "Patient", "Summary Sheet", "AC Voucher Entery",
                                 "Find A/c", "A/c Ledger ", "Find Voucher"}));
    EXPECT_EQ(dialogs, QStringList({"Change Password", "Report Status Change", "Patient Information",
                                    "Patient Shifting", "Integration", "Opening Bal Recon", "STR TEMP UPD",
                                    "STR Upate Wt Avg", "STR Upd Item Name", "Process List", "TCP / IP",
                                    "Windows Compnent", "Age Calculator", "No. Conversion",
                                    "Suggestion / Complain", "Assest Code", "Assest Define"}));
    EXPECT_STREQ(core::menuEntry("mnuFindVoucher")->refusalTitle, "Norvex");
}

// The areas register their forms modal or modeless as the commands open them.
TEST(MenuTree, RegisteredFormsOpenModalExactlyWhereTheCommandWaits) {
    app::registerAllForms();
    registerCoreForms();
    EXPECT_TRUE(ui::FormRegistry::has("Misc_AgeCal"));
    for (const core::MenuEntry& e : core::menuTable()) {
        if (e.action != core::MenuAction::OpenForm || !ui::FormRegistry::has(e.formName())) continue;
        EXPECT_EQ(ui::FormRegistry::isModal(e.formName()), e.modal()) << e.form;
    }
}

class MenuRightsTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetSession();
        testdb::openMain();
        testdb::truncate({"LoginRights"});
        core::buildMenusFromTable(&window);
    }
    void rights(const QString& login, const QStringList& captions) {
        for (const QString& c : captions)
            core::MainConn.Execute("INSERT INTO LoginRights (DisplayMnu, updLogin) VALUES (?, ?)", {c, login});
    }
    void apply(const QString& login) {
        core::DisablAllMenu(&window, login);
        core::LoadRights(&window, login);
    }
    // Enabled state of every row, by control name.
    QMap<QString, bool> enabledStates() {
        QMap<QString, bool> m;
        for (const Seen& s : menuTree(window)) m[s.control] = s.enabled;
        return m;
    }
    QMainWindow window;
};

TEST_F(MenuRightsTest, ExactlyTheItemsWhoseCaptionARowNamesAreEnabled) {
    const QStringList granted = {"Marketing Officers", "Summary Sheet", "Setup", "Employee Form", "Lab",
                                 "Generate Report", "A/c Ledger", "Advance  Summary", "Vouchers RPT", "STR S R N ",
                                 "TTX", "Indoor Patient"};
    rights("clerk", granted);
    rights("someone else", {"Doctors", "Vouchers"});
    apply("clerk");

    const QSet<QString> always = {"RptReports", "mnuChangPassword", "mnuExit"};
    const QMap<QString, bool> state = enabledStates();
    for (const core::MenuEntry& e : core::menuTable()) {
        const QString name = e.controlName();
        SCOPED_TRACE(e.control);
        bool want = e.enabled && e.visible;
        if (core::isRightsControl(name)) {
            want = always.contains(name) || (e.kind != core::MenuKind::Separator && granted.contains(e.captionText()));
        }
        EXPECT_EQ(state.value(name), want);
    }
    // A row enables every item of its caption; a caption without its trailing blank enables nothing.
    EXPECT_TRUE(state["MnuMarketingOfficers"]);
    EXPECT_TRUE(state["RptMarketingOfficers"]);
    EXPECT_TRUE(state["mnuSummarySheet"]);
    EXPECT_TRUE(state["RptSummarySheet"]);
    EXPECT_FALSE(state["mnuLedgerAc"]);
    EXPECT_TRUE(state["mnuSRN"]);
    EXPECT_TRUE(state["mnuSetup"]);
    EXPECT_FALSE(state["mnuDoctors"]);
    EXPECT_FALSE(state["mnuNewLogin"]);
    // "Indoor Patient" is no rights control: it was enabled anyway.
    EXPECT_TRUE(state["InDoorPatient"]);
}

TEST_F(MenuRightsTest, ALoginWithoutRowsKeepsOnlyTheItemsOutsideTheRights) {
    apply("nobody");
    const QMap<QString, bool> state = enabledStates();
    EXPECT_FALSE(state["mnuLabortaroy"]);
    EXPECT_FALSE(state["mnuSetup"]);
    for (const char* on : {"mnuChangPassword", "mnuExit", "RptReports", "qstrup", "getUpdate", "ToolBaR",
                           "ProcesList", "TCPIP", "AgeCalculator", "NoConversion", "SugCommplains", "MainmnuFile",
                           "GeneralDefinations", "Software"})
        EXPECT_TRUE(state.value(on)) << on;
    int enabledCommands = 0;
    for (const core::MenuEntry& e : core::menuTable())
        if (e.kind == core::MenuKind::Item && state[e.controlName()]) ++enabledCommands;
    // Change Password, Exit, the eight commands outside the rights and, in the hidden surgical reports,
    // "Vc / Requistion ".
    EXPECT_EQ(enabledCommands, 11);

    // The built-in login gets "Logins" without a row.
    apply("VELKOR");
    EXPECT_TRUE(enabledStates()["mnuNewLogin"]);
    apply("velkor");
    EXPECT_TRUE(enabledStates()["mnuNewLogin"]);
}

}  // namespace
