#pragma once
namespace app {
// Registers the forms of every area with the form registry (once).
void registerAllForms();
}
