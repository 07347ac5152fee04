#pragma once
// The frame the HR entry forms share: the banner, the content frame with the form's own fields, the
// key box, and the buttons `AMButton1` "Save", `AMButton2` "Clear", `AMButton3` "<<" and
// `AMButton4` ">>". "<<" and ">>" walk the table's keys (hr/KeyWalk.h) and show the key reached with
// FndNavMain; past the end of the list the form is emptied with ClearSub.
//
// A form subclasses it, lays its fields out in fields() and gives Save, Clear, ClearSub and
// FndNavMain.
#include <QString>
#include <QVariant>
#include <optional>

#include "hr/EmployeeStore.h"
#include "hr/KeyWalk.h"
#include "platform/ui/FirstGenForm.h"

class QGridLayout;
class QLineEdit;

namespace hr {

// The workstation clock as the session carries it ("yyyy-mm-dd hh:mm:ss"), read now when the session
// has none yet.
QString WorkstationTime();

}  // namespace hr

class HrEntryForm : public ui::FirstGenForm {
    Q_OBJECT
public:
    // keyBox: the key box's objectName; keyCaption: its label; walk: the table and key it pages.
    HrEntryForm(const QString& keyBox, const QString& keyCaption, const hr::KeyWalk& walk, QWidget* parent = nullptr);

    const hr::KeyWalk& walk() const { return walk_; }

protected:
    virtual void Save() = 0;
    virtual void ClearClicked() { Clear(); }
    virtual void Previous() { Step(hr::Direction::Back); }
    virtual void Next() { Step(hr::Direction::Forward); }
    void Step(hr::Direction d);
    // The next key (largest plus one) into the key box; a failed read leaves the box empty and is
    // raised.
    void ShowNextKey();
    // The employee the code box names as it finds him now (also when Enter was not pressed after the
    // code); else "Invalid Employee Code", the box takes the focus and nothing comes back: a record
    // saved for a code that names nobody would be stored for no employee.
    std::optional<hr::EmployeeFigures> NamedEmployee(QLineEdit* codeBox, const hr::EmployeeStore& employees);

    QGridLayout* fields() const { return fields_; }  // under the key box, for the form's own fields
    QLineEdit* keyBox = nullptr;
    ui::AMButton* AMButton1 = nullptr;
    ui::AMButton* AMButton2 = nullptr;
    ui::AMButton* AMButton3 = nullptr;
    ui::AMButton* AMButton4 = nullptr;

private:
    hr::KeyWalk walk_;
    QGridLayout* fields_ = nullptr;
};
