#pragma once
// Window "Misc Charges" (registry name FrmMiscCharges): one miscellaneous charge billed to an
// outdoor patient, a service of the type "MISCELLANEOUS CHARGE", its amount and a description,
// saved as an "MSC-" voucher of one line taken all in cash and printed at once in two copies.
// The save button only; the window's close box closes it. It checks no year or cash right.
#include <QVariantList>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;

namespace outdoor {
class PatientLookup;
}

class MiscChargeVoucher : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit MiscChargeVoucher(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void GenerateID();
    // Writes the voucher of the serial in txtTokenNo (taken afresh) and prints it; false when the
    // write failed (its description shown, nothing written).
    bool SaveEntery();
    // The voucher's one line, one value per line column after the voucher key.
    QVariantList MiscLineValues() const;
    void PrintVoucher();

protected:
    void cmdSAVE_Click() override;

private:
    QLineEdit* txtregid;
    QLineEdit* lblSerachof;
    QLineEdit* txtPid;
    QComboBox* cmbService;
    QLineEdit* txtCharges;
    QLineEdit* txtDesc;
    QLineEdit* txtTokenNo;
    outdoor::PatientLookup* lookup_;
};
