#pragma once
// One row of a patient's history (PateintHistory) per service or visit.
#include <QString>

namespace core {

void InsertIntoPatHistory(const QString& patId, const QString& patName, const QString& descp,
                          const QString& doctor, const QString& enType, const QString& table,
                          const QString& srvName, const QString& srvType, const QString& recptNo);

}  // namespace core
