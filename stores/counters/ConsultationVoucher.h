#pragma once
// Window "Vochers ( Tests / Medicine )" (registry name Form3_DrVc): the doctor's voucher. The cashier
// finds the patient by number or name, picks one of his consultations at the doctor's desk and loads
// its coded prescriptions as priced lines, adds tests or medicines by hand, corrects or removes
// lines, takes the cash and saves a "DRVC-" voucher that marks the billed prescriptions paid; two
// copies print.
#include <QString>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace ui {
class AMButton;
class FlexGrid;
}  // namespace ui

class ConsultationVoucher : public ui::FirstGenForm {
    Q_OBJECT
    Q_PROPERTY(int LineCount READ lineCount)
    Q_PROPERTY(int EditMode READ editMode)
    Q_PROPERTY(QString EntryMode READ entryMode)
public:
    explicit ConsultationVoucher(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void GenerateID() override;
    void FndPatDetail(const QString& patientId);
    void FndChkupDetail(const QString& registrationId);
    void FndChkupBasic();
    void LdDetail(qint64 consultation);
    double FndRate(const QString& kind, const QString& name);
    void LdSrvType();
    void GridEntery();
    void Add2Grid();
    void AddEditedRow();
    void EditRow();
    void SumAmount();
    void GridHead();
    void ClearNav();
    void ClearInvalid();
    void ClearItms();

    int lineCount() const { return LineCount; }
    int editMode() const { return EditMode; }
    QString entryMode() const { return mode_; }

protected:
    void cmdSAVE_Click() override;
    void cmdClear_Click() override;
    void cmdExit_Click() override;

private:
    void build();
    void refresh();
    void fillTypes();
    void chooseItem();
    void lineTotal();
    void deleteRow();
    void entryCells(int row);
    short ZeroAmntExt();
    short ChkVoucherEntry();
    void save();

    short LineCount = 0, editRow_ = 0, EditMode = 0;
    QString mode_ = QStringLiteral("-");

    QLineEdit* txtPatid;
    QComboBox* cmbPatName;
    QComboBox* CmbDrChkNo;
    QLineEdit* txtPatRegID;
    QLineEdit* txtPatName;
    QLineEdit* txtChkDate;
    QLineEdit* txtDrName;
    QRadioButton* Option1;
    QRadioButton* Option2;
    ui::AMButton* AMButton1;
    QComboBox* CmbSrvType;
    QComboBox* cmbService;
    QLineEdit* txtServiceRate;
    QLineEdit* txtTrails;
    QLineEdit* txtAmnt;
    ui::AMButton* CmdAdd;
    ui::AMButton* cmdEdit;
    ui::AMButton* cmdDelete;
    ui::FlexGrid* grid_;
    QLineEdit* txtTotalAmount;
    QLineEdit* txtDrDiscPer;
    QLineEdit* txtGrandTotal;
    QLineEdit* txtCash;
    QLineEdit* txtCredit;
    QLineEdit* txtVoucher;
    QLineEdit* txtTser;
};
