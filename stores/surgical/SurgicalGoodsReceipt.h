#pragma once
// Window "Goods Recepit Notes" (registry name Srg_GrnForm).
// The surgical store's goods received notes: a supplier's delivery against the departments'
// demands, with its IGP, challan and bill references, one line per medicine with batch, expiry,
// rate, received and rejected quantities, and the bill's amounts. Saving a new note writes it whole
// and raises each medicine's stock by the accepted quantity, its purchase price set to the rate.
// The rename panel retypes the medicines of one type.
//
// The handlers are split by job:
//   SurgicalGoodsReceipt.cpp       layout, clearing, totals, printing buttons, the type rename panel
//   SurgicalGoodsReceiptSave.cpp   the save of a new note
//   SurgicalGoodsReceiptLines.cpp  the lines against a demand: the demand list, entry, correction, removal
//   SurgicalGoodsReceiptLoad.cpp   a saved note brought back, stepping, and a power user's replacement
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
struct GrnHeader;
}

// The amounts of a note as typed, read once by the save.
struct GrnAmounts {
    double discount = 0, cash = 0, tax = 0;
};

class SurgicalGoodsReceipt : public ui::FirstGenForm {
    Q_OBJECT
    // The form's state by name.
    Q_PROPERTY(int LineCount READ lineCount)
    Q_PROPERTY(int EditRow READ editRow)
    Q_PROPERTY(int EditFlag READ editFlag)
    Q_PROPERTY(double PickedDemand READ pickedDemand)
    Q_PROPERTY(double LoadedNo READ loadedNo)
public:
    explicit SurgicalGoodsReceipt(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void GenerateID() override;
    void GridHead();
    void DmndGrdHead();
    void FndCredit();
    void SaveDetial(const GrnAmounts& amounts);
    void FindAllCat();
    void PrintRpt(double recptNo);

    // The lines against a demand.
    void LdDemnd();
    void GridEntery();
    void Add2Grid();
    void AddEditedRow();
    void EditSelRow();
    void FndQty();
    void FndAmnt();

    // A saved note brought back.
    void FndGRNMain(double recptNo);
    void AddDetail(double recptNo);

protected:
    void cmdSAVE_Click() override;
    void cmdClear_Click() override;
    void cmdExit_Click() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    int lineCount() const;
    int editRow() const;
    int editFlag() const;
    double pickedDemand() const { return pickedDemand_; }
    double loadedNo() const { return loadedNo_; }

    short ChkEntry();
    void SaveNew(const GrnAmounts& amounts);
    // The header as the boxes give it, with the amounts the save has read.
    void SaveDetialHeader(surgical::GrnHeader& h, const GrnAmounts& amounts) const;
    void UpdateNote(const GrnAmounts& amounts);
    // Enter in the number box: the note of the number typed; no number names no note.
    void FndTypedGrn();
    void Step(bool back);
    void ChkNavigation_Click(bool on);
    void openReceipt(double printDirect);
    void Command1_Click();
    void CmbItemType_Change();
    void CmbDescption_Change();
    // Chooses a type and a medicine as the user would, the item fields filled from the medicine.
    void chooseItem(const QString& type, const QString& description);
    void txtAmount_Calc();
    void CmdDeleteRow_Click();
    void FgDmndGrid_Key(int key);
    int ChkDupItem(const QString& description) const;
    short ChkPurcQty(const QString& itemCode, double demandNo, double qty);
    QStringList entryLine() const;
    void setHeaderColour(bool navigation);

    surgical::DocumentLines* lines_;
    double pickedDemand_ = -1;
    double loadedNo_ = 0;
    std::optional<qint64> shown_;  // the number of the stored note the form shows

    QFrame* Frame2;
    QLineEdit* txtRecepitNo;
    QLineEdit* txtRecDate;
    QLineEdit* TxtIGPNo;
    QLineEdit* IGPdate;
    QLineEdit* txtReference;
    QLineEdit* txtDilChallan;
    QLineEdit* DilDate;
    QLineEdit* txtVehno;
    QLineEdit* txtBillNo;
    QLineEdit* BillDate;
    QComboBox* cmbSupplier;
    QLineEdit* txtDescription;
    QLineEdit* txtComments;

    QLineEdit* txtDmndNo;
    QComboBox* CmbItemType;
    QComboBox* CmbDescption;
    QLineEdit* txtRate;
    QLineEdit* txtRcvdQty;
    QLineEdit* txtRejQty;
    QLineEdit* txtQty;
    QLineEdit* txtAmount;
    QLineEdit* txtUnit;
    QLineEdit* txtStock;
    QLineEdit* txtbatchno;
    QLineEdit* txtexpirydate;
    QLineEdit* txtRemarks;
    QLineEdit* txtitmcode;
    QLineEdit* txtBalQty;
    ui::FlexGrid* FgDmndGrid;

    QLineEdit* txtTotalAmount;
    QLineEdit* txtTax;
    QLineEdit* txtBillDisc;
    QLineEdit* txtNetTotal;
    QLineEdit* txtCash;
    QLineEdit* txtCredit;

    QAbstractButton* CmdDeleteRow;
    QAbstractButton* AMButton1;
    QAbstractButton* CmdPrntPrvw;
    QCheckBox* ChkNavigation;
    QAbstractButton* LastOne;
    QAbstractButton* Next1;
    QComboBox* CmbAllCat;
    QComboBox* CmbNewItem;
    QAbstractButton* Command1;
};
