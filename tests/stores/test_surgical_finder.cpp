// The surgical store's medicine finder: the listing and its four filters, picking a medicine and
// correcting it in place, against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <memory>

#include "platform/ui/MsgBox.h"
#include "stores/surgical/MedicineFinder.h"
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

QString row(const QString& sql, const QVariantList& params = {}) { return testdb::scalar(sql, params).toString(); }

class SurgicalFinderTest : public SurgicalStoreTest {
protected:
    void SetUp() override {
        SurgicalStoreTest::SetUp();
        testdb::truncate({"Stock_Detail"});
        loadMasters();
        sideExec("UPDATE items SET iTYPE='Capital' WHERE Item_Code=1001");
        sideExec("UPDATE items SET iTYPE='Revenue', Item_OpStock=NULL WHERE Item_Code=1002");
        sideExec("INSERT INTO items (Item_Code, Item_Name, Item_Type, Item_Unit, Item_OpStock, Item_CurStock) VALUES "
                 "(1003,'O''Neil 50% Gel','TABLETS','STRIP',1,1)");
        sideExec("INSERT INTO Stock_Detail (Item, Cata) VALUES ('Panadol 500mg','1000'),('Old','1000'),('x','1001')");
        form = std::make_unique<MedicineFinder>();
        form->show();
        QApplication::setActiveWindow(form.get());
    }
    void TearDown() override {
        form.reset();
        SurgicalStoreTest::TearDown();
    }
    QStringList listed() {
        QStringList out;
        for (int r = 1; r < rows(form.get(), "FGrid"); ++r) out << cell(form.get(), "FGrid", r, 3);
        return out;
    }
    std::unique_ptr<MedicineFinder> form;
};

TEST_F(SurgicalFinderTest, TheListingAndEachFilterAlone) {
    QWidget* f = form.get();
    EXPECT_EQ(f->windowTitle(), "Find Item");
    ASSERT_EQ(listed(), QStringList({kPanadol, kCalpol, kBrufen, "O'Neil 50% Gel"}));
    EXPECT_EQ(rowTexts(f, "FGrid", 1),
              QStringList({"1", "TABLETS", "1000", kPanadol, "STRIP", "120", "10", "0", "100", "2"}));
    EXPECT_EQ(cell(f, "FGrid", 3, 5), "");  // no opening stock: no stock in hand shown
    EXPECT_EQ(items(f, "CmbType"), QStringList({"", "Capital", "Revenue"}));
    EXPECT_EQ(items(f, "CmbHead").last(), "");

    struct Case {
        const char* what;
        const char* box;
        const char* value;
        QStringList found;
    } const cases[] = {
        {"type", "CmbHead", "syrups", {kCalpol}},
        {"name in other case", "cmbItems", "PANAD", {kPanadol}},
        {"name with a pattern", "cmbItems", "50%", {kPanadol, "O'Neil 50% Gel"}},
        {"name with an apostrophe", "cmbItems", "o'neil", {"O'Neil 50% Gel"}},
        {"Capital", "CmbType", "Capital", {kCalpol}},
        {"Revenue", "CmbType", "Revenue", {kBrufen}},
        {"partial code", "txtItemCode", "100", {}},
        {"whole code", "txtItemCode", "1002", {kBrufen}},
        {"letters", "txtItemCode", "1x", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        type(f, c.box, c.value);
        EXPECT_EQ(listed(), c.found);
        // The other filters were emptied.
        for (const char* other : {"CmbHead", "cmbItems", "CmbType", "txtItemCode"})
            if (QString(other) != c.box) EXPECT_EQ(text(f, other), "") << other;
    }
    // A click on an empty grid copies nothing.
    type(f, "txtItemCode", "9");
    clickOn(f, "FGrid");
    EXPECT_EQ(text(f, "txtCode"), "");
}

TEST_F(SurgicalFinderTest, APickedMedicineIsCorrectedInPlaceAndRenamedInStockDetail) {
    QWidget* f = form.get();
    sideExec("INSERT INTO GRN_Detail (GRN_MainID, SrNo, ItemDesc) VALUES (1,1,?)", {kPanadol});
    clickRow(f, "FGrid", 1);
    EXPECT_EQ(text(f, "txtCode"), "1000");
    EXPECT_EQ(text(f, "txtDescr"), kPanadol);
    EXPECT_EQ(text(f, "txtReqStock"), "0");
    EXPECT_EQ(text(f, "txtCatagory"), "TABLETS");
    EXPECT_EQ(text(f, "Combo4"), "STRIP");

    struct Case {
        const char* what;
        const char* box;
        const char* value;
        QString message;
    } const cases[] = {
        {"empty description", "txtDescr", "", "Plz check ur values"},
        {"letters in minimum stock", "txtMinStock", "ten", "Plz check ur values"},
        {"empty price", "txtPrice", "", "Plz check ur values"},
        {"letters in opening stock", "txtOpStock", "1o", "Plz check ur values"},
        {"a name in use", "txtDescr", "calpol syrup",
         "A medicine named calpol syrup exists already; choose another name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clickRow(f, "FGrid", 1);
        type(f, c.box, c.value);
        ui::script::clear();
        click(f, "AMButton1");
        EXPECT_EQ(ui::script::texts(), QStringList({c.message}));
        EXPECT_EQ(row("SELECT CONCAT_WS('|',Item_Name,MinStock,Pur_Price) FROM items WHERE Item_Code=1000"),
                  QString(kPanadol) + "|10|2");
    }
    // No code: nothing picked.
    {
        type(f, "txtItemCode", "9");
        ui::script::clear();
        click(f, "AMButton1");
        EXPECT_EQ(ui::script::texts(), QStringList({"Plz check ur values"}));
    }

    type(f, "txtItemCode", "1000");
    clickRow(f, "FGrid", 1);
    type(f, "txtDescr", "Panadol O'Forte");
    type(f, "txtMinStock", "12");
    type(f, "txtOpStock", "90");
    type(f, "txtPrice", "2.75");
    ui::SelectText(need<QComboBox>(f, "Combo4"), "BOTTLE");
    ui::script::clear();
    pressEnter(f, "txtPrice");
    EXPECT_EQ(ui::script::texts(), QStringList({"Record is updated"}));
    EXPECT_EQ(row("SELECT CONCAT_WS('|',Item_Name,MinStock,Item_OpStock,Pur_Price,Item_Unit,Item_CurStock) FROM items "
                  "WHERE Item_Code=1000"),
              "Panadol O'Forte|12|90|2.75|BOTTLE|20");
    EXPECT_EQ(row("SELECT GROUP_CONCAT(Item ORDER BY SrID) FROM Stock_Detail"), "Panadol O'Forte,Panadol O'Forte,x");
    EXPECT_EQ(row("SELECT ItemDesc FROM GRN_Detail"), kPanadol);
    EXPECT_EQ(text(f, "txtItemCode"), "");
    EXPECT_EQ(listed().size(), 4);
    EXPECT_EQ(text(f, "txtCode"), "");
}

}  // namespace
