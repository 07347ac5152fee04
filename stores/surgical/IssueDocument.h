#pragma once
// Windows "Vouchers" (registry name Srg_Voucher) and "Requisition" (Srg_Requistion).
// The surgical store's issue documents: medicines given out ("Out") or taken back ("In") for a party
// of the store, one line per medicine. A voucher carries sale prices, discount and cash and prints a
// receipt; a requisition is the same without money on screen (its sale price repeats the purchase
// price). Saving writes the document with its lines and moves each medicine's current stock. Both
// share one number series and one serial space. One form class, registered twice with its kind.
#include <QAbstractButton>  // FormBase.h holds a QPointer to one
#include <QString>
#include <optional>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace masters {
class ReportControl;
}
namespace surgical {
class DocumentLines;
struct IssueHeader;

enum class IssueKind { Voucher, Requisition };
}  // namespace surgical

class IssueDocument : public ui::FirstGenForm {
    Q_OBJECT
    Q_PROPERTY(int LineCount READ lineCount)
    Q_PROPERTY(int EditFlag READ editFlag)
    Q_PROPERTY(double PrintNo READ printNo)
public:
    explicit IssueDocument(surgical::IssueKind kind, QWidget* parent = nullptr);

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
    // Writes the document with the discount and cash the save has read.
    void SaveDetial(double disc, double cash);
    void PrintRpt(double number);
    // A saved document of either kind brought back: by its number (Enter, stepping) or its serial.
    void FndTransMain(double number);
    void FndGRNMain(double number);
    void FndBySr(const QString& serial);
    // Enter in the number box: the document of the number typed; no number names none.
    void FndTypedTrans();
    void AddDetail(double number);

protected:
    void cmdSAVE_Click() override;
    void cmdClear_Click() override;
    void cmdExit_Click() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    bool voucher() const { return kind_ == surgical::IssueKind::Voucher; }
    const char* kindText() const;
    int lineCount() const;
    int editFlag() const;
    double printNo() const { return printNo_; }

    short ChkEntry();
    short ChkDupItem(const QString& description) const;
    short ChkSrNo();
    void lineEnter();
    void CmbItemType_Change();
    void CmbDescption_Change();
    void txtQty_Change();
    void txtRate_Change();
    void CmbClients_LostFocus();
    void CmbReturnType_LostFocus();
    void CmdDeleteRow_Click();
    void ChkNavigation_Click(bool on);
    void Step(bool back);
    void CmdPrint_Click();
    QStringList entryLine() const;
    void setHeaderColour(bool navigation);
    void chooseItem(const QString& type, const QString& description);
    void showHeader(const surgical::IssueHeader& h);

    surgical::IssueKind kind_;
    surgical::DocumentLines* lines_;
    double printNo_ = 0;
    std::optional<qint64> shown_;  // the number of the stored document the form shows
    masters::ReportControl* TransPrint = nullptr;  // the voucher form's only

    QFrame* Frame2;
    QLineEdit* txtRecepitNo;
    QLineEdit* txtRecDate;
    QComboBox* CmbTranscation;
    QComboBox* CmbClients;
    QLabel* labelClientType;
    QLineEdit* txtSrNo;
    QLineEdit* txtBedNo;
    QLineEdit* txtHistoryNo;
    QLineEdit* TxtWardNo;
    QLineEdit* txtComents;
    QComboBox* CmbItemType;
    QComboBox* CmbDescption;
    QLineEdit* txtUnit;
    QLineEdit* txtStock;
    QLineEdit* txtRate;
    QLineEdit* txtSalePrice;
    QLineEdit* txtQty;
    QLineEdit* txtAmount;
    QComboBox* CmbReturnType;
    QLineEdit* txtitmcode;
    QLineEdit* txtexpirydate;
    QLineEdit* txtTotalAmount;
    QLineEdit* txtBillDisc;
    QLineEdit* txtNetTotal;
    QLineEdit* txtCash;
    QLineEdit* txtCredit;
    QCheckBox* ChkNavigation;
    QAbstractButton* CmdPrint = nullptr;
    QAbstractButton* CmdDeleteRow;
    QAbstractButton* LastOne;
    QAbstractButton* Next1;
};
