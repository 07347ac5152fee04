// The mail sender against the tests' own SMTP server (implicit TLS, AUTH on loopback): what reaches
// the server, and every way a send fails, each told as text and none holding the password.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "platform/system/Mail.h"
#include "tests/support/MailServer.h"

namespace {

constexpr const char* kUser = "norvex";
constexpr const char* kPassword = "Qu1lbr4ndo-p4ss";

mailtest::MailServer* smtp = nullptr;

class MailSender : public ::testing::Test {
protected:
    static void SetUpTestSuite() { smtp = new mailtest::MailServer(kUser, kPassword); }
    static void TearDownTestSuite() {
        delete smtp;
        smtp = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(smtp->running()) << smtp->failure().toStdString();
        ASSERT_TRUE(dir.isValid());
        before = int(smtp->messages().size());
    }
    sys::Mail mail() const {
        return {.to = "ward.doctor@example.org",
                .subject = "Report",
                .from = "norvex<norvex@example.com>",
                .body = "See the report.",
                .server = "127.0.0.1",
                .port = smtp->port(),
                .user = kUser,
                .password = kPassword,
                .attachment = {},
                .useSsl = true,
                .caBundle = smtp->caBundle()};
    }
    QList<mailtest::Received> received() const { return smtp->messages().mid(before); }
    QString file(const QString& name, const QByteArray& bytes) const {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    QTemporaryDir dir;
    int before = 0;
};

TEST_F(MailSender, DeliversSenderRecipientSubjectBodyAndAttachment) {
    QByteArray pdf("%PDF-1.4\n");
    for (int i = 0; i < 3000; ++i) pdf.append(char(i % 256));  // every byte value, lines longer than SMTP's
    sys::Mail m = mail();
    m.subject = "Lab report of Zoë Müller – 12/3";
    m.body = "Dear doctor,\n.\n.the line above is a lone dot\r\nRésultats attached.";
    m.attachment = "  " + file("LabReport.pdf", pdf) + " ";
    ASSERT_EQ(sys::sendMail(m), "ok");

    const auto got = received();
    ASSERT_EQ(got.size(), 1);
    const mailtest::Received& r = got[0];
    EXPECT_EQ(r.login, kUser);
    EXPECT_EQ(r.mailFrom, "norvex@example.com");
    EXPECT_EQ(r.rcptTos, QStringList{"ward.doctor@example.org"});
    EXPECT_TRUE(r.raw.contains("\r\nFrom: norvex<norvex@example.com>\r\n") || r.raw.startsWith("From: norvex<norvex@example.com>\r\n"))
        << "the sender as it was formed, no blank before the bracket";
    EXPECT_EQ(r.to, "ward.doctor@example.org");
    EXPECT_EQ(r.subject, m.subject);
    EXPECT_EQ(r.body.trimmed(), "Dear doctor,\n.\n.the line above is a lone dot\nRésultats attached.");
    ASSERT_EQ(r.attachments.size(), 1);
    EXPECT_EQ(r.attachments[0].name, "LabReport.pdf");
    EXPECT_EQ(r.attachments[0].type, "application/pdf");
    EXPECT_EQ(r.attachments[0].data, pdf);
    EXPECT_FALSE(r.raw.contains(kPassword));
}

TEST_F(MailSender, AnEmptyAttachmentPathSendsTheTextAlone) {
    for (const QString& none : {QString(), QString("   ")}) {
        sys::Mail m = mail();
        m.attachment = none;
        EXPECT_EQ(sys::sendMail(m), "ok");
    }
    const auto got = received();
    ASSERT_EQ(got.size(), 2);
    for (const auto& r : got) {
        EXPECT_TRUE(r.attachments.isEmpty());
        EXPECT_EQ(r.body.trimmed(), "See the report.");
    }
}

TEST_F(MailSender, EveryFailureIsToldAndNothingGoesOut) {
    struct Case {
        const char* what;
        std::function<void(sys::Mail&)> change;
        const char* told;  // a part of the reason given
    };
    const QString missing = dir.filePath("gone.pdf");
    const Case cases[] = {
        {"a refused login", [](sys::Mail& m) { m.password = "wrong-password"; }, "Login denied"},
        {"a server that is down", [](sys::Mail& m) { m.port = mailtest::MailServer::closedPort(); }, "connect"},
        {"a certificate nobody trusts", [](sys::Mail& m) { m.caBundle.clear(); }, "certificate"},
        {"an attachment that is not there", [&](sys::Mail& m) { m.attachment = missing; }, "gone.pdf"},
        {"a line break in the subject", [](sys::Mail& m) { m.subject = "Report\r\nBcc: someone@example.net"; }, "single lines"},
        {"a line break in the recipient", [](sys::Mail& m) { m.to = "a@example.org\nb@example.org"; }, "single lines"},
        {"no port", [](sys::Mail& m) { m.port = 0; }, "port"},
        {"no server", [](sys::Mail& m) { m.server = " "; }, "server"},
    };
    for (const Case& c : cases) {
        sys::Mail m = mail();
        c.change(m);
        const QString why = sys::sendMail(m);
        EXPECT_NE(why, "ok") << c.what;
        EXPECT_TRUE(why.contains(c.told, Qt::CaseInsensitive)) << c.what << ": " << why.toStdString();
        EXPECT_FALSE(why.contains(kPassword)) << c.what;
    }
    EXPECT_TRUE(received().isEmpty());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
