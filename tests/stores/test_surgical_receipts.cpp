// The surgical store's goods received note receipt (preview, first copy, print log) and the goods
// received report, against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "core/startup/Session.h"
#include "platform/report/Output.h"
#include "platform/report/Page.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "reports/stores/SurgicalStore.h"
#include "stores/surgical/SurgicalGoodsReceipt.h"
#include "stores/surgical/GrnReceiptPreview.h"
#include "stores/surgical/GrnReport.h"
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

QStringList named(const QList<report::Page>& pages, const QString& name) { return placedTexts(pages, name); }

// A note with its lines written directly: number, date, supplier, then medicine and quantity pairs.
void storeNote(int no, const QString& date, const QString& supplier, const QList<std::pair<QString, int>>& lines) {
    sideExec("INSERT INTO grn_master (RecptNo, Rdate, Supplier, Bill_Amount) VALUES (?,?,?,10)", {no, date, supplier});
    int sr = 0;
    for (const auto& [item, qty] : lines)
        sideExec("INSERT INTO GRN_Detail (GRN_MainID, SrNo, ItemDesc, ItemQty, Amount) VALUES (?,?,?,?,?)",
                 {no, ++sr, item, qty, qty * 2});
}

class SurgicalReceiptTest : public SurgicalStoreTest {
protected:
    void SetUp() override {
        SurgicalStoreTest::SetUp();
        testdb::truncate({"grn_master", "Printing"});
        loadMasters();
        report::clearPrintLog();
    }
    static void close(QWidget* f) {
        static_cast<ui::FormBase*>(f)->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(ui::FormRegistry::instance("Srg_GRN_Show"), nullptr);
    }
    static GrnReceiptPreview* receipt(double number, int direct = 0) {
        core::session().PrintTransNo = number;
        core::session().PrintDirect = direct;
        return qobject_cast<GrnReceiptPreview*>(ui::FormRegistry::open("Srg_GRN_Show"));
    }
    static report::ReportViewer* viewer(QWidget* f) {
        auto* v = f->findChild<report::ReportViewer*>("CRViewer1");
        return v ? v : f->findChild<report::ReportViewer*>("CRViewer");
    }
};

TEST_F(SurgicalReceiptTest, ANoteIsPreviewedPrintedOnceAndAnnouncedWhenPrintedBefore) {
    storeNote(1000, "2026-07-01 10:00", "Medi Traders", {{"PANADOL 500MG", 8}, {"O'NEIL BALM", 2}});
    storeNote(1001, "2026-07-02 10:00", "Medi Traders", {{"CALPOL SYRUP", 4}});

    // Never printed: no message, no marker, the viewer's print button off.
    GrnReceiptPreview* r = receipt(1000);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), "Print Preview of   1000");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    EXPECT_FALSE(viewer(r)->printButtonVisible());
    EXPECT_EQ(named(viewer(r)->pages(), "fldItemDesc"), QStringList({"PANADOL 500MG", "O'NEIL BALM"}));
    EXPECT_TRUE(named(viewer(r)->pages(), reports::kGRNReprintMark).isEmpty());
    EXPECT_EQ(testdb::count("Printing"), 0);  // a preview writes nothing

    // "&Print" on the note form: one copy out, one "Printed" row, the open preview untouched.
    auto grn = std::make_unique<SurgicalGoodsReceipt>();
    grn->show();
    core::session().PrintTransNo = 1000;
    click(grn.get(), "AMButton1");
    ASSERT_EQ(report::printLog().size(), 1);
    EXPECT_EQ(report::printLog().front().document, reports::kGRNrecipt);
    EXPECT_EQ(named(report::printLog().front().pages, "fldItemDesc").size(), 2);
    EXPECT_EQ(testdb::count("Printing", "Typ='GRN' AND TypNo=1000 AND Operaton='Printed'"), 1);
    EXPECT_EQ(ui::FormRegistry::instance("Srg_GRN_Show"), r);
    EXPECT_EQ(r->shownNumber(), 1000);

    // Opened again: the notice, the marker, the print button, PrintDirect back to 0.
    close(r);
    ui::script::clear();
    r = receipt(1000, 1);
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].startsWith("Report is already printed on "));
    EXPECT_TRUE(ui::script::texts()[0].endsWith(" by  " + QString(kUser)));
    EXPECT_TRUE(viewer(r)->printButtonVisible());
    EXPECT_EQ(named(viewer(r)->pages(), reports::kGRNReprintMark), QStringList({"DUPLICATE"}));
    EXPECT_EQ(core::session().PrintDirect, 0);
    EXPECT_EQ(report::printLog().size(), 1);  // the preview prints nothing

    // A reprint carries the marker and is logged again.
    ui::script::clear();
    click(grn.get(), "AMButton1");
    ASSERT_EQ(report::printLog().size(), 2);
    EXPECT_EQ(named(report::printLog().back().pages, reports::kGRNReprintMark), QStringList({"DUPLICATE"}));
    EXPECT_EQ(testdb::count("Printing", "TypNo=1000"), 2);
    grn.reset();
}

TEST_F(SurgicalReceiptTest, TheLogIsMatchedByKindAndNumberAndNumberZeroIsEmpty) {
    storeNote(1001, "2026-07-02 10:00", "Medi Traders", {{"CALPOL SYRUP", 4}});
    // A general-store note logged under the same kind text and number counts.
    sideExec("INSERT INTO Printing (SrID, Typ, Operaton, Login, Dat, TypNo) VALUES (1,'GRN','PRINTED','clerk',"
             "'2026-07-03 09:00',1001)");
    GrnReceiptPreview* r = receipt(1001);
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].endsWith(" by  clerk"));
    EXPECT_TRUE(viewer(r)->printButtonVisible());
    close(r);

    ui::script::clear();
    r = receipt(0);
    EXPECT_EQ(r->windowTitle(), "Print Preview of   0");
    EXPECT_TRUE(named(viewer(r)->pages(), "fldItemDesc").isEmpty());
    EXPECT_TRUE(ui::script::texts().isEmpty());
    close(r);

    // A direct print of a note without lines prints nothing and logs nothing.
    EXPECT_FALSE(GrnReceiptPreview::PrintReceipt(4711));
    EXPECT_TRUE(report::printLog().isEmpty());
    EXPECT_EQ(testdb::count("Printing"), 1);
    EXPECT_EQ(ui::script::texts().size(), 1);
}

TEST_F(SurgicalReceiptTest, GrnReportSelectsThePeriodAndTheNamedMedicineOrSupplier) {
    storeNote(1000, "2026-06-30 23:59", "Medi Traders", {{"PANADOL 500MG", 1}});
    storeNote(1001, "2026-07-01 00:00", "Medi Traders", {{"PANADOL 500MG", 2}, {"CALPOL SYRUP", 3}});
    storeNote(1002, "2026-07-31 23:30", "O'Brien & Sons", {{"Panadol 500mg", 4}});
    storeNote(1003, "2026-08-01 00:00", "Medi Traders", {{"PANADOL 500MG", 5}});
    storeNote(1004, "2026-07-10 10:00", "Medi Traders", {});  // a note without lines
    sideExec("INSERT INTO Supplier (Sname, Stype) VALUES ('O''Brien & Sons', 'Supplier')");
    auto form = std::make_unique<GrnReport>();
    form->show();
    QWidget* f = form.get();
    EXPECT_EQ(f->windowTitle(), "GRN Reports");
    EXPECT_EQ(text(f, "LblIS"), "Item Name");
    struct Case {
        const char* what;
        const char* option;
        const char* label;
        const char* name;  // typed into the list; "" leaves it
        QStringList qtys;
    } const cases[] = {
        {"whole days, late on the last", "OptReciptwise", "Item Name", "", {"2", "3", "4"}},
        {"dates only", "OptDatewise", "Item Name", "", {"2", "3", "4"}},
        {"one medicine, other letter case", "OptItem", "Item Name", "panadol 500MG", {"2", "4"}},
        {"one supplier with an apostrophe", "OptSupplier", "Supplier Name", "O'BRIEN & SONS", {"4"}},
        {"a party narrows nothing", "OptDeptWise", "Dept Name", "MEDI TRADERS", {"2", "3", "4"}},
        {"a medicine nobody received", "OptItem", "Item Name", "NONE SUCH", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(f, c.option);
        EXPECT_EQ(text(f, "LblIS"), c.label);
        type(f, "FromDate", "2026-07-01");
        type(f, "ToDate", "2026-07-31");
        type(f, "txtReciptno", "1000");  // not used by the report
        if (*c.name) type(f, "CmbDescption", c.name);
        click(f, "AMButton1");
        ASSERT_NE(form->shownReport(), nullptr);
        QStringList qtys = named(viewer(f)->pages(), "fldItemQty");
        qtys.sort();
        EXPECT_EQ(qtys, c.qtys);
        EXPECT_EQ(viewer(f)->zoom(), 94);
    }
    // The lists follow the option, upper-cased.
    click(f, "OptSupplier");
    EXPECT_TRUE(items(f, "CmbDescption").contains("O'BRIEN & SONS"));
    EXPECT_FALSE(items(f, "CmbDescption").contains(QString(kClient).toUpper()));
    click(f, "OptDeptWise");
    EXPECT_TRUE(items(f, "CmbDescption").contains(QString(kClient).toUpper()));
    click(f, "OptItem");
    EXPECT_TRUE(items(f, "CmbDescption").contains(QString(kPanadol).toUpper()));
    click(f, "OptDatewise");
    EXPECT_TRUE(items(f, "CmbDescption").isEmpty());
}

}  // namespace
