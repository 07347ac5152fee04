#include "platform/system/ServerClock.h"

namespace sys {
namespace {
ServerClock* g_clock = nullptr;
}

void setServerClock(ServerClock* clock) { g_clock = clock; }

bool remoteTimeOfDay(const QString& server, TimeOfDay& record) {
    record = TimeOfDay{};
    return g_clock && g_clock->timeOfDay(server, record);
}

bool setSystemClock(const SystemTime& utc) { return g_clock && g_clock->setClock(utc); }

}  // namespace sys
