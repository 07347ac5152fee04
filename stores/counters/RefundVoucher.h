#pragma once
// Window "Refund Voucher" (registry name FrmVcRtrn): money paid back to an outdoor patient. The
// cashier finds the patient by number, chooses "Medicine Voucher" (surgical-store items) or "Other
// Voucher" (services), builds refund lines of rate, count and amount, and saves an "RFN-" voucher
// marked "RNF", all of it cash. "Print" prints the refund this form saved last, in two copies.
// It checks no year or cash right.
#include <QList>
#include <QVariantList>
#include <optional>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace outdoor {
class CounterLines;
class PatientLookup;
}  // namespace outdoor

class RefundVoucher : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit RefundVoucher(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub();
    void GridHead();
    void GenerateID();
    void FndDesc();
    void FndRate();
    void FndAmount();
    void GridEntery();
    void EditSelRow();
    void CmdDeleteRow_Click();
    void FndNetAmount();
    void SaveEntery();
    // The grid's lines as the save writes them, one value per line column after the voucher key.
    QList<QVariantList> RefundLineValues() const;
    void PrintVoucher();

private:
    bool medicine() const;
    bool registered() const;
    void fillTypes();
    void showLines();

    QLineEdit* txtFregid;
    QLineEdit* txtregid;
    QLineEdit* txtName;
    QLineEdit* txtVcNo;
    QLineEdit* txtAgVcNo;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QComboBox* CmbProg;
    QComboBox* Combo1;
    QLineEdit* txtRat;
    QLineEdit* txtTrail;
    QLineEdit* txtAmnt;
    QLineEdit* txtNetAmount;
    QLineEdit* txtRmrk;
    outdoor::CounterLines* lines_;
    outdoor::PatientLookup* lookup_;
    // The refund this form saved last, for "Print"; none before a save and after a print.
    std::optional<qint64> printSerial_;
};
