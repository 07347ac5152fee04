// The bio-data correction driven as an administrator and an admission clerk would: the look-up and
// its refusals, the update with its history row, the name carried to the laboratory reports and
// advance receipts, a failure part-way that leaves nothing stored, the admission forms' variant, and
// the laboratory block of a token.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <optional>
#include <utility>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace ui::drive;
using outdoorfx::sideExec;

namespace {

const QString kAdmin = "Pat_BioDataAdmin";
const QString kAdmission = "Pat_BioDataUpd";
const QString kQuestion = "         Are You sure to Update  record";
const QString kAdminWords = " in procedure InsrtUpdTable of Form Pat_BioDataAdmin";

// The boxes the look-up fills, in the form's filling order.
const char* const kFields[] = {"txtPName", "txtSO", "txtNID", "txtPage", "txtAdress", "txtPhone", "txtMobile",
                               "txtHisHon", "txtRemarks", "TxtRegOn", "cmbSex", "cmbAge", "CmbWDS"};

QStringList shownFields(QWidget* f) {
    QStringList out;
    for (const char* n : kFields) out << text(f, n);
    return out;
}
const QStringList kEmpty = [] {
    QStringList e;
    for (int i = 0; i < 13; ++i) e << (i == 10 ? "Female" : "");  // the sex list keeps its first entry
    return e;
}();

QVariant value(const QString& sql, const QVariantList& params = {}) { return testdb::scalar(sql, params); }

QStringList activity() {
    QStringList out;
    data::Recordset rs;
    rs.Open("select Operations from loginprofile order by LgDate, LogID", core::MainConn);
    for (; !rs.eof(); rs.MoveNext()) out << rs[0].toString();
    return out;
}

// While it lives, every update of the table fails on the server.
class FailingUpdates {
public:
    explicit FailingUpdates(const QString& table) : table_(table) {
        sideExec("CREATE TRIGGER fail_update_" + table_ + " BEFORE UPDATE ON " + table_ +
                 " FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'");
    }
    ~FailingUpdates() { sideExec("DROP TRIGGER IF EXISTS fail_update_" + table_); }

private:
    QString table_;
};

class BioData : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        app::registerAllForms();
        outdoorfx::signIn({.user = "admin"});
        testdb::truncate({"patient_information_updated", "patient_adv", "lab_reportsmain"});
        outdoorfx::addPatient(1000, "Ali Raza", "Raza Khan");
        outdoorfx::addPatient(1001, "Sana Tariq");
        for (int p : {1000, 1001}) {
            sideExec("insert into patient_adv (HisNo, FRM) values (?, ?), (?, ?)",
                     {p, "old name", p, "old name"});
            sideExec("insert into lab_reportsmain (ReportID, Patid, PatInfo) values (?, ?, 'old name'), (?, ?, 'old name')",
                     {p * 10, p, p * 10 + 1, p});
        }
        ui::script::clear();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::script::clear();
        OutdoorTest::TearDown();
    }

    static QWidget* open(const QString& name) {
        QWidget* f = ui::FormRegistry::open(name);
        if (!f) throw std::runtime_error("not opened");
        return f;
    }
    static void lookUp(QWidget* f, const QString& number) {
        type(f, "txtPatid", number);
        pressEnter(f, "txtPatid");
    }
    // Update, answered Yes: the boxes shown after it.
    static QStringList update(QWidget* f) {
        ui::script::clear();
        ui::script::answer(ui::vbYes);
        click(f, "CmdSave");
        return ui::script::texts();
    }
    static void correctEveryField(QWidget* f, bool withName) {
        if (withName) type(f, "txtPName", "Ali Raza Khan");
        pick(f, "CmbWDS", "D / O");
        type(f, "txtSO", "Tariq Mahmood");
        type(f, "txtNID", "35202-1111111-9");
        type(f, "txtPage", "41");
        pick(f, "cmbAge", "Month");
        pick(f, "cmbSex", "Female");
        type(f, "txtAdress", "House 9, Model Town");
        type(f, "txtPhone", "042-111");
        type(f, "txtMobile", "0333-7654321");
        type(f, "txtRemarks", "name as on the card");
    }
    static QString stored(int patient, const char* column) {
        return value(QString("select %1 from Patient_Information where P_ID = ?").arg(column), {patient}).toString();
    }
    static QStringList names(const char* table, const char* column, const char* key, int patient) {
        QStringList out;
        data::Recordset rs;
        rs.Open(QString("select %1 from %2 where %3 = ? order by 1").arg(column, table, key), core::MainConn, {patient});
        for (; !rs.eof(); rs.MoveNext()) out << rs[0].toString();
        return out;
    }
};

TEST_F(BioData, TheHistoryTableHoldsTheCopiedColumnsWithThePatientTablesTypes) {
    const QString types = "select group_concat(concat(COLUMN_NAME, ' ', COLUMN_TYPE) order by COLUMN_NAME) "
                          "from information_schema.COLUMNS where TABLE_SCHEMA = database() and TABLE_NAME = ? "
                          "and COLUMN_NAME in ('P_ID','P_RegID','P_Name','WSD','P_Sof','P_NID','P_Age','P_AgeCal',"
                          "'P_Sex','P_Adress','P_Phone','P_Area','P_Coments','P_RegDate','Eby','Dsable','Mobile',"
                          "'PRemarks')";
    const QString history = value(types, {"patient_information_updated"}).toString();
    EXPECT_EQ(history.count(','), 17);
    EXPECT_EQ(history, value(types, {"Patient_Information"}).toString());
}

TEST_F(BioData, TheLookUpRefusesWhatIsNoNumberAndShowsTheStoredRowAsItStands) {
    sideExec("insert into Patient_Information (P_ID,P_RegID,P_Name,WSD,P_Sof,P_NID,P_Age,P_AgeCal,P_Sex,P_Adress,"
             "P_Phone,Eby,Dsable,Mobile,PRemarks,P_RegDate) values (1002,'OPD-1002','Omar','C / O','Zaid','-',7,"
             "'Weeks','Other','Lane 2','111','clerk',0,'0300-1','walk-in','2017-03-05 09:10:00')");
    const QStringList ali = {"Ali Raza", "Raza Khan", "35202-0000000-1", "30", "Street 5", "03001234567", "-",
                             "OPD-1000", "-", "", "Male", "Year", "S / O"};
    struct Case {
        const char* typed;
        QStringList message;
        QStringList fields;
    } cases[] = {
        {"", {"Enter Valid Registration ID"}, kEmpty},
        {"OPD-1000", {"Enter Valid Registration ID"}, kEmpty},
        // Grouped or with a decimal comma the number is none (patient 1000 for "1,000", 1002 for "100,2").
        {"1,000", {"Enter Valid Registration ID"}, kEmpty},
        {"100,2", {"Enter Valid Registration ID"}, kEmpty},
        {"999", {}, kEmpty},
        {"1000", {}, ali},
        {"1002", {}, {"Omar", "Zaid", "-", "7", "Lane 2", "111", "0300-1", "OPD-1002", "walk-in", "", "Other", "Weeks",
                      "C / O"}},
    };
    QWidget* f = open(kAdmin);
    EXPECT_EQ(f->windowTitle(), "Update Patient Biodata");
    EXPECT_EQ(text(f, "txtFomCaption"), "Update Patient Biodata");
    EXPECT_EQ(items(f, "cmbAge"), (QStringList{"Minute", "Hours", "Days", "Month", "Year"}));
    EXPECT_EQ(items(f, "CmbWDS"), (QStringList{"S / O", "D / O", "W / O"}));
    EXPECT_EQ(need<QLineEdit>(f, "txtPage")->maxLength(), 2);
    // The typed boxes take no more than their columns hold.
    for (const auto& [box, width] : {std::pair{"txtPName", 100}, {"txtPhone", 50}, {"txtMobile", 50}, {"txtRemarks", 250}})
        EXPECT_EQ(need<QLineEdit>(f, box)->maxLength(), width) << box;
    EXPECT_TRUE(need<QLineEdit>(f, "txtHisHon")->isReadOnly());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        lookUp(f, c.typed);
        EXPECT_EQ(ui::script::texts(), c.message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
            EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        }
        QStringList shown = shownFields(f);
        const QString regLine = shown[9];
        shown[9].clear();
        EXPECT_EQ(shown, c.fields);
        if (!c.fields[0].isEmpty()) {
            EXPECT_TRUE(regLine.endsWith(c.typed == QString("1000") ? " --> recep" : " --> clerk")) << regLine.toStdString();
            // any edit of the number empties the fields at once
            type(f, "txtPatid", QString(c.typed) + "0");
            EXPECT_EQ(shownFields(f), kEmpty);
        }
        ui::script::clear();
    }
}

TEST_F(BioData, ANullInAShownColumnStopsTheLookUpWithItsErrorAfterTheFieldsBeforeIt) {
    sideExec("update Patient_Information set P_NID = NULL where P_ID = 1000");
    QWidget* f = open(kAdmin);
    lookUp(f, "1000");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid use of Null"});
    EXPECT_EQ(ui::script::shown()[0].style, ui::vbOKOnly);
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
    EXPECT_EQ(text(f, "txtPName"), "Ali Raza");
    EXPECT_EQ(text(f, "txtSO"), "Raza Khan");
    EXPECT_EQ(text(f, "txtNID"), "");
    EXPECT_EQ(text(f, "txtHisHon"), "");
    EXPECT_EQ(update(f), (QStringList{kQuestion, "No patient is looked up: type the patient number and press Enter" + kAdminWords}));
    EXPECT_EQ(testdb::count("patient_information_updated"), 0);
}

TEST_F(BioData, AnAdminUpdateKeepsTheFormerRowAndCarriesTheNameToThisPatientOnly) {
    QWidget* f = open(kAdmin);
    lookUp(f, "1000");
    // No keeps everything
    ui::script::answer(ui::vbNo);
    click(f, "CmdSave");
    EXPECT_EQ(testdb::count("patient_information_updated"), 0);
    EXPECT_EQ(ui::script::shown()[0].title, "Update");
    EXPECT_EQ(ui::script::shown()[0].buttons(), ui::vbYesNo);

    correctEveryField(f, true);
    const QDateTime before = outdoorfx::serverNow();
    EXPECT_EQ(update(f), (QStringList{kQuestion, "Record is Updated"}));
    EXPECT_EQ(ui::script::shown()[1].title, "Velkor");
    EXPECT_EQ(shownFields(f), kEmpty);
    EXPECT_EQ(text(f, "txtPatid"), "1000");

    ASSERT_EQ(testdb::count("patient_information_updated"), 1);
    EXPECT_EQ(value("select concat_ws('|', P_ID, P_RegID, P_Name, WSD, P_Sof, P_NID, P_Age, P_AgeCal, P_Sex, P_Adress, "
                    "P_Phone, P_Area, Eby, Dsable, ifnull(Mobile, 'NULL'), ifnull(PRemarks, 'NULL'), UpdatedBy) "
                    "from patient_information_updated").toString(),
              "1000|OPD-1000|Ali Raza|S / O|Raza Khan|35202-0000000-1|30|Year|Male|Street 5|03001234567|CITY|recep|0|"
              "NULL|NULL|admin");
    const QDateTime at = value("select UpdOn from patient_information_updated").toDateTime();
    EXPECT_LE(qAbs(at.secsTo(before)), 5);
    EXPECT_EQ(value("select P_RegDate = (select P_RegDate from Patient_Information where P_ID = 1000) "
                    "from patient_information_updated").toInt(), 1);

    const QString row = value("select concat_ws('|', P_Name, WSD, P_Sof, P_NID, P_Age, P_AgeCal, P_Sex, P_Adress, "
                              "P_Phone, Mobile, PRemarks, P_RegID) from Patient_Information where P_ID = 1000").toString();
    EXPECT_EQ(row, "Ali Raza Khan|D / O|Tariq Mahmood|35202-1111111-9|41|Month|Female|House 9, Model Town|042-111|"
                   "0333-7654321|name as on the card|OPD-1000");
    EXPECT_EQ(names("patient_adv", "FRM", "HisNo", 1000), (QStringList{"Ali Raza Khan", "Ali Raza Khan"}));
    EXPECT_EQ(names("lab_reportsmain", "PatInfo", "Patid", 1000), (QStringList{"Ali Raza Khan", "Ali Raza Khan"}));
    EXPECT_EQ(names("patient_adv", "FRM", "HisNo", 1001), (QStringList{"old name", "old name"}));
    EXPECT_EQ(names("lab_reportsmain", "PatInfo", "Patid", 1001), (QStringList{"old name", "old name"}));
    EXPECT_EQ(stored(1001, "P_Name"), "Sana Tariq");
    EXPECT_EQ(activity(), QStringList{"Patient Biodata Updated His # OPD-1000"});

    // Update again without a look-up: nothing is loaded, nothing written
    EXPECT_EQ(update(f).value(1), "No patient is looked up: type the patient number and press Enter" + kAdminWords);
    EXPECT_EQ(testdb::count("ErrorLog", "FormName = 'Pat_BioDataAdmin' and ProcedureName = 'InsrtUpdTable'"), 1);
    EXPECT_EQ(testdb::count("patient_information_updated"), 1);

    // Enter shows the corrected row; a second correction keeps the values of the first
    pressEnter(f, "txtPatid");
    EXPECT_EQ(text(f, "txtPName"), "Ali Raza Khan");
    EXPECT_EQ(text(f, "cmbAge"), "Month");
    type(f, "txtPName", "Ali R. Khan");
    EXPECT_EQ(update(f), (QStringList{kQuestion, "Record is Updated"}));
    ASSERT_EQ(testdb::count("patient_information_updated"), 2);
    EXPECT_EQ(value("select concat_ws('|', P_Name, P_Age, Mobile) from patient_information_updated order by HistID desc "
                    "limit 1").toString(),
              "Ali Raza Khan|41|0333-7654321");
    EXPECT_EQ(stored(1000, "P_Name"), "Ali R. Khan");
    EXPECT_EQ(stored(1000, "P_Phone"), "042-111");
}

TEST_F(BioData, NullMobileAndRemarksLeftAsShownAreStoredAsADash) {
    QWidget* f = open(kAdmission);
    lookUp(f, "1001");
    EXPECT_EQ(text(f, "txtMobile"), "-");
    EXPECT_EQ(text(f, "txtRemarks"), "-");
    EXPECT_EQ(update(f), (QStringList{kQuestion, "Record is Updated"}));
    EXPECT_EQ(stored(1001, "Mobile"), "-");
    EXPECT_EQ(stored(1001, "PRemarks"), "-");
}

TEST_F(BioData, AFailurePartWayLeavesNothingStoredAndTheBoxesAsTyped) {
    struct Case {
        const char* what;
        QString form;
        const char* failing;  // the table whose updates fail, or none
        const char* age;
        QString message;
    } cases[] = {
        {"admin: the carried name fails", kAdmin, "patient_adv", "41", "injected failure" + kAdminWords},
        {"admin: the field update fails", kAdmin, "Patient_Information", "41", "injected failure" + kAdminWords},
        {"admin: an empty age", kAdmin, nullptr, "", "The age must be a whole number" + kAdminWords},
        {"admission: the field update fails", kAdmission, "Patient_Information", "41", "injected failure"},
        {"admission: an age that is no whole number", kAdmission, nullptr, "4.", "The age must be a whole number"},
        {"admission: an empty age", kAdmission, nullptr, "", "The age must be a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* f = open(c.form);
        lookUp(f, "1000");
        correctEveryField(f, c.form == kAdmin);
        type(f, "txtPage", c.age);
        const QStringList typed = shownFields(f);
        {
            std::optional<FailingUpdates> failing;
            if (c.failing) failing.emplace(c.failing);
            const QStringList shown = update(f);
            ASSERT_EQ(shown.size(), 2);
            EXPECT_TRUE(shown[1].contains(c.message)) << shown[1].toStdString();
        }
        EXPECT_EQ(shownFields(f), typed);
        EXPECT_EQ(testdb::count("patient_information_updated"), 0);
        EXPECT_EQ(stored(1000, "P_Sof"), "Raza Khan");
        EXPECT_EQ(stored(1000, "P_Name"), "Ali Raza");
        EXPECT_EQ(names("patient_adv", "FRM", "HisNo", 1000), (QStringList{"old name", "old name"}));
        EXPECT_EQ(names("lab_reportsmain", "PatInfo", "Patid", 1000), (QStringList{"old name", "old name"}));
        EXPECT_TRUE(activity().isEmpty());
        EXPECT_EQ(testdb::count("ErrorLog"), c.form == kAdmin ? 1 : 0) << "only the admin form logs";
        // fixed, the same boxes update
        type(f, "txtPage", "41");
        EXPECT_EQ(update(f), (QStringList{kQuestion, "Record is Updated"}));
        EXPECT_EQ(stored(1000, "P_Sof"), "Tariq Mahmood");
        testdb::truncate({"patient_information_updated", "loginprofile", "ErrorLog"});
        sideExec("update Patient_Information set P_Name = 'Ali Raza', P_Sof = 'Raza Khan' where P_ID = 1000");
        sideExec("update patient_adv set FRM = 'old name'");
        sideExec("update lab_reportsmain set PatInfo = 'old name'");
        ui::FormRegistry::closeAll();
    }
}

TEST_F(BioData, TheAdmissionFormsOpenTheVariantThatNeverWritesTheNameAndCarriesNothingOver) {
    for (const char* admission : {"B_SummarySheet", "frmmnuAffidavit"}) {
        SCOPED_TRACE(admission);
        QWidget* a = open(admission);
        type(a, "txtPatid", "1000");
        pressEnter(a, "txtPatid");
        click(a, "cmdUpdBioData");
        QWidget* f = ui::FormRegistry::instance(kAdmission);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(text(f, "txtPatid"), "");
        EXPECT_EQ(shownFields(f), kEmpty);
        EXPECT_EQ(f->findChild<QWidget*>("AMButton1"), nullptr);
        EXPECT_EQ(f->findChild<QWidget*>("txtTokenNo"), nullptr);
        EXPECT_TRUE(need<QLineEdit>(f, "txtPName")->isReadOnly());

        lookUp(f, "1000");
        need<QLineEdit>(f, "txtPName")->setText("Someone Else");  // read-only to the user; never written anyway
        type(f, "txtSO", "Raza Ahmad");
        EXPECT_EQ(update(f), (QStringList{kQuestion, "Record is Updated"}));
        EXPECT_EQ(stored(1000, "P_Name"), "Ali Raza");
        EXPECT_EQ(stored(1000, "P_Sof"), "Raza Ahmad");
        EXPECT_EQ(value("select P_Name from patient_information_updated order by HistID desc limit 1").toString(), "Ali Raza");
        EXPECT_EQ(names("patient_adv", "FRM", "HisNo", 1000), (QStringList{"old name", "old name"}));
        EXPECT_EQ(names("lab_reportsmain", "PatInfo", "Patid", 1000), (QStringList{"old name", "old name"}));
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(testdb::count("patient_information_updated"), 2);
}

class TokenBlock : public BioData {
protected:
    void SetUp() override {
        BioData::SetUp();
        outdoorfx::issueToken(1000, 1000, "Dr. Amna Khan");
        outdoorfx::issueToken(1001, 1001, "Dr. Amna Khan");
        sideExec("update vouchermaster set T_Date = '2016-12-05 10:20:00', GrandTtl = 350.5 where T_SrNo = 1000");
        sideExec("update vouchermaster set DsableLab = 1, DsableLabBy = 'acct', DsableLabEdate = '2016-01-01 08:00:00' "
                 "where T_SrNo = 1001");
        ui::script::clear();
    }
    static QString blockOf(int serial) {
        return value("select concat_ws('|', ifnull(DsableLab, 'NULL'), ifnull(DsableLabBy, 'NULL'), "
                     "ifnull(DsableLabEdate, 'NULL')) from vouchermaster where T_SrNo = ?",
                     {serial}).toString();
    }
};

TEST_F(TokenBlock, TheLookUpShowsTheIssuerDateAndTotalAndRefusesABlockedToken) {
    struct Case {
        const char* typed;
        QStringList message;
        const char* name;
        const char* amount;
    } cases[] = {
        {"1000", {}, "recep   05-Dec-16", "350.5"},
        {"1001", {"Voucher is Already Updated for Lab"}, "", ""},
        {"4242", {}, "", ""},
        {"", {}, "", ""},
        // No whole number as typed: never voucher 1000 for "1000,5" or "1000abc", refused naming the
        // box as the block button refuses it.
        {"TKN-1000", {"Token No must be a whole number: \"TKN-1000\" is not one."}, "", ""},
        {"1000,5", {"Token No must be a whole number: \"1000,5\" is not one."}, "", ""},
        {"1000abc", {"Token No must be a whole number: \"1000abc\" is not one."}, "", ""},
        {"1000.5", {"Token No must be a whole number: \"1000.5\" is not one."}, "", ""},
        {"99999999999", {"Token No must be a whole number from -2147483648 to 2147483647: \"99999999999\" is not one."},
         "", ""},
        {" 1000 ", {}, "recep   05-Dec-16", "350.5"},
    };
    QWidget* f = open(kAdmin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(f, "txtTokenNo", c.typed);
        pressEnter(f, "txtTokenNo");
        EXPECT_EQ(ui::script::texts(), c.message);
        for (const auto& m : ui::script::shown()) {
            if (m.text.startsWith("Token No")) {
                EXPECT_EQ(m.icon(), ui::vbInformation);
            }
        }
        EXPECT_EQ(text(f, "txtName"), c.name);
        EXPECT_EQ(text(f, "txtAmount"), c.amount);
        ui::script::clear();
    }
    type(f, "txtTokenNo", "1000");
    pressEnter(f, "txtTokenNo");
    type(f, "txtTokenNo", "10000");
    EXPECT_EQ(text(f, "txtName"), "");
    EXPECT_EQ(text(f, "txtAmount"), "");
}

TEST_F(TokenBlock, TheBlockSetsFlagLoginAndTimeTogetherAndASerialWithoutAVoucherWritesNothing) {
    QWidget* f = open(kAdmin);
    lookUp(f, "1000");
    // A serial that is no whole number as typed blocks nothing ("1000,5" was voucher 1000) and is
    // refused naming the box; a serial without a voucher is told.
    const std::pair<const char*, const char*> serials[] = {
        {"TKN-1000", "Token No must be a whole number: \"TKN-1000\" is not one."},
        {"", "Token No must be a whole number; it is empty."},
        {"1000,5", "Token No must be a whole number: \"1000,5\" is not one."},
        {"1000.5", "Token No must be a whole number: \"1000.5\" is not one."},
        {"99999999999", "Token No must be a whole number from -2147483648 to 2147483647: \"99999999999\" is not one."},
        {"4242", "No voucher has the serial 4242"}};
    for (const auto& [typed, said] : serials) {
        SCOPED_TRACE(typed);
        type(f, "txtTokenNo", typed);
        ui::script::clear();
        click(f, "cmdLabForward");
        EXPECT_EQ(ui::script::texts(), QStringList{said});
        EXPECT_EQ(text(f, "txtTokenNo"), typed) << "kept for a correction";
    }
    EXPECT_TRUE(activity().isEmpty());
    EXPECT_EQ(blockOf(1000), "NULL|NULL|NULL");

    type(f, "txtTokenNo", "1000");
    pressEnter(f, "txtTokenNo");
    ui::script::clear();
    const QDateTime before = outdoorfx::serverNow();
    click(f, "cmdLabForward");
    EXPECT_EQ(ui::script::texts(), QStringList{"Voucher Updated"});
    const QStringList block = blockOf(1000).split('|');
    EXPECT_EQ(block.mid(0, 2), (QStringList{"1", "admin"}));
    EXPECT_LE(qAbs(QDateTime::fromString(block[2], "yyyy-MM-dd HH:mm:ss").secsTo(before)), 5);
    EXPECT_EQ(activity(), QStringList{"Dsable Lab TKN 1000"});
    EXPECT_EQ(text(f, "txtTokenNo"), "");
    EXPECT_EQ(text(f, "txtPatid"), "");
    EXPECT_EQ(shownFields(f), kEmpty);
    EXPECT_EQ(blockOf(1001).left(7), "1|acct|");

    // again on a blocked token: the login and time are replaced
    type(f, "txtTokenNo", "1001");
    click(f, "cmdLabForward");
    EXPECT_EQ(blockOf(1001).split('|').mid(0, 2), (QStringList{"1", "admin"}));
    EXPECT_NE(blockOf(1001).split('|')[2], "2016-01-01 08:00:00");
}

}  // namespace
