#pragma once
// The server's clock, the workstation's name and the session's current-time text.
#include <QString>

namespace core {

// "yyyy-MM-dd hh:mm:ss" of the value given, or of the server's clock when it is empty.
QString FndServerTime(const QString& value);
QString FndServerNow();
QString FndComputerName();
void SetCurrentTime();
int UpdCurrentTime();

}  // namespace core
