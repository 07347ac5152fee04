// The admission merit list against the real server: the filters, eligibility at 440 MCAT marks, the
// aggregate range, the layout with and without the address, the title and the order of merit, the copy
// of the qualification marks ("Update"), and the export of the list as last shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/report/Registry.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/CollegeFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using collegefx::sideExec;

namespace {

const QStringList kNames = {"Amna", "Bilal", "Chand", "Dua", "Ehsan"};

// Aggregates (FSC + MCAT) x 100 / 1100: Dua 80, Amna 79.09, Bilal 62.91, Chand 60; Ehsan is excluded.
void loadApplications() {
    sideExec("INSERT INTO Clg_Applications (SrNo, FrmNo, Program, FrnType, Candidate, NameSo, NIC, Present, Eby, FSC, "
             "MCAT, MCATMARKS, IncList) VALUES "
             "(0,100,'MBBS','Local','Amna','F0','N-0','P-0','clerk1',630,240,800,1),"
             "(1,101,'BDS','Foreigner','Bilal','F1','N-1','P-1','clerk2',560,132,440,1),"
             "(2,102,'MBBS','Oversease','Chand','F2','N-2','P-2','clerk1',490,170,439,1),"
             "(3,103,'MBBS','Local','Dua','F3','N-3','P-3','clerk2',700,180,600,1),"
             "(4,104,'MBBS','Local','Ehsan','F4','N-4','P-4','clerk1',770,330,900,0)");
}

QString unzip(const QString& zip, const QString& member) {
    QProcess p;
    p.start("unzip", {"-p", zip, member});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Merit : public collegefx::CollegeTest {
protected:
    void SetUp() override {
        CollegeTest::SetUp();
        report::resetSharedDocuments();
        loadApplications();
        core::session().ExportPath = exports.path();
        // Opened as the clerk opens it: from the application entry's "Merit List".
        QWidget* entry = ui::FormRegistry::open("Clg_FrmEntery");
        ASSERT_TRUE(entry);
        click(entry, "AMButton4");
        f = ui::FormRegistry::instance("Clg_Merit");
        ASSERT_TRUE(f);
        QApplication::processEvents();
        ui::script::clear();
    }
    report::Document& doc() { return report::sharedDocument("Clg_MeritList"); }
    QString allText() {
        QStringList t;
        for (const report::Page& p : doc().layout()) t << p.texts();
        return t.join('\n');
    }
    // The candidates listed, in the list's order.
    QStringList listed() {
        QStringList out;
        for (const report::Page& p : doc().layout())
            for (const QString& t : p.texts())
                if (kNames.contains(t)) out << t;
        return out;
    }
    void choose(const char* list, const QString& entry) {
        if (entry.isEmpty()) ui::setListIndex(need<QComboBox>(f, list), -1);
        else pick(f, list, entry);
    }

    QTemporaryDir exports;
    QPointer<QWidget> f;
};

TEST_F(Merit, FiltersAndEligibility) {
    EXPECT_EQ(f->windowTitle(), "Admission Merit List");
    EXPECT_EQ(listed(), QStringList({"Dua", "Amna", "Bilal", "Chand"}));  // shown at opening, in merit order
    EXPECT_EQ(items(f, "CmbLogin"), QStringList({"CLERK1", "CLERK2"}));
    EXPECT_EQ(items(f, "CmbCat"), QStringList({"", "BDS", "MBBS"}));
    EXPECT_EQ(items(f, "cmbStatus"), QStringList({"", "Elgible", "Ineligible"}));
    struct Case {
        const char *cat, *type, *login, *status;
        QStringList names;
        const char* title;
    } cases[] = {
        {"", "", "", "", {"Dua", "Amna", "Bilal", "Chand"}, "Total Merit List Candidates"},
        {"MBBS", "", "", "", {"Dua", "Amna", "Chand"}, "Total Merit List MBBS Candidates"},
        {"BDS", "", "", "", {"Bilal"}, "Total Merit List BDS Candidates"},
        {"", "Local", "", "", {"Dua", "Amna"}, "Total Merit List Local Pakistani Candidates"},
        {"", "Oversease", "", "", {"Chand"}, "Total Merit List Oversease Pakistani Candidates"},
        {"", "Foreigner", "", "", {"Bilal"}, "Total Merit List Foreigner National Candidates"},
        {"", "", "", "Elgible", {"Dua", "Amna", "Bilal"}, "Total Merit List Candidates"},  // 440 is eligible
        {"", "", "", "Ineligible", {"Chand"}, "Total Merit List Candidates"},               // 439 is not
        // A login once chosen stays chosen: the list has no blank entry.
        {"", "", "CLERK2", "", {"Dua", "Bilal"}, "Total Merit List Candidates"},
        {"MBBS", "Local", "CLERK1", "Elgible", {"Amna"}, "Total Merit List MBBS Local Pakistani Candidates"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1/%2/%3/%4").arg(c.cat, c.type, c.login, c.status).toStdString());
        choose("CmbCat", c.cat);
        choose("CmbFormType", c.type);
        if (*c.login) pick(f, "CmbLogin", c.login);
        choose("cmbStatus", c.status);
        click(f, "AMButton6");
        EXPECT_EQ(listed(), c.names);
        EXPECT_EQ(doc().title(), c.title);
        EXPECT_TRUE(ui::script::texts().isEmpty());
    }
}

TEST_F(Merit, AggregateRange) {
    struct Case {
        const char *from, *to;
        QStringList names;
    } cases[] = {
        {"60", "80", {"Amna", "Bilal"}},  // both bounds exclusive
        {"60", "", {"Dua", "Amna", "Bilal", "Chand"}},
        {"", "80", {"Dua", "Amna", "Bilal", "Chand"}},
        {"62.5", "79.5", {"Amna", "Bilal"}},
        {"", "", {"Dua", "Amna", "Bilal", "Chand"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        type(f, "txtFrm1", c.from);
        type(f, "txtFrm2", c.to);
        click(f, "AMButton6");
        EXPECT_EQ(listed(), c.names);
    }
    // A bound that is no number as typed ("8,0" was 8 under a title of 8) is refused naming its box;
    // the list shown stays as it was.
    const struct {
        const char *from, *to, *refusal;
    } refused[] = {{"sixty", "80", "From must be a number: \"sixty\" is not one."},
                   {"60", "8,0", "To must be a number: \"8,0\" is not one."}};
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.from) + " to " + r.to);
        ui::script::clear();
        type(f, "txtFrm1", r.from);
        type(f, "txtFrm2", r.to);
        click(f, "AMButton6");
        EXPECT_EQ(ui::script::texts(), QStringList{r.refusal});
        EXPECT_EQ(listed(), (QStringList{"Dua", "Amna", "Bilal", "Chand"}));
    }
    ui::script::clear();
    type(f, "txtFrm1", "60");
    type(f, "txtFrm2", "80");
    pick(f, "CmbCat", "MBBS");
    pick(f, "CmbFormType", "Local");
    click(f, "AMButton6");
    EXPECT_EQ(doc().title(), "Total Merit List MBBS Local Pakistani From 60 To 80 Candidates");
    EXPECT_EQ(listed(), QStringList{"Amna"});
}

TEST_F(Merit, LayoutWithAndWithoutTheAddress) {
    EXPECT_TRUE(allText().contains("NIC N-3"));
    EXPECT_FALSE(allText().contains("P-3"));
    tick(f, "ChkAddress", true);
    click(f, "AMButton6");
    EXPECT_FALSE(allText().contains("NIC N-3"));
    EXPECT_TRUE(allText().contains("Present P-3"));
    tick(f, "ChkAddress", false);
    click(f, "AMButton6");
    EXPECT_TRUE(allText().contains("NIC N-3"));
}

TEST_F(Merit, UpdateCopiesTheMarks) {
    testdb::truncate({"Clg_Applications"});
    sideExec("INSERT INTO Clg_Applications (SrNo, FrmNo, Candidate, IncList, MCATMARKS, SATIIOBTN, SATIITotal) VALUES "
             "(10,1,'a',1,NULL,NULL,NULL),(11,2,'b',1,NULL,NULL,NULL),(12,3,'c',1,NULL,5,NULL),"
             "(13,4,'d',1,NULL,NULL,NULL),(14,5,'e',1,NULL,NULL,NULL),(15,6,'f',1,500,NULL,NULL),"
             "(16,7,'g',0,NULL,NULL,NULL)");
    sideExec("INSERT INTO clg_applicationsqual (SrNo, FormID, Qual, Ttl, Obtain) VALUES "
             "(1,10,'Matric',1050,850),(2,10,'F.Sc',1100,900),(3,10,'MCAT',1100,800),"
             "(1,11,'O Level',900,700),"
             "(1,12,'A Level',1100,950),"
             "(1,13,'F.Sc',1100,900),(2,13,'A Level',1100,1000),"
             "(1,14,'SAT II',2400,2000),"
             "(1,15,'EITEA',800,600),(2,15,'NTS',100,90),"
             "(1,16,'MCAT',1100,700)");
    const auto marks = [](int serial) {
        data::Recordset rs;
        rs.Open("SELECT FSCOLVEL, FSCMARKS, MCATMARKS, MatricOlevel, MatricTtlMarks, SATIIOBTN, SATIITotal "
                "FROM Clg_Applications WHERE SrNo = ?",
                collegefx::side(), {serial});
        QStringList out;
        for (int i = 0; i < 7; ++i) out << (rs.Fields(i).isNull() ? QString("-") : rs.Fields(i).toString());
        return out.join('|');
    };
    struct Case {
        int serial;
        const char* what;
        const char* marks;  // FSCOLVEL|FSCMARKS|MCATMARKS|MatricOlevel|MatricTtlMarks|SATIIOBTN|SATIITotal
    } cases[] = {
        {10, "Matric, F.Sc and MCAT", "F.Sc|900|800|850|1050|0|0"},
        {11, "O Level", "-|-|-|700|900|0|0"},
        {12, "A Level; a SAT II value kept", "A Level|950|-|-|-|5|0"},
        {13, "F.Sc and a later A Level", "A Level|1000|-|-|-|0|0"},
        {14, "SAT II", "-|-|-|-|-|2000|2400"},
        {15, "EITEA and NTS only", "-|-|500|-|-|0|0"},
        {16, "an excluded application", "-|-|700|-|-|0|0"},
    };
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ui::script::clear();
        click(f, "Command1");
        EXPECT_EQ(ui::script::texts(), QStringList{"Update Done"});
        EXPECT_EQ(ui::script::shown().front().title, "Velkor");
        EXPECT_EQ(text(f, "lblType"), "7");
        for (const Case& c : cases) EXPECT_EQ(marks(c.serial), c.marks) << c.what;
    }
}

TEST_F(Merit, ExportWritesTheListAsLastShown) {
    if (QStandardPaths::findExecutable("unzip").isEmpty()) GTEST_SKIP() << "unzip is not installed";
    const QString file = QDir(exports.path()).filePath("MeritList.xlsx");
    click(f, "Command2");  // right after opening
    EXPECT_TRUE(ui::script::texts().isEmpty());
    ASSERT_TRUE(QFileInfo::exists(file));
    QString sheet = unzip(file, "xl/worksheets/sheet1.xml");
    EXPECT_EQ(sheet.count("<row "), 1 + 4);

    pick(f, "CmbCat", "BDS");
    click(f, "AMButton6");
    click(f, "Command2");
    sheet = unzip(file, "xl/worksheets/sheet1.xml");
    EXPECT_EQ(sheet.count("<row "), 1 + 1);
    EXPECT_TRUE((sheet + unzip(file, "xl/sharedStrings.xml")).contains("Bilal"));

    core::session().ExportPath = exports.filePath("missing/folder");
    click(f, "Command2");
    EXPECT_EQ(ui::script::texts().size(), 1);
    ui::script::clear();
    pick(f, "CmbCat", "MBBS");
    click(f, "AMButton6");  // still usable
    EXPECT_EQ(listed(), QStringList({"Dua", "Amna", "Chand"}));
}

}  // namespace
