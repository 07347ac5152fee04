// The e-mail of a laboratory report: the export into the work folder, the Send Mail window, a send
// through the tests' own SMTP server (implicit TLS, AUTH on loopback) and the logs it leaves, against
// the real database. Two small documents of the test's own stand in for the standard and the culture
// report; they differ in page count so the file tells which one went out.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/startup/Session.h"
#include "core/mainwindow/WindowHelpers.h"
#include "lab/reports/LabReportMail.h"
#include "lab/reports/MailDialog.h"
#include "platform/data/Data.h"
#include "platform/report/Report.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/MailServer.h"
#include "tests/support/TestDb.h"

void register_lab_forms();

using namespace ui::drive;

namespace {

constexpr const char* kUser = "norvex";
constexpr const char* kPassword = "Qu1lbr4ndo-s1te";  // the site's, not the built-in one: easy to spot
constexpr const char* kRequired = "Error: All fields are required!";

mailtest::MailServer* smtp = nullptr;

// Everything the program writes through Qt's messages while it lives.
class OutputLog {
public:
    OutputLog() {
        lines().clear();
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { lines() << m; });
    }
    ~OutputLog() { qInstallMessageHandler(previous_); }
    static QStringList& lines() {
        static QStringList l;
        return l;
    }

private:
    QtMessageHandler previous_;
};

int pdfPages(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++n;
    return n;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::unique_ptr<report::Document> document(const QString& name, const QString& heading, int pages) {
    auto doc = std::make_unique<report::Document>(name);
    doc->pageHeader().setHeight(10).addText(0, 0, 120, 6, heading).setBold();
    doc->detail().addField(0, 0, 80, 5, "Particular");
    doc->detail().setNewPageAfter(pages > 1);
    report::RowSet rows;
    rows.columns = {"Particular"};
    for (int i = 0; i < pages; ++i) rows.append({QString("Line %1").arg(i + 1)});
    doc->setDataSource(rows);
    return doc;
}

class LabMail : public labfx::LabTest {
protected:
    static void SetUpTestSuite() {
        register_lab_forms();
        smtp = new mailtest::MailServer(kUser, kPassword);
    }
    static void TearDownTestSuite() {
        delete smtp;
        smtp = nullptr;
    }
    void SetUp() override {
        LabTest::SetUp();
        ASSERT_TRUE(smtp->running()) << smtp->failure().toStdString();
        ASSERT_TRUE(root.isValid());
        work = root.filePath("SvcHost");
        core::MakeWorkFolder(work);
        core::session().WorkFolder = work;
        savedSite = settings::site();
        settings::Site s = savedSite;
        s.mailUser = kUser;
        s.mailPassword = kPassword;
        s.mailHost2 = "127.0.0.1";
        s.mailPort = QString::number(smtp->port());
        s.mailCaBundle = smtp->caBundle();
        settings::setSite(s);
        smtp->refuseLogins(false);
        before = int(smtp->messages().size());
        standard = document("cr_Lab_Report", "Standard report", 1);
        culture = document("cr_Lab_ReportMicro", "Culture report", 2);
        ASSERT_EQ(standard->layout().size(), 1);
        ASSERT_EQ(culture->layout().size(), 2);
    }
    void TearDown() override {
        settings::setSite(savedSite);
        MailDialog::setAttachmentPath(QString());
        LabTest::TearDown();
    }
    void changeSite(const std::function<void(settings::Site&)>& change) {
        settings::Site s = settings::site();
        change(s);
        settings::setSite(s);
    }

    // The work folder's files, the program's mark left out.
    QStringList workFiles() const {
        QStringList files = QDir(work).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        files.removeAll(core::kWorkFolderMark);
        return files;
    }
    QList<mailtest::Received> received() const { return smtp->messages().mid(before); }

    // Runs steps inside the mail window as soon as it is open, then closes it as its user would.
    static void inWindow(const std::function<void(QWidget*)>& steps, bool* opened) {
        QTimer::singleShot(0, [steps, opened] {
            QWidget* w = ui::FormRegistry::instance("frmEmail");
            if (!w) return;
            *opened = true;
            try {
                steps(w);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            w->close();
        });
    }
    // A press of the report's e-mail button; whether the mail window opened.
    bool pressEmail(bool microShown, const std::function<void(QWidget*)>& steps) {
        bool opened = false;
        inWindow(steps, &opened);
        lab::EmailLabReport(*standard, *culture, microShown);
        EXPECT_EQ(ui::FormRegistry::instance("frmEmail"), nullptr) << "the window is gone once closed";
        return opened;
    }
    static void fill(QWidget* w, const QString& to, const QString& subject, const QString& message) {
        type(w, "txtTo", to);
        type(w, "txtSubject", subject);
        type(w, "txtMsg", message);
    }
    static QStringList errorRows() {
        data::Connection c;
        c.Open(testdb::serverParams(testdb::suiteDatabase()));
        data::Recordset rs;
        rs.Open("SELECT ProcedureName, LNo, FormName, Descr FROM ErrorLog ORDER BY AutoID", c);
        QStringList out;
        for (; !rs.eof(); rs.MoveNext())
            out << QStringList{rs.Fields(0).toString(), rs.Fields(1).toString(), rs.Fields(2).toString(),
                               rs.Fields(3).toString()}.join('|');
        return out;
    }

    QTemporaryDir root;
    QString work;
    settings::Site savedSite;
    int before = 0;
    std::unique_ptr<report::Document> standard, culture;
};

TEST_F(LabMail, EachPressExportsTheDocumentOnShowAloneAndClosingEmptiesTheFolder) {
    QFile left(QDir(work).filePath("earlier.pdf"));  // what an earlier export left behind
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    struct Case {
        bool microShown;
        int pages;
    };
    for (const Case c : {Case{true, 2}, Case{false, 1}, Case{true, 2}}) {
        const bool opened = pressEmail(c.microShown, [&](QWidget* w) {
            EXPECT_EQ(workFiles(), QStringList{"LabReport.pdf"});
            const QByteArray pdf = bytesOf(lab::LabReportMailPath());
            EXPECT_TRUE(pdf.startsWith("%PDF-"));
            EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
            EXPECT_EQ(pdfPages(pdf), c.pages) << (c.microShown ? "culture" : "standard");
            EXPECT_TRUE(pdf.contains("/ToUnicode")) << "vector text";
            EXPECT_FALSE(pdf.contains("/Subtype /Image"));
            EXPECT_EQ(text(w, "txtAttach"), QDir(work).filePath("LabReport.pdf"));
            EXPECT_EQ(text(w, "txtTo"), "") << "each showing starts afresh";
            type(w, "txtTo", "someone@example.org");
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(workFiles().isEmpty()) << "closing the window empties the work folder";
    }
    EXPECT_TRUE(received().isEmpty());
    EXPECT_TRUE(errorRows().isEmpty()) << errorRows().join("\n").toStdString();
}

TEST_F(LabMail, TheWindowHoldsTheSiteAccountOutOfView) {
    const bool opened = pressEmail(false, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Send Mail");
        EXPECT_TRUE(qobject_cast<QDialog*>(w)->isModal());
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed";
        for (const char* seen : {"txtFromEmail", "txtTo", "txtSubject", "txtMsg", "Label2", "cmdSend"})
            EXPECT_TRUE(shown(w, seen)) << seen;
        for (const char* unseen : {"Frame3", "txtFromName", "txtServer", "txtPort", "chkSSL", "txtAttach", "cmbServer",
                                   "txtUsername", "txtPassword", "Frame1"})
            EXPECT_FALSE(shown(w, unseen)) << unseen;
        EXPECT_EQ(text(w, "txtFromEmail"), "norvex@gmail.com");
        EXPECT_EQ(text(w, "txtFromName"), kUser);
        EXPECT_EQ(text(w, "txtServer"), "127.0.0.1");
        EXPECT_EQ(text(w, "txtPort"), QString::number(smtp->port()));
        EXPECT_TRUE(checked(w, "chkSSL"));
        EXPECT_EQ(text(w, "Label2"), "Status");
        EXPECT_EQ(items(w, "cmbServer"), (QStringList{"@yahoo.com", "@gmail.com"}));
        EXPECT_EQ(text(w, "cmbServer"), "@gmail.com") << "the second domain is chosen";
        EXPECT_FALSE(enabled(w, "txtUsername"));
        auto* password = need<QLineEdit>(w, "txtPassword");
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(password->isEnabled());
        EXPECT_THROW(type(w, "txtFromEmail", "me@elsewhere.org"), std::runtime_error) << "read-only";

        // The other domain brings its own host and sender.
        need<QComboBox>(w, "cmbServer")->setCurrentIndex(0);
        EXPECT_EQ(text(w, "txtServer"), "smtp.mail.yahoo.com");
        EXPECT_EQ(text(w, "txtFromEmail"), "norvex@yahoo.com");
        EXPECT_EQ(text(w, "txtFromName"), kUser);
    });
    EXPECT_TRUE(opened);
}

TEST_F(LabMail, EmptyBoxesAndABadPortSendNothingAndDisableNothing) {
    const QString port = QString::number(smtp->port());
    struct Case {
        const char* what;
        const char* to;
        const char* subject;
        const char* message;
        std::function<void(settings::Site&)> site;
        const char* status;
    };
    const Case cases[] = {
        {"no recipient", "", "Report", "Attached.", nullptr, kRequired},
        {"a recipient of blanks", "   ", "Report", "Attached.", nullptr, kRequired},
        {"a subject of blanks", "a@example.org", "  ", "Attached.", nullptr, kRequired},
        {"no message", "a@example.org", "Report", "", nullptr, kRequired},
        {"a message of blanks", "a@example.org", "Report", "    ", nullptr, kRequired},
        {"no user name (a box out of view)", "a@example.org", "Report", "Attached.",
         [](settings::Site& s) { s.mailUser.clear(); }, kRequired},
        {"no password", "a@example.org", "Report", "Attached.", [](settings::Site& s) { s.mailPassword = " "; }, kRequired},
        {"a port that is no number", "a@example.org", "Report", "Attached.",
         [](settings::Site& s) { s.mailPort = "46x"; }, "Error: The port must be a whole number from 1 to 65535!"},
        {"port nought", "a@example.org", "Report", "Attached.", [](settings::Site& s) { s.mailPort = "0"; },
         "Error: The port must be a whole number from 1 to 65535!"},
    };
    for (const Case& c : cases) {
        settings::Site s = settings::site();
        s.mailUser = kUser;
        s.mailPassword = kPassword;
        s.mailPort = port;
        if (c.site) c.site(s);
        settings::setSite(s);
        pressEmail(false, [&](QWidget* w) {
            fill(w, c.to, c.subject, c.message);
            click(w, "cmdSend");
            EXPECT_EQ(text(w, "Label2"), c.status) << c.what;
            for (const char* box : {"Frame1", "Frame2", "cmdSend", "txtTo"}) EXPECT_TRUE(enabled(w, box)) << c.what << " " << box;
        });
    }
    EXPECT_TRUE(received().isEmpty());
    EXPECT_TRUE(labfx::activity().isEmpty());
}

TEST_F(LabMail, ASendReachesTheServerWithTheReportAndLogsOneLineWithoutThePassword) {
    OutputLog output;
    QByteArray exported;
    const QString to = "o'brien@example.org ";  // an apostrophe and a trailing blank, as typed
    const bool opened = pressEmail(true, [&](QWidget* w) {
        exported = bytesOf(lab::LabReportMailPath());
        fill(w, to, "Culture report of 12/3", "Dear doctor,\nplease find the report attached.");
        click(w, "cmdSend");
        EXPECT_EQ(text(w, "Label2"), "Message sent!");
        for (const char* box : {"Frame1", "Frame2", "cmdSend"}) EXPECT_TRUE(enabled(w, box)) << box;
        EXPECT_EQ(text(w, "txtTo"), to) << "the window keeps its contents";
        EXPECT_EQ(workFiles(), QStringList{"LabReport.pdf"}) << "sending leaves the file";
    });
    ASSERT_TRUE(opened);
    ASSERT_FALSE(exported.isEmpty());

    const auto got = received();
    ASSERT_EQ(got.size(), 1);
    const mailtest::Received& m = got[0];
    EXPECT_EQ(m.login, kUser);
    EXPECT_EQ(m.mailFrom, "norvex@gmail.com");
    EXPECT_EQ(m.rcptTos, QStringList{"o'brien@example.org"});
    EXPECT_TRUE(m.raw.contains("From: norvex<norvex@gmail.com>\r\n")) << "name, then the address in brackets, no blank";
    EXPECT_EQ(m.subject, "Culture report of 12/3");
    EXPECT_EQ(m.body.trimmed(), "Dear doctor,\nplease find the report attached.");
    ASSERT_EQ(m.attachments.size(), 1);
    EXPECT_EQ(m.attachments[0].name, "LabReport.pdf");
    EXPECT_EQ(m.attachments[0].data, exported);

    EXPECT_EQ(labfx::activity(), QStringList{"Lab Report Mail o'brien@example.org  From norvex@gmail.com^^"});
    EXPECT_TRUE(errorRows().isEmpty()) << errorRows().join("\n").toStdString();
    for (const QString& line : OutputLog::lines()) EXPECT_FALSE(line.contains(kPassword)) << line.toStdString();

    // Opened without an attachment, the window sends the text alone.
    MailDialog::setAttachmentPath(QString());
    bool bare = false;
    inWindow([&](QWidget* w) {
        EXPECT_EQ(text(w, "txtAttach"), "");
        fill(w, "ward@example.org", "Note", "No report this time.");
        click(w, "cmdSend");
        EXPECT_EQ(text(w, "Label2"), "Message sent!");
    }, &bare);
    ui::FormRegistry::open("frmEmail");
    EXPECT_TRUE(bare);
    ASSERT_EQ(received().size(), 2);
    EXPECT_TRUE(received()[1].attachments.isEmpty());
    EXPECT_EQ(labfx::activity().size(), 2);
}

TEST_F(LabMail, AFailedSendIsToldLogsNothingAndTheNextPressSendsTheSameFile) {
    OutputLog output;
    struct Case {
        const char* what;
        std::function<void()> fail, mend;  // mend: nullptr when the user cannot mend it from the window
        const char* told;
    };
    const Case cases[] = {
        {"the login refused", [] { smtp->refuseLogins(true); }, [] { smtp->refuseLogins(false); }, "Login denied"},
        {"the server down",
         [this] { changeSite([](settings::Site& s) { s.mailPort = QString::number(mailtest::MailServer::closedPort()); }); },
         nullptr, "connect"},
    };
    for (const Case& c : cases) {
        const int already = int(received().size());
        c.fail();
        QByteArray exported;
        pressEmail(false, [&](QWidget* w) {
            exported = bytesOf(lab::LabReportMailPath());
            fill(w, "ward@example.org", "Report", "Attached.");
            click(w, "cmdSend");
            const QString status = text(w, "Label2");
            EXPECT_TRUE(status.contains(c.told, Qt::CaseInsensitive)) << c.what << ": " << status.toStdString();
            EXPECT_FALSE(status.contains(kPassword)) << c.what;
            for (const char* box : {"Frame1", "Frame2", "cmdSend"}) EXPECT_TRUE(enabled(w, box)) << c.what << " " << box;
            EXPECT_EQ(received().size(), already) << c.what;
            EXPECT_TRUE(labfx::activity().isEmpty()) << c.what;
            if (!c.mend) return;
            c.mend();
            click(w, "cmdSend");
            EXPECT_EQ(text(w, "Label2"), "Message sent!") << c.what;
        });
        if (c.mend) {
            ASSERT_EQ(received().size(), already + 1) << c.what;
            ASSERT_EQ(received().last().attachments.size(), 1);
            EXPECT_EQ(received().last().attachments[0].data, exported) << "the same file again";
            EXPECT_EQ(labfx::activity().size(), 1) << c.what;
            testdb::truncate({"loginprofile"});
        }
    }
    for (const QString& row : errorRows()) EXPECT_FALSE(row.contains(kPassword)) << row.toStdString();
    for (const QString& line : OutputLog::lines()) EXPECT_FALSE(line.contains(kPassword)) << line.toStdString();
}

TEST_F(LabMail, AFailedExportWritesARowShowsNothingAndOpensNoWindow) {
    struct Case {
        const char* what;
        QString folder;
        QStringList rows;  // procedure|line|object
    };
    const Case cases[] = {
        {"a work folder whose parent is missing", root.filePath("gone/SvcHost"),
         {"CheckFolder|20|rpt_LabReport", "cmdEmail_Click|50|rpt_LabReport"}},
        {"no work folder", QString(), {"cmdEmail_Click|10|rpt_LabReport"}},
    };
    for (const Case& c : cases) {
        testdb::truncate({"ErrorLog"});
        core::session().WorkFolder = c.folder;
        lab::EmailLabReport(*standard, *culture, false);
        EXPECT_EQ(ui::FormRegistry::instance("frmEmail"), nullptr) << c.what;
        QStringList rows;
        for (const QString& r : errorRows()) rows << r.section('|', 0, 2);
        EXPECT_EQ(rows, c.rows) << c.what;
        EXPECT_TRUE(ui::script::shown().empty()) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("LabReport.pdf"))) << c.what;
    }
    EXPECT_TRUE(labfx::activity().isEmpty());
}

}  // namespace
