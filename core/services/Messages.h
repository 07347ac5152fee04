#pragma once
// The shared confirmations of the entry forms. Each returns 1 (true) only on Yes.
#include <QString>

namespace core {

short MsgClear();
short MsgSave();
short MsgExit();
void MsgSaved();
bool MsgDelete(const QString& item);

}  // namespace core
