#include "platform/system/NameService.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace sys {
namespace {

class SystemResolver : public NameService {
public:
    std::optional<QString> hostName() override {
        char buf[256] = {};
        if (::gethostname(buf, sizeof buf - 1) != 0) return std::nullopt;
        return QString::fromLocal8Bit(buf);
    }
    std::optional<QList<QByteArray>> addressesOf(const QString& name) override {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (::getaddrinfo(name.toLocal8Bit().constData(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
        QList<QByteArray> out;
        for (addrinfo* a = found; a; a = a->ai_next) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
            const QByteArray bytes(reinterpret_cast<const char*>(&in->sin_addr.s_addr), 4);
            if (!out.contains(bytes)) out.append(bytes);
        }
        ::freeaddrinfo(found);
        return out;
    }
    std::optional<QByteArray> nameOf(const QByteArray& address) override {
        if (address.size() != 4) return std::nullopt;
        sockaddr_in in{};
        in.sin_family = AF_INET;
        std::memcpy(&in.sin_addr.s_addr, address.constData(), 4);
        char host[NI_MAXHOST] = {};
        if (::getnameinfo(reinterpret_cast<const sockaddr*>(&in), sizeof in, host, sizeof host, nullptr, 0,
                          NI_NAMEREQD) != 0)
            return std::nullopt;
        return QByteArray(host);
    }
};

NameService* g_service = nullptr;
SocketsLibrary* g_sockets = nullptr;

}  // namespace

void setNameService(NameService* service) { g_service = service; }
NameService& nameService() {
    static SystemResolver resolver;
    return g_service ? *g_service : resolver;
}

void setSocketsLibrary(SocketsLibrary* library) { g_sockets = library; }
SocketsGrant socketsStartup(quint16 requested) { return g_sockets ? g_sockets->startup(requested) : SocketsGrant{}; }
int socketsCleanup() { return g_sockets ? g_sockets->cleanup() : 0; }

QByteArray addressOfText(const QString& text) {
    const in_addr_t a = ::inet_addr(text.toLatin1().constData());
    return QByteArray(reinterpret_cast<const char*>(&a), 4);
}

}  // namespace sys
