#pragma once
// The program's connections, and the reset of the one session.
#include <QDate>
#include <QString>

#include "core/startup/Session.h"
#include "platform/data/Data.h"

class QWidget;

namespace core {

// Connections
// Never destroyed: the driver's own globals may be gone when the program's statics end.
extern data::Connection& MainConn;
extern data::Connection& OldConn0708;
extern data::Connection& OldConn0809;

// Back to the start values, as a new run would see them (tests).
void resetSession();

}  // namespace core
