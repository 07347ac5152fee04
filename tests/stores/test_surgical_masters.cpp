// The surgical store's masters: medicine types and packing units, the parties and the medicine
// master, driven as a storekeeper would against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <memory>

#include "core/startup/Globals.h"
#include "masters/OneTableMaster.h"
#include "platform/data/Data.h"
#include "platform/ui/MsgBox.h"
#include "stores/surgical/MedicineMaster.h"
#include "stores/surgical/SurgicalParties.h"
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

const QString kSaveQ = "         Are You sure to save  record";
const QString kSaved = "         Record is saved";
const QString kAllInfo = "Please Enter all Information";

QString row(const QString& sql, const QVariantList& params = {}) { return testdb::scalar(sql, params).toString(); }

QStringList listEntries(QWidget* form, const QString& name) {
    QStringList out;
    if (auto* l = find<QListWidget>(form, name))
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    if (auto* c = find<QComboBox>(form, name))
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

const ui::ShownMessage& lastShown() { return ui::script::shown().back(); }

// ---- medicine types and packing units ----

struct ListCase {
    const char* form;
    const char* caption;
    const char* table;
    const char* keyColumn;
    const char* nameColumn;
    const char* medicineList;  // where the medicine master lists the names
};
const ListCase kLists[] = {
    {"B_Srg_MedTypes", "Medicine Types", "b_medicinetype", "CodeID", "Item_Types", "CmbType"},
    {"Srg_MedUnit", "Packing Units", "b_unit", "Unit_ID", "Unit_Name", "cmbUnit"},
};

class SurgicalListsTest : public SurgicalStoreTest {
protected:
    void TearDown() override {
        form.reset();
        SurgicalStoreTest::TearDown();
    }
    QWidget* open(const ListCase& c) {
        form = std::make_unique<OneTableMaster>(masters::oneTableMaster(c.form));
        form->show();
        return form.get();
    }
    std::unique_ptr<QWidget> form;
};

TEST_F(SurgicalListsTest, AnEmptyTableStartsAt1000AndEachSaveTakesTheNextNumber) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.form);
        ui::script::clear();
        QWidget* f = open(c);
        EXPECT_EQ(f->windowTitle(), c.caption);
        EXPECT_EQ(text(f, "txtFomCaption"), c.caption);
        EXPECT_EQ(text(f, "txtCode"), "1000");
        EXPECT_EQ(text(f, "lbltxtName"), "Type");

        type(f, "txtName", "strip o'foil");
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList({kSaveQ, kSaved}));
        EXPECT_EQ(row(QString("SELECT CONCAT_WS('|',%1,%2,DATE_FORMAT(Enterydate,'%Y-%m-%d %H:%i:%s'),LoginName) FROM %3")
                          .arg(c.keyColumn, c.nameColumn, c.table)),
                  QString("1000|strip o'foil|") + kStamp + "|" + kUser);
        EXPECT_EQ(text(f, "txtCode"), "1001");
        EXPECT_EQ(text(f, "txtName"), "");
        EXPECT_EQ(listEntries(f, "LstSpecial"), QStringList({"STRIP O'FOIL"}));

        // The same name again is a second row; both are listed.
        type(f, "txtName", "strip o'foil");
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
        EXPECT_EQ(testdb::count(c.table), 2);
        EXPECT_EQ(row(QString("SELECT MAX(%1) FROM %2").arg(c.keyColumn, c.table)), "1001");
        EXPECT_EQ(listEntries(f, "LstSpecial"), QStringList({"STRIP O'FOIL", "STRIP O'FOIL"}));
        EXPECT_EQ(testdb::count("loginprofile"), 0);
        form.reset();
    }
    // The medicine master offers them upper-cased.
    MedicineMaster medicine;
    medicine.show();
    EXPECT_EQ(listEntries(&medicine, "CmbType"), QStringList({"STRIP O'FOIL", "STRIP O'FOIL"}));
    EXPECT_EQ(listEntries(&medicine, "cmbUnit"), QStringList({"STRIP O'FOIL", "STRIP O'FOIL"}));
}

TEST_F(SurgicalListsTest, AnEmptyNameIsRefusedBeforeThePromptAndNoKeepsTheName) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.form);
        ui::script::clear();
        QWidget* f = open(c);
        click(f, "cmdSAVE");
        ASSERT_EQ(ui::script::texts(), QStringList({kAllInfo}));
        EXPECT_EQ(lastShown().title, "Velkor");
        EXPECT_EQ(lastShown().icon(), ui::vbInformation);

        type(f, "txtName", "Vial");
        ui::script::answer(ui::vbNo);
        click(f, "cmdSAVE");
        EXPECT_EQ(text(f, "txtName"), "Vial");
        EXPECT_EQ(testdb::count(c.table), 0);
        form.reset();
    }
}

TEST_F(SurgicalListsTest, OneNumberCannotBeStoredTwiceAndARefusedInsertKeepsTheEntry) {
    // Two workstations that read the same maximum: the key refuses the second row of that number.
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.form);
        sideExec(QString("INSERT INTO %1 (%2,%3) VALUES (1000,'First')").arg(c.table, c.keyColumn, c.nameColumn));
        EXPECT_THROW(sideExec(QString("INSERT INTO %1 (%2,%3) VALUES (1000,'Second')").arg(c.table, c.keyColumn,
                                                                                          c.nameColumn)),
                     std::exception);
        EXPECT_EQ(testdb::count(c.table), 1);
    }
    // A refused insert shows the server's text, writes nothing and keeps the typed name.
    const ListCase& c = kLists[0];
    QWidget* f = open(c);
    type(f, "txtName", "Ours");
    {
        FailingWrites failing(c.table);
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
    }
    ASSERT_EQ(ui::script::texts().size(), 2);
    EXPECT_TRUE(ui::script::texts()[1].contains("injected failure"));
    EXPECT_EQ(testdb::count(c.table), 1);
    EXPECT_EQ(text(f, "txtName"), "Ours");
    ui::script::clear();
    ui::script::answer(ui::vbYes);
    click(f, "cmdSAVE");
    EXPECT_EQ(row("SELECT Item_Types FROM b_medicinetype WHERE CodeID=1001"), "Ours");
}

// The number shown was saved by another workstation after this form read it: the row takes the
// number read just before its insert.
TEST_F(SurgicalListsTest, TheRowTakesTheNextFreeNumberAtTheMomentOfSaving) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.form);
        ui::script::clear();
        sideExec(QString("INSERT INTO %1 (%2,%3) VALUES (1000,'One'),(1001,'Two')").arg(c.table, c.keyColumn, c.nameColumn));
        QWidget* f = open(c);
        ASSERT_EQ(text(f, "txtCode"), "1002");
        sideExec(QString("INSERT INTO %1 (%2,%3) VALUES (1002,'Elsewhere')").arg(c.table, c.keyColumn, c.nameColumn));
        type(f, "txtName", "Ours");
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList({kSaveQ, kSaved}));
        EXPECT_EQ(row(QString("SELECT GROUP_CONCAT(CONCAT(%1,'=',%2) ORDER BY %1) FROM %3 WHERE %1 >= 1002")
                          .arg(c.keyColumn, c.nameColumn, c.table)),
                  "1002=Elsewhere,1003=Ours");
        EXPECT_EQ(text(f, "txtCode"), "1004");
        EXPECT_EQ(text(f, "txtName"), "");
        form.reset();
    }
}

TEST_F(SurgicalListsTest, AFailedReadOfTheLargestNumberIsReportedAndSavesNothing) {
    QWidget* f = open(kLists[1]);
    type(f, "txtName", "Box");
    {
        testdb::Renamed gone("b_unit", "Unit_ID");
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
    }
    EXPECT_EQ(testdb::count("b_unit"), 0);
    EXPECT_NE(ui::script::texts().back(), kSaved);
    EXPECT_EQ(text(f, "txtCode"), "");
}

// ---- parties ----

class SurgicalPartiesTest : public SurgicalStoreTest {
protected:
    void SetUp() override {
        SurgicalStoreTest::SetUp();
        form = std::make_unique<SurgicalParties>();
        form->show();
    }
    void TearDown() override {
        form.reset();
        SurgicalStoreTest::TearDown();
    }
    std::unique_ptr<SurgicalParties> form;
};

TEST_F(SurgicalPartiesTest, APartyIsSavedWithItsTypeOrNoneAndTheFormIsCleared) {
    QWidget* f = form.get();
    EXPECT_EQ(f->windowTitle(), "Client's Information");
    EXPECT_EQ(items(f, "Combo2"), QStringList({"Supplier", "Client", "Patient"}));
    EXPECT_EQ(text(f, "AMButton1"), "Save");

    struct Case {
        const char* name;
        const char* contact;
        const char* address;
        const char* type;  // "" for none chosen
    } const cases[] = {{"O'Neil Pharma", "042-5555", "Mall Road", "Supplier"}, {"Walk-in", "", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::script::clear();
        type(f, "Text1", c.name);
        type(f, "Text2", c.contact);
        type(f, "Text3", c.address);
        if (*c.type) pick(f, "Combo2", c.type);
        click(f, "AMButton1");
        EXPECT_EQ(ui::script::texts(), QStringList({"Record is saved"}));
        EXPECT_EQ(row("SELECT CONCAT_WS('|',ContactNo,Addrs,Stype,LogName,DATE_FORMAT(Enterydate,'%Y-%m-%d %H:%i:%s')) "
                      "FROM Supplier WHERE Sname=?",
                      {c.name}),
                  QString("%1|%2|%3|%4|%5").arg(c.contact, c.address, c.type, kUser, kStamp));
        EXPECT_EQ(text(f, "Text1"), "");
        EXPECT_EQ(text(f, "Combo2"), "");
        EXPECT_FALSE(checked(f, "Check1"));
        EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(f, "Text1"));
    }
    // The box lengths.
    type(f, "Text1", QString(50, 'n'));
    type(f, "Text2", QString(12, '1'));
    type(f, "Text3", QString(30, 'a'));
    EXPECT_EQ(text(f, "Text1").size(), 40);
    EXPECT_EQ(text(f, "Text2").size(), 9);
    EXPECT_EQ(text(f, "Text3").size(), 20);
}

TEST_F(SurgicalPartiesTest, AnEmptyNameIsRefusedInBothModesAndUpdateOnlySaysCommingSoon) {
    QWidget* f = form.get();
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Invalid Entery"}));
    EXPECT_EQ(lastShown().icon(), ui::vbCritical);
    EXPECT_EQ(lastShown().title, "Velkor");

    // Navigation: the hidden name box is still tested.
    tick(f, "Check1", true);
    EXPECT_EQ(text(f, "AMButton1"), "Update");
    ui::script::clear();
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Invalid Entery"}));

    tick(f, "Check1", false);
    type(f, "Text1", "Someone");
    tick(f, "Check1", true);
    ui::script::clear();
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Comming Soon"}));
    EXPECT_EQ(testdb::count("Supplier"), 0);
}

TEST_F(SurgicalPartiesTest, NavigationListsTheNamesUpperCasedAndShowsTheFirstRowOfTheName) {
    sideExec("INSERT INTO Supplier (Sname, ContactNo, Addrs, Stype) VALUES ('Eye Ward','111','Block A','Client'),"
             "('Medi Traders','042','Lahore','Supplier'),('eye ward','222','Block B','Patient')");
    QWidget* f = form.get();
    tick(f, "Check1", true);
    EXPECT_FALSE(shown(f, "Text1"));
    EXPECT_EQ(items(f, "Combo1"), QStringList({"EYE WARD", "MEDI TRADERS", "EYE WARD"}));
    pick(f, "Combo1", "MEDI TRADERS");
    EXPECT_EQ(text(f, "Text2"), "042");
    EXPECT_EQ(text(f, "Text3"), "Lahore");
    EXPECT_EQ(text(f, "Combo2"), "Supplier");
    pick(f, "Combo1", "EYE WARD");
    EXPECT_EQ(text(f, "Text2"), "111");
    EXPECT_EQ(text(f, "Combo2"), "Client");
    click(f, "AMButton2");
    EXPECT_FALSE(checked(f, "Check1"));
    EXPECT_TRUE(shown(f, "Text1"));
    EXPECT_EQ(text(f, "Text2"), "");
}

// ---- medicines ----

class SurgicalMedicineTest : public SurgicalStoreTest {
protected:
    void SetUp() override { SurgicalStoreTest::SetUp(); }
    void TearDown() override {
        form.reset();
        SurgicalStoreTest::TearDown();
    }
    QWidget* open() {
        form = std::make_unique<MedicineMaster>();
        form->show();
        return form.get();
    }
    void fill(const QString& name = "Amoxil 250mg") {
        QWidget* f = form.get();
        type(f, "txtName", name);
        pick(f, "CmbType", "TABLETS");
        pick(f, "cmbUnit", "STRIP");
        type(f, "txtPrice", "12.5");
        type(f, "txtSalePrice", "15");
        type(f, "TxtRackNo", "20");
        type(f, "txtOpStock", "200");
    }
    void save(int answer = ui::vbYes) {
        ui::script::answer(answer);
        click(form.get(), "cmdSAVE");
    }
    std::unique_ptr<MedicineMaster> form;
};

TEST_F(SurgicalMedicineTest, TheFirstMedicineTakes1000AndIsStoredWithStockZeroAndItsActivityLine) {
    sideExec("INSERT INTO b_medicinetype (CodeID, Item_Types) VALUES (1000,'tablets')");
    sideExec("INSERT INTO b_unit (Unit_ID, Unit_Name) VALUES (1000,'strip')");
    // A laboratory stock item in the same table is no medicine: not numbered, not listed.
    sideExec("INSERT INTO items (ItemName) VALUES ('Printer paper')");
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "Medicine Information");
    EXPECT_EQ(text(f, "txtCode"), "1000");
    EXPECT_EQ(text(f, "cmdSAVE"), "Save");
    fill("Amoxil O'Forte");
    save();
    EXPECT_EQ(ui::script::texts(), QStringList({kSaveQ, kSaved}));
    EXPECT_EQ(row("SELECT CONCAT_WS('|',Item_Code,Item_Type,Item_Unit,Pur_Price,Sale_Price,Item_OpStock,Item_CurStock,"
                  "MinStock,Dsable,DATE_FORMAT(EnteryDate,'%Y-%m-%d %H:%i:%s'),LoginName) FROM items WHERE Item_Name=?",
                  {"Amoxil O'Forte"}),
              QString("1000|TABLETS|STRIP|12.5|15|200|0|20|0|%1|%2").arg(kStamp, kUser));
    EXPECT_EQ(row("SELECT Operations FROM loginprofile"),
              QString("Save Nw Med Amoxil O'Forte PURPr 12.5 VcPr 15 OpStk 200 Lgn ") + kUser);
    EXPECT_EQ(text(f, "txtCode"), "1001");
    EXPECT_EQ(text(f, "txtName"), "");
    EXPECT_EQ(listEntries(f, "cmbItems"), QStringList({"AMOXIL O'FORTE"}));
}

TEST_F(SurgicalMedicineTest, AnIncompleteEntryIsRefusedBeforeThePrompt) {
    loadMasters();
    struct Case {
        const char* what;
        const char* box;   // emptied or retyped
        const char* value;
    } const cases[] = {
        {"no name", "txtName", ""},         {"no price", "txtPrice", ""},
        {"letters in price", "txtPrice", "12a"}, {"no voucher price", "txtSalePrice", ""},
        {"letters in voucher price", "txtSalePrice", "x"}, {"no opening stock", "txtOpStock", ""},
        {"letters in opening stock", "txtOpStock", "lots"}, {"no type", "CmbType", nullptr},
        {"no unit", "cmbUnit", nullptr},
    };
    QWidget* f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        fill();
        if (c.value) type(f, c.box, c.value);
        else ui::setListIndex(need<QComboBox>(f, c.box), -1);
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList({kAllInfo}));
        EXPECT_EQ(lastShown().title, "Velkor");
    }
    EXPECT_EQ(testdb::count("items", "Item_Name='Amoxil 250mg'"), 0);
    // No at the prompt keeps everything.
    ui::script::clear();
    fill();
    save(ui::vbNo);
    EXPECT_EQ(text(f, "txtName"), "Amoxil 250mg");
    EXPECT_EQ(testdb::count("items", "Item_Name='Amoxil 250mg'"), 0);
}

// No check of the form covers the minimum stock: a text that is no number is refused naming the box,
// before the prompt of a new medicine and before anything of an update is written; a box another check
// covers still speaks first.
TEST_F(SurgicalMedicineTest, AMinimumStockThatIsNoNumberIsRefusedNamingItsBoxAtTheSaveAndTheUpdate) {
    loadMasters();
    const struct {
        const char* typed;
        QString message;
    } cases[] = {
        {"", "Minimum Stock must be a number; it is empty. Nothing was saved."},
        {"ten", "Minimum Stock must be a number: \"ten\" is not one. Nothing was saved."},
        {"1,5", "Minimum Stock must be a number: \"1,5\" is not one. Nothing was saved."},
    };
    QWidget* f = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        fill();
        type(f, "TxtRackNo", c.typed);
        ui::script::clear();
        click(f, "cmdSAVE");
        ASSERT_EQ(ui::script::texts(), QStringList({c.message}));
        EXPECT_EQ(lastShown().title, "Velkor");
        EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "TxtRackNo"));
        EXPECT_EQ(text(f, "txtName"), "Amoxil 250mg");
    }
    // A missing price is the form's own refusal, whatever the minimum stock holds.
    fill();
    type(f, "txtPrice", "");
    type(f, "TxtRackNo", "ten");
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({kAllInfo}));
    EXPECT_EQ(testdb::count("items", "Item_Name='Amoxil 250mg'"), 0);

    tick(f, "ChkNavigation", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        pick(f, "cmbItems", "PANADOL 500MG");
        type(f, "txtPrice", "9");
        type(f, "TxtRackNo", c.typed);
        ui::script::clear();
        click(f, "cmdSAVE");
        ASSERT_EQ(ui::script::texts(), QStringList({c.message}));
        EXPECT_EQ(lastShown().title, "Velkor");
    }
    pick(f, "cmbItems", "PANADOL 500MG");
    type(f, "txtSalePrice", "");
    type(f, "TxtRackNo", "ten");
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Plz Fill all Form"}));
    EXPECT_EQ(row("SELECT CONCAT_WS('|',Pur_Price,Sale_Price,Item_OpStock,MinStock) FROM items WHERE Item_Code=1000"),
              "2|2.5|100|10");
    EXPECT_EQ(testdb::count("loginprofile"), 0);
}

TEST_F(SurgicalMedicineTest, ANameInUseInAnyLetterCaseIsRefusedAtTheSaveAndTheRename) {
    loadMasters();
    QWidget* f = open();
    EXPECT_EQ(text(f, "txtCode"), "1003");
    fill("PANADOL 500MG");
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].contains("PANADOL 500MG"));
    EXPECT_EQ(testdb::count("items", "Item_Name=?", {kPanadol}), 1);

    ui::script::clear();
    type(f, "txtFndCode", "1001");
    pressEnter(f, "txtFndCode");
    type(f, "txtNewDesc", "brufen 400MG");
    click(f, "AMButton1");
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].contains("brufen 400MG"));
    EXPECT_EQ(row("SELECT Item_Name FROM items WHERE Item_Code=1001"), kCalpol);
}

TEST_F(SurgicalMedicineTest, NavigationShowsAMedicineAndUpdatesItsFourFiguresOnly) {
    loadMasters();
    QWidget* f = open();
    tick(f, "ChkNavigation", true);
    EXPECT_EQ(text(f, "cmdSAVE"), "Update");
    EXPECT_FALSE(shown(f, "txtName"));
    EXPECT_EQ(listEntries(f, "cmbItems"), QStringList({"PANADOL 500MG", "CALPOL SYRUP", "BRUFEN 400MG"}));
    pick(f, "cmbItems", "PANADOL 500MG");
    EXPECT_EQ(text(f, "txtCode"), "1000");
    EXPECT_EQ(text(f, "CmbType"), "TABLETS");
    EXPECT_EQ(text(f, "cmbUnit"), "STRIP");
    EXPECT_EQ(text(f, "txtPrice"), "2");
    EXPECT_EQ(text(f, "txtSalePrice"), "2.5");
    EXPECT_EQ(text(f, "txtOpStock"), "100");
    EXPECT_EQ(text(f, "TxtCurStock"), "20");
    EXPECT_EQ(text(f, "TxtRackNo"), "10");

    type(f, "txtPrice", "2.25");
    type(f, "txtSalePrice", "3");
    type(f, "txtOpStock", "120");
    type(f, "TxtRackNo", "15");
    pick(f, "CmbType", "SYRUPS");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Record is Updated"}));
    EXPECT_EQ(row("SELECT CONCAT_WS('|',Pur_Price,Sale_Price,Item_OpStock,MinStock,Item_CurStock,Item_Type,Item_Unit) "
                  "FROM items WHERE Item_Code=1000"),
              "2.25|3|120|15|20|TABLETS|STRIP");
    EXPECT_EQ(row("SELECT Operations FROM loginprofile"),
              QString("Item Updated -  PANADOL 500MG PURPr 2.25 VcPr 3 OpStk 120 Lgn ") + kUser);
    EXPECT_EQ(text(f, "txtPrice"), "2.25");

    // "Plz Fill all Form", nothing written.
    for (const auto& [box, value] : {std::pair{"txtPrice", ""}, {"txtSalePrice", "abc"}, {"txtOpStock", "lots"}}) {
        SCOPED_TRACE(box);
        ui::script::clear();
        pick(f, "cmbItems", "PANADOL 500MG");
        type(f, box, value);
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList({"Plz Fill all Form"}));
    }
    EXPECT_EQ(row("SELECT CONCAT_WS('|',Pur_Price,Sale_Price,MinStock) FROM items WHERE Item_Code=1000"), "2.25|3|15");

    // Switching off clears and shows the next number.
    tick(f, "ChkNavigation", false);
    EXPECT_TRUE(shown(f, "txtName"));
    EXPECT_EQ(text(f, "txtCode"), "1003");
    EXPECT_EQ(text(f, "txtPrice"), "");
    EXPECT_EQ(text(f, "cmdSAVE"), "Save");
}

TEST_F(SurgicalMedicineTest, TheRenameRewritesTheMedicineAndItsNoteAndVoucherLinesAllOrNothing) {
    loadMasters();
    sideExec("INSERT INTO GRN_Detail (GRN_MainID, SrNo, ItemDesc) VALUES (1000,1,?),(1000,2,?)", {kPanadol, kCalpol});
    sideExec("INSERT INTO trancation_detail (MainTrans_ID, SrNo, Descrption) VALUES (1000,1,?)", {kPanadol});
    QWidget* f = open();
    auto names = [] {
        return row("SELECT CONCAT_WS('|',(SELECT Item_Name FROM items WHERE Item_Code=1000),"
                   "(SELECT ItemDesc FROM GRN_Detail WHERE SrNo=1),(SELECT Descrption FROM trancation_detail))");
    };

    // Refused while nothing is loaded; an unknown number loads nothing, nor one that is no whole
    // number (its leading 1000 named Panadol, to be renamed).
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({kAllInfo}));
    for (const char* code : {"4711", "", "abc", "1000,5", "1000.5", "1,000"}) {
        SCOPED_TRACE(code);
        ui::script::clear();
        type(f, "txtFndCode", code);
        pressEnter(f, "txtFndCode");
        EXPECT_EQ(text(f, "TxtOldDesc"), "");
        EXPECT_EQ(text(f, "txtNewDesc"), "");
        // A code that is no whole number is refused naming the box.
        const bool number = QString(code) == "4711" || !*code;
        const QString refusal = QString("Code must be a whole number: \"%1\" is not one.").arg(code);
        EXPECT_EQ(ui::script::texts(), number ? QStringList() : QStringList{refusal});
    }
    ui::script::clear();

    type(f, "txtFndCode", "1000");
    pressEnter(f, "txtFndCode");
    EXPECT_EQ(text(f, "TxtOldDesc"), kPanadol);
    EXPECT_EQ(text(f, "txtNewDesc"), kPanadol);
    type(f, "txtNewDesc", "");
    ui::script::clear();
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({kAllInfo}));

    type(f, "txtNewDesc", "Panadol O'Extra");
    {
        FailingWrites failing("trancation_detail", FailingWrites::Update);
        ui::script::clear();
        click(f, "AMButton1");
        ASSERT_EQ(ui::script::texts().size(), 1);
        EXPECT_TRUE(ui::script::texts()[0].contains("injected failure"));
    }
    EXPECT_EQ(names(), QString("%1|%1|%1").arg(kPanadol));

    ui::script::clear();
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Record is Updated in Item - GRN - Transcation"}));
    EXPECT_EQ(names(), "Panadol O'Extra|Panadol O'Extra|Panadol O'Extra");
    EXPECT_EQ(row("SELECT ItemDesc FROM GRN_Detail WHERE SrNo=2"), kCalpol);
    // The lists are not refilled until the form is cleared.
    tick(f, "ChkNavigation", true);
    EXPECT_TRUE(listEntries(f, "cmbItems").contains("PANADOL O'EXTRA"));
}

}  // namespace
