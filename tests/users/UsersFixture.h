#pragma once
// What the login and password tests share: a clean users schema in the suite's database, the year
// databases of the login mapped onto it, the end of the program observed instead of done, a private
// work folder, and helpers that fill the login form as a user would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "core/startup/DbConnect.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MainWindow.h"
#include "core/startup/PasswordScrambling.h"
#include "core/startup/Session.h"
#include "core/startup/Startup.h"
#include "core/mainwindow/WindowHelpers.h"
#include "platform/settings/Registry.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"
#include "users/FinancialYears.h"
#include "users/LoginForm.h"
#include "users/StoredPassword.h"

class UsersTest : public ::testing::Test, public users::YearDatabaseMap, public core::ProgramExit {
protected:
    void SetUp() override {
        saved = settings::site();
        settings::Site s = saved;
        s.archiveDatabase = testdb::suiteDatabase();
        s.workFolder = work.path();
        settings::setSite(s);
        core::resetSession();
        testdb::openMain();
        testdb::truncate({"login", "loginto", "logintovrfy", "LoginRights", "loginrightspr", "loginprofile",
                          "mislenousN", "ColorScheme", "messages", "ErrorLog"});
        settings::DeleteSetting("Tavk", "Users");
        yearDatabase = testdb::suiteDatabase();
        users::setYearDatabaseMap(this);
        core::setProgramExit(this);
        ui::script::clear();
        venue(1, "Hospital");
        venue(2, "College");
        venue(3, "Old Wing", 1);
    }
    void TearDown() override {
        delete MainWindow::instance();
        users::setYearDatabaseMap(nullptr);
        core::setProgramExit(nullptr);
        settings::setSite(saved);
        ui::script::clear();
    }

    static void exec(const QString& sql, const QVariantList& params = {}) {
        data::Connection c;
        c.Open(testdb::serverParams(testdb::suiteDatabase()));
        c.Execute(sql, params);
    }
    static void venue(int id, const QString& name, int disabled = 0) {
        exec("insert into loginto(VnuID,vENU,Dsable) values(?,?,?)", {id, name, disabled});
    }
    // A login row with its stored password as given, allowed at the venues named.
    static void addLogin(const QString& name, const QVariant& storedPwd, const QStringList& venues,
                         const QString& dept = QString(), const QVariant& storedPwd2 = QVariant()) {
        const int id = 1000 + testdb::count("login");
        exec("insert into login(Logid,LoginName,Pwd,Pwd2,dept,LoginOn) values(?,?,?,?,?,'-')",
             {id, name, storedPwd, storedPwd2, dept.isEmpty() ? QVariant() : QVariant(dept)});
        for (const QString& v : venues) exec("insert into logintovrfy(LoginName,LoginTo) values(?,?)", {name, v});
    }

    // Picks entry in a list as a user would; an empty entry leaves the list unchosen.
    static void choose(QWidget* form, const QString& list, const QString& entry) {
        if (entry.isEmpty()) ui::drive::need<QComboBox>(form, list)->setCurrentIndex(-1);
        else ui::drive::pick(form, list, entry);
    }

    // A login form filled as a user would, Login pressed.
    std::unique_ptr<LoginForm> login(const QString& name, const QString& password, const QString& venue,
                                     const QString& year = "2017-2018") {
        if (!core::MainConn.isOpen()) testdb::openMain();
        auto form = std::make_unique<LoginForm>();
        ui::drive::type(form.get(), "txtUsername", name);
        ui::drive::type(form.get(), "txtPassword", password);
        choose(form.get(), "CmbSrvType", venue);
        choose(form.get(), "CmbFinanYear", year);
        ui::script::clear();
        ui::drive::click(form.get(), "CmdLogin");
        return form;
    }

    QString databaseFor(const QString&) override { return yearDatabase; }
    void exitProgram(int code) override { endCodes.push_back(code); }

    settings::Site saved;
    QTemporaryDir work;
    QString yearDatabase;  // where every year of the login connects
    std::vector<int> endCodes;
};
