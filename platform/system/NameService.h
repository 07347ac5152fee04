#pragma once
// The workstation's name service, IPv4 as the old sockets library gave it, and a stand-in for that
// library's start-up and clean-up, which this system does not need. Tests set a service of their own,
// so that no test reaches the network: an interface, a setter, nullptr for the real behaviour.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace sys {

class NameService {
public:
    virtual ~NameService() = default;
    // The host name, nullopt when it cannot be read.
    virtual std::optional<QString> hostName() = 0;
    // The addresses of a name, each as its bytes in network order (4 for IPv4); nullopt when not found.
    virtual std::optional<QList<QByteArray>> addressesOf(const QString& name) = 0;
    // The name of an address (4 bytes, network order); nullopt when not found.
    virtual std::optional<QByteArray> nameOf(const QByteArray& address) = 0;
};
void setNameService(NameService* service);  // the caller keeps it alive while it is set
NameService& nameService();                  // the one set, else the system's resolver

// What a start-up of the old sockets library granted.
struct SocketsGrant {
    int result = 0;             // not 0: refused
    quint16 version = 0x0101;   // the granted version: major in the low byte, minor in the high byte
    qint16 maxSockets = 32767;
};
class SocketsLibrary {
public:
    virtual ~SocketsLibrary() = default;
    virtual SocketsGrant startup(quint16 requested) = 0;
    virtual int cleanup() = 0;  // not 0: refused
};
void setSocketsLibrary(SocketsLibrary* library);
// Here nothing is started: the stand-in grants version 1.1 and sockets, and releases without fault.
SocketsGrant socketsStartup(quint16 requested);
int socketsCleanup();

// The text inet_addr made of a dotted address: 4 bytes in network order; all ones when it is no address.
QByteArray addressOfText(const QString& text);

}  // namespace sys
