#pragma once
// Window "Patient Library" (registry name Pat_Library).
// Prints "PatientLibrary.rpt", the history events of one patient given by his registration number
// (the digits after "OPD-"), or of every patient when the box is empty: "Show", or Enter in the box.
// No other button: the window is closed with its close box. The controls are private: callers and
// tests reach them by objectName.
#include "platform/ui/FirstGenForm.h"

namespace masters {
class ReportControl;
}
namespace ui {
class AMButton;
class TextBox;
}  // namespace ui

class PatientLibraryPrint : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit PatientLibraryPrint(QWidget* parent = nullptr);

    void Form_Load() override;
    // Brought to the front and maximised, the frame left where it is.
    void Form_Activate() override;
    Q_INVOKABLE void Clear() override;  // the box emptied

private:
    void Command1_Click();  // "Show"

    ui::TextBox* TXTpartid;
    ui::AMButton* Command1;
    masters::ReportControl* rPTpATLib;
};
