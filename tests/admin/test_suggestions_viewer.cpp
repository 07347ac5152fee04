// Suggestions and complaints against the real server (the refusals in order, the stored rows, bound
// texts, the statement box outside any transaction, a failed insert) and the text file viewer over
// temporary files.
#include <QFile>
#include <QTemporaryDir>

#include "admin/TextFileViewer.h"
#include "core/startup/Globals.h"
#include "tests/support/AdminFixture.h"

namespace {

using namespace adminfx;

class SuggestionsTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        logins();
    }
    static QString stored() {
        return testdb::scalar("SELECT GROUP_CONCAT(CONCAT_WS('|', SubType, sTo, sFrm, Descr, staus) ORDER BY SgID"
                              " SEPARATOR ';') FROM Sugg_Comp")
            .toString();
    }
};

TEST_F(SuggestionsTest, OpensWithEveryLoginAndTheSender) {
    QWidget* f = open("Frm_SugComp");
    EXPECT_EQ(f->windowTitle(), "Suggestions / Complains");
    EXPECT_EQ(items(f, "CmbTo"), (QStringList{"AMNA", "BILAL", "RECEP", "ZAHID"}));
    EXPECT_EQ(text(f, "CmbTo"), "");
    EXPECT_EQ(text(f, "txtFrom"), "RECEP");
    EXPECT_THROW(type(f, "txtFrom", "x"), std::runtime_error);
    EXPECT_FALSE(checked(f, "OptSug"));
    EXPECT_FALSE(checked(f, "OptComp"));
    EXPECT_EQ(text(f, "cmdSAVE"), "&Submit");
    EXPECT_EQ(text(f, "AMButton1"), "&View Status");
}

TEST_F(SuggestionsTest, RefusesInOrderAndStoresEachKind) {
    QWidget* f = open("Frm_SugComp");
    struct Step {
        const char* option;  // clicked first, or nullptr
        const char* to;
        QString text;
        QStringList shown;
    } steps[] = {
        {nullptr, "BILAL", "Fix the fan", {"Please Select Submition type"}},
        {"OptSug", nullptr, "Fix the fan", {"Enter recipient name"}},
        {"OptSug", "BILAL", "", {"Pease enter description"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.shown.join("").toStdString());
        ui::script::clear();
        if (s.option) click(f, s.option);
        need<QComboBox>(f, "CmbTo")->setCurrentIndex(-1);
        if (s.to) pick(f, "CmbTo", s.to);
        type(f, "txtDescr", s.text);
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), s.shown);
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_EQ(text(f, "txtDescr"), s.text);
        EXPECT_EQ(stored(), "");
    }

    const QString tricky = "It's C:\\temp\\\nline two '); DROP TABLE login; --";
    struct Save {
        const char* option;
        const char* to;
        QString text;
        QString row;
    } saves[] = {
        {"OptComp", "RECEP", "   ", "Comp|RECEP|RECEP|   |P"},
        {"OptSug", "AMNA", tricky, "Sug|AMNA|RECEP|" + tricky + "|P"},
    };
    QStringList rows;
    for (const Save& s : saves) {
        ui::script::clear();
        click(f, s.option);
        pick(f, "CmbTo", s.to);
        type(f, "txtDescr", s.text);
        // The statement box waits outside any transaction.
        bool inTrans = true;
        ui::script::answer(ui::vbOK);
        click(f, "cmdSAVE");
        inTrans = core::MainConn.inTransaction();
        EXPECT_FALSE(inTrans);
        ASSERT_EQ(ui::script::shown().size(), 2u);
        EXPECT_EQ(ui::script::shown()[0].text, QString("insert into Sugg_Comp(SubType,sTo,sFrm,Descr,staus) values('") +
                                                   (QString(s.option) == "OptSug" ? "Sug" : "Comp") + "','" + s.to +
                                                   "','RECEP','" + s.text + "','P')");
        EXPECT_EQ(ui::script::shown()[0].style, ui::vbOKOnly);
        EXPECT_EQ(ui::script::shown()[1].text, "Record is Saved");
        rows << s.row;
        EXPECT_EQ(stored(), rows.join(';'));
        EXPECT_TRUE(checked(f, s.option));
        EXPECT_EQ(text(f, "CmbTo"), "");
        EXPECT_EQ(text(f, "txtDescr"), "");
        EXPECT_EQ(text(f, "txtFrom"), "RECEP");
    }
    // The same text again is a second row.
    pick(f, "CmbTo", "RECEP");
    type(f, "txtDescr", "   ");
    click(f, "cmdSAVE");
    EXPECT_EQ(testdb::scalar("SELECT COUNT(*) FROM Sugg_Comp WHERE Descr = '   '").toInt(), 2);
}

TEST_F(SuggestionsTest, AFailedInsertStoresNothingAndKeepsTheText) {
    QWidget* f = open("Frm_SugComp");
    click(f, "OptSug");
    pick(f, "CmbTo", "ZAHID");
    type(f, "txtDescr", "Water cooler");
    {
        outdoorfx::FailingInserts failing("Sugg_Comp");
        ui::script::clear();
        click(f, "cmdSAVE");
    }
    ASSERT_EQ(ui::script::shown().size(), 2u);
    EXPECT_NE(ui::script::shown()[1].text, "Record is Saved");
    EXPECT_EQ(ui::script::shown()[1].icon(), ui::vbInformation);
    EXPECT_EQ(ui::script::shown()[1].title, "Velkor");
    EXPECT_FALSE(core::MainConn.inTransaction());
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(text(f, "txtDescr"), "Water cooler");
    EXPECT_EQ(text(f, "CmbTo"), "ZAHID");
}

TEST_F(SuggestionsTest, ViewStatusShowsForm3) {
    QWidget* f = open("Frm_SugComp");
    click(f, "AMButton1");
    QWidget* status = ui::FormRegistry::instance("Frm_SugComDetail");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->windowTitle(), "Form3");
    EXPECT_TRUE(status->isVisible());
}

class ViewerTest : public AdminTest {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(ViewerTest, ShowsEachLineWithCrLfAndOneMore) {
    QWidget* f = open("Adm_ReadTxtfile");
    EXPECT_EQ(f->windowTitle(), "");
    EXPECT_EQ(text(f, "Text1"), "Text1");
    EXPECT_EQ(text(f, "Text2"), "Text2");
    struct Case {
        const char* what;
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"crlf", "one\r\ntwo\r\n", "one\r\ntwo\r\n\r\n"},
        {"cr", "one\rtwo\r", "one\r\ntwo\r\n\r\n"},
        {"lf kept in its line", "one\ntwo\n", "one\ntwo\n\r\n\r\n"},
        {"last line without end", "one\r\ntwo", "one\r\ntwo\r\n\r\n"},
        {"empty", "", "\r\n"},
        {"utf-8", "Za\xc3\xaf" "d \xe2\x82\xac\r\n", QString::fromUtf8("Za\xc3\xaf" "d \xe2\x82\xac\r\n\r\n")},
        {"latin-1", "Za\xef" "d\r\n", QString::fromLatin1("Za\xef" "d\r\n\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TextFileViewer::contentText(c.bytes), c.shown);
        ui::script::clear();
        type(f, "Text2", write(QString(c.what).replace(' ', '_') + ".txt", c.bytes));
        click(f, "Command2");
        EXPECT_EQ(ui::script::texts(), QStringList{"Done"});
        EXPECT_EQ(ui::script::shown()[0].title, ui::AppTitle());
        // The box keeps its lines; each line end is one paragraph.
        QString box = c.shown;
        box.replace("\r\n", "\n");
        EXPECT_EQ(need<QPlainTextEdit>(f, "Text1")->toPlainText(), box);
    }
}

TEST_F(ViewerTest, APathThatNamesNoFileOrATooLargeOneChangesNothing) {
    QWidget* f = open("Adm_ReadTxtfile");
    type(f, "Text2", write("a.txt", "kept\r\n"));
    click(f, "Command2");
    const QString before = text(f, "Text1");
    QFile big(dir_.filePath("big.txt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(TextFileViewer::kLargestFile + 1));
    big.close();
    struct Case {
        QString path;
        QString message;
    } cases[] = {
        {dir_.filePath("missing.txt"), "File not found"},
        {dir_.path(), "File not found"},
        {"", "Bad file name or number"},
        {dir_.filePath("big.txt"), "File too large: " + QString::number(TextFileViewer::kLargestFile + 1) + " bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ui::script::clear();
        type(f, "Text2", c.path);
        click(f, "Command2");
        EXPECT_EQ(ui::script::texts(), QStringList{c.message});
        EXPECT_EQ(text(f, "Text1"), before);
    }
}

}  // namespace
