// The surgical store's vouchers and requisitions: numbering over both kinds, the line checks, the
// save refusals in each form's order, the stock they move, totals and line correction, stepping,
// against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "masters/ReportControl.h"
#include "platform/report/Page.h"
#include "platform/ui/MsgBox.h"
#include "stores/surgical/IssueDocument.h"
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
using surgical::IssueKind;

namespace {

const QString kSaveQ = "         Are You sure to save  record";
const QString kSaved = "         Record is saved";

QString row(const QString& sql, const QVariantList& params = {}) { return testdb::scalar(sql, params).toString(); }
QString stock(int code) { return row("SELECT Item_CurStock FROM items WHERE Item_Code=?", {code}); }

class SurgicalIssueTest : public SurgicalStoreTest {
protected:
    void SetUp() override {
        SurgicalStoreTest::SetUp();
        testdb::truncate({"trancation_master"});
        loadMasters();
    }
    void TearDown() override {
        form.reset();
        SurgicalStoreTest::TearDown();
    }
    QWidget* open(IssueKind kind) {
        form = std::make_unique<IssueDocument>(kind);
        form->show();
        QApplication::setActiveWindow(form.get());
        return form.get();
    }
    bool voucher() const { return form->objectName() == "Srg_Voucher"; }
    void header(const QString& type = "Out", const QString& client = "ALI RAZA") {
        pick(form.get(), "CmbTranscation", type);
        pick(form.get(), "CmbClients", client);
    }
    // A line: type, medicine, return status (for "In"), sale price (voucher), quantity, Enter.
    void addLine(const QString& type, const QString& medicine, const QString& qty, const QString& sale = "",
                 const QString& status = "") {
        QWidget* f = form.get();
        pick(f, "CmbItemType", type);
        pick(f, "CmbDescption", medicine);
        if (!status.isEmpty()) pick(f, "CmbReturnType", status);
        if (voucher()) ui::drive::type(f, "txtSalePrice", sale);
        ui::drive::type(f, "txtQty", qty);
        pressEnter(f, "txtQty");
    }
    void money() {
        if (!voucher()) return;
        ui::drive::type(form.get(), "txtBillDisc", "0");
        ui::drive::type(form.get(), "txtCash", "0");
    }
    void save(int answer = ui::vbYes) {
        ui::script::answer(answer);
        click(form.get(), "cmdSAVE");
        // The voucher's receipt opens in a window of its own; the user closes it and comes back.
        if (auto* c = form->findChild<masters::ReportControl*>("TransPrint"))
            if (c->previewWindow()) c->previewWindow()->close();
        QApplication::processEvents();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
    }
    int state(const char* what) { return ui::drive::state(form.get(), form->objectName(), what).toInt(); }
    static void storeDocument(int id, const QString& kind, const QString& serial) {
        sideExec("INSERT INTO trancation_master (Trans_ID, Trans_Type, ClientName, PatSrNo, VRTypes) VALUES "
                 "(?,'Out','ALI RAZA',?,?)",
                 {id, serial, kind});
    }
    std::unique_ptr<IssueDocument> form;
};

TEST_F(SurgicalIssueTest, BothKindsShareOneNumberSeriesStartingAt1000) {
    QWidget* f = open(IssueKind::Requisition);
    EXPECT_EQ(f->windowTitle(), "Requisition");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1000");
    EXPECT_EQ(cell(f, "FGrid", 0, 10), "ItmCode");
    EXPECT_FALSE(shown(f, "txtSalePrice"));
    EXPECT_FALSE(shown(f, "txtTotalAmount"));
    EXPECT_EQ(text(f, "txtBillDisc"), "0");
    header();
    addLine("TABLETS", "PANADOL 500MG", "5");
    ui::drive::type(f, "txtSrNo", "R-1");
    save();
    EXPECT_EQ(ui::script::texts(), QStringList({kSaveQ, kSaved}));
    EXPECT_EQ(row("SELECT CONCAT_WS('|',Trans_ID,VRTypes,BillAmount,Disc,NetAmount,Cash,Credit,Bedno,History,WardNo) "
                  "FROM trancation_master"),
              "1000|Requisition|10|0|10|0|10|||");
    EXPECT_EQ(row("SELECT CONCAT_WS('|',Rate,Pur_Rate,Amount,Qty) FROM trancation_detail"), "2|2|10|5");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1001");
    form.reset();
    f = open(IssueKind::Voucher);
    EXPECT_EQ(f->windowTitle(), "Vouchers");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1001");
    EXPECT_EQ(cell(f, "FGrid", 0, 10), "item Code");
}

TEST_F(SurgicalIssueTest, EachLineCheckRefusesAndLeavesTheGridAsItWas) {
    struct Case {
        const char* what;
        IssueKind kind;
        const char* type;    // "" for none picked
        const char* client;  // "" for none picked
        const char* sale;
        const char* status;
        const char* message;  // "" for added
    } const cases[] = {
        {"no type", IssueKind::Voucher, "", "ALI RAZA", "3", "", "Plz Select Transcation Type firstly"},
        {"sale below purchase", IssueKind::Voucher, "Out", "ALI RAZA", "1.5", "", "Invalid Rate "},
        {"sale equal purchase", IssueKind::Voucher, "Out", "ALI RAZA", "2", "", ""},
        {"no client", IssueKind::Voucher, "Out", "", "3", "", "Plz Select Client Name firstly"},
        {"In without status", IssueKind::Voucher, "In", "ALI RAZA", "3", "", "Please Select return type"},
        {"letters in sale price", IssueKind::Voucher, "Out", "ALI RAZA", "x", "", "Invalid Rate "},
        {"empty sale price", IssueKind::Voucher, "Out", "ALI RAZA", "", "", "Invalid Rate "},
        {"no type", IssueKind::Requisition, "", "ALI RAZA", "", "", "Plz Select Transcation Type firstly"},
        {"no client", IssueKind::Requisition, "Out", "", "", "", "Plz Select Client Name firstly"},
        {"In without status", IssueKind::Requisition, "In", "ALI RAZA", "", "", "Please Select return type"},
        {"In with status", IssueKind::Requisition, "In", "ALI RAZA", "", "NonServiceable", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.kind == IssueKind::Voucher ? "voucher" : "requisition", c.what).toStdString());
        QWidget* f = open(c.kind);
        if (*c.type) pick(f, "CmbTranscation", c.type);
        if (*c.client) pick(f, "CmbClients", c.client);
        ui::script::clear();
        addLine("TABLETS", "PANADOL 500MG", "4", c.sale, c.status);
        EXPECT_EQ(ui::script::texts(), *c.message ? QStringList({c.message}) : QStringList());
        EXPECT_EQ(state("LineCount"), *c.message ? 0 : 1);
        form.reset();
    }
    // "Invalid Entery" and "Duplicate Entery Found", and the header locked from the first line.
    QWidget* f = open(IssueKind::Voucher);
    header();
    ui::script::clear();
    addLine("TABLETS", "PANADOL 500MG", "", "3");
    EXPECT_EQ(ui::script::texts(), QStringList({"Invalid Entery"}));
    // The header is locked once the header checks pass, before the line's own.
    EXPECT_FALSE(enabled(f, "Frame2"));
    addLine("TABLETS", "PANADOL 500MG", "4", "3");
    ui::script::clear();
    addLine("TABLETS", "PANADOL 500MG", "1", "3");
    EXPECT_EQ(ui::script::texts(), QStringList({"Duplicate Entery Found"}));
    EXPECT_EQ(state("LineCount"), 1);
    // A quantity above the shown stock only warns.
    addLine("TABLETS", "BRUFEN 400MG", "60", "5");
    EXPECT_EQ(state("LineCount"), 2);
    click(f, "cmdClear");  // answered Yes by default
    EXPECT_TRUE(enabled(f, "Frame2"));
}

TEST_F(SurgicalIssueTest, SaveRefusalsComeInEachFormsOrderAndWriteNothing) {
    storeDocument(900, "Requisition", "TAKEN");
    struct Case {
        const char* what;
        IssueKind kind;
        const char* serial;
        bool lines;
        bool navigation;
        const char* message;
    } const cases[] = {
        {"serial of a requisition", IssueKind::Voucher, "TAKEN", true, false, "Sr no is already exit"},
        {"no lines", IssueKind::Voucher, "V-1", false, false, "Please enter all information"},
        {"empty serial", IssueKind::Voucher, "", true, false, "Sr No must Required"},
        {"empty serial and no lines", IssueKind::Voucher, "", false, false, "Please enter all information"},
        {"navigation", IssueKind::Voucher, "V-1", true, true, "Sorry , Transcation can not update"},
        {"serial taken", IssueKind::Requisition, "TAKEN", true, false, "Sr no is already exit"},
        {"empty serial and no lines", IssueKind::Requisition, "", false, false, "Sr No must Required"},
        {"no lines", IssueKind::Requisition, "R-1", false, false, "Please enter all information"},
        {"navigation", IssueKind::Requisition, "R-1", true, true, "Sorry , Transcation can not update"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.kind == IssueKind::Voucher ? "voucher" : "requisition", c.what).toStdString());
        QWidget* f = open(c.kind);
        header();
        if (c.lines) addLine("TABLETS", "PANADOL 500MG", "4", "3");
        money();
        ui::drive::type(f, "txtSrNo", c.serial);
        if (c.navigation) tick(f, "ChkNavigation", true);
        ui::script::clear();
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList({c.message}));
        EXPECT_EQ(ui::script::shown().back().title, "Velkor");
        EXPECT_EQ(testdb::count("trancation_master"), 1);
        EXPECT_EQ(testdb::count("trancation_detail"), 0);
        EXPECT_EQ(stock(1000), "20");
        form.reset();
    }
    // A failed serial lookup counts as taken.
    QWidget* f = open(IssueKind::Voucher);
    header();
    addLine("TABLETS", "PANADOL 500MG", "4", "3");
    money();
    ui::drive::type(f, "txtSrNo", "V-9");
    {
        testdb::Renamed gone("trancation_master", "PatSrNo");
        ui::script::clear();
        click(f, "cmdSAVE");
    }
    EXPECT_EQ(ui::script::texts(), QStringList({"Sr no is already exit"}));
}

// The quantity moves the medicine's stock: "1,000" or "1,5" was stored (and moved it) as its leading
// 1. Refused at the line with the form's message, it never reaches the save; a discount or cash that
// is no plain number stops the voucher's save.
TEST_F(SurgicalIssueTest, ATypedNumberThatIsNoPlainNumberIsRefusedAndMovesNoStock) {
    const struct {
        IssueKind kind;
        const char* qty;
        const char* sale;
        const char* cash;
        const char* atLine;  // "" : the line is entered
        const char* atSave;
    } cases[] = {
        {IssueKind::Voucher, "1,000", "3", "0", "Invalid Entery", "Please enter all information"},
        {IssueKind::Voucher, "1,5", "3", "0", "Invalid Entery", "Please enter all information"},
        // No check of the line covers the sale price: refused naming its box.
        {IssueKind::Voucher, "2", "3,5", "0", "Sale Price must be a number: \"3,5\" is not one.",
         "Please enter all information"},
        {IssueKind::Voucher, "2", "3e", "0", "Sale Price must be a number: \"3e\" is not one.",
         "Please enter all information"},
        {IssueKind::Voucher, "2", "3", "1,0", "", "Please enter all information"},
        {IssueKind::Voucher, "2", "3", "1e400", "", "Please enter all information"},
        {IssueKind::Requisition, "1,000", "", "0", "Invalid Entery", "Please enter all information"},
        {IssueKind::Requisition, "1,5", "", "0", "Invalid Entery", "Please enter all information"},
        {IssueKind::Requisition, "(3)", "", "0", "Invalid Entery", "Please enter all information"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3 %4")
                         .arg(c.kind == IssueKind::Voucher ? "voucher" : "requisition", c.qty, c.sale, c.cash)
                         .toStdString());
        QWidget* f = open(c.kind);
        header();
        ui::script::clear();
        addLine("TABLETS", "PANADOL 500MG", c.qty, c.sale);
        EXPECT_EQ(ui::script::texts(), *c.atLine ? QStringList({c.atLine}) : QStringList());
        EXPECT_EQ(state("LineCount"), *c.atLine ? 0 : 1);
        if (QString(c.atLine).startsWith("Sale Price")) {
            EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
            EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(f, "txtSalePrice"));
        }
        money();
        if (voucher()) ui::drive::type(f, "txtCash", c.cash);
        ui::drive::type(f, "txtSrNo", "S-1");
        ui::script::clear();
        save();
        EXPECT_EQ(ui::script::texts(), QStringList({c.atSave}));
        EXPECT_EQ(testdb::count("trancation_master"), 0);
        EXPECT_EQ(testdb::count("trancation_detail"), 0);
        EXPECT_EQ(stock(1000), "20") << "no stock moved";
        form.reset();
    }
    // Typed plainly, with blanks around: stored as typed, net and credit from those numbers.
    QWidget* f = open(IssueKind::Voucher);
    header();
    addLine("TABLETS", "PANADOL 500MG", "2", "3");
    ui::drive::type(f, "txtBillDisc", " 0.5");
    ui::drive::type(f, "txtCash", "4 ");
    ui::drive::type(f, "txtSrNo", "S-1");
    ui::script::clear();
    save();
    EXPECT_EQ(ui::script::texts().mid(0, 2), QStringList({kSaveQ, kSaved}));
    EXPECT_EQ(row("SELECT CONCAT_WS('|',BillAmount,Disc,NetAmount,Cash,Credit) FROM trancation_master"), "6|0.5|5.5|4|1.5");
    EXPECT_EQ(stock(1000), "18");
}

TEST_F(SurgicalIssueTest, SavedVouchersMoveTheStockUpForInAndDownForOut) {
    QWidget* f = open(IssueKind::Voucher);
    header("In", "SURGICAL WARD");
    addLine("TABLETS", "PANADOL 500MG", "5", "3", "Serviceable");
    addLine("TABLETS", "BRUFEN 400MG", "3", "4", "NonServiceable");
    ui::drive::type(f, "txtBillDisc", "2");
    ui::drive::type(f, "txtCash", "20");
    ui::drive::type(f, "txtSrNo", "P-1");
    ui::drive::type(f, "txtBedNo", "B7");
    ui::drive::type(f, "txtHistoryNo", "H 9");
    ui::drive::type(f, "TxtWardNo", "W'2");
    ui::drive::type(f, "txtComents", "returned");
    save();
    EXPECT_EQ(ui::script::texts().mid(0, 2), QStringList({kSaveQ, kSaved}));
    EXPECT_EQ(stock(1000), "25");
    EXPECT_EQ(stock(1002), "53");
    EXPECT_EQ(row("SELECT CONCAT_WS('|',Trans_ID,DATE(Trans_Date)=CURDATE(),Trans_Type,ClientName,BillAmount,Disc,"
                  "NetAmount,Cash,Credit,Coments,EnteryBy,PatSrNo,Bedno,History,WardNo,VRTypes) FROM trancation_master"),
              QString("1000|1|In|SURGICAL WARD|27|2|25|20|5|returned|%1|P-1|B7|H 9|W'2|Voucher").arg(kUser));
    EXPECT_EQ(row("SELECT GROUP_CONCAT(CONCAT_WS(',',SrNo,ItemType,Descrption,Item_Unit,Stock,RtType,Rate,Qty,Amount,"
                  "Pur_Rate,ItemCode) ORDER BY SrNo SEPARATOR '|') FROM trancation_detail"),
              "1,TABLETS,PANADOL 500MG,STRIP,120,Serviceable,3,5,15,2,1000|"
              "2,TABLETS,BRUFEN 400MG,STRIP,50,NonServiceable,4,3,12,3,1002");
    EXPECT_EQ(state("PrintNo"), 1000);
    EXPECT_EQ(text(f, "txtRecepitNo"), "1001");

    // "Out" lowers it, below zero too; the return status is dropped on leaving the list.
    header("Out");
    pick(f, "CmbReturnType", "Serviceable");
    ui::drive::type(f, "txtSalePrice", "");  // the focus leaves the list
    EXPECT_EQ(text(f, "CmbReturnType"), "");
    addLine("TABLETS", "BRUFEN 400MG", "60", "4");
    money();
    ui::drive::type(f, "txtSrNo", "P-2");
    save();
    EXPECT_EQ(stock(1002), "-7");
    EXPECT_EQ(row("SELECT RtType FROM trancation_detail WHERE MainTrans_ID=1001"), "");
}

TEST_F(SurgicalIssueTest, TotalsAndLineCorrection) {
    QWidget* f = open(IssueKind::Voucher);
    struct Case {
        const char* disc;
        const char* cash;
        const char* net;
        const char* credit;
    } const cases[] = {{"50", "400", "-50", "-450"}, {"", "", "0", "0"}, {"1.5", "x", "-1.5", "-1.5"}};
    for (const Case& c : cases) {
        ui::drive::type(f, "txtBillDisc", c.disc);
        ui::drive::type(f, "txtCash", c.cash);
        EXPECT_EQ(text(f, "txtNetTotal"), c.net);
        EXPECT_EQ(text(f, "txtCredit"), c.credit);
    }
    header();
    addLine("TABLETS", "PANADOL 500MG", "2", "3");
    addLine("SYRUPS", "CALPOL SYRUP", "1", "90");
    addLine("TABLETS", "BRUFEN 400MG", "4", "5");
    EXPECT_EQ(text(f, "txtTotalAmount"), "116");
    const QStringList second = rowTexts(f, "FGrid", 2);
    ui::script::clear();
    click(f, "CmdDeleteRow");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Row Firstly"}));
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(state("EditFlag"), 1);
    EXPECT_EQ(text(f, "txtTotalAmount"), "26");
    EXPECT_EQ(text(f, "txtSalePrice"), "90");
    pressEnter(f, "txtQty");
    EXPECT_EQ(rowTexts(f, "FGrid", 2), second);
    EXPECT_EQ(text(f, "txtTotalAmount"), "116");
    dblClickRow(f, "FGrid", 2);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(state("LineCount"), 2);
    EXPECT_EQ(cell(f, "FGrid", 2, 0), "2");
    EXPECT_EQ(cell(f, "FGrid", 2, 2), "BRUFEN 400MG");
    EXPECT_EQ(text(f, "txtTotalAmount"), "26");
}

TEST_F(SurgicalIssueTest, SteppingStaysWithinTheFormsOwnKind) {
    storeDocument(1000, "Voucher", "a");
    storeDocument(1001, "Requisition", "b");
    storeDocument(1002, "Voucher", "c");
    QWidget* f = open(IssueKind::Voucher);
    EXPECT_EQ(text(f, "txtRecepitNo"), "1003");
    click(f, "LastOne");
    EXPECT_TRUE(checked(f, "ChkNavigation"));
    EXPECT_EQ(text(f, "cmdSAVE"), "Update");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1002");
    click(f, "LastOne");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1000");
    click(f, "Next1");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1002");
    click(f, "Next1");
    // Past the newest nothing is found and the box is left empty; the next press starts again.
    EXPECT_EQ(text(f, "txtRecepitNo"), "");
    click(f, "Next1");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1000");
    // From a box that holds no number, as from an empty one: "1002,5" is not 1002.
    ui::drive::type(f, "txtRecepitNo", "1002,5");
    click(f, "LastOne");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1002");
    ui::drive::type(f, "txtRecepitNo", "1000,5");
    click(f, "Next1");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1000");
    tick(f, "ChkNavigation", false);
    EXPECT_EQ(text(f, "cmdSAVE"), "Save");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1003");
    form.reset();
    f = open(IssueKind::Requisition);
    click(f, "LastOne");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1001");
    click(f, "LastOne");
    EXPECT_EQ(text(f, "txtRecepitNo"), "");
    click(f, "LastOne");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1001");
}

TEST_F(SurgicalIssueTest, ADocumentIsFoundByItsNumberOrSerialOnEitherForm) {
    QWidget* f = open(IssueKind::Voucher);
    header("In", "SURGICAL WARD");
    addLine("TABLETS", "PANADOL 500MG", "5", "3", "Serviceable");
    ui::drive::type(f, "txtBillDisc", "1");
    ui::drive::type(f, "txtCash", "4");
    ui::drive::type(f, "txtSrNo", "P-1");
    ui::drive::type(f, "txtBedNo", "B7");
    ui::drive::type(f, "txtComents", "note");
    save();
    sideExec("UPDATE trancation_master SET NetAmount = 99 WHERE Trans_ID = 1000");
    sideExec("INSERT INTO trancation_master (Trans_ID, Trans_Type, ClientName, PatSrNo, VRTypes) VALUES "
             "(1001,'Out','ALI RAZA','R-1','Requisition')");
    struct Case {
        const char* what;
        IssueKind kind;
        const char* box;
        const char* value;
        const char* number;  // "" for none found
        int lines;
    } const cases[] = {
        {"voucher by number", IssueKind::Voucher, "txtRecepitNo", "1000", "1000", 1},
        {"voucher by serial", IssueKind::Voucher, "txtSrNo", "P-1", "1000", 1},
        {"voucher on the requisition form", IssueKind::Requisition, "txtRecepitNo", "1000", "1000", 1},
        {"requisition without lines", IssueKind::Voucher, "txtSrNo", "R-1", "1001", 0},
        {"no such number", IssueKind::Voucher, "txtRecepitNo", "4711", "", 0},
        // The number as typed: never the document of its leading digits.
        {"blanks around the number", IssueKind::Voucher, "txtRecepitNo", " 1000 ", "1000", 1},
        {"a decimal comma", IssueKind::Voucher, "txtRecepitNo", "1000,5", "", 0},
        {"a fraction", IssueKind::Requisition, "txtRecepitNo", "1000.5", "", 0},
        {"past a double", IssueKind::Voucher, "txtRecepitNo", "1e400", "", 0},
        {"no such serial", IssueKind::Requisition, "txtSrNo", "X-9", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f = open(c.kind);
        if (QString(c.box) == "txtRecepitNo") tick(f, "ChkNavigation", true);
        ui::script::clear();
        ui::drive::type(f, c.box, c.value);
        pressEnter(f, c.box);
        // A number that is none is refused naming the box; the form empties as for no document.
        const QString value = c.value;
        QStringList refusal;
        if (value == "1000,5" || value == "1000.5")
            refusal << "Receipt No must be a whole number: \"" + value + "\" is not one.";
        else if (value == "1e400")
            refusal << "Receipt No must be a whole number from -2147483648 to 2147483647: \"1e400\" is not one.";
        EXPECT_EQ(ui::script::texts(), refusal);
        EXPECT_EQ(text(f, "txtRecepitNo"), c.number);
        EXPECT_EQ(state("LineCount"), c.lines);
        if (QString(c.number) == "1000") {
            EXPECT_EQ(text(f, "CmbTranscation"), "In");
            EXPECT_EQ(text(f, "CmbClients"), "SURGICAL WARD");
            EXPECT_EQ(text(f, "txtNetTotal"), "14");  // recomputed while the boxes fill
            EXPECT_EQ(text(f, "txtCredit"), "10");
            EXPECT_EQ(text(f, "txtSrNo"), "P-1");
            EXPECT_EQ(text(f, "txtBedNo"), "B7");
            EXPECT_EQ(text(f, "txtComents"), "note");
            EXPECT_EQ(cell(f, "FGrid", 1, 2), "PANADOL 500MG");
            if (c.kind == IssueKind::Voucher) EXPECT_EQ(state("PrintNo"), 1000);
            // Saving a loaded document is refused by its own serial.
            ui::script::clear();
            click(f, "cmdSAVE");
            EXPECT_EQ(ui::script::texts(), QStringList({"Sr no is already exit"}));
        }
        if (QString(c.value) == "X-9") EXPECT_EQ(text(f, "txtSrNo"), "X-9");
        form.reset();
    }
}

TEST_F(SurgicalIssueTest, AFailingLineLeavesNothingAndANumberTakenMeanwhileMovesOn) {
    QWidget* f = open(IssueKind::Voucher);
    header();
    addLine("TABLETS", "PANADOL 500MG", "2", "3");
    addLine("TABLETS", "BRUFEN 400MG", "4", "5");
    money();
    ui::drive::type(f, "txtSrNo", "P-5");
    {
        FailingWrites failing("trancation_detail", FailingWrites::Insert, "NEW.SrNo = 2");
        ui::script::clear();
        save();
        ASSERT_EQ(ui::script::texts().size(), 2);
        EXPECT_TRUE(ui::script::texts()[1].contains("injected failure"));
    }
    EXPECT_EQ(testdb::count("trancation_master"), 0);
    EXPECT_EQ(testdb::count("trancation_detail"), 0);
    EXPECT_EQ(stock(1000), "20");
    // Another workstation saves 1000 meanwhile and moves Panadol too: this save takes 1001, without a
    // refusal.
    storeDocument(1000, "Requisition", "other");
    sideExec("UPDATE items SET Item_CurStock = Item_CurStock - 1 WHERE Item_Code = 1000");
    ui::script::clear();
    save();
    EXPECT_EQ(ui::script::texts().mid(0, 2), QStringList({kSaveQ, kSaved}));
    EXPECT_EQ(testdb::count("trancation_detail", "MainTrans_ID=1001"), 2);
    EXPECT_EQ(stock(1000), "17");
}

// A document found by its serial stands on the form under its own number. Saved under a new serial it
// was stored a second time under the next number with the same lines, moving their stock again.
TEST_F(SurgicalIssueTest, AShownDocumentSavedUnderANewSerialStoresNothing) {
    const struct {
        IssueKind stored;
        IssueKind form;
        const char* kind;
    } cases[] = {
        {IssueKind::Voucher, IssueKind::Voucher, "voucher"},
        {IssueKind::Requisition, IssueKind::Requisition, "requisition"},
        {IssueKind::Voucher, IssueKind::Requisition, "voucher"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.kind + QString(c.form == IssueKind::Voucher ? " on the voucher form" : " on the requisition form"))
                         .toStdString());
        testdb::truncate({"trancation_master", "trancation_detail"});
        storeDocument(1000, c.stored == IssueKind::Voucher ? "Voucher" : "Requisition", "S-1");
        sideExec("INSERT INTO trancation_detail (MainTrans_ID,SrNo,ItemType,Descrption,Item_Unit,Stock,RtType,Rate,Qty,"
                 "Amount,Pur_Rate,ItemCode) VALUES (1000,1,'TABLETS','PANADOL 500MG','STRIP',20,'',3,4,12,2,1000)");
        QWidget* f = open(c.form);
        ui::drive::type(f, "txtSrNo", "S-1");
        pressEnter(f, "txtSrNo");
        ASSERT_EQ(text(f, "txtRecepitNo"), "1000");
        ui::drive::type(f, "txtSrNo", "S-2");
        ui::script::clear();
        save();
        EXPECT_EQ(ui::script::texts(),
                  QStringList({kSaveQ, QString("The %1 shown, number 1000, is already saved; press Clear to enter a new one")
                                           .arg(c.kind)}));
        EXPECT_EQ(ui::script::shown().back().title, "Velkor");
        EXPECT_EQ(testdb::count("trancation_master"), 1);
        EXPECT_EQ(testdb::count("trancation_detail"), 1);
        EXPECT_EQ(stock(1000), "20") << "no stock moved";
        // The form keeps what it shows, the new serial too.
        EXPECT_EQ(text(f, "txtRecepitNo"), "1000");
        EXPECT_EQ(text(f, "txtSrNo"), "S-2");
        EXPECT_EQ(state("LineCount"), 1);
        // Cleared, the form offers the next number and saves a document of its own.
        click(f, "cmdClear");
        EXPECT_EQ(text(f, "txtRecepitNo"), "1001");
        header();
        addLine("TABLETS", "BRUFEN 400MG", "2", "5");
        money();
        ui::drive::type(f, "txtSrNo", "S-2");
        ui::script::clear();
        save();
        EXPECT_EQ(ui::script::texts().mid(0, 2), QStringList({kSaveQ, kSaved}));
        EXPECT_EQ(testdb::count("trancation_detail", "MainTrans_ID=1001"), 1);
        EXPECT_EQ(stock(1000), "20");
        form.reset();
    }
}

// The receipt reads its own voucher's rows under a bound number, in the control's own preview.
TEST_F(SurgicalIssueTest, PrintShowsTheVoucherReceiptOfThePrintNumber) {
    QWidget* f = open(IssueKind::Voucher);
    // Nothing saved or loaded and no number in the box: nothing to print.
    tick(f, "ChkNavigation", true);
    ui::drive::type(f, "txtRecepitNo", "");
    click(f, "CmdPrint");
    EXPECT_EQ(ui::script::texts(), QStringList({"There is no voucher to print"}));
    auto* control = f->findChild<masters::ReportControl*>("TransPrint");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->previewWindow(), nullptr);
    tick(f, "ChkNavigation", false);
    form.reset();

    f = open(IssueKind::Voucher);
    header("Out", "ALI RAZA");
    addLine("TABLETS", "PANADOL 500MG", "5", "3");
    addLine("TABLETS", "BRUFEN 400MG", "2", "4");
    money();
    ui::drive::type(f, "txtSrNo", "O'1");
    save();  // the receipt opens after the save
    sideExec("INSERT INTO trancation_master (Trans_ID, Trans_Type, ClientName, PatSrNo, VRTypes) VALUES "
             "(1001,'Out','OTHER','X-1','Voucher')");
    sideExec("INSERT INTO trancation_detail (MainTrans_ID, SrNo, Descrption, Qty) VALUES (1001, 1, 'OTHER LINE', 1)");
    ui::script::clear();
    ui::script::answer(ui::vbYes);
    click(f, "cmdClear");
    click(f, "CmdPrint");
    control = f->findChild<masters::ReportControl*>("TransPrint");
    ASSERT_NE(control->previewWindow(), nullptr);
    EXPECT_TRUE(control->previewWindow()->isMaximized());
    EXPECT_EQ(control->previewWindow()->windowTitle(), "");
    ASSERT_EQ(control->Selection.size(), 1);
    EXPECT_EQ(control->Selection.front().value.toInt(), 1000);
    QStringList lines, header;
    for (const report::Page& p : control->previewWindow()->viewer()->pages()) {
        for (const report::PlacedItem& it : p.named("fldDescrption")) lines << it.text;
        for (const report::PlacedItem& it : p.named("fldPatSrNo")) header << it.text;
        for (const report::PlacedItem& it : p.named("fldNetAmount")) header << it.text;
    }
    EXPECT_EQ(lines, QStringList({"PANADOL 500MG", "BRUFEN 400MG"}));
    EXPECT_EQ(header, QStringList({"O'1", "23.00"}));
    EXPECT_EQ(testdb::count("Printing", "1=1"), 0);
}

}  // namespace
