// The earlier coding scheme's code forms (DEFINE CODES, DEFINE FIX ASSESTS ITEMS) and the bare
// inventory form, driven as a user would against the real server: titles, tab order and focus, the
// numbering, the grid's filters, a load and its update of the kind only, and two workstations saving
// at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/AssetsFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

void register_assets_forms();

using namespace ui::drive;

namespace {

class FaCodes : public assetsfx::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        register_assets_forms();
        assetsfx::sideExec("DELETE FROM fa_codes");
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    QWidget* open(const char* name) {
        QWidget* f = ui::FormRegistry::open(name);
        if (!f) fail(QString("form %1 did not open").arg(name));
        f->activateWindow();
        QApplication::processEvents();
        ui::script::clear();
        return f;
    }
    static void row(int id, const QString& name, const QString& code, const QString& kind, const QVariant& dsable = 0) {
        assetsfx::sideExec("INSERT INTO fa_codes (AutoID, Name, Code, CodeType, Dsable) VALUES (?,?,?,?,?)",
                           {id, name, code, kind, dsable});
    }
    static QStringList gridNames(QWidget* f) {
        QStringList out;
        for (int r = 1; r < rows(f, "FGrid"); ++r) out << cell(f, "FGrid", r, 1) + "/" + cell(f, "FGrid", r, 2);
        return out;
    }
    static QString stored() {
        return testdb::scalar("SELECT GROUP_CONCAT(CONCAT_WS('|', AutoID, Name, Code, CodeType, Eby) ORDER BY AutoID "
                              "SEPARATOR ';') FROM fa_codes")
            .toString();
    }
    // The next named control after this one in the Tab order (a control's own inner parts skipped).
    static QString nextNamed(QWidget* f, const QString& name) {
        QWidget* w = need<QWidget>(f, name)->nextInFocusChain();
        while (w->objectName().isEmpty()) w = w->nextInFocusChain();
        return w->objectName();
    }
    static void pickKind(QWidget* f, const QString& kind) {
        auto* c = need<QComboBox>(f, "cmbCodeTypes");
        c->setCurrentIndex(c->findText(kind));
        emit c->activated(c->currentIndex());
    }
};

TEST_F(FaCodes, EachFormOpensWithItsTitleFocusAndTabOrder) {
    struct Case {
        const char* form;
        const char* title;
        QStringList tab;
        bool import;
    } cases[] = {
        {"frmFAcodes", "DEFINE CODES", {"txtName", "txtDistID", "txtCode", "cmbCodeTypes", "AMButton(1)"}, true},
        {"frmFAItem", "DEFINE FIX ASSESTS ITEMS", {"cmbCodeTypes", "txtDistID", "txtName", "txtCode", "FGrid"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        QWidget* f = open(c.form);
        EXPECT_EQ(text(f, "Label1"), c.title);
        EXPECT_EQ(f->windowTitle(), "");
        EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, c.tab[0]));
        for (int i = 1; i < c.tab.size(); ++i) EXPECT_EQ(nextNamed(f, c.tab[i - 1]), c.tab[i]) << c.tab[i - 1].toStdString();
        EXPECT_EQ(find<QWidget>(f, "cmdImportAssests") != nullptr, c.import);
        if (c.import) EXPECT_FALSE(need<QWidget>(f, "cmdImportAssests")->isVisible());
        EXPECT_EQ(items(f, "cmbCodeTypes"), (QStringList{"Unit Code", "Floor Code", "Room Code", "Asset Category"}));
        EXPECT_EQ(text(f, "cmbCodeTypes"), "");
        EXPECT_EQ(text(f, "AMButton(1)"), "Save");
        ui::FormRegistry::closeAll();
    }
}

TEST_F(FaCodes, InsertsNumberFromZeroAndStoreWhatIsTyped) {
    QWidget* f = open("frmFAcodes");
    EXPECT_EQ(text(f, "txtDistID"), "0");
    type(f, "txtName", "O'Brien Block");
    type(f, "txtCode", "U-01");
    pickKind(f, "Unit Code");
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(stored(), "0|O'Brien Block|U-01|Unit Code|assetclerk");
    EXPECT_EQ(assetsfx::activity().last(), "fa_codes Saved - O'Brien Block -- >Unit Code");
    EXPECT_EQ(text(f, "txtDistID"), "1");
    EXPECT_EQ(text(f, "txtName"), "");
    EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "txtName"));

    // Every box empty, no kind: stored as it is and listed first.
    need<QComboBox>(f, "cmbCodeTypes")->setCurrentIndex(-1);
    click(f, "AMButton(1)");
    EXPECT_EQ(stored(), "0|O'Brien Block|U-01|Unit Code|assetclerk;1||||assetclerk");
    EXPECT_EQ(gridNames(f), (QStringList{"/", "Unit Code/O'Brien Block"}));
    EXPECT_EQ(cell(f, "FGrid", 2, 4), "0");
    EXPECT_EQ(grid(f, "FGrid")->ColWidth(4), 0);
}

TEST_F(FaCodes, TheGridListsEnabledRowsByKindOrByPartOfAName) {
    row(0, "Ward 10%", "R1", "Room Code");
    row(1, "Ward 100", "R2", "Room Code", QVariant());  // NULL counts as enabled
    row(2, "Old Ward", "R3", "Room Code", 1);
    row(3, "Main", "U1", "Unit Code");
    row(4, "Ground", "F1", "Floor Code");
    QWidget* f = open("frmFAcodes");
    EXPECT_EQ(gridNames(f), (QStringList{"Floor Code/Ground", "Room Code/Ward 10%", "Room Code/Ward 100", "Unit Code/Main"}));
    pickKind(f, "Room Code");
    EXPECT_EQ(gridNames(f), (QStringList{"Room Code/Ward 10%", "Room Code/Ward 100"}));
    // The name filter replaces the kind's: "%" typed matches itself.
    type(f, "txtName", "10%");
    pressEnter(f, "txtName");
    EXPECT_EQ(gridNames(f), QStringList{"Room Code/Ward 10%"});
    type(f, "txtName", "a");
    pressEnter(f, "txtName");
    EXPECT_EQ(gridNames(f), (QStringList{"Room Code/Ward 10%", "Room Code/Ward 100", "Unit Code/Main"}));
}

TEST_F(FaCodes, ALoadedRowChangesItsKindOnly) {
    row(0, "Block A", "U1", "Unit Code");
    row(1, "Block A", "X9", "Floor Code");  // a second row of the name: the first comes back
    row(2, "Stores", "C1", "Asset Category");
    row(3, "Odd", "Z1", "Something else");
    QWidget* f = open("frmFAcodes");
    ASSERT_EQ(cell(f, "FGrid", 2, 1), "Floor Code");  // after Asset Category/Stores
    clickRow(f, "FGrid", 2);
    EXPECT_EQ(text(f, "txtDistID"), "0");
    EXPECT_EQ(text(f, "txtCode"), "U1");
    EXPECT_EQ(text(f, "cmbCodeTypes"), "Unit Code");
    EXPECT_EQ(gridNames(f), QStringList{"Unit Code/Block A"});  // narrowed by the kind
    EXPECT_EQ(text(f, "AMButton(1)"), "Update");
    EXPECT_TRUE(need<QLineEdit>(f, "txtName")->isReadOnly());
    EXPECT_TRUE(need<QLineEdit>(f, "txtCode")->isReadOnly());

    pickKind(f, "Room Code");
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Updated"});
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', Name, Code, CodeType) FROM fa_codes WHERE AutoID = 0").toString(),
              "Block A|U1|Room Code");
    EXPECT_EQ(assetsfx::activity().last(), "Update fa_codes ID 0   dv Room Code");
    EXPECT_EQ(text(f, "AMButton(1)"), "Save");
    EXPECT_FALSE(need<QLineEdit>(f, "txtName")->isReadOnly());

    // A stored kind that is no entry: nothing chosen, and the update is refused.
    for (int r = 1; r < rows(f, "FGrid"); ++r)
        if (cell(f, "FGrid", r, 2) == "Odd") clickRow(f, "FGrid", r);
    EXPECT_EQ(text(f, "cmbCodeTypes"), "");
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList{"Select from the list first"});
    EXPECT_EQ(testdb::scalar("SELECT CodeType FROM fa_codes WHERE AutoID = 3").toString(), "Something else");

    click(f, "AMButton(0)");  // CLEAR: new mode, boxes editable
    EXPECT_EQ(text(f, "AMButton(1)"), "Save");
    EXPECT_EQ(text(f, "txtDistID"), "4");
}

// A second workstation takes AutoID 0 in a transaction still open: this one's insert waits, is refused
// by the key and keeps its entries; the next save takes 1.
TEST_F(FaCodes, TwoWorkstationsNeverStoreOneKey) {
    QWidget* f = open("frmFAItem");
    type(f, "txtName", "Lab");
    ASSERT_TRUE(testdb::whileAnotherHolds("INSERT INTO fa_codes (AutoID, Name) VALUES (0, 'other desk')", {},
                                          "INSERT INTO fa_codes", [&] { click(f, "AMButton(1)"); }));
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts().front().contains("Duplicate", Qt::CaseInsensitive));
    EXPECT_EQ(text(f, "txtName"), "Lab");
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::scalar("SELECT Name FROM fa_codes WHERE AutoID = 1").toString(), "Lab");
}

TEST_F(FaCodes, EscAndExitCloseWithoutAsking) {
    for (const char* form : {"frmFAcodes", "A1"}) {
        SCOPED_TRACE(form);
        QWidget* f = open(form);
        if (QString(form) == "frmFAcodes") type(f, "txtName", "unsaved");
        pressEsc(f, QString(form) == "A1" ? "AMButton(1)" : "txtName");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(ui::FormRegistry::openForms().contains(form));
        f = open(form);
        click(f, "AMButton(2)");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(ui::FormRegistry::openForms().contains(form));
        EXPECT_TRUE(ui::script::shown().empty());
    }
}

TEST_F(FaCodes, TheInventoryFormHasItsSixButtonsAndChangesNothing) {
    QWidget* f = open("A1");
    EXPECT_EQ(text(f, "Label1"), "INVENTORY");
    EXPECT_EQ(f->windowTitle(), "Form1");
    const QStringList tab{"AMButton(1)", "AMButton(0)", "AMButton(2)", "AMButton(3)", "AMButton(4)", "AMButton(5)"};
    const QStringList captions{"SAVE", "CLEAR", "EXIT", "PRV", "NEXT", "PRINT"};
    for (int i = 0; i < tab.size(); ++i) {
        EXPECT_EQ(text(f, tab[i]), captions[i]);
        if (i > 0) EXPECT_EQ(nextNamed(f, tab[i - 1]), tab[i]);
    }
    for (const char* b : {"AMButton(1)", "AMButton(0)", "AMButton(5)", "AMButton(3)", "AMButton(4)"}) click(f, b);
    EXPECT_TRUE(ui::FormRegistry::openForms().contains("A1"));
    EXPECT_TRUE(ui::script::shown().empty());
}

}  // namespace
