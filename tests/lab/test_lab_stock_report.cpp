// The laboratory stock report: an item's stock voucher lines beside its daily consumption by billed
// outdoor lines of the services that use it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <QPointer>
#include <QWidget>

#include "app/AreaForms.h"
#include "platform/report/Document.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormBase.h"
#include <QMdiSubWindow>
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using labfx::sideExec;

namespace {

class StockReportTest : public labfx::LabTest {
protected:
    void SetUp() override {
        LabTest::SetUp();
        app::registerAllForms();
        labfx::emptyTables({"StkMain", "StkDetail", "items", "vouchermaster", "voucherdetail"});
        sideExec("INSERT INTO items (itmID, ItemName, Dsable) VALUES (1,'Glucose Kit',0),(2,'Urea Kit',0),"
                 "(3,'Old Reagent',1),(4,'Swabs',0)");
        // "Glucose Test" is held twice: its lowest key names the item it uses.
        sideExec("INSERT INTO b_service (S_ID, S_Name, StockItem, Dsable) VALUES (201,'Glucose Test','GLUCOSE KIT',0),"
                 "(202,'Urea Test','UREA KIT',0),(203,'Glucose Test','UREA KIT',0),(204,'CBC Plain',NULL,0)");
        voucher(10, "2026-03-09 23:59:00", {{"Glucose Test", 7}});
        voucher(11, "2026-03-10 09:00:00", {{"Glucose Test", 1}, {"Glucose Test", 1}, {"CBC Plain", 1}});
        voucher(12, "2026-03-10 23:59:59", {{"Glucose Test", 2}, {"Urea Test", 5}});
        voucher(13, "2026-03-11 00:00:00", {{"Glucose Test", 9}});
        voucher(14, "2026-03-12 10:00:00", {{"Glucose Test", 3}});
        stock(0, "2026-03-10 23:30:00", "IN", {{"GLUCOSE KIT", 10}, {"UREA KIT", 3}});
        stock(1, "2026-03-10 08:00:00", "OUT", {{"GLUCOSE KIT", 2}});
        stock(2, "2026-03-11 08:00:00", "IN", {{"GLUCOSE KIT", 4}});
        stock(3, "2026-03-12 08:00:00", "IN", {{"SWABS", 6}});
    }
    static void voucher(int serial, const char* at, std::vector<std::pair<const char*, int>> lines) {
        sideExec("INSERT INTO vouchermaster (T_SrNo, T_Date, T_PRegNo) VALUES (?, ?, 'OPD-41')", {serial, at});
        int n = 0;
        for (const auto& [service, qty] : lines)
            sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, Srvice, Trail) VALUES (?,?,?,?)", {serial, ++n, service, qty});
    }
    static void stock(int no, const char* at, const char* type, std::vector<std::pair<const char*, int>> lines) {
        sideExec("INSERT INTO StkMain (StKMnID, Dat, StkTyp, Party) VALUES (?,?,?,'COLD ROOM')", {no, at, type});
        int n = 0;
        for (const auto& [item, qty] : lines)
            sideExec("INSERT INTO StkDetail (MainID, SrNo, Descrp, Qty) VALUES (?,?,?,?)", {no, ++n, item, qty});
    }
    static QWidget* open() {
        QWidget* f = ui::FormRegistry::open("rpt_LabStockReport");
        labfx::settle();
        return f;
    }
    static void show(QWidget* f, const QString& item, const QDate& from, const QDate& to) {
        need<ui::DateBox>(f, "DtpFrom")->setValue(from);
        need<ui::DateBox>(f, "DtpTo")->setValue(to);
        if (item.isEmpty()) need<QComboBox>(f, "cmbItems")->setCurrentIndex(-1);
        else pick(f, "cmbItems", item);
        click(f, "AMButton(1)");
    }
    static const report::Document* shown(QWidget* f) { return need<report::ReportViewer>(f, "CRViewer1")->reportSource(); }
    // "number|time|type|item|qty" per row, in the rows' order.
    static QStringList rowsOf(QWidget* f) {
        QStringList out;
        const report::Document* d = shown(f);
        if (!d) return out;
        const report::RowSet& rs = d->data();
        for (int i = 0; i < rs.size(); ++i)
            out << QStringList{rs.value(i, 0).toString(), rs.value(i, 1).toDateTime().toString("MM-dd hh:mm"),
                               rs.value(i, 2).toString(), rs.value(i, 3).toString(), QString::number(rs.value(i, 4).toDouble())}
                       .join('|');
        return out;
    }
};

const QDate kDay(2026, 3, 10);

TEST_F(StockReportTest, MovementsAndConsumptionOfTheChosenItem) {
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "Item Ledger");
    EXPECT_EQ(text(f, "Label4"), "LAB STOCK REPORT");
    EXPECT_EQ(items(f, "cmbItems"), QStringList({"GLUCOSE KIT", "SWABS", "UREA KIT"}));
    EXPECT_EQ(text(f, "cmbItems"), "");

    struct Case {
        const char* what;
        const char* item;
        QDate from, to;
        QStringList rows;
    } cases[] = {
        {"one day: the day's consumption summed, a voucher late on the last day, every movement",
         "GLUCOSE KIT", kDay, kDay,
         {"11|03-10 00:00|Out|GLUCOSE KIT|4", "1|03-10 08:00|OUT|GLUCOSE KIT|2", "0|03-10 23:30|IN|GLUCOSE KIT|10"}},
        {"a name held twice counts once, by its lowest key", "UREA KIT", kDay, kDay,
         {"12|03-10 00:00|Out|UREA KIT|5", "0|03-10 23:30|IN|UREA KIT|3"}},
        {"an item no service uses shows its movements only", "SWABS", kDay, kDay.addDays(2),
         {"3|03-12 08:00|IN|SWABS|6"}},
        {"an item without vouchers in the range shows its consumption only", "GLUCOSE KIT", kDay.addDays(2), kDay.addDays(2),
         {"14|03-12 00:00|Out|GLUCOSE KIT|3"}},
        {"a reversed range is empty", "GLUCOSE KIT", kDay.addDays(1), kDay, {}},
        {"no item chosen is empty", "", kDay, kDay, {}},
    };
    const report::Document* first = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(f, c.item, c.from, c.to);
        EXPECT_EQ(rowsOf(f), c.rows);
        if (!first) first = shown(f);
        EXPECT_EQ(shown(f), first);  // one document, made at the first showing
    }
    EXPECT_TRUE(ui::script::texts().isEmpty());
    show(f, "GLUCOSE KIT", kDay, kDay.addDays(1));
    EXPECT_EQ(shown(f)->title(), "LAB STOCK REPORT FROM 10-Mar-26 TO 11-Mar-26\r\n Item GLUCOSE KIT");
    EXPECT_EQ(need<report::ReportViewer>(f, "CRViewer1")->zoom(), 110);
}

TEST_F(StockReportTest, AFailedStatementIsLoggedAndTold) {
    QWidget* f = open();
    {
        testdb::Renamed gone("stkdetail");
        show(f, "GLUCOSE KIT", kDay, kDay);
    }
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].endsWith(" in procedure ShowRpt of Form rpt_LabStockReport"));
    EXPECT_EQ(testdb::scalar("select concat_ws('|', ProcedureName, FormName) from ErrorLog").toString(),
              "ShowRpt|rpt_LabStockReport");
}

TEST_F(StockReportTest, TheFrameFitsTheViewerClearsAndCloses) {
    auto* f = static_cast<ui::FormBase*>(open());
    pick(f, "cmbItems", "SWABS");
    need<ui::DateBox>(f, "DtpFrom")->setValue(kDay);
    click(f, "AMButton(0)");
    EXPECT_EQ(text(f, "cmbItems"), "");
    EXPECT_EQ(need<ui::DateBox>(f, "DtpFrom")->dateTimeValue().date(), QDate::currentDate());
    EXPECT_EQ(need<ui::DateBox>(f, "DtpTo")->displayFormat(), "dd-MMM-yyyy");
    QWidget* v = need<QWidget>(f, "CRViewer1");
    const int twips200 = qRound(200 * f->logicalDpiX() / 1440.0);
    QWidget* outer = f->mdiWindow() ? static_cast<QWidget*>(f->mdiWindow()) : f;
    EXPECT_EQ(v->width(), outer->frameGeometry().width() - twips200);
    EXPECT_EQ(v->height(), outer->frameGeometry().height() - v->y() - twips200);
    QPointer<QWidget> alive(f);
    pressEsc(f, "cmbItems");
    labfx::settle();
    EXPECT_TRUE(!alive || !alive->isVisible());
    f = static_cast<ui::FormBase*>(open());
    alive = f;
    click(f, "AMButton(2)");
    labfx::settle();
    EXPECT_TRUE(!alive || !alive->isVisible());
}

}  // namespace
