#pragma once
// Window "Patient's Information" (registry name Adm_VcAmnt_Ver), Admin > Software > "Voucher
// Verification": lists the outdoor vouchers of a date range whose gross total ("Amount") or voucher
// discount ("Disc") disagrees with their lines, recording the discount ones in Temp_Disc, and clears
// the line discount shares of every voucher without a voucher discount ("Partial Disc Update").
// A first-generation window without standard buttons; closed with its close box.
#include "platform/ui/FirstGenForm.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace ui {
class DateBox;
}

class VoucherVerification : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit VoucherVerification(QWidget* parent = nullptr);

    void Form_Load() override;

    void cmdSAVE_Click() override;  // "Verify Voucher"
    void SelVcMain();                // the verification run over DTP1..DTP2
    void SelVcs();                   // "Partial Disc Update"
    double FndVcDetailSum(const QString& column, double serial);

    // Operations no control runs (kept for the administrator's repairs of the login store).
    void SelDisc() {}
    void SelTable() { SelDistictRATE(); }
    void SelDistictRATE();
    void SelRate(const QString& item);
    void UpdateVcRate(const QString& item, double rate);
    void SelItems();
    void UpdateRateAmount();
    int FndSubCodeFirstField(const QString& mainCode, const QString& controlCode, const QString& subCode);
    double FndVcDetailCount(double serial);

private:
    void addToCounter(int n);
    void setBusy(bool busy);

    QRadioButton* OptAmnt;
    QRadioButton* OptDisc;
    ui::DateBox* DTP1;
    ui::DateBox* DTP2;
    ui::DateBox* dISd1;
    ui::DateBox* dISd2;
    QLineEdit* txtPrblm;
    QLineEdit* txtAmount;
    QLabel* Label1;
    ui::AMButton* AMButton1;
};
