// The password change of the signed-in login, and the stored forms of passwords it writes.
#include "tests/support/FormDriver.h"
#include "tests/users/UsersFixture.h"
#include "users/ChangePassword.h"

using namespace core;

namespace {

class ChangePasswordTest : public UsersTest {
protected:
    void SetUp() override {
        UsersTest::SetUp();
        addLogin("Clerk", EncodePwd("old1"), {"HOSPITAL"});
        // The name as typed at login; rows are found without regard to case.
        session() = Session{.CurUser = "clerk", .SessionLogID = 7};
        form = std::make_unique<ChangePassword>();
    }
    void fill(const QString& current, const QString& fresh, const QString& confirm) {
        ui::drive::need<QLineEdit>(&*form, "txtCurPass")->setText(current);
        ui::drive::need<QLineEdit>(&*form, "txtNewPass")->setText(fresh);
        ui::drive::need<QLineEdit>(&*form, "txtConfPass")->setText(confirm);
    }
    QString stored() { return testdb::scalar("select Pwd from login where LoginName='Clerk'").toString(); }
    std::unique_ptr<ChangePassword> form;
};

TEST_F(ChangePasswordTest, OpensOnTheSignedInUser) {
    EXPECT_EQ(form->windowTitle(), "Change Password");
    EXPECT_EQ(ui::drive::text(&*form, "txtFomCaption"), "Change Password");
    EXPECT_EQ(ui::drive::text(&*form, "txtUsrName"), "clerk");
    EXPECT_TRUE(ui::drive::need<QLineEdit>(&*form, "txtUsrName")->isReadOnly());
    EXPECT_EQ(ui::drive::need<QLineEdit>(&*form, "txtNewPass")->maxLength(), 8);
    EXPECT_EQ(ui::drive::need<QLineEdit>(&*form, "txtConfPass")->maxLength(), 8);
    EXPECT_GT(ui::drive::need<QLineEdit>(&*form, "txtCurPass")->maxLength(), 1000);  // no limit for a longer old password
    EXPECT_EQ(ui::drive::need<QLineEdit>(&*form, "txtCurPass")->echoMode(), QLineEdit::Password);
}

struct Refused {
    const char* why;
    const char* current;
    const char* fresh;
    const char* confirm;
    const char* message;
    int icon;
    const char* title;
};

class ChangePasswordRefusal : public ChangePasswordTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(ChangePasswordRefusal, ShowsItsMessageAndChangesNothing) {
    const Refused& r = GetParam();
    const QString before = stored();
    fill(r.current, r.fresh, r.confirm);
    ui::drive::click(&*form, "CmdSave");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, r.message);
    EXPECT_EQ(ui::script::shown()[0].icon(), r.icon);
    EXPECT_EQ(ui::script::shown()[0].title, r.title);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(ui::drive::text(&*form, "txtCurPass"), r.current);  // the texts stay
    EXPECT_EQ(testdb::count("loginprofile"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangePasswordRefusal,
    ::testing::Values(
        Refused{"BlankConfirmEvenWhenOthersDiffer", "old1", "abc", "", "Please fill form completely", ui::vbInformation, "Velkor"},
        Refused{"BlankCurrent", "", "abc", "abc", "Please fill form completely", ui::vbInformation, "Velkor"},
        Refused{"NewAndConfirmDifferInCase", "old1", "abc", "ABC", "New password and confirm password is not same",
                ui::vbInformation, "velkor"},
        Refused{"WrongCurrent", "old2", "abc", "abc", "Invalid Current Password", ui::vbCritical, "Velkor"},
        Refused{"CurrentInOtherCase", "OLD1", "abc", "abc", "Invalid Current Password", ui::vbCritical, "Velkor"},
        Refused{"CurrentWithTrailingBlank", "old1 ", "abc", "abc", "Invalid Current Password", ui::vbCritical, "Velkor"},
        Refused{"InjectedCurrent", "x' or '1'='1", "abc", "abc", "Invalid Current Password", ui::vbCritical, "Velkor"}),
    [](const auto& info) { return std::string(info.param.why); });

TEST_F(ChangePasswordTest, ChangeStoresASaltedHashAndTheNextLoginNeedsTheNewPassword) {
    fill("old1", "n'ew pw", "n'ew pw");  // an apostrophe and a blank are ordinary characters
    ui::script::answer(ui::vbYes);
    ui::drive::click(&*form, "CmdSave");
    EXPECT_EQ(ui::script::texts(), (QStringList{"         Are You sure to save  record", "Password is changed"}));
    EXPECT_TRUE(users::IsHashedPwd(stored())) << stored().toStdString();
    EXPECT_FALSE(stored().contains("n'ew"));
    EXPECT_TRUE(users::PwdMatches(stored(), "n'ew pw"));
    EXPECT_FALSE(users::PwdMatches(stored(), "old1"));
    EXPECT_EQ(testdb::scalar("select concat_ws('|',LogID,LoginName,Operations) from loginprofile").toString(),
              "7|clerk|Update - password - clerk");
    EXPECT_TRUE(ui::drive::text(&*form, "txtCurPass").isEmpty());
    EXPECT_TRUE(ui::drive::text(&*form, "txtNewPass").isEmpty());

    resetSession();
    login("Clerk", "old1", "HOSPITAL");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Password / User Name"});
    login("Clerk", "n'ew pw", "HOSPITAL");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
}

TEST_F(ChangePasswordTest, AnsweringNoKeepsEverything) {
    fill("old1", "abc", "abc");
    ui::script::answer(ui::vbNo);
    ui::drive::click(&*form, "CmdSave");
    EXPECT_EQ(stored(), EncodePwd("old1"));
    EXPECT_EQ(ui::drive::text(&*form, "txtNewPass"), "abc");
}

TEST_F(ChangePasswordTest, ANarrowOldColumnGetsTheOldFormRatherThanATruncatedHash) {
    exec("alter table login modify Pwd varchar(10)");
    fill("old1", "abc12345", "abc12345");
    ui::script::answer(ui::vbYes);
    ui::drive::click(&*form, "CmdSave");
    EXPECT_EQ(stored(), EncodePwd("abc12345"));
    exec("alter table login modify Pwd varchar(255)");
}

TEST_F(ChangePasswordTest, ClearAndExitAskFirst) {
    fill("a", "b", "c");
    ui::script::answer(ui::vbNo);
    ui::drive::click(&*form, "cmdClear");
    EXPECT_EQ(ui::drive::text(&*form, "txtCurPass"), "a");
    ui::script::answer(ui::vbYes);
    ui::drive::click(&*form, "cmdClear");
    EXPECT_TRUE(ui::drive::text(&*form, "txtCurPass").isEmpty());
    EXPECT_EQ(ui::drive::text(&*form, "txtUsrName"), "clerk");
    form->show();
    ui::script::answer(ui::vbNo);
    ui::drive::click(&*form, "cmdExit");
    EXPECT_TRUE(form->isVisible());
    ui::script::answer(ui::vbYes);
    ui::drive::click(&*form, "cmdExit");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ui::script::shown()[0].title, "Clear");
    EXPECT_EQ(ui::script::shown()[2].title, "Exit");
}

// ---- Stored forms ------------------------------------------------------------------------------

TEST(StoredPassword, OldAndNewFormsAreReadAlike) {
    const QString hashed = users::HashPwd("Secret 1");
    EXPECT_NE(users::HashPwd("Secret 1"), hashed);  // a fresh salt every time
    EXPECT_LE(hashed.size(), 255);
    struct Case { QVariant stored; QString typed; bool matches; };
    const Case cases[] = {
        {hashed, "Secret 1", true},
        {hashed, "secret 1", false},
        {hashed, "Secret 1 ", false},
        {hashed, "", false},
        {EncodePwd("Secret 1"), "Secret 1", true},
        {EncodePwd("Secret 1"), "Secret1", false},
        {QString(""), "", true},  // an empty stored password is the empty password
        {QVariant(), "", false},
        {QVariant(), "-", false},
        {QString("$pbkdf2-sha256$x$y$z"), "", false},
        {QString("$pbkdf2-sha256$20000$AAAA$") + QString(43, 'A'), "", false},
        {QString(QChar(2)), "", false},  // a text the shift cannot turn back
    };
    for (const Case& c : cases)
        EXPECT_EQ(users::PwdMatches(c.stored, c.typed), c.matches)
            << c.stored.toString().toStdString() << " / " << c.typed.toStdString();
}

// Hashes stored by earlier runs keep matching: the derivation is the standard PBKDF2-HMAC-SHA256.
TEST(StoredPassword, StandardDerivationsMatch) {
    struct Case { const char* stored; QString typed; };
    const Case cases[] = {
        {"$pbkdf2-sha256$1$c2FsdA$Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs", "password"},
        {"$pbkdf2-sha256$2$c2FsdA$rk0Mla9rRtMtCt/5KPBt0CowP47zwlHf1uLYWpVHTEM", "password"},
        {"$pbkdf2-sha256$4096$c2FsdA$xeR41ZKIyEGqUw22hFxMjZYok6ABzk4RpJY4c6qYE0o", "password"},
        {"$pbkdf2-sha256$20000$MDEyMzQ1Njc4OWFiY2RlZg$RlV+wrcJmwLulfUSZMKfUEYLYoqWMaGHOsYUm9jwvBY",
         QString::fromUtf8("P\u00e4sswort 1")},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(users::PwdMatches(QString(c.stored), c.typed)) << c.stored;
        EXPECT_FALSE(users::PwdMatches(QString(c.stored), c.typed + "x")) << c.stored;
    }
}

}  // namespace
