#pragma once
// Window "Shift Timing" (registry name HR_ShiftTiming): the hospital's duty shifts, each with its
// name, ten times of day, seven figures and a remark. Save adds a shift; "<<" and ">>" show the saved
// ones, which cannot be changed.
#include <array>

#include "hr/HrEntryForm.h"
#include "hr/ShiftStore.h"

class QLineEdit;

namespace ui {
class TimeBox;
}

class ShiftTimings : public HrEntryForm {
    Q_OBJECT
public:
    explicit ShiftTimings(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void FndNavMain(const QVariant& key) override;
    void SaveShift();

protected:
    void Save() override { SaveShift(); }

private:
    hr::ShiftStore store_;
    QLineEdit* txtShift;
    QLineEdit* TxtDesc;
    std::array<ui::TimeBox*, 10> D{};  // D1 ... D10
    std::array<QLineEdit*, 7> T{};     // T1 ... T7
};
