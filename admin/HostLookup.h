#pragma once
// The host and address lookup (registry name TCPIPNAME, Admin > "TCP / IP"; modal, fixed size, not
// centred, caption "TCP / IP / Name"): "Resolve" turns a host name into its IPv4 address, or a dotted
// address into its host name, through the workstation's name service. Logs nothing, shows no box.
#include <QString>

#include "platform/ui/FormBase.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class HostLookup : public ui::FormBase {
    Q_OBJECT
public:
    explicit HostLookup(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The old byte helpers over a 16-bit value: hibyte divides by 256 truncating toward zero first,
    // so hibyte(-1) is 0.
    static int hibyte(qint16 value);
    static int lobyte(qint16 value);
    static QString GetHostByIP(const QString& address);
    static QString GetIPByHost(const QString& host);
    static bool IsAddressText(const QString& text);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void StartSockets();
    void StopSockets();
    static QString GetLocalHost();
    void cmdGetIPAddress_Click();

    QLineEdit* txtHostName;
    QPushButton* cmdGetIPAddress;
    QPushButton* Command1;
    QPlainTextEdit* txtIPAddress;
};
