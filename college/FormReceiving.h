#pragma once
// Window "Form Receiving" (registry name Clg_FrmRecvng), from College > "Form Receiving": each
// filled application form that comes back, under its own receipt series: form number, applicant,
// phone, programme and source; a form obtained online owes 3000 and the desk records the pay mode,
// the transaction or cheque number, due, paid and balance. The receipt is shown at once and printed
// when "Auto Printing" is ticked.
#include <memory>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace report {
class Document;
class ReportViewer;
}  // namespace report
namespace ui {
class AMButton;
}

class FormReceiving : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit FormReceiving(QWidget* parent = nullptr);
    ~FormReceiving() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Clear() override;
    void FndAmnt();
    void FndBalance();
    void CmbPayMode_Click();
    void SaveEntery();
    void ShowReceipts(qint64 number);
    void AMButton1_Click();  // "Find"
    void Scrool_Click();     // "Scroll"

protected:
    void cmdSAVE_Click() override { SaveEntery(); }

private:
    report::Document& document();

    QLineEdit* TxtRecNo;
    QLineEdit* txtFrmNo;
    QLineEdit* txtName;
    QLineEdit* txtPhone;
    QComboBox* CmbProgram;
    QComboBox* CmbSource;
    QGroupBox* frmePayment;
    QComboBox* CmbPayMode;
    QLabel* lblChqNo;
    QLineEdit* txtChqNo;
    QLineEdit* txtDue;
    QLineEdit* txtPaid;
    QLineEdit* txtBalance;
    QCheckBox* AutoPrinting;
    ui::AMButton* Scrool;
    QLineEdit* txtFndR;
    ui::AMButton* AMButton1;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> doc_;
};
