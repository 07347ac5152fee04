// The update download against a small HTTP server of the test's own on 127.0.0.1: progress in the
// caption per 4096-byte block, the day's file replaced only after a complete transfer, and nothing at
// all when the server announces no length.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "core/mainwindow/UpdateDownload.h"
#include "platform/settings/SiteSettings.h"
#include "platform/system/System.h"
#include "platform/ui/MsgBox.h"

namespace {

struct Reply {
    int status = 200;
    qint64 headLength = -1;  // Content-Length announced to HEAD; -1 = none
    qint64 getLength = -1;   // Content-Length of the GET; -1 = none, the close ends the body
    QByteArray body;         // what the GET sends before it closes
};

// Answers HEAD and GET from its own thread, so the download's blocking transfer can reach it.
class TinyHttpServer {
public:
    TinyHttpServer() {
        home_ = new QObject;
        home_->moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(
            home_,
            [this] {
                server_ = new QTcpServer(home_);
                server_->listen(QHostAddress::LocalHost, 0);
                port_ = server_->serverPort();
                QObject::connect(server_, &QTcpServer::newConnection, home_, [this] {
                    while (QTcpSocket* s = server_->nextPendingConnection()) serve(s);
                });
            },
            Qt::BlockingQueuedConnection);
    }
    ~TinyHttpServer() {
        QMetaObject::invokeMethod(home_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
        delete home_;
    }
    QString url(const QString& path) const { return QString("http://127.0.0.1:%1%2").arg(port_).arg(path); }
    void route(const QString& path, const Reply& r) {
        QMutexLocker lock(&mutex_);
        routes_[path] = r;
    }
    QStringList requests() const {
        QMutexLocker lock(&mutex_);
        return log_;
    }

private:
    void serve(QTcpSocket* s) {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
            buffer->append(s->readAll());
            if (!buffer->contains("\r\n\r\n")) return;
            const QList<QByteArray> line = buffer->left(buffer->indexOf("\r\n")).split(' ');
            const QString method = QString::fromLatin1(line.value(0));
            const QString path = QString::fromLatin1(line.value(1));
            Reply r;
            bool known;
            {
                QMutexLocker lock(&mutex_);
                log_ << method + " " + path;
                known = routes_.contains(path);
                r = routes_.value(path);
            }
            if (!known) r.status = 404;
            QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Not Found") +
                              "\r\nConnection: close\r\n";
            const qint64 length = method == "HEAD" ? r.headLength : r.getLength;
            if (length >= 0) head += "Content-Length: " + QByteArray::number(length) + "\r\n";
            head += "\r\n";
            s->write(head);
            if (method == "GET" && r.status == 200) s->write(r.body);
            s->disconnectFromHost();
        });
    }

    QThread thread_;
    QObject* home_ = nullptr;
    QTcpServer* server_ = nullptr;
    quint16 port_ = 0;
    mutable QMutex mutex_;
    QMap<QString, Reply> routes_;
    QStringList log_;
};

QByteArray bytes(int n) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) b[i] = char('a' + i % 26);
    return b;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::script::clear();
        ASSERT_TRUE(dir.isValid());
        target = dir.filePath("tavk_14.Dec.17.EXE");
        QObject::connect(&window, &QWidget::windowTitleChanged, [this](const QString& t) {
            captions << t;
            targetDuringTransfer << readAll(target);
        });
    }
    void writeOldFile() {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("yesterday's program");
    }
    QStringList filesInDir() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    QString caption(int percent) const { return "Downloading " + target + "     " + QString::number(percent) + " % "; }

    TinyHttpServer server;
    QTemporaryDir dir;
    QString target;
    QWidget window;
    QStringList captions;
    QList<QByteArray> targetDuringTransfer;
};

TEST_F(DownloadTest, KnownSizeShowsProgressPerBlockAndReplacesTheDaysFileOnlyAtTheEnd) {
    writeOldFile();
    const QByteArray program = bytes(8192);
    server.route("/tavk.exe", {200, 8192, 8192, program});

    EXPECT_EQ(core::FndDownloadSize(server.url("/tavk.exe")), 8192);
    core::DownLoadFile(server.url("/tavk.exe"), target, &window);

    EXPECT_EQ(captions, QStringList({caption(50), caption(100)}));
    // While the blocks arrive the day's earlier file is untouched: the transfer writes a temporary file.
    ASSERT_EQ(targetDuringTransfer.size(), 2);
    EXPECT_EQ(targetDuringTransfer[0], QByteArray("yesterday's program"));
    EXPECT_EQ(targetDuringTransfer[1], QByteArray("yesterday's program"));
    EXPECT_EQ(readAll(target), program);
    EXPECT_EQ(filesInDir(), QStringList({"tavk_14.Dec.17.EXE"}));
    EXPECT_EQ(ui::script::texts(), QStringList({target + "\n Saved"}));
    EXPECT_FALSE(QFile(target).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
}

TEST_F(DownloadTest, ALastShortBlockCountsAndTheFileIsCreatedWhenNoneExisted) {
    const QByteArray program = bytes(10000);
    server.route("/tavk.exe", {200, 10000, 10000, program});

    core::DownLoadFile(server.url("/tavk.exe"), target, &window);

    // 4096 / 10000 = 40.96, 8192 / 10000 = 81.92, then the remaining 1808 bytes.
    EXPECT_EQ(captions, QStringList({caption(41), caption(82), caption(100)}));
    EXPECT_EQ(targetDuringTransfer[0], QByteArray("<missing>"));
    EXPECT_EQ(readAll(target), program);
    EXPECT_EQ(ui::script::texts(), QStringList({target + "\n Saved"}));
}

// Without a length there is nothing to measure the transfer by: no request for the file, no file, no
// message.
TEST_F(DownloadTest, NoAnnouncedLengthDoesNothing) {
    struct Case {
        const char* name;
        Reply reply;
    };
    const Case cases[] = {
        {"server sends no length", {200, -1, -1, bytes(5000)}},
        {"length zero", {200, 0, 0, QByteArray()}},
        {"file not on the server", {404, 20, 20, bytes(20)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::script::clear();
        const QString path = "/" + QString::fromLatin1(c.name).replace(' ', '_');
        server.route(path, c.reply);
        core::DownLoadFile(server.url(path), target, &window);
        EXPECT_TRUE(ui::script::shown().empty());
        EXPECT_TRUE(captions.isEmpty());
        EXPECT_TRUE(filesInDir().isEmpty());
        EXPECT_EQ(server.requests().filter(path), QStringList({"HEAD " + path}));
    }
    EXPECT_EQ(core::FndDownloadSize(server.url("/server_sends_no_length")), -1);
    EXPECT_EQ(core::FndDownloadSize("ftp://127.0.0.1/tavk.exe"), -1);
    EXPECT_EQ(core::FndDownloadSize("file:///etc/hostname"), -1);
}

// A transfer that does not bring exactly the announced bytes leaves the day's earlier file as it was
// and says why; no temporary file stays behind.
TEST_F(DownloadTest, ATransferOtherThanAnnouncedKeepsTheEarlierFile) {
    struct Case {
        const char* name;
        Reply reply;
        QString why;
    };
    const Case cases[] = {
        // The file grew on the server between the length query and the transfer.
        {"more than announced", {200, 4096, 8192, bytes(8192)},
         "the server sent more than the announced 4096 bytes"},
        {"more than announced, no length on the transfer", {200, 4096, -1, bytes(12288)},
         "the server sent more than the announced 4096 bytes"},
        {"fewer than announced", {200, 8192, 4096, bytes(4096)}, "4096 of the announced 8192 bytes arrived"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::script::clear();
        captions.clear();
        writeOldFile();
        const QString path = "/" + QString::fromLatin1(c.name).replace(' ', '_').replace(',', '_');
        server.route(path, c.reply);
        core::DownLoadFile(server.url(path), target, &window);
        EXPECT_EQ(ui::script::texts(), QStringList({target + "\n Not saved: " + c.why}));
        EXPECT_EQ(readAll(target), QByteArray("yesterday's program"));
        EXPECT_EQ(filesInDir(), QStringList({"tavk_14.Dec.17.EXE"}));
        for (const QString& t : captions) EXPECT_TRUE(t == caption(50) || t == caption(100)) << t.toStdString();
    }
}

TEST_F(DownloadTest, AConnectionCutShortKeepsTheEarlierFile) {
    writeOldFile();
    server.route("/cut.exe", {200, 8192, 8192, bytes(5000)});  // announces 8192, closes after 5000
    core::DownLoadFile(server.url("/cut.exe"), target, &window);
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::texts()[0].startsWith(target + "\n Not saved: "));
    EXPECT_FALSE(ui::script::texts()[0].contains("Saved\n"));
    EXPECT_EQ(readAll(target), QByteArray("yesterday's program"));
    EXPECT_EQ(filesInDir(), QStringList({"tavk_14.Dec.17.EXE"}));
}

TEST_F(DownloadTest, ATargetThatCannotBeWrittenIsTold) {
    server.route("/tavk.exe", {200, 100, 100, bytes(100)});
    const QString inMissingFolder = dir.filePath("no/such/folder/tavk.EXE");
    core::DownLoadFile(server.url("/tavk.exe"), inMissingFolder, &window);
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::texts()[0].startsWith(inMissingFolder + "\n Not saved: the file could not be created"));
}

TEST(UpdateFileName, CarriesTheDayAsDdMmmYy) {
    EXPECT_EQ(core::UpdateFileName("/opt/tavk", QDate(2017, 12, 14)), "/opt/tavk/tavk_14.Dec.17.EXE");
    EXPECT_EQ(core::UpdateFileName("/opt/tavk/", QDate(2018, 3, 5)), "/opt/tavk/tavk_05.Mar.18.EXE");
}

TEST(GetUpdate, UsesTheUpdateAddressSetting) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("site.ini");
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("update/url", "http://updates.example/tavk.exe");
    }
    EXPECT_EQ(settings::load(ini).updateUrl, "http://updates.example/tavk.exe");
    EXPECT_EQ(settings::Site().updateUrl, QString());

    const settings::Site saved = settings::site();
    settings::Site site = saved;
    site.updateUrl.clear();
    settings::setSite(site);
    ui::script::clear();
    QWidget window;
    core::getUpdate_Click(&window);
    EXPECT_EQ(ui::script::texts(), QStringList({core::noUpdateAddressText()}));

    // An address that announces no length: nothing is written into the program folder.
    TinyHttpServer server;
    server.route("/tavk.exe", {200, -1, -1, bytes(10)});
    site.updateUrl = server.url("/tavk.exe");
    settings::setSite(site);
    ui::script::clear();
    core::getUpdate_Click(&window);
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_FALSE(QFile::exists(core::UpdateFileName(sys::programFolder())));
    EXPECT_EQ(server.requests(), QStringList({"HEAD /tavk.exe"}));
    settings::setSite(saved);
}

}  // namespace
