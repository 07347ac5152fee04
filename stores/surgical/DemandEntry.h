#pragma once
// Window "Demand" (registry name Srg_Demand).
// A department's demand for medicines: the header (number, date, department, comments, a serial
// typed by hand) and one line per medicine with its unit, stock in hand, the quantity required and
// the balance the store is to purchase. Lines are added with Enter in "Bal to Purchase", taken back
// with a double click, put back or removed with "X"; the save writes the demand whole. "<" and ">"
// show saved demands; "Command1" changes the date of the one shown.
#include <QAbstractButton>  // FormBase.h holds a QPointer to one
#include <QString>
#include <optional>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;

namespace surgical {
class DocumentLines;
}

class DemandEntry : public ui::FirstGenForm {
    Q_OBJECT
    // The grid's state by name.
    Q_PROPERTY(int LineCount READ lineCount)
    Q_PROPERTY(int EditRow READ editRow)
    Q_PROPERTY(int EditPending READ editPending)
public:
    explicit DemandEntry(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void GenerateID() override;
    void GridHead();
    void GridEntery();
    void Add2Grid();
    void AddEditedRow();
    void EditSelRow();
    void FndCredit();
    void FndDemand(double dno);
    void AddDetail(double dno);
    void SaveDetial();
    int ChkEntry();
    int ChkDupItem(const QString& name) const;
    int ChkSrNo(double serial);

protected:
    void cmdSAVE_Click() override;
    void cmdClear_Click() override;
    void cmdExit_Click() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    int lineCount() const;
    int editRow() const;
    int editPending() const;

    void CmbItemType_Change();
    void CmbDescption_Change();
    void txtAmount_Calc();
    void CmdDeleteRow_Click();
    void Step(bool back);
    void Command1_Click();
    void txtDate_LostFocus();
    // A date box that holds no date refuses the save and the date change.
    bool refuseBadDate();
    QStringList entryLine() const;

    surgical::DocumentLines* lines_;
    std::optional<qint64> shown_;  // the number of the stored demand the form shows
    QLineEdit* txtRecepitNo;
    QLineEdit* txtDate;
    QComboBox* cmbSupplier;
    QLineEdit* txtComments;
    QLineEdit* txtSrNo;
    QCheckBox* ChkNavigation;
    QComboBox* CmbItemType;
    QComboBox* CmbDescption;
    QLineEdit* txtUnit;
    QLineEdit* txtStock;
    QLineEdit* txtDemandQty;
    QLineEdit* txtQty;
    QLineEdit* txtitmcode;
    QLineEdit* txtRate;
    QLineEdit* txtAmount;
    QLineEdit* txtTotalAmount;
    QLineEdit* txtBillDisc;
    QLineEdit* txtNetTotal;
    QLineEdit* txtCash;
    QLineEdit* txtCredit;
    QAbstractButton* CmdDeleteRow;
    QAbstractButton* LastOne;
    QAbstractButton* Next1;
    QAbstractButton* Command1;
};
