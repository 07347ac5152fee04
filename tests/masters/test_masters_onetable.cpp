// The six one-table master forms, driven as a user would against the real server.
#include <gtest/gtest.h>

#include <memory>

#include "core/startup/Globals.h"
#include "masters/OneTableMaster.h"
#include "tests/support/FormDriver.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/MastersFixture.h"
#include "tests/support/TestDb.h"

void register_masters_forms();

// Readable failures: texts as texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "[\"" << l.join("\", \"").toStdString() << "\"]";
}
QT_END_NAMESPACE

using namespace core;
using namespace ui::drive;

namespace {

const QString kSaveQ = "         Are You sure to save  record";
const QString kSaved = "         Record is saved";

struct Extra {
    const char* box;
    const char* column;
    const char* value;
};

// What a user sees and what lands in the database, written out per form.
struct Case {
    const char* form;
    const char* caption;
    const char* table;
    const char* keyColumn;
    const char* keyBox;
    const char* nameBox;
    const char* nameColumn;
    const char* list;  // "" for none
    const char* refusal;
    const char* activity;  // "" for none
    std::vector<Extra> extra;  // further boxes a save needs
};

const std::vector<Case>& cases() {
    static const std::vector<Case> c = {
        {"B_MarketingOfficer", "Marketing Officer's Information", "b_marketingofficers", "MO_ID", "txtMoId",
         "txtMoName", "MO_Name", "", "Please Fill all Information", "",
         {{"txtFName", "MO_FName", "Father O'Brien"}, {"txtAdress", "MO_Adress", "12, Mall Road"},
          {"txtPhone1", "MO_Phone1", "0300-1"}, {"txtPhone2", "MO_Cell", "0300-2"}}},
        {"B_MarketingAreas", "Marketing Area", "b_areas", "Ar_ID", "txtAreaCode", "txtAreaName", "Ar_Name", "LstArea",
         "Please enter Area Name", "", {}},
        {"B_Disease", "Disease", "b_disease", "D_ID", "txtDCode", "txtDName", "D_Name", "LstDisease",
         "Please enter Disease", "", {}},
        {"B_Dept", "Departments", "b_depts", "Dept_ID", "txtDptCode", "txtDptName", "Dept_Name", "LstDept",
         "Please enter Disease", "", {}},
        {"B_Specialization", "Speicalization", "b_specailization", "Sp_ID", "txtspCode", "txtsptName", "Sp_Name",
         "LstSpecial", "Please enter Disease", "", {}},
        {"B_ServiceTypes", "Services Type", "b_servicetype", "St_Id", "txtSrvCode", "txtSrvName", "St_Name",
         "cmbService", "Please enter Disease", "Saved - Service - ", {}},
    };
    return c;
}

data::Connection& side() {
    static data::Connection* c = [] {
        auto* conn = new data::Connection;
        conn->Open(testdb::serverParams(testdb::suiteDatabase()));
        return conn;
    }();
    return *c;
}

QStringList listEntries(QWidget* form, const QString& name) {
    QStringList out;
    if (auto* l = find<QListWidget>(form, name))
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    if (auto* c = find<QComboBox>(form, name))
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

class OneTableMasterTest : public mastersfx::MastersTest {
protected:
    void SetUp() override {
        QStringList tables{"loginprofile", "ErrorLog"};
        for (const Case& c : cases()) tables << c.table;
        start(tables, {.CurUser = "clerk", .SessionLogID = 3, .CurDateTime = "2026-01-15 10:20:30"});
    }
    void TearDown() override {
        form.reset();
        MastersTest::TearDown();
    }

    OneTableMaster* open(const Case& c) {
        form = std::make_unique<OneTableMaster>(masters::oneTableMaster(c.form));
        form->show();
        return form.get();
    }
    void fill(const Case& c, const QString& name) {
        type(form.get(), c.nameBox, name);
        for (const Extra& e : c.extra) type(form.get(), e.box, e.value);
    }
    void save(int answer = ui::vbYes) {
        ui::script::answer(answer);
        click(form.get(), "cmdSAVE");
    }
    static void seed(const Case& c, int key, const QString& name, int disabled = 0) {
        side().Execute(QString("INSERT INTO %1 (%2,%3,Dsable) VALUES (?,?,?)").arg(c.table, c.keyColumn, c.nameColumn),
                       {key, name, disabled});
    }

    std::unique_ptr<OneTableMaster> form;
};

TEST_F(OneTableMasterTest, FirstSaveOnAnEmptyTableTakesKey1000AndListsTheNameUpperCased) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.form);
        ui::script::clear();
        open(c);
        EXPECT_EQ(form->windowTitle(), c.caption);
        EXPECT_EQ(text(form.get(), "txtFomCaption"), c.caption);
        EXPECT_EQ(text(form.get(), c.keyBox), "1000");
        if (*c.list) {
            EXPECT_TRUE(listEntries(form.get(), c.list).isEmpty());
        }

        fill(c, "malaria o'ward");
        save();

        EXPECT_EQ(ui::script::texts(), QStringList({kSaveQ, kSaved}));
        ASSERT_EQ(testdb::count(c.table), 1);
        EXPECT_EQ(testdb::scalar(QString("SELECT CONCAT_WS('|',%1,%2,DATE_FORMAT(Edate,'%Y-%m-%d %H:%i:%s'),Eby,Dsable) "
                                         "FROM %3")
                                     .arg(c.keyColumn, c.nameColumn, c.table))
                      .toString(),
                  "1000|malaria o'ward|2026-01-15 10:20:30|clerk|0");
        for (const Extra& e : c.extra)
            EXPECT_EQ(testdb::scalar(QString("SELECT %1 FROM %2").arg(e.column, c.table)).toString(), e.value);

        // Cleared for the next entry, with the next key and the new name in the list.
        EXPECT_EQ(text(form.get(), c.keyBox), "1001");
        EXPECT_EQ(text(form.get(), c.nameBox), "");
        for (const Extra& e : c.extra) EXPECT_EQ(text(form.get(), e.box), "");
        if (*c.list) {
            EXPECT_EQ(listEntries(form.get(), c.list), QStringList({"MALARIA O'WARD"}));
        }

        const QString activity = *c.activity ? QString(c.activity) + "malaria o'ward" : QString();
        EXPECT_EQ(testdb::count("loginprofile"), activity.isEmpty() ? 0 : 1);
        if (!activity.isEmpty()) {
            EXPECT_EQ(testdb::scalar("SELECT Operations FROM loginprofile").toString(), activity);
        }
        testdb::truncate({"loginprofile"});
        form.reset();
    }
}

TEST_F(OneTableMasterTest, NextKeyIsTheLargestOfAllRowsPlusOneAndOnlyEnabledRowsAreListed) {
    struct Seed {
        std::vector<std::tuple<int, const char*, int>> rows;  // key, name, Dsable
        const char* nextKey;
        QStringList listed;
    } const seeds[] = {
        {{{25, "ent", 0}}, "26", {"ENT"}},
        {{{0, "zero", 0}}, "1", {"ZERO"}},
        {{{1000, "Eye", 0}, {1500, "gone", 1}, {1200, "Skin", 0}}, "1501", {"EYE", "SKIN"}},
    };
    for (const Case& c : cases()) {
        for (const Seed& s : seeds) {
            SCOPED_TRACE(QString("%1 next %2").arg(c.form, s.nextKey).toStdString());
            testdb::truncate({c.table});
            for (const auto& [key, name, off] : s.rows) seed(c, key, name, off);
            open(c);
            EXPECT_EQ(text(form.get(), c.keyBox), s.nextKey);
            if (*c.list) {
                QStringList listed = listEntries(form.get(), c.list);
                listed.sort();
                EXPECT_EQ(listed, s.listed);
            }
            form.reset();
        }
    }
}

TEST_F(OneTableMasterTest, AnEmptyNameIsRefusedAndBlanksOrRepeatsAreSaved) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.form);
        ui::script::clear();
        open(c);
        fill(c, "");
        click(form.get(), "cmdSAVE");
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(ui::script::shown()[0].text, c.refusal);
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
        EXPECT_EQ(testdb::count(c.table), 0);
        for (const Extra& e : c.extra) EXPECT_EQ(text(form.get(), e.box), e.value);  // typed values stay

        fill(c, "   ");
        save();
        fill(c, "Twice");
        save();
        fill(c, "Twice");
        save();
        EXPECT_EQ(testdb::count(c.table), 3);
        EXPECT_EQ(testdb::count(c.table, QString("%1 = '   '").arg(c.nameColumn)), 1);
        EXPECT_EQ(testdb::count(c.table, QString("%1 = 'Twice'").arg(c.nameColumn)), 2);
        form.reset();
    }
}

TEST_F(OneTableMasterTest, MarketingOfficerNeedsAllButTheSecondPhone) {
    const Case& c = cases().front();
    open(c);
    fill(c, "Aslam");
    type(form.get(), "txtPhone2", "");
    save();
    EXPECT_EQ(testdb::count("b_marketingofficers", "MO_ID = 1000 AND MO_Cell = ''"), 1);

    for (const char* box : {"txtMoName", "txtFName", "txtAdress", "txtPhone1"}) {
        SCOPED_TRACE(box);
        ui::script::clear();
        fill(c, "Bashir");
        type(form.get(), box, "");
        click(form.get(), "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList({"Please Fill all Information"}));
        EXPECT_EQ(testdb::count("b_marketingofficers"), 1);
    }
}

TEST_F(OneTableMasterTest, NoAtTheQuestionChangesNothing) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.form);
        open(c);
        fill(c, "Kept");
        save(ui::vbNo);
        EXPECT_EQ(testdb::count(c.table), 0);
        EXPECT_EQ(text(form.get(), c.nameBox), "Kept");
        EXPECT_EQ(text(form.get(), c.keyBox), "1000");
        form.reset();
    }
}

TEST_F(OneTableMasterTest, AFailedInsertKeepsTheTypedValuesAndTheNextSaveTakesAFreshKey) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.form);
        ui::script::clear();
        open(c);
        ASSERT_EQ(text(form.get(), c.keyBox), "1000");
        seed(c, 1000, "another workstation");  // saved elsewhere after this form read its key

        fill(c, "Mine");
        save();
        ASSERT_EQ(ui::script::shown().size(), 2u);
        EXPECT_TRUE(ui::script::shown()[1].text.contains("Duplicate entry")) << ui::script::shown()[1].text.toStdString();
        EXPECT_EQ(ui::script::shown()[1].title, "Velkor");
        EXPECT_FALSE(ui::script::texts().contains(kSaved));
        EXPECT_EQ(text(form.get(), c.nameBox), "Mine");
        for (const Extra& e : c.extra) EXPECT_EQ(text(form.get(), e.box), e.value);
        EXPECT_EQ(text(form.get(), c.keyBox), "1001");
        EXPECT_EQ(testdb::count("loginprofile"), 0);

        save();
        EXPECT_EQ(testdb::count(c.table, QString("%1 = 1001 AND %2 = 'Mine'").arg(c.keyColumn, c.nameColumn)), 1);
        EXPECT_EQ(ui::script::texts().back(), kSaved);
        testdb::truncate({"loginprofile"});
        form.reset();
    }
}

TEST_F(OneTableMasterTest, ClearAndExitAskFirst) {
    const Case& c = cases()[2];
    open(c);
    fill(c, "typed");
    ui::script::answer(ui::vbNo);
    click(form.get(), "cmdClear");
    EXPECT_EQ(text(form.get(), c.nameBox), "typed");
    ui::script::answer(ui::vbYes);
    click(form.get(), "cmdClear");
    EXPECT_EQ(text(form.get(), c.nameBox), "");
    EXPECT_EQ(text(form.get(), c.keyBox), "1000");

    ui::script::answer(ui::vbNo);
    click(form.get(), "cmdExit");
    EXPECT_TRUE(form->isVisible());
    ui::script::answer(ui::vbYes);
    click(form.get(), "cmdExit");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to clear form", "         Are You sure to clear form",
                                                "         Are You sure to Exit", "         Are You sure to Exit"}));
}

TEST_F(OneTableMasterTest, EveryFormOpensFromTheRegistryUnderItsName) {
    register_masters_forms();
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.form);
        QWidget* w = ui::FormRegistry::open(c.form);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), c.form);
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(ui::FormRegistry::open(c.form), w);  // one instance
    }
    ui::FormRegistry::closeAll();
}

}  // namespace
