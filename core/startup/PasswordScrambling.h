#pragma once
// The scrambling of stored passwords; every workstation must use the same.
#include <QString>

namespace core {

QString EncodePwd(const QString& text);
QString DecodePwd(const QString& text);

}  // namespace core
