// The host and address lookup over a name service of the test's own (and once the real resolver on
// the loopback names), the sockets stand-in's refusals, and the clock form over a server clock of the
// test's own. No test reaches the network.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "admin/ClockForm.h"
#include "admin/HostLookup.h"
#include "platform/runtime/Text.h"
#include "platform/system/NameService.h"
#include "platform/system/ServerClock.h"
#include "tests/support/AdminFixture.h"

namespace {

using namespace adminfx;

TEST(HostLookupRules, AddressTextsAndBytes) {
    struct Case {
        const char* text;
        bool address;
    } cases[] = {
        {"1.2.3.4", false},        // seven characters: below the minimum
        {"1.2.3.45", true},        // eight
        {"10.20.30.40", true},
        {"  10.20.30.40  ", true}, // blanks at the ends do not count
        {"10.0.0.256", false},     // a part above 255
        {"10.0.0.1.", false},      // a dot last
        {"1.2.3.4.5", false},      // four dots
        {"10.20.30", false},       // two dots
        {"10.a0.3.4", false},      // letters
        {"localhost", false},
        {"10..20.30", true},       // an empty part is not refused
    };
    for (const Case& c : cases) EXPECT_EQ(HostLookup::IsAddressText(c.text), c.address) << c.text;

    struct Byte {
        qint16 value;
        int hi, lo;
    } bytes[] = {{257, 1, 1}, {0, 0, 0}, {-1, 0, 255}, {-256, 255, 0}, {32767, 127, 255}, {-32768, 128, 0}, {255, 0, 255}};
    for (const Byte& b : bytes) {
        EXPECT_EQ(HostLookup::hibyte(b.value), b.hi) << b.value;
        EXPECT_EQ(HostLookup::lobyte(b.value), b.lo) << b.value;
    }
}

class FakeNames : public sys::NameService {
public:
    FakeNames() { sys::setNameService(this); }
    ~FakeNames() override { sys::setNameService(nullptr); }
    std::optional<QString> hostName() override { return host; }
    std::optional<QList<QByteArray>> addressesOf(const QString& name) override {
        asked << "name:" + name;
        if (!addresses.contains(name)) return std::nullopt;
        return addresses.value(name);
    }
    std::optional<QByteArray> nameOf(const QByteArray& address) override {
        asked << "address:" + QString::fromLatin1(address.toHex());
        if (!names.contains(address)) return std::nullopt;
        return names.value(address);
    }
    std::optional<QString> host = QString("  ward-pc  ");
    QHash<QString, QList<QByteArray>> addresses;
    QHash<QByteArray, QByteArray> names;
    QStringList asked;
};

class FakeSockets : public sys::SocketsLibrary {
public:
    FakeSockets() { sys::setSocketsLibrary(this); }
    ~FakeSockets() override { sys::setSocketsLibrary(nullptr); }
    sys::SocketsGrant startup(quint16 requested) override {
        this->requested = requested;
        ++starts;
        return grant;
    }
    int cleanup() override {
        ++stops;
        return cleanupResult;
    }
    sys::SocketsGrant grant;
    int cleanupResult = 0;
    int requested = 0, starts = 0, stops = 0;
};

class HostLookupTest : public AdminTest {
protected:
    QString result(QWidget* f) { return need<QPlainTextEdit>(f, "txtIPAddress")->toPlainText(); }
    void resolve(QWidget* f, const QString& text) {
        need<QLineEdit>(f, "txtHostName")->setText(text);
        click(f, "cmdGetIPAddress");
    }
};

TEST_F(HostLookupTest, TheRealResolverAnswersForTheLoopback) {
    QWidget* f = open("TCPIPNAME");
    EXPECT_EQ(f->windowTitle(), "TCP / IP / Name");
    EXPECT_EQ(text(f, "txtHostName"), sys::nameService().hostName()->trimmed());
    resolve(f, "localhost");
    EXPECT_EQ(result(f), "127.0.0.1");
    resolve(f, "127.0.0.1");  // eight characters or more: an address
    EXPECT_FALSE(result(f).isEmpty());
    EXPECT_NE(result(f), "Error Receiving HostName...");
    resolve(f, "");
    EXPECT_EQ(result(f), "");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(HostLookupTest, NamesAndAddressesThroughTheService) {
    FakeNames names;
    FakeSockets sockets;
    names.addresses["lab-server"] = {QByteArray("\x0a\x00\x00\x07", 4), QByteArray("\xc0\xa8\x01\x02", 4)};
    names.names[QByteArray("\x0a\x14\x1e\x28", 4)] = QByteArray(300, 'n') + QByteArray("\0tail", 5);
    names.names[QByteArray("\x0a\x00\x00\x07", 4)] = "  lab-server.local  ";
    QWidget* f = open("TCPIPNAME");
    EXPECT_EQ(sockets.requested, 257);
    EXPECT_EQ(text(f, "txtHostName"), "ward-pc");
    resolve(f, "lab-server");
    EXPECT_EQ(result(f), "10.0.0.7");  // the first of several
    resolve(f, "nowhere");
    EXPECT_EQ(result(f), "Error Receiving IP Address...");
    resolve(f, "10.0.0.7");
    EXPECT_EQ(result(f), "lab-server.local");
    resolve(f, "10.20.30.40");
    EXPECT_EQ(result(f), QString(255, 'n'));  // cut to 255
    resolve(f, "10.20.30.41");
    EXPECT_EQ(result(f), "Error Receiving HostName...");
    names.asked.clear();
    resolve(f, "10..20.30");  // no address to the converter: all ones, looked up all the same
    EXPECT_EQ(names.asked, QStringList{"address:ffffffff"});
    EXPECT_EQ(result(f), "Error Receiving HostName...");
    resolve(f, "1.2.3.4");
    EXPECT_EQ(names.asked.last(), "name:1.2.3.4");
    EXPECT_EQ(text(f, "txtHostName"), "1.2.3.4");  // the box is kept

    names.host.reset();
    ui::FormRegistry::closeAll();
    f = open("TCPIPNAME");
    EXPECT_EQ(text(f, "txtHostName"), "<Error>");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(HostLookupTest, RefusedSocketsAreNamedAndTheProgramGoesOn) {
    struct Case {
        const char* what;
        sys::SocketsGrant grant;
        QString text;
    } cases[] = {
        {"refused", {10091, 0x0101, 5}, "Winsock.dll is not responding."},
        {"version 1.0", {0, 0x0001, 5}, "Windows Sockets version 1.0 is not supported by winsock.dll "},
        {"version 0.2", {0, 0x0200, 5}, "Windows Sockets version 0.2 is not supported by winsock.dll "},
        {"no sockets", {0, 0x0101, 0}, "This application requires a minimum of 1 supported sockets."},
        {"version 2.0 is fine", {0, 0x0002, 1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSockets sockets;
        sockets.grant = c.grant;
        QWidget* f = open("TCPIPNAME");
        EXPECT_EQ(result(f), c.text);
        EXPECT_EQ(enabled(f, "cmdGetIPAddress"), c.text.isEmpty());
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(sockets.stops, 1);  // released once per opening
    }
    // A refused clean-up: its text, and the window closes.
    FakeSockets sockets;
    sockets.cleanupResult = 10093;
    QWidget* f = open("TCPIPNAME");
    auto* box = need<QPlainTextEdit>(f, "txtIPAddress");
    QString last;
    QObject::connect(box, &QPlainTextEdit::textChanged, [&] { last = box->toPlainText(); });
    click(f, "Command1");
    EXPECT_EQ(last, "Socket Error 10093 Occurred In Cleanup.");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::FormRegistry::openForms().contains("TCPIPNAME"));
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(HostLookupTest, KeysExitFirstThenResolve) {
    FakeNames names;
    names.addresses["lab-server"] = {QByteArray("\x0a\x00\x00\x07", 4)};
    QWidget* f = open("TCPIPNAME");
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "Command1"));
    focus(need<QWidget>(f, "txtHostName"));
    EXPECT_EQ(need<QLineEdit>(f, "txtHostName")->selectedText(), "ward-pc");
    need<QLineEdit>(f, "txtHostName")->setText("lab-server");
    pressEnter(f, "txtHostName");
    EXPECT_EQ(result(f), "10.0.0.7");
    pressEsc(f, "txtHostName");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::FormRegistry::openForms().contains("TCPIPNAME"));
    // Enter on "Exit" right after opening closes the window.
    f = open("TCPIPNAME");
    f->show();
    QApplication::processEvents();
    pressEnter(f, "Command1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::FormRegistry::openForms().contains("TCPIPNAME"));
}

class FakeClock : public sys::ServerClock {
public:
    FakeClock() { sys::setServerClock(this); }
    ~FakeClock() override { sys::setServerClock(nullptr); }
    bool timeOfDay(const QString& server, sys::TimeOfDay& r) override {
        servers << server;
        if (!answers) return false;
        r = record;
        return true;
    }
    bool setClock(const sys::SystemTime& utc) override {
        set << utc;
        return allowed;
    }
    bool answers = true, allowed = false;
    sys::TimeOfDay record;
    QStringList servers;
    QList<sys::SystemTime> set;
};

TEST_F(HostLookupTest, TheClockFormSetsNothingItCannotRead) {
    QWidget* f = open("DateGet");
    EXPECT_EQ(f->windowTitle(), "Set Time");
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        EXPECT_EQ(text(f, box), "Text1");
        EXPECT_FALSE(enabled(f, box));
    }
    core::session().CurDateTime = "2026-12-28 10:00:00";
    for (int i = 0; i < 2; ++i) {
        ui::script::clear();
        need<QLineEdit>(f, "Text1")->setText("Text1");
        f->findChild<QPushButton*>("Command1")->click();
        EXPECT_NE(text(f, "Text1"), "Text1");
        EXPECT_EQ(ui::script::texts(), QStringList{"Type mismatch"});
        EXPECT_EQ(core::session().CurDateTime, "2026-12-28 10:00:00");
        EXPECT_EQ(text(f, "Text3"), "Text1");
    }
    // A text that reads as a date becomes the stamp.
    need<QLineEdit>(f, "Text3")->setText("2024-03-05 07:08:09");
    f->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(core::session().CurDateTime, "2024-03-05 07:08:09");

    auto* clock = static_cast<ClockForm*>(f);
    // No server clock here: 1 January 1970, nothing set, the zero date.
    EXPECT_EQ(clock->SetClockFromServer("SRV"), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_EQ(text(f, "Text2"), rt::CStr(QDateTime(QDate(1970, 1, 1), QTime(0, 0))));

    FakeClock fake;
    fake.record.elapsedSeconds = 1709640000;  // 2024-03-05 12:00:00 UTC
    fake.record.timezoneMinutes = 300;
    fake.record.year = 2024;
    fake.record.month = 3;
    fake.record.day = 5;
    fake.record.hours = 12;
    EXPECT_EQ(clock->SetClockFromServer("SRV"), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));  // refused
    EXPECT_EQ(text(f, "Text2"), rt::CStr(QDateTime(QDate(2024, 3, 5), QTime(7, 0))));
    ASSERT_EQ(fake.set.size(), 1);
    EXPECT_EQ(fake.set[0], (sys::SystemTime{2024, 3, 0, 5, 12, 0, 0, 0}));
    fake.allowed = true;
    EXPECT_EQ(clock->SetClockFromServer("\\\\SRV"), QDateTime(QDate(2024, 3, 5), QTime(7, 0)));
    EXPECT_EQ(fake.servers, (QStringList{"\\\\SRV", "\\\\SRV"}));
}

}  // namespace
