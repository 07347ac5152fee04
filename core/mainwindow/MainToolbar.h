#pragma once
// The toolbar strip of the main window: eleven buttons that run menu commands (guards included) by
// control name, the "Operation" button that does nothing, and the year label.
#include <QString>
#include <vector>

class QMainWindow;

namespace core {

struct ToolbarButton {
    int index;            // position in the button array; objectName "AMButton_<index>"
    const char* caption;
    const char* control;  // the menu command it runs
};

const std::vector<ToolbarButton>& toolbarButtons();

// Adds the strip "Picture1" (a QToolBar; an existing one of that name is reused) with the buttons
// AMButton_0 .. AMButton_10, the idle button "AMButton5" and the label "lblYear" (kept when present).
// A new strip is shown; an existing one keeps its visibility.
// Buttons are never disabled by the menu rights: a click runs the command's guards.
void buildToolbar(QMainWindow* window);

}  // namespace core
