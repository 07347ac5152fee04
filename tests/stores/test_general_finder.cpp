// The store item finder: by exact code or a part of the description, in the chosen store.
#include <gtest/gtest.h>

#include <QWidget>

#include "core/mainwindow/MenuCommands.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/FormRegistry.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::sideExec;

namespace {

class Finder : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        sideExec("insert into str_subitems (srno,ItmCod,ItmDES,StRType,opStk,PrcStk) values (9,'STN-0009','O''Brien Clips',?,0,1)",
                 {storefx::kStore});
    }
    static QStringList column(QWidget* f, int col) {
        QStringList out;
        for (int r = 1; r < rows(f, "FGrid"); ++r) out << cell(f, "FGrid", r, col);
        return out;
    }
    static void byCode(QWidget* f, const QString& code) {
        type(f, "txtitmcode", code);
        pressEnter(f, "txtitmcode");
    }
    static void byDescription(QWidget* f, const QString& text) {
        type(f, "txtItmDesc", text);
        pressEnter(f, "txtItmDesc");
    }
};

TEST_F(Finder, FindsTheChosenStoresItemsByCodeOrDescription) {
    QWidget* f = storefx::open("Frm_STR_FndItem");
    EXPECT_EQ(f->windowTitle(), "Find Item - General Store");
    EXPECT_EQ(text(f, "FrmHead"), "Find Item - General Store");
    EXPECT_EQ(text(f, "CmbSTORES"), "GENERAL STORE");
    EXPECT_EQ(text(f, "cmdSAVE"), "Find");

    byCode(f, "STN-00");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    byCode(f, "STN-0001");
    ASSERT_EQ(rows(f, "FGrid"), 2);
    EXPECT_EQ(rowTexts(f, "FGrid", 1),
              QStringList({"1", "STN-0001", "STATIONERY", "A4 Paper", "REAM", "500", "800", "900", "25", "General Store"}));
    struct Case {
        const char* text;
        QStringList found;
    } cases[] = {
        {"pen", {"Blue Pen"}},
        {"", {"A4 Paper", "Blue Pen", "Office Chair", "Steel Almirah", "Floor Cleaner", "O'Brien Clips"}},
        {"A4%Paper", {"A4 Paper"}},   // the database's pattern characters act as patterns
        {"O'Brien", {"O'Brien Clips"}},
        {"nothing like it", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        byDescription(f, c.text);
        EXPECT_EQ(column(f, 3), c.found);
        if (!c.found.isEmpty()) EXPECT_EQ(cell(f, "FGrid", 1, 0), "1");
    }
    // "Find" searches by description even with a code typed; another store's items.
    type(f, "txtitmcode", "STN-0001");
    type(f, "txtItmDesc", "");
    pick(f, "CmbSTORES", "CIVIL STORE");
    click(f, "cmdSAVE");
    EXPECT_EQ(column(f, 3), QStringList({"A4 Paper", "Grey Cement"}));
    EXPECT_EQ(column(f, 8), QStringList({"7", "0"}));
}

TEST_F(Finder, TheHandOverAndARefusedSearch) {
    QWidget* f = storefx::open("Frm_STR_FndItem");
    // A grid without lines hands nothing over.
    dblClickEmpty(f, "FGrid");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    byDescription(f, "Paper");
    ui::script::clear();
    dblClickRow(f, "FGrid", 1);
    // The ledger of the item picked, shown.
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("|").toStdString();
    QWidget* ledger = ui::FormRegistry::instance("RPT_STR_Ledger");
    ASSERT_NE(ledger, nullptr);
    EXPECT_TRUE(ledger->isVisible());
    EXPECT_EQ(text(ledger, "cmbItems"), "A4 Paper");
    // A search the database refuses is told, and the finder goes on.
    {
        testdb::Renamed away("str_subitems", "ItmDES");
        ui::script::clear();
        byDescription(f, "Paper");
        EXPECT_EQ(ui::script::texts().size(), 1);
    }
    byDescription(f, "Paper");
    EXPECT_EQ(column(f, 3), QStringList({"A4 Paper"}));
}

}  // namespace
