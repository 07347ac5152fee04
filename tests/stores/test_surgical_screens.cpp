// The surgical store's report windows as the menu commands open them in a main window of 1366 x 768
// (the "Surgical" sub-menu itself stays hidden; its commands run through the dispatcher), and the two
// reached only by name: modeless, maximised, their frame within the window or scrolled inside it, and
// drawn with a report shown. With TAVK_SCREENSHOT_DIR set the pictures are saved there.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <functional>

#include "core/mainwindow/MenuCommands.h"
#include "core/mainwindow/MenuTable.h"
#include "core/startup/Session.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/SurgicalStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using namespace surgicalfx;

namespace {

class SurgicalScreens : public SurgicalStoreTest {};

TEST_F(SurgicalScreens, TheReportWindowsOpenMaximisedAndFit) {
    testdb::truncate({"grn_master", "trancation_master", "item_ledger"});
    loadMasters();
    sideExec("INSERT INTO grn_master (RecptNo, Rdate, Supplier, Bill_Amount) VALUES (1, now(), ?, 20)", {kSupplier});
    sideExec("INSERT INTO GRN_Detail (GRN_MainID, SrNo, ItemType, ItemDesc, ItemUnit, ItemQty, ItemRate, Amount, ItemCode) "
             "VALUES (1, 1, 'TABLETS', 'PANADOL 500MG', 'STRIP', 10, 2, 20, 1000)");
    sideExec("INSERT INTO trancation_master (Trans_ID, Trans_Date, Trans_Type, ClientName, PatSrNo, VRTypes) "
             "VALUES (7, now(), 'Out', ?, '7', 'Voucher')", {kClient});
    sideExec("INSERT INTO trancation_detail (MainTrans_ID, SrNo, Descrption, Item_Unit, ItemCode, Qty, Rate, Amount) "
             "VALUES (7, 1, 'PANADOL 500MG', 'STRIP', 1000, 4, 2.5, 10)");
    core::session().PrintTransNo = 1;

    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    ui::FormRegistry::setMdiArea(area);
    core::buildMenusFromTable(&window);
    window.resize(1366, 768);
    window.show();
    ASSERT_NE(core::menuItem(&window, "surgmian"), nullptr);
    EXPECT_FALSE(core::menuItem(&window, "surgmian")->isVisible());
    struct Case {
        const char* menu;  // "" opens the form by name
        const char* form;
        std::function<void(QWidget*)> use;
        const char* picture;
    } const cases[] = {
        {"mnuGRNReports", "Rpt_Srg_GRN", [](QWidget* f) { click(f, "OptDatewise"); click(f, "AMButton1"); },
         "surgical-grn-report.png"},
        {"", "Srg_GRN_Show", [](QWidget*) {}, "surgical-grn-receipt.png"},
        {"mnuPendingDemand", "Srg_Pndng_Dmnd", [](QWidget* f) { click(f, "AMButton1"); }, "surgical-pending.png"},
        {"SrgRptVcReq", "Rpt_Srg_VchrReq", [](QWidget* f) { click(f, "AMButton1"); }, "surgical-vouchers-report.png"},
        {"mnuSrgLedger", "Sg_Itm_Led",
         [](QWidget* f) {
             pick(f, "CmbItemType", "TABLETS");
             pick(f, "CmbDescption", "PANADOL 500MG");
             click(f, "cmdSAVE");
         },
         "surgical-ledger.png"},
        {"mnuSrgCurStock", "Rpt_Srg_Curr_Stock", [](QWidget* f) { click(f, "cmdSAVE"); }, "surgical-current-stock.png"},
        {"", "Rpt_Srg_TransReports", [](QWidget*) {}, "surgical-dept-report.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        if (*c.menu) {
            core::runMenuCommand(&window, c.menu);
        } else {
            ui::FormRegistry::open(c.form);
        }
        QWidget* w = ui::FormRegistry::instance(c.form);
        ASSERT_NE(w, nullptr);
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(sub, nullptr);
        QCoreApplication::processEvents();
        // The receipt's preview keeps its own size; the report forms are maximised.
        const bool preview = QString(c.form) == "Srg_GRN_Show";
        EXPECT_EQ(sub->isMaximized(), !preview);
        EXPECT_FALSE(w->isModal());
        c.use(w);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
        if (preview) {
            EXPECT_LE(sub->frameGeometry().bottom(), area->height());
            EXPECT_LE(sub->frameGeometry().right(), area->width());
        } else {
        auto* host = need<QScrollArea>(w, "frameHost");
        QWidget* frame = need<QWidget>(w, "Frame1");
        const bool fits = frame->width() <= host->viewport()->width() && frame->height() <= host->viewport()->height();
        EXPECT_TRUE(fits || frame->minimumSizeHint().width() <= host->widget()->width()) << frame->width();
        EXPECT_LE(frame->minimumSizeHint().width(), 1366);
        EXPECT_LE(frame->minimumSizeHint().height(), 768);
        }
        const QImage picture = window.grab().toImage();
        const QString dir = qEnvironmentVariable("TAVK_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            picture.save(QDir(dir).filePath(c.picture));
        }
        ui::FormRegistry::closeAll();
    }
    ui::FormRegistry::setMdiArea(nullptr);
}

}  // namespace
