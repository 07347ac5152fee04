#include "core/services/ServerTime.h"

#include <QDateTime>

#include "core/startup/Globals.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/System.h"

namespace core {

namespace {
const char* kStamp = "yyyy-MM-dd hh:mm:ss";
}

void SetCurrentTime() { session().CurDateTime = QDateTime::currentDateTime().toString(kStamp); }

int UpdCurrentTime() {
    SetCurrentTime();
    return 1;
}

QString FndServerTime(const QString& value) {
    if (!value.isEmpty()) return rt::CDate(value).toString(kStamp);
    data::Recordset rs;
    rs.Open("SELECT CURRENT_TIMESTAMP", MainConn);
    QString result;
    if (!rs.eof()) result = rs.Fields(0).toDateTime().toString(kStamp);
    rs.Close();
    return result;
}

QString FndServerNow() {
    QString result = "-1";
    data::Recordset rs;
    rs.Open("select now()", MainConn);
    if (!rs.eof()) result = FndServerTime(rs.Fields(0).toDateTime().toString(kStamp));
    rs.Close();
    return result;
}

QString FndComputerName() { return sys::computerName(); }

}  // namespace core
