#include "admin/HostLookup.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/services/FormHelpers.h"
#include "platform/system/NameService.h"

HostLookup::HostLookup(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("TCPIPNAME");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel("Host Name/IP:", this);
    label->setObjectName("Label1");
    txtHostName = new QLineEdit(this);
    txtHostName->setObjectName("txtHostName");
    cmdGetIPAddress = new QPushButton("Resolve", this);
    cmdGetIPAddress->setObjectName("cmdGetIPAddress");
    cmdGetIPAddress->setDefault(true);
    Command1 = new QPushButton("Exit", this);
    Command1->setObjectName("Command1");
    txtIPAddress = new QPlainTextEdit(this);
    txtIPAddress->setObjectName("txtIPAddress");
    txtIPAddress->setReadOnly(true);
    QPalette p = txtIPAddress->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Button));
    txtIPAddress->setPalette(p);
    QFont bold = txtIPAddress->font();
    bold.setBold(true);
    bold.setPointSize(12);
    txtIPAddress->setFont(bold);
    grid->addWidget(label, 0, 0);
    grid->addWidget(txtHostName, 0, 1, 1, 2);
    grid->addWidget(cmdGetIPAddress, 1, 1);
    grid->addWidget(Command1, 1, 2);
    grid->addWidget(txtIPAddress, 2, 0, 1, 3);
    setFixedSize(420, 200);

    setTabOrder(Command1, txtIPAddress);
    setTabOrder(txtIPAddress, txtHostName);
    setTabOrder(txtHostName, cmdGetIPAddress);
    core::SelAllOnFocus(txtHostName);
    txtIPAddress->installEventFilter(this);
    setKeyPreview(true);
    setCloseOnEsc(true);
    // "Resolve" is the default button: Enter runs it wherever no other button has the focus.
    onEnter(txtHostName, [this] { cmdGetIPAddress->click(); });
    onEnter(txtIPAddress, [this] { cmdGetIPAddress->click(); });
    connect(cmdGetIPAddress, &QPushButton::clicked, this, guarded([this] { cmdGetIPAddress_Click(); }));
    connect(Command1, &QPushButton::clicked, this, [this] { Unload(); });
}

void HostLookup::Form_Load() {
    StartSockets();
    txtHostName->setText(GetLocalHost());
    setCaption("TCP / IP / Name");
    Command1->setFocus();
}

void HostLookup::Form_Unload(int&) { StopSockets(); }

int HostLookup::hibyte(qint16 value) { return (int(value) / 256) & 0xFF; }
int HostLookup::lobyte(qint16 value) { return int(value) & 0xFF; }

// A refusal no longer ends the program: its text stands in the result box and nothing can be resolved.
void HostLookup::StartSockets() {
    const sys::SocketsGrant grant = sys::socketsStartup(257);
    auto refuse = [this](const QString& text) {
        txtIPAddress->setPlainText(text);
        cmdGetIPAddress->setEnabled(false);
    };
    if (qint16(grant.result) != 0) return refuse("Winsock.dll is not responding.");
    const int lo = lobyte(qint16(grant.version)), hi = hibyte(qint16(grant.version));
    if (lo < 1 || (lo == 1 && hi < 1))
        return refuse("Windows Sockets version " + QString::number(lo) + "." + QString::number(hi) +
                      " is not supported by winsock.dll ");
    if (grant.maxSockets < 1) return refuse("This application requires a minimum of 1 supported sockets.");
}

void HostLookup::StopSockets() {
    const int result = sys::socketsCleanup();
    if (result != 0) txtIPAddress->setPlainText("Socket Error " + QString::number(result) + " Occurred In Cleanup.");
}

QString HostLookup::GetLocalHost() {
    const auto name = sys::nameService().hostName();
    return name ? name->trimmed() : QStringLiteral("<Error>");
}

bool HostLookup::IsAddressText(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() < 8) return false;
    int dots = 0;
    QString part;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == '.') {
            ++dots;
            part.clear();
            if (i == t.size() - 1) return false;
            continue;
        }
        part += t[i];
        bool ok = false;
        const int n = part.toInt(&ok);
        bool digits = true;
        for (const QChar c : part) digits = digits && c.isDigit();
        if (!ok || !digits || n < 0 || n > 255) return false;
    }
    return dots == 3;
}

QString HostLookup::GetIPByHost(const QString& host) {
    if (host.isEmpty()) return {};
    const auto found = sys::nameService().addressesOf(host);
    if (!found || found->isEmpty() || found->first().size() != 4) return "Error Receiving IP Address...";
    QStringList bytes;
    for (const char b : found->first()) bytes << QString::number(static_cast<unsigned char>(b));
    return bytes.join('.');
}

QString HostLookup::GetHostByIP(const QString& address) {
    if (address.isEmpty()) return {};
    const auto name = sys::nameService().nameOf(sys::addressOfText(address));
    if (!name) return "Error Receiving HostName...";
    QByteArray bytes = *name;
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) bytes.truncate(nul);
    return QString::fromLocal8Bit(bytes.left(255)).trimmed();
}

void HostLookup::cmdGetIPAddress_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString text = txtHostName->text();
    const QString result = IsAddressText(text) ? GetHostByIP(text) : GetIPByHost(text);
    QApplication::restoreOverrideCursor();
    txtIPAddress->setPlainText(result);
}

bool HostLookup::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == txtIPAddress && (ev->type() == QEvent::FocusIn || ev->type() == QEvent::FocusOut)) {
        QTextCursor c = txtIPAddress->textCursor();
        if (ev->type() == QEvent::FocusIn) c.select(QTextCursor::Document);
        else c.clearSelection();
        txtIPAddress->setTextCursor(c);
    }
    return ui::FormBase::eventFilter(obj, ev);
}
