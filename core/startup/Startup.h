#pragma once
// Start-up: the connection, the broadcast message, the login form and the store's last closed month.
#include <functional>

namespace core {

void Main();
void ShowBroadcastMsg();
void LoadLastClosedMonth();

// The login form, shown by Main without waiting. The users area registers it at start.
void setLoginFormLauncher(std::function<void()> launcher);

}  // namespace core
