#pragma once
// The tests' SMTP server for the life of the object: smtp_server.py beside this file (Debian's
// python3-aiosmtpd) on a free loopback port, implicit TLS with a throw-away certificate (the CA bundle
// a client must trust), AUTH with one user name and password. Never a real mail provider.
//
//   MailServer smtp("norvex", "quilbrando");
//   ASSERT_TRUE(smtp.running()) << smtp.failure();
//   ... send to 127.0.0.1:smtp.port() trusting smtp.caBundle() ...
//   EXPECT_EQ(smtp.messages().at(0).subject, "Report");
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// The folder of this file, set by the build for every suite that includes it.
#ifndef TAVK_TEST_SUPPORT_DIR
#error "TAVK_TEST_SUPPORT_DIR is not set"
#endif

namespace mailtest {

struct Attachment {
    QString name;
    QString type;
    QByteArray data;
};

struct Received {
    QString login;       // the user that authenticated
    QString mailFrom;    // the envelope sender
    QStringList rcptTos;
    QString from, to, subject;  // headers as a mail reader decodes them
    QString body;        // the text part, line ends as "\n"
    QList<Attachment> attachments;
    QString raw;         // the message as it came, headers unfolded as sent
};

class MailServer {
public:
    MailServer(const QString& user, const QString& password) {
        if (!dir_.isValid()) {
            failure_ = "no temporary folder";
            return;
        }
        const QString script = QStringLiteral(TAVK_TEST_SUPPORT_DIR "/smtp_server.py");
        // Debian's interpreter, where the package installs aiosmtpd (another python3 may come first on PATH).
        const QString python = QFileInfo::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(python, {script, "--dir", dir_.path(), "--user", user, "--password", password});
        while (process_.state() != QProcess::NotRunning && !process_.canReadLine())
            if (!process_.waitForReadyRead(20000)) break;
        const QJsonObject ready = QJsonDocument::fromJson(process_.readLine()).object();
        port_ = ready.value("port").toInt();
        caBundle_ = ready.value("cert").toString();
        if (port_ <= 0)
            failure_ = "the test mail server did not start: " + QString::fromUtf8(process_.readAllStandardError());
    }
    ~MailServer() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.closeWriteChannel();  // it ends when its input closes
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    MailServer(const MailServer&) = delete;
    MailServer& operator=(const MailServer&) = delete;

    bool running() const { return port_ > 0 && process_.state() == QProcess::Running; }
    QString failure() const { return failure_; }
    int port() const { return port_; }
    QString caBundle() const { return caBundle_; }

    // The messages taken so far, in order.
    QList<Received> messages() const {
        QList<Received> out;
        for (int n = 1;; ++n) {
            QFile f(QDir(dir_.path()).filePath(QString("%1.json").arg(n)));
            if (!f.open(QIODevice::ReadOnly)) break;
            const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
            Received r;
            r.login = o.value("login").toString();
            r.mailFrom = o.value("mail_from").toString();
            for (const QJsonValue& v : o.value("rcpt_tos").toArray()) r.rcptTos << v.toString();
            r.from = o.value("from").toString();
            r.to = o.value("to").toString();
            r.subject = o.value("subject").toString();
            r.body = o.value("body").toString().replace("\r\n", "\n");
            for (const QJsonValue& v : o.value("attachments").toArray()) {
                const QJsonObject a = v.toObject();
                r.attachments.append({a.value("name").toString(), a.value("type").toString(),
                                      QByteArray::fromBase64(a.value("data").toString().toLatin1())});
            }
            r.raw = o.value("raw").toString();
            out << r;
        }
        return out;
    }

    // Every login refused while on, as a server that no longer takes the account.
    void refuseLogins(bool on) {
        QFile mark(QDir(dir_.path()).filePath("refuse-logins"));
        if (on) {
            mark.open(QIODevice::WriteOnly);
            mark.close();
        } else {
            mark.remove();
        }
    }

    // A loopback port nothing listens on: a server that is down.
    static int closedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), size) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0)
            port = ntohs(a.sin_port);
        ::close(fd);  // bound, never listened on: a connection is refused
        return port;
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
    QString caBundle_;
    QString failure_;
};

}  // namespace mailtest
