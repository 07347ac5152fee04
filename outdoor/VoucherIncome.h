#pragma once
// Window "Voucher Income" (registry name rpt_VoucherIncome): voucher lines counted and summed per
// service type and service over voucher dates, narrowed by department, referring doctor, type and
// service, optionally by doctor with his department (document cr_VoucherIncome). Reads only.
#include <memory>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;

namespace report {
class Document;
class ReportViewer;
}  // namespace report

namespace ui {
class AMButton;
class DateBox;
}  // namespace ui

class VoucherIncome : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit VoucherIncome(QWidget* parent = nullptr);
    ~VoucherIncome() override;

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void SelVc();

private:
    void fillServices();

    ui::DateBox* DtpFrom;
    ui::DateBox* DtpTo;
    QComboBox* CmbDrDept;
    QComboBox* cmbRefDoctor;
    QComboBox* CmbSrvType;
    QComboBox* cmbService;
    QCheckBox* chkDrWise;
    ui::AMButton* AMButton1;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> report_;  // cr_VoucherIncome, made at the first run
};
