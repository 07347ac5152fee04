// The forty commands of the indoor, accounts and cancellation areas, chosen from the main window's
// menus and toolbar: each opens its placeholder, captioned as the command and saying what it is,
// through the command's own guards, modal where the command waits, one instance brought forward.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <set>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MainToolbar.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/mainwindow/MenuTable.h"
#include "core/mainwindow/PlaceholderForm.h"
#include "core/startup/Session.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

namespace {

const QString kNoService = "Your system has no right for this service \r\n Please contact to accounts dept";

// By area: admission and nursing, billing; chart and vouchers, reports, voucher editing; cancellation.
const char* const kForms[] = {
    "B_SummarySheet", "frmmnuAffidavit", "frmMainHeads", "frmMSubHeads", "Indr_Medicine", "FrmNursingStation",
    "Indr_PatShifting", "Rpt_SummarySheet", "Pat_Adm_Summary",
    "Pat_Advance", "Pat_Refund", "Pat_Billing", "Pat_NursVc", "Pat_Ledger", "Indr_Rpt_CashSmry",
    "Ac_Fnd_Party", "Ac_Ledger", "Ac_FindVc", "Ac_VcEntery", "AC_VCTypes", "Ac_MainCode", "Ac_CntrolCode",
    "Ac_SubCode",
    "Ac_UpdBal", "frmOpeningRecon", "Ac_Rpt_MainCodes", "Ac_Rpt_CntrlCode", "Ac_Rpt_SubCodes", "Ac_OpBal",
    "Ac_Trail_W", "Ac_Rpt_Income",
    "frmAcIntegration", "frmChqBuild", "Ac_VcForward", "Ac_Frwar_Approval",
    "FrmAc_Hsp_Vc_Cncel", "Frm_Upd_Services", "Frm_DA_VC_Cancel", "Rpt_VcSummary", "FrmLCashLogin",
};

// The buttons a placeholder has besides its exit button.
QStringList extraButtons(const QString& form) {
    if (form == "B_SummarySheet" || form == "frmmnuAffidavit") return {"cmdUpdBioData"};
    if (form == "FrmAc_Hsp_Vc_Cncel") return {"cmdNewPatient"};
    if (form == "Frm_DA_VC_Cancel") return {"cmdLeaveStatus"};
    return {};
}

class PlaceholderCommands : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetSession();
        testdb::openMain();
        testdb::truncate({"login_system_rights", "ErrorLog"});
        core::session().WorkstationID = "TESTPC";
        app::registerAllForms();
        window.setCentralWidget(area = new QMdiArea);
        ui::FormRegistry::setMdiArea(area);
        core::buildMenusFromTable(&window);
        core::buildToolbar(&window);
        window.show();
        ui::script::clear();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        ui::FormRegistry::setMdiArea(nullptr);
        ui::script::clear();
    }
    static void grant(const QString& service) {
        core::MainConn.Execute("INSERT INTO login_system_rights (ComputerID, Service) VALUES ('TESTPC', ?)", {service});
    }
    static const core::MenuEntry* commandOf(const QString& form) {
        const core::MenuEntry* found = nullptr;
        for (const core::MenuEntry& e : core::menuTable())
            if (e.action == core::MenuAction::OpenForm && e.formName() == form) {
                EXPECT_EQ(found, nullptr) << "two commands open " << form.toStdString();
                found = &e;
            }
        return found;
    }
    void run(const core::MenuEntry* e) { core::runMenuCommand(&window, e->controlName()); }

    QMainWindow window;
    QMdiArea* area = nullptr;
};

TEST_F(PlaceholderCommands, EachCommandOpensItsPlaceholderThroughItsGuards) {
    for (const char* name : kForms) {
        const QString form = name;
        SCOPED_TRACE(name);
        const core::MenuEntry* e = commandOf(form);
        ASSERT_NE(e, nullptr);
        ui::script::clear();

        if (e->guards & core::GuardServiceRight) {
            run(e);
            EXPECT_EQ(ui::script::texts(), QStringList{kNoService});
            EXPECT_EQ(ui::FormRegistry::instance(form), nullptr);
            grant(e->captionText());
            ui::script::clear();
        }
        if (e->guards & (core::GuardEnabled | core::GuardEnabledTold)) {
            core::menuItem(&window, e->controlName())->setEnabled(false);
            run(e);
            EXPECT_EQ(ui::script::texts(), (e->guards & core::GuardEnabledTold) ? QStringList{"You have no authority"}
                                                                                 : QStringList{});
            EXPECT_EQ(ui::FormRegistry::instance(form), nullptr);
            core::menuItem(&window, e->controlName())->setEnabled(true);
            ui::script::clear();
        }

        run(e);
        EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
        QWidget* w = ui::FormRegistry::instance(form);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), form);
        EXPECT_EQ(w->windowTitle(), e->captionText());
        EXPECT_EQ(ui::drive::text(w, "lblPlaceholder"), core::placeholderText(core::formCaption(form, w->windowTitle())));
        EXPECT_FALSE(ui::drive::text(w, "lblPlaceholder").contains(form)) << "staff read the caption, not the form's name";
        EXPECT_EQ(w->isModal(), e->modal());
        EXPECT_EQ(qobject_cast<QMdiSubWindow*>(w->parentWidget()) != nullptr, !e->modal()) << "inside the main window";

        // Honest: the exit button and the extras only, no list, no box to type into but the patient number.
        QStringList buttons;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (!b->objectName().startsWith("qt_")) buttons << b->objectName();
        buttons.sort();
        QStringList expected = extraButtons(form) + QStringList{"cmdExit"};
        expected.sort();
        EXPECT_EQ(buttons, expected);
        EXPECT_TRUE(ui::drive::shown(w, "cmdExit"));
        EXPECT_TRUE(w->findChildren<QComboBox*>().isEmpty());
        EXPECT_TRUE(w->findChildren<QAbstractItemView*>().isEmpty());
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            if (box->objectName() != "txtPatid") {
                EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
            }

        // Chosen again: the same window, brought forward; only the patient bill's command clears it.
        int cleared = 0;
        auto* placeholder = qobject_cast<PlaceholderForm*>(w);
        ASSERT_NE(placeholder, nullptr);
        QObject::connect(placeholder, &PlaceholderForm::cleared, [&cleared] { ++cleared; });
        run(e);
        EXPECT_EQ(ui::FormRegistry::instance(form), w);
        if (!e->modal()) {
            EXPECT_EQ(area->activeSubWindow(), w->parentWidget());
        }
        EXPECT_EQ(cleared, form == "Pat_Billing" ? 1 : 0);
        EXPECT_TRUE(ui::script::texts().isEmpty());
        ui::FormRegistry::closeAll();
    }
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(PlaceholderCommands, ToolbarButtonsOpenTheirPlaceholders) {
    grant("Summary Sheet");
    const std::pair<int, const char*> cases[] = {
        {1, "Ac_Fnd_Party"}, {2, "B_SummarySheet"}, {6, "Ac_Ledger"}, {7, "Ac_FindVc"}, {8, "Ac_VcEntery"}};
    for (const auto& [button, form] : cases) {
        SCOPED_TRACE(form);
        window.findChild<QToolButton*>(QString("AMButton_%1").arg(button))->click();
        QWidget* w = ui::FormRegistry::instance(form);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(ui::drive::text(w, "lblPlaceholder"), core::placeholderText(core::formCaption(form, w->windowTitle())));
        EXPECT_FALSE(ui::drive::text(w, "lblPlaceholder").contains(form));
        EXPECT_EQ(area->activeSubWindow(), w->parentWidget());
    }
    EXPECT_TRUE(ui::script::texts().isEmpty());
    EXPECT_EQ(ui::FormRegistry::openForms().size(), 5);
}

}  // namespace
