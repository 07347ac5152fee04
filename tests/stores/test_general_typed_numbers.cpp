// Numbers typed into the general store's documents are written only when the whole text is a number
// as this workstation types it (plain decimal). "1,000" and "1,5" are none: the leading-number
// reading took them as 1 and let the stock test pass, the old run time's grouping as 1000 and 15, and
// either was stored. Refused, nothing is written and no stock moves; a whole-number column is never
// given a rounded or clamped number.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <functional>

#include "core/startup/Session.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::row;
using storefx::sideExec;

namespace {

class TypedNumbers : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        testdb::truncate({"vouchermaster", "ac_vouchertypes", "str_gpmstr", "str_gpdetail"});
        storefx::loadItems();
        // Blue Pen (STN-0002): 10 in stock, purchase rate 100.
        sideExec("update str_subitems set opStk = 10 where srno = 1");
        sideExec("insert into ac_vouchertypes (atid, VDESC, Vtp, Dsable) values (1,'Inter Store Transfer','Transfer',0)");
    }
    static int lineCount(QWidget* f) { return state(f, "StoreLines", "LineCount").toInt(); }
    static QString blueStock() { return row("select PrcStk from str_subitems where srno = 1"); }
    static int documents() {
        return testdb::count("STR_Transcations") + testdb::count("str_transcations_detail");
    }
    static void save(QWidget* f) {
        ui::script::clear();
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
    }
};

// One of the four documents whose lines move stock: how a line of Blue Pen is entered (rate and
// purchase price where the form has them) and how the header is made ready for a save.
struct StoreForm {
    const char* form;
    std::function<void(QWidget*, const QString& qty, const QString& price)> line;
    std::function<void(QWidget*)> header;
};

void codeAndQuantity(QWidget* f, const QString& qty) {
    type(f, "txtitmcode", "STN-0002");
    pressEnter(f, "txtitmcode");
    type(f, "txtQty", qty);
    pressEnter(f, "txtQty");
}

void lineEnd(QWidget* f) {
    pressEnter(f, "txtSerialNo");
    type(f, "txtRemark", "");
    pressEnter(f, "txtRemark");
}

const StoreForm kForms[] = {
    {"Frm_STR_Requisiton",
     [](QWidget* f, const QString& qty, const QString&) {
         codeAndQuantity(f, qty);
         lineEnd(f);
     },
     [](QWidget* f) { pick(f, "CmbDepts", "WARD 3"); }},
    {"FRM_STR_TRANSFERS",
     [](QWidget* f, const QString& qty, const QString&) {
         codeAndQuantity(f, qty);
         lineEnd(f);
     },
     [](QWidget* f) {
         pick(f, "CmbDepts", "WARD 3");
         pick(f, "CmbTransCat", "INTER STORE TRANSFER");
     }},
    {"Frm_STR_Vouchers",
     [](QWidget* f, const QString& qty, const QString& price) {
         type(f, "txtitmcode", "STN-0002");
         pressEnter(f, "txtitmcode");
         type(f, "txtRate", price.isNull() ? QStringLiteral("120") : price);
         type(f, "txtQty", qty);
         pressEnter(f, "txtQty");
         lineEnd(f);
     },
     [](QWidget* f) {
         pick(f, "CmbDepts", "WARD 3");
         type(f, "txtSrNo", "B-7");
         pick(f, "cmbVcType", "Billed");
     }},
    {"Frm_STR_SRN",
     [](QWidget* f, const QString& qty, const QString& price) {
         type(f, "txtitmcode", "STN-0002");
         pressEnter(f, "txtitmcode");
         if (!price.isNull()) type(f, "txtPurcPrice", price);
         pressEnter(f, "txtPurcPrice");
         type(f, "txtQty", qty);
         pressEnter(f, "txtQty");
         pick(f, "cmbStatus", "Serviceable");
         lineEnd(f);
     },
     [](QWidget* f) { pick(f, "CmbDepts", "WARD 3"); }},
};

QWidget* openForm(const StoreForm& s) {
    QWidget* f = storefx::open(s.form);
    // The transfer's stock test is made for stock going out.
    if (QString(s.form) == "FRM_STR_TRANSFERS") pick(f, "CmbTransType", "Out");
    return f;
}

TEST_F(TypedNumbers, AQuantityThatIsNoPlainNumberNeverReachesTheDocumentOrTheStock) {
    // 10 in stock: every one of these passed the stock test as its leading 1 and stored another number.
    const char* quantities[] = {"1,000", "1,5", "10,0", "1 0", "1e400", "$5", "(3)"};
    for (const StoreForm& s : kForms) {
        for (const char* qty : quantities) {
            SCOPED_TRACE(std::string(s.form) + " " + qty);
            storefx::closeAll();
            QWidget* f = openForm(s);
            ui::script::clear();
            s.line(f, qty, QString());
            EXPECT_EQ(ui::script::texts(), QStringList({"Can not add row"}));
            EXPECT_EQ(lineCount(f), 0);
            s.header(f);
            save(f);
            EXPECT_EQ(documents(), 0);
            EXPECT_EQ(blueStock(), "0") << "no stock moved";
        }
    }
}

TEST_F(TypedNumbers, APlainQuantityIsWrittenAsTypedAndTheStockTestReadsThatNumber) {
    const struct {
        const char* qty;
        bool entered;
        const char* stored;
    } cases[] = {
        {"10", true, "10"},      // the whole stock
        {" 2.5 ", true, "2.5"},  // a fraction in the DOUBLE column, blanks around
        {"1E1", true, "10"},
        {"10.5", false, ""},     // past the stock: the test reads 10.5, not 10
        {"11", false, ""},
    };
    for (const StoreForm& s : kForms) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(s.form) + " " + c.qty);
            testdb::truncate({"STR_Transcations", "str_transcations_detail"});
            sideExec("update str_subitems set PrcStk = 0 where srno = 1");  // the last save's recount undone
            storefx::closeAll();
            QWidget* f = openForm(s);
            ui::script::clear();
            s.line(f, c.qty, QString());
            const bool stockTested = QString(s.form) != "Frm_STR_SRN";
            if (!c.entered && stockTested) {
                EXPECT_EQ(ui::script::texts(), QStringList({"Stock is not avialable"}));
                EXPECT_EQ(lineCount(f), 0);
                continue;
            }
            ASSERT_EQ(lineCount(f), 1) << ui::script::texts().join(" / ").toStdString();
            s.header(f);
            save(f);
            EXPECT_EQ(row("select group_concat(AcpQty) from str_transcations_detail"),
                      c.entered ? c.stored : QString::number(QString(c.qty).toDouble()));
        }
    }
}

// A line's amount is its rate times its quantity as the form shows it: 0.1 x 3 shows 0.3 and is
// stored 0.3, never 0.30000000000000004, so a sum over the column is that of the shown amounts.
TEST_F(TypedNumbers, ALinesAmountIsStoredAsTheFormShowsIt) {
    // The requisition's rate is the item's purchase rate; the sale voucher's may not be below it.
    sideExec("update str_subitems set PurchaseRate = 0.1 where srno = 1");
    for (const StoreForm& s : {kForms[0], kForms[2], kForms[3]}) {
        SCOPED_TRACE(s.form);
        testdb::truncate({"STR_Transcations", "str_transcations_detail"});
        sideExec("update str_subitems set PrcStk = 0 where srno = 1");
        storefx::closeAll();
        QWidget* f = openForm(s);
        ui::script::clear();
        s.line(f, "3", "0.1");
        ASSERT_EQ(lineCount(f), 1) << ui::script::texts().join(" / ").toStdString();
        if (QString(s.form) == "Frm_STR_Vouchers") {
            EXPECT_EQ(text(f, "txtTotalAmnt"), "0.3");
        }
        s.header(f);
        save(f);
        EXPECT_EQ(row("select concat_ws('|', RATE, Amnt, Amnt = 0.3) from str_transcations_detail"), "0.1|0.3|1");
    }
}

// The sale voucher's rate passed the purchase-rate test as its leading 150, and the return note's price
// is not tested at entry; both were stored as 1505 and 75, and later refused by the data layer in its
// own words. The rate is now refused at the line, naming its box; the price at the save, naming the
// line and the column, before anything is written.
TEST_F(TypedNumbers, ATypedPriceOrRateThatIsNoPlainNumberIsRefusedNamingItsBoxOrLine) {
    const struct {
        const StoreForm& form;
        const char* price;
        const char* atLine;  // the refusal of the line, or none: the line is entered
        const char* atSave;
    } cases[] = {
        {kForms[2], "150,5", "Rate must be a number: \"150,5\" is not one.", nullptr},
        {kForms[2], "1e400", "Rate must be a number it can hold: \"1e400\" is past its range.", nullptr},
        {kForms[3], "7,5", nullptr, "Pur Price of line 1 must be a number: \"7,5\" is not one. Nothing was saved."},
        {kForms[3], "1,000", nullptr,
         "Pur Price of line 1 must be a number: \"1,000\" is not one. Nothing was saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form.form) + " " + c.price);
        storefx::closeAll();
        QWidget* f = openForm(c.form);
        ui::script::clear();
        c.form.line(f, "1", c.price);
        if (c.atLine) {
            EXPECT_EQ(ui::script::texts(), QStringList({c.atLine}));
            EXPECT_EQ(lineCount(f), 0);
            EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "txtRate"));
        } else {
            ASSERT_EQ(lineCount(f), 1);
            c.form.header(f);
            save(f);
            ASSERT_FALSE(ui::script::texts().isEmpty());
            EXPECT_EQ(ui::script::texts().last(), c.atSave);
            EXPECT_EQ(lineCount(f), 1) << "the line stays for correcting";
        }
        EXPECT_EQ(documents(), 0);
        EXPECT_EQ(blueStock(), "0");
    }
}

// A document's number or serial typed to find it is a key: a text that is no whole number finds no
// document, and is refused naming the box. The old reading took "2," and "0,002" as 2 (a thousands
// separator) and "1,5" as 15.
TEST_F(TypedNumbers, ADocumentNumberThatIsNoWholeNumberFindsNoDocument) {
    const struct {
        const char* form;
        const char* type;
    } documents[] = {{"Frm_STR_Requisiton", "SIN"}, {"FRM_STR_TRANSFERS", "Out"}, {"Frm_STR_Vouchers", "VC"},
                     {"Frm_STR_SRN", "SRN"}};
    for (const auto& d : documents) {
        SCOPED_TRACE(d.form);
        testdb::truncate({"STR_Transcations", "str_transcations_detail"});
        sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,RefNo) values (2,2,?,?,'R-2')",
                 {d.type, storefx::kStore});
        sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,itemDesc,AcpQty,IOT) values "
                 "(2,1,'STN-0002','Blue Pen',1,'O')");
        storefx::closeAll();
        QWidget* f = openForm(StoreForm{d.form, {}, {}});
        for (const char* typed : {"2,", "0,002", "2.5", "2,0", "1e400", "2x"}) {
            SCOPED_TRACE(typed);
            ui::script::clear();
            type(f, "txtRecSrnO", typed);
            pressEnter(f, "txtRecSrnO");
            EXPECT_EQ(lineCount(f), 0);
            EXPECT_EQ(text(f, "txtRefrence"), "");
            const QString why = QString(typed) == "1e400" ? " from -2147483648 to 2147483647" : "";
            EXPECT_EQ(ui::script::texts(),
                      QStringList{"Receipt serial must be a whole number" + why + ": \"" + typed + "\" is not one."});
        }
        ui::script::clear();
        for (const char* typed : {"2", " 2 ", "2.0"}) {
            SCOPED_TRACE(typed);
            type(f, "txtRecSrnO", typed);
            pressEnter(f, "txtRecSrnO");
            EXPECT_EQ(lineCount(f), 1);
            EXPECT_EQ(text(f, "txtRefrence"), "R-2");
        }
    }
}

// ---- the gate pass: its period is an INT column, its quantity a DOUBLE one ----

class GatePassNumbers : public TypedNumbers {
protected:
    static QWidget* open() { return storefx::open("Frm_STR_Gatepass"); }
    static void fill(QWidget* f, const QString& period, const QString& qty) {
        pick(f, "CmbType", "Returnable");
        type(f, "txtMr", "Aslam Khan");
        pick(f, "CmbVenu", "WARD 3");
        pick(f, "CmbFor", "Repariing");
        type(f, "txtpriod", period);
        pick(f, "CmbPeriod", "DAYS");
        type(f, "cmbItems", "A4 Paper");
        pick(f, "cmbUnit", "NOS");
        type(f, "txtQty", qty);
        pick(f, "cmbStatus", "NEW");
        type(f, "txtRemark", "");
        pressEnter(f, "txtRemark");
    }
};

TEST_F(GatePassNumbers, APeriodOrQuantityThatItsColumnCannotHoldAsTypedIsRefusedNamingTheBox) {
    const struct {
        const char* period;
        const char* qty;
        const char* said;  // the start of the refusal; empty: saved
        const char* stored;
    } cases[] = {
        {"2.5", "1", "Period must be a whole number: \"2.5\" is not one. Nothing was saved.", ""},
        {"99999999999", "1",
         "Period must be a whole number from -2147483648 to 2147483647: \"99999999999\" is not one. Nothing was saved.",
         ""},
        {"1,5", "1", "Period must be a whole number: \"1,5\" is not one. Nothing was saved.", ""},
        {"1,000", "1", "Period must be a whole number: \"1,000\" is not one. Nothing was saved.", ""},
        {"3", "1,5", "Quantity of line 1 must be a number: \"1,5\" is not one. Nothing was saved.", ""},
        {"3", "1,000", "Quantity of line 1 must be a number: \"1,000\" is not one. Nothing was saved.", ""},
        {"3", "1e400", "Quantity of line 1 must be a number it can hold: \"1e400\" is past its range.", ""},
        // Whole and within range: as typed.
        {"2147483647", "2.5", "", "2147483647|2.5"},
        {"2.0", "1", "", "2|1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.period) + " / " + c.qty);
        testdb::truncate({"str_gpmstr", "str_gpdetail"});
        storefx::closeAll();
        QWidget* f = open();
        fill(f, c.period, c.qty);
        ui::script::clear();
        click(f, "cmdSAVE");
        ASSERT_EQ(ui::script::texts().size(), 1);
        if (*c.said) {
            EXPECT_TRUE(ui::script::texts()[0].startsWith(QString::fromUtf8(c.said)))
                << ui::script::texts()[0].toStdString();
            EXPECT_EQ(testdb::count("str_gpmstr"), 0);
            EXPECT_EQ(testdb::count("str_gpdetail"), 0);
            EXPECT_TRUE(enabled(f, "cmdSAVE"));
            EXPECT_EQ(text(f, "txtpriod"), c.period) << "the form keeps what was typed";
        } else {
            EXPECT_EQ(ui::script::texts()[0], "         Record is saved");
            EXPECT_EQ(row("select concat_ws('|', m.Prid, d.Qty) from str_gpmstr m join str_gpdetail d on d.MainSrNo = m.MnSr"),
                      c.stored);
        }
    }
}

}  // namespace
