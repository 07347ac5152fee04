#include "core/startup/Globals.h"

namespace core {

data::Connection& MainConn = *new data::Connection;
data::Connection& OldConn0708 = *new data::Connection;
data::Connection& OldConn0809 = *new data::Connection;

Session& session() {
    static Session* s = new Session;  // never destroyed, like the connections
    return *s;
}

void resetSession() {
    session() = Session{};
}

}  // namespace core
