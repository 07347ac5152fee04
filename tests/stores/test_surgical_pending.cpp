// The surgical store's pending demands: what was received against each demand line recounted, and
// the lines reported, all of them or narrowed, against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/report/Page.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MsgBox.h"
#include "stores/surgical/PendingDemandDetail.h"
#include "stores/surgical/PendingDemands.h"
#include "tests/support/FormDriver.h"
#include "tests/support/SurgicalStoreFixture.h"
#include "tests/support/TestDb.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "[\"" << l.join("\", \"").toStdString() << "\"]";
}
QT_END_NAMESPACE

using namespace ui::drive;
using namespace surgicalfx;

namespace {

QString row(const QString& sql) { return testdb::scalar(sql).toString(); }

QStringList named(QWidget* f, const QString& name) { return placedTexts(f, "CRViewer1", name); }

class SurgicalPendingTest : public SurgicalStoreTest {
protected:
    void SetUp() override {
        SurgicalStoreTest::SetUp();
        testdb::truncate({"demandmaster", "demanddetail", "grn_master"});
        loadMasters();
        // Demand 1 (ward, 1 July late): line 1 code 1000, line 2 code 1000 again, line 3 code 1001
        // (nothing received); demand 2 (eye ward, 31 July 23:59): code 1000.
        sideExec("INSERT INTO demandmaster (Dno, Frm, dSrNo, Entery_Date) VALUES "
                 "(1,'SURGICAL WARD',11,'2026-07-01 23:00'),(2,'EYE WARD',12,'2026-07-31 23:59'),"
                 "(3,'SURGICAL WARD',13,'2026-08-01 00:00')");
        sideExec("INSERT INTO demanddetail (D_MainID, SrNo, ItemType, ItemDesc, ItemCode, DmndQty, ItemQty) VALUES "
                 "(1,1,'TABLETS','PANADOL 500MG',1000,10,10),(1,2,'TABLETS','PANADOL 500MG',1000,5,5),"
                 "(1,3,'SYRUPS','CALPOL SYRUP',1001,4,4),(2,1,'TABLETS','PANADOL 500MG',1000,7,7),"
                 "(3,1,'TABLETS','BRUFEN 400MG',1002,1,1)");
        // Received: against demand 1 code 1000 twice (one with rejections), demand 2 code 1001 (another
        // code), demand 9 code 1000 (another demand).
        sideExec("INSERT INTO GRN_Detail (GRN_MainID, SrNo, ItemCode, DemandNo, ItemQty, RejQty) VALUES "
                 "(1000,1,1000,1,6,2),(1000,2,1000,1,3,0),(1001,1,1001,2,8,0),(1001,2,1000,9,50,0)");
    }
    QString purcQty() {
        return row("SELECT GROUP_CONCAT(PurcQty ORDER BY D_MainID, SrNo SEPARATOR ',') FROM demanddetail");
    }
};

TEST_F(SurgicalPendingTest, TheRecountWritesEveryLinesReceivedQuantityAndShowsAllLines) {
    auto form = std::make_unique<PendingDemands>();
    form->show();
    QWidget* f = form.get();
    EXPECT_EQ(f->windowTitle(), "Pending Demand Detail");
    EXPECT_EQ(text(f, "cmdSAVE"), "Update && Show All Report");
    // Without a recount the stored figures, the default for new demands.
    sideExec("UPDATE demanddetail SET PurcQty = 99 WHERE D_MainID = 3");
    click(f, "AMButton1");
    EXPECT_EQ(f->windowTitle(), "Surgical Store - Pending Demand Detail");
    EXPECT_EQ(named(f, "fldPurcQty"), QStringList({"0", "0", "0", "0", "99"}));

    // An injected failure leaves the former figures.
    {
        FailingWrites failing("demanddetail", FailingWrites::Update);
        ui::script::clear();
        click(f, "cmdSAVE");
        ASSERT_EQ(ui::script::texts().size(), 1);
        EXPECT_TRUE(ui::script::texts()[0].contains("injected failure"));
    }
    EXPECT_EQ(purcQty(), "0,0,0,0,99");
    EXPECT_EQ(text(f, "Label1"), "");

    // Both lines of one demand and code get the whole of it, rejections not taken off; another code,
    // another demand and no receipt give 0.
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    EXPECT_EQ(purcQty(), "9,9,0,0,0");
    EXPECT_EQ(f->windowTitle(), "Surgical Store - Pending Demand Detail");
    EXPECT_EQ(named(f, "fldPurcQty"), QStringList({"9", "9", "0", "0", "0"}));
    EXPECT_EQ(named(f, "Pending"), QStringList({"1", "-4", "4", "7", "1"}));
    EXPECT_EQ(text(f, "Label1"), "");
}

TEST_F(SurgicalPendingTest, TheDetailReportNarrowsByEachFieldAndTitlesIt) {
    auto form = std::make_unique<PendingDemandDetail>();
    form->show();
    QWidget* f = form.get();
    EXPECT_EQ(f->windowTitle(), "Pending Demand Detail");
    EXPECT_EQ(items(f, "cmbItems"), QStringList({""}));
    EXPECT_EQ(items(f, "CmbDept").back(), "");
    EXPECT_TRUE(items(f, "CmbDept").contains("SURGICAL WARD"));
    EXPECT_FALSE(items(f, "CmbDept").contains("MEDI TRADERS"));
    EXPECT_EQ(items(f, "CmbItemHead").back(), "");

    // Choosing a type refills the medicines and empties the medicine field.
    type(f, "cmbItems", "SOMETHING");
    pick(f, "CmbItemHead", "SYRUPS");
    EXPECT_EQ(items(f, "cmbItems"), QStringList({"CALPOL SYRUP"}));
    EXPECT_EQ(text(f, "cmbItems"), "");
    type(f, "CmbItemHead", "");
    type(f, "cmbItems", "");

    const QString d1 = QDate(2026, 7, 1).toString(rt::workstationDateFormat());
    const QString d2 = QDate(2026, 7, 31).toString(rt::workstationDateFormat());
    const QString from = "Surgical Store - Pending Demand From " + d1 + " to " + d2;
    struct Case {
        const char* what;
        const char *dept, *head, *item, *code;
        QString title;
        QStringList srNos;  // dSrNo of the lines shown
    } const cases[] = {
        {"no filter: first and last day, late", "", "", "", "", from, {"11", "11", "11", "12"}},
        {"department, completed by the list", "eye ward", "", "", "", from + " Dept EYE WARD", {"12"}},
        {"type", "", "SYRUPS", "", "", from + " Head of SYRUPS", {"11"}},
        {"medicine", "", "", "panadol 500mg", "", from + " Head of panadol 500mg", {"11", "11", "12"}},
        {"code as text", "", "", "", "1001", from + " Code 1001", {"11"}},
        {"every filter", "SURGICAL WARD", "TABLETS", "PANADOL 500MG", "1000",
         from + " Dept SURGICAL WARD Head of TABLETS Head of PANADOL 500MG Code 1000", {"11", "11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        type(f, "D1", "2026-07-01");
        type(f, "D2", "2026-07-31");
        type(f, "CmbDept", c.dept);
        type(f, "CmbItemHead", c.head);
        type(f, "cmbItems", c.item);
        type(f, "txtItemCode", c.code);
        click(f, "AMButton2");
        EXPECT_EQ(f->windowTitle(), c.title);
        QStringList sr = named(f, "flddSrNo");
        sr.sort();
        EXPECT_EQ(sr, c.srNos);
    }
}

}  // namespace
