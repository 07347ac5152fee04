// The goods received note's print and preview: the reprint notice and mark, the print log, one window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "core/startup/Session.h"
#include "platform/report/Output.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::row;
using storefx::sideExec;

namespace {

class GrnPrinting : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,Supplier,BlNo,TtlAmnt,NtAmnt) values "
                 "(125,4,'GRN',?,'ALI TRADERS','B-9',75,75)",
                 {storefx::kStore});
        sideExec("insert into str_transcations_detail (MnTrans,SrNo,DmndNo,Code,itemDesc,RcQty,RejQty,AcpQty,RATE,Amnt,IOT) "
                 "values (125,1,3,'STN-0001','A4 Paper',10,0,10,7.5,75,'I')");
        report::clearPrintLog();
        core::session().PrintTransNo = 125;
    }
    // "Print Preview" (or "Print") on the receipt form.
    static void request(bool direct) {
        QWidget* grn = ui::FormRegistry::instance("Frm_STR_GRN");
        if (!grn) grn = storefx::open("Frm_STR_GRN");
        core::session().PrintTransNo = 125;
        click(grn, direct ? "AMButton5" : "AMButton4");
        QApplication::processEvents();
    }
    static QWidget* printForm() { return ui::FormRegistry::instance("RPT_STR_GRN"); }
    static QStringList logged() {
        QStringList out;
        data::Connection c;
        c.Open(testdb::serverParams(testdb::suiteDatabase()));
        for (data::Recordset rs = c.Query("select concat(Typ,'|',TypNo,'|',Operaton,'|',Disc) from Printing order by SrID");
             !rs.eof(); rs.MoveNext())
            out << rs.Fields(0).toString();
        return out;
    }
};

TEST_F(GrnPrinting, PrintsAndPreviewsTellAReprintAndLogWhatHappened) {
    struct Case {
        const char* what;
        bool direct;
        bool printedBefore;
    } cases[] = {{"preview, never printed", false, false},
                 {"print, never printed", true, false},
                 {"print, printed before", true, true},
                 {"preview, printed before", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storefx::closeAll();
        testdb::truncate({"Printing"});
        if (c.printedBefore)
            sideExec("insert into Printing (SrID,Typ,Operaton,Disc,Login,Dat,TypNo) values "
                     "(0,'GRN','Printed','-','admin','2026-01-02 10:00:00',125)");
        report::clearPrintLog();
        ui::script::clear();
        request(c.direct);
        QWidget* w = printForm();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Print Preview of  GRN -  125");
        EXPECT_TRUE(w->isVisible());
        auto* viewer = need<report::ReportViewer>(w, "CRViewer1");
        EXPECT_FALSE(viewer->printButtonVisible());
        EXPECT_EQ(ui::script::texts(), c.printedBefore ? QStringList({"Report is already printed on 2026-01-02 10:00:00 by  admin"})
                                                       : QStringList());
        const QStringList before = c.printedBefore ? QStringList({"GRN|125|Printed|-"}) : QStringList();
        EXPECT_EQ(logged(), before + QStringList({QString("GRN|125|") + (c.direct ? "Printed" : "Preview") + "|-"}));
        if (c.direct) {
            ASSERT_EQ(report::printLog().size(), 1);
            const report::PrintJob job = report::printLog().last();
            ASSERT_FALSE(job.pages.isEmpty());
            const report::Page& page = job.pages.first();
            EXPECT_EQ(page.named("ReprintMark").isEmpty(), !c.printedBefore);
            EXPECT_EQ(page.named("fldSupplier").first().text, "ALI TRADERS");
            EXPECT_EQ(viewer->pageCount(), 0);  // the window stays, empty
        } else {
            EXPECT_TRUE(report::printLog().isEmpty());
            ASSERT_GE(viewer->pageCount(), 1);
            EXPECT_EQ(viewer->pages().first().named("ReprintMark").isEmpty(), !c.printedBefore);
        }
    }
}

TEST_F(GrnPrinting, OneWindowAPrintThatFailedIsNotLoggedAndEnablingPrintsAsNew) {
    request(true);
    EXPECT_EQ(logged(), QStringList({"GRN|125|Printed|-"}));
    // While it is open a further request only brings it forward.
    request(true);
    request(false);
    EXPECT_EQ(logged().size(), 1);
    EXPECT_EQ(report::printLog().size(), 1);
    // Closed, the next request prints again, as a reprint.
    printForm()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::script::clear();
    request(true);
    EXPECT_EQ(logged().size(), 2);
    EXPECT_EQ(ui::script::texts().size(), 1);

    // A print that does not reach its target is told and not logged.
    storefx::closeAll();
    const report::PrintTarget saved = report::printTarget();
    report::PrintTarget broken = saved;
    broken.kind = report::PrintTarget::Folder;
    broken.folder = "/proc/no-such-place/spool";
    report::setPrintTarget(broken);
    ui::script::clear();
    request(true);
    report::setPrintTarget(saved);
    EXPECT_EQ(logged().size(), 2);
    ASSERT_EQ(ui::script::texts().size(), 2);
    EXPECT_TRUE(ui::script::texts()[1].contains("print folder")) << ui::script::texts()[1].toStdString();

    // The login administration's "Enable Printing" of the number: printed as never printed.
    storefx::closeAll();
    sideExec("UPDATE printing set Operaton ='Preview' where TypNo = 125");
    report::clearPrintLog();
    ui::script::clear();
    request(true);
    EXPECT_TRUE(ui::script::texts().isEmpty());
    EXPECT_TRUE(report::printLog().last().pages.first().named("ReprintMark").isEmpty());
}

}  // namespace
