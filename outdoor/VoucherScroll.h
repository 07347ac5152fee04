#pragma once
// Window "Vouchers Scroll" (registry name Rpt_CashDpst).
// The cashier's scroll: the outdoor vouchers of a date range, one line per voucher, by default today's
// posted vouchers of the signed-in login, narrowed or widened by login, cash or credit, status (posted,
// refund, cancelled), location and token type, with or without the voucher details and the token-type
// band, shown in the form's own viewer through the document CashDeposit with the choices as its title.
// No clear or exit button: the window is closed with its close box. One instance, opened modeless by
// the voucher reports form.
#include <QString>
#include <memory>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace report {
class Document;
class ReportViewer;
}  // namespace report

namespace ui {
class DateBox;
}  // namespace ui

class VoucherScroll : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit VoucherScroll(QWidget* parent = nullptr);
    ~VoucherScroll() override;

    void Form_Load() override;
    // The choices' defaults, except the login and the dates.
    void Clear() override;
    // Builds and shows the scroll; an error is shown with its description and the viewer keeps what
    // it showed.
    void SelVc();

private:
    void AMButton1_Click();

    ui::DateBox* DtpFrom = nullptr;
    ui::DateBox* DtpTo = nullptr;
    QComboBox* CmbLogin = nullptr;
    QComboBox* CmbCashCredit = nullptr;
    QComboBox* CmbVtype = nullptr;
    QComboBox* cmbLocation = nullptr;
    QComboBox* cmbVcType = nullptr;
    QCheckBox* chkShowDetail = nullptr;
    QCheckBox* chkShowVc = nullptr;
    ui::AMButton* AMButton1 = nullptr;
    QPushButton* Command1 = nullptr;
    report::ReportViewer* CRViewer1 = nullptr;
    std::unique_ptr<report::Document> report_;  // CashDeposit, made at the first run
};
