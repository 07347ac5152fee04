#pragma once
// Windows of the commands whose work is not part of this version of the program: one form per
// registry name of the areas' definition tables (indoor/IndoorForms.cpp, accounts/AccountsForms.cpp,
// outdoor/CancellationForms.cpp), each captioned as its command and saying what it is. Its exit button
// only; some carry what other forms reach them by (the patient frame, the account boxes, a button).
#include <QString>
#include <vector>

#include "platform/ui/FirstGenForm.h"
#include "platform/ui/FormRegistry.h"

class QLabel;
class QLineEdit;

namespace core {

enum PlaceholderExtra : unsigned {
    NoExtras = 0,
    PatientFrame = 1,        // the patient-number box txtPatid and the eight patient-frame controls
    BioDataButton = 2,       // "Update Patient Biodata": Pat_BioDataUpd
    NewPatientButton = 4,    // "NEW  PAT": Form2
    LeaveStatusButton = 8,   // "Leave Status": FrmDaAppr
    AccountBoxes = 16,       // the boxes the account finder fills; the form is AcEntryForm while loaded
};

struct PlaceholderDef {
    const char* form;     // registry name and objectName
    const char* caption;  // its command's caption, exactly
    unsigned extras = NoExtras;
    bool modal = false;   // its command waits until it closes
};

// Registers each form of the table with the form registry.
void registerPlaceholders(const std::vector<PlaceholderDef>& defs);
// The line every placeholder shows, naming it by its command's caption.
QString placeholderText(const QString& caption);

}  // namespace core

class PlaceholderForm : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit PlaceholderForm(const core::PlaceholderDef& def, QWidget* parent = nullptr);
    ~PlaceholderForm() override;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    // Back to the opening state: the patient frame empty. The billing command calls it.
    Q_INVOKABLE void Clear() override;

signals:
    void cleared();

private:
    void addPatientFrame(class QGridLayout* grid, int& row);
    void addAccountBoxes(class QGridLayout* grid, int& row);
    void openNamed(const QString& form, const QString& caption);

    core::PlaceholderDef def_;
    QLabel* lblPlaceholder = nullptr;
    QLineEdit* txtPatid = nullptr;
};
