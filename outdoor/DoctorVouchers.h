#pragma once
// Window "Vouchers Report ( Dr or Dept's)" (registry name RptVcDrORdept).
// The outdoor vouchers of a date range, of one referring doctor or of the doctors of one department
// when one is chosen, printed through the report file "VouchersDrDept.rpt" (over the view v_vouchers),
// which its report control `Vouchers` opens maximised in a preview window of its own. No clear or
// exit button: the window is closed with its close box. One instance, opened modeless by the voucher
// reports form.
#include <QList>
#include <QString>

#include "platform/report/Data.h"
#include "platform/ui/FirstGenForm.h"

class QComboBox;

namespace masters {
class ReportControl;
}  // namespace masters

namespace ui {
class DateBox;
}  // namespace ui

class DoctorVouchers : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit DoctorVouchers(QWidget* parent = nullptr);

    void Form_Load() override;
    // Both dates back to today; the lists keep their choice.
    void Clear() override;
    // Runs the report file RptName of the report folder, its rows narrowed to those that meet every
    // condition, with that title. An error is shown with its description as an information message
    // titled "Velkor", and an open preview stays as it was.
    void ShwRpt(const QString& RptName, const QList<report::Condition>& RptCondition, const QString& RptTitle);

private:
    void AMButton1_Click();

    ui::DateBox* DtpFrom = nullptr;
    ui::DateBox* DtpTo = nullptr;
    QComboBox* cmbRefDoctor = nullptr;
    QComboBox* CmbDrDept = nullptr;
    ui::AMButton* AMButton1 = nullptr;
    masters::ReportControl* Vouchers = nullptr;
};
