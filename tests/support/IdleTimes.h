#pragma once
// Idle times of server connections from a function, read by KillOldProcess and the process list
// while this lives (a test cannot wait minutes for a connection to go idle).
//
//   IdleTimes idle([&](qlonglong id, double listed) { return id == stale ? 301.0 : listed; });
#include <QtGlobal>
#include <functional>

#include "core/services/ActivityLog.h"
#include "core/startup/DbConnect.h"
#include "core/services/ErrorLog.h"
#include "core/services/PatientHistory.h"
#include "core/services/ServerTime.h"
#include "core/startup/Startup.h"

class IdleTimes : public core::IdleClock {
public:
    using Times = std::function<double(qlonglong id, double listed)>;
    explicit IdleTimes(Times times) : times_(std::move(times)) { core::setIdleClock(this); }
    ~IdleTimes() override { core::setIdleClock(nullptr); }
    IdleTimes(const IdleTimes&) = delete;
    IdleTimes& operator=(const IdleTimes&) = delete;

    double idleSeconds(qlonglong id, double listed) override { return times_(id, listed); }

private:
    Times times_;
};
