#pragma once
// Window "Vouchers Report" (registry name RptVouchers): the report desk of the outdoor vouchers. The
// service detail of voucher lines over a date range (document Vouchers_Sel_Rpt at 110 %), narrowed by
// type, department, service, store item, doctor, amount (examination fees), status or patient, or
// the vouchers marked for cancellation; a voucher previewed by serial, or viewed and logged; and the
// openers of the scroll, the doctor-wise report, the income report and the service count. The
// controls no operation reads (the first frame's choices, the summary frame, "Print Voucher") are
// kept hidden. Reads only, but for the activity line of a view.
#include <memory>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace report {
class Document;
class ReportViewer;
}  // namespace report

namespace ui {
class AMButton;
class DateBox;
}  // namespace ui

class VoucherReports : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit VoucherReports(QWidget* parent = nullptr);
    ~VoucherReports() override;

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ShwRpt(const QString& reportFile, const QString& selection, const QString& title);

private:
    void serviceDetail();  // AMButton6
    void showReport();     // AMButton1
    void viewVoucher();    // AMButton5
    void fillServices();
    void open(const char* form, bool toFront = false);
    // The serial typed; false after the refusal naming the box when it holds no whole number.
    bool serial(double* out) const;

    // The service detail's choices.
    ui::DateBox* DD1;
    ui::DateBox* DD2;
    QComboBox* CmbSrvType;
    QComboBox* cmbService;
    QComboBox* CmbDrDept;
    QComboBox* cmbServiceMed;
    QComboBox* cmbRefDoctor;
    QComboBox* cmbVcType;
    QLineEdit* txtAmount;
    QLineEdit* txtRegNo;
    QRadioButton* OptDate;
    QRadioButton* OptSrv;
    ui::AMButton* AMButton6;
    // The voucher by serial and the openers.
    QLineEdit* txtVcNO;
    ui::AMButton* AMButton1;
    ui::AMButton* AMButton5;
    ui::AMButton* AMButton2;
    ui::AMButton* AMButton4;
    ui::AMButton* cmdIncome;
    ui::AMButton* cmdLabCount;
    QPushButton* Command1;
    // Filled and cleared, read by nothing: hidden.
    ui::DateBox* DtpFrom;
    ui::DateBox* DtpTo;
    QComboBox* CmbVtype;
    QComboBox* CmbCashCredit;
    QComboBox* CmbLogin;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> report_;  // Vouchers_Sel_Rpt, made at the first run
};
