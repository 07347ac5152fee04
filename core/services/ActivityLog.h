#pragma once
// The session's activity rows (loginprofile).
#include <QString>

namespace core {

void cEvent(const QString& activity);

}  // namespace core
