#pragma once
// A server's time of day and the workstation's clock, as the old network time call and clock setter
// gave them. Neither exists here: the time of day always answers the all-zero record (the answer of a
// server that cannot be asked) and the clock setter always refuses, unless a test sets its own.
#include <QString>

namespace sys {

// The old time-of-day record: twelve 32-bit fields.
struct TimeOfDay {
    qint32 elapsedSeconds = 0;  // since 1970-01-01 00:00:00 UTC
    qint32 milliseconds = 0;
    qint32 hours = 0;            // UTC
    qint32 minutes = 0;
    qint32 seconds = 0;
    qint32 hundredths = 0;
    qint32 timezoneMinutes = 0;  // west of UTC, signed
    qint32 tickInterval = 0;
    qint32 day = 0;
    qint32 month = 0;
    qint32 year = 0;
    qint32 weekday = 0;
};

// The old system-time record the clock setter takes (UTC).
struct SystemTime {
    quint16 year = 0, month = 0, dayOfWeek = 0, day = 0, hour = 0, minute = 0, second = 0, milliseconds = 0;
    bool operator==(const SystemTime&) const = default;
};

class ServerClock {
public:
    virtual ~ServerClock() = default;
    // Fills the record; false when the server cannot be asked (the record stays zero).
    virtual bool timeOfDay(const QString& server, TimeOfDay& record) = 0;
    virtual bool setClock(const SystemTime& utc) = 0;
};
void setServerClock(ServerClock* clock);  // the caller keeps it alive while it is set; nullptr: none
// The server name goes as given (with its leading "\\").
bool remoteTimeOfDay(const QString& server, TimeOfDay& record);
bool setSystemClock(const SystemTime& utc);

}  // namespace sys
