// Stored purchase orders found again, paged through and printed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QWidget>

#include "core/startup/Session.h"
#include "platform/report/Output.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "reports/stores/PurchaseOrder.h"
#include "tests/support/FormDriver.h"
#include "tests/support/PurchaseOrderFixture.h"
#include "tests/support/SteppingCases.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::sideExec;

namespace {

class PurchaseOrderLoad : public orderfx::OrderTest {};

// The paging through the shared table of cases: each key's row names it in its subject.
struct OrderStepping : steppingfx::SteppingForm {
    QWidget* f = nullptr;
    void seed(const std::vector<int>& keys) override {
        testdb::truncate({"purordmain", "purorddetail"});
        for (int k : keys) orderfx::storeOrder(k, rowText(k), {{"A4 Paper", "1", "10"}});
    }
    void start(const QString& key) override {
        storefx::closeAll();
        f = orderfx::openOrder();
        auto* box = need<QLineEdit>(f, "txtBillNo");
        box->setReadOnly(false);
        box->setText(key);
        type(f, "txtSubject", untouchedText());
    }
    void step(steppingfx::Step s) override { click(f, s == steppingfx::Step::Previous ? "AMButton(3)" : "AMButton(4)"); }
    QString keyBox() override { return text(f, "txtBillNo"); }
    QString shownValue() override { return text(f, "txtSubject"); }
};

TEST_F(PurchaseOrderLoad, PrvAndNextPageThroughTheOrdersByNumber) {
    OrderStepping s;
    steppingfx::checkStepping(s);
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("|").toStdString();
}

TEST_F(PurchaseOrderLoad, PrvFromANewOrderLoadsTheLastWithItsLinesAndTotalsInUpdateMode) {
    orderfx::storeOrder(2, "first");
    orderfx::storeOrder(7, "second", {{"Blue Pen", "2", "20"}, {"A4 Paper", "3", "100"}, {"Toner", "1", "0.5"}}, 5);
    // Stored out of their line order.
    sideExec("update purorddetail set SrNo = 9 where MBillNo = 7 and Descr = 'Blue Pen'");
    sideExec("update purordmain set DISCOUT = 10, FREIGHT = 5, PRVBAL = 100, CASH = 50, PerchiNo = NULL, Remarks = NULL,"
             " TermsCond = 'line 1\\r\\nline 2\\r\\n' where BillNo = 7");
    QWidget* f = orderfx::openOrder();
    EXPECT_EQ(text(f, "txtBillNo"), "8");
    click(f, "AMButton(3)");
    EXPECT_EQ(text(f, "txtBillNo"), "7");
    EXPECT_EQ(text(f, "AMButton(1)"), "Update");
    EXPECT_FALSE(need<QLineEdit>(f, "txtBillNo")->isReadOnly());
    const struct {
        const char* name;
        const char* value;
    } boxes[] = {{"txtSubject", "second"}, {"CmbClients", "ALI TRADERS"}, {"CmbTrans", "Purchase"}, {"CmbType", "New"},
                 {"txtDate", "04-Mar-2026"}, {"txtContactPerson", "c"}, {"txtCellNo", "1"}, {"txtCNIC", "n"},
                 {"txtRemarks", ""}, {"txtPerchi", ""}, {"txtDiscount", "10"}, {"txtFrght", "5"}, {"txtCash", "50"},
                 {"txtPrvBal", "100"}, {"txtTB", "340.5"}, {"txtTotalQty", "6"}, {"txtNb", "335.5"},
                 {"txtCredit", "285.5"}, {"txtCurBal", "-185.5"}, {"CmbLoginTo", "General Store"}};
    for (const auto& b : boxes) EXPECT_EQ(text(f, b.name), b.value) << b.name;
    ASSERT_EQ(rows(f, "FGrid"), 4);
    EXPECT_EQ(rowTexts(f, "FGrid", 1), QStringList({"1", "11", "A4 Paper", "0", "100", "3", "300", "0", "", "", "", "", "", "0", "0"}));
    EXPECT_EQ(rowTexts(f, "FGrid", 2).mid(0, 3), QStringList({"2", "11", "Toner"}));
    EXPECT_EQ(rowTexts(f, "FGrid", 3).mid(0, 3), QStringList({"3", "11", "Blue Pen"}));
    EXPECT_FALSE(shown(f, "cmdDelBill"));
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("|").toStdString();

    // Enter on a typed number loads it; a number without an order shows an empty one, keeping the number.
    type(f, "txtBillNo", "2");
    pressEnter(f, "txtBillNo");
    EXPECT_EQ(text(f, "txtSubject"), "first");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    type(f, "txtBillNo", "5");
    pressEnter(f, "txtBillNo");
    EXPECT_EQ(text(f, "txtBillNo"), "5");
    EXPECT_EQ(text(f, "txtSubject"), "");
    EXPECT_EQ(text(f, "txtDate"), "04-Mar-2026") << "the date stays as it was";
    EXPECT_EQ(text(f, "AMButton(1)"), "Update");
    // Text that is no order number loads nothing: nor does "2,5" or "2.5", never order 2 (or 25). It
    // is refused naming the box, and so is the print of it.
    type(f, "txtSubject", "kept");
    const std::pair<const char*, const char*> refused[] = {
        {"x7", "Pur order # must be a whole number: \"x7\" is not one."},
        {"2,5", "Pur order # must be a whole number: \"2,5\" is not one."},
        {"2.5", "Pur order # must be a whole number: \"2.5\" is not one."},
        {"1e400", "Pur order # must be a whole number from -9000000000000000 to 9000000000000000: \"1e400\" is not "
                  "one."}};
    for (const auto& [none, refusal] : refused) {
        SCOPED_TRACE(none);
        for (const char* road : {"Enter", "AMButton(5)"}) {
            ui::script::clear();
            type(f, "txtBillNo", none);
            if (QString(road) == "Enter") pressEnter(f, "txtBillNo");
            else click(f, road);
            EXPECT_EQ(text(f, "txtSubject"), "kept");
            EXPECT_EQ(ui::script::texts(), QStringList{refusal}) << road;
            EXPECT_EQ(ui::script::shown().empty() ? QString() : ui::script::shown()[0].title, "Norvex");
        }
    }
    EXPECT_EQ(ui::FormRegistry::instance("rpt_PurPrint"), nullptr) << "nothing printed";
}

TEST_F(PurchaseOrderLoad, AStoredLineWithoutADescriptionIsToldOnceAndTheOthersLoad) {
    orderfx::storeOrder(3, "s", {{"A4 Paper", "1", "10"}, {"Blue Pen", "2", "20"}});
    sideExec("update purorddetail set Descr = NULL where Descr = 'A4 Paper'");
    QWidget* f = orderfx::openOrder();
    click(f, "AMButton(3)");
    EXPECT_EQ(ui::script::texts(), QStringList({"Invalid use of Null"}));
    ASSERT_EQ(rows(f, "FGrid"), 3);
    EXPECT_EQ(cell(f, "FGrid", 1, 2), "");
    EXPECT_EQ(cell(f, "FGrid", 1, 6), "10");
    EXPECT_EQ(cell(f, "FGrid", 2, 2), "Blue Pen");
    EXPECT_EQ(text(f, "txtTB"), "50");
}

class PurchaseOrderPrinting : public orderfx::OrderTest {
protected:
    static QWidget* printForm() { return ui::FormRegistry::instance("rpt_PurPrint"); }
    static report::ReportViewer* viewer() { return need<report::ReportViewer>(printForm(), "CRViewer1"); }
    static QStringList pageTexts() {
        QStringList out;
        for (const report::Page& p : viewer()->pages()) out += p.texts();
        return out;
    }
    static const report::Document& shownDoc() { return reports::purchaseOrder(); }
};

TEST_F(PurchaseOrderPrinting, PrintShowsTheStoredOrderNotTheFormAndAnotherNumberOnSearch) {
    orderfx::storeOrder(1, "Stored subject", {{"A4 Paper", "3", "100"}, {"Blue Pen", "2", "20"}});
    orderfx::storeOrder(2, "Other order", {{"Toner", "1", "900"}});
    orderfx::storeOrder(3, "No lines");
    QWidget* f = orderfx::openOrder();
    click(f, "AMButton(3)");
    click(f, "AMButton(3)");
    click(f, "AMButton(3)");
    ASSERT_EQ(text(f, "txtBillNo"), "1");
    type(f, "txtSubject", "unsaved change");
    click(f, "AMButton(5)");
    QApplication::processEvents();
    QWidget* p = printForm();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "Bill Report");
    EXPECT_EQ(text(p, "txtBillNo"), "");
    EXPECT_EQ(text(p, "lblTitle"), "PURCHASE PRINT");
    EXPECT_TRUE(viewer()->printButtonVisible());
    const report::RowSet& data = shownDoc().data();
    ASSERT_EQ(data.size(), 2);
    EXPECT_EQ(data.columns.mid(0, 3), QStringList({"BillNo", "DAT", "TRANS"}));
    EXPECT_EQ(data.columns.size(), 38);
    EXPECT_EQ(data.value(1, data.indexOf("Subject")).toString(), "Stored subject") << "the header on every line";
    EXPECT_EQ(data.value(1, data.indexOf("Descr")).toString(), "Blue Pen");
    EXPECT_EQ(shownDoc().title(), "");
    const QStringList texts = pageTexts();
    EXPECT_TRUE(texts.contains("Stored subject"));
    EXPECT_FALSE(texts.join("|").contains("unsaved change"));
    EXPECT_TRUE(texts.contains("A4 Paper"));
    EXPECT_TRUE(texts.contains("DALMOR MEDICAL CITY HOSPITAL"));

    // Another number by Enter and by Search; an order without lines, or no order, is an empty report.
    type(p, "txtBillNo", "2");
    pressEnter(p, "txtBillNo");
    EXPECT_EQ(shownDoc().data().size(), 1);
    EXPECT_TRUE(pageTexts().contains("Toner"));
    for (const char* none : {"3", "99"}) {
        type(p, "txtBillNo", none);
        click(p, "AMButton(1)");
        EXPECT_EQ(shownDoc().data().size(), 0) << none;
        EXPECT_FALSE(pageTexts().contains("PURCHASE ORDER")) << none;
    }
    type(p, "txtBillNo", "2");
    click(p, "AMButton(1)");
    // A box with no number is refused and the report stays.
    for (const char* bad : {"", "2x", "2,0", "2.5"}) {
        SCOPED_TRACE(bad);
        ui::script::clear();
        type(p, "txtBillNo", bad);
        click(p, "AMButton(1)");
        ASSERT_EQ(ui::script::texts().size(), 1);
        EXPECT_EQ(ui::script::texts()[0], "Error 13 (Type mismatch) in procedure AMButton_Click of Form rpt_PurPrint");
        EXPECT_EQ(shownDoc().data().size(), 1);
    }
    click(p, "AMButton(0)");
    EXPECT_EQ(text(p, "txtBillNo"), "");

    // The viewer prints one copy to the spool folder.
    report::clearPrintLog();
    EXPECT_TRUE(viewer()->printReport());
    const report::PrintJob job = report::lastPrint();
    EXPECT_EQ(job.document, reports::kCr_PurPrint);
    EXPECT_EQ(job.files.size(), 1);

    // PRINT with a box holding no number does nothing; a new order prints its next number (none stored).
    click(p, "AMButton(2)");
    QApplication::processEvents();
    EXPECT_EQ(printForm(), nullptr);
    type(f, "txtBillNo", "");
    click(f, "AMButton(5)");
    EXPECT_EQ(printForm(), nullptr);
}

TEST_F(PurchaseOrderPrinting, ThePrintFormStaysMaximisedWithItsViewerFitted) {
    orderfx::storeOrder(1, "s", {{"A4 Paper", "3", "100"}});
    QWidget* f = orderfx::openOrder();
    click(f, "AMButton(3)");
    click(f, "AMButton(5)");
    QApplication::processEvents();
    QWidget* p = printForm();
    ASSERT_NE(p, nullptr);
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(p->parentWidget());
    if (sub) {
        sub->showNormal();
        QApplication::processEvents();
        EXPECT_TRUE(sub->isMaximized());
        sub->showMinimized();
        QApplication::processEvents();
        EXPECT_TRUE(sub->isMaximized());
    }
    QWidget* v = viewer();
    const int margin = qRound(200.0 * v->logicalDpiX() / 1440.0);  // 200 twips
    QWidget* outer = sub ? static_cast<QWidget*>(sub) : p;
    EXPECT_EQ(v->width(), outer->frameGeometry().width() - margin);
    EXPECT_EQ(v->height(), outer->frameGeometry().height() - v->y() - margin);
}

}  // namespace
