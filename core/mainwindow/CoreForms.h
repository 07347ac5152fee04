#pragma once
// The small dialogs of the core, registered with the form registry by name.
void registerCoreForms();
