#include <gtest/gtest.h>

#include "core/services/Messages.h"
#include "core/startup/PasswordScrambling.h"
#include "core/services/SqlDialect.h"
#include "platform/runtime/Error.h"
#include "platform/ui/MsgBox.h"

using namespace core;

TEST(SqlText, RemoveSpecialCharactersCleansInPlace) {
    struct Case { const char* in; const char* out; } cases[] = {
        {"plain text 123", "plain text 123"},
        {"O'Brien", "O Brien"},
        {"two '' marks", "two    marks"},
        {"a, b", "a- b"},
        {"C:\\dir\\file", "C:\\\\dir\\\\file"},
        {"", ""},
    };
    for (const Case& c : cases) {
        QString text = c.in;
        EXPECT_EQ(SqlRemoveSpecailCharacters(text), c.out) << c.in;
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST(SqlText, IfNullAndCaseExpressions) {
    EXPECT_EQ(SqlIfNull("Dsable", 0, ""), "IFNULL(Dsable,0)");
    EXPECT_EQ(SqlIfNull("Dsable", 5, "0"), SqlIfNull("Dsable", 0, ""));
    EXPECT_EQ(SqlIfNull("Name", 0, "'none'"), "IFNULL(Name,'none')");
    QString e = "[S_Name]";
    EXPECT_EQ(SqlCaseExpr(e), "LCASE(S_Name)");
    EXPECT_EQ(e, "S_Name");
    QString plain = "S_Name";
    EXPECT_EQ(SqlCaseExpr(plain), "LCASE(S_Name)");
}

TEST(Passwords, ScramblingReadsBack) {
    for (const char* t : {"", "secret", "Pass w0rd!", "~{}|@#$%^&*()_+-=", "aa"}) {
        const QString enc = EncodePwd(t);
        EXPECT_EQ(enc.size(), QString(t).size());
        EXPECT_EQ(DecodePwd(enc), t);
        if (*t) {
            EXPECT_NE(enc, t);
        }
    }
    const QString aa = EncodePwd("aa");
    EXPECT_EQ(aa[0], aa[1]);
    EXPECT_THROW(EncodePwd(QString(QChar(0xFF))), rt::RuntimeError);
    EXPECT_THROW(DecodePwd(QString(QChar(0x01))), rt::RuntimeError);
}

TEST(Confirmations, TextsTitlesAndAnswers) {
    ui::script::clear();
    struct Case { std::function<int()> ask; const char* text; const char* title; } cases[] = {
        {[] { return int(MsgClear()); }, "         Are You sure to clear form", "Clear"},
        {[] { return int(MsgSave()); }, "         Are You sure to save  record", "Save"},
        {[] { return int(MsgExit()); }, "         Are You sure to Exit", "Exit"},
        {[] { return int(MsgDelete("Range 1")); }, "Are You sure to Delete \nRange 1", "Delete"},
    };
    for (const Case& c : cases) {
        ui::script::clear();
        ui::script::answer(ui::vbYes);
        EXPECT_EQ(c.ask(), 1) << c.text;
        ui::script::answer(ui::vbNo);
        EXPECT_EQ(c.ask(), 0) << c.text;
        ASSERT_EQ(ui::script::shown().size(), 2u);
        EXPECT_EQ(ui::script::shown()[0].text, c.text);
        EXPECT_EQ(ui::script::shown()[0].title, c.title);
        EXPECT_EQ(ui::script::shown()[0].buttons(), ui::vbYesNo);
    }
    ui::script::clear();
    MsgSaved();
    EXPECT_EQ(ui::script::shown()[0].text, "         Record is saved");
    EXPECT_EQ(ui::script::shown()[0].title, "Saved");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    MsgDelete("");
    EXPECT_EQ(ui::script::shown()[1].text, "Are You sure to Delete \n");
    EXPECT_EQ(ui::script::shown()[1].icon(), ui::vbCritical);
}
