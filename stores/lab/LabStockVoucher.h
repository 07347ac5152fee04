#pragma once
// Window "STOCK LAB" (registry name frmLabStock): the laboratory's stock vouchers, items into ("IN") or
// out of ("OUT") a godown, with their quantities line by line. A new voucher is saved whole in one
// transaction; saved vouchers are stepped through with "PRV" and "NEXT" and only viewed.
//
// The button array: 0 "CLEAR", 1 "SAVE" ("Update" while a saved voucher is shown), 2 "EXIT",
// 3 "PRV", 4 "NEXT", 5 "PRINT". The lines' state is shown by the child object "StockLines"
// (LineCount, EditRowNo, EditMode).
#include <QList>

#include "platform/ui/SecondGenForm.h"
#include "stores/lab/LabStockStore.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {
class DateBox;
}

// The voucher's lines behind the grid, the line taken back for change among them.
class StockLines : public QObject {
    Q_OBJECT
    Q_PROPERTY(int LineCount READ count)
    Q_PROPERTY(int EditRowNo MEMBER editRow)
    Q_PROPERTY(int EditMode MEMBER editMode)
public:
    using QObject::QObject;
    int count() const { return int(lines.size()); }
    QList<labstock::StockLine> lines;
    int editRow = 0;
    int editMode = 0;
};

class LabStockVoucher : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit LabStockVoucher(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void GridHead();
    void FndItemDetail(const QString& item);
    void GridEntery();
    void EditSelRow();
    void SaveValues() override;
    void FndNavMain(const QVariant& key) override;
    void PreviousRecord() override;
    void NextRecord() override;

protected:
    void AMButton_Click(int Index) override;

private:
    void Step(bool previous);
    void showLine(int row);
    void SaveVoucher();

    StockLines* lines_;
    QLineEdit* txtBillNo;
    ui::DateBox* txtDate;
    QComboBox* CmbType;
    QComboBox* cmbTrfFrom;
    QComboBox* cmbTransferTo;
    QComboBox* CmbItem;
    QLineEdit* txtQty;
    QLabel* lblUnit;
    QLineEdit* txtPoNo;
    QLineEdit* txtPerchi;
    QLineEdit* txtVeh;
    QComboBox* CmbDriver;
    QLineEdit* txtStock;
    QLineEdit* txtPrice;
    QLineEdit* TxtPurPice;
};
