#pragma once
// The identifier of this workstation that its per-workstation service rights are kept under.
#include <QString>

namespace users {

// The plain identifier: the same on every run on this computer, different between computers, at
// most 20 characters. WorkstationID holds it through core::EncodePwd.
QString PlainWorkstationId();

}  // namespace users
