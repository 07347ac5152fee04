#pragma once
// What the login administration tests share: the users fixture with the rights tables emptied too,
// an administrator signed in (CurUser, session number, workstation clock), the forms registered, a
// failure that the server itself raises in the middle of a save, and small readers of the rows.
#include <QCheckBox>
#include <QComboBox>
#include <QSet>
#include <algorithm>

#include "core/mainwindow/MenuRights.h"
#include "core/mainwindow/MenuTable.h"
#include "tests/support/FormDriver.h"
#include "platform/ui/FormRegistry.h"
#include "tests/users/UsersFixture.h"
#include "users/RightsStore.h"

void register_users_forms();

class LoginAdminTest : public UsersTest {
protected:
    void SetUp() override {
        UsersTest::SetUp();
        testdb::truncate({"menuname", "Login_System_Rights", "Login_Workstations", "Printing"});
        exec("DROP TRIGGER IF EXISTS t_injected_failure");
        register_users_forms();
        core::session() = core::Session{.CurUser = "Admin", .SessionLogID = 5, .CurDateTime = "2017-09-01 10:20:30"};
    }
    void TearDown() override {
        exec("DROP TRIGGER IF EXISTS t_injected_failure");
        ui::FormRegistry::closeAll();
        UsersTest::TearDown();
    }

    // The server refuses every insert into table whose column holds value: a save that meets it
    // fails after its earlier statements have run.
    static void failInsertOf(const QString& table, const QString& column, const QString& value) {
        exec("CREATE TRIGGER t_injected_failure BEFORE INSERT ON " + table + " FOR EACH ROW BEGIN IF NEW." + column +
             " = '" + value + "' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'; END IF; END");
    }

    static QStringList column(const QString& sql, const QVariantList& params = {}) {
        data::Connection c;
        c.Open(testdb::serverParams(testdb::suiteDatabase()));
        QStringList out;
        for (data::Recordset rs = c.Query(sql, params); !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
        return out;
    }
    static QStringList rightsOf(const QString& login) {
        QStringList l = column("select DisplayMnu from LoginRights where updLogin=? order by DisplayMnu", {login});
        return l;
    }
    static int activity(const QString& text) { return testdb::count("loginprofile", "Operations = ?", {text}); }

    // The captions of the menu tree's rights entries of one kind ("Menu" or "Reports"), as menuname
    // holds them after "Enter All Menu".
    static QStringList treeCaptions(const QString& type, bool separators = false) {
        QStringList out;
        for (const core::MenuEntry& e : core::menuTable()) {
            if (users::MenuTypeOf(e.controlName()) != type) continue;
            if (e.kind == core::MenuKind::Separator) {
                if (separators) out << "-";
                continue;
            }
            out << e.captionText();
        }
        return out;
    }

    // The check boxes of one array of a form ("chkmenu", "ChkReport"), in the order they were placed.
    static QList<QCheckBox*> boxes(QWidget* form, const QString& array) {
        QList<QCheckBox*> out;
        for (QCheckBox* b : form->findChildren<QCheckBox*>())
            if (b->objectName().startsWith(array + "(")) out << b;
        std::sort(out.begin(), out.end(),
                  [](QCheckBox* a, QCheckBox* b) { return a->property("Index").toInt() < b->property("Index").toInt(); });
        return out;
    }

    static QCheckBox* boxOf(QWidget* form, const QString& caption, const QString& array) {
        for (QCheckBox* b : form->findChildren<QCheckBox*>())
            if (b->text() == caption && b->objectName().startsWith(array + "(")) return b;
        return nullptr;
    }
};
