#pragma once
// What the administration suites share: the outdoor fixture's small year database and login, every
// form registered, scripted message boxes, a temporary export folder as the session's, and a small
// table of its own (adm_names: Id, Name under a case-insensitive collation, Code).
//
//   class MyTest : public adminfx::AdminTest {};
//   TEST_F(MyTest, ...) { QWidget* f = open("Adm_Frm_DupVal"); ... }
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/AreaForms.h"
#include "core/startup/Session.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

namespace adminfx {

using namespace ui::drive;
using outdoorfx::sideExec;

class AdminTest : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        app::registerAllForms();
        ASSERT_TRUE(exportDir_.isValid());
        core::session().ExportPath = exportDir_.path() + "/";
        sideExec("CREATE TABLE IF NOT EXISTS adm_names (Id INT, Name VARCHAR(50) COLLATE utf8mb4_general_ci, Code INT)"
                 " ENGINE=InnoDB DEFAULT CHARSET=utf8mb4");
        sideExec("DELETE FROM adm_names");
        ui::script::enable();
        ui::script::clear();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OutdoorTest::TearDown();
    }
    static QWidget* open(const QString& form) {
        QWidget* f = ui::FormRegistry::open(form);
        if (!f) fail("form " + form + " did not open");
        return f;
    }
    // The rows of adm_names, as (Id, Name, Code) with NULL for an empty name.
    static void names(const QList<std::pair<int, QVariant>>& rows) {
        for (const auto& [id, name] : rows) sideExec("INSERT INTO adm_names (Id, Name, Code) VALUES (?,?,?)", {id, name, id * 10});
    }
    // Logins (the signed-in "recep" among them, one disabled), in no order of their names.
    static void logins() {
        testdb::truncate({"login", "Sugg_Comp"});
        sideExec("INSERT INTO login (Logid, LoginName, Dsable) VALUES (1,'zahid',0),(2,'recep',0),(3,'Amna',1),"
                 "(4,'bilal',0)");
    }
    QString exportFolder() const { return exportDir_.path(); }
    static QStringList shownTexts() { return ui::script::texts(); }

private:
    QTemporaryDir exportDir_;
};

}  // namespace adminfx
