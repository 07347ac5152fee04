// The duplicate-value search and the field-definition files against the real server: repeated values
// in row order under the column's collation, empty values, typed names taken only as names, typed
// queries only described, and the files in the export folder.
#include <QFile>
#include <QFileInfo>

#include "platform/report/FieldDefinitions.h"
#include "tests/support/AdminFixture.h"

namespace {

using namespace adminfx;

QStringList lines(QWidget* f) { return text(f, "Text1").split(QRegularExpression("\r\n|\n|\r")); }

class DuplicateValuesTest : public AdminTest {
protected:
    QWidget* search(const QString& table, const QString& column) {
        QWidget* f = open("Adm_Frm_DupVal");
        type(f, "txtTblName", table);
        type(f, "txtFldName", column);
        ui::script::clear();
        click(f, "cmdSAVE");
        return f;
    }
};

TEST_F(DuplicateValuesTest, OpensEmpty) {
    QWidget* f = open("Adm_Frm_DupVal");
    EXPECT_EQ(text(f, "txtFomCaption"), "Find Dupliate Values");
    EXPECT_EQ(text(f, "cmdSAVE"), "Find Duplicate");
    EXPECT_EQ(text(f, "cmdExit"), "E&xit");
    EXPECT_EQ(text(f, "txtTblName"), "");
    EXPECT_EQ(text(f, "txtFldName"), "");
    EXPECT_EQ(text(f, "Label4"), "");
    EXPECT_EQ(find(f, "cmdClear"), nullptr);
}

TEST_F(DuplicateValuesTest, ListsEveryRowOfARepeatedValueInRowOrder) {
    struct Case {
        const char* what;
        QList<std::pair<int, QVariant>> rows;
        QString column;
        QStringList listed;  // after the leading line break
        QString count;
    } cases[] = {
        {"three and two", {{1, "Ali"}, {2, "Sana"}, {3, "Omar"}, {4, "Ali"}, {5, "Sana"}, {6, "Ali"}}, "Name",
         {"Ali", "Sana", "Ali", "Sana", "Ali"}, "6"},
        {"all distinct", {{1, "Ali"}, {2, "Sana"}}, "Name", {}, "2"},
        {"letter case", {{1, "ali"}, {2, "ALI"}, {3, "Omar"}}, "Name", {"ali", "ALI"}, "3"},
        {"apostrophe", {{1, "O'Neil"}, {2, "O'Neil"}}, "Name", {"O'Neil", "O'Neil"}, "2"},
        {"numbers", {{1, "a"}, {1, "b"}, {2, "c"}}, "Id", {"1", "1"}, "3"},
        {"empty table", {}, "Name", {}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sideExec("DELETE FROM adm_names");
        names(c.rows);
        QWidget* f = search("adm_names", c.column);
        EXPECT_EQ(ui::script::texts(), QStringList{"Done"});
        EXPECT_EQ(ui::script::shown()[0].style, ui::vbOKOnly);
        EXPECT_EQ(text(f, "Label4"), "Done");
        if (c.listed.isEmpty()) EXPECT_EQ(text(f, "Text1"), "");
        else EXPECT_EQ(lines(f), QStringList{""} + c.listed);
        (void)c.count;
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DuplicateValuesTest, AnEmptyValueEndsTheSearchKeepingWhatWasListed) {
    names({{1, "Ali"}, {2, "Ali"}, {3, QVariant()}, {4, "Sana"}, {5, "Sana"}});
    QWidget* f = search("adm_names", "Name");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Invalid use of Null");
    EXPECT_EQ(ui::script::shown()[0].style, ui::vbOKOnly);
    EXPECT_EQ(lines(f), (QStringList{"", "Ali", "Ali"}));
    EXPECT_EQ(text(f, "Label4"), "2");
    EXPECT_TRUE(enabled(f, "cmdSAVE"));
}

TEST_F(DuplicateValuesTest, TypedNamesAreOnlyNames) {
    names({{1, "Ali"}, {2, "Ali"}});
    sideExec("CREATE TABLE IF NOT EXISTS adm_secret (Pw VARCHAR(20))");
    sideExec("DELETE FROM adm_secret");
    sideExec("INSERT INTO adm_secret VALUES ('hunter2'), ('hunter2')");
    struct Case {
        QString table, column;
    } cases[] = {
        {"", "Name"},
        {"adm_names", ""},
        {"adm_namez", "Name"},
        {"adm_names", "Nmae"},
        {"adm_names", "(SELECT Pw FROM adm_secret LIMIT 1)"},
        {"adm_names, adm_secret", "Pw"},
        {"adm_names`", "Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.table + " / " + c.column).toStdString());
        QWidget* f = search(c.table, c.column);
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_NE(ui::script::shown()[0].text, "Done");
        EXPECT_EQ(ui::script::shown()[0].style, ui::vbOKOnly);
        EXPECT_EQ(text(f, "Text1"), "");
        EXPECT_FALSE(text(f, "Text1").contains("hunter2"));
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DuplicateValuesTest, ExitAsksFirst) {
    names({{1, "Ali"}, {2, "Ali"}});
    QWidget* f = search("adm_names", "Name");
    ui::script::clear();
    ui::script::answer(ui::vbNo);
    click(f, "cmdExit");
    EXPECT_EQ(ui::script::texts(), QStringList{"         Are You sure to Exit"});
    EXPECT_TRUE(ui::FormRegistry::openForms().contains("Adm_Frm_DupVal"));
    EXPECT_EQ(lines(f), (QStringList{"", "Ali", "Ali"}));
    ui::script::answer(ui::vbYes);
    click(f, "cmdExit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::FormRegistry::openForms().contains("Adm_Frm_DupVal"));
}

class FieldFilesTest : public AdminTest {
protected:
    QString file(const QString& name) const { return exportFolder() + "/" + name + ".ttx"; }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(FieldFilesTest, OpensWithItsFirstContents) {
    QWidget* f = open("Adm_Crt_TTX");
    EXPECT_EQ(text(f, "txtFomCaption"), "TTX Generation");
    EXPECT_EQ(text(f, "txtTblName"), "Text1");
    EXPECT_EQ(text(f, "txtCmdLine"), "Text1");
    EXPECT_EQ(text(f, "cmdSAVE"), "&Generate");
    EXPECT_EQ(text(f, "AMButton1"), "&Generate");
    QFont font = need<QLineEdit>(f, "txtFomCaption")->font();
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.pointSize(), 18);
}

TEST_F(FieldFilesTest, TheTableRunWritesOneLinePerColumnAndReplacesTheFile) {
    QWidget* f = open("Adm_Crt_TTX");
    type(f, "txtTblName", "adm_names");
    click(f, "cmdSAVE");
    const QString path = file("adm_names");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "File " + QDir::toNativeSeparators(exportFolder() + "/adm_names") +
                                               ".ttx  created  successfully");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(ui::script::shown()[0].title, "Success!");
    EXPECT_EQ(read(path), "Id\tNumber\t8\r\nName\tString\t50\r\nCode\tNumber\t8\r\n");

    sideExec("ALTER TABLE adm_names ADD COLUMN Seen DATETIME");
    click(f, "cmdSAVE");
    EXPECT_EQ(read(path), "Id\tNumber\t8\r\nName\tString\t50\r\nCode\tNumber\t8\r\nSeen\tDateTime\t16\r\n");
    sideExec("ALTER TABLE adm_names DROP COLUMN Seen");
}

TEST_F(FieldFilesTest, TheCommandRunDescribesAQueryUnderTheNameBoxsName) {
    QWidget* f = open("Adm_Crt_TTX");
    type(f, "txtCmdLine", "SELECT Name AS Patient, Code * 2 AS Twice, CAST(NULL AS DATE) AS Seen FROM adm_names -- note");
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::shown().at(0).title, "Success!");
    const QByteArray body = read(file("Text1"));
    EXPECT_TRUE(body.startsWith("Patient\tString\t50\r\nTwice\tNumber\t8\r\nSeen\tDate\t8\r\n")) << body.constData();
}

TEST_F(FieldFilesTest, TypedStatementsThatChangeDataAreRefused) {
    names({{1, "Ali"}});
    QWidget* f = open("Adm_Crt_TTX");
    type(f, "txtTblName", "out");
    for (const char* sql : {"UPDATE adm_names SET Name = 'x'", "DELETE FROM adm_names", "DROP TABLE adm_names",
                            "SELECT 1) AS a; DELETE FROM adm_names; SELECT (1"}) {
        SCOPED_TRACE(sql);
        ui::script::clear();
        type(f, "txtCmdLine", sql);
        click(f, "AMButton1");
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_NE(ui::script::shown()[0].title, "Success!");
        EXPECT_FALSE(QFileInfo::exists(file("out")));
    }
    EXPECT_EQ(testdb::scalar("SELECT GROUP_CONCAT(Name) FROM adm_names").toString(), "Ali");
}

TEST_F(FieldFilesTest, ANameOutsideTheFolderOrAnUnwritableFolderFails) {
    QWidget* f = open("Adm_Crt_TTX");
    type(f, "txtCmdLine", "SELECT 1 AS One");
    for (const char* name : {"../escape", "sub/x", "..\\x", ".hidden", ""}) {
        SCOPED_TRACE(name);
        ui::script::clear();
        type(f, "txtTblName", name);
        click(f, "AMButton1");
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(ui::script::shown()[0].text, "Failed  to create ttx file!");
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbCritical);
        EXPECT_EQ(ui::script::shown()[0].title, ui::AppTitle());
    }
    EXPECT_FALSE(QFileInfo::exists(exportFolder() + "/../escape.ttx"));
    EXPECT_TRUE(QDir(exportFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());

    // An empty table name in the table run: the server's error.
    ui::script::clear();
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_NE(ui::script::shown()[0].text, "Failed  to create ttx file!");

    core::session().ExportPath = exportFolder() + "/missing/";
    ui::script::clear();
    type(f, "txtTblName", "adm_names");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Failed  to create ttx file!"});
}

TEST(FieldDefinitionTypes, ServerTypesGiveTypeWordsAndLengths) {
    struct Case {
        const char* server;
        const char* type;
        int length;
    } cases[] = {{"varchar(50)", "String", 50}, {"char(2)", "String", 2}, {"int(11)", "Number", 8},
                 {"double", "Number", 8},       {"decimal(10,2)", "Currency", 8}, {"date", "Date", 8},
                 {"datetime", "DateTime", 16},   {"text", "Memo", 65534},         {"tinyint(1)", "Boolean", 2},
                 {"bigint(20) unsigned", "Number", 8}};
    for (const Case& c : cases) {
        const auto f = report::fieldFromServerType("x", c.server);
        EXPECT_EQ(f.type, c.type) << c.server;
        EXPECT_EQ(f.length, c.length) << c.server;
    }
}

}  // namespace
